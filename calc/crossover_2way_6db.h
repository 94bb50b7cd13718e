// The two-way first-order (6 dB per octave) crossover: the series coil of the
// woofer and the series capacitor of the tweeter.
#pragma once

#include "core/recalculation.h"

namespace zp::crossover_2way_6db {

// Inputs: crossover frequency f (Hz), tweeter Rv and woofer Rh (Ohm).
// Results, in writing order: Lx (mH) for Edit1, Cx (µF) for Edit2, both 5:4.
Outcome recalculate(InputTexts inputs);

} // namespace zp::crossover_2way_6db
