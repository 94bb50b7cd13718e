// Any texts up to the fields' lengths give results, empty results, cleared
// results or a fault: never a crash, and results of at most 255 characters.
// Built once per calculator, with UNIT naming it.
#include "fuzz_support.h"
#include "numeric.h"
#include "recalculation.h"
#include "calculators.h"

#include <array>
#include <vector>

namespace {

#define STRINGIFY2(x) #x
#define STRINGIFY(x) STRINGIFY2(x)

const zp::test::Calculator &calculator()
{
    static const zp::test::Calculator *found = zp::test::calculatorNamed(STRINGIFY(UNIT));
    if (!found)
        fuzz::fail("unknown calculator");
    return *found;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const zp::test::Calculator &c = calculator();
    // The bytes are split into the fields at each 0x00.
    std::vector<std::u16string> texts;
    std::size_t start = 0;
    for (int length : c.maxLengths) {
        std::size_t end = start;
        while (end < size && data[end] != 0)
            ++end;
        texts.push_back(fuzz::fieldTextOf(data + start, end - start, std::size_t(length)));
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
        fuzz::require(outcome.count == c.results, "every result");
        for (int i = 0; i < outcome.count; ++i)
            fuzz::require(!outcome.texts[std::size_t(i)].empty() && outcome.texts[std::size_t(i)].size() <= 255,
                          "a result text of 1 to 255 characters");
    } else {
        fuzz::require(outcome.count == 0, "no texts without results");
    }
    return 0;
}
