// The result text w:d. Fixed-point below 2^120: the magnitude is reduced to
// 17 decimals (below 10) or 18 significant digits (from 10 on), ties of this
// reduction going to even as the arithmetic unit rounds; then rounded to d
// decimals on its digit string with a tie going away from zero; "-" for any
// negative value; blanks on the left up to w, never cut. Scientific from
// 2^120 on with p = w - 8 digits, at least 2 and at most 18.
//
// Values are exact extended values; expectations come from the exact decimal
// expansion of each value (exact rational arithmetic) put through those steps.
#include "core/numeric.h"

#include "core_test_support.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace {

using zp_test::Hex;
using zp_test::kInf;

struct Row {
    long double x;
    int width;
    int decimals;
    std::string_view text;
};

void CheckRows(const Row *rows, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const Row &row = rows[i];
        std::string got;
        ASSERT_NO_THROW(got = zp::FormatFixed(row.x, row.width, row.decimals))
            << Hex(row.x) << " " << row.width << ":" << row.decimals;
        EXPECT_EQ(got, row.text) << Hex(row.x) << " (" << static_cast<double>(row.x) << ") "
                                 << row.width << ":" << row.decimals;
    }
}

template <std::size_t N>
void CheckRows(const Row (&rows)[N])
{
    CheckRows(rows, N);
}

// The table given with the rules, all at width 5, and the -1.5 example.
TEST(FormatFixed, ListedCases)
{
    constexpr Row kRows[] = {
        {0.4244131815785295L, 5, 4, "0.4244"},
        {10.61032953945687L, 5, 4, "10.6103"},
        {0x1p-5L, 5, 4, "0.0313"},       // 1/32 = 0.03125: tie, away from zero
        {-0x1p-5L, 5, 4, "-0.0313"},
        {9.99999L, 5, 4, "10.0000"},     // carry adds a digit
        {-0.00001L, 5, 4, "-0.0000"},    // negative, rounds to zero
        {0.0L, 5, 6, "0.000000"},
        {0.0L, 5, 9, "0.000000000"},
        {5e-7L, 5, 6, "0.000001"},
        // 0.0000005 stored and read back: 4.999999999996327e-7, reduced to
        // 17 decimals 0.00000050000000000, then rounded up at 6 decimals
        {0x8637BD05AFp-60L, 5, 6, "0.000001"},
        {123456.0L, 5, 4, "123456.0000"},
        {0x1p64L, 5, 4, "18446744073709551600.0000"}, // digits beyond 18 written "0"
        {0x1p120L, 5, 4, " 1.3E+0036"},
        {-0x1p121L, 5, 6, "-2.7E+0036"},
        {-1.5L, 8, 2, "   -1.50"},
    };
    CheckRows(kRows);
}

// Ties at d decimals for values exact in binary: away from zero.
TEST(FormatFixed, TiesGoAwayFromZero)
{
    constexpr Row kRows[] = {
        {2.5L, 1, 0, "3"},
        {-2.5L, 1, 0, "-3"},
        {0.5L, 1, 0, "1"},
        {1.5L, 1, 0, "2"},
        {0.125L, 1, 2, "0.13"},
        {-0.125L, 1, 2, "-0.13"},
        {0.375L, 1, 2, "0.38"},
        {0.03125L, 1, 4, "0.0313"},
        {1.0078125L, 1, 6, "1.007813"},           // 1 + 2^-7
        {0x1p-18L, 1, 16, "0.0000038146972656"},  // 0.000003814697265625: dropped 25
        {0.4L, 1, 0, "0"},
        {-0.4L, 1, 0, "-0"},                      // "-" also when it rounds to zero
    };
    CheckRows(kRows);
}

