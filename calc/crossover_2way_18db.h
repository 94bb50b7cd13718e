// The two-way third-order (18 dB per octave) crossover: C1, L, C2 for the
// tweeter, L1, C, L2 for the woofer.
#pragma once

#include "calc/network.h"
#include "core/numeric.h"
#include "core/recalculation.h"

#include <optional>

namespace zp::crossover_2way_18db {

// Inputs: crossover frequency f (Hz), tweeter Rv and woofer Rh (Ohm).
// Results, in writing order, all 5:4: L for Edit1, C for Edit2, L1 for Edit3,
// C1 for Edit4, L2 for Edit5, C2 for Edit6 (coils in mH, capacitors in µF).
Outcome recalculate(InputTexts inputs);

// The values the results are formed from, as stored; the inputs as stored.
struct Design {
    Extended f, rv, rh;
    Extended l, l1, l2; // mH
    Extended c, c1, c2; // µF
};
// None when an input is empty or fails its check; throws ArithmeticFault.
std::optional<Design> design(InputTexts inputs);

// Tweeter: C1 in series, L across the line, C2 in series, the driver with
// reversed polarity. Woofer: L1 in series, C across the line, L2 in series.
network::Network network(const Design &d);

} // namespace zp::crossover_2way_18db
