// Start-up time and peak memory of the program beside the floor, measured in
// turns (program, floor, program, …) so that both see the same machine:
//   startup_bench RUNS PROGRAM-PROBE FLOOR-PROBE
// Each probe prints the monotonic clock when its window has painted; the time
// from just before the start of the process to then, and the peak resident
// memory reported at its end, are collected and their medians printed.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

struct Run {
    double milliseconds;
    long peakKilobytes;
};

long long nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

Run runOnce(const char *program)
{
    int out[2];
    if (pipe(out) != 0)
        std::exit(2);
    const long long start = nowNs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) {
        std::fprintf(stderr, "%s did not start and end cleanly\n", program);
        std::exit(1);
    }
    return {double(std::atoll(text.c_str()) - start) / 1e6, usage.ru_maxrss};
}

template <class T>
T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM-PROBE FLOOR-PROBE\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    std::vector<double> programMs, floorMs;
    std::vector<long> programKb, floorKb;
    runOnce(argv[2]); // warm the file cache for both
    runOnce(argv[3]);
    for (int i = 0; i < runs; ++i) {
        const Run p = runOnce(argv[2]);
        const Run f = runOnce(argv[3]);
        programMs.push_back(p.milliseconds);
        programKb.push_back(p.peakKilobytes);
        floorMs.push_back(f.milliseconds);
        floorKb.push_back(f.peakKilobytes);
    }
    const double pm = median(programMs), fm = median(floorMs);
    const long pk = median(programKb), fk = median(floorKb);
    std::printf("%-34s %9.1f ms %9.1f ms %7.2f\n", "Start-up to main window shown", pm, fm, pm / fm);
    std::printf("%-34s %9.1f MB %9.1f MB %7.2f\n", "Peak resident memory", pk / 1024.0, fk / 1024.0, double(pk) / double(fk));
    return 0;
}
