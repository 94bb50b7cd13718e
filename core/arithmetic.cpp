#include "core/numeric.h"

#include <cfenv>

namespace zp {

const char *ArithmeticFault::what() const noexcept
{
    switch (kind_) {
    case Kind::Overflow:
        return "Floating point overflow";
    case Kind::DivisionByZero:
        return "Floating point division by zero";
    case Kind::InvalidOperation:
        return "Invalid floating point operation";
    }
    return "Invalid floating point operation";
}

void ResetFloatingPoint()
{
    // The default environment: round to nearest, 64-bit precision on the x87
    // unit, every flag clear. Faults are read off results, so all stay masked.
    std::fesetenv(FE_DFL_ENV);
}

std::optional<char32_t> FilterNumericKey(char32_t typed)
{
    constexpr char32_t kBackspace = 8;
    constexpr char32_t kEnter = 13;
    if (typed == kBackspace || typed == kEnter || typed == U'.' || (typed >= U'0' && typed <= U'9'))
        return typed;
    return std::nullopt;
}

} // namespace zp
