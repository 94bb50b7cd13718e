#include "extended_bits.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace zp {

namespace {

__extension__ typedef unsigned __int128 u128;

constexpr int kMaxText = 255;
constexpr int kReducedDigits = 18; // significant digits kept from 10 on
constexpr int kReducedDecimals = 17; // decimals kept below 10

struct Decomposed {
    std::uint64_t significand; // the value is significand * 2^exponent
    int exponent;
};

Decomposed decompose(Extended magnitude)
{
    const ExtendedBits b = bitsOf(magnitude);
    // A denormal has the exponent of the smallest normal value.
    return {b.significand, (b.biasedExponent == 0 ? 1 : b.biasedExponent) - 16383 - 63};
}

constexpr std::uint64_t pow5(int k)
{
    std::uint64_t p = 1;
    while (k-- > 0)
        p *= 5;
    return p;
}

constexpr u128 pow10(int k)
{
    u128 p = 1;
    while (k-- > 0)
        p *= 10;
    return p;
}

// n * 2^-shift rounded to an integer, ties to even (the reduction rounds as the
// arithmetic unit does; only the final rounding goes away from zero).
u128 shiftRightRoundingToEven(u128 n, int shift)
{
    if (shift <= 0)
        return n << -shift;
    if (shift >= 128)
        return 0;
    const u128 quotient = n >> shift;
    const u128 remainder = n & ((u128{1} << shift) - 1);
    const u128 half = u128{1} << (shift - 1);
    return quotient + ((remainder > half || (remainder == half && (quotient & 1))) ? 1 : 0);
}

u128 divideRoundingToEven(u128 n, u128 d)
{
    const u128 quotient = n / d;
    const u128 twice = (n % d) * 2;
    return quotient + ((twice > d || (twice == d && (quotient & 1))) ? 1 : 0);
}

int digitCount(u128 n)
{
    int count = 1;
    while (n >= 10) {
        n /= 10;
        ++count;
    }
    return count;
}

// Writes n in decimal at the end of `out`, returns the number of digits.
int appendDigits(std::string &out, u128 n)
{
    char buffer[40];
    int length = 0;
    do {
        buffer[length++] = char('0' + int(n % 10));
        n /= 10;
    } while (n != 0);
    for (int i = length - 1; i >= 0; --i)
        out.push_back(buffer[i]);
    return length;
}

std::string rightAligned(std::string text, int width)
{
    if (int(text.size()) < width)
        text.insert(0, std::size_t(width - int(text.size())), ' ');
    if (text.size() > std::size_t(kMaxText))
        text.resize(kMaxText);
    return text;
}

// Adds one to the last digit of digits[0..length), carrying left. Returns true
// when the carry runs out of the leading digit (all nines became zeros).
bool incrementDigits(char *digits, int length)
{
    for (int i = length - 1; i >= 0; --i) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

// The magnitude reduced to its leading digits: digits × 10^trailingZeros ÷ 10^decimals.
struct Reduced {
    u128 digits;
    int decimals;
    int trailingZeros;
};

Reduced reduceFixed(Extended magnitude)
{
    if (magnitude == 0.0L)
        return {0, kReducedDecimals, 0};
    const Decomposed v = decompose(magnitude);
    if (magnitude < 10.0L) {
        // round(v * 10^17): the product fits 104 bits.
        const u128 n = u128{v.significand} * pow5(kReducedDecimals);
        return {shiftRightRoundingToEven(n, -(v.exponent + kReducedDecimals)), kReducedDecimals, 0};
    }
    const u128 integerPart = v.exponent >= 0 ? u128{v.significand} << v.exponent
                                             : u128{v.significand} >> -v.exponent;
    const int integerDigits = digitCount(integerPart);
    if (integerDigits <= kReducedDigits) {
        const int k = kReducedDigits - integerDigits;
        const u128 n = u128{v.significand} * pow5(k);
        return {shiftRightRoundingToEven(n, -(v.exponent + k)), k, 0};
    }
    const int dropped = integerDigits - kReducedDigits;
    u128 numerator = v.significand;
    u128 denominator = pow10(dropped);
    if (v.exponent >= 0)
        numerator <<= v.exponent;
    else
        denominator <<= -v.exponent;
    return {divideRoundingToEven(numerator, denominator), 0, dropped};
}

std::string formatFixedForm(Extended magnitude, bool negative, int width, int decimals)
{
    const Reduced r = reduceFixed(magnitude);

    // The reduced digit string, with at least one integer digit.
    char digits[64];
    char reversed[40];
    int count = 0;
    for (u128 n = r.digits; count == 0 || n != 0; n /= 10)
        reversed[count++] = char('0' + int(n % 10));
    const int leadingZeros = std::max(0, r.decimals + 1 - count);
    std::memset(digits, '0', std::size_t(leadingZeros));
    int length = leadingZeros;
    while (count > 0)
        digits[length++] = reversed[--count];
    std::memset(digits + length, '0', std::size_t(r.trailingZeros));
    length += r.trailingZeros;
    int integerLength = length - r.decimals;

    // Round to the wanted decimals on the digit string: a first dropped digit
    // of 5 or more carries into the kept ones.
    int kept = std::min(r.decimals, decimals);
    if (kept < r.decimals) {
        const bool roundUp = digits[integerLength + kept] >= '5';
        length = integerLength + kept;
        if (roundUp && incrementDigits(digits, length)) {
            std::memmove(digits + 1, digits, std::size_t(length));
            digits[0] = '1';
            ++length;
            ++integerLength;
        }
    }

    // Leading zeros of the integer part go, one digit stays.
    int start = 0;
    while (start < integerLength - 1 && digits[start] == '0')
        ++start;

    std::string text;
    text.reserve(std::size_t(std::min(kMaxText, 2 + (integerLength - start) + 1 + decimals)));
    if (negative)
        text.push_back('-');
    text.append(digits + start, std::size_t(integerLength - start));
    if (decimals > 0) {
        text.push_back('.');
        text.append(digits + integerLength, std::size_t(kept));
        const int zeros = std::min(decimals - kept, kMaxText);
        text.append(std::size_t(zeros), '0');
    }
    return rightAligned(std::move(text), width);
}

// All decimal digits of an integral magnitude (2^120 and above): a little
// big-number in base 10^9.
std::string exactIntegerDigits(const Decomposed &v)
{
    constexpr std::uint32_t kBase = 1'000'000'000;
    std::vector<std::uint32_t> limbs; // least significant first
    for (std::uint64_t s = v.significand; s != 0; s /= kBase)
        limbs.push_back(std::uint32_t(s % kBase));
    for (int shift = v.exponent; shift > 0;) {
        const int step = std::min(shift, 29);
        std::uint64_t carry = 0;
        for (auto &limb : limbs) {
            const std::uint64_t t = (std::uint64_t{limb} << step) + carry;
            limb = std::uint32_t(t % kBase);
            carry = t / kBase;
        }
        while (carry != 0) {
            limbs.push_back(std::uint32_t(carry % kBase));
            carry /= kBase;
        }
        shift -= step;
    }
    std::string digits;
    appendDigits(digits, limbs.back());
    for (auto it = limbs.rbegin() + 1; it != limbs.rend(); ++it) {
        char chunk[9];
        std::uint32_t limb = *it;
        for (int i = 8; i >= 0; --i, limb /= 10)
            chunk[i] = char('0' + limb % 10);
        digits.append(chunk, 9);
    }
    return digits;
}

std::string formatScientific(Extended magnitude, bool negative, int width)
{
    const int precision = std::clamp(width - 8, 2, kReducedDigits);
    std::string digits = exactIntegerDigits(decompose(magnitude));
    int exponent = int(digits.size()) - 1;

    // Reduce to 18 significant digits, ties to even.
    if (int(digits.size()) > kReducedDigits) {
        const char first = digits[kReducedDigits];
        const bool restZero = digits.find_first_not_of('0', kReducedDigits + 1) == std::string::npos;
        const bool up = first > '5' || (first == '5' && (!restZero || (digits[kReducedDigits - 1] - '0') % 2 == 1));
        digits.resize(kReducedDigits);
        if (up && incrementDigits(digits.data(), kReducedDigits)) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        }
    }
    // Then to the shown digits, ties away from zero.
    const bool up = digits[precision] >= '5';
    digits.resize(precision);
    if (up && incrementDigits(digits.data(), precision)) {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++exponent;
    }

    std::string text;
    text.push_back(negative ? '-' : ' ');
    text.push_back(digits[0]);
    text.push_back('.');
    text.append(digits, 1, std::string::npos);
    text.append("E+");
    char exponentText[4];
    for (int i = 3; i >= 0; --i, exponent /= 10)
        exponentText[i] = char('0' + exponent % 10);
    text.append(exponentText, 4);
    return rightAligned(std::move(text), width);
}

} // namespace

std::string FormatFixed(Extended x, int width, int decimals)
{
    width = std::clamp(width, 1, kMaxText);
    decimals = std::max(decimals, 0);
    if (x != x)
        return rightAligned("Nan", width);
    if (x == std::numeric_limits<Extended>::infinity())
        return rightAligned("+Inf", width);
    if (x == -std::numeric_limits<Extended>::infinity())
        return rightAligned("-Inf", width);

    const bool negative = x < 0.0L; // -0 is not negative
    const Extended magnitude = negative ? -x : x;
    if (magnitude >= 0x1p120L)
        return formatScientific(magnitude, negative, width);
    return formatFixedForm(magnitude, negative, width, decimals);
}

} // namespace zp
