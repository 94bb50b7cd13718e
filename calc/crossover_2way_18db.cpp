#include "calc/crossover_2way_18db.h"

#include "calc/constants.h"

namespace zp::crossover_2way_18db {

Outcome recalculate(InputTexts inputs)
{
    if (anyEmpty(inputs))
        return Outcome::empty();
    const Ext f = Stored(TextToValue(inputs[0]).value);
    const Ext rv = Stored(TextToValue(inputs[1]).value);
    const Ext rh = Stored(TextToValue(inputs[2]).value);
    if (!(f > 0.0f) || !(rv > 0.0f) || !(rh > 0.0f))
        return Outcome::cleared();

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

    const std::string lText = FormatFixed(l.value(), 5, 4);
    const std::string l1Text = FormatFixed(l1.value(), 5, 4);
    const std::string l2Text = FormatFixed(l2.value(), 5, 4);
    const std::string cText = FormatFixed(c.value(), 5, 4);
    const std::string c1Text = FormatFixed(c1.value(), 5, 4);
    const std::string c2Text = FormatFixed(c2.value(), 5, 4);
    Outcome outcome = Outcome::results();
    for (const std::string &text : {lText, cText, l1Text, c1Text, l2Text, c2Text})
        outcome.add(text);
    return outcome;
}

} // namespace zp::crossover_2way_18db
