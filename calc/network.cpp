#include "calc/network.h"

#include <cassert>
#include <cmath>
#include <numbers>
#include <vector>

namespace zp::network {

namespace {

// 1/z by its conjugate: one real division, where the library's complex
// division guards against ranges that part values never reach (double covers
// every impedance of values a 6-byte real can hold).
Complex reciprocal(Complex z)
{
    const double scale = 1.0 / (z.real() * z.real() + z.imag() * z.imag());
    return {z.real() * scale, -z.imag() * scale};
}

// Walks the ladder from the driver back to the amplifier with the driver's
// voltage set to 1: a shunt section adds its current, a series section its
// voltage drop. What reaches the amplifier is the source voltage and current
// that produce that unit voltage on the driver.
struct AtSource {
    Complex voltage;
    Complex current;
};

AtSource walk(const Branch &branch, double omega)
{
    Complex v = 1.0;
    Complex i = reciprocal(impedance(branch.load, omega));
    for (auto s = branch.sections.rbegin(); s != branch.sections.rend(); ++s) {
        const Complex z = impedance(s->parts[0], omega) + impedance(s->parts[1], omega);
        if (s->placement == Section::Placement::Series)
            v += i * z;
        else
            i += v * reciprocal(z);
    }
    return {v, i};
}

} // namespace

void evaluate(const Network &network, double frequency, std::span<Complex> transfers, Complex &sum, Complex &input)
{
    assert(transfers.size() >= network.branches.size());
    const double omega = 2.0 * std::numbers::pi * frequency;
    sum = 0.0;
    Complex admittance = 0.0;
    for (std::size_t b = 0; b < network.branches.size(); ++b) {
        const Branch &branch = network.branches[b];
        const AtSource at = walk(branch, omega);
        const Complex perVolt = reciprocal(at.voltage);
        const Complex h = double(branch.polarity) * perVolt * acousticResponse(branch.load, omega);
        transfers[b] = h;
        sum += h;
        admittance += at.current * perVolt;
    }
    input = reciprocal(admittance);
}

double phaseDegrees(Complex h)
{
    const double degrees = std::arg(h) * (180.0 / std::numbers::pi);
    return degrees == -180.0 ? 180.0 : degrees;
}

void logFrequencies(std::span<double> out, double lowest, double highest)
{
    const std::size_t n = out.size();
    if (n < 2) {
        for (double &f : out)
            f = lowest;
        return;
    }
    const double ratio = std::log(highest / lowest);
    for (std::size_t k = 0; k < n; ++k)
        out[k] = lowest * std::exp(ratio * double(k) / double(n - 1));
    out[n - 1] = highest; // exactly, whatever exp rounds to
}

std::span<const double> sheetFrequencies()
{
    static const std::vector<double> frequencies = [] {
        std::vector<double> f(kSheetPoints);
        logFrequencies(f);
        return f;
    }();
    return frequencies;
}

} // namespace zp::network
