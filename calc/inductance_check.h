// The inductance check: the inductance and wire diameter of a multilayer
// air-core coil of given winding dimensions and turns.
#pragma once

#include "core/recalculation.h"

namespace zp::inductance_check {

// Inputs: winding width Y, depth Z and mean radius X (mm) and the turns N,
// each stored. Results, in writing order, each 5:9: the inductance L (mH) for
// Edit1 and the wire diameter d (mm) for Edit2.
Outcome recalculate(InputTexts inputs);

} // namespace zp::inductance_check
