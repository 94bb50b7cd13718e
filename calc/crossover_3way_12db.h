// The three-way second-order (12 dB per octave) crossover: a low-pass for the
// woofer, a band-pass (high-pass at f1, low-pass at f2) for the midrange, a
// high-pass for the tweeter.
#pragma once

#include "calc/network.h"
#include "core/numeric.h"
#include "core/recalculation.h"

#include <optional>

namespace zp::crossover_3way_12db {

// Inputs: crossover frequencies f1 <= f2 (Hz), tweeter Rv, midrange Rs and
// woofer Rh (Ohm). Results, in writing order, all 5:4: L1 for edit1, L2 for
// Edit2, C1 for Edit3, C2 for Edit4, L1s for Edit5, L2s for Edit6, C1s for
// Edit7, C2s for Edit8 (coils in mH, capacitors in µF).
Outcome recalculate(InputTexts inputs);

// The values the results are formed from, as stored; the inputs as stored.
struct Design {
    Extended f1, f2, rv, rs, rh;
    Extended l1, l2, l1s, l2s; // mH
    Extended c1, c2, c1s, c2s; // µF
};
// None when an input is empty or fails its check; throws ArithmeticFault.
std::optional<Design> design(InputTexts inputs);

// Woofer: L1 in series, C1 across the driver. Midrange: C1s and L2s in
// series, then C2s and L1s across the driver, which is connected with reversed
// polarity. Tweeter: C2 in series, L2 across the driver.
network::Network network(const Design &d);

} // namespace zp::crossover_3way_12db
