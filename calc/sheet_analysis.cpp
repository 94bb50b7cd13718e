#include "calc/sheet_analysis.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <vector>

namespace zp {

network::Network standardised(network::Network circuit, Series series)
{
    for (network::Branch &branch : circuit.branches)
        for (network::Section &section : branch.sections)
            for (network::Part &part : section.parts)
                if (!part.name.empty())
                    part.value = nearestStandard(part.value, series).value;
    return circuit;
}

std::optional<Crossing> crossing(const network::Network &circuit, std::size_t a, std::size_t b, double near)
{
    std::vector<network::Complex> transfers(circuit.branches.size());
    auto gapAt = [&](double f) {
        network::Complex sum, input;
        network::evaluate(circuit, f, transfers, sum, input);
        return std::norm(transfers[a]) - std::norm(transfers[b]);
    };
    const double lowest = std::min(network::kLowestFrequency, near / 1000);
    const double highest = std::max(network::kHighestFrequency, near * 1000);
    const int steps = int(std::ceil(50 * std::log10(highest / lowest)));
    const double ratio = std::pow(highest / lowest, 1.0 / steps);
    std::optional<double> best;
    double f = lowest, gap = gapAt(f);
    for (int k = 0; k < steps; ++k) {
        const double next = f * ratio, nextGap = gapAt(next);
        if ((gap <= 0) != (nextGap <= 0) && (!best || std::abs(std::log(f / near)) < std::abs(std::log(*best / near))))
            best = f;
        f = next;
        gap = nextGap;
    }
    if (!best)
        return std::nullopt;
    double low = *best, high = *best * ratio;
    const bool lowBelow = gapAt(low) <= 0;
    for (int i = 0; i < 60; ++i) {
        const double middle = std::sqrt(low * high);
        ((gapAt(middle) <= 0) == lowBelow ? low : high) = middle;
    }
    const double at = std::sqrt(low * high);
    gapAt(at);
    return Crossing{at, network::magnitudeDb(transfers[a])};
}

int decimalsToShow(double typedHz)
{
    // A typed frequency comes stored as a 6-byte real, some twelve digits: nine
    // decimals tell every typed text. The stored 0.0001 lies a hair below 10⁻⁴,
    // so its decade is read with a margin.
    int decimals = std::clamp(2 - int(std::floor(std::log10(typedHz) + 1e-9)), 0, 9);
    const auto off = [&](int d) {
        const double scale = std::pow(10.0, d);
        return std::abs(std::round(typedHz * scale) / scale - typedHz);
    };
    while (decimals < 9 && off(decimals) > 1e-9 * typedHz)
        ++decimals;
    return decimals;
}

namespace {

using network::Complex;

Complex reciprocal(Complex z)
{
    const double scale = 1.0 / std::norm(z);
    return {z.real() * scale, -z.imag() * scale};
}

} // namespace

// The ladder is walked from the driver back, with the driver's voltage 1: the
// source voltage v that gives it is 1/H, so the branch's level is
// −10·log10|v|² and its phase that of polarity·conj(v).
CircuitCurves curvesOf(network::Network circuit, std::span<const double> frequencies, CircuitPurpose purpose)
{
    const std::size_t n = frequencies.size(), branches = circuit.branches.size();
    const bool magnitudes = purpose != CircuitPurpose::Compensation, phases = branches > 1;
    CircuitCurves c{std::move(circuit), {}, {}, {}, {}, std::vector<double>(n)};
    if (magnitudes)
        c.decibels.resize(branches * n);
    if (phases) {
        c.degrees.resize(branches * n);
        c.sumDecibels.resize(n);
        c.sumDegrees.resize(n);
    }
    constexpr double kDecibelsPerNeper = 10.0 / std::numbers::ln10; // of |h|²
    for (std::size_t k = 0; k < n; ++k) {
        const double omega = 2.0 * std::numbers::pi * frequencies[k];
        Complex sum = 0.0, admittance = 0.0;
        for (std::size_t b = 0; b < branches; ++b) {
            const network::Branch &branch = c.circuit.branches[b];
            Complex v = 1.0;
            Complex i = reciprocal(network::impedance(branch.load, omega));
            for (auto s = branch.sections.rbegin(); s != branch.sections.rend(); ++s) {
                const Complex z = network::impedance(s->parts[0], omega) + network::impedance(s->parts[1], omega);
                if (s->placement == network::Section::Placement::Series)
                    v += i * z;
                else
                    i += v * reciprocal(z);
            }
            const double norm = std::norm(v);
            const Complex perVolt = double(branch.polarity) / norm * std::conj(v); // the transfer H
            if (magnitudes)
                c.decibels[b * n + k] = -kDecibelsPerNeper * std::log(norm);
            if (phases)
                c.degrees[b * n + k] = network::phaseDegrees(perVolt);
            sum += perVolt;
            admittance += i * std::conj(v) / norm;
        }
        c.ohms[k] = 1.0 / std::abs(admittance);
        if (phases) {
            c.sumDecibels[k] = network::magnitudeDb(sum);
            c.sumDegrees[k] = network::phaseDegrees(sum);
        }
    }
    return c;
}

namespace {

std::vector<PartValues> partValues(const network::Network &circuit, Series series)
{
    std::vector<PartValues> parts;
    for (const network::Branch &branch : circuit.branches)
        for (const network::Section &section : branch.sections)
            for (const network::Part &part : section.parts)
                if (!part.name.empty())
                    parts.push_back({part.name, part.value, nearestStandard(part.value, series)});
    return parts;
}

CircuitAnalysis analyseCircuit(const SheetModel &model, Series series)
{
    const network::Network &circuit = *model.network;
    CircuitAnalysis a{model.purpose, series, std::vector<double>(kSheetPoints), model.crossovers, {}, {}, {}, {}, {}, {}, {}};
    network::logFrequencies(a.frequencies);

    a.bands.resize(circuit.branches.size());
    std::iota(a.bands.begin(), a.bands.end(), std::size_t{0});
    std::ranges::stable_sort(a.bands, {}, [&](std::size_t b) { return int(circuit.branches[b].role); });

    a.exact = curvesOf(circuit, a.frequencies, model.purpose);
    if (series != Series::Exact)
        a.standard = curvesOf(standardised(circuit, series), a.frequencies, model.purpose);
    a.parts = partValues(circuit, series);

    switch (model.purpose) {
    case CircuitPurpose::Crossover:
        for (std::size_t i = 0; i + 1 < a.bands.size() && !model.crossovers.empty(); ++i) {
            const std::size_t lower = a.bands[i], upper = a.bands[i + 1];
            // The i-th pair of bands was typed as the i-th crossover frequency.
            const double typed = model.crossovers[std::min(i, model.crossovers.size() - 1)];
            a.crossovers.push_back({circuit.branches[lower].role, circuit.branches[upper].role, typed,
                                    crossing(circuit, lower, upper, typed),
                                    a.standard ? crossing(a.standard->circuit, lower, upper, typed) : std::nullopt});
        }
        break;
    case CircuitPurpose::Attenuator: {
        // R1 in the line, R2 across the driver.
        const double r1 = circuit.branches[0].sections.at(0).parts[0].value;
        const double r2 = circuit.branches[0].sections.at(1).parts[0].value;
        a.attenuation = Attenuation{r1 * r2 / (r1 + r2), a.exact.ohms.front()};
        break;
    }
    case CircuitPurpose::Compensation:
        a.driverOhms.resize(a.frequencies.size());
        std::ranges::transform(a.frequencies, a.driverOhms.begin(), [&](double f) {
            return std::abs(network::impedance(circuit.branches[0].load, 2.0 * std::numbers::pi * f));
        });
        break;
    }
    return a;
}

CoilReport coilReport(const CoilModel &coil)
{
    const CoilFigures figures = coilFigures(coil.turns, coil.meanRadius, coil.wireDiameter,
                                            coil.driverImpedance.value_or(kAssumedDriverImpedance));
    CoilReport report{coil, figures, nearestNominalWires(coil.wireDiameter, figures.wireLength),
                      nearestAwgWires(coil.wireDiameter, figures.wireLength), true};
    // A wire beyond every table, or a coil heavier than a builder can handle, is no coil to wind.
    report.windable = report.awg.thinner && report.awg.thicker && figures.mass <= kHeaviestSensibleCoil;
    return report;
}

} // namespace

const PartValues *CircuitAnalysis::part(std::string_view name) const
{
    const auto found = std::ranges::find(parts, name, &PartValues::name);
    return found == parts.end() ? nullptr : &*found;
}

SheetAnalysis analyse(const SheetModel &model, Series series)
{
    SheetAnalysis analysis;
    if (model.network)
        analysis.circuit = analyseCircuit(model, series);
    else if (model.coil)
        analysis.coil = coilReport(*model.coil);
    return analysis;
}

} // namespace zp