// Step 2 comes before the rounding to d decimals: values just below a tie
// reach it in the reduction and then round up.
TEST(FormatFixed, ReductionBeforeRounding)
{
    constexpr Row kRows[] = {
        // 0.5 - 2^-65 reduces to 0.50000000000000000, then rounds up
        {0x1.fffffffffffffffep-2L, 1, 0, "1"},
        // nearest long double to 9.99995 (a little above)
        {9.99995L, 5, 4, "10.0000"},
        {9.99996L, 5, 4, "10.0000"},
        {99.99996L, 5, 4, "100.0000"},
        // nearest long double to 99.99995 is below it (99.9999499999999999986)
        // and reduces to 99.9999500000000000
        {99.99995L, 5, 4, "100.0000"},
        // nearest long double to 0.00375 is below it: reduces to 0.00375000000000000
        {0.00375L, 5, 4, "0.0038"},
        {-0.00005L, 5, 4, "-0.0001"},
        {0.00004L, 5, 4, "0.0000"},
        // 10 - 2^-60 is below 10: 17 decimals give 10.00000000000000000
        {0x9.fffffffffffffffp+0L, 1, 4, "10.0000"},
        {0x9.fffffffffffffffp+0L, 1, 17, "10.00000000000000000"},
        {10.0L, 5, 4, "10.0000"},
        // decimals beyond the 17 kept are zeros
        {1.0L / 3, 1, 20, "0.33333333333333333000"},
        {2.0L / 3, 1, 20, "0.66666666666666667000"},
        {0.1L, 1, 20, "0.10000000000000000000"},
        // 18 significant digits, the rest of the decimals zeros
        {98765432.123456789L, 1, 12, "98765432.123456789000"},
        {987654321098765432109876543210.0L, 1, 2, "987654321098765432000000000000.00"},
        {0x1p64L, 1, 0, "18446744073709551600"},
        {-0x1p64L, 30, 1, "       -18446744073709551600.0"},
        // 999999999999999999.5 is exact: 18 digits and a tie, carrying to 10^18
        {999999999999999999.5L, 1, 0, "1000000000000000000"},
        // 1e36 rounded to extended is 999999999999999999978714485678407680
        {1e36L, 1, 0, "1000000000000000000000000000000000000"},
        {2e35L, 1, 0, "200000000000000000000000000000000000"},
        {-9e35L, 1, 1, "-900000000000000000000000000000000000.0"},
    };
    CheckRows(kRows);
}

// Ties inside the reduction go to even (the lead's choice for step 2), then
// the rounding to d decimals works on the reduced digits.
TEST(FormatFixed, ReductionTiesGoToEven)
{
    constexpr Row kRows[] = {
        // 2^-18 = 0.000003814697265625 has 18 decimals: 17 decimals keep ...62
        {0x1p-18L, 1, 17, "0.00000381469726562"},
        {0x1p-18L, 1, 18, "0.000003814697265620"},
        // 3 * 2^-18 = 0.000011444091796875: the tie goes up to the even 8
        {3 * 0x1p-18L, 1, 17, "0.00001144409179688"},
        // integers below 2^63 are exact; the 19th digit 5 is a tie at 18 digits
        {2000000000000000005.0L, 1, 0, "2000000000000000000"},
        {2000000000000000015.0L, 1, 0, "2000000000000000020"},
        {2000000000000000045.0L, 1, 0, "2000000000000000040"},
        {2000000000000000045.0L, 1, 2, "2000000000000000040.00"},
        {-2000000000000000045.0L, 1, 0, "-2000000000000000040"},
        // leading digits 10: these rows also rely on the lead's choice of not
        // keeping a 19th digit there
        {1000000000000000005.0L, 1, 0, "1000000000000000000"},
        {1000000000000000015.0L, 1, 0, "1000000000000000020"},
    };
    CheckRows(kRows);
}

// Zero, denormal values and values that round to zero.
TEST(FormatFixed, ZeroAndTinyValues)
{
    constexpr Row kRows[] = {
        {0.0L, 5, 0, "    0"},
        {0.0L, 1, 0, "0"},
        {0.0L, 1, 6, "0.000000"},
        {0.0L, 1, 9, "0.000000000"},
        {0x1p-16445L, 5, 4, "0.0000"},            // smallest denormal
        {0x3p-16445L, 5, 4, "0.0000"},
        {-0x1p-16445L, 5, 4, "-0.0000"},
        {LDBL_MIN, 5, 4, "0.0000"},
        {-0.00001L, 1, 0, "-0"},
        {1e-18L, 1, 17, "0.00000000000000000"},
    };
    CheckRows(kRows);
}

// Blanks on the left up to w; a longer text is never cut; d = 0 has no point.
TEST(FormatFixed, WidthAndPadding)
{
    constexpr Row kRows[] = {
        {3.14159L, 20, 2, "                3.14"},
        {123456.0L, 1, 4, "123456.0000"},
        {7.0L, 5, 0, "    7"},
        {-7.0L, 3, 0, " -7"},
        {-7.0L, 2, 0, "-7"},
        {12.0L, 5, 0, "   12"},
        {1234.5L, 6, 1, "1234.5"},
        {1234.5L, 7, 1, " 1234.5"},
    };
    CheckRows(kRows);
    EXPECT_EQ(zp::FormatFixed(-3.14159L, 255, 2), std::string(250, ' ') + "-3.14");
}

