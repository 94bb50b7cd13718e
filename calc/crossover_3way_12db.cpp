#include "calc/crossover_3way_12db.h"

#include "calc/crossover_sections.h"
#include "calc/design_results.h"

#include <array>

namespace zp::crossover_3way_12db {

std::optional<Design> design(InputTexts inputs)
{
    if (anyEmpty(inputs))
        return std::nullopt;
    const Ext f1 = Stored(TextToValue(inputs[0]).value);
    const Ext f2 = Stored(TextToValue(inputs[1]).value);
    const Ext rv = Stored(TextToValue(inputs[2]).value);
    const Ext rs = Stored(TextToValue(inputs[3]).value);
    const Ext rh = Stored(TextToValue(inputs[4]).value);
    if (!(f1 > 0.0f) || !(f2 > 0.0f) || !(rv > 0.0f) || !(rs > 0.0f) || !(rh > 0.0f))
        return std::nullopt;
    // The bass-midrange frequency may not lie above the midrange-treble one;
    // equal frequencies pass.
    if (f1 > f2)
        return std::nullopt;

    // The midrange uses its own impedance Rs for both of its sections.
    const Ext l1 = secondOrderCoil(rh, f1);
    const Ext l1s = secondOrderCoil(rs, f1);
    const Ext l2 = secondOrderCoil(rv, f2);
    const Ext l2s = secondOrderCoil(rs, f2);
    const Ext c1 = secondOrderCapacitor(rh, f1);
    const Ext c1s = secondOrderCapacitor(rs, f1);
    const Ext c2 = secondOrderCapacitor(rv, f2);
    const Ext c2s = secondOrderCapacitor(rs, f2);
    return Design{f1.value(),  f2.value(),  rv.value(),  rs.value(),  rh.value(),  l1.value(),  l2.value(),
                  l1s.value(), l2s.value(), c1.value(), c2.value(), c1s.value(), c2s.value()};
}

Outcome recalculate(InputTexts inputs)
{
    return resultsOf(inputs, &design, [](const Design &d) { return std::array{d.l1, d.l2, d.c1, d.c2, d.l1s, d.l2s, d.c1s, d.c2s}; }, 5, 4);
}

network::Network network(const Design &d)
{
    using namespace network;
    return {{
        {Role::Woofer, {Section::series(coil(d.l1, "L1")), Section::shunt(capacitor(d.c1, "C1"))}, {double(d.rh)}},
        {Role::Midrange,
         {Section::series(capacitor(d.c1s, "C1s")), Section::series(coil(d.l2s, "L2s")),
          Section::shunt(capacitor(d.c2s, "C2s")), Section::shunt(coil(d.l1s, "L1s"))},
         {double(d.rs)},
         -1},
        {Role::Tweeter, {Section::series(capacitor(d.c2, "C2")), Section::shunt(coil(d.l2, "L2"))}, {double(d.rv)}},
    }};
}

} // namespace zp::crossover_3way_12db
