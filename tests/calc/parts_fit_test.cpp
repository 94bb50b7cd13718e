// The parts to buy: the design corrected to its target, and the best
// combination of standard values beside rounding each corrected part.
#include "calc/calculator_table.h"
#include "calc/measurement_file.h"
#include "calc/parts_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace zp;

constexpr double kTwoPi = 2 * std::numbers::pi;

SheetModel modelOf(std::string_view windowClass, const std::vector<std::u16string> &texts)
{
    const std::vector<std::u16string_view> views(texts.begin(), texts.end());
    const std::optional<SheetModel> model = formulaOfClass(windowClass)->sheetModel(views);
    EXPECT_TRUE(model && model->network);
    return *model;
}

PartsFit fitted(const SheetModel &model, Series series = Series::E12)
{
    const std::optional<PartsFit> fit = fitParts(model, *model.network, series);
    EXPECT_TRUE(fit);
    return fit.value_or(PartsFit{});
}

double valueOf(const PartsFit &fit, std::string_view name, double FittedPart::*which)
{
    for (const FittedPart &part : fit.parts)
        if (part.name == name)
            return part.*which;
    ADD_FAILURE() << "no part " << name;
    return 0;
}

} // namespace

// Into its nominal loads a two-way design is exactly its calculator's
// alignment, an L-pad exactly its attenuation into Rv with Rv as its load, a
// compensation exactly a flat Z: nothing is left to correct.
TEST(PartsFit, ADesignThatMeetsItsTargetStaysAsItIs)
{
    struct Row {
        std::string_view windowClass;
        std::vector<std::u16string> texts;
    } const rows[] = {
        {"Tzuvario1", {u"3000", u"8", u"8"}},   {"Tzuvario1", {u"150", u"4", u"16"}},
        {"Tzuvario3", {u"2500", u"6", u"4"}},   {"Tzuvario3", {u"800", u"8", u"3.2"}},
        {"TZuvario5", {u"2500", u"6", u"4"}},   {"TZuvario5", {u"12000", u"16", u"2"}},
        {"Tzuvario6", {u"6", u"8"}},            {"Tzuvario6", {u"24.5", u"4"}},
        {"TZuvario7", {u"6", u"0.5"}},          {"TZuvario7", {u"3.3", u"2.2"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.windowClass);
        const PartsFit fit = fitted(modelOf(row.windowClass, row.texts));
        ASSERT_FALSE(fit.parts.empty());
        for (const FittedPart &part : fit.parts)
            EXPECT_NEAR(part.corrected / part.computed, 1.0, 1e-3) << part.name;
        EXPECT_LT(fit.computed.errorDb, 0.01);
        EXPECT_LT(fit.corrected.errorDb, 0.01);
    }
}

// Three-way first order at r = f2/f1 = 1.5, 8 Ohm everywhere. The
// calculator's bands cross at f1·√(r/(1+r)) and f2·√((1+r)/r); the corrected
// midrange is the series circuit whose band-pass is −3 dB at f1 and f2:
// L = R/(ω2 − ω1), C = (ω2 − ω1)/(R·ω1·ω2), and crosses there at −3 dB.
TEST(PartsFit, AThreeWayFirstOrderDesignIsMovedToItsTypedFrequencies)
{
    const double f1 = 2000, f2 = 3000, r = 1.5, ohms = 8;
    const PartsFit fit = fitted(modelOf("Tzuvario2", {u"2000", u"3000", u"8", u"8", u"8"}));
    ASSERT_EQ(fit.computed.crossings.size(), 2u);
    ASSERT_TRUE(fit.computed.crossings[0] && fit.computed.crossings[1]);
    EXPECT_NEAR(fit.computed.crossings[0]->frequency, f1 * std::sqrt(r / (1 + r)), 0.01);
    EXPECT_NEAR(fit.computed.crossings[1]->frequency, f2 * std::sqrt((1 + r) / r), 0.01);

    const double band = kTwoPi * (f2 - f1);
    EXPECT_NEAR(valueOf(fit, "L2", &FittedPart::corrected), ohms / band * 1e3, 1e-3 * ohms / band * 1e3);
    const double c1 = band / (ohms * kTwoPi * f1 * kTwoPi * f2) * 1e6;
    EXPECT_NEAR(valueOf(fit, "C1", &FittedPart::corrected), c1, 1e-3 * c1);

    ASSERT_EQ(fit.corrected.crossings.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(fit.corrected.crossings[i]);
        EXPECT_NEAR(fit.corrected.crossings[i]->frequency / (i == 0 ? f1 : f2), 1.0, 0.01);
        EXPECT_NEAR(fit.corrected.crossings[i]->levelDb, -10 * std::log10(2.0), 0.01);
    }
    EXPECT_LT(fit.corrected.errorDb, 0.01);
}

// Three-way second order, unequal drivers: the midrange's ladder (C1s and L2s
// in the line, C2s and L1s across Rs) gives the square of the band-pass M1
// with B = ω2 − ω1 and ω0² = ω1·ω2 exactly for L2s = 2Rs/B,
// C1s = B/(2Rs·ω0²), C2s = 1/(2B·Rs), L1s = 2B·Rs/ω0² (matching the
// coefficients of its transfer); its level there is −6 dB at f1 and f2, and
// its crossings are there. The woofer and tweeter are the calculator's.
TEST(PartsFit, AThreeWaySecondOrderMidrangeBecomesTheSquaredBandPass)
{
    struct Row {
        double f1, f2, rs;
        std::vector<std::u16string> texts;
    } const rows[] = {
        {2000, 3000, 8, {u"2000", u"3000", u"8", u"8", u"8"}},
        {500, 4000, 6, {u"500", u"4000", u"4", u"6", u"8"}},
    };
    for (const Row &row : rows) {
        const PartsFit fit = fitted(modelOf("Tzuvario4", row.texts));
        const double w1 = kTwoPi * row.f1, w2 = kTwoPi * row.f2, b = w2 - w1, w0Squared = w1 * w2;
        const struct {
            std::string_view name;
            double value;
        } expected[] = {{"L2s", 2 * row.rs / b * 1e3},
                        {"C1s", b / (2 * row.rs * w0Squared) * 1e6},
                        {"C2s", 1 / (2 * b * row.rs) * 1e6},
                        {"L1s", 2 * b * row.rs / w0Squared * 1e3}};
        for (const auto &part : expected)
            EXPECT_NEAR(valueOf(fit, part.name, &FittedPart::corrected), part.value, 1e-3 * part.value) << part.name;
        for (std::string_view name : {"L1", "C1", "L2", "C2"})
            EXPECT_NEAR(valueOf(fit, name, &FittedPart::corrected) / valueOf(fit, name, &FittedPart::computed), 1.0,
                        1e-3) << name;
        ASSERT_EQ(fit.corrected.crossings.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            ASSERT_TRUE(fit.corrected.crossings[i]);
            EXPECT_NEAR(fit.corrected.crossings[i]->frequency / (i == 0 ? row.f1 : row.f2), 1.0, 0.01);
            EXPECT_NEAR(fit.corrected.crossings[i]->levelDb, -20 * std::log10(2.0), 0.02);
        }
    }
}

// Random designs in every circuit calculator and every series: the best
// combination is made of the series' values and never strays further than
// rounding each corrected part; with Exact both are the corrected design.
TEST(PartsFit, TheBestCombinationIsNeverWorseThanRounding)
{
    std::mt19937 random(20261216);
    auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    auto text = [](double value, int decimals) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
        return std::u16string(buffer, buffer + std::char_traits<char>::length(buffer));
    };
    auto frequency = [&] { return text(std::exp(uniform(std::log(40.0), std::log(15000.0))), 0); };
    auto resistance = [&] { return text(uniform(2, 16), 1); };
    int designs = 0;
    for (const CalculatorFormula &calculator : calculatorFormulas()) {
        if (calculator.parts.empty())
            continue;
        for (int i = 0; i < 12; ++i) {
            std::vector<std::u16string> texts;
            if (calculator.inputs.size() == 3) {
                texts = {frequency(), resistance(), resistance()};
            } else if (calculator.inputs.size() == 5) {
                const double f1 = std::exp(uniform(std::log(40.0), std::log(5000.0)));
                texts = {text(f1, 0), text(f1 * uniform(1.05, 20), 0), resistance(), resistance(), resistance()};
            } else if (calculator.windowClass == "Tzuvario6") {
                texts = {text(uniform(0.5, 40), 1), resistance()};
            } else {
                texts = {resistance(), text(uniform(0.05, 3), 2)};
            }
            const SheetModel model = modelOf(calculator.windowClass, texts);
            for (const Series series : {Series::E6, Series::E12, Series::E24, Series::Exact}) {
                SCOPED_TRACE(std::string(calculator.windowClass) + " design " + std::to_string(i) + " series " +
                             std::to_string(int(series)));
                const PartsFit fit = fitted(model, series);
                EXPECT_LE(fit.best.errorDb, fit.rounded.errorDb + 1e-9);
                for (const FittedPart &part : fit.parts) {
                    if (series == Series::Exact)
                        EXPECT_EQ(part.best, part.corrected);
                    else
                        EXPECT_EQ(nearestStandard(part.best, series).value, part.best) << part.name;
                }
                ++designs;
            }
        }
    }
    EXPECT_EQ(designs, 7 * 12 * 4);
}