// The fixed/scientific boundary: just below 2^120 is fixed, 2^120 scientific.
TEST(FormatFixed, BoundaryOfScientificForm)
{
    const long double below = std::nextafter(0x1p120L, 0.0L); // 2^120 - 2^56
    const std::string got = zp::FormatFixed(below, 5, 4);
    // 1329227995784915872831749466242416640 to 18 significant digits; the
    // rules allow a 19th digit where the leading digits are 10 to 15 (here 13).
    const std::string digits18 = "1329227995784915870000000000000000000.0000";
    const std::string digits19 = "1329227995784915873000000000000000000.0000";
    EXPECT_TRUE(got == digits18 || got == digits19) << got;
    const std::string negative = zp::FormatFixed(-below, 5, 4);
    EXPECT_TRUE(negative == "-" + digits18 || negative == "-" + digits19) << negative;
    EXPECT_EQ(zp::FormatFixed(0x1p120L, 5, 4), " 1.3E+0036");
    EXPECT_EQ(zp::FormatFixed(-0x1p120L, 5, 4), "-1.3E+0036");
}

// Scientific form: p = w - 8 between 2 and 18, rounding as at step 3,
// right-aligned to w; the decimals d play no part.
TEST(FormatFixed, ScientificForm)
{
    constexpr Row kRows[] = {
        {0x1p120L, 5, 4, " 1.3E+0036"},
        {0x1p120L, 1, 4, " 1.3E+0036"},      // p at least 2
        {0x1p120L, 10, 4, " 1.3E+0036"},
        {0x1p120L, 11, 4, " 1.33E+0036"},
        {0x1p120L, 12, 4, " 1.329E+0036"},
        {0x1p120L, 12, 0, " 1.329E+0036"},
        {0x1p120L, 25, 4, " 1.3292279957849159E+0036"},
        {0x1p120L, 26, 4, " 1.32922799578491587E+0036"},   // p = 18
        {0x1p120L, 27, 4, "  1.32922799578491587E+0036"},  // p at most 18, padded
        {0x1p120L, 30, 4, "     1.32922799578491587E+0036"},
        {0x1.0000000000000002p120L, 26, 4, " 1.32922799578491587E+0036"},
        {-0x1p121L, 5, 6, "-2.7E+0036"},
        {-0x1p150L, 26, 4, "-1.42724769270595988E+0045"},
        {9.96e40L, 5, 4, " 1.0E+0041"},      // 9.96 rounds to 10.0: exponent one higher
        {-9.96e40L, 12, 4, "-9.960E+0040"},
        {9.9996e40L, 12, 4, " 1.000E+0041"},
        {1e100L, 12, 4, " 1.000E+0100"},
        {0x1p400L, 20, 4, " 2.58224987809E+0120"},
        {1e1000L, 5, 4, " 1.0E+1000"},
        {1e4000L, 14, 4, " 1.00000E+4000"},
        {0x1p4000L, 26, 4, " 1.31820409343094310E+1204"},
        {LDBL_MAX, 5, 4, " 1.2E+4932"},
        {LDBL_MAX, 26, 4, " 1.18973149535723177E+4932"},
        {-LDBL_MAX, 5, 4, "-1.2E+4932"},
    };
    CheckRows(kRows);
}

TEST(FormatFixed, InfinityAndNan)
{
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    constexpr Row kRows[] = {
        {kInf, 5, 4, " +Inf"},
        {-kInf, 5, 4, " -Inf"},
        {kInf, 1, 4, "+Inf"},
        {-kInf, 4, 0, "-Inf"},
        {kInf, 10, 2, "      +Inf"},
    };
    CheckRows(kRows);
    EXPECT_EQ(zp::FormatFixed(nan, 5, 4), "  Nan");
    EXPECT_EQ(zp::FormatFixed(-nan, 5, 4), "  Nan");
    EXPECT_EQ(zp::FormatFixed(nan, 1, 4), "Nan");
    EXPECT_EQ(zp::FormatFixed(nan, 8, 0), "     Nan");
}

// A converted text all the way to its result text.
TEST(FormatFixed, ConvertedTexts)
{
    EXPECT_EQ(zp::FormatFixed(zp::TextToValue(u"1e5120").value, 5, 4), " +Inf");
    EXPECT_EQ(zp::FormatFixed(zp::TextToValue(u"-1e5120").value, 5, 4), " -Inf");
    EXPECT_EQ(zp::FormatFixed(zp::TextToValue(u"0.00005").value, 5, 4), "0.0001");
    EXPECT_EQ(zp::FormatFixed(zp::TextToValue(u"2.5").value, 5, 0), "    3");
}

} // namespace
