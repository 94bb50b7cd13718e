// The numeric core: the key filter, text to value, the 6-byte stored real,
// fixed-point result texts and 80-bit arithmetic whose faults are reported.
// Free of any window code, so the calculators' formulas can be tested alone.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace zp {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the formulas need the 80-bit extended format");

using Extended = long double;

// --- Faults -----------------------------------------------------------------

class ArithmeticFault : public std::exception {
public:
    enum class Kind { Overflow, DivisionByZero, InvalidOperation };
    explicit ArithmeticFault(Kind kind) : kind_(kind) {}
    Kind kind() const { return kind_; }
    // "Floating point overflow", "Floating point division by zero",
    // "Invalid floating point operation"
    const char *what() const noexcept override;

private:
    Kind kind_;
};

// Round to nearest, all exception flags clear. Called at start-up and before
// every recalculation so that each one starts from the same state.
void ResetFloatingPoint();

// --- Checked extended arithmetic --------------------------------------------

// An extended value whose operations raise ArithmeticFault for division by
// zero, overflow and invalid operations, the moment they happen. Underflow and
// inexact results pass silently. The fault is read off the result: in
// round-to-nearest an overflow always gives an infinity and an invalid
// operation a NaN, so no floating-point status flags are consulted.
class Ext {
public:
    constexpr Ext(long double v = 0.0L) : v_(v) {}
    constexpr long double value() const { return v_; }

    friend Ext operator+(Ext a, Ext b) { return checked(a.v_ + b.v_, a.v_, b.v_); }
    friend Ext operator-(Ext a, Ext b) { return checked(a.v_ - b.v_, a.v_, b.v_); }
    friend Ext operator*(Ext a, Ext b) { return checked(a.v_ * b.v_, a.v_, b.v_); }
    friend Ext operator/(Ext a, Ext b)
    {
        long double r = a.v_ / b.v_;
        if (b.v_ == 0.0L && std::isfinite(a.v_) && a.v_ != 0.0L)
            throw ArithmeticFault(ArithmeticFault::Kind::DivisionByZero);
        return checked(r, a.v_, b.v_);
    }
    friend bool operator<(Ext a, Ext b) { return a.v_ < b.v_; }
    friend bool operator>(Ext a, Ext b) { return a.v_ > b.v_; }
    friend bool operator<=(Ext a, Ext b) { return a.v_ <= b.v_; }
    friend bool operator>=(Ext a, Ext b) { return a.v_ >= b.v_; }
    friend bool operator==(Ext a, Ext b) { return a.v_ == b.v_; }

    friend Ext sqrt(Ext a) { return checked(std::sqrt(a.v_), a.v_, 0.0L); }
    friend Ext exp(Ext a) { return checked(std::exp(a.v_), a.v_, 0.0L); }
    friend Ext ln(Ext a)
    {
        if (a.v_ == 0.0L)
            throw ArithmeticFault(ArithmeticFault::Kind::DivisionByZero);
        return checked(std::log(a.v_), a.v_, 0.0L);
    }

private:
    static Ext checked(long double r, long double a, long double b)
    {
        if (std::isnan(r) && !std::isnan(a) && !std::isnan(b))
            throw ArithmeticFault(ArithmeticFault::Kind::InvalidOperation);
        if (std::isinf(r) && std::isfinite(a) && std::isfinite(b))
            throw ArithmeticFault(ArithmeticFault::Kind::Overflow);
        return Ext(r);
    }

    long double v_;
};

// --- The 6-byte stored real -------------------------------------------------

// Byte 0: exponent biased by 129 (0 means the value 0). Bytes 1-5: a 40-bit
// little-endian word, bits 0-38 the fraction, bit 39 the sign.
struct Real48 {
    std::array<std::uint8_t, 6> bytes{};
    friend bool operator==(const Real48 &, const Real48 &) = default;
};

// Rounds half away from zero at the 40th significant bit, flushes magnitudes
// below 2^-128 to 0, raises the overflow fault from 2^127 on.
Real48 StoreReal48(Extended x);
Extended LoadReal48(Real48 r);

// The value as it reads back after being stored.
inline Ext Stored(Ext x) { return LoadReal48(StoreReal48(x.value())); }

// --- Texts ------------------------------------------------------------------

// Backspace, Enter, "." and the digits pass; every other typed character is
// swallowed (no value).
std::optional<char32_t> FilterNumericKey(char32_t typed);

struct Conversion {
    Extended value = 0;
    int errorPosition = 0; // 1-based position where reading stopped; 0 when all was read
};

// Reads a field's text ("." is the decimal point, whatever the locale). Never
// fails: a malformed text yields the digits read so far as a whole number.
Conversion TextToValue(std::u16string_view text);

// Fixed-point text with `decimals` decimals, ties away from zero, right-aligned
// to at least `width` characters and never cut; scientific form from 2^120 on.
std::string FormatFixed(Extended x, int width, int decimals);

} // namespace zp
