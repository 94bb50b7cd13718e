// The parts to buy for a circuit of the design sheet: its design corrected
// so that each branch comes as close as it can to the circuit's target, and
// the combination of standard values around the corrected parts whose
// response comes closest. For the sheet only: no calculator's result changes.
//
// The targets (s = jω; ω1, ω2 the typed crossover frequencies as angular
// frequencies, ω1 the lower; a two-way design has ω1 = ω2 = ω):
//   Woofer, low-pass at ω1, tweeter, high-pass at ω2, in the calculator's own
//   alignment, of the order of its branch (the number of its sections):
//     first order       L1(s) = 1 / (1 + s/ω),                 H1(s) = (s/ω) / (1 + s/ω)
//     second order      L2(s) = 1 / (1 + s/ω)²,                H2(s) = (s/ω)² / (1 + s/ω)²
//       (the 12 dB calculators' Linkwitz–Riley alignment, Q = 0.5)
//     third order       L3(s) = 1 / (1 + 2s/ω + 2(s/ω)² + (s/ω)³),
//                       H3(s) = (s/ω)³ / (1 + 2s/ω + 2(s/ω)² + (s/ω)³)  (Butterworth)
//   Midrange, of a three-way design, with B = ω2 − ω1 and ω0² = ω1·ω2:
//     first order       M1(s) = sB / (s² + sB + ω0²)
//     second order      M2(s) = M1(s)²
//   M1 is the band-pass whose level is −3 dB at ω1 and at ω2, as the woofer's
//   L1 and the tweeter's H1 are there, and 0 dB at its peak ω0; M2 is −6 dB
//   at both, as L2 and H2 are. Their slopes are 6 and 12 dB an octave on
//   either side. Far apart (ω2 ≫ ω1) they become the calculators' product of
//   a high-pass at ω1 and a low-pass at ω2; close together that product
//   would cross its neighbours too low and too far out, these do not.
//   Each target carries its branch's polarity; M1 and M2 are exactly what
//   the three-way calculators' midrange ladders can give into a resistor.
//   With ω1 = ω2 the midrange has no band (M = 0): its parts stay as computed
//   and it counts in no error.
//   L-pad: its attenuation g into the driver at every frequency, and the
//   load it presents, the driver's nominal resistance Rv, at every
//   frequency; g is what the calculator's R1 and R2 give into Rv.
//   Impedance compensation: the impedance of driver and compensation
//   together, the driver's nominal resistance Z at every frequency.
//
// A wound coil keeps its wire's resistance (network::Part::seriesResistance)
// as wound for its computed value while the fit varies its inductance: the
// corrected and the best coils are judged with that wire.
//
// A branch's response here is the voltage on its driver's terminals over the
// amplifier's (into the load the sheet uses: the nominal one, or the real
// driver's impedance), without the driver's own sound: the parts can only
// shape the voltage, and a driver's sound has a level of its own, not 0 dB.
// Where every band of a crossover has a sound level of its own, the fit is
// to the sound instead (fitParts below): each band's alignment at one target
// level, and the sum of the bands; and each band's level at the typed
// frequencies where it meets its neighbour held to its target's there, so
// that the bands cross where they were typed. Left to the sum, a driver's own
// phase and roll-off beyond its band (a midrange falling off above the
// crossing, a tweeter's resonance below it) would have the bands louder there
// to fill the sum, and their crossing moved by a twelfth of an octave a dB.
// A band's attenuator stays matched in that fit, as a builder's L-pad is: it
// presents the driver's nominal resistance Rv, R1 + R2‖Rv = Rv, so that the
// filter before it sees the load it was designed into (a pad free to do so
// would meet the target by loading the filter with a small R2, and the
// amplifier would see an Ohm or so and the pad burn most of its power). Its
// one free value is R2, and R1 = Rv²/(R2 + Rv) follows it: with
// g = R2/(R2 + Rv) that is the L-pad calculator's R1 = Rv·(1 − g),
// R2 = Rv·g/(1 − g), and d ln R1 = −g·d ln R2 gives R1's slope to R2.
// Standard values seldom lie on that line: the joint measure also counts each
// pad's mismatch, 20·log10(|R1 + R2‖Rv| / Rv), ten times over (nothing for
// the corrected pads, 8.3 dB for a pair presenting 10 % more), so that the search keeps
// to the pairs nearest the match and rounding is judged by the same measure.
//
// Frequencies: 1/24 octave from 10 Hz up to 40 kHz, less those where a
// measured driver has no value; for a crossover's band those where its target
// lies above −30 dB, for the L-pad all, for the compensation those from the
// driver's smallest impedance up (where the coil's rise begins; the
// resonance below it is not for a resistor and a capacitor across the driver
// to level; into a nominal R with L in series that is all of them). Deviation: the difference of
// the levels in dB (for the L-pad both the attenuation's and the load's,
// 20·log10 of the impedance's magnitude; for the compensation the load's).
// The phase is not compared: every circuit here is a ladder of coils,
// capacitors and resistors into a passive load, whose transfer and impedance
// are minimum-phase like the targets, so a matched level brings the matched
// phase with it; and a difference of levels weighs the stop band as the ear
// and the plot do, where a complex difference would hardly see it.
#pragma once

