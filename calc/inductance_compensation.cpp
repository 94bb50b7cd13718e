#include "calc/inductance_compensation.h"

#include "core/numeric.h"

namespace zp::inductance_compensation {

Outcome recalculate(InputTexts inputs)
{
    if (anyEmpty(inputs))
        return Outcome::empty();
    // Nothing here is stored in the 6-byte form: every quantity stays extended.
    const Ext z = TextToValue(inputs[0]).value;
    const Ext le = TextToValue(inputs[1]).value;
    if (!(z > 0.0f) || !(le > 0.0f))
        return Outcome::cleared();

    // Zobel network: R = Z and C = Le / Z², which makes the branch's impedance
    // the mirror of the voice coil's; 1000 turns mH/Ohm² into µF.
    const Ext r = z;
    const Ext c = (le / (z * z)) * 1000.0f;

    Outcome outcome = Outcome::results();
    outcome.add(FormatFixed(r.value(), 5, 4));
    outcome.add(FormatFixed(c.value(), 5, 4));
    return outcome;
}

} // namespace zp::inductance_compensation
