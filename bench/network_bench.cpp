// What a design sheet's numbers cost on a keystroke: every curve (each
// branch's level and phase, the sum's, the impedance) at the sheet's 400
// frequencies with the computed parts and with E12 parts, and the whole
// analysis with the crossings and the parts. And the minimum phase of a
// measured response of 500 points, which a driver's response file needs. And
// the parts to buy: the corrected design and the best E12 combination, and
// what each part must stand. And the spread of 1000 builds from parts within
// their tolerances. And every coil of a design wound by the inductor
// design's rules, its wire's resistance put beside it.
#include "calc/band_additions.h"
#include "calc/crossover_2way_12db.h"
#include "calc/crossover_3way_12db.h"
#include "calc/driver_load.h"
#include "calc/driver_model.h"
#include "calc/network.h"
#include "calc/part_ratings.h"
#include "calc/parts_fit.h"
#include "calc/sheet_analysis.h"
#include "calc/tolerance_spread.h"
#include "calc/wound_coil.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace {

using namespace zp;

const std::vector<std::u16string_view> k2way{u"2500", u"6", u"4"};
const std::vector<std::u16string_view> k3way{u"500", u"4000", u"6", u"8", u"4"};

void curves(benchmark::State &state, const network::Network &circuit)
{
    std::vector<double> frequencies(kSheetPoints);
    network::logFrequencies(frequencies);
    for (auto _ : state) {
        CircuitCurves exact = curvesOf(circuit, frequencies, CircuitPurpose::Crossover);
        CircuitCurves standard = curvesOf(standardised(circuit, Series::E12), frequencies, CircuitPurpose::Crossover);
        benchmark::DoNotOptimize(exact.decibels.data());
        benchmark::DoNotOptimize(standard.degrees.data());
        benchmark::ClobberMemory();
    }
}

void SheetCurves2Way12dB(benchmark::State &state)
{
    curves(state, crossover_2way_12db::network(*crossover_2way_12db::design(k2way)));
}
BENCHMARK(SheetCurves2Way12dB)->Unit(benchmark::kMicrosecond);

void SheetCurves3Way12dB(benchmark::State &state)
{
    curves(state, crossover_3way_12db::network(*crossover_3way_12db::design(k3way)));
}
BENCHMARK(SheetCurves3Way12dB)->Unit(benchmark::kMicrosecond);

