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

struct SheetModel {
    std::optional<network::Network> network;
    std::vector<double> crossovers; // Hz, as stored from the inputs
    std::optional<CoilModel> coil;
};

} // namespace zp
