// The calculators' circuits and their response, built from the worked
// examples' stored values and checked against the closed forms of the
// alignments: the transfer of each branch at its corner, the sum of the
// branches, the impedance the amplifier sees.
#include "calc/crossover_2way_12db.h"
#include "calc/crossover_2way_18db.h"
#include "calc/crossover_2way_6db.h"
#include "calc/crossover_3way_12db.h"
#include "calc/crossover_3way_6db.h"
#include "calc/inductance_compensation.h"
#include "calc/network.h"
#include "calc/sensitivity_reduction.h"
#include "calc/sheet_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace zp::network;
using Inputs = std::vector<std::u16string_view>;

// 20·log10(1/√2) and 20·log10(1/2)
const double kMinus3dB = -10.0 * std::log10(2.0);
const double kMinus6dB = -20.0 * std::log10(2.0);

std::string describe(const Inputs &inputs)
{
    std::string s;
    for (std::u16string_view text : inputs)
        s += (s.empty() ? "\"" : " \"") + std::string(text.begin(), text.end()) + "\"";
    return s;
}

// A calculator's network for a row of input texts; it must exist.
template <typename Design> Network built(std::optional<Design> (*design)(zp::InputTexts),
                                         Network (*network)(const Design &), const Inputs &inputs)
{
    const std::optional<Design> d = design(inputs);
    EXPECT_TRUE(d.has_value()) << describe(inputs);
    return d ? network(*d) : Network{};
}

struct Response {
    std::vector<Complex> transfers;
    Complex sum, input;
};

Response at(const Network &network, double frequency)
{
    Response r;
    r.transfers.resize(network.branches.size());
    evaluate(network, frequency, r.transfers, r.sum, r.input);
    return r;
}

Complex transferOf(const Network &network, Role role, double frequency)
{
    const Response r = at(network, frequency);
    for (std::size_t b = 0; b < network.branches.size(); ++b)
        if (network.branches[b].role == role)
            return r.transfers[b];
    ADD_FAILURE() << "no such branch";
    return {};
}

std::vector<double> sheetFrequencies()
{
    std::vector<double> f(400);
    logFrequencies(f);
    return f;
}

double value(const Inputs &inputs, int field) { return double(zp::TextToValue(inputs[std::size_t(field)]).value); }

// --- The evaluator on circuits worked by hand --------------------------------

TEST(Network, PartsHaveTheImpedancesOfTheirUnits)
{
    const double omega = 1000.0; // rad/s
    struct Row {
        Part part;
        Complex expected;
    } rows[] = {
        {coil(1.0, "L"), {0.0, 1.0}},          // 1 mH at 1000 rad/s: j1 Ohm
        {capacitor(1000.0, "C"), {0.0, -1.0}}, // 1000 µF: −j1 Ohm
        {resistor(4.7, "R"), {4.7, 0.0}},
    };
    for (const Row &row : rows)
        EXPECT_NEAR(std::abs(impedance(row.part, omega) - row.expected), 0.0, 1e-15) << row.part.name;
}

TEST(Network, ALadderDividesAsItsPartsDo)
{
    // 2 Ohm in series, then 6 Ohm across a 3 Ohm driver: 6 ∥ 3 = 2, so the
    // driver gets half the voltage and the amplifier sees 4 Ohm. Reversed, the
    // transfer is −1/2. A second branch of 4 Ohm alone halves the impedance.
    Network n{{{Role::Driver, {Section::series(resistor(2, "R1")), Section::shunt(resistor(6, "R2"))}, {3.0}, -1}}};
    Response r = at(n, 1234.0);
    EXPECT_NEAR(std::abs(r.transfers[0] - Complex(-0.5, 0.0)), 0.0, 1e-15);
    EXPECT_NEAR(std::abs(r.input - Complex(4.0, 0.0)), 0.0, 1e-14);
    EXPECT_DOUBLE_EQ(phaseDegrees(r.transfers[0]), 180.0);

    n.branches.push_back({Role::Driver, {}, {4.0}});
    r = at(n, 1234.0);
    EXPECT_NEAR(std::abs(r.transfers[1] - Complex(1.0, 0.0)), 0.0, 1e-15);
    EXPECT_NEAR(std::abs(r.sum - Complex(0.5, 0.0)), 0.0, 1e-15);
    EXPECT_NEAR(std::abs(r.input - Complex(2.0, 0.0)), 0.0, 1e-14);
}

