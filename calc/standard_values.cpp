#include "calc/standard_values.h"

#include <algorithm>
#include <cmath>

namespace zp {

namespace {

// IEC 60063, written out: the series are rounded by convention, not computed
// (E24 has 2.7, 3.0, 3.3, 3.6, 3.9, 4.3, 4.7 and 8.2 where 10^(i/24) differs).
constexpr double kE6[] = {1.0, 1.5, 2.2, 3.3, 4.7, 6.8};
constexpr double kE12[] = {1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2};
constexpr double kE24[] = {1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0,
                           3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1};

} // namespace

std::span<const double> seriesValues(Series series)
{
    switch (series) {
    case Series::E6:
        return kE6;
    case Series::E12:
        return kE12;
    case Series::E24:
        return kE24;
    case Series::Exact:
        break;
    }
    return {};
}

StandardValue nearestStandard(double value, Series series)
{
    const std::span<const double> values = seriesValues(series);
    if (values.empty() || !(value > 0.0) || !std::isfinite(value))
        return {value, 0.0};

    // The candidates around the value: its decade and the neighbouring ones,
    // which also covers a decade estimate that rounding put one off. Their
    // distances are logarithms; a candidate whose ratio to the value is more
    // than a hair beyond the closest ratio cannot come nearest, and its
    // logarithm is not taken.
    const int decade = int(std::floor(std::log10(value)));
    double candidates[3 * 24];
    double ratios[3 * 24];
    std::size_t count = 0;
    double closestRatio = INFINITY;
    for (int d = decade - 1; d <= decade + 1; ++d) {
        const double scale = std::pow(10.0, d < 0 ? -d : d);
        for (double s : values) {
            const double candidate = d >= 0 ? s * scale : s / scale; // 3.9 in the decade below 1 is 0.39 correctly rounded
            const double ratio = std::max(value / candidate, candidate / value);
            candidates[count] = candidate;
            ratios[count++] = ratio;
            closestRatio = std::min(closestRatio, ratio);
        }
    }
    double best = 0.0;
    double bestDistance = INFINITY;
    for (std::size_t i = 0; i < count; ++i) { // ascending, so "<=" lets a tie go to the larger
        if (ratios[i] > closestRatio * (1 + 1e-9))
            continue;
        const double distance = std::abs(std::log(value / candidates[i]));
        if (distance <= bestDistance) {
            best = candidates[i];
            bestDistance = distance;
        }
    }
    return {best, (best - value) / value * 100.0};
}

} // namespace zp
