// Standard part values: the IEC 60063 preferred number series E6, E12 and E24
// (one decade each, from 1.0), and the series value nearest to a computed one.
#pragma once

#include <span>

namespace zp {

enum class Series { E6, E12, E24, Exact };

// The series a design sheet starts with: the one most parts are sold in.
inline constexpr Series kDefaultSeries = Series::E12;

// The series' values within one decade, ascending; empty for Exact.
std::span<const double> seriesValues(Series series);

struct StandardValue {
    double value;
    double deviationPercent; // (value − computed) / computed · 100
};

// The series value (in any decade) nearest to `value` by ratio, |ln(value/s)|
// smallest. Exactly halfway between two neighbours (their geometric mean) it
// goes to the larger one: a part a little too large errs the same way whether
// it is a coil or a capacitor, moving the corner slightly down. Exact, a value
// not above 0 and a value that is not finite come back unchanged.
StandardValue nearestStandard(double value, Series series);

} // namespace zp
