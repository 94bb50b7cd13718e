// The number conversion: a field's text read left to right against the
// pattern  blanks, sign, digits, "." digits, exponent  with the value and the
// error position it gives, and the stepwise scaling by powers of ten.
//
// Every expected value is an exact extended value written as a hexadecimal
// literal. Values were worked out with exact rational arithmetic: the
// accumulator A := A * 10 + d with both steps rounded to 64 significant bits
// (to nearest, ties to even), then A multiplied or divided by the factors
// 10^(|m| mod 32), 10^(32 * ((|m| div 32) mod 16)), 10^(512 * (|m| div 512)),
// each factor the extended value nearest to that power of ten and each step
// rounded, with gradual underflow to denormal values (a product past the
// extended range is the overflow fault).
#include "core/numeric.h"

#include "core_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using zp_test::Hex;
using zp_test::kInf;
using zp_test::Show;

struct Row {
    std::u16string_view text;
    long double value;
    int position;
};

void CheckRows(const Row *rows, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const Row &row = rows[i];
        zp::Conversion got;
        ASSERT_NO_THROW(got = zp::TextToValue(row.text)) << Show(row.text);
        EXPECT_EQ(got.value, row.value)
            << Show(row.text) << ": got " << Hex(got.value) << ", expected " << Hex(row.value);
        EXPECT_EQ(got.errorPosition, row.position) << Show(row.text);
    }
}

template <std::size_t N>
void CheckRows(const Row (&rows)[N])
{
    CheckRows(rows, N);
}

