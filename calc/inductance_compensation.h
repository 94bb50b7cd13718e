// The inductance compensation: a resistor and a capacitor in series across a
// driver that cancel the rise of its impedance due to the voice-coil inductance.
#pragma once

#include "calc/network.h"
#include "core/numeric.h"
#include "core/recalculation.h"

#include <optional>

namespace zp::inductance_compensation {

// Inputs: driver impedance Z (Ohm) and voice-coil inductance Le (mH), both
// kept in extended precision. Results, in writing order: R (Ohm) for Edit1
// and C (µF) for Edit2, both 5:4.
Outcome recalculate(InputTexts inputs);

// The values the results are formed from (nothing here is stored in the
// 6-byte form); the inputs as converted.
struct Design {
    Extended z, le; // Ohm, mH
    Extended r;     // Ohm
    Extended c;     // µF
};
// None when an input is empty or fails its check; throws ArithmeticFault.
std::optional<Design> design(InputTexts inputs);

// R and C in series across the driver, which is Z in series with Le.
network::Network network(const Design &d);

} // namespace zp::inductance_compensation
