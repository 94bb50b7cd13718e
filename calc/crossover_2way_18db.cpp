#include "calc/crossover_2way_18db.h"

#include "calc/constants.h"
#include "calc/design_results.h"

#include <array>

namespace zp::crossover_2way_18db {

std::optional<Design> design(InputTexts inputs)
{
    if (anyEmpty(inputs))
        return std::nullopt;
    const Ext f = Stored(TextToValue(inputs[0]).value);
    const Ext rv = Stored(TextToValue(inputs[1]).value);
    const Ext rh = Stored(TextToValue(inputs[2]).value);
    if (!(f > 0.0f) || !(rv > 0.0f) || !(rh > 0.0f))
        return std::nullopt;

    // Third-order Butterworth low-pass for the woofer and its high-pass
    // counterpart for the tweeter, each terminated by its driver (ω = 2πf):
    // L = 3Rv / 4ω, L2 = Rh / 2ω, L1 = 3·L2, C = 4 / 3ωRh, C1 = 2 / 3ωRv,
    // C2 = 3·C1. L1 and C2 are taken from the stored L2 and C1.
    const Ext l = Stored(((rv * 3.0f) / (f * kEightPi)) * 1000.0f);
    const Ext l2 = Stored((rh / (f * kFourPi)) * 1000.0f);
    const Ext l1 = Stored(l2 * 3.0f);
    const Ext c = Stored((Ext(2.0f) / ((f * kThreePi) * rh)) * 1000000.0f);
    const Ext c1 = Stored((Ext(1.0f) / ((f * kThreePi) * rv)) * 1000000.0f);
    const Ext c2 = Stored(c1 * 3.0f);
    return Design{f.value(), rv.value(), rh.value(), l.value(), l1.value(), l2.value(),
                  c.value(), c1.value(), c2.value()};
}

Outcome recalculate(InputTexts inputs)
{
    return resultsOf(inputs, &design, [](const Design &d) { return std::array{d.l, d.c, d.l1, d.c1, d.l2, d.c2}; }, 5, 4);
}

network::Network network(const Design &d)
{
    using namespace network;
    return {{
        {Role::Tweeter,
         {Section::series(capacitor(d.c1, "C1")), Section::shunt(coil(d.l, "L")), Section::series(capacitor(d.c2, "C2"))},
         {double(d.rv)},
         -1},
        {Role::Woofer,
         {Section::series(coil(d.l1, "L1")), Section::shunt(capacitor(d.c, "C")), Section::series(coil(d.l2, "L2"))},
         {double(d.rh)}},
    }};
}

} // namespace zp::crossover_2way_18db
