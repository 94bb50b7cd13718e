// Each constant of the formulas has the bits it is given by: a biased exponent
// and a 64-bit significand.
#include "calc/constants.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

struct Bits {
    std::uint64_t significand;
    int biasedExponent;
};

Bits bitsOf(long double x)
{
    unsigned char raw[sizeof x];
    std::memcpy(raw, &x, sizeof raw);
    Bits b{};
    std::memcpy(&b.significand, raw, 8);
    b.biasedExponent = (raw[8] | (raw[9] << 8)) & 0x7FFF;
    return b;
}

struct Row {
    const char *name;
    long double value;
    std::uint64_t significand;
    int biasedExponent;
};

TEST(Constants, HaveTheirBits)
{
    constexpr Row kRows[] = {
        {"pi", zp::kPi, 0xC90FDAA22168C235, 0x4000},
        {"2pi", zp::kTwoPi, 0xC90FDAA22168C235, 0x4001},
        {"4pi", zp::kFourPi, 0xC90FDAA22168C235, 0x4002},
        {"8pi", zp::kEightPi, 0xC90FDAA22168C235, 0x4003},
        {"3pi", zp::kThreePi, 0x96CBE3F9990E91A8, 0x4002},
        {"0.05", zp::k0_05, 0xCCCCCCCCCCCCCCCD, 0x3FFA},
    };
    for (const Row &row : kRows) {
        const Bits b = bitsOf(row.value);
        EXPECT_EQ(b.significand, row.significand) << row.name;
        EXPECT_EQ(b.biasedExponent, row.biasedExponent) << row.name;
    }
}

// The others are the nearest extended values to their numbers: the decimal
// reading of the C library is correctly rounded, so it must agree.
TEST(Constants, AreTheNearestExtendedValues)
{
    EXPECT_EQ(zp::k0_001, 0.001L);
    EXPECT_EQ(zp::k0_6, 0.6L);
    EXPECT_EQ(zp::k0_9, 0.9L);
    EXPECT_EQ(zp::k3_2e_8, 3.2e-8L);
    EXPECT_EQ(zp::kOneThird, 1.0L / 3.0L); // one rounding of an exact quotient
    // 1/π to 40 digits, read once: 0.3183098861837906715377675267450287240689
    EXPECT_EQ(zp::kOneOverPi, 0.3183098861837906715377675267450287240689L);
    EXPECT_EQ(zp::kPi, 3.141592653589793238462643383279502884197L);
}

} // namespace
