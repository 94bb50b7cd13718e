// The two-way second-order (12 dB per octave) crossover: the woofer's series
// coil and parallel capacitor, the tweeter's series capacitor and parallel coil.
#pragma once

#include "calc/network.h"
#include "core/numeric.h"
#include "core/recalculation.h"

#include <optional>

namespace zp::crossover_2way_12db {

// Inputs: crossover frequency f (Hz), tweeter Rv and woofer Rh (Ohm).
// Results, in writing order, all 5:4: L (mH) for Edit1, C (µF) for Edit2,
// L1 (mH) for Edit3, C1 (µF) for Edit4.
Outcome recalculate(InputTexts inputs);

// The values the results are formed from, as stored; the inputs as stored.
struct Design {
    Extended f, rv, rh;
    Extended l, l1; // mH
    Extended c, c1; // µF
};
// None when an input is empty or fails its check; throws ArithmeticFault.
std::optional<Design> design(InputTexts inputs);

// Woofer: L in series, C across the driver. Tweeter: C1 in series, L1 across
// the driver, which is connected with reversed polarity.
network::Network network(const Design &d);

} // namespace zp::crossover_2way_12db