// Where it matters: a three-way 12 dB design at r = 1.5, all 8 Ohm, in E12.
// Rounding each corrected part strays 3.9 dB from the target; the best
// combination keeps within 1.6 dB.
TEST(PartsFit, TheBestCombinationCanBeatRoundingClearly)
{
    const PartsFit fit = fitted(modelOf("Tzuvario4", {u"2000", u"3000", u"8", u"8", u"8"}));
    EXPECT_GT(fit.rounded.errorDb, 3.0);
    EXPECT_LT(fit.best.errorDb, fit.rounded.errorDb - 2.0);
}

// A search asked to stop leaves nothing, even when it has values at hand;
// and a model without a circuit has nothing to fit.
TEST(PartsFit, AStoppedSearchGivesNothing)
{
    const SheetModel model = modelOf("Tzuvario4", {u"500", u"4000", u"6", u"8", u"4"});
    std::stop_source source;
    source.request_stop();
    EXPECT_FALSE(fitParts(model, *model.network, Series::E12, source.get_token()));
    EXPECT_FALSE(fitParts(model, *model.network, Series::Exact, source.get_token()));
    EXPECT_TRUE(fitParts(model, *model.network, Series::E12, std::stop_source{}.get_token()));
    EXPECT_FALSE(fitParts(SheetModel{}, network::Network{}, Series::E12));
}

