// The wire of an air-core coil: its length, resistance, mass and what its
// resistance costs the driver, and the standard wires nearest to its diameter.
// Copper is annealed copper of IEC 60028 at 20 °C.
#pragma once

#include <optional>
#include <span>

namespace zp {

inline constexpr double kCopperResistivity = 1.0 / 58.0; // Ohm·mm²/m at 20 °C
inline constexpr double kCopperDensity = 8.89;           // g/cm³

struct CoilFigures {
    double wireLength;       // m
    double resistance;       // Ohm, DC at 20 °C
    double mass;             // g of copper
    double shareOfDriver;    // resistance / driver impedance, %
    double insertionLossDb;  // 20·log10(R / (R + Rdc)), 0 or below
};

// N turns of mean radius X (mm; a turn is 2πX long) of wire of diameter d (mm),
// in series with a driver of impedance R (Ohm).
CoilFigures coilFigures(double turns, double meanRadius, double wireDiameter, double driverImpedance);

// The DC resistance (Ohm) of `length` m of wire of diameter d (mm).
double wireResistance(double length, double wireDiameter);

// IEC 60317 nominal conductor diameters of enamelled round copper wire from
// 0.100 to 3.150 mm (mm, ascending).
std::span<const double> nominalWireDiameters();

// American Wire Gauge: d = 0.127 mm · 92^((36 − n)/39), gauges 0 to 40.
inline constexpr int kThickestGauge = 0;
inline constexpr int kThinnestGauge = 40;
double awgDiameter(int gauge);

struct StandardWire {
    double diameter;   // mm
    std::optional<int> gauge; // the AWG number; none for a nominal diameter
    double resistance; // Ohm, for the same wire length
};

// The standard wires next to a diameter: the thickest one not thicker and the
// thinnest one not thinner (the same wire when d is standard); none beyond
// the table's ends.
struct WireNeighbours {
    std::optional<StandardWire> thinner;
    std::optional<StandardWire> thicker;
};
WireNeighbours nearestNominalWires(double wireDiameter, double wireLength);
WireNeighbours nearestAwgWires(double wireDiameter, double wireLength);

} // namespace zp
