#include "calc/crossover_2way_12db.h"

#include "calc/crossover_sections.h"

namespace zp::crossover_2way_12db {

Outcome recalculate(InputTexts inputs)
{
    if (anyEmpty(inputs))
        return Outcome::empty();
    const Ext f = Stored(TextToValue(inputs[0]).value);
    const Ext rv = Stored(TextToValue(inputs[1]).value);
    const Ext rh = Stored(TextToValue(inputs[2]).value);
    if (!(f > 0.0f) || !(rv > 0.0f) || !(rh > 0.0f))
        return Outcome::cleared();

    const Ext l = secondOrderCoil(rh, f);
    const Ext l1 = secondOrderCoil(rv, f);
    const Ext c = secondOrderCapacitor(rh, f);
    const Ext c1 = secondOrderCapacitor(rv, f);

    const std::string lText = FormatFixed(l.value(), 5, 4);
    const std::string l1Text = FormatFixed(l1.value(), 5, 4);
    const std::string cText = FormatFixed(c.value(), 5, 4);
    const std::string c1Text = FormatFixed(c1.value(), 5, 4);
    Outcome outcome = Outcome::results();
    for (const std::string &text : {lText, cText, l1Text, c1Text})
        outcome.add(text);
    return outcome;
}

} // namespace zp::crossover_2way_12db
