// What the design sheet works out from a circuit beyond its response: the
// same circuit with standard parts, where two bands cross and at what level,
// and how many decimals write a typed frequency. Numbers for display only:
// no result text depends on them.
#pragma once

#include "calc/network.h"
#include "calc/standard_values.h"

#include <cstddef>
#include <optional>

namespace zp {

// The circuit with every part of every section rounded to the series' nearest
// value (nearestStandard); Exact leaves it as it is.
network::Network standardised(network::Network circuit, Series series);

// Where the magnitudes of branches a and b are equal, nearest to `near` (Hz)
// on a logarithmic scale, and the level of both there (dB); none when they
// never cross. The search reaches three decades beyond the typed frequency and
// beyond the sheet's axis on either side, 50 points a decade, then bisects.
struct Crossing {
    double frequency;
    double levelDb;
};
std::optional<Crossing> crossing(const network::Network &circuit, std::size_t a, std::size_t b, double near);

// Whether a frequency lies on the sheet's axis, 10 Hz to 40 kHz.
inline bool onAxis(double hz) { return hz >= network::kLowestFrequency && hz <= network::kHighestFrequency; }

// The decimals that write a typed frequency (Hz) as it was typed, with at
// least three significant digits; at most nine.
int decimalsToShow(double typedHz);

} // namespace zp
