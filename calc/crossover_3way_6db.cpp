#include "calc/crossover_3way_6db.h"

#include "calc/crossover_sections.h"

namespace zp::crossover_3way_6db {

Outcome recalculate(InputTexts inputs)
{
    if (anyEmpty(inputs))
        return Outcome::empty();
    const Ext f1 = Stored(TextToValue(inputs[0]).value);
    const Ext f2 = Stored(TextToValue(inputs[1]).value);
    const Ext rv = Stored(TextToValue(inputs[2]).value);
    const Ext rs = Stored(TextToValue(inputs[3]).value);
    const Ext rh = Stored(TextToValue(inputs[4]).value);
    if (!(f1 > 0.0f) || !(f2 > 0.0f) || !(rv > 0.0f) || !(rs > 0.0f) || !(rh > 0.0f))
        return Outcome::cleared();
    // The bass-midrange frequency may not lie above the midrange-treble one;
    // equal frequencies pass.
    if (f1 > f2)
        return Outcome::cleared();

    // The midrange's two parts each follow from its own impedance and corner.
    const Ext l1 = firstOrderCoil(rh, f1);
    const Ext l2 = firstOrderCoil(rs, f2);
    const Ext c1 = firstOrderCapacitor(rs, f1);
    const Ext c2 = firstOrderCapacitor(rv, f2);

    Outcome outcome = Outcome::results();
    for (const Ext result : {l1, l2, c1, c2})
        outcome.add(FormatFixed(result.value(), 5, 4));
    return outcome;
}

} // namespace zp::crossover_3way_6db
