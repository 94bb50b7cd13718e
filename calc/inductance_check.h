// The inductance check: the inductance and wire diameter of a multilayer
// air-core coil of given winding dimensions and turns.
#pragma once

#include "core/numeric.h"
#include "core/recalculation.h"

#include <optional>

namespace zp::inductance_check {

// Inputs: winding width Y, depth Z and mean radius X (mm) and the turns N,
// each stored. Results, in writing order, each 5:9: the inductance L (mH) for
// Edit1 and the wire diameter d (mm) for Edit2.
Outcome recalculate(InputTexts inputs);

// The coil the results describe, each value as stored.
struct Design {
    Extended y, z, x; // winding width, depth, mean radius, mm
    Extended n;       // turns
    Extended l;       // inductance, mH
    Extended d;       // wire diameter, mm
};
// None when an input is empty or fails its check; throws ArithmeticFault.
std::optional<Design> design(InputTexts inputs);

} // namespace zp::inductance_check
