// The air-core inductor design: the winding's dimensions, number of turns and
// wire diameter for a coil of inductance L serving a driver of impedance Rt.
#pragma once

#include "core/numeric.h"
#include "core/recalculation.h"

#include <optional>

namespace zp::inductor_design {

// Inputs: inductance L (mH) and driver impedance Rt (Ohm). Results, in writing
// order, each 5:6: Y for `y`, Z for `z`, X for `x`, r for `r` (mm), the turns N
// for `n` and the wire diameter d for `d` (mm).
Outcome recalculate(InputTexts inputs);

// The coil the results describe, each value as stored; the inputs as stored.
struct Design {
    Extended l;  // mH, as typed
    Extended rt; // driver impedance, Ohm
    Extended rc; // resistance budgeted for the coil, Ohm
    Extended y, z, x, r; // winding width, depth, mean radius, inner radius, mm
    Extended n;          // turns
    Extended d;          // wire diameter, mm
};
// None when an input is empty or fails its check; throws ArithmeticFault.
std::optional<Design> design(InputTexts inputs);

// The wire diameter (mm) of N turns filling a Z × Y winding section (mm), as
// stored: the inductance check uses the same formula.
Ext wireDiameter(Ext z, Ext y, Ext n);

} // namespace zp::inductor_design
