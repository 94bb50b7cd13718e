// Any text up to a field's length reads without crashing, with an error
// position inside the text (or one past it) and a value that is a number, or
// ends in the overflow fault when its exponent scales it past the range.
#include "fuzz_support.h"
#include "core/numeric.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::u16string text = fuzz::fieldTextOf(data, size, 255);
    zp::Conversion c;
    try {
        c = zp::TextToValue(text);
    } catch (const zp::ArithmeticFault &fault) {
        // Scaling past the extended range; nothing else can fault.
        fuzz::require(fault.kind() == zp::ArithmeticFault::Kind::Overflow, "only the overflow fault");
        return 0;
    }
    fuzz::require(!std::isnan(c.value), "the value is a number");
    fuzz::require(c.errorPosition >= 0 && c.errorPosition <= int(text.size()) + 1, "error position in range");
    if (c.errorPosition != 0)
        fuzz::require(c.value >= 0, "a stopped reading gives the digits as a whole number");

    // A typed text (digits and at most one point, not last) always reads whole.
    bool typed = !text.empty() && text.back() != u'.';
    int points = 0;
    for (char16_t ch : text) {
        points += ch == u'.';
        typed = typed && ((ch >= u'0' && ch <= u'9') || ch == u'.');
    }
    if (typed && points <= 1)
        fuzz::require(c.errorPosition == 0, "a typed number reads whole");
    return 0;
}
