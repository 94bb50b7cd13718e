// The two-way third-order (18 dB per octave) crossover: C1, L, C2 for the
// tweeter, L1, C, L2 for the woofer.
#pragma once

#include "core/recalculation.h"

namespace zp::crossover_2way_18db {

// Inputs: crossover frequency f (Hz), tweeter Rv and woofer Rh (Ohm).
// Results, in writing order, all 5:4: L for Edit1, C for Edit2, L1 for Edit3,
// C1 for Edit4, L2 for Edit5, C2 for Edit6 (coils in mH, capacitors in µF).
Outcome recalculate(InputTexts inputs);

} // namespace zp::crossover_2way_18db
