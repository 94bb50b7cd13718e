// The sensitivity reduction: an L-pad of two resistors that lowers a driver's
// level by A dB while the load it presents stays Rv.
#pragma once

#include "calc/network.h"
#include "core/numeric.h"
#include "core/recalculation.h"

#include <optional>

namespace zp::sensitivity_reduction {

// Inputs: reduction A (dB, 0 < A <= 50) and driver resistance Rv (Ohm), both
// kept in extended precision. Results, in writing order: the series resistor
// R1 for Edit1 and the parallel resistor R2 for Edit2, Ohm, both 5:4.
Outcome recalculate(InputTexts inputs);

// The values the results are formed from (nothing here is stored in the
// 6-byte form); the inputs as converted.
struct Design {
    Extended a, rv;
    Extended r1, r2; // Ohm
};
// None when an input is empty or fails its check; throws ArithmeticFault.
std::optional<Design> design(InputTexts inputs);

// R1 in series, R2 across the driver.
network::Network network(const Design &d);

} // namespace zp::sensitivity_reduction
