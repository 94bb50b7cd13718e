// The parts to buy: the design corrected to its target, and the best
// combination of standard values beside rounding each corrected part.
#include "calc/calculator_table.h"
#include "calc/parts_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>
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
