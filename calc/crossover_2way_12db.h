// The two-way second-order (12 dB per octave) crossover: the woofer's series
// coil and parallel capacitor, the tweeter's series capacitor and parallel coil.
#pragma once

#include "core/recalculation.h"

namespace zp::crossover_2way_12db {

// Inputs: crossover frequency f (Hz), tweeter Rv and woofer Rh (Ohm).
// Results, in writing order, all 5:4: L (mH) for Edit1, C (µF) for Edit2,
// L1 (mH) for Edit3, C1 (µF) for Edit4.
Outcome recalculate(InputTexts inputs);

} // namespace zp::crossover_2way_12db
