#include "calc/inductor_design.h"

#include "calc/constants.h"
#include "calc/design_results.h"

#include <array>

namespace zp::inductor_design {

Ext wireDiameter(Ext z, Ext y, Ext n)
{
    // Each turn's share of the winding section, Z·Y/N, filled with copper at
    // 0.6, is a circle of area π·d²/4: d = 2·√(0.6·Z·Y/(π·N)).
    Ext t = (z * y) / n;
    t = t * kOneOverPi;
    t = t * k0_6;
    return Stored(sqrt(t) * 2.0f);
}

std::optional<Design> design(InputTexts inputs)
{
    if (anyEmpty(inputs))
        return std::nullopt;
    const Ext typed = Stored(TextToValue(inputs[0]).value);
    const Ext rt = Stored(TextToValue(inputs[1]).value);
    if (!(typed > 0.0f) || !(rt > 0.0f))
        return std::nullopt;

    const Ext l = Stored(typed * k0_001); // mH to H
    // The coil's resistance is budgeted at five per cent of the driver impedance.
    const Ext rc = Stored(rt * k0_05);
    // A Brooks-style coil: the winding in fixed proportions (X : r : Y : Z =
    // 1.5 : 1 : 1 : 0.9), sized so that its copper (fill factor 0.6) has the
    // resistance Rc at the inductance L; dimensions in mm.
    const Ext x = Stored(sqrt(l / (rc * k0_6)) * 399.0f);
    const Ext n = Stored(sqrt(sqrt((rc * l) * k0_6)) * 1188.0f);
    const Ext r = Stored((x * 2.0f) * kOneThird);
    const Ext y = r;
    const Ext z = Stored(y * k0_9);
    const Ext d = wireDiameter(z, y, n);
    return Design{typed.value(), rt.value(), rc.value(), y.value(), z.value(), x.value(), r.value(), n.value(), d.value()};
}

Outcome recalculate(InputTexts inputs)
{
    return resultsOf(inputs, &design, [](const Design &d) { return std::array{d.y, d.z, d.x, d.r, d.n, d.d}; }, 5, 6);
}

} // namespace zp::inductor_design
