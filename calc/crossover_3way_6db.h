// The three-way first-order (6 dB per octave) crossover: the woofer's series
// coil, the midrange's series coil and capacitor, the tweeter's series capacitor.
#pragma once

#include "core/recalculation.h"

namespace zp::crossover_3way_6db {

// Inputs: crossover frequencies f1 <= f2 (Hz), tweeter Rv, midrange Rs and
// woofer Rh (Ohm). Results, in writing order, all 5:4: L1 (mH) for edit1,
// L2 (mH) for Edit2, C1 (µF) for Edit3, C2 (µF) for Edit4.
Outcome recalculate(InputTexts inputs);

} // namespace zp::crossover_3way_6db
