#include "core/numeric.h"

#include <cmath>
#include <limits>

namespace zp {

namespace {

// Nearest extended values to the powers of ten used in scaling: 10^k for
// k < 32, 10^(32j) for j < 16 and 10^(512i) for i < 10. Up to 10^27 exact.
constexpr Extended kPow10Small[32] = {
    0x1.0000000000000000p+0L, 0x1.4000000000000000p+3L, 0x1.9000000000000000p+6L,
    0x1.F400000000000000p+9L, 0x1.3880000000000000p+13L, 0x1.86A0000000000000p+16L,
    0x1.E848000000000000p+19L, 0x1.312D000000000000p+23L, 0x1.7D78400000000000p+26L,
    0x1.DCD6500000000000p+29L, 0x1.2A05F20000000000p+33L, 0x1.74876E8000000000p+36L,
    0x1.D1A94A2000000000p+39L, 0x1.2309CE5400000000p+43L, 0x1.6BCC41E900000000p+46L,
    0x1.C6BF526340000000p+49L, 0x1.1C37937E08000000p+53L, 0x1.6345785D8A000000p+56L,
    0x1.BC16D674EC800000p+59L, 0x1.158E460913D00000p+63L, 0x1.5AF1D78B58C40000p+66L,
    0x1.B1AE4D6E2EF50000p+69L, 0x1.0F0CF064DD592000p+73L, 0x1.52D02C7E14AF6800p+76L,
    0x1.A784379D99DB4200p+79L, 0x1.08B2A2C280290940p+83L, 0x1.4ADF4B7320334B90p+86L,
    0x1.9D971E4FE8401E74p+89L, 0x1.027E72F1F1281308p+93L, 0x1.431E0FAE6D7217CAp+96L,
    0x1.93E5939A08CE9DBEp+99L, 0x1.F8DEF8808B02452Cp+102L,
};
constexpr Extended kPow10Mid[16] = {
    1.0L,                     0x1.3B8B5B5056E16B3Cp+106L, 0x1.84F03E93FF9F4DAAp+212L,
    0x1.DF67562D8B362946p+318L, 0x1.27748F9301D319C0p+425L, 0x1.6C2D4256FFCC2F54p+531L,
    0x1.C0E1EF1A724EAAD6p+637L, 0x1.14A52DFFC6799260p+744L, 0x1.54FDD7F73BF3BD1Cp+850L,
    0x1.A44DF832B8D45F18p+956L, 0x1.03085E53E599C6ECp+1063L, 0x1.3F484E01B72015A4p+1169L,
    0x1.898BC6215DF1542Ep+1275L, 0x1.E515380FD36138B2p+1381L, 0x1.2AF495C3D7EFE7A8p+1488L,
    0x1.707DB1B80F2B44C4p+1594L,
};
constexpr Extended kPow10Big[10] = {
    1.0L,                       0x1.C633415D4C1D238Ep+1700L,  0x1.92ECEB0D02EA182Ep+3401L,
    0x1.65706A7673274FC8p+5102L,  0x1.3D1676BB8A7ABBCAp+6803L,  0x1.194AA9804143E14Cp+8504L,
    0x1.F312BA4BB116B516p+10204L, 0x1.BABB91457E4FE7F0p+11905L, 0x1.88C0A40514412F36p+13606L,
    0x1.5C6A22C4DDAAB3E0p+15307L,
};

constexpr int kScaleLimit = 5120;

// A times 10^m, in the steps (and with the rounding of each step) of the
// reading rule. Each step is an extended operation like any other, so a
// product beyond the extended range is the overflow fault (a quotient that
// underflows is not a fault); only an exponent out of the scaling range
// gives infinity or 0 outright.
// The operands of reading are finite and never negative, so a step has
// overflowed exactly when its result is infinite, and an infinite accumulator
// stays infinite: one test where a value leaves the reading finds the first
// overflow as surely as reading the exception flags after every step, and costs
// far less. Overflow is the only fault reading can meet.
Extended checked(Extended x)
{
    if (std::isinf(x))
        throw ArithmeticFault(ArithmeticFault::Kind::Overflow);
    return x;
}

Extended scaleByPowerOfTen(Extended a, int m)
{
    if (m >= kScaleLimit)
        return std::numeric_limits<Extended>::infinity();
    if (m <= -kScaleLimit)
        return 0.0L;
    if (m == 0)
        return a;
    const int n = m < 0 ? -m : m;
    const Extended factors[3] = {kPow10Small[n % 32], kPow10Mid[(n / 32) % 16], kPow10Big[n / 512]};
    for (Extended f : factors) {
        if (f == 1.0L)
            continue;
        a = m > 0 ? a * f : a / f;
    }
    return checked(a);
}

// One more digit into the accumulator: A * 10 + d, both steps extended
// operations (only a text of thousands of digits could overflow it; see checked()).
Extended appendDigit(Extended a, char16_t digit)
{
    return a * 10.0L + Extended(digit - u'0');
}

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

} // namespace

Conversion TextToValue(std::u16string_view text)
{
    const std::size_t length = text.size();
    std::size_t i = 0;
    Extended a = 0.0L;
    // The position of the character that stopped reading (1-based), or one past
    // the end when the text ended where the pattern needs more.
    auto stoppedAt = [&](std::size_t index) { return Conversion{checked(a), static_cast<int>(index) + 1}; };

    while (i < length && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < length && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
        if (i == length)
            return stoppedAt(i);
    }
    while (i < length && isDigit(text[i]))
        a = appendDigit(a, text[i++]);

    int decimals = 0;
    if (i < length && text[i] == u'.') {
        ++i;
        if (i == length)
            return stoppedAt(i);
        while (i < length && isDigit(text[i])) {
            a = appendDigit(a, text[i++]);
            // Saturates long before it could overflow; the scale is out of range by then.
            if (decimals < 1'000'000'000)
                ++decimals;
        }
    }

    long long exponent = 0;
    if (i < length && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool exponentNegative = false;
        if (i < length && (text[i] == u'+' || text[i] == u'-')) {
            exponentNegative = text[i] == u'-';
            ++i;
        }
        if (i == length)
            return stoppedAt(i);
        if (!isDigit(text[i]))
            return stoppedAt(i);
        while (i < length && isDigit(text[i])) {
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (text[i] - u'0');
            ++i;
        }
        if (exponentNegative)
            exponent = -exponent;
    }
    if (i < length)
        return stoppedAt(i);

    const long long m = exponent - decimals;
    const int clamped = m > kScaleLimit ? kScaleLimit : (m < -kScaleLimit ? -kScaleLimit : static_cast<int>(m));
    Extended value = scaleByPowerOfTen(checked(a), clamped);
    return Conversion{negative ? -value : value, 0};
}

} // namespace zp
