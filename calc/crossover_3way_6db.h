// The three-way first-order (6 dB per octave) crossover: the woofer's series
// coil, the midrange's series coil and capacitor, the tweeter's series capacitor.
#pragma once

#include "calc/network.h"
#include "core/numeric.h"
#include "core/recalculation.h"

#include <optional>

namespace zp::crossover_3way_6db {

// Inputs: crossover frequencies f1 <= f2 (Hz), tweeter Rv, midrange Rs and
// woofer Rh (Ohm). Results, in writing order, all 5:4: L1 (mH) for edit1,
// L2 (mH) for Edit2, C1 (µF) for Edit3, C2 (µF) for Edit4.
Outcome recalculate(InputTexts inputs);

// The values the results are formed from, as stored; the inputs as stored.
struct Design {
    Extended f1, f2, rv, rs, rh;
    Extended l1, l2; // mH
    Extended c1, c2; // µF
};
// None when an input is empty or fails its check; throws ArithmeticFault.
std::optional<Design> design(InputTexts inputs);

// Woofer: L1 in series. Midrange: L2, then C1, in series. Tweeter: C2 in
// series. All three with the same polarity.
network::Network network(const Design &d);

} // namespace zp::crossover_3way_6db