std::u16string Repeat(std::u16string_view piece, int times)
{
    std::u16string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// The table of cases given with the conversion rules.
TEST(TextToValue, ListedCases)
{
    constexpr Row kRows[] = {
        {u"3000", 3000.0L, 0},
        {u"4.5", 4.5L, 0},
        {u"007.50", 7.5L, 0},
        {u".5", 0.5L, 0},
        {u"5.", 5.0L, 3},          // the "." must be followed by a character
        {u".", 0.0L, 2},
        {u"1..2", 1.0L, 3},
        {u"1.2.3", 12.0L, 4},      // stopped: digits read so far as a whole number
        {u"0.5.", 5.0L, 4},
        {u" 7", 7.0L, 0},
        {u"7 ", 7.0L, 2},          // only leading blanks are skipped
        {u"-5", -5.0L, 0},
        {u"-", 0.0L, 2},
        {u"1e3", 1000.0L, 0},
        {u"2.5E-2", 0xCCCCCCCCCCCCCCCDp-69L, 0}, // 25 / 1000 rounded to 64 bits
        {u"1e", 1.0L, 3},
        {u"12a", 12.0L, 3},
        {u"1,5", 1.0L, 2},
        {u"e5", 0.0L, 0},          // no digits at all is a complete text
    };
    CheckRows(kRows);
}

// Texts that break the pattern: the value is the accumulator (sign, point,
// digit count and exponent all disregarded); the position is that of the
// offending character, or the length plus 1 when the text ends too early.
TEST(TextToValue, MalformedShapes)
{
    constexpr Row kRows[] = {
        {u"+", 0.0L, 2},           // ends right after the sign
        {u"-.", 0.0L, 3},          // ends right after the "."
        {u"+.", 0.0L, 3},
        {u"--5", 0.0L, 2},         // a second sign breaks the pattern
        {u"+-5", 0.0L, 2},
        {u"- 5", 0.0L, 2},         // no blanks after the sign
        {u"\t5", 0.0L, 1},         // only code 32 is skipped, not a tab
        {u"1\t2", 1.0L, 2},
        {u" \t5", 0.0L, 2},
        {u"1 2", 1.0L, 2},         // blank inside
        {u"5e3 ", 5.0L, 4},        // exponent digits must run to the end
        {u"  5x", 5.0L, 4},        // positions count the skipped blanks
        {u"5e+", 5.0L, 4},         // ends right after the exponent's sign
        {u"5e-", 5.0L, 4},
        {u"E", 0.0L, 2},           // ends right after the "E"
        {u"E+", 0.0L, 3},
        {u"5E3x", 5.0L, 4},
        {u"1e-5x", 1.0L, 5},
        {u"1ee5", 1.0L, 3},        // the exponent needs a digit after "E" (and sign)
        {u"1e+-5", 1.0L, 4},
        {u"1e.5", 1.0L, 3},
        {u"1e5.", 1.0L, 4},
        {u"12.5e3x", 125.0L, 7},   // 1, 2, 5 read: 125, not 12.5e3
        {u"1.25e", 125.0L, 6},
        {u"-12a", 12.0L, 4},       // the sign is disregarded too
        {u"0x10", 0.0L, 2},
        {u"1\u00e12", 1.0L, 2},    // non-ASCII letter
        {u"\u00a05", 0.0L, 1},     // no-break space is not a blank
        {u"\u06615", 0.0L, 1},     // Arabic-Indic digit one is not a digit
        {u"\uff15", 0.0L, 1},      // fullwidth digit five is not a digit
        {u"5\U0001D7CF", 5.0L, 2}, // mathematical bold digit one (two code units)
    };
    CheckRows(kRows);
}

// Shapes that do fit the pattern, some of them unusual.
TEST(TextToValue, CompleteShapes)
{
    constexpr Row kRows[] = {
        {u"+5", 5.0L, 0},
        {u" -5", -5.0L, 0},
        {u"   12.5", 12.5L, 0},
        {u"5e+3", 5000.0L, 0},
        {u"1.e5", 100000.0L, 0},   // the "." is followed by a character: read whole
        {u".e5", 0.0L, 0},
        {u"-e5", 0.0L, 0},         // sign, no digits, exponent: a complete text, value -0
        {u"1e0000000000000000000000005", 100000.0L, 0}, // leading zeros of the exponent
        {u"0000000000000000000000000000000000000042", 42.0L, 0},
    };
    CheckRows(kRows);
}

// Exponents out of the scaling range: m >= 5120 gives infinity whatever A is,
// m <= -5120 gives 0, both without a fault. In between every step is an
// extended operation: an underflowing quotient becomes 0 silently, and a
// product past the largest extended value is the overflow fault (below).
TEST(TextToValue, HugeExponents)
{
    constexpr Row kRows[] = {
        {u"1e999999999999999999999", kInf, 0},
        {u"1e-5000", 0.0L, 0},
        {u"1e-999999999999999999999", 0.0L, 0},
        {u"0e-99999", 0.0L, 0},
        {u"0e5120", kInf, 0},      // m = 5120: infinite whatever A is, even 0
        {u"-0e5120", -kInf, 0},    // ... then negated
        {u"1e5120", kInf, 0},
        {u"-1e5120", -kInf, 0},
        {u"99e5120", kInf, 0},
        {u"0e5119", 0.0L, 0},      // m = 5119 scales 0: still 0
        {u"0.0e5120", 0.0L, 0},    // m = x - n = 5119
        {u"1e4932", 0xD72CB2A95C7EF6CDp+16320L, 0},  // 1e4 * 1e320 * 1e4608
        {u"11e4931", 0xECB12AED7F5875E1p+16320L, 0}, // the largest "..e4931" that fits
        {u"-11e4931", -0xECB12AED7F5875E1p+16320L, 0},
        {u"1e-5119", 0.0L, 0},     // underflows through the steps
    };
    CheckRows(kRows);
}

// A scaling step (or, in a text of thousands of digits, the accumulator) that
// leaves the extended range is the overflow fault, like any other extended
// operation; with m < 5120 no text reads as infinity.
TEST(TextToValue, OverflowBeyondTheExtendedRangeIsTheOverflowFault)
{
    const std::u16string thousandsOfDigits = u"1" + std::u16string(5000, u'0');
    const std::u16string kTexts[] = {
        u"12e4931",  // 12e3 * 1e320 * 1e4608: just past the largest extended value
        u"2e4932",
        u"99e4931",
        u"1e4933",
        u"-1e4933",  // the magnitude overflows before the sign is applied
        u"1e5000",
        u"-1e5000",
        u"1e5119",   // m = 5119: 1e31 * 1e480 * 1e4608
        u"0.1e5120", // m = 5119 too
        thousandsOfDigits,                // A itself passes the range
        thousandsOfDigits + u"e-100",
        thousandsOfDigits + u"e-5120",    // A overflows before any scaling
    };
    for (const std::u16string &text : kTexts) {
        try {
            const zp::Conversion got = zp::TextToValue(text);
            ADD_FAILURE() << Show(text.substr(0, 20)) << ": no fault, value " << Hex(got.value);
        } catch (const zp::ArithmeticFault &fault) {
            EXPECT_EQ(fault.kind(), zp::ArithmeticFault::Kind::Overflow) << Show(text.substr(0, 20));
            EXPECT_STREQ(fault.what(), "Floating point overflow") << Show(text.substr(0, 20));
        }
    }
}

// A power of ten that is exactly one of the factors: "1e" and that exponent
// reads as the extended value nearest to the power (the compiler's own
// reading of the literal 1eKL is that nearest value).
TEST(TextToValue, EachFactorIsTheNearestPowerOfTen)
{
    constexpr Row kRows[] = {
        {u"1e0", 1e0L, 0}, {u"1e1", 1e1L, 0}, {u"1e2", 1e2L, 0}, {u"1e3", 1e3L, 0},
        {u"1e4", 1e4L, 0}, {u"1e5", 1e5L, 0}, {u"1e6", 1e6L, 0}, {u"1e7", 1e7L, 0},
        {u"1e8", 1e8L, 0}, {u"1e9", 1e9L, 0}, {u"1e10", 1e10L, 0}, {u"1e11", 1e11L, 0},
        {u"1e12", 1e12L, 0}, {u"1e13", 1e13L, 0}, {u"1e14", 1e14L, 0}, {u"1e15", 1e15L, 0},
        {u"1e16", 1e16L, 0}, {u"1e17", 1e17L, 0}, {u"1e18", 1e18L, 0}, {u"1e19", 1e19L, 0},
        {u"1e20", 1e20L, 0}, {u"1e21", 1e21L, 0}, {u"1e22", 1e22L, 0}, {u"1e23", 1e23L, 0},
        {u"1e24", 1e24L, 0}, {u"1e25", 1e25L, 0}, {u"1e26", 1e26L, 0}, {u"1e27", 1e27L, 0},
        {u"1e28", 1e28L, 0}, {u"1e29", 1e29L, 0}, {u"1e30", 1e30L, 0}, {u"1e31", 1e31L, 0},
        {u"1e32", 1e32L, 0}, {u"1e64", 1e64L, 0}, {u"1e96", 1e96L, 0}, {u"1e128", 1e128L, 0},
        {u"1e160", 1e160L, 0}, {u"1e192", 1e192L, 0}, {u"1e224", 1e224L, 0}, {u"1e256", 1e256L, 0},
        {u"1e288", 1e288L, 0}, {u"1e320", 1e320L, 0}, {u"1e352", 1e352L, 0}, {u"1e384", 1e384L, 0},
        {u"1e416", 1e416L, 0}, {u"1e448", 1e448L, 0}, {u"1e480", 1e480L, 0}, {u"1e512", 1e512L, 0},
        {u"1e1024", 1e1024L, 0}, {u"1e1536", 1e1536L, 0}, {u"1e2048", 1e2048L, 0},
        {u"1e2560", 1e2560L, 0}, {u"1e3072", 1e3072L, 0}, {u"1e3584", 1e3584L, 0},
        {u"1e4096", 1e4096L, 0}, {u"1e4608", 1e4608L, 0},
    };
    CheckRows(kRows);
}

// The stepwise scaling. Rows marked "differs" are ones where the stepwise
// product or quotient is not the correctly rounded value of A * 10^m: the
// correctly rounded value is given in the comment.
TEST(TextToValue, StepwiseScaling)
{
    constexpr Row kRows[] = {
        // m = 28: 9 * (10^28 rounded), differs (correct: 0x916720A817A68AB5p+33)
        {u"9e28", 0x2459C82A05E9A2ADp+35L, 0},
        // m = 31: 3 * (10^31 rounded), differs (correct: 0xBD539D303420D9F1p+41)
        {u"3e31", 0xBD539D303420D9Fp+45L, 0},
        // m = 32: factor 10^0, then 10^32 alone: the nearest value to 10^32
        {u"1e32", 0x4EE2D6D415B85ACFp+44L, 0},
        // m = 33: 10 * 10^32, differs (correct: 0xC5371912364CE305p+46)
        {u"1e33", 0x629B8C891B267183p+47L, 0},
        // m = 32 with A = 5: differs (correct: 0xC5371912364CE305p+45)
        {u"5e32", 0x629B8C891B267183p+46L, 0},
        // m = 43: 1e11 * 1e32, differs (correct: 0xE596B7B0C643C719p+79)
        {u"1e43", 0x72CB5BD86321E38Dp+80L, 0},
        // A = 15, m = 39: 15e7 * 1e32
        {u"1.5e40", 0x58297DD54A15EE3Fp+71L, 0},
        // m = 300: 1e12 * 1e288, differs (correct: 0xBF21E44003ACDD2Dp+933)
        {u"1e300", 0x2FC8791000EB374Bp+935L, 0},
        // m = 512: 10^512 alone
        {u"1e512", 0xE319A0AEA60E91C7p+1637L, 0},
        // m = 544: 10^0, 10^32, 10^512
        {u"1e544", 0x8BF61451432D7BC3p+1744L, 0},
        // m = 600: 2e24 * 1e64 * 1e512, differs (correct: 0x11D672E2852FDF65p+1934)
        {u"2e600", 0x8EB39714297EFB27p+1931L, 0},
        // m = 1000: 1e8 * 1e480 * 1e512, differs (correct: 0xF38DB1F9DD3DAC05p+3258)
        {u"1e1000", 0x79C6D8FCEE9ED603p+3259L, 0},
        // m = 4000, differs (correct: 0xD1BA8323FE558C61p+13224)
        {u"1e4000", 0x68DD4191FF2AC631p+13225L, 0},
        // m = 4931: 1e3 * 1e320 * 1e4608, differs (correct: 0x2B08F08845B2FE29p+16319)
        {u"1e4931", 0xAC23C22116CBF8A3p+16317L, 0},
        {u"2e4931", 0xAC23C22116CBF8A3p+16318L, 0},
        // m = -28: 3 / (10^28 rounded), differs (correct: 0x5F12E43AF1204BC5p-154)
        {u"3e-28", 0xBE25C875E240978Bp-155L, 0},
        // m = -30, differs (correct: 0x51212FFBAF0A7E19p-162)
        {u"1e-30", 0xA2425FF75E14FC31p-163L, 0},
        // m = -31, differs (correct: 0xD2EFE327FA4E7B0Dp-163)
        {u"13e-31", 0x6977F193FD273D87p-162L, 0},
        // m = -46: / 1e14 / 1e32, differs (correct: 0x49133890B1558387p-215)
        {u"1e-46", 0x9226712162AB070Dp-216L, 0},
        // A = 1234, n = 2, m = -58
        {u"12.34e-56", 0xC1A609E5F998E491p-246L, 0},
        // m = -300, differs (correct: 0x55B87F0BE3CD6365p-1059)
        {u"1e-300", 0xAB70FE17C79AC6CBp-1060L, 0},
        {u"1e-512", 0x24127B8CB6C8F487p-1762L, 0},
        {u"1e-544", 0x750F9C03233FCA33p-1870L, 0},
        // m = -1000: / 1e8 / 1e480 / 1e512, differs (correct: 0x3ADC9FABC9C528EDp-3381)
        {u"7e-1000", 0xEB727EAF2714A3B5p-3383L, 0},
        // m = -4000, differs (correct: 0xC34CD067E306073p-13345)
        {u"5e-4000", 0xC34CD067E306072Fp-13349L, 0},
        // m = -4931, differs (correct: 0xEDF240A7EC18E59Dp-16442)
        {u"5e-4931", 0x76F92053F60C72CFp-16441L, 0},
        // m = -4950: / 1e22 / 1e320 / 1e4608, a denormal result of 3 units of 2^-16445
        {u"1e-4950", 0x3p-16445L, 0},
        // the smallest denormal value and below it
        {u"4e-4951", 0x1p-16445L, 0},
        {u"1e-4951", 0.0L, 0},
    };
    CheckRows(kRows);
}

// A text of digits and at most one point (all a typed text can hold) with
// an exact A and n <= 27: A / 10^n correctly rounded to 64 bits.
TEST(TextToValue, TypedTextsAreCorrectlyRounded)
{
    constexpr Row kRows[] = {
        {u"0.1", 0xCCCCCCCCCCCCCCCDp-67L, 0},
        {u"0.3", 0x4CCCCCCCCCCCCCCDp-64L, 0},
        {u"123.456", 0x7B74BC6A7EF9DB23p-56L, 0},
        {u"0.000000000000000000000000001", 0x13CE9A36F23C0FC9p-150L, 0}, // n = 27
        {u"9999999999999999999", 0x8AC7230489E7FFFFp+0L, 0},   // 19 digits, exact
        {u"1234567890.123456789", 0x499602D21F9ADD37p-32L, 0},
        {u"3.14159265358979323", 0x6487ED5110B46107p-61L, 0},
        {u"0.0000005", 0x431BDE82D7B634DBp-83L, 0},
        {u"99999.99999", 0x30D3FFFFEB074A77p-45L, 0},
        {u".000001", 0x431BDE82D7B634DBp-82L, 0},
        // n = 30 is past the exact powers: the stepwise rule divides by the
        // nearest value to 10^30, which is not the correctly rounded 1e-30
        // (that would be 0x51212FFBAF0A7E19p-162).
        {u"0.000000000000000000000000000001", 0xA2425FF75E14FC31p-163L, 0},
    };
    CheckRows(kRows);
}

// The accumulator rounds at every step once it passes 64 bits.
TEST(TextToValue, AccumulatorRoundsEachStep)
{
    constexpr Row kRows[] = {
        // 2^64 + 1: a tie between 2^64 and 2^64 + 2, to even: 2^64
        {u"18446744073709551617", 0x1p+64L, 0},
        // 2^64 + 3: a tie between 2^64 + 2 and 2^64 + 4, to even: 2^64 + 4
        {u"18446744073709551619", 0x4000000000000001p+2L, 0},
        // the stopped value is the rounded accumulator too
        {u"18446744073709551619x", 0x4000000000000001p+2L, 21},
        // twenty nines: 10^20 - 1 rounds to 10^20
        {u"99999999999999999999", 100000000000000000000.0L, 0},
        // rounding 6259435189991330361 * 10, then + 4, is not the correctly
        // rounded 62594351899913303614 (0xD92AF3DA7D084D9p+6)
        {u"62594351899913303614", 0xD92AF3DA7D084D8Fp+2L, 0},
    };
    CheckRows(kRows);
}

// Long texts: an input field can hold any text up to its maximum length.
TEST(TextToValue, LongTexts)
{
    struct LongRow {
        std::u16string text;
        long double value;
        int position;
        const char *what;
    };
    const std::u16string ones300 = u"1" + std::u16string(300, u'0'); // "1" and 300 zeros
    const std::u16string ones4932 = u"1" + std::u16string(4932, u'0');
    const LongRow kRows[] = {
        {Repeat(u"1234567890", 25) + u"12345", 0x435B3A6C325FFB4Fp+782L, 0, "255 digits"},
        {u"1" + std::u16string(254, u'0'), 0xDA3C0F568CC4F3EDp+780L, 0, "1 and 254 zeros"},
        {std::u16string(255, u'9'), 0x2219626585FEC61Dp+786L, 0, "255 nines"},
        // A of 253 threes, then / 1e29 / 1e224: not the correctly rounded 1/3
        {u"0." + std::u16string(253, u'3'), 0xAAAAAAAAAAAAAAADp-65L, 0, "0. and 253 threes"},
        {std::u16string(254, u'7') + u"x", 0x54DE77BE1A4C97BBp+781L, 255, "254 sevens then x"},
        // A near 1e300 with m = -5119: / 1e31 / 1e480 / 1e4608 is a normal value
        {ones300 + u"e-5119", 0xC5E24A0E01F394E5p-16072L, 0, "1e300 * 10^-5119"},
        // m = -5120: 0 whatever A is, although 1e-4820 would be representable
        {ones300 + u"e-5120", 0.0L, 0, "1e300 * 10^-5120"},
        {ones300 + u"e4631", 0xAC23C22116CBF8A5p+16317L, 0, "1e300 * 10^4631"},
        // m = 5120 with a huge A: infinity, no fault
        {ones300 + u"e5420", kInf, 0, "1e300 * 10^5420"},
        // 4932 zeros: A = 1e4932 built digit by digit, still in range
        {ones4932, 0xD72CB2A95C7EF6CDp+16320L, 0, "1 and 4932 zeros"},
    };
    for (const LongRow &row : kRows) {
        zp::Conversion got;
        ASSERT_NO_THROW(got = zp::TextToValue(row.text)) << row.what;
        EXPECT_EQ(got.value, row.value)
            << row.what << ": got " << Hex(got.value) << ", expected " << Hex(row.value);
        EXPECT_EQ(got.errorPosition, row.position) << row.what;
    }
}

// The sign of a complete text negates the scaled value; the magnitudes are
// those of the unsigned texts, bit for bit.
TEST(TextToValue, SignNegatesTheScaledValue)
{
    constexpr std::u16string_view kTexts[] = {
        u"0.1", u"2.5E-2", u"1e300", u"7e-1000", u"1e-4950", u"62594351899913303614",
    };
    for (std::u16string_view text : kTexts) {
        const std::u16string minus = u"-" + std::u16string(text);
        const std::u16string plus = u"+" + std::u16string(text);
        const zp::Conversion bare = zp::TextToValue(text);
        const zp::Conversion negative = zp::TextToValue(minus);
        const zp::Conversion positive = zp::TextToValue(plus);
        EXPECT_EQ(negative.value, -bare.value) << Show(minus);
        EXPECT_EQ(positive.value, bare.value) << Show(plus);
        EXPECT_EQ(negative.errorPosition, 0) << Show(minus);
        EXPECT_EQ(positive.errorPosition, 0) << Show(plus);
    }
}

} // namespace
