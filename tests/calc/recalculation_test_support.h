// Running a recalculation on a row of input texts, for table-driven tests.
#pragma once

#include "numeric.h"
#include "recalculation.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zp::test {

// What a recalculation showed: its result texts, "<empty>", "<cleared>" or
// the fault's message.
inline std::vector<std::string> shown(Recalculation recalculation, std::initializer_list<std::u16string_view> inputs)
{
    const std::vector<std::u16string_view> texts(inputs);
    try {
        const Outcome outcome = recalculation(texts);
        switch (outcome.kind) {
        case Outcome::Kind::Empty:
            return {"<empty>"};
        case Outcome::Kind::Cleared:
            return {"<cleared>"};
        case Outcome::Kind::Results:
            return {outcome.texts.begin(), outcome.texts.begin() + outcome.count};
        }
    } catch (const ArithmeticFault &fault) {
        return {fault.what()};
    }
    return {};
}

} // namespace zp::test
