#include "core/extended_bits.h"

#include <cstring>

namespace zp {

namespace {

Extended extendedOf(std::uint64_t significand, int biasedExponent, bool negative)
{
    unsigned char raw[sizeof(Extended)] = {};
    std::memcpy(raw, &significand, 8);
    const unsigned top = unsigned(biasedExponent) | (negative ? 0x8000u : 0u);
    raw[8] = static_cast<unsigned char>(top & 0xFF);
    raw[9] = static_cast<unsigned char>(top >> 8);
    Extended x;
    std::memcpy(&x, raw, sizeof x);
    return x;
}

constexpr int kExtendedBias = 16383;
constexpr int kReal48Bias = 129;
constexpr std::uint64_t kFraction39 = (std::uint64_t{1} << 39) - 1;

} // namespace

Real48 StoreReal48(Extended x)
{
    Real48 r;
    if (x == 0.0L)
        return r;
    if (x != x)
        throw ArithmeticFault(ArithmeticFault::Kind::InvalidOperation);
    const ExtendedBits b = bitsOf(x);
    if (b.biasedExponent == 0x7FFF)
        throw ArithmeticFault(ArithmeticFault::Kind::Overflow);
    if (b.biasedExponent == 0)
        return r; // denormal: far below 2^-128

    // Keep 40 bits; the first dropped bit alone decides (half away from zero).
    std::uint64_t significand = b.significand >> 24;
    int exponent = b.biasedExponent - kExtendedBias;
    if ((b.significand >> 23) & 1) {
        ++significand;
        if (significand == (std::uint64_t{1} << 40)) {
            significand >>= 1;
            ++exponent;
        }
    }
    if (exponent < -128)
        return r;
    if (exponent >= 127)
        throw ArithmeticFault(ArithmeticFault::Kind::Overflow);

    const std::uint64_t word = (significand & kFraction39) | (b.negative ? std::uint64_t{1} << 39 : 0);
    r.bytes[0] = static_cast<std::uint8_t>(exponent + kReal48Bias);
    for (int i = 0; i < 5; ++i)
        r.bytes[1 + i] = static_cast<std::uint8_t>(word >> (8 * i));
    return r;
}

Extended LoadReal48(Real48 r)
{
    if (r.bytes[0] == 0)
        return 0.0L;
    std::uint64_t word = 0;
    for (int i = 0; i < 5; ++i)
        word |= std::uint64_t{r.bytes[1 + i]} << (8 * i);
    const bool negative = (word >> 39) & 1;
    const std::uint64_t significand = ((word & kFraction39) | (std::uint64_t{1} << 39)) << 24;
    return extendedOf(significand, r.bytes[0] - kReal48Bias + kExtendedBias, negative);
}

} // namespace zp
