// The builds of a circuit from parts within their tolerances: without
// tolerances the bands close onto the curves' closed forms and a pair matches
// exactly; a capacitor's tolerance in a first-order high-pass gives the band
// its closed form's percentiles at the corner; an L-pad's pair figure against
// a simulation of its own; an impedance's band against its closed form and
// its pair figure against a simulation; the generator against its published
// sequence; the same seed the same numbers, another other ones; a measured
// driver's missing values; and a stop.
#include "calc/tolerance_spread.h"

#include "calc/crossover_2way_6db.h"
#include "calc/crossover_3way_12db.h"
#include "calc/driver_load.h"
#include "calc/network.h"
#include "calc/sheet_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace zp;
using network::Complex;
using network::Section;

constexpr double kTwoPi = 2 * std::numbers::pi;
const std::vector<std::u16string_view> k2way6dB{u"3000", u"8", u"8"};
const std::vector<std::u16string_view> k3way{u"500", u"4000", u"6", u"8", u"4"};

constexpr PartTolerances kNoTolerances{0, 0, 0};

network::Network twoWay6dB() { return crossover_2way_6db::network(*crossover_2way_6db::design(k2way6dB)); }

TEST(ToleranceSpread, TheGeneratorGivesThePublishedSequence)
{
    // splitmix64's first number from the seed 0, as published with it.
    SplitMix64 random(0);
    EXPECT_EQ(random.next(), 0xe220a8397b1dcdafu);
    // Its top 53 bits over 2⁵² less 1: the smallest number gives −1, the largest just under 1.
    SplitMix64 again(0);
    EXPECT_EQ(again.symmetric(), double(0xe220a8397b1dcdafu >> 11) / 0x1p52 - 1.0);
}

TEST(ToleranceSpread, NearestRanksOfAThousandAndOfOddCounts)
{
    struct Row {
        int percent;
        std::size_t count, rank;
    };
    // The smallest r with r ≥ p·count/100.
    constexpr Row kRows[] = {{5, 1000, 50}, {95, 1000, 950}, {95, 500, 475}, {95, 7, 7}, {5, 7, 1}, {50, 3, 2}, {0, 3, 1}};
    for (const Row &row : kRows)
        EXPECT_EQ(nearestRank(row.percent, row.count), row.rank) << row.percent << " % of " << row.count;
}

TEST(ToleranceSpread, WithoutTolerancesTheBandsAreTheCurvesAndAPairMatchesExactly)
{
    // The two-way first-order design: woofer 1/(1 + jf/fw), tweeter
    // (jf/ft)/(1 + jf/ft), with fw = R/(2π·Lx) and ft = 1/(2π·R·Cx).
    const crossover_2way_6db::Design d = *crossover_2way_6db::design(k2way6dB);
    const double fw = 8 / (kTwoPi * double(d.lx) * 1e-3), ft = 1e6 / (kTwoPi * 8 * double(d.cx));
    const std::span<const double> frequencies = network::sheetFrequencies();
    const std::size_t n = frequencies.size();
    const std::optional<ToleranceSpread> s =
        toleranceSpread(crossover_2way_6db::network(d), frequencies, {kNoTolerances, 1000, kSpreadSeed});
    ASSERT_TRUE(s);
    ASSERT_EQ(s->lowDecibels.size(), 2 * n);
    ASSERT_EQ(s->sumLowDecibels.size(), n);
    for (std::size_t k = 0; k < n; ++k) {
        const Complex jf{0, frequencies[k]};
        const Complex woofer = 1.0 / (1.0 + jf / fw), tweeter = (jf / ft) / (1.0 + jf / ft);
        const double expected[] = {20 * std::log10(std::abs(woofer)), 20 * std::log10(std::abs(tweeter))};
        for (std::size_t b = 0; b < 2; ++b) {
            EXPECT_NEAR(s->lowDecibels[b * n + k], expected[b], 1e-9) << frequencies[k] << " Hz, branch " << b;
            EXPECT_EQ(s->lowDecibels[b * n + k], s->highDecibels[b * n + k]) << frequencies[k] << " Hz";
        }
        EXPECT_NEAR(s->sumLowDecibels[k], 20 * std::log10(std::abs(woofer + tweeter)), 1e-9) << frequencies[k];
        EXPECT_EQ(s->sumLowDecibels[k], s->sumHighDecibels[k]) << frequencies[k] << " Hz";
    }
    ASSERT_TRUE(s->pairMatchDb);
    EXPECT_EQ(*s->pairMatchDb, 0.0);

    // The three-way design's bands lie on the sheet's own curves.
    const network::Network threeWay = crossover_3way_12db::network(*crossover_3way_12db::design(k3way));
    const CircuitCurves curves = curvesOf(threeWay, frequencies, CircuitPurpose::Crossover);
    const std::optional<ToleranceSpread> t = toleranceSpread(threeWay, frequencies, {kNoTolerances, 10, 7});
    ASSERT_TRUE(t);
    EXPECT_EQ(t->lowDecibels, curves.decibels);
    EXPECT_EQ(t->highDecibels, curves.decibels);
    EXPECT_EQ(t->sumLowDecibels, curves.sumDecibels);
    EXPECT_EQ(t->sumHighDecibels, curves.sumDecibels);
    EXPECT_EQ(t->pairMatchDb, 0.0);
}

