// The one evaluation of a circuit: each branch's ladder walked from its
// driver back to the amplifier, at every frequency of a grid at once, on
// separate real and imaginary arrays (so that the loops compile to SIMD
// code), for the sheet's curves, the crossings, the parts' fit and what the
// parts must stand alike.
// What a branch holds (its sections, its load, its driver's sound) is turned
// into numbers here and nowhere else.
#pragma once

#include "calc/network.h"

#include <cstddef>
#include <span>
#include <vector>

namespace zp::network {

// A section's parts in series as one impedance r + j(ω·l·10⁻³ − 10⁶/(ω·c)):
// resistances (a wound coil's wire among them) and inductances add,
// capacitances combine by their reciprocals.
struct SeriesParts {
    double resistance = 0, inductance = 0, capacitance = 0; // Ohm, mH, µF
    bool coil = false, capacitor = false;
};
SeriesParts seriesParts(const Section &section);

// Where a part stands in a branch's ladder: its section and its slot.
struct PartSlot {
    std::size_t section, slot;
};

// One branch's ladder at n angular frequencies, walked from the driver back
// with the driver's voltage 1: the amplifier's voltage v and current i that
// give it, per frequency. With parts to follow, also the slopes of v and i by
// the logarithm of each of them, [p·n + k] for the p-th (forward mode, in
// the same walk). With the sections recorded, the (v, i) the walk holds on
// each section's driver side as it reaches it, [q·n + k] for section q: the
// current through the section's parts follows from them.
struct LadderWalk {
    std::size_t n = 0;
    std::vector<double> vr, vi, ir, ii;
    std::vector<double> dvr, dvi, dir, dii;
    std::vector<double> x, yr, yi; // a section's reactance and admittance, for the slopes
    std::vector<double> sectionVr, sectionVi, sectionIr, sectionIi;
};

// The walk over `sections` (from the amplifier towards the driver) into a
// load of admittance (yr, yi) per frequency; `omega` in rad/s.
void walkLadder(std::span<const Section> sections, std::span<const double> omega, const double *yr,
                const double *yi, LadderWalk &walk, std::span<const PartSlot> followed = {},
                bool recordSections = false);

// The circuit at a grid of frequencies (Hz). Per branch b and frequency k, at
// [b·n + k]: its acoustic output H (the voltage on the driver over the
// amplifier's, times its polarity, its driver's sound and assumed level, and
// the factor of where the driver stands: Load::acoustics),
// and 1/|H|² (so that its level is −10·log10 of it without a division). The
// sum of the outputs, and the admittance the amplifier sees, per frequency.
// Where a measured driver has no value, its branch, the sum and the
// admittance are NaN there, and `missing` marks the branch's point.
struct CircuitResponse {
    std::size_t n = 0, branches = 0;
    std::vector<double> hr, hi, oneOverNorm;
    std::vector<double> sr, si, ar, ai;
    std::vector<unsigned char> missing; // [b·n + k]; empty where nothing is missing
    // The walk's own arrays, kept for the next call.
    std::vector<double> omega, yr, yi, pr, pi;
    std::vector<double> placedRe, placedIm; // the sound times the factor of where the driver stands
    LadderWalk walk;
};

void respond(const Network &network, std::span<const double> frequencies, CircuitResponse &response);

// What a sine of 1 V from the amplifier drives through the circuit at a grid
// of frequencies (Hz), for what its parts must stand: the current through
// each section (A; its two parts are in series and both carry it), at
// [(firstSection[b] + q)·n + k] for section q of branch b, and per branch, at
// [b·n + k], the voltage on its driver (V) and the driver's admittance (S).
// Where a measured driver has no value, its branch's figures are NaN there,
// and `missing` marks the branch's point.
struct CircuitCurrents {
    std::size_t n = 0, branches = 0;
    std::vector<std::size_t> firstSection; // per branch, then the number of all sections
    std::vector<double> cr, ci;
    std::vector<double> ur, ui, yr, yi;
    std::vector<unsigned char> missing; // [b·n + k]; empty where nothing is missing
    // The walk's own arrays, kept for the next call.
    std::vector<double> omega, pr, pi, x, sr, si;
    LadderWalk walk;
};

void sectionCurrents(const Network &network, std::span<const double> frequencies, CircuitCurrents &currents);

} // namespace zp::network
