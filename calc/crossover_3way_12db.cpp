#include "crossover_3way_12db.h"

#include "constants.h"

namespace zp::crossover_3way_12db {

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
    const Ext l1 = coil(rh, f1);
    const Ext l1s = coil(rs, f1);
    const Ext l2 = coil(rv, f2);
    const Ext l2s = coil(rs, f2);
    const Ext c1 = capacitor(rh, f1);
    const Ext c1s = capacitor(rs, f1);
    const Ext c2 = capacitor(rv, f2);
    const Ext c2s = capacitor(rs, f2);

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
