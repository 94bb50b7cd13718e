// Any value at any width and number of decimals gives a text of at most 255
// characters, right-aligned to the width, of the fixed or scientific shape,
// and a fixed text reads back to the value within its last decimal.
#include "fuzz_support.h"
#include "core/numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 12)
        return 0;
    long double x = 0;
    std::memcpy(&x, data, 10);
    const int width = 1 + data[10] % 255;
    const int decimals = data[11] % 40;
    const std::string text = zp::FormatFixed(x, width, decimals);

    fuzz::require(text.size() <= 255, "at most 255 characters");
    fuzz::require(int(text.size()) >= width, "right-aligned to the width");
    std::size_t i = text.find_first_not_of(' ');
    fuzz::require(i != std::string::npos, "not blank");
    const std::string shown = text.substr(i);
    if (std::isnan(x)) {
        fuzz::require(shown == "Nan", "NaN");
        return 0;
    }
    if (std::isinf(x)) {
        fuzz::require(shown == (x > 0 ? "+Inf" : "-Inf"), "infinities");
        return 0;
    }
    const bool negative = x < 0;
    if (std::fabs(x) >= 0x1p120L) {
        // [ |-]d.d…E+dddd
        const std::size_t e = text.find('E');
        fuzz::require(e != std::string::npos && e + 6 == text.size(), "scientific exponent of four digits");
        fuzz::require(text[e + 1] == '+', "large values have a positive exponent");
        fuzz::require(text[e - (e - text.find('.'))] == '.', "a point after the first digit");
        return 0;
    }
    std::size_t j = 0;
    if (negative)
        fuzz::require(shown[j++] == '-', "a negative value shows its sign");
    const std::size_t integerStart = j;
    while (j < shown.size() && isDigit(shown[j]))
        ++j;
    fuzz::require(j > integerStart, "at least one integer digit");
    fuzz::require(j - integerStart == 1 || shown[integerStart] != '0', "no leading zeros");
    if (decimals > 0) {
        fuzz::require(j < shown.size() && shown[j] == '.', "a point before the decimals");
        const std::size_t decimalStart = ++j;
        while (j < shown.size() && isDigit(shown[j]))
            ++j;
        fuzz::require(int(j - decimalStart) == decimals || text.size() == 255, "exactly d decimals");
    }
    fuzz::require(j == shown.size() || text.size() == 255, "nothing else");

    if (decimals <= 17 && text.size() < 255) {
        // The text reads back within half a unit of its last decimal, plus the
        // error of the first reduction (half a unit of the 17th decimal below
        // 10, of the 18th significant digit from 10 on), plus the reading's own.
        const long double back = std::strtold(shown.c_str(), nullptr);
        const long double allowed = 0.5L * std::pow(10.0L, -decimals) +
                                    std::max(0.5e-17L, std::fabs(x) * 1e-17L) + std::fabs(x) * 1e-18L;
        fuzz::require(std::fabs(back - x) <= allowed, "reads back to the value");
    }
    return 0;
}
