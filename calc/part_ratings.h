// What the parts of a circuit must stand and what its drivers receive, for a
// builder who buys the parts: the amplifier's power P into the smallest
// nominal load of the circuit's branches Zmin gives a sine of U = √(P·Zmin)
// volts RMS (its peak √2·U), at every frequency alike.
//
// Per part, from the current the circuit's one evaluation drives through it
// (network::sectionCurrents) per volt of the amplifier:
//   a resistor R its dissipation |I|²·R, a capacitor its voltage |I|/(ωC),
//   a coil its current |I|, a driver |V|²·Re(Y) into its admittance Y;
//   for the sine the worst over the frequencies (searched finer between the
//   grid's points around the worst one), and for a program of pink noise of
//   the same RMS voltage U from 20 Hz to 20 kHz (its power density ∝ 1/f,
//   the same in every octave) the mean: with X(f) the figure per volt
//   squared, U²·∫X d(ln f) / ln(1000) for a power, the square root of it
//   for a current or a voltage (RMS), the integral by the trapezoid rule on
//   100 points a decade.
// A resistor is rated from 5, 10, 20 and 50 W and a capacitor from 63, 100,
// 250 and 400 V: the smallest that takes the sine's worst.
#pragma once

#include "calc/network.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace zp {

inline constexpr double kDefaultAmplifierPower = 100; // W
inline constexpr double kHighestAmplifierPower = 10000; // W: the most a design takes (and more than any home amplifier gives)
inline constexpr std::array<double, 4> kResistorRatings{5, 10, 20, 50};    // W
inline constexpr std::array<double, 4> kCapacitorRatings{63, 100, 250, 400}; // V
inline constexpr double kLowestProgramFrequency = 20, kHighestProgramFrequency = 20000; // Hz

// A named part, in the circuit's order of named parts (as CircuitAnalysis::parts).
struct PartRating {
    std::string_view name;
    network::PartKind kind;
    double worst;          // the sine's worst: a resistor's W, a capacitor's peak V, a coil's A RMS
    double worstFrequency; // Hz
    double program;        // pink noise: a resistor's mean W, a capacitor's V RMS, a coil's A RMS
    std::optional<double> rating; // W or V to buy; none for a coil, and where none suffices
    bool beyondRatings = false;   // a resistor or a capacitor no rating suffices for
};

// What a branch's driver receives, W.
struct DriverPower {
    std::size_t branch;
    network::Role role;
    double worst, worstFrequency, program;
};

struct PartRatings {
    double amplifierPower; // W
    double smallestLoad;   // Ohm, Zmin
    double voltage;        // V RMS, U
    std::vector<PartRating> parts;
    std::vector<DriverPower> drivers; // in the circuit's order of branches
    // A measured driver has no value at some of the frequencies: the worst
    // and the mean are over those where it has one.
    bool incomplete = false;
};

// The ratings over the frequencies (Hz, ascending); the worst of a single
// frequency is the figure at it.
PartRatings rateParts(const network::Network &circuit, double amplifierPower = kDefaultAmplifierPower,
                      std::span<const double> frequencies = network::sheetFrequencies());

} // namespace zp
