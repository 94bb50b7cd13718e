// Reading a long .frd file: 24 000 lines from 10 Hz to 40 kHz, with CRLF and a
// header, as a fine sweep exports it (target 20 ms).
#include "calc/measurement_file.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

void ReadMeasurement24000Lines(benchmark::State &state)
{
    std::string file = "* sweep\r\nFreq(Hz)\tSPL(dB)\tPhase(degrees)\r\n";
    for (int i = 0; i < 24'000; ++i) {
        const double f = 10 * std::pow(4000.0, i / 23'999.0);
        char line[96];
        std::snprintf(line, sizeof line, "%.6f\t%.4f\t%.4f\r\n", f, 85 + 3 * std::sin(f / 300), std::remainder(-0.3 * f, 360));
        file += line;
    }
    for (auto _ : state) {
        zp::MeasurementReading reading = zp::readMeasurement("sweep.frd", file, zp::MeasurementKind::Response);
        if (!reading.measurement)
            state.SkipWithError(reading.refusal.c_str());
        benchmark::DoNotOptimize(reading.measurement->frequencies.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ReadMeasurement24000Lines)->Unit(benchmark::kMicrosecond);

} // namespace