// Into a real driver the calculator's values are not the best: a woofer and a
// tweeter that are plain 6 Ohm where 8 Ohm was typed want the two-way 12 dB
// alignment for 6 Ohm, L = R/(πf) and C = 1/(4πf·R), which the corrected
// design finds, while the typed values miss the target.
TEST(PartsFit, ARealDriverGetsTheValuesOfItsOwnImpedance)
{
    const double f = 2500, ohms = 6;
    const SheetModel model = modelOf("Tzuvario3", {u"2500", u"8", u"8"});
    DriverModel resistor;
    resistor.re = ohms;
    CircuitDrivers drivers{};
    drivers[std::size_t(network::Role::Woofer)] = DriverLoad::fromModel(resistor);
    drivers[std::size_t(network::Role::Tweeter)] = DriverLoad::fromModel(resistor);
    const std::optional<PartsFit> fit = fitParts(model, withDrivers(*model.network, drivers), Series::E12);
    ASSERT_TRUE(fit);
    const double coil = ohms / (std::numbers::pi * f) * 1e3, capacitor = 1 / (4 * std::numbers::pi * f * ohms) * 1e6;
    for (std::string_view name : {"L", "L1"})
        EXPECT_NEAR(valueOf(*fit, name, &FittedPart::corrected), coil, 1e-3 * coil) << name;
    for (std::string_view name : {"C", "C1"})
        EXPECT_NEAR(valueOf(*fit, name, &FittedPart::corrected), capacitor, 1e-3 * capacitor) << name;
    EXPECT_GT(fit->computed.errorDb, 0.5);
    EXPECT_LT(fit->corrected.errorDb, 0.01);
}

// A midrange that is a plain 6 Ohm where 8 Ohm was typed: its corrected
// ladder is the squared band-pass's for 6 Ohm (the closed forms above with
// Rs = 6), reached from the values for 8 Ohm; at r = 1.2 and r = 3.
TEST(PartsFit, ARealMidrangeGetsTheBandPassOfItsOwnImpedance)
{
    struct Row {
        double f1, f2;
        std::vector<std::u16string> texts;
    } const rows[] = {
        {1000, 1200, {u"1000", u"1200", u"8", u"8", u"8"}},
        {400, 1200, {u"400", u"1200", u"8", u"8", u"8"}},
    };
    const double rs = 6;
    DriverModel resistor;
    resistor.re = rs;
    CircuitDrivers drivers{};
    drivers[std::size_t(network::Role::Midrange)] = DriverLoad::fromModel(resistor);
    for (const Row &row : rows) {
        const SheetModel model = modelOf("Tzuvario4", row.texts);
        const std::optional<PartsFit> fit = fitParts(model, withDrivers(*model.network, drivers), Series::E12);
        ASSERT_TRUE(fit);
        const double w1 = kTwoPi * row.f1, w2 = kTwoPi * row.f2, b = w2 - w1, w0Squared = w1 * w2;
        const struct {
            std::string_view name;
            double value;
        } expected[] = {{"L2s", 2 * rs / b * 1e3},
                        {"C1s", b / (2 * rs * w0Squared) * 1e6},
                        {"C2s", 1 / (2 * b * rs) * 1e6},
                        {"L1s", 2 * b * rs / w0Squared * 1e3}};
        for (const auto &part : expected)
            EXPECT_NEAR(valueOf(*fit, part.name, &FittedPart::corrected), part.value, 1e-3 * part.value) << part.name;
        EXPECT_LT(fit->corrected.errorDb, 0.01);
    }
}

