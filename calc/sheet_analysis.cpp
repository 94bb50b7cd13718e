#include "calc/sheet_analysis.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zp {

network::Network standardised(network::Network circuit, Series series)
{
    for (network::Branch &branch : circuit.branches)
        for (network::Section &section : branch.sections)
            for (network::Part *part : {&section.first, &section.second})
                if (!part->name.empty())
                    part->value = nearestStandard(part->value, series).value;
    return circuit;
}

std::optional<Crossing> crossing(const network::Network &circuit, std::size_t a, std::size_t b, double near)
{
    std::vector<network::Complex> transfers(circuit.branches.size());
    auto gapAt = [&](double f) {
        network::Complex sum, input;
        network::evaluate(circuit, f, transfers, sum, input);
        return std::norm(transfers[a]) - std::norm(transfers[b]);
    };
    const double lowest = std::min(network::kLowestFrequency, near / 1000);
    const double highest = std::max(network::kHighestFrequency, near * 1000);
    const int steps = int(std::ceil(50 * std::log10(highest / lowest)));
    const double ratio = std::pow(highest / lowest, 1.0 / steps);
    std::optional<double> best;
    double f = lowest, gap = gapAt(f);
    for (int k = 0; k < steps; ++k) {
        const double next = f * ratio, nextGap = gapAt(next);
        if ((gap <= 0) != (nextGap <= 0) && (!best || std::abs(std::log(f / near)) < std::abs(std::log(*best / near))))
            best = f;
        f = next;
        gap = nextGap;
    }
    if (!best)
        return std::nullopt;
    double low = *best, high = *best * ratio;
    const bool lowBelow = gapAt(low) <= 0;
    for (int i = 0; i < 60; ++i) {
        const double middle = std::sqrt(low * high);
        ((gapAt(middle) <= 0) == lowBelow ? low : high) = middle;
    }
    const double at = std::sqrt(low * high);
    gapAt(at);
    return Crossing{at, network::magnitudeDb(transfers[a])};
}

int decimalsToShow(double typedHz)
{
    // A typed frequency comes stored as a 6-byte real, some twelve digits: nine
    // decimals tell every typed text. The stored 0.0001 lies a hair below 10⁻⁴,
    // so its decade is read with a margin.
    int decimals = std::clamp(2 - int(std::floor(std::log10(typedHz) + 1e-9)), 0, 9);
    const auto off = [&](int d) {
        const double scale = std::pow(10.0, d);
        return std::abs(std::round(typedHz * scale) / scale - typedHz);
    };
    while (decimals < 9 && off(decimals) > 1e-9 * typedHz)
        ++decimals;
    return decimals;
}

} // namespace zp
