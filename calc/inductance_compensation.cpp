#include "calc/inductance_compensation.h"

#include "calc/design_results.h"

#include <array>

namespace zp::inductance_compensation {

std::optional<Design> design(InputTexts inputs)
{
    if (anyEmpty(inputs))
        return std::nullopt;
    // Nothing here is stored in the 6-byte form: every quantity stays extended.
    const Ext z = TextToValue(inputs[0]).value;
    const Ext le = TextToValue(inputs[1]).value;
    if (!(z > 0.0f) || !(le > 0.0f))
        return std::nullopt;

    // Zobel network: R = Z and C = Le / Z², which makes the branch's impedance
    // the mirror of the voice coil's; 1000 turns mH/Ohm² into µF.
    const Ext r = z;
    const Ext c = (le / (z * z)) * 1000.0f;
    return Design{z.value(), le.value(), r.value(), c.value()};
}

Outcome recalculate(InputTexts inputs)
{
    return resultsOf(inputs, &design, [](const Design &d) { return std::array{d.r, d.c}; }, 5, 4);
}

network::Network network(const Design &d)
{
    using namespace network;
    return {{
        {Role::Driver, {Section::shunt(resistor(d.r, "R"), capacitor(d.c, "C"))}, {double(d.z), double(d.le)}},
    }};
}

} // namespace zp::inductance_compensation
