#include "calc/sensitivity_reduction.h"

#include "calc/constants.h"
#include "calc/design_results.h"

#include <array>

namespace zp::sensitivity_reduction {

namespace {
// The 10 whose logarithm is taken, held as an 80-bit value (exact).
constexpr Ext kTen = 10.0L;
} // namespace

std::optional<Design> design(InputTexts inputs)
{
    if (anyEmpty(inputs))
        return std::nullopt;
    // Nothing here is stored in the 6-byte form: every quantity stays extended.
    const Ext a = TextToValue(inputs[0]).value;
    const Ext rv = TextToValue(inputs[1]).value;
    if (!(a > 0.0f) || !(rv > 0.0f) || !(a <= 50.0f))
        return std::nullopt;

    // The voltage divider ratio 10^(-A/20), reached as 10^(1 - A/20) through
    // ln and exp: y = exp(ln(10^20 / 10^A) · 0.05).
    const Ext k = ln(kTen);
    const Ext t1 = exp(k * 20.0f);
    const Ext t2 = exp(k * a);
    const Ext q = t1 / t2;
    const Ext y = exp(ln(q) * k0_05);
    // u = Rv · 10^(-A/20): R2 in parallel with the driver. R1 takes the rest of
    // Rv, so that R1 + (R2 ∥ Rv) = Rv.
    const Ext u = y / (10.0f / rv);
    const Ext r1 = rv - u;
    const Ext r2 = (u * rv) / (rv - u);
    return Design{a.value(), rv.value(), r1.value(), r2.value()};
}

Outcome recalculate(InputTexts inputs)
{
    return resultsOf(inputs, &design, [](const Design &d) { return std::array{d.r1, d.r2}; }, 5, 4);
}

network::Network network(const Design &d)
{
    using namespace network;
    return {{
        {Role::Driver, {Section::series(resistor(d.r1, "R1")), Section::shunt(resistor(d.r2, "R2"))}, {double(d.rv)}},
    }};
}

} // namespace zp::sensitivity_reduction
