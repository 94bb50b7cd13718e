#include "calc/coil_figures.h"

#include <cmath>
#include <numbers>

namespace zp {

namespace {

// IEC 60317-0-1: the nominal conductor diameters follow the Renard series,
// R20 for the preferred sizes with the R40 sizes between them as intermediate
// ones. Both are listed, so that a coil can be wound with whatever is stocked.
constexpr double kNominalDiameters[] = {
    0.100, 0.106, 0.112, 0.118, 0.125, 0.132, 0.140, 0.150, 0.160, 0.170, 0.180, 0.190, 0.200, 0.212, 0.224, 0.236,
    0.250, 0.265, 0.280, 0.300, 0.315, 0.335, 0.355, 0.375, 0.400, 0.425, 0.450, 0.475, 0.500, 0.530, 0.560, 0.600,
    0.630, 0.670, 0.710, 0.750, 0.800, 0.850, 0.900, 0.950, 1.000, 1.060, 1.120, 1.180, 1.250, 1.320, 1.400, 1.500,
    1.600, 1.700, 1.800, 1.900, 2.000, 2.120, 2.240, 2.360, 2.500, 2.650, 2.800, 3.000, 3.150,
};

double crossSection(double diameter) { return std::numbers::pi / 4.0 * diameter * diameter; } // mm²

StandardWire wire(double diameter, std::optional<int> gauge, double length)
{
    return {diameter, gauge, wireResistance(length, diameter)};
}

} // namespace

double wireResistance(double length, double wireDiameter)
{
    return kCopperResistivity * length / crossSection(wireDiameter);
}

CoilFigures coilFigures(double turns, double meanRadius, double wireDiameter, double driverImpedance)
{
    const double length = turns * 2.0 * std::numbers::pi * meanRadius / 1000.0;
    const double resistance = wireResistance(length, wireDiameter);
    // m · mm² = 1000 mm³ = 1 cm³
    const double mass = length * crossSection(wireDiameter) * kCopperDensity;
    return {length, resistance, mass, resistance / driverImpedance * 100.0,
            20.0 * std::log10(driverImpedance / (driverImpedance + resistance))};
}

std::span<const double> nominalWireDiameters() { return kNominalDiameters; }

double awgDiameter(int gauge) { return 0.127 * std::pow(92.0, (36.0 - gauge) / 39.0); }

WireNeighbours nearestNominalWires(double wireDiameter, double wireLength)
{
    WireNeighbours found;
    for (double d : kNominalDiameters) { // ascending
        if (d <= wireDiameter)
            found.thinner = wire(d, std::nullopt, wireLength);
        if (d >= wireDiameter && !found.thicker)
            found.thicker = wire(d, std::nullopt, wireLength);
    }
    return found;
}

WireNeighbours nearestAwgWires(double wireDiameter, double wireLength)
{
    WireNeighbours found;
    for (int gauge = kThinnestGauge; gauge >= kThickestGauge; --gauge) { // thin to thick
        const double d = awgDiameter(gauge);
        if (d <= wireDiameter)
            found.thinner = wire(d, gauge, wireLength);
        if (d >= wireDiameter && !found.thicker)
            found.thicker = wire(d, gauge, wireLength);
    }
    return found;
}

} // namespace zp