TEST(ToleranceSpread, ACapacitorsToleranceGivesAFirstOrderHighPassItsClosedFormAtTheCorner)
{
    // The tweeter's Cx into 8 Ohm at its corner f0 = 1/(2π·8·Cx): with
    // c = C/Cx its level is L(c) = −10·log10(1 + 1/c²), rising with c, so
    // its p-th percentile is L at c's, c = 1 + 0.05·(2p − 1): L(1.045) and
    // L(0.955). The 950th of 1000 uniform u in [−1, 1] has a standard error
    // of 2·√(0.95·0.05/1000) ≈ 0.014 in u, 0.0007 in c; dL/dc = 8.69/(c³ + c)
    // ≈ 4 dB there, so 0.003 dB: 0.01 dB is over three of them, and less
    // than the 0.02 dB between the 95th and the 90th percentile.
    const crossover_2way_6db::Design d = *crossover_2way_6db::design(k2way6dB);
    const std::vector<double> corner{1e6 / (kTwoPi * 8 * double(d.cx))};
    const std::optional<ToleranceSpread> s =
        toleranceSpread(crossover_2way_6db::network(d), corner, {{0, 5, 0}, 1000, kSpreadSeed});
    ASSERT_TRUE(s);
    const auto level = [](double c) { return -10 * std::log10(1 + 1 / (c * c)); };
    EXPECT_NEAR(s->highDecibels[1], level(1.045), 0.01);
    EXPECT_NEAR(s->lowDecibels[1], level(0.955), 0.01);
    // The woofer's coil is held at its value.
    EXPECT_EQ(s->lowDecibels[0], s->highDecibels[0]);
}

