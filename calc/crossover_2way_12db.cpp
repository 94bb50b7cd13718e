#include "calc/crossover_2way_12db.h"

#include "calc/crossover_sections.h"
#include "calc/design_results.h"

#include <array>

namespace zp::crossover_2way_12db {

std::optional<Design> design(InputTexts inputs)
{
    if (anyEmpty(inputs))
        return std::nullopt;
    const Ext f = Stored(TextToValue(inputs[0]).value);
    const Ext rv = Stored(TextToValue(inputs[1]).value);
    const Ext rh = Stored(TextToValue(inputs[2]).value);
    if (!(f > 0.0f) || !(rv > 0.0f) || !(rh > 0.0f))
        return std::nullopt;

    const Ext l = secondOrderCoil(rh, f);
    const Ext l1 = secondOrderCoil(rv, f);
    const Ext c = secondOrderCapacitor(rh, f);
    const Ext c1 = secondOrderCapacitor(rv, f);
    return Design{f.value(), rv.value(), rh.value(), l.value(), l1.value(), c.value(), c1.value()};
}

Outcome recalculate(InputTexts inputs)
{
    return resultsOf(inputs, &design, [](const Design &d) { return std::array{d.l, d.c, d.l1, d.c1}; }, 5, 4);
}

network::Network network(const Design &d)
{
    using namespace network;
    return {{
        {Role::Woofer, {Section::series(coil(d.l, "L")), Section::shunt(capacitor(d.c, "C"))}, {double(d.rh)}},
        {Role::Tweeter, {Section::series(capacitor(d.c1, "C1")), Section::shunt(coil(d.l1, "L1"))}, {double(d.rv)}, -1},
    }};
}

} // namespace zp::crossover_2way_12db
