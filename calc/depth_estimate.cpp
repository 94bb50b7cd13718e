#include "calc/depth_estimate.h"

#include "calc/baffle.h"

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
    double count = 0, sumW = 0, sumP = 0;
    for (std::size_t k = 0; k < excess.frequencies.size(); ++k)
        if (excess.frequencies[k] >= lowest && excess.frequencies[k] <= highest) {
            ++count;
            sumW += 2 * std::numbers::pi * excess.frequencies[k];
            sumP += excess.radians[k];
        }
    if (count < 3)
        return std::nullopt;
    const double meanW = sumW / count, meanP = sumP / count;
    double sxy = 0, sxx = 0;
    for (std::size_t k = 0; k < excess.frequencies.size(); ++k)
        if (excess.frequencies[k] >= lowest && excess.frequencies[k] <= highest) {
            const double w = 2 * std::numbers::pi * excess.frequencies[k] - meanW;
            sxy += w * (excess.radians[k] - meanP);
            sxx += w * w;
        }
    const double tau = -sxy / sxx;
    return baffle::kSpeedOfSound * tau * 1000;
}

} // namespace zp
