// A loudspeaker driver as data: its electrical impedance and its acoustic
// response from the voice coil's resistance and whatever else is known of it
// (inductance, Thiele–Small resonance, the LR-2 coil model, sensitivity); and
// the minimum phase of a measured response that came without one.
#pragma once

#include <complex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zp {

// Only the resistance is required: a model without the rest is a plain
// resistance. Beyond the sensitivity, a number left out, zero or negative
// adds nothing; the resonance needs fs, Qms and Qes together, the LR-2
// branch R2 and L2.
struct DriverModel {
    double re = 0;                      // Ohm, > 0
    std::optional<double> le;           // mH
    std::optional<double> fs;           // Hz
    std::optional<double> qms, qes;
    std::optional<double> r2;           // Ohm
    std::optional<double> l2;           // mH
    std::optional<double> sensitivity;  // dB at 2.83 V / 1 m
    bool operator==(const DriverModel &) const = default;
};

// The model's numbers, in the order of DriverModel.
enum class ModelNumber { Re, Le, Fs, Qms, Qes, R2, L2, Sensitivity };

// Why a model cannot stand for a driver: the first number out of its range,
// or a resonance or an LR-2 branch given not whole. The one rule for every way
// a model comes in (the sheet's panel, the command line, a design file, the
// remembered choice): Re from 0.01 to 1000 Ohm, Le, L2 from 0 to 1000 mH,
// R2 from 0 to 1000 Ohm, fs from 1 to 100000 Hz, Qms and Qes from 0.01 to
// 1000, the sensitivity from 50 to 130 dB. Within these the impedance and
// the response stay finite and far from 0 on the sheet's frequencies.
struct ModelFault {
    ModelNumber number;
    std::string why; // UTF-8, in the language chosen (calc/phrase.h): "Re musí být větší než 0 Ohm"
};
std::optional<ModelFault> modelFault(const DriverModel &model);

// The impedance at the angular frequency ω (rad/s):
// Z = Re + jωLe [+ R2 ‖ jωL2] + (Res ‖ Cmes ‖ Lces), the resonance as the
// parallel circuit with Res = Re·Qms/Qes, Cmes = Qes/(2π·fs·Re),
// Lces = Re/(2π·fs·Qes).
std::complex<double> impedance(const DriverModel &driver, double omega);

// The acoustic response at ω, linear, 1 being 0 dB: the sensitivity, times
// the second-order high-pass of fs and Qts = Qms·Qes/(Qms + Qes), times
// Re/(Re + Z_L), the current the coil's inductance takes away.
std::complex<double> acousticResponse(const DriverModel &driver, double omega);

// How a magnitude goes on beyond its first and last point, for its minimum phase.
enum class MagnitudeEnds {
    // A response: each end's slope, fitted over its last third of an octave,
    // going on for ever.
    Slopes,
    // A driver's impedance, which levels off towards the voice coil's DC
    // resistance below the file and rises with the coil above it. Below: from
    // the lowest point towards the file's smallest impedance R0 (the minimum
    // above the resonance, a little above the DC resistance), as
    // |Z|² = R0² + X² with X a power of f fitted to the lowest slope; level
    // at once where that slope falls or the lowest point is the smallest.
    // Above: as a resistance and an inductance in series, |Z|² = R² + (ωL)²
    // fitted to the last point and slope, so that the slope rises to
    // 6 dB per octave and no faster; level where the last slope falls, and
    // 6 dB per octave where it is that steep already.
    Impedance,
};

// The phase (degrees) of the minimum-phase system with the given magnitude
// (dB) at the given frequencies (Hz, positive, strictly ascending, roughly
// log-spaced), by Bode's gain–phase relation on a log-frequency axis. The
// magnitude is taken as linear in dB over log f between the points, and
// beyond the ends as `ends` says. The phase is unwrapped: n·90° towards an
// end whose slope is n·6 dB per octave, so a fourth-order high-pass starts
// near +360°.
std::vector<double> minimumPhaseDegrees(std::span<const double> frequencies, std::span<const double> magnitudeDb,
                                        MagnitudeEnds ends = MagnitudeEnds::Slopes);

} // namespace zp