TEST(ToleranceSpread, AnLPadsPairFigureFollowsASimulationOfItsOwn)
{
    // R1 = 4 Ohm in the line, R2 = 8 Ohm across an 8 Ohm driver, both ±5 %:
    // the level 20·log10(P/(R1 + P)), P = R2‖8, the same at every frequency,
    // and so the pair's largest difference is |L1 − L2| of one frequency.
    const network::Network lPad{{{network::Role::Driver,
                                  {Section::series(network::resistor(4, "R1")), Section::shunt(network::resistor(8, "R2"))},
                                  {8.0}}}};
    const std::vector<double> frequencies{100, 300, 1000, 5000, 20000};
    const std::optional<ToleranceSpread> s = toleranceSpread(lPad, frequencies, {{0, 0, 5}, 1000, kSpreadSeed});
    ASSERT_TRUE(s && s->pairMatchDb);

    // Its distribution from 200 000 pairs of another generator.
    std::mt19937_64 engine(12345);
    const auto uniform = [&] { return double(engine() >> 11) / 0x1p52 - 1.0; };
    const auto level = [&] {
        const double r1 = 4 * (1 + 0.05 * uniform()), r2 = 8 * (1 + 0.05 * uniform());
        const double p = r2 * 8 / (r2 + 8);
        return 20 * std::log10(p / (r1 + p));
    };
    std::vector<double> differences(200000);
    for (double &difference : differences) {
        const double first = level();
        difference = std::abs(first - level());
    }
    std::ranges::sort(differences);
    const auto quantile = [&](double p) { return differences[std::size_t(p * differences.size())]; };
    // The 475th of 500 pairs lies below the 90th percentile only when 475 of
    // 500 draws with p = 0.90 do (mean 450, sd 6.7: 3.7 sd), above the 98th
    // only when fewer than 475 with p = 0.98 do (mean 490, sd 3.1: 4.8 sd).
    // A comparison with the design (|L − L0|, some 1/√2 of it) or the largest
    // difference falls outside.
    EXPECT_GT(*s->pairMatchDb, quantile(0.90));
    EXPECT_LT(*s->pairMatchDb, quantile(0.98));
    EXPECT_GT(quantile(0.98) - quantile(0.90), 0.05); // the interval means something: some 0.1 dB
    EXPECT_LT(quantile(0.98) - quantile(0.90), 0.2);
}

TEST(ToleranceSpread, AnImpedancesBandAndPairFigureFollowTheirClosedFormAndASimulation)
{
    // R = 8 Ohm ±5 % across an 8 Ohm load: the amplifier sees |Z| = 8R/(R + 8)
    // at every frequency, rising with R, so its p-th percentile is Z at R's,
    // 8·(1 + 0.05·(2p − 1)): Z(8.36) = 4.0880 and Z(7.64) = 3.9079 Ohm. The
    // 950th of 1000 draws has a standard error of 0.0055 Ohm in R, dZ/dR =
    // 64/(R + 8)² = 0.24: 0.0013 Ohm, and 0.006 Ohm is over four of them.
    const network::Network shunt{{{network::Role::Driver, {Section::shunt(network::resistor(8, "R"))}, {8.0}}}};
    const std::vector<double> frequencies{100, 1000, 10000};
    const SpreadSettings settings{{0, 0, 5}, 1000, kSpreadSeed, SpreadOf::Impedance};
    const std::optional<ToleranceSpread> s = toleranceSpread(shunt, frequencies, settings);
    ASSERT_TRUE(s && s->pairMatchDb);
    EXPECT_TRUE(s->lowDecibels.empty() && s->sumLowDecibels.empty());
    ASSERT_EQ(s->lowOhms.size(), 3u);
    const auto z = [](double r) { return 8 * r / (r + 8); };
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(s->highOhms[k], z(8.36), 0.006) << frequencies[k];
        EXPECT_NEAR(s->lowOhms[k], z(7.64), 0.006) << frequencies[k];
    }
    // The pair's figure |20·log10(Z1/Z2)| from 200 000 pairs of another
    // generator, between the 90th and the 98th percentile as for the L-pad.
    std::mt19937_64 engine(54321);
    const auto built = [&] { return z(8 * (1 + 0.05 * (double(engine() >> 11) / 0x1p52 - 1.0))); };
    std::vector<double> differences(200000);
    for (double &difference : differences) {
        const double first = built();
        difference = std::abs(20 * std::log10(first / built()));
    }
    std::ranges::sort(differences);
    EXPECT_GT(*s->pairMatchDb, differences[std::size_t(0.90 * differences.size())]);
    EXPECT_LT(*s->pairMatchDb, differences[std::size_t(0.98 * differences.size())]);

    // Without tolerances the band is the impedance itself and a pair matches.
    const std::optional<ToleranceSpread> none = toleranceSpread(shunt, frequencies, {kNoTolerances, 10, 3, SpreadOf::Impedance});
    ASSERT_TRUE(none);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(none->lowOhms[k], 4, 1e-12);
        EXPECT_EQ(none->lowOhms[k], none->highOhms[k]);
    }
    EXPECT_EQ(none->pairMatchDb, 0.0);
}

