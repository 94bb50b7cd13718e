#include "crossover_2way_12db.h"

#include "constants.h"

namespace zp::crossover_2way_12db {

namespace {

// Second-order Linkwitz-Riley section (Q = 0.5, corner at f) for a driver of
// impedance R: the coil R / (πf) in mH ...
Ext coil(Ext r, Ext f) { return Stored((r / (f * kPi)) * 1000.0f); }

// ... and the capacitor 1 / (4πf·R) in µF.
Ext capacitor(Ext r, Ext f) { return Stored((Ext(1.0f) / ((f * kFourPi) * r)) * 1000000.0f); }

} // namespace

Outcome recalculate(InputTexts inputs)
{
    if (anyEmpty(inputs))
        return Outcome::empty();
    const Ext f = Stored(TextToValue(inputs[0]).value);
    const Ext rv = Stored(TextToValue(inputs[1]).value);
    const Ext rh = Stored(TextToValue(inputs[2]).value);
    if (!(f > 0.0f) || !(rv > 0.0f) || !(rh > 0.0f))
        return Outcome::cleared();

    const Ext l = coil(rh, f);
    const Ext l1 = coil(rv, f);
    const Ext c = capacitor(rh, f);
    const Ext c1 = capacitor(rv, f);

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
