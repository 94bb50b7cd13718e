// The fields of an 80-bit extended value: a 64-bit significand with an
// explicit integer bit, 15 exponent bits biased by 16383 and the sign.
#pragma once

#include "core/numeric.h"

#include <cstring>

namespace zp {

struct ExtendedBits {
    std::uint64_t significand;
    int biasedExponent;
    bool negative;
};

inline ExtendedBits bitsOf(Extended x)
{
    unsigned char raw[sizeof(Extended)];
    std::memcpy(raw, &x, sizeof raw);
    ExtendedBits b{};
    std::memcpy(&b.significand, raw, 8);
    const unsigned top = raw[8] | (unsigned(raw[9]) << 8);
    b.biasedExponent = int(top & 0x7FFF);
    b.negative = (top & 0x8000) != 0;
    return b;
}

} // namespace zp