// A keystroke's whole analysis: the curves, the standard parts and the four
// crossings (two with E12 parts), which search beyond the axis and bisect.
void SheetAnalysis3Way12dB(benchmark::State &state)
{
    for (auto _ : state) {
        const SheetModel model{crossover_3way_12db::network(*crossover_3way_12db::design(k3way)),
                               CircuitPurpose::Crossover, {500, 4000}, std::nullopt};
        SheetAnalysis analysis = analyse(model, Series::E12);
        benchmark::DoNotOptimize(analysis.circuit->crossovers.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SheetAnalysis3Way12dB)->Unit(benchmark::kMicrosecond);

// Three measured drivers, each an impedance and a response of 500 points
// from 10 Hz to 40 kHz made from a model, as the sheet holds them once chosen.
DriverModel driverModel(double re, double le, double fs, double sensitivity)
{
    DriverModel m;
    m.re = re;
    m.le = le;
    m.fs = fs;
    m.qms = 4;
    m.qes = 0.45;
    m.sensitivity = sensitivity;
    return m;
}

std::pair<Measurement, Measurement> measured(const DriverModel &model)
{
    Measurement zma{MeasurementKind::Impedance, std::vector<double>(500), {}, {}};
    network::logFrequencies(zma.frequencies);
    Measurement frd{MeasurementKind::Response, zma.frequencies, {}, {}};
    for (const double f : zma.frequencies) {
        const std::complex<double> z = impedance(model, 2 * std::numbers::pi * f);
        const std::complex<double> p = acousticResponse(model, 2 * std::numbers::pi * f);
        zma.magnitudes.push_back(std::abs(z));
        zma.phasesDegrees.push_back(std::arg(z) * 180 / std::numbers::pi);
        frd.magnitudes.push_back(20 * std::log10(std::abs(p)));
        frd.phasesDegrees.push_back(std::arg(p) * 180 / std::numbers::pi);
    }
    return {zma, frd};
}

std::shared_ptr<const DriverLoad> measuredDriver(const DriverModel &model)
{
    auto [zma, frd] = measured(model);
    return DriverLoad::fromMeasurements(NamedMeasurement{"d.zma", std::move(zma)}, NamedMeasurement{"d.frd", std::move(frd)});
}

CircuitDrivers threeMeasuredDrivers()
{
    CircuitDrivers drivers;
    drivers[std::size_t(network::Role::Woofer)] = measuredDriver(driverModel(6.2, 0.9, 38, 88));
    drivers[std::size_t(network::Role::Midrange)] = measuredDriver(driverModel(7.4, 0.3, 90, 90));
    drivers[std::size_t(network::Role::Tweeter)] = measuredDriver(driverModel(5.0, 0.05, 900, 91));
    return drivers;
}

// A keystroke's curves into three measured drivers: the same walk, with the
// drivers' values ready on the sheet's frequencies, plus the nominal reference.
void SheetCurves3Way12dBMeasured(benchmark::State &state)
{
    const CircuitDrivers drivers = threeMeasuredDrivers();
    const network::Network circuit = crossover_3way_12db::network(*crossover_3way_12db::design(k3way));
    const network::Network loaded = withDrivers(circuit, drivers);
    const std::span<const double> frequencies = network::sheetFrequencies();
    for (auto _ : state) {
        CircuitCurves exact = curvesOf(loaded, frequencies, CircuitPurpose::Crossover);
        CircuitCurves standard = curvesOf(standardised(loaded, Series::E12), frequencies, CircuitPurpose::Crossover);
        CircuitCurves nominal = curvesOf(circuit, frequencies, CircuitPurpose::Crossover);
        benchmark::DoNotOptimize(exact.decibels.data());
        benchmark::DoNotOptimize(standard.degrees.data());
        benchmark::DoNotOptimize(nominal.ohms.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SheetCurves3Way12dBMeasured)->Unit(benchmark::kMicrosecond);

// The same sheet's whole analysis, with the crossings into the drivers.
void SheetAnalysis3Way12dBMeasured(benchmark::State &state)
{
    const CircuitDrivers drivers = threeMeasuredDrivers();
    for (auto _ : state) {
        const SheetModel model{crossover_3way_12db::network(*crossover_3way_12db::design(k3way)),
                               CircuitPurpose::Crossover, {500, 4000}, std::nullopt};
        SheetAnalysis analysis = analyse(model, Series::E12, drivers);
        benchmark::DoNotOptimize(analysis.circuit->crossovers.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SheetAnalysis3Way12dBMeasured)->Unit(benchmark::kMicrosecond);

// Each band's place on a baffle of 250 × 400 mm, at a depth: made once per change of it.
CircuitAcoustics threePlacedBands()
{
    CircuitAcoustics acoustics;
    const double depths[] = {30, 15, 0}, heights[] = {-0.1, 0.03, 0.13};
    for (std::size_t b = 0; b < 3; ++b)
        acoustics[b] = BandAcoustics::make({depths[b] * 1e-3 / baffle::kSpeedOfSound, b == 1,
                                            baffle::Diffraction::rectangle(0.25, 0.4, 0, heights[b])});
    return acoustics;
}

void BandAcousticsOnBaffle(benchmark::State &state)
{
    for (auto _ : state) {
        CircuitAcoustics acoustics = threePlacedBands();
        benchmark::DoNotOptimize(acoustics[0].get());
    }
}
BENCHMARK(BandAcousticsOnBaffle)->Unit(benchmark::kMicrosecond);

// The keystroke's curves and the whole analysis into the same drivers, each placed on the baffle.
void SheetCurves3Way12dBMeasuredPlaced(benchmark::State &state)
{
    const network::Network circuit = crossover_3way_12db::network(*crossover_3way_12db::design(k3way));
    const network::Network loaded = withAcoustics(withDrivers(circuit, threeMeasuredDrivers()), threePlacedBands());
    const std::span<const double> frequencies = network::sheetFrequencies();
    for (auto _ : state) {
        CircuitCurves exact = curvesOf(loaded, frequencies, CircuitPurpose::Crossover);
        CircuitCurves standard = curvesOf(standardised(loaded, Series::E12), frequencies, CircuitPurpose::Crossover);
        CircuitCurves nominal = curvesOf(circuit, frequencies, CircuitPurpose::Crossover);
        benchmark::DoNotOptimize(exact.decibels.data());
        benchmark::DoNotOptimize(standard.degrees.data());
        benchmark::DoNotOptimize(nominal.ohms.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SheetCurves3Way12dBMeasuredPlaced)->Unit(benchmark::kMicrosecond);

void SheetAnalysis3Way12dBMeasuredPlaced(benchmark::State &state)
{
    const CircuitDrivers drivers = threeMeasuredDrivers();
    const CircuitAcoustics acoustics = threePlacedBands();
    for (auto _ : state) {
        const SheetModel model{crossover_3way_12db::network(*crossover_3way_12db::design(k3way)),
                               CircuitPurpose::Crossover, {500, 4000}, std::nullopt};
        SheetAnalysis analysis = analyse(model, Series::E12, drivers, acoustics);
        benchmark::DoNotOptimize(analysis.circuit->crossovers.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SheetAnalysis3Way12dBMeasuredPlaced)->Unit(benchmark::kMicrosecond);

// The bands of 1000 builds into three measured drivers, each part within
// its tolerance, and the pair's figure: the target is 50 ms.
void ToleranceSpread3Way12dBMeasured(benchmark::State &state)
{
    const network::Network loaded =
        withDrivers(crossover_3way_12db::network(*crossover_3way_12db::design(k3way)), threeMeasuredDrivers());
    for (auto _ : state) {
        std::optional<ToleranceSpread> spread = toleranceSpread(loaded, network::sheetFrequencies());
        benchmark::DoNotOptimize(spread->sumHighDecibels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ToleranceSpread3Way12dBMeasured)->Unit(benchmark::kMicrosecond);

// Choosing a measured driver: its two files of 500 points, the response
// without phase, brought onto the sheet's frequencies.
void DriverOntoSheet500(benchmark::State &state)
{
    auto [zma, frd] = measured(driverModel(6.2, 0.9, 38, 88));
    frd.phasesDegrees.clear();
    for (auto _ : state) {
        auto driver = DriverLoad::fromMeasurements(withPhase("d.zma", zma), withPhase("d.frd", frd));
        benchmark::DoNotOptimize(driver->onGrid().responseRe.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(DriverOntoSheet500)->Unit(benchmark::kMicrosecond);

// The corrected design, the best E12 combination beside rounding, and the
// four sets' errors and crossings, into the nominal loads.
void partsFit(benchmark::State &state, const SheetModel &model, const CircuitDrivers &drivers = {})
{
    const network::Network loaded = withDrivers(*model.network, drivers, model.crossovers);
    for (auto _ : state) {
        std::optional<PartsFit> fit = fitParts(model, loaded, Series::E12);
        benchmark::DoNotOptimize(fit->parts.data());
        benchmark::ClobberMemory();
    }
}

void PartsFit2Way12dB(benchmark::State &state)
{
    partsFit(state, SheetModel{crossover_2way_12db::network(*crossover_2way_12db::design(k2way)),
                               CircuitPurpose::Crossover, {2500}, std::nullopt});
}
BENCHMARK(PartsFit2Way12dB)->Unit(benchmark::kMicrosecond);

// The same into models of a woofer and a tweeter, their impedances far from
// the nominal resistances.
void PartsFit2Way12dBDrivers(benchmark::State &state)
{
    DriverModel woofer{5.6, 0.9, 38, 3.2, 0.45, {}, {}, 88};
    DriverModel tweeter{4.7, 0.05, 800, 2.5, 1.2, {}, {}, 90};
    CircuitDrivers drivers{};
    drivers[std::size_t(network::Role::Woofer)] = DriverLoad::fromModel(woofer);
    drivers[std::size_t(network::Role::Tweeter)] = DriverLoad::fromModel(tweeter);
    partsFit(state,
             SheetModel{crossover_2way_12db::network(*crossover_2way_12db::design(k2way)), CircuitPurpose::Crossover,
                        {2500}, std::nullopt},
             drivers);
}
BENCHMARK(PartsFit2Way12dBDrivers)->Unit(benchmark::kMicrosecond);

void PartsFit3Way12dB(benchmark::State &state)
{
    partsFit(state, SheetModel{crossover_3way_12db::network(*crossover_3way_12db::design(k3way)),
                               CircuitPurpose::Crossover, {500, 4000}, std::nullopt});
}
BENCHMARK(PartsFit3Way12dB)->Unit(benchmark::kMicrosecond);

// The same into three measured drivers of 500 points each.
void PartsFit3Way12dBMeasured(benchmark::State &state)
{
    partsFit(state,
             SheetModel{crossover_3way_12db::network(*crossover_3way_12db::design(k3way)), CircuitPurpose::Crossover,
                        {500, 4000}, std::nullopt},
             threeMeasuredDrivers());
}
BENCHMARK(PartsFit3Way12dBMeasured)->Unit(benchmark::kMicrosecond);

// Fitted to the sound: the three-way design into three measured drivers
// with an attenuator before the midrange and the tweeter, every part at
// once against each band's acoustic target and their sum. The corrected
// design alone (exact values: no search), its target 50 ms; with the best
// E12 combination searched beside rounding, 300 ms.
void acousticFit(benchmark::State &state, Series series)
{
    const CircuitDrivers drivers = threeMeasuredDrivers();
    SheetModel model{crossover_3way_12db::network(*crossover_3way_12db::design(k3way)), CircuitPurpose::Crossover,
                     {500, 4000}, std::nullopt};
    CircuitAdditions additions;
    additions[std::size_t(network::Role::Midrange)].attenuator = true;
    additions[std::size_t(network::Role::Tweeter)].attenuator = true;
    const std::optional<double> level = targetLevelOf(*model.network, drivers, model.crossovers, std::nullopt);
    model.network = withAdditions(*model.network, true, drivers, additions, model.crossovers, level);
    const network::Network loaded = withDrivers(*model.network, drivers, model.crossovers);
    for (auto _ : state) {
        std::optional<PartsFit> fit = fitParts(model, loaded, series, {}, level);
        if (!fit || !fit->acoustic)
            state.SkipWithError("not fitted to the sound");
        benchmark::DoNotOptimize(fit->parts.data());
        benchmark::ClobberMemory();
    }
}
void AcousticFitCorrected3Way12dBTwoPads(benchmark::State &state) { acousticFit(state, Series::Exact); }
BENCHMARK(AcousticFitCorrected3Way12dBTwoPads)->Unit(benchmark::kMicrosecond);
void AcousticFitBest3Way12dBTwoPads(benchmark::State &state) { acousticFit(state, Series::E12); }
BENCHMARK(AcousticFitBest3Way12dBTwoPads)->Unit(benchmark::kMicrosecond);

// What every part of the three-way design must stand, and what each of its
// three measured drivers receives, at 100 W: the sine's worst over the
// sheet's frequencies and finer around it, and the pink-noise program.
void PartRatings3Way12dBMeasured(benchmark::State &state)
{
    const network::Network loaded =
        withDrivers(crossover_3way_12db::network(*crossover_3way_12db::design(k3way)), threeMeasuredDrivers());
    for (auto _ : state) {
        PartRatings ratings = rateParts(loaded);
        benchmark::DoNotOptimize(ratings.parts.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PartRatings3Way12dBMeasured)->Unit(benchmark::kMicrosecond);

// The three-way 12 dB design's four coils, each through the inductor design's
// and the inductance check's recalculations, and the circuit with their wires.
void WoundCoils3Way12dB(benchmark::State &state)
{
    const network::Network circuit = crossover_3way_12db::network(*crossover_3way_12db::design(k3way));
    for (auto _ : state) {
        const std::vector<wound_coil::WoundCoil> coils = wound_coil::windCoils(circuit);
        network::Network wound = wound_coil::withWoundCoils(circuit, coils);
        benchmark::DoNotOptimize(wound.branches.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(WoundCoils3Way12dB)->Unit(benchmark::kMicrosecond);

// A woofer's response, 500 points log-spaced from 10 Hz to 40 kHz: a
// second-order high-pass at 45 Hz and a first-order roll-off at 3 kHz.
void MinimumPhase500(benchmark::State &state)
{
    std::vector<double> frequencies(500), decibels(500);
    network::logFrequencies(frequencies);
    for (std::size_t k = 0; k < frequencies.size(); ++k) {
        const std::complex<double> s{0, frequencies[k] / 45};
        decibels[k] = network::magnitudeDb(s * s / (s * s + s / 0.7 + 1.0) / std::complex<double>{1, frequencies[k] / 3000});
    }
    for (auto _ : state) {
        std::vector<double> phase = minimumPhaseDegrees(frequencies, decibels);
        benchmark::DoNotOptimize(phase.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(MinimumPhase500)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
