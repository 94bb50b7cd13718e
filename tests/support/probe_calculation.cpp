#include "probe_calculation.h"

#include "core/numeric.h"

namespace zp::probe {

Outcome recalculate(InputTexts inputs)
{
    if (anyEmpty(inputs))
        return Outcome::empty();
    const Ext a = Stored(TextToValue(inputs[0]).value);
    const Ext b = Stored(TextToValue(inputs[1]).value);
    if (!(a > 0.0L) || !(b > 0.0L))
        return Outcome::cleared();
    const Ext product = Stored(a * b);
    const Ext quotient = Stored(a / b);
    Outcome outcome = Outcome::results();
    outcome.add(FormatFixed(product.value(), 5, 4));
    outcome.add(FormatFixed(quotient.value(), 5, 6));
    return outcome;
}

} // namespace zp::probe
