// What the design sheet may add to a crossover's band between its filter and
// its driver, fitted with the calculator's parts: an attenuator (an L-pad, R1
// in the line and R2 across the driver) and a compensation (R and C in series
// across the driver). Both are parts of the branch like the filter's, named
// with the band's letter ("Ra1b", "Ra2b", "Rkb", "Ckb"; b, s, v for the
// woofer, the midrange and the tweeter), so that the parts to buy correct,
// round and rate them with the rest. And the bands' acoustic targets: each
// band's alignment (calc/parts_fit.h) at one target level.
#pragma once

#include "calc/driver_load.h"
#include "calc/network.h"

#include <algorithm>
#include <array>
#include <complex>
#include <cstddef>
#include <optional>
#include <span>

namespace zp {

// What the builder chose for a band: the attenuator forced on or off (none:
// automatic, on where the driver is at least kAttenuatorFromDb louder than
// the target level), and the compensation.
struct BandAdditions {
    std::optional<bool> attenuator;
    bool compensated = false;
    bool operator==(const BandAdditions &) const = default;
};
// Per band, by network::Role.
using CircuitAdditions = std::array<BandAdditions, 4>;

inline constexpr double kAttenuatorFromDb = 1.0;
// The target level a builder may type (dB): the range of a model's sensitivity.
inline constexpr double kLowestTargetLevel = 50, kHighestTargetLevel = 130;
// Where a band's passband is, for its driver's own level: its target above this.
inline constexpr double kPassbandDb = -3.0;

// Whether a section is one of the additions, and the number of the branch's
// own sections (its filter's order counts these alone).
bool isAddition(const network::Section &section);
int ownSections(const network::Branch &branch);

// The band's alignment target at f (Hz), without its polarity, for a band of
// a crossover with the typed frequencies `crossovers` whose filter has
// `order` sections (calc/parts_fit.h); none where the band has no target.
std::optional<std::complex<double>> alignmentTarget(network::Role role, int order, std::span<const double> crossovers,
                                                    double hz);

// The crossover region, where the bands are judged: from a quarter of the
// lowest to four times the highest typed frequency. A driver's own roll-off
// beyond it (a woofer's below its resonance) is no crossover's to mend.
inline bool inCrossoverRegion(double hz, std::span<const double> crossovers)
{
    if (crossovers.empty())
        return true;
    const auto [low, high] = std::ranges::minmax(crossovers);
    return hz >= low / 4 && hz <= high * 4;
}

// A driver's own level: the mean of 20·log10 of its sound over the sheet's
// frequencies in the crossover region where its band's target is above
// kPassbandDb and the driver has a value; for a band without a target (a
// single driver) the whole axis.
// None where it has no value there.
std::optional<double> passbandLevel(const DriverLoad &driver, const network::Branch &branch,
                                    std::span<const double> crossovers);

// Each band's own level (passbandLevel), by network::Role; none for a band
// whose driver has no level of its own.
using BandLevels = std::array<std::optional<double>, 4>;
BandLevels bandLevels(const network::Network &circuit, const CircuitDrivers &drivers, std::span<const double> crossovers);
std::optional<double> targetLevelOf(const BandLevels &levels, std::optional<double> typed);

// The level every band is aimed at (dB): the typed one, else the lowest of
// the bands' own levels (so that no band needs gain); none where no band's
// driver has a level of its own (DriverLoad::hasSoundLevel) and none was typed.
std::optional<double> targetLevelOf(const network::Network &circuit, const CircuitDrivers &drivers,
                                    std::span<const double> crossovers, std::optional<double> typed);

// Whether each band of the circuit has a driver with a sound level of its own.
bool everyBandSounds(const network::Network &circuit, const CircuitDrivers &drivers);

// Where a compensation starts: a model's R = Re, C = Le/Re² (compensationFor);
// a measured impedance's smallest value above its resonance as R, and the
// coil's rise above it at the file's highest frequency up to 20 kHz as an
// inductance L, for C = L/R²; none for a driver without an impedance or a rise.
std::optional<ImpedanceCompensation> compensationStart(const DriverLoad &driver);

// The L-pad that lowers a driver of nominal resistance rv by `decibels`
// while presenting rv, as the L-pad calculator forms it: R1 = rv·(1 − g),
// R2 = rv·g/(1 − g), g = 10^(−decibels/20).
std::array<double, 2> lPad(double decibels, double rv);

// The circuit without any band's additions: the calculator's own.
network::Network withoutAdditions(network::Network circuit);

// The circuit (before the drivers are put in) with each band's additions at
// their start values, after its filter's sections: for a crossover's band
// the attenuator from the L-pad formula for its driver's level above the
// target level (at least kAttenuatorFromDb where it is forced on), then the
// compensation, for any circuit's driver that has one to start from.
// `levels`, where given, are the bands' own levels already found (bandLevels).
network::Network withAdditions(network::Network circuit, bool crossover, const CircuitDrivers &drivers,
                               const CircuitAdditions &additions, std::span<const double> crossovers,
                               std::optional<double> targetLevel, const BandLevels *levels = nullptr);

} // namespace zp
