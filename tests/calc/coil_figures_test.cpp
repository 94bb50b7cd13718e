// The wire of a designed coil: length, resistance, mass, its cost to the
// driver, and the standard wires next to its diameter.
#include "calc/coil_figures.h"
#include "calc/inductor_design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

zp::inductor_design::Design designed(std::u16string_view l, std::u16string_view rt)
{
    const std::vector<std::u16string_view> inputs{l, rt};
    const std::optional<zp::inductor_design::Design> d = zp::inductor_design::design(inputs);
    EXPECT_TRUE(d.has_value());
    return d.value_or(zp::inductor_design::Design{});
}

zp::CoilFigures figuresOf(const zp::inductor_design::Design &d)
{
    return zp::coilFigures(double(d.n), double(d.x), double(d.d), double(d.rt));
}

TEST(CoilFigures, TheDesignExampleIs24MetresOfWireOf383MilliohmWeighing229Grams)
{
    // 1 mH for 8 Ohm: the design shows N = 147.866315, X = 25.755339 mm,
    // d = 1.170829 mm. 2π·X·N = 23.93 m; ρ·l / (π·d²/4) = 0.383 Ohm;
    // l·π·d²/4·8.89 g/cm³ = 229 g; 0.383/8 = 4.79 %; 20·log10(8/8.383) = −0.406 dB.
    const zp::inductor_design::Design d = designed(u"1", u"8");
    EXPECT_NEAR(double(d.n), 147.866315, 5e-7);
    EXPECT_NEAR(double(d.x), 25.755339, 5e-7);
    EXPECT_NEAR(double(d.d), 1.170829, 5e-7);
    const zp::CoilFigures f = figuresOf(d);
    EXPECT_NEAR(f.wireLength, 23.93, 0.005);
    EXPECT_NEAR(f.resistance, 0.383, 0.0005);
    EXPECT_NEAR(f.mass, 229.0, 0.5);
    EXPECT_NEAR(f.shareOfDriver, 4.79, 0.005);
    EXPECT_NEAR(f.insertionLossDb, -0.406, 0.0005);
}

TEST(CoilFigures, EveryDesignedCoilStaysJustWithinItsResistanceBudget)
{
    // The design budgets 5 % of the driver impedance for the coil; the copper
    // of IEC 60028 comes out a little below it, at 4.79 % whatever L and Rt:
    // the proportions and the fill factor are fixed.
    const std::u16string_view rows[][2] = {{u"1", u"8"}, {u"0.15", u"8"}, {u"0.5", u"4"}, {u"2", u"8"}, {u"12", u"6"}};
    for (const auto &row : rows) {
        const zp::inductor_design::Design d = designed(row[0], row[1]);
        const zp::CoilFigures f = figuresOf(d);
        EXPECT_LT(f.resistance, double(d.rc)) << std::string(row[0].begin(), row[0].end());
        EXPECT_NEAR(f.shareOfDriver, 4.79, 0.01) << std::string(row[0].begin(), row[0].end());
    }
}

TEST(CoilFigures, ResistanceAndMassFollowTheCopperOfTheStandard)
{
    // 1 m of 1 mm wire: (1/58)/(π/4) = 0.021952 Ohm and 0.785398 cm³, 6.982 g.
    EXPECT_NEAR(zp::wireResistance(1.0, 1.0), 0.021952, 5e-7);
    // A turn of radius 1000/(2π) mm is 1 m long.
    const zp::CoilFigures f = zp::coilFigures(1.0, 1000.0 / (2.0 * std::numbers::pi), 1.0, 8.0);
    EXPECT_NEAR(f.wireLength, 1.0, 1e-12);
    EXPECT_NEAR(f.mass, 6.982, 5e-4);
    // A coil of the driver's own resistance halves the voltage: −6.02 dB.
    const zp::CoilFigures half = zp::coilFigures(1.0, 1000.0 / (2.0 * std::numbers::pi), 1.0, zp::wireResistance(1.0, 1.0));
    EXPECT_NEAR(half.shareOfDriver, 100.0, 1e-9);
    EXPECT_NEAR(half.insertionLossDb, -6.0206, 1e-4);
}

TEST(CoilFigures, AwgGaugesHaveTheirTabulatedDiameters)
{
    struct Row {
        int gauge;
        double mm;
    } rows[] = {{0, 8.251}, {10, 2.588}, {16, 1.291}, {17, 1.150}, {18, 1.024},
                {20, 0.812}, {24, 0.511}, {30, 0.255}, {36, 0.127}, {40, 0.080}};
    for (const Row &row : rows)
        EXPECT_NEAR(zp::awgDiameter(row.gauge), row.mm, 0.0006) << row.gauge;
}

