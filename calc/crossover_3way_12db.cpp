#include "calc/crossover_3way_12db.h"

#include "calc/crossover_sections.h"

namespace zp::crossover_3way_12db {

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

    // The midrange uses its own impedance Rs for both of its sections.
    const Ext l1 = secondOrderCoil(rh, f1);
    const Ext l1s = secondOrderCoil(rs, f1);
    const Ext l2 = secondOrderCoil(rv, f2);
    const Ext l2s = secondOrderCoil(rs, f2);
    const Ext c1 = secondOrderCapacitor(rh, f1);
    const Ext c1s = secondOrderCapacitor(rs, f1);
    const Ext c2 = secondOrderCapacitor(rv, f2);
    const Ext c2s = secondOrderCapacitor(rs, f2);

    const std::string l1Text = FormatFixed(l1.value(), 5, 4);
    const std::string l1sText = FormatFixed(l1s.value(), 5, 4);
    const std::string l2Text = FormatFixed(l2.value(), 5, 4);
    const std::string l2sText = FormatFixed(l2s.value(), 5, 4);
    const std::string c1Text = FormatFixed(c1.value(), 5, 4);
    const std::string c1sText = FormatFixed(c1s.value(), 5, 4);
    const std::string c2Text = FormatFixed(c2.value(), 5, 4);
    const std::string c2sText = FormatFixed(c2s.value(), 5, 4);
    Outcome outcome = Outcome::results();
    for (const std::string &text : {l1Text, l2Text, c1Text, c2Text, l1sText, l2sText, c1sText, c2sText})
        outcome.add(text);
    return outcome;
}

} // namespace zp::crossover_3way_12db