// An L-pad of 40 dB into 8 Ohm is judged at every frequency, though its
// target lies below −30 dB: rounded, its error is the larger of the two
// deviations its resistors give, of the attenuation g = (R2‖Rv)/(R1 + R2‖Rv)
// from 10^(−40/20) and of the load R1 + R2‖Rv from Rv, in dB.
TEST(PartsFit, AnLPadIsJudgedByItsAttenuationAndItsLoad)
{
    const double rv = 8;
    const PartsFit fit = fitted(modelOf("Tzuvario6", {u"40", u"8"}));
    const double r1 = valueOf(fit, "R1", &FittedPart::corrected), r2 = valueOf(fit, "R2", &FittedPart::corrected);
    EXPECT_NEAR(r1 + r2 * rv / (r2 + rv), rv, 1e-6);
    EXPECT_NEAR(r2 * rv / (r2 + rv) / rv, 0.01, 1e-8);
    const double s1 = nearestStandard(r1, Series::E12).value, s2 = nearestStandard(r2, Series::E12).value;
    const double parallel = s2 * rv / (s2 + rv), load = s1 + parallel;
    const double expected = std::max(std::abs(20 * std::log10(parallel / load / 0.01)), std::abs(20 * std::log10(load / rv)));
    EXPECT_GT(expected, 0.05);
    EXPECT_NEAR(fit.rounded.errorDb, expected, 1e-9);
    EXPECT_LE(fit.best.errorDb, fit.rounded.errorDb);
}

// A compensation across a driver that has no inductance to compensate: the
// least squares would take its capacitor to nothing or its resistor to no
// end; each part stops at ten times off its computed value, the one nearest
// to leaving the circuit at that edge.
TEST(PartsFit, ACorrectedPartStaysWithinTenTimesItsIdealValue)
{
    const SheetModel model = modelOf("TZuvario7", {u"6", u"0.5"});
    DriverModel plain;
    plain.re = 6;
    CircuitDrivers drivers{};
    drivers[std::size_t(network::Role::Driver)] = DriverLoad::fromModel(plain);
    const std::optional<PartsFit> fit = fitParts(model, withDrivers(*model.network, drivers), Series::E12);
    ASSERT_TRUE(fit);
    bool atAnEdge = false;
    for (const FittedPart &part : fit->parts) {
        const double factor = part.corrected / part.computed;
        EXPECT_GE(factor, 0.1 * (1 - 1e-12)) << part.name;
        EXPECT_LE(factor, 10 * (1 + 1e-12)) << part.name;
        atAnEdge = atAnEdge || std::abs(std::log10(factor)) > 1 - 1e-9;
    }
    EXPECT_TRUE(atAnEdge);
    EXPECT_LT(fit->corrected.errorDb, fit->computed.errorDb);
}

