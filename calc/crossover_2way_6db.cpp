#include "calc/crossover_2way_6db.h"

#include "calc/crossover_sections.h"

namespace zp::crossover_2way_6db {

Outcome recalculate(InputTexts inputs)
{
    if (anyEmpty(inputs))
        return Outcome::empty();
    const Ext f = Stored(TextToValue(inputs[0]).value);
    const Ext rv = Stored(TextToValue(inputs[1]).value);
    const Ext rh = Stored(TextToValue(inputs[2]).value);
    if (!(f > 0.0f) || !(rv > 0.0f) || !(rh > 0.0f))
        return Outcome::cleared();

    // Each part's reactance equals its driver's impedance at the crossover
    // frequency: Lx = Rh / (2πf), Cx = 1 / (2πf·Rv).
    const Ext lx = firstOrderCoil(rh, f);
    const Ext cx = firstOrderCapacitor(rv, f);

    Outcome outcome = Outcome::results();
    outcome.add(FormatFixed(lx.value(), 5, 4));
    outcome.add(FormatFixed(cx.value(), 5, 4));
    return outcome;
}

} // namespace zp::crossover_2way_6db
