// The natural logarithm and the arctangent of a quotient for the sheet's
// curves, written without branches or library calls so that a loop over
// arrays of them compiles to SIMD code on any x86-64 (SSE2, no FMA; GCC needs
// -fno-trapping-math to compute both sides of a choice, see calc/CMakeLists.txt).
//
// Accuracy, checked by tests/calc/fast_math_test.cpp against the C library:
// ln within 2 ulp for positive normal finite x; atan2 within 2 ulp, with the
// library's values on the axes and at ±0 (atan2(±0, −0) = ±π). Not handled,
// since no circuit's response gives them: zero, negative, subnormal, infinite
// and NaN arguments of ln, and infinite or NaN arguments of atan2.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace zp::fast {

// ln x = e·ln 2 + ln z with x = 2^e·z and z in [√½, √2), and
// ln z = 2·atanh s = 2s + s·t·(2/3 + 2t/5 + 2t²/7 + …) with s = (z − 1)/(z + 1),
// t = s² ≤ 0.0295. The series in t is replaced by a Chebyshev approximation of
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

// atan2(y, x) in (−π, π]: with t = min/max of |x| and |y| in [0, 1], atan t
// is atan u for u = t up to 0.66 and π/4 + atan u for u = (min − max)/(min + max)
// above, by Moshier's rational approximation (Cephes) for atan on [0, 0.66].
// The octant then makes the angle k·π/4 ± atan u for a whole k from 0 to 4.
inline double atan2(double y, double x)
{
    constexpr double kP0 = -8.750608600031904122785e-1, kP1 = -1.615753718733365076637e1,
                     kP2 = -7.500855792314704667340e1, kP3 = -1.228866684490136173410e2,
                     kP4 = -6.485021904942025371773e1;
    constexpr double kQ0 = 2.485846490142306297962e1, kQ1 = 1.650270098316988542046e2,
                     kQ2 = 4.328810604912902668951e2, kQ3 = 4.853903996359136964868e2,
                     kQ4 = 1.945506571482613964425e2;
    // π/4 in two parts, the first of 32 bits, so that k times it is exact.
    constexpr double kQuarterPiHigh = 0.7853981633670628, kQuarterPiLow = 3.038550253253096e-11;

    // Every choice below is between numbers already computed, which lets a
    // loop of this run as SIMD code.
    const double ax = std::fabs(x), ay = std::fabs(y);
    const bool swapped = ay > ax, left = std::copysign(1.0, x) < 0.0; // left also at x = −0
    const double big = std::max(ax, ay), small = std::min(ax, ay);
    const bool shifted = small > 0.66 * big;
    // (small − big)/(small + big) when shifted, else small/big (0/1 at the origin):
    // one division either way.
    const double numerator = small - (shifted ? big : 0.0);
    const double denominator = (shifted ? small : 0.0) + (big == 0.0 ? 1.0 : big);
    const double u = numerator / denominator, z = u * u;
    const double z2 = z * z; // in pairs (Estrin's scheme), for a shorter chain of dependent operations
    const double p = (kP3 * z + kP4) + z2 * ((kP1 * z + kP2) + z2 * kP0);
    const double q = (kQ3 * z + kQ4) + z2 * ((kQ1 * z + kQ2) + z2 * (z + kQ0));
    const double atanU = u + u * z * (p / q);
    // Above the diagonal π/2 − atan t, left of the axis π − that.
    const double k0 = shifted ? 1.0 : 0.0, k1 = swapped ? 2.0 - k0 : k0, k = left ? 4.0 - k1 : k1;
    const double sign = swapped != left ? -1.0 : 1.0;
    const double half = k * kQuarterPiHigh + (k * kQuarterPiLow + sign * atanU);
    return std::copysign(half, y);
}

} // namespace zp::fast