// The expectations below come from an evaluation of the test's own: each
// branch a chain of ABCD matrices from the amplifier to its driver, the
// targets as parts_fit.h writes them (as complex transfers), the deviations
// on its 1/24-octave axis, the series' values from their table, and the best
// combination by trying every one. Only the loads' impedances (the drivers'
// data) and the ladders' shapes come from the program.
namespace {

using Complex = std::complex<double>;
using Values = std::map<std::string, double>; // by part name

constexpr double kE12[] = {1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2};

std::vector<double> axis()
{
    std::vector<double> f;
    for (int k = 0; 10 * std::exp2(k / 24.0) <= 40000; ++k)
        f.push_back(10 * std::exp2(k / 24.0));
    return f;
}

// A branch's transfer (driver's voltage over the amplifier's) and the
// impedance the amplifier sees, into the load z, with the parts' values.
std::pair<Complex, Complex> chainOf(const network::Branch &branch, const Values &values, double omega, Complex load)
{
    Complex a = 1, b = 0, c = 0, d = 1; // [V, I] at the amplifier = [[a b] [c d]]·[V, I] at the driver
    for (const network::Section &section : branch.sections) {
        Complex z = 0;
        for (const network::Part &part : section.parts) {
            const auto named = values.find(std::string(part.name));
            const double value = named != values.end() ? named->second : part.value;
            switch (part.kind) {
            case network::PartKind::Coil:
                z += Complex(0, omega * value * 1e-3);
                break;
            case network::PartKind::Capacitor:
                z += Complex(0, -1 / (omega * value * 1e-6));
                break;
            case network::PartKind::Resistor:
                z += value;
                break;
            }
        }
        if (section.placement == network::Section::Placement::Series) {
            b += a * z;
            d += c * z;
        } else {
            a += b / z;
            c += d / z;
        }
    }
    return {1.0 / (a + b / load), (a * load + b) / (c * load + d)};
}

// The deviations (dB) of every judged point of the circuit's branches (or of
// the one given) from their targets.
std::vector<double> deviationsOf(const SheetModel &model, const network::Network &loaded, const Values &values,
                                 std::optional<std::size_t> only = std::nullopt)
{
    const Complex j(0, 1);
    auto db = [](Complex h) { return 20 * std::log10(std::abs(h)); };
    std::vector<double> deviations;
    for (std::size_t b = 0; b < loaded.branches.size(); ++b) {
        if (only && b != *only)
            continue;
        const network::Branch &branch = loaded.branches[b];
        const network::Branch &nominal = model.network->branches[b];
        const int sections = int(branch.sections.size());
        std::function<Complex(double)> transfer; // the target's, at f
        std::optional<double> impedanceDb;
        double from = 0;
        if (model.purpose == CircuitPurpose::Crossover) {
            const double f1 = model.crossovers.front(), f2 = model.crossovers.back();
            auto lowPass = [sections](Complex s) {
                return sections == 1 ? 1.0 / (1.0 + s)
                       : sections == 2 ? 1.0 / ((1.0 + s) * (1.0 + s))
                                       : 1.0 / (1.0 + 2.0 * s + 2.0 * s * s + s * s * s);
            };
            if (branch.role == network::Role::Woofer)
                transfer = [=](double f) { return lowPass(j * f / f1); };
            else if (branch.role == network::Role::Tweeter)
                transfer = [=](double f) { return std::pow(j * f / f2, sections) * lowPass(j * f / f2); };
            else if (branch.role == network::Role::Midrange && f2 > f1)
                transfer = [=](double f) {
                    const Complex s = j * kTwoPi * f;
                    const double band = kTwoPi * (f2 - f1), centreSquared = kTwoPi * f1 * kTwoPi * f2;
                    const Complex m1 = s * band / (s * s + s * band + centreSquared);
                    return sections == 2 ? m1 : m1 * m1;
                };
        } else if (model.purpose == CircuitPurpose::Attenuator) {
            const Complex g = chainOf(nominal, {}, kTwoPi * 1000, nominal.load.resistance).first;
            transfer = [=](double) { return g; };
            impedanceDb = 20 * std::log10(nominal.load.resistance);
        } else {
            impedanceDb = 20 * std::log10(nominal.load.resistance);
            double smallest = INFINITY;
            for (const double f : axis())
                if (const double z = std::abs(network::impedance(branch.load, kTwoPi * f)); z < smallest) {
                    smallest = z;
                    from = f;
                }
        }
        if (!transfer && !impedanceDb)
            continue;
        for (const double f : axis()) {
            const Complex load = network::impedance(branch.load, kTwoPi * f);
            if (std::isnan(load.real()) || f < from)
                continue;
            if (model.purpose == CircuitPurpose::Crossover && !(db(transfer(f)) > -30))
                continue;
            const auto [h, z] = chainOf(branch, values, kTwoPi * f, load);
            if (transfer)
                deviations.push_back(db(h) - db(transfer(f)));
            if (impedanceDb)
                deviations.push_back(db(z) - *impedanceDb);
        }
    }
    return deviations;
}

struct Errors {
    double largest, rms;
};

Errors errorsOf(const std::vector<double> &deviations)
{
    double largest = 0, squares = 0;
    for (const double d : deviations) {
        largest = std::max(largest, std::abs(d));
        squares += d * d;
    }
    return {largest, std::sqrt(squares / double(deviations.size()))};
}

Values valuesOf(const PartsFit &fit, double FittedPart::*which)
{
    Values values;
    for (const FittedPart &part : fit.parts)
        values[std::string(part.name)] = part.*which;
    return values;
}

std::vector<double> e12Around(double value)
{
    std::vector<double> all;
    for (int d = -4; d <= 5; ++d)
        for (const double s : kE12)
            all.push_back(s * std::pow(10.0, d));
    std::ranges::sort(all);
    const auto firstAbove = std::ranges::find_if(all, [&](double s) { return s >= value * (1 - 1e-12); });
    return {firstAbove - 2, firstAbove + 2};
}

double nearestE12(double value)
{
    const std::vector<double> around = e12Around(value);
    return *std::ranges::min_element(around, {}, [&](double s) { return std::abs(std::log(value / s)); });
}

// The combination of E12 values, two below and two above each part of the
// branch `b` (of `parts`, by name, at their corrected values), within ten
// times of each one's ideal value, that strays least from the target.
Values bestE12(const SheetModel &model, const network::Network &loaded, std::size_t b, Values values,
               const std::vector<std::string> &parts, const Values &ideal)
{
    std::vector<std::vector<double>> candidates;
    for (const std::string &name : parts) {
        std::vector<double> around = e12Around(values[name]);
        std::erase_if(around, [&](double s) {
            return s < ideal.at(name) / 10 * (1 - 1e-9) || s > ideal.at(name) * 10 * (1 + 1e-9);
        });
        candidates.push_back(around);
    }
    Values best = values;
    double least = INFINITY;
    std::vector<std::size_t> choice(parts.size(), 0);
    for (;;) {
        for (std::size_t p = 0; p < parts.size(); ++p)
            values[parts[p]] = candidates[p][choice[p]];
        if (const double largest = errorsOf(deviationsOf(model, loaded, values, b)).largest; largest < least) {
            least = largest;
            best = values;
        }
        std::size_t p = 0;
        while (p < parts.size() && ++choice[p] == candidates[p].size())
            choice[p++] = 0;
        if (p == parts.size())
            return best;
    }
}

// The ideal values, which meet each branch's target into its nominal
// resistance, in closed form: the woofer and the tweeter the calculator's
// own alignment (first order L = R/ω, C = 1/(ωR); second order L = 2R/ω,
// C = 1/(2ωR)), the midrange the band-pass of M1 or M2 (the closed forms
// above: in the line L = n·R/B and C = 1/(ω0²·L), across it C = 1/(2B·R)
// and L = 1/(ω0²·C)). By part name, in mH and µF.
Values idealOf(const SheetModel &model)
{
    const double w1 = kTwoPi * model.crossovers.front(), w2 = kTwoPi * model.crossovers.back();
    const double band = w2 - w1, centreSquared = w1 * w2;
    Values ideal;
    for (const network::Branch &branch : model.network->branches) {
        const bool midrange = branch.role == network::Role::Midrange;
        const int order = int(branch.sections.size()) / (midrange ? 2 : 1);
        const double r = branch.load.resistance;
        for (const network::Section &section : branch.sections)
            for (const network::Part &part : section.parts) {
                if (part.name.empty())
                    continue;
                const bool series = section.placement == network::Section::Placement::Series;
                const bool coil = part.kind == network::PartKind::Coil;
                double value; // H or F
                if (midrange) {
                    const double seriesCoil = order * r / band, shuntCapacitor = 1 / (2 * band * r);
                    value = coil ? (series ? seriesCoil : 1 / (centreSquared * shuntCapacitor))
                                 : (series ? 1 / (centreSquared * seriesCoil) : shuntCapacitor);
                } else {
                    const double w = branch.role == network::Role::Woofer ? w1 : w2;
                    value = coil ? order * r / w : 1 / (order * w * r);
                }
                ideal[std::string(part.name)] = value * (coil ? 1e3 : 1e6);
            }
    }
    return ideal;
}

// The least sum of squared deviations of branch `b` on a grid over its parts
// within ten times of their ideal values (41 values of each for two parts, 9
// for more, evenly on the logarithm), the other parts at `values`.
double leastOnAGrid(const SheetModel &model, const network::Network &loaded, std::size_t b,
                    const std::vector<std::string> &names, const Values &ideal, Values values)
{
    const int steps = names.size() > 2 ? 9 : 41;
    std::vector<int> index(names.size(), 0);
    double least = INFINITY;
    for (;;) {
        for (std::size_t p = 0; p < names.size(); ++p)
            values[names[p]] = ideal.at(names[p]) * std::pow(10.0, -1 + 2.0 * index[p] / (steps - 1));
        double sum = 0;
        for (const double d : deviationsOf(model, loaded, values, b))
            sum += d * d;
        least = std::min(least, sum);
        std::size_t p = 0;
        while (p < names.size() && ++index[p] == steps)
            index[p++] = 0;
        if (p == names.size())
            return least;
    }
}

} // namespace