TEST(Network, ShuntSectionsOfTwoPartsAreThosePartsInSeries)
{
    // 1 Ohm in series with 1 mH across the line at 1000 rad/s is 1 + j1 Ohm;
    // with an open driver (huge) the amplifier sees just that.
    const double f = 1000.0 / (2.0 * std::numbers::pi);
    const Network n{{{Role::Driver, {Section::shunt(resistor(1.0, "R"), coil(1.0, "L"))}, {1e300}}}};
    EXPECT_NEAR(std::abs(at(n, f).input - Complex(1.0, 1.0)), 0.0, 1e-12);
}

TEST(Network, TheLoadIncludesTheVoiceCoilInductance)
{
    // 8 Ohm with 1 mH at ω = 8000 rad/s: ωL = 8 Ohm, so |Z| = 8√2 and the phase 45°.
    const double f = 8000.0 / (2.0 * std::numbers::pi);
    const Network n{{{Role::Driver, {}, {8.0, 1.0}}}};
    const Complex z = at(n, f).input;
    EXPECT_NEAR(ohms(z), 8.0 * std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(phaseDegrees(z), 45.0, 1e-12);
}

TEST(Network, MagnitudeAndPhaseOfATransfer)
{
    struct Row {
        Complex h;
        double db, degrees;
    } rows[] = {
        {{1.0, 0.0}, 0.0, 0.0},      {{0.5, 0.0}, kMinus6dB, 0.0}, {{0.0, 10.0}, 20.0, 90.0},
        {{0.0, -0.1}, -20.0, -90.0}, {{-1.0, 0.0}, 0.0, 180.0},    {{-1.0, -1.0}, 20.0 * std::log10(std::sqrt(2.0)), -135.0},
    };
    for (const Row &row : rows) {
        EXPECT_NEAR(magnitudeDb(row.h), row.db, 1e-12) << row.h;
        EXPECT_NEAR(phaseDegrees(row.h), row.degrees, 1e-12) << row.h;
    }
}

TEST(Network, TheSheetAxisRunsLogarithmicallyFrom10HzTo40kHz)
{
    const std::vector<double> f = sheetFrequencies();
    EXPECT_EQ(f.front(), 10.0);
    EXPECT_EQ(f.back(), 40000.0);
    const double step = std::pow(4000.0, 1.0 / 399.0);
    for (std::size_t k = 1; k < f.size(); ++k)
        EXPECT_NEAR(f[k] / f[k - 1], step, 1e-12) << k;
}

// The sheet's curves hold branch b's value at frequency k at [b·n + k]:
// each is the level and phase of that branch's transfer at that frequency.
TEST(Network, TheSheetsCurvesHoldEachBranchInItsOwnRow)
{
    const Network n = built(&zp::crossover_3way_12db::design, &zp::crossover_3way_12db::network,
                            {u"500", u"4000", u"6", u"8", u"4"});
    const std::vector<double> f = sheetFrequencies();
    const std::size_t count = f.size(), branches = n.branches.size();
    const zp::CircuitCurves c = zp::curvesOf(n, f, zp::CircuitPurpose::Crossover);
    for (std::size_t k = 0; k < count; k += 57) {
        const Response r = at(n, f[k]);
        for (std::size_t b = 0; b < branches; ++b) {
            EXPECT_NEAR(c.decibels[b * count + k], magnitudeDb(r.transfers[b]), 1e-9) << "branch " << b << " at " << f[k];
            EXPECT_NEAR(c.degrees[b * count + k], phaseDegrees(r.transfers[b]), 1e-9) << "branch " << b << " at " << f[k];
        }
        EXPECT_NEAR(c.sumDecibels[k], magnitudeDb(r.sum), 1e-9) << f[k];
        EXPECT_NEAR(c.ohms[k], ohms(r.input), 1e-9 * ohms(r.input)) << f[k];
    }
}

// --- Each calculator's circuit ------------------------------------------------

// The parts of a network by name, each formatted as its result field shows it.
std::map<std::string, std::string> shownParts(const Network &n)
{
    std::map<std::string, std::string> parts;
    for (const Branch &b : n.branches)
        for (const Section &s : b.sections)
            for (const Part &p : s.parts)
                if (!p.name.empty())
                    parts[std::string(p.name)] = zp::FormatFixed(p.value, 5, 4);
    return parts;
}

TEST(Network, EveryPartCarriesItsResultFieldsNameAndValue)
{
    using Parts = std::map<std::string, std::string>;
    struct Row {
        const char *calculator;
        Network network;
        Parts expected; // the worked examples' texts, by the captions of the fields
    } rows[] = {
        {"2-way 6 dB", built(&zp::crossover_2way_6db::design, &zp::crossover_2way_6db::network, {u"2500", u"6", u"4.5"}),
         {{"Lx", "0.2865"}, {"Cx", "10.6103"}}},
        {"3-way 6 dB",
         built(&zp::crossover_3way_6db::design, &zp::crossover_3way_6db::network, {u"500", u"4000", u"6", u"8", u"4"}),
         {{"L1", "1.2732"}, {"L2", "0.3183"}, {"C1", "39.7887"}, {"C2", "6.6315"}}},
        {"2-way 12 dB", built(&zp::crossover_2way_12db::design, &zp::crossover_2way_12db::network, {u"2500", u"6", u"4"}),
         {{"L", "0.5093"}, {"L1", "0.7639"}, {"C", "7.9577"}, {"C1", "5.3052"}}},
        {"3-way 12 dB",
         built(&zp::crossover_3way_12db::design, &zp::crossover_3way_12db::network, {u"300", u"3000", u"4", u"6", u"8"}),
         {{"L1", "8.4883"},
          {"L2", "0.4244"},
          {"L1s", "6.3662"},
          {"L2s", "0.6366"},
          {"C1", "33.1573"},
          {"C2", "6.6315"},
          {"C1s", "44.2097"},
          {"C2s", "4.4210"}}},
        {"2-way 18 dB", built(&zp::crossover_2way_18db::design, &zp::crossover_2way_18db::network, {u"2500", u"6", u"8"}),
         {{"L", "0.2865"}, {"L1", "0.7639"}, {"L2", "0.2546"}, {"C", "10.6103"}, {"C1", "7.0736"}, {"C2", "21.2207"}}},
        {"sensitivity reduction",
         built(&zp::sensitivity_reduction::design, &zp::sensitivity_reduction::network, {u"3", u"4"}),
         {{"R1", "1.1682"}, {"R2", "9.6961"}}},
        {"inductance compensation",
         built(&zp::inductance_compensation::design, &zp::inductance_compensation::network, {u"3.2", u"0.25"}),
         {{"R", "3.2000"}, {"C", "24.4141"}}},
    };
    for (const Row &row : rows)
        EXPECT_EQ(shownParts(row.network), row.expected) << row.calculator;
}

// The two-way crossovers' worked examples: fd, rv, rh.
const Inputs kTwoWayRows[] = {
    {u"3000", u"8", u"8"}, {u"2500", u"6", u"4.5"}, {u"4000", u"4", u"8"},
    {u"1000", u"8", u"8"}, {u"100", u"8", u"8"},    {u"2500", u"6", u"4"},
};

TEST(Crossover2Way6dBNetwork, EachBranchIsDown3dBAndTurned45DegreesAtTheCrossover)
{
    for (const Inputs &row : kTwoWayRows) {
        const Network n = built(&zp::crossover_2way_6db::design, &zp::crossover_2way_6db::network, row);
        const double f0 = value(row, 0);
        const Complex woofer = transferOf(n, Role::Woofer, f0), tweeter = transferOf(n, Role::Tweeter, f0);
        EXPECT_NEAR(magnitudeDb(woofer), kMinus3dB, 1e-9) << describe(row);
        EXPECT_NEAR(magnitudeDb(tweeter), kMinus3dB, 1e-9) << describe(row);
        EXPECT_NEAR(phaseDegrees(woofer), -45.0, 1e-9) << describe(row);
        EXPECT_NEAR(phaseDegrees(tweeter), 45.0, 1e-9) << describe(row);
    }
}

TEST(Crossover2Way6dBNetwork, TheBranchesSumToExactlyTheInput)
{
    // 1/(1+p) + p/(1+p) = 1 at every frequency.
    for (const Inputs &row : kTwoWayRows) {
        const Network n = built(&zp::crossover_2way_6db::design, &zp::crossover_2way_6db::network, row);
        for (double f : sheetFrequencies()) {
            const Complex sum = at(n, f).sum;
            EXPECT_NEAR(magnitudeDb(sum), 0.0, 1e-9) << describe(row) << " at " << f;
            EXPECT_NEAR(phaseDegrees(sum), 0.0, 1e-7) << describe(row) << " at " << f;
        }
    }
}

TEST(Crossover2Way6dBNetwork, EqualDriversPresentTheirOwnResistanceAtEveryFrequency)
{
    // (R + jωL) ∥ (R + 1/jωC) with L/C = R² is R: the pair is a constant-resistance network.
    for (const Inputs &row : {Inputs{u"3000", u"8", u"8"}, Inputs{u"100", u"4", u"4"}}) {
        const Network n = built(&zp::crossover_2way_6db::design, &zp::crossover_2way_6db::network, row);
        for (double f : sheetFrequencies())
            EXPECT_NEAR(std::abs(at(n, f).input - Complex(value(row, 1), 0.0)), 0.0, 1e-9) << describe(row) << f;
    }
}

TEST(Crossover2Way12dBNetwork, EachBranchIsDown6dBAndBothLagBy90DegreesAtTheCrossover)
{
    // 1/(1+p)² and, reversed, −p²/(1+p)², at p = j: both −j/2.
    for (const Inputs &row : kTwoWayRows) {
        const Network n = built(&zp::crossover_2way_12db::design, &zp::crossover_2way_12db::network, row);
        const double f0 = value(row, 0);
        const Complex woofer = transferOf(n, Role::Woofer, f0), tweeter = transferOf(n, Role::Tweeter, f0);
        EXPECT_NEAR(magnitudeDb(woofer), kMinus6dB, 1e-9) << describe(row);
        EXPECT_NEAR(magnitudeDb(tweeter), kMinus6dB, 1e-9) << describe(row);
        EXPECT_NEAR(phaseDegrees(woofer), -90.0, 1e-9) << describe(row);
        EXPECT_NEAR(phaseDegrees(tweeter), -90.0, 1e-9) << describe(row);
    }
}

TEST(Crossover2Way12dBNetwork, WithTheTweeterReversedTheSumIsAnAllPass)
{
    // (1 − p²)/(1+p)² = (1 − p)/(1 + p): magnitude 1, phase −2·atan(f/f0).
    for (const Inputs &row : kTwoWayRows) {
        const Network n = built(&zp::crossover_2way_12db::design, &zp::crossover_2way_12db::network, row);
        const double f0 = value(row, 0);
        for (double f : sheetFrequencies()) {
            const Complex sum = at(n, f).sum;
            EXPECT_NEAR(magnitudeDb(sum), 0.0, 1e-9) << describe(row) << " at " << f;
            EXPECT_NEAR(phaseDegrees(sum), -2.0 * std::atan(f / f0) * 180.0 / std::numbers::pi, 1e-6)
                << describe(row) << " at " << f;
        }
    }
}

TEST(Crossover2Way12dBNetwork, TheAmplifierSeesTwiceTheDriverImpedanceAtTheCrossover)
{
    // At f0 the woofer branch is R(0.8 + 1.6j), so its admittance (0.25 − 0.5j)/R;
    // the tweeter's is (0.25 + 0.5j)/R. With equal drivers the reactive parts
    // cancel: 0.5/R, that is 2R. With unequal ones it is
    // 1 / (0.25/Rh + 0.25/Rv + 0.5j·(1/Rv − 1/Rh)).
    for (const Inputs &row : kTwoWayRows) {
        const Network n = built(&zp::crossover_2way_12db::design, &zp::crossover_2way_12db::network, row);
        const double rv = value(row, 1), rh = value(row, 2);
        const Complex expected = 1.0 / Complex(0.25 / rh + 0.25 / rv, 0.5 * (1.0 / rv - 1.0 / rh));
        const Complex seen = at(n, value(row, 0)).input;
        EXPECT_NEAR(std::abs(seen - expected), 0.0, 1e-9) << describe(row);
        if (rv == rh) {
            EXPECT_NEAR(std::abs(seen - Complex(2.0 * rv, 0.0)), 0.0, 1e-9) << describe(row);
        }
    }
}

TEST(Crossover2Way18dBNetwork, EachBranchIsDown3dBAtTheCrossoverAndTheyMeetInQuadrature)
{
    // Butterworth: 1/B(p) and, reversed, −p³/B(p), B(p) = (1+p)(1+p+p²); at
    // p = j: (−1 − j)/2 (−135°) and (1 − j)/2 (−45°).
    for (const Inputs &row : kTwoWayRows) {
        const Network n = built(&zp::crossover_2way_18db::design, &zp::crossover_2way_18db::network, row);
        const double f0 = value(row, 0);
        const Complex woofer = transferOf(n, Role::Woofer, f0), tweeter = transferOf(n, Role::Tweeter, f0);
        EXPECT_NEAR(magnitudeDb(woofer), kMinus3dB, 1e-9) << describe(row);
        EXPECT_NEAR(magnitudeDb(tweeter), kMinus3dB, 1e-9) << describe(row);
        EXPECT_NEAR(phaseDegrees(woofer), -135.0, 1e-9) << describe(row);
        EXPECT_NEAR(phaseDegrees(tweeter), -45.0, 1e-9) << describe(row);
    }
}

TEST(Crossover2Way18dBNetwork, TheSumIsFlatInMagnitude)
{
    // (1 − p³)/B(p) = (1 − p)/(1 + p): an all-pass.
    for (const Inputs &row : kTwoWayRows) {
        const Network n = built(&zp::crossover_2way_18db::design, &zp::crossover_2way_18db::network, row);
        const double f0 = value(row, 0);
        for (double f : sheetFrequencies()) {
            const Complex sum = at(n, f).sum;
            EXPECT_NEAR(magnitudeDb(sum), 0.0, 1e-9) << describe(row) << " at " << f;
            EXPECT_NEAR(phaseDegrees(sum), -2.0 * std::atan(f / f0) * 180.0 / std::numbers::pi, 1e-6)
                << describe(row) << " at " << f;
        }
    }
}

TEST(Crossover2Way18dBNetwork, EachBranchFallsAt18dBPerOctaveFarFromTheCrossover)
{
    // Two decades away |1/B| ≈ (f/f0)³: 60 dB per decade.
    for (const Inputs &row : {Inputs{u"3000", u"8", u"8"}, Inputs{u"800", u"8", u"4"}}) {
        const Network n = built(&zp::crossover_2way_18db::design, &zp::crossover_2way_18db::network, row);
        const double f0 = value(row, 0);
        EXPECT_NEAR(magnitudeDb(transferOf(n, Role::Woofer, 100.0 * f0)), -120.0, 1e-3) << describe(row);
        EXPECT_NEAR(magnitudeDb(transferOf(n, Role::Tweeter, f0 / 100.0)), -120.0, 1e-3) << describe(row);
    }
}

// The three-way crossovers' worked examples: fd1, fd2, rv, rs, rh.
const Inputs kThreeWayRows[] = {
    {u"500", u"4000", u"6", u"8", u"4"},
    {u"300", u"3000", u"4", u"6", u"8"},
    {u"500", u"5000", u"8", u"8", u"8"},
    {u"2000", u"2000", u"8", u"8", u"8"},
};

TEST(Crossover3Way6dBNetwork, TheMidrangeIsAt0dBAndInPhaseAtTheGeometricCentre)
{
    // Rs / (Rs + jωL2 + 1/(jωC1)) with L2 = Rs/ω2 and C1 = 1/(ω1·Rs): at
    // ω = √(ω1·ω2) the two reactances are ±j·Rs·√(ω1/ω2) and cancel, whatever
    // the impedances.
    for (const Inputs &row : kThreeWayRows) {
        const Network n = built(&zp::crossover_3way_6db::design, &zp::crossover_3way_6db::network, row);
        const double centre = std::sqrt(value(row, 0) * value(row, 1));
        const Complex midrange = transferOf(n, Role::Midrange, centre);
        EXPECT_NEAR(magnitudeDb(midrange), 0.0, 1e-9) << describe(row);
        EXPECT_NEAR(phaseDegrees(midrange), 0.0, 1e-9) << describe(row);
    }
}

TEST(Crossover3Way6dBNetwork, WooferAndTweeterAreDown3dBAtTheirCrossovers)
{
    for (const Inputs &row : kThreeWayRows) {
        const Network n = built(&zp::crossover_3way_6db::design, &zp::crossover_3way_6db::network, row);
        EXPECT_NEAR(magnitudeDb(transferOf(n, Role::Woofer, value(row, 0))), kMinus3dB, 1e-9) << describe(row);
        EXPECT_NEAR(magnitudeDb(transferOf(n, Role::Tweeter, value(row, 1))), kMinus3dB, 1e-9) << describe(row);
    }
}

TEST(Crossover3Way12dBNetwork, TheReversedMidrangeIsAt0dBAtTheGeometricCentre)
{
    // Series: 1/(jωC1s) + jωL2s = j·2Rs·(ω/ω2 − ω1/ω); across the driver:
    // jωC2s + 1/(jωL1s) = j/(2Rs)·(ω/ω2 − ω1/ω). Both vanish at ω = √(ω1·ω2),
    // so the driver gets the whole input, reversed.
    for (const Inputs &row : kThreeWayRows) {
        const Network n = built(&zp::crossover_3way_12db::design, &zp::crossover_3way_12db::network, row);
        const double centre = std::sqrt(value(row, 0) * value(row, 1));
        // −1 itself: its phase lies at the ±180° seam
        EXPECT_NEAR(std::abs(transferOf(n, Role::Midrange, centre) - Complex(-1.0, 0.0)), 0.0, 1e-11) << describe(row);
    }
}

TEST(Crossover3Way12dBNetwork, WooferAndTweeterAreDown6dBAtTheirCrossovers)
{
    for (const Inputs &row : kThreeWayRows) {
        const Network n = built(&zp::crossover_3way_12db::design, &zp::crossover_3way_12db::network, row);
        const Complex woofer = transferOf(n, Role::Woofer, value(row, 0));
        const Complex tweeter = transferOf(n, Role::Tweeter, value(row, 1));
        EXPECT_NEAR(magnitudeDb(woofer), kMinus6dB, 1e-9) << describe(row);
        EXPECT_NEAR(magnitudeDb(tweeter), kMinus6dB, 1e-9) << describe(row);
        EXPECT_NEAR(phaseDegrees(woofer), -90.0, 1e-9) << describe(row);
        EXPECT_NEAR(phaseDegrees(tweeter), 90.0, 1e-9) << describe(row);
    }
}

TEST(SensitivityReductionNetwork, TheDriverIsDownByTheReductionAndTheAmplifierSeesItsResistance)
{
    const Inputs rows[] = {{u"6", u"8"}, {u"3", u"4"}, {u"20", u"8"}, {u"50", u"8"}, {u"0.5", u"8"}};
    for (const Inputs &row : rows) {
        const Network n = built(&zp::sensitivity_reduction::design, &zp::sensitivity_reduction::network, row);
        for (double f : sheetFrequencies()) {
            const Response r = at(n, f);
            EXPECT_NEAR(magnitudeDb(r.transfers[0]), -value(row, 0), 1e-9) << describe(row) << " at " << f;
            EXPECT_NEAR(phaseDegrees(r.transfers[0]), 0.0, 1e-12) << describe(row) << " at " << f;
            EXPECT_NEAR(std::abs(r.input - Complex(value(row, 1), 0.0)), 0.0, 1e-9) << describe(row) << " at " << f;
        }
    }
}

TEST(InductanceCompensationNetwork, TheAmplifierSeesThePlainResistanceAtEveryFrequency)
{
    // (Z + jωLe) ∥ (R + 1/(jωC)) with R = Z and C = Le/Z² is Z exactly.
    const Inputs rows[] = {{u"8", u"0.5"}, {u"6", u"0.8"}, {u"4", u"0.3"}, {u"3.2", u"0.25"}};
    for (const Inputs &row : rows) {
        const Network n = built(&zp::inductance_compensation::design, &zp::inductance_compensation::network, row);
        const double z = value(row, 0);
        for (double f : sheetFrequencies())
            EXPECT_NEAR(std::abs(at(n, f).input - Complex(z, 0.0)), 0.0, 1e-9) << describe(row) << " at " << f;

        // Without the compensation the voice coil lifts the impedance: at
        // 40 kHz it is several times Z.
        Network bare = n;
        bare.branches[0].sections.clear();
        EXPECT_GT(ohms(at(bare, 40000.0).input), 3.0 * z) << describe(row);
    }
}

} // namespace
