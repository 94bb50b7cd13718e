#include "crossover_3way_6db.h"

#include "constants.h"

namespace zp::crossover_3way_6db {

namespace {

// First-order section: the part's reactance equals its driver's impedance R
// at the corner f, the coil R / (2πf) in mH ...
Ext coil(Ext r, Ext f) { return Stored((r / (f * kTwoPi)) * 1000.0f); }

// ... and the capacitor 1 / (2πf·R) in µF.
Ext capacitor(Ext r, Ext f) { return Stored((Ext(1.0f) / ((f * kTwoPi) * r)) * 1000000.0f); }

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

    // The midrange's two parts each follow from its own impedance and corner.
    const Ext l1 = coil(rh, f1);
    const Ext l2 = coil(rs, f2);
    const Ext c1 = capacitor(rs, f1);
    const Ext c2 = capacitor(rv, f2);

    Outcome outcome = Outcome::results();
    for (const Ext result : {l1, l2, c1, c2})
        outcome.add(FormatFixed(result.value(), 5, 4));
    return outcome;
}

} // namespace zp::crossover_3way_6db
