#include "calc/crossover_3way_6db.h"

#include "calc/crossover_sections.h"
#include "calc/design_results.h"

#include <array>

namespace zp::crossover_3way_6db {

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

    // The midrange's two parts each follow from its own impedance and corner.
    const Ext l1 = firstOrderCoil(rh, f1);
    const Ext l2 = firstOrderCoil(rs, f2);
    const Ext c1 = firstOrderCapacitor(rs, f1);
    const Ext c2 = firstOrderCapacitor(rv, f2);
    return Design{f1.value(), f2.value(), rv.value(), rs.value(), rh.value(),
                  l1.value(), l2.value(), c1.value(), c2.value()};
}

Outcome recalculate(InputTexts inputs)
{
    return resultsOf(inputs, &design, [](const Design &d) { return std::array{d.l1, d.l2, d.c1, d.c2}; }, 5, 4);
}

network::Network network(const Design &d)
{
    using namespace network;
    return {{
        {Role::Woofer, {Section::series(coil(d.l1, "L1"))}, {double(d.rh)}},
        {Role::Midrange, {Section::series(coil(d.l2, "L2")), Section::series(capacitor(d.c1, "C1"))}, {double(d.rs)}},
        {Role::Tweeter, {Section::series(capacitor(d.c2, "C2"))}, {double(d.rv)}},
    }};
}

} // namespace zp::crossover_3way_6db
