// A calculator's circuit as data, and its response: the branches the amplifier
// feeds in parallel, each a ladder of parts from the amplifier to one driver.
// Evaluated in double precision complex arithmetic for the design sheet; the
// result texts never depend on it.
#pragma once

#include "calc/band_acoustics.h"
#include "calc/driver_load.h"

#include <array>
#include <cmath>
#include <complex>
#include <cstddef>
#include <memory>
#include <numbers>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace zp::network {

using Complex = std::complex<double>;

// Each part keeps the unit of its result field: coils in mH, capacitors in µF,
// resistors in Ohm.
enum class PartKind { Coil, Capacitor, Resistor };

struct Part {
    PartKind kind;
    double value;
    std::string_view name; // as the schematic marks it: "Lx", "C1s", "R2" …
    // A wound coil's wire (Ohm, DC), in series with it in its section; 0 for
    // an ideal coil and for every other part. A change of the value keeps it.
    double seriesResistance = 0.0;
};

inline Part coil(double mh, std::string_view name) { return {PartKind::Coil, mh, name}; }
inline Part capacitor(double uf, std::string_view name) { return {PartKind::Capacitor, uf, name}; }
inline Part resistor(double ohm, std::string_view name) { return {PartKind::Resistor, ohm, name}; }

// A section either lies in the line (series) or across it, towards the driver
// (shunt). Its parts are in series with each other: a resistor and a capacitor
// across the driver make the impedance compensation. A section of one part
// fills the other place with an unnamed 0 Ohm resistor, which adds nothing.
struct Section {
    enum class Placement { Series, Shunt };
    static constexpr Part kNoPart{PartKind::Resistor, 0.0, {}};
    Placement placement;
    std::array<Part, 2> parts;

    static Section series(Part p) { return {Placement::Series, {p, kNoPart}}; }
    static Section shunt(Part p) { return {Placement::Shunt, {p, kNoPart}}; }
    static Section shunt(Part p, Part inSeries) { return {Placement::Shunt, {p, inSeries}}; }
};

// The driver as its calculator knows it: its resistance, optionally with its
// voice-coil inductance in series (mH). A real driver, where one is chosen,
// takes the place of both (where it has an impedance) and adds its sound.
struct Load {
    double resistance;
    double inductance = 0.0;
    std::shared_ptr<const DriverLoad> driver = {};
    // False: the driver's sound on the nominal resistance, for reference.
    bool driverImpedance = true;
    // The level (dB) taken for a driver without a sound level of its own when
    // other bands have theirs: a flat driver there, or a model's sensitivity.
    std::optional<double> assumedLevelDb = {};
    // Where the driver stands (its depth, polarity and the baffle), as a
    // factor on its sound; none where that changes nothing.
    std::shared_ptr<const BandAcoustics> acoustics = {};

    bool nominal() const { return !driver || !driverImpedance || !driver->hasImpedance(); }
    // What the assumed level multiplies the driver's sound by: 1 without one.
    double assumedGain() const { return assumedLevelDb ? std::pow(10.0, *assumedLevelDb / 20) : 1.0; }
};

// The driver's impedance at the angular frequency ω (rad/s): the one place a
// load is evaluated, for the network and for the driver's own curve.
inline Complex impedance(const Load &load, double omega)
{
    return load.nominal() ? Complex{load.resistance, omega * load.inductance * 1e-3} : load.driver->impedance(omega);
}

// What the driver makes of the voltage on its terminals: its acoustic
// response, 1 for a driver without one, times its assumed level's gain and
// the factor of where it stands.
inline Complex acousticResponse(const Load &load, double omega)
{
    const Complex sound = (load.driver ? load.driver->acousticResponse(omega) : Complex{1.0}) * load.assumedGain();
    return load.acoustics ? sound * load.acoustics->factor(omega) : sound;
}

enum class Role { Woofer, Midrange, Tweeter, Driver };

struct Branch {
    Role role;
    std::vector<Section> sections; // from the amplifier towards the driver
    Load load;
    int polarity = +1; // −1: the driver's "+" terminal on the return line
};

// The amplifier, an ideal voltage source, drives every branch in parallel.
struct Network {
    std::vector<Branch> branches;
};

// A part's impedance at the angular frequency ω (rad/s).
inline Complex impedance(const Part &part, double omega)
{
    switch (part.kind) {
    case PartKind::Coil:
        return {part.seriesResistance, omega * part.value * 1e-3};
    case PartKind::Capacitor:
        return {0.0, -1e6 / (omega * part.value)};
    case PartKind::Resistor:
        break;
    }
    return {part.value, 0.0};
}

// Where a named part stands in the circuit, and every named part in the
// circuit's order (branch by branch, section by section, slot by slot).
struct PartPlace {
    std::size_t branch, section, slot;
};
std::vector<PartPlace> namedParts(const Network &circuit);

// At one frequency (Hz), by calc/circuit_response.h: each branch's transfer (driver voltage over source
// voltage, times its polarity and the driver's acoustic response) into
// `transfers` (one per branch), the sum of
// all branches into `sum`, the impedance the amplifier sees into `input`.
void evaluate(const Network &network, double frequency, std::span<Complex> transfers, Complex &sum,
              Complex &input);

// 20·log10|h|, as 10/ln 10 · ln|h|²: the natural logarithm is the library's
// fastest, and |h|² needs no square root.
inline double magnitudeDb(Complex h) { return (10.0 / std::numbers::ln10) * std::log(std::norm(h)); }
double phaseDegrees(Complex h); // in (−180, 180]
inline double ohms(Complex z) { return std::abs(z); }

// The sheet's frequency axis: n frequencies, evenly spaced on a log scale
// from `lowest` to `highest` inclusive.
inline constexpr double kLowestFrequency = 10.0;
inline constexpr double kHighestFrequency = 40000.0;
void logFrequencies(std::span<double> out, double lowest = kLowestFrequency, double highest = kHighestFrequency);

// The sheet's frequencies: this many on the whole axis, computed once.
inline constexpr std::size_t kSheetPoints = 400;
std::span<const double> sheetFrequencies();

} // namespace zp::network
