#include "core/extended_bits.h"

#include <algorithm>
#include <array>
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

// Powers of ten up to 10^38, which covers every integer part below 2^120.
constexpr auto kPowersOfTen = [] {
    std::array<u128, 39> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

int digitCount(u128 n)
{
    int count = 1;
    while (count < int(kPowersOfTen.size()) && n >= kPowersOfTen[std::size_t(count)])
        ++count;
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

// The text with blanks on its left up to `width`, cut at the longest text a
// result can hold.
std::string rightAligned(std::string_view text, int width)
{
    const std::size_t blanks = std::size_t(std::max(0, width - int(text.size())));
    std::string result;
    result.reserve(std::min(std::size_t(kMaxText), blanks + text.size()));
    result.append(blanks, ' ');
    result.append(text.substr(0, std::size_t(kMaxText) - std::min(blanks, std::size_t(kMaxText))));
    return result;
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
    u128 denominator = kPowersOfTen[std::size_t(dropped)];
    if (v.exponent >= 0)
        numerator <<= v.exponent;
    else
        denominator <<= -v.exponent;
    return {divideRoundingToEven(numerator, denominator), 0, dropped};
}

// Writes n in decimal into `out`, returns the number of digits.
int writeDigits(char *out, std::uint64_t n)
{
    char reversed[20];
    int count = 0;
    do {
        reversed[count++] = char('0' + int(n % 10));
        n /= 10;
    } while (n != 0);
    for (int i = 0; i < count; ++i)
        out[i] = reversed[count - 1 - i];
    return count;
}

std::string formatFixedForm(Extended magnitude, bool negative, int width, int decimals)
{
    const Reduced r = reduceFixed(magnitude);
    // At most 19 digits: they fit 64 bits, where division by ten is cheap.
    std::uint64_t digits = std::uint64_t(r.digits);
    int held = r.decimals;
    // Rounding to the wanted decimals: a first dropped digit of 5 or more
    // carries into the kept ones (and may add an integer digit).
    if (decimals < held) {
        const std::uint64_t divisor = std::uint64_t(kPowersOfTen[std::size_t(held - decimals)]);
        const bool up = (digits / (divisor / 10)) % 10 >= 5;
        digits = digits / divisor + (up ? 1 : 0);
        held = decimals;
    }
    const std::uint64_t scale = std::uint64_t(kPowersOfTen[std::size_t(held)]);

    char text[2 * kMaxText];
    int length = 0;
    if (negative)
        text[length++] = '-';
    length += writeDigits(text + length, digits / scale);
    std::memset(text + length, '0', std::size_t(r.trailingZeros)); // digits beyond the 18th
    length += r.trailingZeros;
    if (decimals > 0) {
        text[length++] = '.';
        char fraction[20];
        const int count = held > 0 ? writeDigits(fraction, digits % scale) : 0;
        std::memset(text + length, '0', std::size_t(held - count)); // leading zeros of the fraction
        std::memcpy(text + held - count + length, fraction, std::size_t(count));
        length += held;
        const int zeros = std::min(decimals - held, 2 * kMaxText - length);
        std::memset(text + length, '0', std::size_t(zeros));
        length += zeros;
    }
    return rightAligned(std::string_view(text, std::size_t(length)), width);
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
