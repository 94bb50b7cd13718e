// What a design sheet's curves cost: every branch's magnitude and phase, the
// sum's magnitude and phase and the impedance, at the sheet's 400 frequencies.
#include "calc/crossover_2way_12db.h"
#include "calc/crossover_3way_12db.h"
#include "calc/network.h"
#include "calc/sheet_analysis.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace zp::network;

constexpr std::size_t kPoints = 400;

// The arrays a sheet keeps, filled in place on every redraw.
struct Curves {
    explicit Curves(std::size_t branches)
        : transfers(branches * kPoints), sums(kPoints), inputs(kPoints), db(branches * kPoints),
          degrees(branches * kPoints), sumDb(kPoints), sumDegrees(kPoints), impedance(kPoints)
    {
        logFrequencies(frequencies);
    }
    std::vector<double> frequencies = std::vector<double>(kPoints);
    std::vector<Complex> transfers, sums, inputs;
    std::vector<double> db, degrees, sumDb, sumDegrees, impedance;
};

void fill(const Network &network, Curves &c)
{
    sweep(network, c.frequencies, c.transfers, c.sums, c.inputs);
    for (std::size_t i = 0; i < c.transfers.size(); ++i) {
        c.db[i] = magnitudeDb(c.transfers[i]);
        c.degrees[i] = phaseDegrees(c.transfers[i]);
    }
    for (std::size_t k = 0; k < kPoints; ++k) {
        c.sumDb[k] = magnitudeDb(c.sums[k]);
        c.sumDegrees[k] = phaseDegrees(c.sums[k]);
        c.impedance[k] = ohms(c.inputs[k]);
    }
}

void run(benchmark::State &state, const Network &network)
{
    Curves curves(network.branches.size());
    for (auto _ : state) {
        fill(network, curves);
        benchmark::DoNotOptimize(curves.db.data());
        benchmark::DoNotOptimize(curves.impedance.data());
        benchmark::ClobberMemory();
    }
}

void Sheet2Way12dB(benchmark::State &state)
{
    const std::vector<std::u16string_view> inputs{u"2500", u"6", u"4"};
    run(state, zp::crossover_2way_12db::network(*zp::crossover_2way_12db::design(inputs)));
}
BENCHMARK(Sheet2Way12dB)->Unit(benchmark::kMicrosecond);

void Sheet3Way12dB(benchmark::State &state)
{
    const std::vector<std::u16string_view> inputs{u"500", u"4000", u"6", u"8", u"4"};
    run(state, zp::crossover_3way_12db::network(*zp::crossover_3way_12db::design(inputs)));
}
BENCHMARK(Sheet3Way12dB)->Unit(benchmark::kMicrosecond);

// Without the phase curves, whose arctangents cost about as much as the rest.
void Sheet3Way12dBMagnitudes(benchmark::State &state)
{
    const std::vector<std::u16string_view> inputs{u"500", u"4000", u"6", u"8", u"4"};
    const Network network = zp::crossover_3way_12db::network(*zp::crossover_3way_12db::design(inputs));
    Curves c(network.branches.size());
    for (auto _ : state) {
        sweep(network, c.frequencies, c.transfers, c.sums, c.inputs);
        for (std::size_t i = 0; i < c.transfers.size(); ++i)
            c.db[i] = magnitudeDb(c.transfers[i]);
        for (std::size_t k = 0; k < kPoints; ++k) {
            c.sumDb[k] = magnitudeDb(c.sums[k]);
            c.impedance[k] = ohms(c.inputs[k]);
        }
        benchmark::DoNotOptimize(c.db.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Sheet3Way12dBMagnitudes)->Unit(benchmark::kMicrosecond);

// A keystroke on the sheet's calculator: the design, its network and the curves.
void Sheet3Way12dBFromTexts(benchmark::State &state)
{
    const std::vector<std::u16string_view> inputs{u"500", u"4000", u"6", u"8", u"4"};
    Curves curves(3);
    for (auto _ : state) {
        fill(zp::crossover_3way_12db::network(*zp::crossover_3way_12db::design(inputs)), curves);
        benchmark::DoNotOptimize(curves.db.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Sheet3Way12dBFromTexts)->Unit(benchmark::kMicrosecond);

// What the sheet computes on a keystroke for its plots: every curve with the
// computed parts and with E12 parts.
void SheetCurves3Way12dBExactAndE12(benchmark::State &state)
{
    const std::vector<std::u16string_view> inputs{u"500", u"4000", u"6", u"8", u"4"};
    const Network network = zp::crossover_3way_12db::network(*zp::crossover_3way_12db::design(inputs));
    std::vector<double> frequencies(kPoints);
    logFrequencies(frequencies);
    for (auto _ : state) {
        zp::CircuitCurves exact = zp::curvesOf(network, frequencies, zp::CircuitPurpose::Crossover);
        zp::CircuitCurves standard =
            zp::curvesOf(zp::standardised(network, zp::Series::E12), frequencies, zp::CircuitPurpose::Crossover);
        benchmark::DoNotOptimize(exact.decibels.data());
        benchmark::DoNotOptimize(standard.degrees.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SheetCurves3Way12dBExactAndE12)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
