// Everything the design sheet shows, as numbers: the response of the circuit
// behind the results (exact and with standard parts), the parts beside their
// standard values, where the bands cross, what an attenuator or a
// compensation does, and a coil's wire. Computed once per recalculation and
// turned into texts by calc/sheet_text.h; no result text depends on it.
#pragma once

#include "calc/coil_figures.h"
#include "calc/network.h"
#include "calc/sheet_model.h"
#include "calc/standard_values.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace zp {

using network::kSheetPoints;

// The circuit with every part of every section rounded to the series' nearest
// value (nearestStandard); Exact leaves it as it is.
network::Network standardised(network::Network circuit, Series series);

// Where the lower band (branch `lower`) falls below the upper one (branch
// `upper`) as the frequency rises, nearest to `near` (Hz) on a logarithmic
// scale, and the level of both there (dB); none when it never does. Where the
// lower band rises through the upper one again, they do not cross over. The
// search reaches three decades beyond the typed frequency and beyond the
// sheet's axis on either side, 50 points a decade, then bisects.
struct Crossing {
    double frequency;
    double levelDb;
};
std::optional<Crossing> crossing(const network::Network &circuit, std::size_t lower, std::size_t upper, double near);

// Whether a frequency lies on the sheet's axis, 10 Hz to 40 kHz.
inline bool onAxis(double hz) { return hz >= network::kLowestFrequency && hz <= network::kHighestFrequency; }

// The decimals that write a typed frequency (Hz) as it was typed, with at
// least three significant digits; at most nine.
int decimalsToShow(double typedHz);

// A circuit's curves over the sheet's frequencies, as the plots draw them.
// Branch b's value at frequency k is at [b·n + k]. Only what is shown is
// computed: no magnitudes for a compensation (its plot is the impedance), no
// phases and no sum for a single branch.
struct CircuitCurves {
    network::Network circuit;
    std::vector<double> decibels, degrees; // each branch's transfer
    std::vector<double> sumDecibels, sumDegrees;
    std::vector<double> ohms; // the impedance the amplifier sees
};

// The curves of a circuit over the frequencies (Hz), for what it is for.
CircuitCurves curvesOf(network::Network circuit, std::span<const double> frequencies, CircuitPurpose purpose);

// A part of the circuit, its computed value and the series' nearest one.
struct PartValues {
    std::string_view name;
    double computed;
    StandardValue standard; // the computed value itself for Exact
};

// Two neighbouring bands: the frequency typed for them and where they cross,
// with the computed parts and with the standard ones into the nominal loads,
// and with the computed parts into the real drivers (when any is chosen).
struct CrossoverNote {
    network::Role lower, upper;
    double typed;
    std::optional<Crossing> computed, standard;
    std::optional<Crossing> withDrivers;
    bool driversChosen = false;
};

// The real drivers put at the ends of the circuit's branches, by role; a
// branch without one keeps its nominal load. Where at least one band's driver
// has a sound level of its own (DriverLoad::hasSoundLevel), every other band
// (nominal, a .zma alone, a model without sensitivity) sounds as a flat
// driver at the target level (Load::assumedLevelDb): the typed one, else the
// lowest of the bands' own levels (calc/band_additions.h targetLevelOf).
network::Network withDrivers(network::Network circuit, const CircuitDrivers &drivers,
                             std::span<const double> crossovers = {}, std::optional<double> typedLevel = {});

// A band's passband as withDrivers takes it, from its role and the typed
// crossover frequencies (Hz).
FrequencyRange passband(network::Role role, std::span<const double> crossovers);

// The depth of the band's driver estimated from its .frd's excess phase over
// the band's passband (calc/depth_estimate.h), mm; none without a measured phase.
std::optional<double> estimatedDepthMm(const DriverLoad &driver, network::Role role, std::span<const double> crossovers);

// The circuit with each band's factor of where its driver stands (depth,
// polarity, baffle) in its load, by role; none leaves the band as it is.
using CircuitAcoustics = std::array<std::shared_ptr<const BandAcoustics>, 4>;
network::Network withAcoustics(network::Network circuit, const CircuitAcoustics &acoustics);

// What a branch ends in, for the sheet's list of drivers.
struct BranchDriver {
    network::Role role;
    double nominalResistance; // Ohm
    std::shared_ptr<const DriverLoad> driver; // none: the nominal resistance
};

// What an L-pad gives: the resistance the driver sees towards the amplifier
// (R1 ‖ R2), and the load the amplifier sees (R1 + R2 ‖ driver).
struct Attenuation {
    double sourceResistance;
    double inputImpedance;
};

struct CircuitAnalysis {
    CircuitPurpose purpose;
    Series series;
    std::vector<double> frequencies;
    std::vector<double> markers;     // the typed crossover frequencies
    std::vector<std::size_t> bands;  // the branches, lowest band first
    // Into the real drivers where any is chosen, else into the nominal loads.
    CircuitCurves exact;
    std::optional<CircuitCurves> standard; // none for Exact
    // The computed parts into the nominal loads, for reference, when a real
    // driver is chosen (with its sound, where it has one); none otherwise
    // (then `exact` is just that).
    std::optional<CircuitCurves> nominal;
    std::vector<BranchDriver> drivers; // lowest band first
    std::vector<double> driverOhms;  // a compensation's driver on its own
    std::vector<PartValues> parts;   // in the circuit's order
    std::vector<CrossoverNote> crossovers;
    std::optional<Attenuation> attenuation;
    // The level the bands are aimed at (dB), where a driver has a level of
    // its own; whether it was typed; whether the parts to buy are fitted to
    // the acoustic targets (a crossover whose every band has its level).
    std::optional<double> targetLevel;
    bool targetTyped = false;
    bool acoustic = false;

    const PartValues *part(std::string_view name) const;
};

// A coil's wire and the standard wires beside it.
struct CoilReport {
    CoilModel coil;
    CoilFigures figures;
    WireNeighbours nominal, awg;
    bool windable; // a wire in the tables and no more than 10 kg of copper
};

// Exactly one of the two, as the model holds.
struct SheetAnalysis {
    std::optional<CircuitAnalysis> circuit;
    std::optional<CoilReport> coil;
};

SheetAnalysis analyse(const SheetModel &model, Series series, const CircuitDrivers &drivers = {},
                      const CircuitAcoustics &acoustics = {}, std::optional<double> typedLevel = {});

// 10 kg of copper: a coil beyond it is a mistake in the inputs rather than a crossover part.
inline constexpr double kHeaviestSensibleCoil = 10000; // g
// The impedance a coil's wire is weighed against when its calculator asks for none.
inline constexpr double kAssumedDriverImpedance = 8.0; // Ohm

} // namespace zp
