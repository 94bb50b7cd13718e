// Any texts in any calculator's fields give results, empty results, cleared
// results or a fault: never a crash, and results of at most 255 characters.
// The first byte picks the calculator from the table; the rest is split into
// its fields at each 0x00.
#include "calc/calculator_table.h"
#include "core/numeric.h"
#include "core/recalculation.h"
#include "fuzz_support.h"

#include <array>
#include <vector>

namespace {

// The longest input field of any form holds 11 characters.
constexpr std::size_t kFieldLength = 11;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto table = zp::calculatorFormulas();
    const zp::CalculatorFormula &c = table[data[0] % table.size()];
    ++data;
    --size;

    std::vector<std::u16string> texts;
    std::size_t start = 0;
    for (std::size_t field = 0; field < c.inputs.size(); ++field) {
        std::size_t end = start;
        while (end < size && data[end] != 0)
            ++end;
        texts.push_back(fuzz::fieldTextOf(data + start, end - start, kFieldLength));
        start = end < size ? end + 1 : end;
    }
    std::vector<std::u16string_view> views(texts.begin(), texts.end());

    zp::ResetFloatingPoint();
    zp::Outcome outcome;
    try {
        outcome = c.recalculate(views);
    } catch (const zp::ArithmeticFault &) {
        return 0;
    }
    bool anyEmpty = false;
    for (const auto &t : texts)
        anyEmpty = anyEmpty || t.empty();
    fuzz::require((outcome.kind == zp::Outcome::Kind::Empty) == anyEmpty, "empty exactly when a field is empty");
    if (outcome.kind == zp::Outcome::Kind::Results) {
        fuzz::require(std::size_t(outcome.count) == c.results.size(), "every result");
        for (int i = 0; i < outcome.count; ++i)
            fuzz::require(!outcome.texts[std::size_t(i)].empty() && outcome.texts[std::size_t(i)].size() <= 255,
                          "a result text of 1 to 255 characters");
    } else {
        fuzz::require(outcome.count == 0, "no texts without results");
    }
    return 0;
}
