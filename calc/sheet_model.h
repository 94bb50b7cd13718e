// What a calculator's design sheet is drawn from: the circuit behind its
// results with the crossover frequencies typed, or the coil its results
// describe. Numbers for display only: no result text depends on them.
#pragma once

#include "calc/network.h"

#include <optional>
#include <vector>

namespace zp {

struct CoilModel {
    double inductance;   // mH
    double turns;
    double meanRadius;   // mm: a turn is 2π times as long
    double wireDiameter; // mm
    std::optional<double> driverImpedance; // Ohm, where the calculator asks for it
};

// What a circuit is for, as its calculator declares it: it decides what the
// sheet says beyond the response.
enum class CircuitPurpose {
    Crossover,    // bands that cross: where, and at what level
    Attenuator,   // an L-pad: the source resistance the driver sees, the amplifier's load
    Compensation, // a network across the driver that flattens its impedance
};

struct SheetModel {
    std::optional<network::Network> network;
    CircuitPurpose purpose = CircuitPurpose::Crossover;
    std::vector<double> crossovers; // Hz, as stored from the inputs
    std::optional<CoilModel> coil;
};

} // namespace zp
