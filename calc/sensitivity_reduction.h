// The sensitivity reduction: an L-pad of two resistors that lowers a driver's
// level by A dB while the load it presents stays Rv.
#pragma once

#include "core/recalculation.h"

namespace zp::sensitivity_reduction {

// Inputs: reduction A (dB, 0 < A <= 50) and driver resistance Rv (Ohm), both
// kept in extended precision. Results, in writing order: the series resistor
// R1 for Edit1 and the parallel resistor R2 for Edit2, Ohm, both 5:4.
Outcome recalculate(InputTexts inputs);

} // namespace zp::sensitivity_reduction
