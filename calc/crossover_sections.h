// The filter sections the crossovers are built of, each part stored as it is
// computed. R is the driver's impedance (Ohm), f the corner (Hz); coils in mH,
// capacitors in µF.
#pragma once

#include "calc/constants.h"

namespace zp {

// First order: the part's reactance equals the driver's impedance at f.
inline Ext firstOrderCoil(Ext r, Ext f) { return Stored((r / (f * kTwoPi)) * 1000.0f); }
inline Ext firstOrderCapacitor(Ext r, Ext f) { return Stored((Ext(1.0f) / ((f * kTwoPi) * r)) * 1000000.0f); }

// Second-order Linkwitz-Riley (Q = 0.5): the coil R / (πf), the capacitor 1 / (4πf·R).
inline Ext secondOrderCoil(Ext r, Ext f) { return Stored((r / (f * kPi)) * 1000.0f); }
inline Ext secondOrderCapacitor(Ext r, Ext f) { return Stored((Ext(1.0f) / ((f * kFourPi) * r)) * 1000000.0f); }

} // namespace zp
