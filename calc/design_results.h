// A recalculation made from a calculator's design, the values behind its
// results: empty when an input is empty, cleared when the design fails its
// checks, else each result value written with the same width and decimals.
#pragma once

#include "core/numeric.h"
#include "core/recalculation.h"

#include <optional>

namespace zp {

template <class Design, class Results>
Outcome resultsOf(InputTexts inputs, std::optional<Design> (*design)(InputTexts), Results results, int width,
                  int decimals)
{
    if (anyEmpty(inputs))
        return Outcome::empty();
    const std::optional<Design> d = design(inputs);
    if (!d)
        return Outcome::cleared();
    Outcome outcome = Outcome::results();
    for (const Extended value : results(*d))
        outcome.add(FormatFixed(value, width, decimals));
    return outcome;
}

} // namespace zp