// Into nominal resistances every branch can meet its target exactly, so the
// corrected design is the ideal one, known in closed form. From there the best E12 combination and every set's errors
// follow by the test's own evaluation. The designs: close bands where the
// landscape has more than one valley and the neighbours of a part decide
// (482/592 Hz, 4489/4718 Hz), and the three-way 12 dB worked example
// (500/4000 Hz, 6, 8 and 4 Ohm), whose rounded and best sets stray 1.01 and
// 0.72 dB from the target judged above −30 dB (2.23 dB with the
// calculator's values).
TEST(PartsFit, TheBestCombinationIsTheBestOfItsCandidates)
{
    struct Row {
        std::string_view windowClass;
        std::vector<std::u16string> texts;
        double f1, f2;
    } const rows[] = {
        {"Tzuvario4", {u"482", u"592", u"6.7", u"7.2", u"12.7"}, 482, 592},
        {"Tzuvario2", {u"4489", u"4718", u"3.3", u"2.3", u"12.1"}, 4489, 4718},
        {"Tzuvario4", {u"500", u"4000", u"6", u"8", u"4"}, 500, 4000},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.windowClass) + ' ' + std::to_string(row.f1) + '/' + std::to_string(row.f2));
        const SheetModel model = modelOf(row.windowClass, row.texts);
        const PartsFit fit = fitted(model);
        const network::Network &circuit = *model.network;
        const Values corrected = idealOf(model);
        Values rounded, best;
        for (const auto &[name, value] : corrected)
            rounded[name] = nearestE12(value);
        for (std::size_t b = 0; b < circuit.branches.size(); ++b) {
            std::vector<std::string> names;
            for (const network::Section &section : circuit.branches[b].sections)
                for (const network::Part &part : section.parts)
                    if (!part.name.empty())
                        names.emplace_back(part.name);
            const Values branchBest = bestE12(model, circuit, b, rounded, names, corrected);
            for (const std::string &name : names)
                best[name] = branchBest.at(name);
        }
        for (const FittedPart &part : fit.parts) {
            const std::string name(part.name);
            EXPECT_NEAR(part.corrected / corrected.at(name), 1, 1e-4) << name;
            EXPECT_NEAR(part.best / best.at(name), 1, 1e-9) << name << " best";
        }
        const struct {
            const char *name;
            const PartSet &set;
            Values values;
        } sets[] = {{"computed", fit.computed, valuesOf(fit, &FittedPart::computed)},
                    {"rounded", fit.rounded, rounded},
                    {"best", fit.best, best}};
        for (const auto &set : sets) {
            const Errors expected = errorsOf(deviationsOf(model, circuit, set.values));
            EXPECT_NEAR(set.set.errorDb, expected.largest, 1e-6) << set.name;
            EXPECT_NEAR(set.set.rmsDb, expected.rms, 1e-6) << set.name;
        }
        if (row.f1 == 500 && row.f2 == 4000) {
            EXPECT_NEAR(errorsOf(deviationsOf(model, circuit, sets[0].values)).largest, 2.23, 0.005);
            EXPECT_NEAR(errorsOf(deviationsOf(model, circuit, rounded)).largest, 1.01, 0.005);
            EXPECT_NEAR(errorsOf(deviationsOf(model, circuit, best)).largest, 0.72, 0.005);
        }
    }
}

