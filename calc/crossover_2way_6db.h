// The two-way first-order (6 dB per octave) crossover: the series coil of the
// woofer and the series capacitor of the tweeter.
#pragma once

#include "calc/network.h"
#include "core/numeric.h"
#include "core/recalculation.h"

#include <optional>

namespace zp::crossover_2way_6db {

// Inputs: crossover frequency f (Hz), tweeter Rv and woofer Rh (Ohm).
// Results, in writing order: Lx (mH) for Edit1, Cx (µF) for Edit2, both 5:4.
Outcome recalculate(InputTexts inputs);

// The values the results are formed from, as stored; the inputs as stored.
struct Design {
    Extended f, rv, rh;
    Extended lx; // mH
    Extended cx; // µF
};
// None when an input is empty or fails its check; throws ArithmeticFault.
std::optional<Design> design(InputTexts inputs);

// Woofer: Lx in series. Tweeter: Cx in series. Both with the same polarity.
network::Network network(const Design &d);

} // namespace zp::crossover_2way_6db
