#include "calc/depth_estimate.h"

#include "calc/baffle.h"
#include "calc/driver_load.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zp {

std::optional<ExcessPhase> excessPhaseOf(const NamedMeasurement &response)
{
    const Measurement &m = response.measurement;
    if (m.kind != MeasurementKind::Response || response.minimumPhase || !m.hasPhase() || m.frequencies.size() < 3)
        return std::nullopt;
    const std::vector<double> minimum = minimumPhaseDegrees(m.frequencies, m.magnitudes, MagnitudeEnds::Slopes);
    ExcessPhase excess{m.frequencies, std::vector<double>(m.frequencies.size())};
    constexpr double kRadians = std::numbers::pi / 180;
    for (std::size_t k = 0; k < minimum.size(); ++k) {
        double phase = (m.phasesDegrees[k] - minimum[k]) * kRadians;
        // The step from the point below taken as the shortest way round.
        if (k > 0)
            phase -= 2 * std::numbers::pi * std::round((phase - excess.radians[k - 1]) / (2 * std::numbers::pi));
        excess.radians[k] = phase;
    }
    return excess;
}

std::optional<double> estimatedDepthMm(const ExcessPhase &excess, double lowest, double highest)
{
    // The points in the band, each weighted by the stretch of ω it stands
    // for (half the way to each neighbour in the band): a file's points are
    // spaced on a log scale, and a fit point by point would be ruled by the
    // lowest octaves, where the minimum phase of a magnitude that ends there
    // is least sure and a delay shows least.
    std::vector<std::size_t> inside;
    for (std::size_t k = 0; k < excess.frequencies.size(); ++k)
        if (excess.frequencies[k] >= lowest && excess.frequencies[k] <= highest)
            inside.push_back(k);
    if (inside.size() < 3)
        return std::nullopt;
    const auto omega = [&](std::size_t i) { return 2 * std::numbers::pi * excess.frequencies[inside[i]]; };
    const auto weight = [&](std::size_t i) {
        return (omega(std::min(i + 1, inside.size() - 1)) - omega(i == 0 ? 0 : i - 1)) / 2;
    };
    double sum = 0, sumW = 0, sumP = 0;
    for (std::size_t i = 0; i < inside.size(); ++i) {
        sum += weight(i);
        sumW += weight(i) * omega(i);
        sumP += weight(i) * excess.radians[inside[i]];
    }
    const double meanW = sumW / sum, meanP = sumP / sum;
    double sxy = 0, sxx = 0;
    for (std::size_t i = 0; i < inside.size(); ++i) {
        const double w = omega(i) - meanW;
        sxy += weight(i) * w * (excess.radians[inside[i]] - meanP);
        sxx += weight(i) * w * w;
    }
    const double tau = -sxy / sxx;
    return baffle::kSpeedOfSound * tau * 1000;
}

} // namespace zp
