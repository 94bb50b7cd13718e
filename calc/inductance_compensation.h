// The inductance compensation: a resistor and a capacitor in series across a
// driver that cancel the rise of its impedance due to the voice-coil inductance.
#pragma once

#include "core/recalculation.h"

namespace zp::inductance_compensation {

// Inputs: driver impedance Z (Ohm) and voice-coil inductance Le (mH), both
// kept in extended precision. Results, in writing order: R (Ohm) for Edit1
// and C (µF) for Edit2, both 5:4.
Outcome recalculate(InputTexts inputs);

} // namespace zp::inductance_compensation