// Into real drivers no branch meets its target, and the least squares has
// valleys and edges: a part ten times off its ideal value stays there. The
// corrected branch is then the least of the squared deviations within that
// reach: no part does better moved by 0.1 % either way (where its reach lets
// it), no point of a grid over the reach does better, nor do the
// calculator's values; each
// corrected and each best part lies within reach; and the sets' errors are
// the test's own evaluation's. The L-pad into the example tweeter
// (its largest deviation is larger corrected than computed, its RMS smaller),
// a woofer of Re 6 Ohm with Le 2.5 mH and with Le 30 mH (whose landscape is
// rough: the sharp resonance of the driver's coil with the capacitor falls
// between the axis' points differently for every value, and the least
// squares from the fixed starts end with the coil at its edge, 8270 dB²
// where a point inside the reach gives 7455), and a
// midrange of Re 5.2 Ohm and Le 2.9 mH between 391 and 730 Hz, where the
// calculator's values lead into a valley worse than the ideal ones'.
TEST(PartsFit, TheCorrectedDesignIsTheLeastSquaresWithinReach)
{
    auto measured = [](const std::string &name) {
        std::ifstream file(std::string(ZUVARIO_DRIVERS_DIR) + "/" + name, std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        const MeasurementReading reading = readMeasurement(name, bytes.str(), MeasurementKind::Impedance);
        EXPECT_TRUE(reading.measurement) << reading.refusal;
        return DriverLoad::fromMeasurements(NamedMeasurement{name, *reading.measurement}, std::nullopt);
    };
    auto model = [](double re, double le) {
        DriverModel driver;
        driver.re = re;
        driver.le = le;
        return DriverLoad::fromModel(driver);
    };
    struct Row {
        std::string_view windowClass;
        std::vector<std::u16string> texts;
        network::Role role;
        std::shared_ptr<const DriverLoad> driver;
    } const rows[] = {
        {"Tzuvario6", {u"6", u"8"}, network::Role::Driver, measured("vysky.zma")},
        {"Tzuvario3", {u"2500", u"8", u"8"}, network::Role::Woofer, model(6, 2.5)},
        {"Tzuvario3", {u"2500", u"8", u"8"}, network::Role::Woofer, model(6, 30)},
        {"Tzuvario4", {u"391", u"730", u"8", u"8", u"8"}, network::Role::Midrange, model(5.2, 2.9)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.windowClass) + " into " + std::to_string(int(row.role)));
        const SheetModel sheetModel = modelOf(row.windowClass, row.texts);
        CircuitDrivers drivers{};
        drivers[std::size_t(row.role)] = row.driver;
        const network::Network loaded = withDrivers(*sheetModel.network, drivers);
        const std::optional<PartsFit> fit = fitParts(sheetModel, loaded, Series::E12);
        ASSERT_TRUE(fit);
        const Values computed = valuesOf(*fit, &FittedPart::computed), corrected = valuesOf(*fit, &FittedPart::corrected);
        const Values ideal = sheetModel.purpose == CircuitPurpose::Crossover ? idealOf(sheetModel) : computed;

        const std::size_t b = std::size_t(std::ranges::find(loaded.branches, row.role, &network::Branch::role) -
                                          loaded.branches.begin());
        std::vector<std::string> names;
        for (const network::Section &section : loaded.branches[b].sections)
            for (const network::Part &part : section.parts)
                if (!part.name.empty())
                    names.emplace_back(part.name);
        auto squares = [&](const Values &values) {
            double sum = 0;
            for (const double d : deviationsOf(sheetModel, loaded, values, b))
                sum += d * d;
            return sum;
        };
        const double fitted = squares(corrected);
        EXPECT_LE(fitted, squares(computed) * (1 + 1e-12));
        // No part can do better a little either way, where its reach lets it.
        for (const std::string &name : names)
            for (const double factor : {1.001, 1 / 1.001}) {
                Values moved = corrected;
                moved[name] *= factor;
                if (moved[name] >= ideal.at(name) / 10 && moved[name] <= ideal.at(name) * 10) {
                    EXPECT_GE(squares(moved), fitted * (1 - 1e-9)) << name << " × " << factor;
                }
            }
        EXPECT_LE(fitted, leastOnAGrid(sheetModel, loaded, b, names, ideal, corrected) * (1 + 1e-9));
        for (const FittedPart &part : fit->parts) {
            const double reach = ideal.at(std::string(part.name));
            for (const double value : {part.corrected, part.best}) {
                EXPECT_GE(value, reach / 10 * (1 - 1e-9)) << part.name;
                EXPECT_LE(value, reach * 10 * (1 + 1e-9)) << part.name;
            }
        }
        const std::pair<const PartSet *, Values> sets[] = {
            {&fit->computed, computed}, {&fit->corrected, corrected}, {&fit->best, valuesOf(*fit, &FittedPart::best)}};
        for (const auto &[set, values] : sets) {
            const Errors expected = errorsOf(deviationsOf(sheetModel, loaded, values));
            EXPECT_NEAR(set->errorDb, expected.largest, 1e-6);
            EXPECT_NEAR(set->rmsDb, expected.rms, 1e-6);
        }
    }
}

