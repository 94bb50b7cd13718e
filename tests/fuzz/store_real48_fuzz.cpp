// Storing any extended value either faults (overflow from 2^127, invalid for
// a NaN) or reads back within half a unit of the 40th significant bit.
#include "fuzz_support.h"
#include "core/numeric.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 10)
        return 0;
    long double x = 0;
    std::memcpy(&x, data, 10);
    zp::Real48 stored;
    try {
        stored = zp::StoreReal48(x);
    } catch (const zp::ArithmeticFault &fault) {
        if (std::isnan(x))
            fuzz::require(fault.kind() == zp::ArithmeticFault::Kind::InvalidOperation, "NaN is invalid");
        else
            fuzz::require(fault.kind() == zp::ArithmeticFault::Kind::Overflow && std::fabs(x) >= 0x1.ffffffffffp126L,
                          "only values that round to 2^127 or more overflow");
        return 0;
    }
    fuzz::require(!std::isnan(x) && std::fabs(x) < 0x1p127L, "stored values are in range");
    const long double back = zp::LoadReal48(stored);
    if (std::fabs(x) < 0x1p-128L) {
        fuzz::require(back == 0 || std::fabs(back) == 0x1p-128L, "tiny values flush to 0 or round up to the smallest");
        return 0;
    }
    int exponent = 0;
    std::frexp(x, &exponent); // x = m · 2^exponent, 0.5 <= |m| < 1
    const long double halfUnit = std::ldexp(1.0L, exponent - 41);
    fuzz::require(std::fabs(back - x) <= halfUnit, "within half a unit of the 40th bit");
    fuzz::require(back == 0 || std::signbit(back) == std::signbit(x), "the sign is kept");
    fuzz::require(zp::StoreReal48(back) == stored, "a stored value stores as itself");
    return 0;
}
