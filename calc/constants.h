// Constants of the formulas: each the 80-bit extended value nearest to its
// number, written by its bits (significand × 2^exponent).
#pragma once

#include "core/numeric.h"

namespace zp {

inline constexpr Extended kPi = 0xC90FDAA22168C235p-62L;      // biased exponent 4000
inline constexpr Extended kTwoPi = 0xC90FDAA22168C235p-61L;   // 4001
inline constexpr Extended kFourPi = 0xC90FDAA22168C235p-60L;  // 4002
inline constexpr Extended kEightPi = 0xC90FDAA22168C235p-59L; // 4003
inline constexpr Extended kThreePi = 0x96CBE3F9990E91A8p-60L; // 4002
inline constexpr Extended kOneOverPi = 0xA2F9836E4E44152Ap-65L;

inline constexpr Extended k0_05 = 0xCCCCCCCCCCCCCCCDp-68L; // 3FFA
inline constexpr Extended k0_001 = 0x83126E978D4FDF3Bp-73L;
inline constexpr Extended k0_6 = 0x999999999999999Ap-64L;
inline constexpr Extended k0_9 = 0xE666666666666666p-64L;
inline constexpr Extended kOneThird = 0xAAAAAAAAAAAAAAABp-65L;
inline constexpr Extended k3_2e_8 = 0x89705F4136B4A597p-88L;

} // namespace zp