#include "calc/sheet_analysis.h"
#include "calc/sheet_model.h"
#include "calc/standard_values.h"

#include <optional>
#include <stop_token>
#include <string_view>
#include <vector>

namespace zp {

// A part of the circuit, in its order of named parts (as CircuitAnalysis::parts).
struct FittedPart {
    std::string_view name;
    double computed;        // the calculator's value
    double corrected;       // brings its branch closest to the target
    StandardValue nearest;  // the series' value nearest to the corrected one (vs the corrected one)
    double best;            // of the best combination of standard values
};

// Two neighbouring bands at their crossing: the phase of the lower less the
// upper's (degrees, in (−180, 180]), and the null of their sum with the
// upper's polarity reversed: its lowest level within an octave either side
// of the crossing less the level of their sum at it (dB, at most as deep as
// kDeepestNullDb).
struct CrossingFigures {
    double phaseDifference = 0;
    double reverseNullDb = 0;
};
inline constexpr double kDeepestNullDb = -100;

// The lowest impedance the amplifier sees on the sheet's axis, and where.
struct LowestImpedance {
    double ohms, frequency;
};

// One set of values for every part: how far its branches' levels stray from
// the target (the largest deviation over every branch and frequency, dB, and
// the root mean square of the deviations over all of them, the measure the
// corrected design is the least of; fitted acoustically, over the bands, the
// sum and the pads, the corrected design the least of it with the crossing
// terms beside it, fitParts), and where its neighbouring bands cross,
// into the loads the sheet uses and with the drivers' sound where they have
// one, as the sheet's crossings (crossing(); lowest pair first; empty for an
// L-pad or a compensation), with their figures; for a crossover each band's
// largest deviation from its target (PartsFit::bands) and the sum's from the
// sum of the targets, from a quarter of the lowest to four times the highest
// typed frequency; and the lowest impedance for the amplifier.
struct PartSet {
    double errorDb;
    std::vector<std::optional<Crossing>> crossings;
    double rmsDb = 0;
    std::vector<std::optional<CrossingFigures>> crossingFigures = {};
    std::vector<double> bandErrorDb = {};
    std::optional<double> sumErrorDb = {};
    std::optional<LowestImpedance> lowestImpedance = {};
    // Fitted acoustically: how far the crossing of two bands lies from the
    // typed frequency where they meet, in octaves, as their targets' slopes
    // there tell it from the bands' deviations there; the largest.
    double crossingShift = 0;
};

// What an octave of a crossing's shift counts as against the largest
// deviation (dB) in the search for the best combination, which is the one with
// the smallest max(errorDb, kShiftWeight · crossingShift): a crossing 5 %
// (0.07 octave) off counts as a band 4.2 dB off its target.
inline constexpr double kShiftWeight = 60;

struct PartsFit {
    std::vector<FittedPart> parts;
    PartSet computed, corrected, rounded, best; // rounded: each corrected part to its nearest value
    bool acoustic = false;                      // fitted to the acoustic targets
    std::vector<network::Role> bands;           // the bands of PartSet::bandErrorDb, lowest first
    double smallestTypedImpedance = 0;          // Ohm, the smallest nominal load of the branches
};

// The corrected design of `model`'s circuit into the loads of `loaded` (the
// same circuit, with real drivers where any is chosen, else the same): per
// branch the least squares of the deviations, each part within ten times its
// ideal value either way (the value that meets the target into the nominal
// resistance), by Levenberg–Marquardt on the values' logarithms from several
// starts (the calculator's values, the ideal ones, four spread around
// them, and the best points of a coarse grid over the reach), the best of
// them, and never worse by that measure than the calculator's values (which
// it then keeps); and the best combination of
// `series` values (for Exact: the corrected values). Best: the smallest
// error among the combinations of each part's two series values below and
// two above its corrected value, which include the nearest, within the same
// reach of the ideal value; so it is never worse than rounding where the
// rounded values are within reach.
// Acoustic, where `targetLevel` is given and every band of a crossover has a
// driver with a level of its own: each band's target is its alignment at the
// target level, its response what the evaluator makes of its driver's
// voltage (network::respond: polarity, the driver's sound and whatever else
// the load carries), and the sum of the bands is aimed at the sum of the
// targets from a quarter of the lowest to four times the highest typed
// frequency; the least squares of all those deviations, equal weights, and
// of each band's deviation at the typed frequencies where it meets its
// neighbour a hundred times over (as ten thousand points: held there
// wherever the parts reach), over every part at once (each attenuator's R1
// tied to its R2, and its mismatch counted, as above), from the calculator's
// values and from each band's own fit (the starts above), the better kept.
// The best combination then by the smallest max(errorDb, kShiftWeight ·
// crossingShift), from the rounded values, band by band (its filter's parts,
// then its additions'), every combination of the block's candidates with the
// rest held, round after round until none improves: never worse than rounding.
// None for a model without a circuit, a
// `loaded` of another shape, or when `stop` is requested before the end.
std::optional<PartsFit> fitParts(const SheetModel &model, const network::Network &loaded, Series series,
                                 std::stop_token stop = {}, std::optional<double> targetLevel = {});

} // namespace zp
