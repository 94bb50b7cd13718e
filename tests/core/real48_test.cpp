// The 6-byte stored real: byte 0 the exponent biased by 129, bytes 1-5 a
// little-endian 40-bit word holding 39 fraction bits and the sign in bit 39.
// Storing cuts the 64-bit significand to 40 bits and adds one when the first
// dropped bit is 1 (half away from zero, later bits not looked at).
#include "core/numeric.h"

#include "core_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

using zp_test::Hex;
using zp_test::kInf;
using zp_test::ShowBytes;
using Bytes = std::array<std::uint8_t, 6>;

struct StoreRow {
    long double x;
    Bytes bytes;
    const char *what;
};

void CheckStores(const StoreRow *rows, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const StoreRow &row = rows[i];
        zp::Real48 got;
        ASSERT_NO_THROW(got = zp::StoreReal48(row.x)) << row.what;
        EXPECT_EQ(got.bytes, row.bytes)
            << row.what << ": got " << ShowBytes(got.bytes) << ", expected " << ShowBytes(row.bytes);
    }
}

template <std::size_t N>
void CheckStores(const StoreRow (&rows)[N])
{
    CheckStores(rows, N);
}

// The stored bytes given as examples, and the value 0.1 reads back as.
TEST(Real48, ExampleBytes)
{
    constexpr StoreRow kRows[] = {
        {8.0L, {0x84, 0x00, 0x00, 0x00, 0x00, 0x00}, "8"},
        {3000.0L, {0x8C, 0x00, 0x00, 0x00, 0x80, 0x3B}, "3000"},
        {-5.0L, {0x83, 0x00, 0x00, 0x00, 0x00, 0xA0}, "-5"},
        {0.1L, {0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}, "0.1"},
        {1.0L, {0x81, 0x00, 0x00, 0x00, 0x00, 0x00}, "1"},
        {-1.0L, {0x81, 0x00, 0x00, 0x00, 0x00, 0x80}, "-1"},
        {0.0L, {0, 0, 0, 0, 0, 0}, "0"},
        {-0.0L, {0, 0, 0, 0, 0, 0}, "-0: zero loses its sign"},
    };
    CheckStores(kRows);
    // 0.1 rounds up at the 40th bit: 0xCCCCCCCCCD * 2^-43 = 0.1000000000000227...
    EXPECT_EQ(zp::LoadReal48(zp::StoreReal48(0.1L)), 0xCCCCCCCCCDp-43L);
    EXPECT_EQ(zp::Stored(zp::Ext(0.1L)).value(), 0xCCCCCCCCCDp-43L);
    // a double 0.1 widened to extended stores the same
    EXPECT_EQ(zp::StoreReal48(static_cast<long double>(0.1)).bytes,
              (Bytes{0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}));
}

