// Running a recalculation on a row of input texts, for table-driven tests.
#pragma once

#include "core/numeric.h"
#include "core/recalculation.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zp::test {

// What a recalculation showed: its result texts, "<empty>", "<cleared>" or
// the fault's message.
inline std::vector<std::string> shown(Recalculation recalculation, InputTexts texts)
{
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

inline std::vector<std::string> shown(Recalculation recalculation, std::initializer_list<std::u16string_view> inputs)
{
    return shown(recalculation, InputTexts(inputs.begin(), inputs.size()));
}

// A row of a calculator's table of cases: its input texts in field order, then
// what it must show (as shown() puts it).
template <std::size_t Fields>
struct Row {
    std::array<std::u16string_view, Fields> inputs;
    std::vector<std::string> expected;
};

// Checks rows of one calculator; a failure names the fields with their texts.
template <std::size_t Fields>
class RowChecker {
public:
    RowChecker(Recalculation recalculation, std::array<const char *, Fields> names)
        : recalculation_(recalculation), names_(names)
    {
    }

    void operator()(const std::vector<Row<Fields>> &rows) const
    {
        for (const Row<Fields> &row : rows)
            EXPECT_EQ(shown(recalculation_, row.inputs), row.expected) << describe(row);
    }

private:
    std::string describe(const Row<Fields> &row) const
    {
        std::string text;
        for (std::size_t i = 0; i < Fields; ++i)
            text += std::string(i ? " " : "") + names_[i] + "=\"" +
                    std::string(row.inputs[i].begin(), row.inputs[i].end()) + "\"";
        return text;
    }

    Recalculation recalculation_;
    std::array<const char *, Fields> names_;
};

} // namespace zp::test
