#include "calc/crossover_2way_6db.h"

#include "calc/crossover_sections.h"
#include "calc/design_results.h"

#include <array>

namespace zp::crossover_2way_6db {

std::optional<Design> design(InputTexts inputs)
{
    if (anyEmpty(inputs))
        return std::nullopt;
    const Ext f = Stored(TextToValue(inputs[0]).value);
    const Ext rv = Stored(TextToValue(inputs[1]).value);
    const Ext rh = Stored(TextToValue(inputs[2]).value);
    if (!(f > 0.0f) || !(rv > 0.0f) || !(rh > 0.0f))
        return std::nullopt;

    // Each part's reactance equals its driver's impedance at the crossover
    // frequency: Lx = Rh / (2πf), Cx = 1 / (2πf·Rv).
    const Ext lx = firstOrderCoil(rh, f);
    const Ext cx = firstOrderCapacitor(rv, f);
    return Design{f.value(), rv.value(), rh.value(), lx.value(), cx.value()};
}

Outcome recalculate(InputTexts inputs)
{
    return resultsOf(inputs, &design, [](const Design &d) { return std::array{d.lx, d.cx}; }, 5, 4);
}

network::Network network(const Design &d)
{
    using namespace network;
    return {{
        {Role::Woofer, {Section::series(coil(d.lx, "Lx"))}, {double(d.rh)}},
        {Role::Tweeter, {Section::series(capacitor(d.cx, "Cx"))}, {double(d.rv)}},
    }};
}

} // namespace zp::crossover_2way_6db