TEST(ToleranceSpread, TheSameSeedGivesTheSameNumbersAnotherOtherOnes)
{
    const network::Network threeWay = crossover_3way_12db::network(*crossover_3way_12db::design(k3way));
    const std::span<const double> frequencies = network::sheetFrequencies();
    const std::optional<ToleranceSpread> first = toleranceSpread(threeWay, frequencies);
    const std::optional<ToleranceSpread> again = toleranceSpread(threeWay, frequencies);
    const std::optional<ToleranceSpread> other = toleranceSpread(threeWay, frequencies, {{}, 1000, kSpreadSeed + 1});
    ASSERT_TRUE(first && again && other);
    EXPECT_EQ(first->lowDecibels, again->lowDecibels);
    EXPECT_EQ(first->highDecibels, again->highDecibels);
    EXPECT_EQ(first->sumLowDecibels, again->sumLowDecibels);
    EXPECT_EQ(first->sumHighDecibels, again->sumHighDecibels);
    EXPECT_EQ(first->pairMatchDb, again->pairMatchDb);
    EXPECT_NE(first->lowDecibels, other->lowDecibels);
    EXPECT_NE(first->sumHighDecibels, other->sumHighDecibels);
    EXPECT_NE(first->pairMatchDb, other->pairMatchDb);
    // Every band has its width, its 5th percentile below its 95th (a branch's
    // are picked from 1/|H|², in the other order).
    for (std::size_t i = 0; i < first->lowDecibels.size(); ++i)
        EXPECT_LT(first->lowDecibels[i], first->highDecibels[i]) << i;
    for (std::size_t k = 0; k < first->sumLowDecibels.size(); ++k)
        EXPECT_LT(first->sumLowDecibels[k], first->sumHighDecibels[k]) << k;
}

TEST(ToleranceSpread, AMeasuredDriversMissingValuesLeaveItsBandAndTheSumsWithout)
{
    // The woofer's impedance measured from 100 Hz to 10 kHz: 8 Ohm.
    Measurement zma{MeasurementKind::Impedance, {}, {}, {}};
    for (int k = 0; k <= 20; ++k) {
        zma.frequencies.push_back(100 * std::pow(100.0, k / 20.0));
        zma.magnitudes.push_back(8);
        zma.phasesDegrees.push_back(0);
    }
    network::Network circuit = twoWay6dB();
    circuit.branches[0].load.driver = DriverLoad::fromMeasurements(NamedMeasurement{"w.zma", zma}, std::nullopt);
    const std::vector<double> frequencies{50, 1000, 20000};
    const std::optional<ToleranceSpread> s = toleranceSpread(circuit, frequencies);
    ASSERT_TRUE(s);
    for (std::size_t k = 0; k < 3; ++k) {
        const bool measured = k == 1;
        EXPECT_EQ(std::isnan(s->lowDecibels[k]), !measured) << frequencies[k];
        EXPECT_EQ(std::isnan(s->highDecibels[k]), !measured) << frequencies[k];
        EXPECT_EQ(std::isnan(s->sumLowDecibels[k]), !measured) << frequencies[k];
        EXPECT_EQ(std::isnan(s->sumHighDecibels[k]), !measured) << frequencies[k];
        EXPECT_LT(s->lowDecibels[3 + k], s->highDecibels[3 + k]) << frequencies[k];
    }
    EXPECT_LT(s->lowDecibels[1], s->highDecibels[1]);
    ASSERT_TRUE(s->pairMatchDb);
    EXPECT_GT(*s->pairMatchDb, 0.0);
}

TEST(ToleranceSpread, AStoppedRunGivesNothing)
{
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(toleranceSpread(twoWay6dB(), network::sheetFrequencies(), {}, stop.get_token()));
    EXPECT_FALSE(toleranceSpread(twoWay6dB(), network::sheetFrequencies(), {{}, 1, kSpreadSeed}));
}

} // namespace
