// What the design sheet works out beyond the response: standard parts for
// every part of every section, the crossing nearest the typed frequency (also
// off the axis) with its level, and the decimals of a typed frequency.
#include "calc/crossover_3way_6db.h"
#include "calc/sheet_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

namespace {

using namespace zp;
using namespace zp::network;

// Two-way first order: the woofer's series coil and the tweeter's series
// capacitor, each reaching 8 Ohm's reactance at its corner (Hz).
Network firstOrderPair(double coilCorner, double capacitorCorner)
{
    const double lx = 8.0 / (2 * std::numbers::pi * coilCorner) * 1e3;        // mH
    const double cx = 1.0 / (2 * std::numbers::pi * capacitorCorner * 8.0) * 1e6; // µF
    return Network{{Branch{Role::Woofer, {Section::series(coil(lx, "Lx"))}, Load{8.0}},
                    Branch{Role::Tweeter, {Section::series(capacitor(cx, "Cx"))}, Load{8.0}}}};
}

std::size_t branchOf(const Network &circuit, Role role)
{
    for (std::size_t b = 0; b < circuit.branches.size(); ++b)
        if (circuit.branches[b].role == role)
            return b;
    ADD_FAILURE() << "no such branch";
    return 0;
}

} // namespace

// The compensation's R and C stand in one section, C as its second part:
// both are rounded (8 → 8.2 Ohm, 7.8125 → 8.2 µF in E12); an unnamed part is
// no part, and Exact changes nothing.
TEST(SheetAnalysis, EveryPartOfEverySectionIsRounded)
{
    const Network zobel{{Branch{Role::Driver, {Section::shunt(resistor(8.0, "R"), capacitor(7.8125, "C"))}, Load{8.0, 0.5}}}};
    const Section rounded = standardised(zobel, Series::E12).branches[0].sections[0];
    EXPECT_DOUBLE_EQ(rounded.parts[0].value, 8.2);
    EXPECT_DOUBLE_EQ(rounded.parts[1].value, 8.2);
    const Network pair = firstOrderPair(3000, 3000);
    const Section coil = standardised(pair, Series::E12).branches[0].sections[0];
    EXPECT_DOUBLE_EQ(coil.parts[0].value, 0.39);
    EXPECT_EQ(coil.parts[1].value, 0.0);
    EXPECT_DOUBLE_EQ(standardised(zobel, Series::Exact).branches[0].sections[0].parts[1].value, 7.8125);
}

// A first-order pair crosses at the geometric mean of its corners, where the
// low-pass has |H|² = 1 / (1 + fH/fL).
TEST(SheetAnalysis, AFirstOrderPairCrossesAtTheMeanOfItsCornersAtItsLevel)
{
    struct Row {
        double coilCorner, capacitorCorner;
    } rows[] = {{3000, 3000}, {3264.78, 2925.57}, {38583, 42328}, {1.061e-4, 1.1052e-4}};
    for (const Row &row : rows) {
        const auto found = crossing(firstOrderPair(row.coilCorner, row.capacitorCorner), 0, 1, row.coilCorner);
        ASSERT_TRUE(found.has_value()) << row.coilCorner;
        EXPECT_NEAR(found->frequency, std::sqrt(row.coilCorner * row.capacitorCorner), 1e-9 * found->frequency);
        EXPECT_NEAR(found->levelDb, -10 * std::log10(1 + row.capacitorCorner / row.coilCorner), 1e-9);
        EXPECT_EQ(onAxis(found->frequency), found->frequency >= 10 && found->frequency <= 40000);
    }
}

// Rounded to E12, the three-way 6 dB design for 100 Hz with 6, 16 and 8 Ohm
// has its midrange and tweeter cross twice: at 137 Hz near the typed 100 Hz,
// and far below it, where the first crossing from the low end would be taken.
TEST(SheetAnalysis, TheCrossingNearestTheTypedFrequencyIsTaken)
{
    const std::u16string_view texts[] = {u"100", u"100", u"6", u"16", u"8"};
    const auto d = crossover_3way_6db::design({texts, 5});
    ASSERT_TRUE(d.has_value());
    const Network rounded = standardised(crossover_3way_6db::network(*d), Series::E12);
    const auto found = crossing(rounded, branchOf(rounded, Role::Midrange), branchOf(rounded, Role::Tweeter), 100);
    ASSERT_TRUE(found.has_value());
    EXPECT_NEAR(found->frequency, 137, 0.5);
}

// The lower band at half the source (8 Ohm in series with 8 Ohm) against a
// band-pass (C in series with L into 8 Ohm): |H|² = R²/(R² + (ωL − 1/(ωC))²)
// is ¼ where ωL − 1/(ωC) = ±√3·R, i.e. ω = (±√3·R + √(3R² + 4L/C))/(2L). At
// the lower root the lower band falls below the upper one, a crossover; at
// the higher root it rises through it again, which is none, however near the
// typed frequency. Both at 20·log10(½) dB.
TEST(SheetAnalysis, ACrossoverIsWhereTheLowerBandFallsBelowTheUpperOne)
{
    const double r = 8, mh = 1, uf = 25.33;
    const Network pair{{Branch{Role::Woofer, {Section::series(resistor(r, "R1"))}, Load{r}},
                        Branch{Role::Tweeter, {Section::series(capacitor(uf, "C1")), Section::series(coil(mh, "L1"))},
                               Load{r}}}};
    const double l = mh * 1e-3, c = uf * 1e-6, root = std::sqrt(3 * r * r + 4 * l / c);
    const double falling = (root - std::sqrt(3.0) * r) / (2 * l) / (2 * std::numbers::pi); // 386 Hz
    const double rising = (root + std::sqrt(3.0) * r) / (2 * l) / (2 * std::numbers::pi);  // 2591 Hz
    for (const double typed : {300.0, 1000.0, 2000.0, rising, 40000.0}) {
        const auto found = crossing(pair, 0, 1, typed);
        ASSERT_TRUE(found.has_value()) << typed;
        EXPECT_NEAR(found->frequency, falling, 1e-9 * falling) << typed;
        EXPECT_NEAR(found->levelDb, 20 * std::log10(0.5), 1e-9) << typed;
    }
    // Taken the other way round, the band-pass is the lower band: it falls below at the higher root.
    const auto reversed = crossing(pair, 1, 0, 400);
    ASSERT_TRUE(reversed.has_value());
    EXPECT_NEAR(reversed->frequency, rising, 1e-9 * rising);
}

TEST(SheetAnalysis, BranchesThatNeverCrossHaveNoCrossing)
{
    // The whole source against half of it through 8 Ohm into 8 Ohm.
    const Network apart{{Branch{Role::Woofer, {}, Load{8.0}},
                         Branch{Role::Tweeter, {Section::series(resistor(8.0, "R"))}, Load{8.0}}}};
    EXPECT_FALSE(crossing(apart, 0, 1, 1000).has_value());
}

TEST(SheetAnalysis, ATypedFrequencyKeepsItsDecimalsAndThreeSignificantDigits)
{
    struct Row {
        double typed;
        int decimals;
    } rows[] = {{3000, 0},   {4000, 0}, {3000.5, 1},    {500, 0},       {46.3, 1},
                {5, 2},      {0.0001, 6}, {0.0001 * (1 - 1e-13), 6}, {0.1234567, 7}, {12345.678, 3}};
    for (const Row &row : rows)
        EXPECT_EQ(decimalsToShow(row.typed), row.decimals) << row.typed;
}