// Rounding at the 40th significant bit: bits 1..39 after the point are kept.
TEST(Real48, RoundsHalfAwayAtTheFortiethBit)
{
    constexpr StoreRow kRows[] = {
        // first dropped bit 1, nothing after it: up (not to even) -> 1 + 2^-39
        {1.0L + 0x1p-40L, {0x81, 0x01, 0x00, 0x00, 0x00, 0x00}, "1 + 2^-40"},
        {-(1.0L + 0x1p-40L), {0x81, 0x01, 0x00, 0x00, 0x00, 0x80}, "-(1 + 2^-40)"},
        // first dropped bit 0: cut -> 1
        {1.0L + 0x1p-41L, {0x81, 0x00, 0x00, 0x00, 0x00, 0x00}, "1 + 2^-41"},
        // first dropped bit 1 and later bits 1: up
        {1.0L + 0x1p-40L + 0x1p-63L, {0x81, 0x01, 0x00, 0x00, 0x00, 0x00}, "1 + 2^-40 + 2^-63"},
        {1.0L + 0x1p-40L + 0x1p-50L, {0x81, 0x01, 0x00, 0x00, 0x00, 0x00}, "1 + 2^-40 + 2^-50"},
        // first dropped bit 0, all 23 later bits 1: still cut
        {1.0L + 0x1p-40L - 0x1p-63L, {0x81, 0x00, 0x00, 0x00, 0x00, 0x00}, "1 + 2^-40 - 2^-63"},
        {-(1.0L + 0x1p-40L - 0x1p-63L), {0x81, 0x00, 0x00, 0x00, 0x00, 0x80}, "-(1 + 2^-40 - 2^-63)"},
        // last kept bit already 1: up to 1 + 2^-38
        {1.0L + 0x1p-39L + 0x1p-40L, {0x81, 0x02, 0x00, 0x00, 0x00, 0x00}, "1 + 2^-39 + 2^-40"},
        // 3000 + a little, sign and fraction in the same byte
        {-(3000.0L + 0x1p-28L), {0x8C, 0x01, 0x00, 0x00, 0x80, 0xBB}, "-(3000 + 2^-28)"},
        // the increase overflows 40 bits: significand 1.0, exponent one higher
        {2.0L - 0x1p-40L, {0x82, 0x00, 0x00, 0x00, 0x00, 0x00}, "2 - 2^-40"},
        {2.0L - 0x1p-63L, {0x82, 0x00, 0x00, 0x00, 0x00, 0x00}, "2 - 2^-63"},
        {-(2.0L - 0x1p-40L), {0x82, 0x00, 0x00, 0x00, 0x00, 0x80}, "-(2 - 2^-40)"},
        // 40 ones and nothing dropped: unchanged
        {2.0L - 0x1p-39L, {0x81, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, "2 - 2^-39"},
    };
    CheckStores(kRows);
}

// The range: 2^-128 to (2 - 2^-39) * 2^126, judged after the rounding.
TEST(Real48, RangeLimits)
{
    constexpr StoreRow kRows[] = {
        {0x1p-128L, {0x01, 0x00, 0x00, 0x00, 0x00, 0x00}, "2^-128, the smallest"},
        {-0x1p-128L, {0x01, 0x00, 0x00, 0x00, 0x00, 0x80}, "-2^-128"},
        // 41 significant ones: rounds up to 2^-128
        {0x1p-128L * (1.0L - 0x1p-41L), {0x01, 0x00, 0x00, 0x00, 0x00, 0x00}, "2^-128 (1 - 2^-41)"},
        {-0x1p-128L * (1.0L - 0x1p-41L), {0x01, 0x00, 0x00, 0x00, 0x00, 0x80}, "-2^-128 (1 - 2^-41)"},
        // 40 significant ones, nothing to round: stays below 2^-128, stores 0
        {0x1p-128L * (1.0L - 0x1p-40L), {0, 0, 0, 0, 0, 0}, "2^-128 (1 - 2^-40)"},
        {0x1p-129L, {0, 0, 0, 0, 0, 0}, "2^-129"},
        // negative values that flush to zero lose their sign
        {-0x1p-129L, {0, 0, 0, 0, 0, 0}, "-2^-129"},
        {-0x1p-128L * (1.0L - 0x1p-40L), {0, 0, 0, 0, 0, 0}, "-2^-128 (1 - 2^-40)"},
        {LDBL_MIN, {0, 0, 0, 0, 0, 0}, "smallest normal extended"},
        {0x1p-16445L, {0, 0, 0, 0, 0, 0}, "smallest denormal extended"},
        {-0x1p-16445L, {0, 0, 0, 0, 0, 0}, "-smallest denormal extended"},
        {1e-39L, {0, 0, 0, 0, 0, 0}, "1e-39"},
        // the largest, unchanged
        {(2.0L - 0x1p-39L) * 0x1p126L, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, "(2 - 2^-39) 2^126"},
        {-(2.0L - 0x1p-39L) * 0x1p126L, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "-(2 - 2^-39) 2^126"},
        // first dropped bit 0 just below it: cut to the largest
        {(2.0L - 0x1p-39L - 0x1p-41L) * 0x1p126L, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
         "(2 - 2^-39 - 2^-41) 2^126"},
    };
    CheckStores(kRows);
}

TEST(Real48, OverflowFault)
{
    struct Row {
        long double x;
        const char *what;
    };
    const Row kRows[] = {
        {(2.0L - 0x1p-41L) * 0x1p126L, "(2 - 2^-41) 2^126 rounds up to 2^127"},
        {(2.0L - 0x1p-40L) * 0x1p126L, "(2 - 2^-40) 2^126 rounds up to 2^127"},
        {-(2.0L - 0x1p-41L) * 0x1p126L, "-(2 - 2^-41) 2^126"},
        {0x1p127L, "2^127"},
        {-0x1p127L, "-2^127"},
        {1e39L, "1e39"},
        {LDBL_MAX, "largest extended"},
        {-LDBL_MAX, "-largest extended"},
        {kInf, "+infinity"},
        {-kInf, "-infinity"},
        {zp::TextToValue(u"1e39").value, "the value of the text \"1e39\""},
    };
    for (const Row &row : kRows) {
        try {
            zp::StoreReal48(row.x);
            ADD_FAILURE() << row.what << ": stored without a fault";
        } catch (const zp::ArithmeticFault &fault) {
            EXPECT_EQ(fault.kind(), zp::ArithmeticFault::Kind::Overflow) << row.what;
            EXPECT_STREQ(fault.what(), "Floating point overflow") << row.what;
        }
    }
}

// Exponent byte 0 reads as 0 whatever the other bytes hold.
TEST(Real48, ZeroExponentByteReadsZero)
{
    constexpr Bytes kRows[] = {
        {0, 0, 0, 0, 0, 0},
        {0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
        {0, 0x00, 0x00, 0x00, 0x00, 0x80},
        {0, 0x12, 0x34, 0x56, 0x78, 0x9A},
    };
    for (const Bytes &bytes : kRows) {
        const long double got = zp::LoadReal48(zp::Real48{bytes});
        EXPECT_EQ(got, 0.0L) << ShowBytes(bytes) << " read as " << Hex(got);
    }
}

// Every exponent byte 1..255 with a set of fractions and both signs reads
// back as (-1)^s (1 + F / 2^39) 2^(e - 129) exactly, and stores back to the
// same bytes.
TEST(Real48, LoadIsExactAndRoundTrips)
{
    constexpr std::uint64_t kFractions[] = {
        0, 1, 0x4000000000, 0x2AAAAAAAAA, 0x5555555555, 0x7FFFFFFFFF, 0x123456789A,
    };
    for (int e = 1; e <= 255; ++e) {
        for (std::uint64_t fraction : kFractions) {
            for (int sign = 0; sign <= 1; ++sign) {
                const std::uint64_t word = fraction | (std::uint64_t{static_cast<unsigned>(sign)} << 39);
                zp::Real48 r;
                r.bytes[0] = static_cast<std::uint8_t>(e);
                for (int i = 0; i < 5; ++i)
                    r.bytes[1 + i] = static_cast<std::uint8_t>(word >> (8 * i));
                long double expected =
                    std::ldexp(1.0L + static_cast<long double>(fraction) * 0x1p-39L, e - 129);
                if (sign)
                    expected = -expected;
                const long double got = zp::LoadReal48(r);
                ASSERT_EQ(got, expected) << ShowBytes(r.bytes) << ": got " << Hex(got)
                                         << ", expected " << Hex(expected);
                zp::Real48 back;
                ASSERT_NO_THROW(back = zp::StoreReal48(got)) << ShowBytes(r.bytes);
                ASSERT_EQ(back.bytes, r.bytes) << ShowBytes(r.bytes) << " stored back as "
                                               << ShowBytes(back.bytes);
            }
        }
    }
}

// A stored quantity keeps 40 significant bits: what the text "0.0000005"
// becomes when stored and read back.
TEST(Real48, StoredTextValue)
{
    const long double typed = zp::TextToValue(u"0.0000005").value;
    const zp::Real48 stored = zp::StoreReal48(typed);
    EXPECT_EQ(stored.bytes, (Bytes{0x6C, 0xAF, 0x05, 0xBD, 0x37, 0x06})) << ShowBytes(stored.bytes);
    EXPECT_EQ(zp::LoadReal48(stored), 0x8637BD05AFp-60L); // 4.999999999996327e-7
}

} // namespace
