// The natural logarithm and the arctangent of a quotient for the sheet's
// curves, written without branches or library calls so that a loop over
// arrays of them compiles to SIMD code on any x86-64 (SSE2, no FMA).
//
// Accuracy, checked by tests/calc/fast_math_test.cpp against the C library:
// ln within 2 ulp for positive normal finite x; atan2 within 2 ulp, with the
// library's values on the axes and at ±0 (atan2(±0, −0) = ±π). Not handled,
// since no circuit's response gives them: zero, negative, subnormal, infinite
// and NaN arguments of ln, and infinite or NaN arguments of atan2.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

namespace zp::fast {

// ln x = e·ln 2 + ln z with x = 2^e·z and z in [√½, √2), and
// ln z = 2·atanh s = 2s + s·t·(2/3 + 2t/5 + 2t²/7 + …) with s = (z − 1)/(z + 1),
// t = s² ≤ 0.0295. The series in t is replaced by its Chebyshev interpolant of
// degree 6 on [0, 0.0295], within 5·10⁻¹⁶ of it: less than 10⁻¹⁷ of ln z.
inline double ln(double x)
{
    constexpr std::uint64_t kOne = 0x3ff0000000000000; // 1.0
    // The bits of √½ (rounded down): z starts at it.
    constexpr std::uint64_t kLowest = 0x3fe6a09e667f3bcd;
    constexpr std::uint64_t kExponentMask = 0xfff0000000000000;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    // Shifted so that the exponent field of `shifted` is e + 1023 with z ≥ √½.
    const std::uint64_t shifted = bits + (kOne - kLowest);
    const std::uint64_t biased = shifted >> 52;
    const double z = std::bit_cast<double>(bits - (shifted & kExponentMask) + kOne);
    // e as a double without an int64 conversion (SSE2 has none): 2^52 + biased, less 2^52 + 1023.
    const double e = std::bit_cast<double>(biased | 0x4330000000000000) - 4503599627371519.0;

    const double s = (z - 1.0) / (z + 1.0), t = s * s;
    // In pairs (Estrin's scheme), which shortens the chain of dependent operations.
    const double t2 = t * t, t4 = t2 * t2;
    const double series = (0.666666666666667 + t * 0.39999999999899444) +
                          t2 * (0.2857142862600327 + t * 0.22222211130259878) +
                          t4 * ((0.18182889455674947 + t * 0.15331710618210773) + t2 * 0.14616585424888623);
    const double lnZ = 2.0 * s + s * t * series;
    // ln 2 in two parts; the first has 32 significant bits, so e times it is exact.
    constexpr double kLn2High = 6.93147180369123816490e-01, kLn2Low = 1.90821492927058770002e-10;
    return e * kLn2High + (e * kLn2Low + lnZ);
}

// atan2(y, x) in (−π, π]: atan of t = min/max of |x| and |y| in [0, 1],
// above 0.66 as π/4 + atan((min − max)/(min + max)), by Moshier's rational
// approximation (Cephes) for atan on [0, 0.66]; then folded into the octant.
inline double atan2(double y, double x)
{
    constexpr double kP0 = -8.750608600031904122785e-1, kP1 = -1.615753718733365076637e1,
                     kP2 = -7.500855792314704667340e1, kP3 = -1.228866684490136173410e2,
                     kP4 = -6.485021904942025371773e1;
    constexpr double kQ0 = 2.485846490142306297962e1, kQ1 = 1.650270098316988542046e2,
                     kQ2 = 4.328810604912902668951e2, kQ3 = 4.853903996359136964868e2,
                     kQ4 = 1.945506571482613964425e2;
    // π/4, π/2 and π as a double plus what the double leaves out.
    constexpr double kQuarterPi = 7.85398163397448278999e-01, kQuarterPiLow = 3.06161699786838301793e-17;
    constexpr double kHalfPi = 1.57079632679489655800e+00, kHalfPiLow = 6.12323399573676603587e-17;
    constexpr double kPi = 3.14159265358979311600e+00, kPiLow = 1.22464679914735320717e-16;

    // Every candidate is computed and then one is chosen, which is what lets a
    // loop of this run as SIMD code: an operation only on one side of a choice
    // would stay a branch.
    const double ax = std::fabs(x), ay = std::fabs(y);
    const bool swapped = ay > ax;
    const double big = swapped ? ay : ax, small = swapped ? ax : ay;
    const bool shifted = small > 0.66 * big;
    // (small − big)/(small + big) when shifted, else small/big (0/1 at the origin):
    // one division either way.
    const double numerator = small - (shifted ? big : 0.0);
    const double denominator = (shifted ? small : 0.0) + (big == 0.0 ? 1.0 : big);
    const double u = numerator / denominator, z = u * u;
    const double z2 = z * z; // in pairs (Estrin's scheme), for a shorter chain of dependent operations
    const double p = (kP3 * z + kP4) + z2 * ((kP1 * z + kP2) + z2 * kP0);
    const double q = (kQ3 * z + kQ4) + z2 * ((kQ1 * z + kQ2) + z2 * (z + kQ0));
    const double tail = u * z * (p / q);
    // atan t, ≤ π/4.
    const double nearDiagonal = kQuarterPi + ((kQuarterPiLow + tail) + u), nearAxis = u + tail;
    const double a = shifted ? nearDiagonal : nearAxis;
    // Within the quadrant: π/2 − a above the diagonal.
    const double above = kHalfPi + (kHalfPiLow - a);
    const double quadrant = swapped ? above : a;
    // Left of the axis (also at −0): π − that.
    const double left = kPi + (kPiLow - quadrant);
    const double half = std::copysign(1.0, x) < 0.0 ? left : quadrant;
    return std::copysign(half, y);
}

} // namespace zp::fast
