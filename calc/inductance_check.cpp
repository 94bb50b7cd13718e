#include "calc/inductance_check.h"

#include "calc/constants.h"
#include "calc/design_results.h"
#include "calc/inductor_design.h"

#include <array>

namespace zp::inductance_check {

std::optional<Design> design(InputTexts inputs)
{
    if (anyEmpty(inputs))
        return std::nullopt;
    const Ext y = Stored(TextToValue(inputs[0]).value);
    const Ext z = Stored(TextToValue(inputs[1]).value);
    const Ext x = Stored(TextToValue(inputs[2]).value);
    const Ext n = Stored(TextToValue(inputs[3]).value);
    if (!(y > 0.0f) || !(z > 0.0f) || !(x > 0.0f) || !(n > 0.0f))
        return std::nullopt;

    // Wheeler's multilayer formula in millimetres:
    // L = 0.8·a²·N² / (6a + 9b + 10c) µH with a, b, c in inches; with X, Y, Z
    // in mm its factor 0.8/25.4 µH is taken as 3.2e-8 H.
    const Ext p = (x * x) * k3_2e_8;
    const Ext q = (n * n) * p;
    const Ext s = (z * 10.0f) + ((y * 9.0f) + (x * 6.0f));
    const Ext l = Stored((q / s) * 1000.0f); // H to mH
    const Ext d = inductor_design::wireDiameter(z, y, n);
    return Design{y.value(), z.value(), x.value(), n.value(), l.value(), d.value()};
}

Outcome recalculate(InputTexts inputs)
{
    return resultsOf(inputs, &design, [](const Design &d) { return std::array{d.l, d.d}; }, 5, 9);
}

} // namespace zp::inductance_check