// A compensation levels the coil's rise, from the driver's smallest impedance
// up: the resonance below it is not for a resistor and a capacitor across
// the driver to level. Into a model with its resonance at 40 Hz the sets'
// errors are those of that range alone (the resonance's peak would add many
// dB), by the test's own evaluation, which finds the smallest impedance on
// the axis above the resonance.
TEST(PartsFit, ACompensationIsJudgedAboveTheDriversSmallestImpedance)
{
    const SheetModel model = modelOf("TZuvario7", {u"6", u"0.5"});
    DriverModel driver;
    driver.re = 6;
    driver.le = 0.5;
    driver.fs = 40;
    driver.qms = 3;
    driver.qes = 0.5;
    CircuitDrivers drivers{};
    drivers[std::size_t(network::Role::Driver)] = DriverLoad::fromModel(driver);
    const network::Network loaded = withDrivers(*model.network, drivers);
    const std::optional<PartsFit> fit = fitParts(model, loaded, Series::E12);
    ASSERT_TRUE(fit);
    double smallest = INFINITY, from = 0;
    for (const double f : axis())
        if (const double z = std::abs(network::impedance(loaded.branches[0].load, kTwoPi * f)); z < smallest) {
            smallest = z;
            from = f;
        }
    EXPECT_GT(from, 80.0);
    const std::pair<const PartSet *, double FittedPart::*> sets[] = {
        {&fit->computed, &FittedPart::computed}, {&fit->corrected, &FittedPart::corrected}, {&fit->best, &FittedPart::best}};
    for (const auto &[set, which] : sets) {
        const Errors expected = errorsOf(deviationsOf(model, loaded, valuesOf(*fit, which)));
        EXPECT_NEAR(set->errorDb, expected.largest, 1e-6);
        EXPECT_NEAR(set->rmsDb, expected.rms, 1e-6);
    }
    // The resonance's peak, had it been judged.
    EXPECT_GT(20 * std::log10(std::abs(network::impedance(loaded.branches[0].load, kTwoPi * 40)) / 6), 10.0);
}
