// The three-way second-order (12 dB per octave) crossover: a low-pass for the
// woofer, a band-pass (high-pass at f1, low-pass at f2) for the midrange, a
// high-pass for the tweeter.
#pragma once

#include "core/recalculation.h"

namespace zp::crossover_3way_12db {

// Inputs: crossover frequencies f1 <= f2 (Hz), tweeter Rv, midrange Rs and
// woofer Rh (Ohm). Results, in writing order, all 5:4: L1 for edit1, L2 for
// Edit2, C1 for Edit3, C2 for Edit4, L1s for Edit5, L2s for Edit6, C1s for
// Edit7, C2s for Edit8 (coils in mH, capacitors in µF).
Outcome recalculate(InputTexts inputs);

} // namespace zp::crossover_3way_12db