TEST(CoilFigures, TheNominalDiametersIncludeThePreferredAndIntermediateSizes)
{
    const auto table = zp::nominalWireDiameters();
    EXPECT_EQ(table.size(), 61u); // R40 from 0.100 to 3.150 mm
    EXPECT_TRUE(std::is_sorted(table.begin(), table.end()));
    const double preferred[] = {0.10, 0.112, 0.125, 0.14, 0.16, 0.18, 0.20, 0.224, 0.25, 0.28, 0.315, 0.355,
                                0.40, 0.45,  0.50,  0.56, 0.63, 0.71, 0.80, 0.90,  1.00, 1.12, 1.25,  1.40,
                                1.60, 1.80,  2.00,  2.24, 2.50, 2.80, 3.15};
    const double intermediate[] = {0.106, 0.118, 0.15, 0.30, 0.60, 0.75, 0.85, 0.95, 1.06, 1.18,
                                   1.32,  1.50,  1.70, 1.90, 2.12, 2.36, 2.65, 3.00};
    for (double d : preferred)
        EXPECT_NE(std::find(table.begin(), table.end(), d), table.end()) << d;
    for (double d : intermediate)
        EXPECT_NE(std::find(table.begin(), table.end(), d), table.end()) << d;
    // Renard steps: each size is 1.03 to 1.09 times the one before.
    for (std::size_t i = 1; i < table.size(); ++i) {
        EXPECT_GT(table[i] / table[i - 1], 1.03) << table[i];
        EXPECT_LT(table[i] / table[i - 1], 1.09) << table[i];
    }
}

TEST(CoilFigures, TheDesignExamplesWireLiesBetweenStandardWires)
{
    // 23.93 m: 1.12 mm gives 0.419 Ohm, 1.18 mm 0.377 Ohm; AWG 17 (1.150 mm)
    // 0.398 Ohm, AWG 16 (1.291 mm) 0.315 Ohm.
    const zp::inductor_design::Design d = designed(u"1", u"8");
    const double length = figuresOf(d).wireLength;
    const zp::WireNeighbours nominal = zp::nearestNominalWires(double(d.d), length);
    ASSERT_TRUE(nominal.thinner && nominal.thicker);
    EXPECT_EQ(nominal.thinner->diameter, 1.12);
    EXPECT_EQ(nominal.thicker->diameter, 1.18);
    EXPECT_FALSE(nominal.thinner->gauge);
    EXPECT_NEAR(nominal.thinner->resistance, 0.419, 0.0005);
    EXPECT_NEAR(nominal.thicker->resistance, 0.377, 0.0005);

    const zp::WireNeighbours awg = zp::nearestAwgWires(double(d.d), length);
    ASSERT_TRUE(awg.thinner && awg.thicker);
    EXPECT_EQ(awg.thinner->gauge, 17);
    EXPECT_EQ(awg.thicker->gauge, 16);
    EXPECT_NEAR(awg.thinner->resistance, 0.398, 0.0005);
    EXPECT_NEAR(awg.thicker->resistance, 0.315, 0.0005);
}

TEST(CoilFigures, AStandardDiameterIsItsOwnNeighbourAndTheTablesHaveEnds)
{
    struct Row {
        double diameter;
        double thinner, thicker; // 0: none
    } rows[] = {{0.5, 0.5, 0.5}, {0.51, 0.5, 0.53}, {0.05, 0.0, 0.1}, {3.15, 3.15, 3.15}, {4.0, 3.15, 0.0}};
    for (const Row &row : rows) {
        const zp::WireNeighbours n = zp::nearestNominalWires(row.diameter, 1.0);
        EXPECT_EQ(n.thinner ? n.thinner->diameter : 0.0, row.thinner) << row.diameter;
        EXPECT_EQ(n.thicker ? n.thicker->diameter : 0.0, row.thicker) << row.diameter;
    }
    EXPECT_FALSE(zp::nearestAwgWires(0.05, 1.0).thinner);  // thinner than AWG 40
    EXPECT_FALSE(zp::nearestAwgWires(10.0, 1.0).thicker);  // thicker than AWG 0
    EXPECT_EQ(zp::nearestAwgWires(zp::awgDiameter(24), 1.0).thinner->gauge, 24);
    EXPECT_EQ(zp::nearestAwgWires(zp::awgDiameter(24), 1.0).thicker->gauge, 24);
}

} // namespace
