// A circuit's coils wound by the inductor design's rules: the winding, the
// wire bought for it, and its resistance in the circuit's one evaluation.
#include "calc/calculator_table.h"
#include "calc/coil_figures.h"
#include "calc/crossover_2way_6db.h"
#include "calc/inductor_design.h"
#include "calc/part_ratings.h"
#include "calc/parts_fit.h"
#include "calc/sheet_analysis.h"
#include "calc/sheet_steps.h"
#include "calc/sheet_text.h"
#include "calc/tolerance_spread.h"
#include "calc/wound_coil.h"
#include "tests/support/worked_examples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace zp;
using wound_coil::WoundCoil;

constexpr double kPi = std::numbers::pi;
constexpr double kCopper = 1.0 / 58.0; // Ohm·mm²/m, IEC 60028 at 20 °C

// The design's copper: X = 399·√(L/(0.6·Rc)) mm and N = 1188·(0.6·Rc·L)^¼
// (L in H), Y = X/1.5, Z = 0.9·Y, the wire filling Y·Z at 0.6, so that
// π·d²/4 = 0.6·Y·Z/N and Y·Z = 0.4·X². Its resistance
// ρ·(2π·X·N/1000)/(π·d²/4) = ρ·2π·N²/(240·X) = ρ·2π/240·1188²·0.6/399·Rc:
// a fixed share of the budget Rc = 0.05·Rt, whatever L and Rt.
constexpr double kDesignedShareOfBudget = kCopper * 2 * kPi / 240 * 1188.0 * 1188.0 * 0.6 / 399;

// The same winding in the inductance check, Wheeler's formula with its
// factor 3.2e-8 H for millimetres: 6X + 9Y + 10Z = 18X, so
// L = 3.2e-8·X·N²/18 = 3.2e-8·399·1188²/18·L.
constexpr double kCheckedOverDesigned = 3.2e-8 * 399 * 1188.0 * 1188.0 / 18;

struct Case {
    double mh, ohm;
};
constexpr Case kCases[] = {{0.1, 8},  {0.15, 8}, {0.22, 8}, {0.33, 8}, {0.47, 8}, {0.68, 8}, {1, 8},
                           {1.5, 8},  {2.2, 8},  {3.3, 8},  {4.7, 8},  {6.8, 8},  {10, 8},  {0.5, 4},
                           {1.2, 6},  {3.9, 4},  {0.27, 16}};

WoundCoil wound(double mh, double ohm, std::optional<double> wire = std::nullopt)
{
    const std::optional<WoundCoil> coil = wound_coil::windCoil(mh, ohm, "L", wire);
    EXPECT_TRUE(coil) << mh << " mH, " << ohm << " Ohm";
    return coil.value_or(WoundCoil{});
}

// The table's neighbours around d: the thickest not thicker and the thinnest not thinner.
std::pair<double, double> tableNeighbours(std::span<const double> table, double d)
{
    double below = table.front(), above = table.back();
    for (const double t : table) {
        if (t <= d)
            below = t;
        if (t >= d)
            above = std::min(above, t);
    }
    return {below, above};
}

network::Network twoWay(std::u16string_view hz, std::u16string_view ohm)
{
    const std::vector<std::u16string_view> texts{hz, ohm, ohm};
    return crossover_2way_6db::network(*crossover_2way_6db::design(texts));
}

double coilValue(const network::Network &circuit)
{
    return circuit.branches.at(0).sections.at(0).parts[0].value;
}

} // namespace

// Typed as the calculator's fields take them (9 and 6 characters), the
// woofer's 0.42441318… mH of the 3000 Hz design into 8 Ohm is "0.4244132"
// and "8.0000": the winding is the calculator's own for those texts.
TEST(WoundCoil, TheWindingIsTheInductorDesignsForTheTextsAUserWouldType)
{
    const network::Network circuit = twoWay(u"3000", u"8");
    const std::vector<WoundCoil> coils = wound_coil::windCoils(circuit);
    ASSERT_EQ(coils.size(), 1u);
    EXPECT_EQ(coils[0].name, "Lx");
    EXPECT_EQ(coils[0].driverImpedance, 8.0);
    const std::vector<std::u16string_view> typed{u"0.4244132", u"8.0000"};
    const Outcome shown = inductor_design::recalculate(typed);
    ASSERT_EQ(shown.count, 6);
    const double winding[] = {coils[0].width, coils[0].depth, coils[0].meanRadius, coils[0].innerRadius,
                              coils[0].turns, coils[0].designedDiameter};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(FormatFixed(winding[i], 5, 6), shown.texts[i]) << i;
}

// The design's own wire comes out at 4.79 % of Rt; the wire bought is the
// thinnest nominal one not thinner (R ∝ 1/d²): its resistance lies between
// that share times the squared ratio of the table's neighbours around the
// design's diameter and the share itself, never above the budget.
TEST(WoundCoil, AWoundCoilsResistanceIsItsBudgetWithinTheStepToTheThickerWire)
{
    EXPECT_NEAR(kDesignedShareOfBudget, 0.958, 0.0005);
    const std::span<const double> table = nominalWireDiameters();
    for (const Case c : kCases) {
        const WoundCoil coil = wound(c.mh, c.ohm);
        const double budget = 0.05 * c.ohm;
        const auto [thinner, thicker] = tableNeighbours(table, coil.designedDiameter);
        EXPECT_EQ(coil.wireDiameter, thicker) << c.mh << " mH";
        EXPECT_GE(coil.wireDiameter, coil.designedDiameter) << c.mh << " mH";
        const double ratio = thinner / thicker;
        EXPECT_LE(coil.resistance, kDesignedShareOfBudget * budget * (1 + 1e-9)) << c.mh << " mH";
        EXPECT_GE(coil.resistance, kDesignedShareOfBudget * budget * ratio * ratio * (1 - 1e-9)) << c.mh << " mH";
        // And exactly the chosen wire's: ρ·2πXN/(π·d²/4), R ∝ 1/d² from the design's.
        const double length = 2 * kPi * coil.meanRadius * coil.turns / 1000;
        EXPECT_NEAR(coil.wireLength, length, 1e-12 * length) << c.mh << " mH";
        EXPECT_NEAR(coil.resistance, kCopper * length / (kPi / 4 * coil.wireDiameter * coil.wireDiameter),
                    1e-12 * coil.resistance);
        const double scale = coil.designedDiameter / coil.wireDiameter;
        EXPECT_NEAR(coil.resistance, kDesignedShareOfBudget * budget * scale * scale, 1e-9 * budget) << c.mh;
        EXPECT_NEAR(coil.fill, 0.6 / (scale * scale), 1e-6) << c.mh << " mH";
        EXPECT_NEAR(coil.mass, length * kPi / 4 * coil.wireDiameter * coil.wireDiameter * 8.89, 1e-9 * coil.mass);
        // The AWG wire by the same rule: d = 0.127·92^((36 − n)/39), the
        // thinnest not thinner.
        ASSERT_TRUE(coil.gauge) << c.mh << " mH";
        const auto awg = [](int n) { return 0.127 * std::pow(92.0, (36.0 - n) / 39.0); };
        EXPECT_GE(awg(*coil.gauge), coil.designedDiameter) << c.mh << " mH";
        EXPECT_LT(awg(*coil.gauge + 1), coil.designedDiameter) << c.mh << " mH";
    }
}

// Wheeler's multilayer formula in metres, L = 31.6·N²·a²/(6a + 9b + 10c) µH,
// with a the mean radius X, b the winding's width (its length along the
// axis) Y and c its depth Z: the design's proportions make 6a + 9b + 10c =
// 18a, so Wheeler's L is 31.6·399·1188²/18·10⁻⁹ = 0.98860 of the typed L
// (−1.14 %) for every coil. The program's own check (factor 3.2e-8 for mm)
// reads 1.00111 of it, within the texts' digits.
TEST(WoundCoil, TheWindingMeetsWheelersFormulaAndTheProgramsOwnCheck)
{
    constexpr double kWheelerOverDesigned = 31.6e-9 * 399 * 1188.0 * 1188.0 / 18;
    EXPECT_NEAR(kWheelerOverDesigned, 0.98860, 5e-6);
    EXPECT_NEAR(kCheckedOverDesigned, 1.00111, 5e-6);
    for (const Case c : kCases) {
        const WoundCoil coil = wound(c.mh, c.ohm);
        const double a = coil.meanRadius / 1000, b = coil.width / 1000, cDepth = coil.depth / 1000;
        const double wheeler = 31.6 * coil.turns * coil.turns * a * a / (6 * a + 9 * b + 10 * cDepth) / 1000; // mH
        EXPECT_NEAR(wheeler / c.mh, 1.0, 0.02) << c.mh << " mH";
        EXPECT_NEAR(wheeler / c.mh, kWheelerOverDesigned, 1e-6) << c.mh << " mH";
        EXPECT_NEAR(coil.checkedInductance / c.mh, kCheckedOverDesigned, 1e-6) << c.mh << " mH";
    }
}

// A typed wire keeps the winding (its length as designed): its resistance
// goes with 1/d² from the design's 4.79 %, its fill with d².
TEST(WoundCoil, ATypedWireKeepsTheWindingAndGivesItsOwnResistance)
{
    const WoundCoil designed = wound(1, 8);
    for (const double wire : {0.8, 1.0, 1.25}) {
        const WoundCoil coil = wound(1, 8, wire);
        EXPECT_EQ(coil.wireDiameter, wire);
        EXPECT_FALSE(coil.gauge);
        EXPECT_EQ(coil.turns, designed.turns);
        EXPECT_EQ(coil.wireLength, designed.wireLength);
        const double scale = coil.designedDiameter / wire;
        EXPECT_NEAR(coil.resistance, kDesignedShareOfBudget * 0.4 * scale * scale, 1e-9) << wire;
        EXPECT_NEAR(coil.fill, 0.6 / (scale * scale), 1e-6) << wire;
    }
}

// A value no field of the calculator takes, or one it would refuse, winds no coil.
TEST(WoundCoil, AValueTheCalculatorCannotTakeWindsNoCoil)
{
    EXPECT_FALSE(wound_coil::windCoil(1e9, 8));     // ten digits for a field of nine
    EXPECT_FALSE(wound_coil::windCoil(1e-9, 8));    // "0.0000000": not above 0
    EXPECT_FALSE(wound_coil::windCoil(1, 1e6));     // seven digits for a field of six
    EXPECT_TRUE(wound_coil::windCoil(123456789, 8)); // the nine digits fill the field
    EXPECT_FALSE(wound_coil::windCoil(1, 8, {}, 0.0));
    EXPECT_FALSE(wound_coil::windCoil(1, 8, {}, std::nan("")));
}

// A design's wire beyond the tables' thickest: 100 mH for 4 Ohm asks for
// 1.1708·100^(3/8)·2^(5/8) ≈ 10 mm (d ∝ L^(3/8)·Rc^(−5/8) from 1 mH, 8 Ohm):
// the thickest of each table, 3.15 mm and AWG 0 (8.25 mm), over the budget.
TEST(WoundCoil, AWireBeyondTheTablesIsTheirThickest)
{
    const WoundCoil coil = wound(100, 4);
    EXPECT_NEAR(coil.designedDiameter, 1.170829 * std::pow(100, 3.0 / 8) * std::pow(2, 5.0 / 8), 0.01);
    EXPECT_EQ(coil.wireDiameter, nominalWireDiameters().back());
    EXPECT_EQ(coil.gauge, 0);
    EXPECT_GT(coil.resistance, 0.05 * 4);
}

// The woofer of the 3000 Hz, 8 Ohm two-way design with its wire: at 100 Hz
// its level is 20·log10|8 / (8 + R + jωL)|, L = 8/(2π·3000) H; the tweeter's
// capacitor is untouched.
TEST(WoundCoil, TheWoundWoofersLevelIsItsDividerWithTheWiresResistance)
{
    const network::Network ideal = twoWay(u"3000", u"8");
    const std::vector<WoundCoil> coils = wound_coil::windCoils(ideal);
    ASSERT_EQ(coils.size(), 1u);
    const double r = coils[0].resistance;
    EXPECT_GT(r, 0.1);
    const network::Network circuit = wound_coil::withWoundCoils(ideal, coils);
    const double f[] = {100.0, 10000.0};
    const CircuitCurves curves = curvesOf(circuit, f, CircuitPurpose::Crossover);
    const double lx = 8 / (2 * kPi * 3000);
    const auto level = [](std::complex<double> h) { return 20 * std::log10(std::abs(h)); };
    EXPECT_NEAR(curves.decibels[0], level(8.0 / std::complex<double>(8 + r, 2 * kPi * 100 * lx)), 0.001);
    EXPECT_NEAR(curves.decibels[1], level(8.0 / std::complex<double>(8 + r, 2 * kPi * 10000 * lx)), 0.001);
    const double cx = 1 / (2 * kPi * 3000 * 8);
    EXPECT_NEAR(curves.decibels[2], level(8.0 / std::complex<double>(8, -1 / (2 * kPi * 100 * cx))), 0.001);
}

// Every circuit of the table: with every wire at 0 Ohm the curves are bit for
// bit the ideal circuit's; with its wire each coil gives what a resistor of
// the same value in series with it gives (in its section's free place, where
// it has one).
TEST(WoundCoil, AWoundCoilIsAnIdealCoilWithItsResistanceInSeries)
{
    for (const CalculatorFormula &row : calculatorFormulas()) {
        const std::span<const std::u16string_view> texts = test::workedExample(row.windowClass);
        const std::optional<SheetModel> model = row.sheetModel(texts);
        if (!model || !model->network)
            continue;
        const network::Network &ideal = *model->network;
        std::vector<WoundCoil> coils = wound_coil::windCoils(ideal);
        std::vector<WoundCoil> unwound = coils;
        for (WoundCoil &coil : unwound)
            coil.resistance = 0;
        const std::span<const double> f = network::sheetFrequencies();
        const CircuitCurves before = curvesOf(ideal, f, model->purpose);
        const CircuitCurves after = curvesOf(wound_coil::withWoundCoils(ideal, unwound), f, model->purpose);
        EXPECT_EQ(before.decibels, after.decibels) << row.windowClass;
        EXPECT_EQ(before.degrees, after.degrees) << row.windowClass;
        EXPECT_EQ(before.sumDecibels, after.sumDecibels) << row.windowClass;
        EXPECT_EQ(before.sumDegrees, after.sumDegrees) << row.windowClass;
        EXPECT_EQ(before.ohms, after.ohms) << row.windowClass;

        network::Network beside = ideal;
        bool everyCoilBeside = true;
        std::size_t coilCount = 0;
        for (network::Branch &branch : beside.branches)
            for (network::Section &section : branch.sections)
                for (const WoundCoil &coil : coils)
                    if (section.parts[0].kind == network::PartKind::Coil && section.parts[0].name == coil.name) {
                        ++coilCount;
                        if (section.parts[1].name.empty())
                            section.parts[1] = network::resistor(coil.resistance, "Rw");
                        else
                            everyCoilBeside = false;
                    }
        if (coilCount == 0 || !everyCoilBeside)
            continue;
        const CircuitCurves wound = curvesOf(wound_coil::withWoundCoils(ideal, coils), f, model->purpose);
        const CircuitCurves resistor = curvesOf(beside, f, model->purpose);
        ASSERT_EQ(wound.ohms.size(), resistor.ohms.size());
        bool differs = false;
        for (std::size_t k = 0; k < wound.ohms.size(); ++k) {
            EXPECT_NEAR(wound.ohms[k], resistor.ohms[k], 1e-9 * resistor.ohms[k]) << row.windowClass << " " << k;
            differs |= std::abs(wound.ohms[k] - before.ohms[k]) > 1e-3;
        }
        for (std::size_t k = 0; k < wound.decibels.size(); ++k)
            EXPECT_NEAR(wound.decibels[k], resistor.decibels[k], 1e-9) << row.windowClass << " " << k;
        EXPECT_TRUE(differs) << row.windowClass;
    }
}

// The parts' fit varies the coil's value and keeps its wire: the woofer's
// deviation from its first-order target is largest at the axis' lowest
// frequency, 10 Hz, where the wire's divider 8/(8 + R) stays whatever L is;
// so the computed set misses by it and no corrected coil can take it away.
TEST(WoundCoil, ThePartsFitKeepsTheWiresResistanceWhileItVariesTheCoil)
{
    const std::vector<std::u16string_view> texts{u"3000", u"8", u"8"};
    SheetModel model = *formulaOfClass("Tzuvario1")->sheetModel(texts);
    const std::vector<WoundCoil> coils = wound_coil::windCoils(*model.network);
    ASSERT_EQ(coils.size(), 1u);
    const double r = coils[0].resistance;
    const network::Network circuit = wound_coil::withWoundCoils(*model.network, coils);
    const std::optional<PartsFit> fit = fitParts(model, circuit, Series::E12);
    ASSERT_TRUE(fit);
    const double lx = coilValue(circuit) * 1e-3, omega = 2 * kPi * 10;
    const double level = 20 * std::log10(std::abs(8.0 / std::complex<double>(8 + r, omega * lx)));
    const double target = -10 * std::log10(1 + std::pow(omega * lx / 8, 2));
    EXPECT_NEAR(fit->computed.errorDb, target - level, 1e-6);
    EXPECT_GT(fit->corrected.errorDb, 20 * std::log10((8 + r) / 8) - 1e-3);
    EXPECT_GT(fit->best.errorDb, 20 * std::log10((8 + r) / 8) - 1e-3);
}

// What the parts must stand sees the wire: the woofer's coil carries
// U/|8 + R + jωL| at its worst frequency, the woofer receives 8 Ohm's share
// of it, U = √(100 W · 8 Ohm).
TEST(WoundCoil, TheRatingsSeeTheWiresResistance)
{
    const network::Network ideal = twoWay(u"3000", u"8");
    const std::vector<WoundCoil> coils = wound_coil::windCoils(ideal);
    ASSERT_EQ(coils.size(), 1u);
    const double r = coils[0].resistance, lx = coilValue(ideal) * 1e-3;
    const PartRatings ratings = rateParts(wound_coil::withWoundCoils(ideal, coils));
    const double u = std::sqrt(100.0 * 8);
    const PartRating &coil = ratings.parts.at(0);
    ASSERT_EQ(coil.name, "Lx");
    const double z = std::abs(std::complex<double>(8 + r, 2 * kPi * coil.worstFrequency * lx));
    EXPECT_NEAR(coil.worst, u / z, 1e-9);
    const DriverPower &woofer = ratings.drivers.at(0);
    const double zw = std::abs(std::complex<double>(8 + r, 2 * kPi * woofer.worstFrequency * lx));
    EXPECT_NEAR(woofer.worst, u * u / (zw * zw) * 8, 1e-6);
}

// The spread of builds sees it too: with every tolerance 0 each build is the
// wound circuit, its band the woofer's divider 20·log10|8 / (8 + R + jωL)|.
TEST(WoundCoil, TheToleranceSpreadSeesTheWiresResistance)
{
    const network::Network ideal = twoWay(u"3000", u"8");
    const std::vector<WoundCoil> coils = wound_coil::windCoils(ideal);
    ASSERT_EQ(coils.size(), 1u);
    const double r = coils[0].resistance, lx = coilValue(ideal) * 1e-3;
    const double f[] = {100.0};
    const std::optional<ToleranceSpread> spread =
        toleranceSpread(wound_coil::withWoundCoils(ideal, coils), f, SpreadSettings{{0, 0, 0}, 2});
    ASSERT_TRUE(spread);
    const double level = 20 * std::log10(std::abs(8.0 / std::complex<double>(8 + r, 2 * kPi * 100 * lx)));
    EXPECT_NEAR(spread->lowDecibels.at(0), level, 1e-9);
    EXPECT_NEAR(spread->highDecibels.at(0), level, 1e-9);
}

namespace {

// A calculator's sheet with its coils taken as chosen, both steps.
struct WoundSheet {
    CalculatorState state;
    SheetSteps steps;
    SheetText sheet;
};
WoundSheet woundSheet(std::string_view windowClass, std::vector<std::u16string> texts, wound_coil::CoilChoice coils = {})
{
    const CalculatorFormula &row = *formulaOfClass(windowClass);
    WoundSheet s{CalculatorState::recalculated(row, std::move(texts)), {}, {}};
    const SheetChoices choices{kDefaultAmplifierPower, coils};
    s.steps = sheetStepsOf(row, s.state, Series::E12, SheetDrivers{}, choices);
    s.sheet = sheetTextOf(row, s.state, Series::E12, SheetDrivers{}, choices);
    return s;
}

const TextCurve &curveNamed(const SheetText &sheet, std::string_view name)
{
    const auto &curves = sheet.plots[0].curves;
    const auto found = std::ranges::find(curves, name, &TextCurve::name);
    EXPECT_NE(found, curves.end()) << name;
    return *found;
}

// A cell's number, its unit after it.
double numberOf(const TextCell &cell) { return std::stod(cell.text); }

const std::vector<TextCell> &rowNamed(const TextTable &table, std::string_view name)
{
    const auto found = std::ranges::find_if(table.rows, [&](const auto &row) { return row.at(0).text == name; });
    EXPECT_NE(found, table.rows.end()) << name;
    return *found;
}

std::size_t column(const TextTable &table, std::string_view header)
{
    return std::size_t(std::ranges::find(table.header, header) - table.header.begin());
}

// |8 / (8 + R + jωL)| and |8 / (8 + 1/(jωC))| in dB, L in mH and C in µF.
double wooferDb(double f, double r, double mh)
{
    return 20 * std::log10(std::abs(8.0 / std::complex<double>(8 + r, 2 * kPi * f * mh * 1e-3)));
}
double tweeterDb(double f, double uf) { return 20 * std::log10(std::abs(8.0 / std::complex<double>(8, -1 / (2 * kPi * f * uf * 1e-6)))); }

} // namespace

// The two-way 6 dB sheet at 3000 Hz into 8 Ohm winds its woofer's coil as
// the inductor design does for "0.4244132" mH and "8.0000" Ohm, and every
// number of the sheet has its wire: the coil's resistance in the parts table
// and in the coils' table is ρ·l/A at 20 °C (ρ = 1/58 Ohm·mm²/m, l = 2π·X·N
// of the design's own results, A of the thinnest IEC 60317 wire not thinner
// than the design's d), within 5 % of Rt by the step between the table's
// wires around d; the woofer's level, exact and with its E12 coil of
// 0.39 mH, is 20·log10|8 / (8 + R + jωL)|, and the bands cross where that
// meets the tweeter's 20·log10|8 / (8 + 1/(jωC))| (found here by bisection);
// the parts to buy are fitted into the same wire.
TEST(WoundCoil, TheSheetsCircuitHasEachCoilsWire)
{
    const WoundSheet s = woundSheet("Tzuvario1", {u"3000", u"8", u"8"});
    const double lx = std::stod(s.state.results.at(0)), cx = std::stod(s.state.results.at(1));
    const std::vector<std::u16string_view> typed{u"0.4244132", u"8.0000"};
    const Outcome design = inductor_design::recalculate(typed);
    ASSERT_EQ(design.count, 6);
    const double x = std::stod(design.texts[2]), n = std::stod(design.texts[4]), d = std::stod(design.texts[5]);
    const auto [thinner, thicker] = tableNeighbours(nominalWireDiameters(), d);
    const double r = kCopper * (2 * kPi * x * n / 1000) / (kPi / 4 * thicker * thicker);
    EXPECT_LE(r, kDesignedShareOfBudget * 0.05 * 8 * 1.0001);
    EXPECT_GE(r, kDesignedShareOfBudget * 0.05 * 8 * std::pow(thinner / thicker, 2) * 0.9999);

    const std::vector<TextCell> &part = rowNamed(s.sheet.parts, "Lx");
    const std::size_t partsColumn = column(s.sheet.parts, "Odpor vinutí");
    ASSERT_EQ(partsColumn, 4u);
    EXPECT_EQ(part.at(partsColumn).unit, "Ohm");
    EXPECT_NEAR(numberOf(part.at(partsColumn)), r, 0.0005);
    EXPECT_EQ(rowNamed(s.sheet.parts, "Cx").at(partsColumn).text, "–");
    ASSERT_EQ(s.sheet.coils.rows.size(), 1u);
    const std::vector<TextCell> &coil = s.sheet.coils.rows[0];
    EXPECT_NEAR(numberOf(coil.at(column(s.sheet.coils, "Odpor vinutí"))), r, 0.0005);
    EXPECT_NEAR(numberOf(coil.at(column(s.sheet.coils, "Drát IEC"))), thicker, 1e-9);
    EXPECT_NEAR(numberOf(coil.at(column(s.sheet.coils, "Drát návrhu"))), d, 0.0005);
    EXPECT_NEAR(numberOf(coil.at(column(s.sheet.coils, "Délka"))), 2 * kPi * x * n / 1000, 0.005);
    EXPECT_NEAR(numberOf(coil.at(column(s.sheet.coils, "Závity"))), n, 0.05);
    // Its design's inputs as the inductor design takes them.
    ASSERT_EQ(s.sheet.coilRows.size(), 1u);
    EXPECT_EQ(s.sheet.coilRows[0].coil, 0u);
    EXPECT_EQ(s.sheet.coilRows[0].designInputs, (std::array<std::string, 2>{"0.4244132", "8.0000"}));

    const std::vector<double> &f = s.sheet.frequencies;
    const std::size_t k = std::size_t(std::ranges::min_element(f, {}, [](double hz) { return std::abs(std::log(hz / 100)); }) - f.begin());
    EXPECT_NEAR(curveNamed(s.sheet, "Basy").values.at(k), wooferDb(f[k], r, lx), 0.001) << f[k];
    EXPECT_NEAR(curveNamed(s.sheet, "Basy (E12)").values.at(k), wooferDb(f[k], r, 0.39), 0.001) << f[k];
    EXPECT_NEAR(curveNamed(s.sheet, "Výšky").values.at(k), tweeterDb(f[k], cx), 0.001) << f[k];

    double low = 1000, high = 9000;
    for (int i = 0; i < 100; ++i) {
        const double middle = std::sqrt(low * high);
        (wooferDb(middle, r, lx) > tweeterDb(middle, cx) ? low : high) = middle;
    }
    const std::string crossing = "s vypočtenými hodnotami " + std::to_string(int(std::lround(low))) + " Hz (" +
                                 numberText(wooferDb(low, r, lx), 2) + " dB)";
    ASSERT_FALSE(s.sheet.notes.empty());
    EXPECT_NE(s.sheet.notes[0].find(crossing), std::string::npos) << s.sheet.notes[0] << "\n" << crossing;
    EXPECT_LT(low, 3000 * 0.99); // the wire moves the woofer's corner down

    ASSERT_TRUE(s.steps.partsToBuy);
    EXPECT_NEAR(s.steps.partsToBuy->loaded.branches.at(0).sections.at(0).parts[0].seriesResistance, r, r * 1e-6);
}

// Ideal coils leave the sheet as the calculator's own circuit gives it (the
// sheet's other tests show its closed forms): no resistance anywhere, "–"
// where a coil's would stand, the winding still listed. A calculator
// without coils is the same whatever is chosen.
TEST(WoundCoil, IdealCoilsAndACircuitWithoutCoilsHaveNoWire)
{
    using Kind = wound_coil::CoilChoice::Kind;
    const WoundSheet ideal = woundSheet("Tzuvario1", {u"3000", u"8", u"8"}, {Kind::Ideal});
    const std::size_t partsColumn = column(ideal.sheet.parts, "Odpor vinutí");
    EXPECT_EQ(rowNamed(ideal.sheet.parts, "Lx").at(partsColumn).text, "–");
    ASSERT_EQ(ideal.sheet.coils.rows.size(), 1u);
    EXPECT_EQ(ideal.sheet.coils.rows[0].at(column(ideal.sheet.coils, "Odpor vinutí")).text, "–");
    ASSERT_TRUE(ideal.steps.partsToBuy);
    EXPECT_EQ(ideal.steps.partsToBuy->loaded.branches.at(0).sections.at(0).parts[0].seriesResistance, 0.0);
    const std::vector<double> &f = ideal.sheet.frequencies;
    const double lx = std::stod(ideal.state.results.at(0));
    for (std::size_t k = 0; k < f.size(); k += 37)
        EXPECT_NEAR(curveNamed(ideal.sheet, "Basy").values.at(k), wooferDb(f[k], 0, lx), 0.001) << f[k];

    for (const auto &[windowClass, texts] : {std::pair("Tzuvario6", std::vector<std::u16string>{u"3", u"8"}),
                                             std::pair("TZuvario7", std::vector<std::u16string>{u"8", u"0.5"})}) {
        const WoundSheet wound = woundSheet(windowClass, texts);
        for (const wound_coil::CoilChoice &choice : {wound_coil::CoilChoice{Kind::Ideal}, wound_coil::CoilChoice{Kind::Typed, {1.0}}}) {
            const WoundSheet other = woundSheet(windowClass, texts, choice);
            EXPECT_EQ(other.sheet.parts.header, wound.sheet.parts.header) << windowClass;
            EXPECT_EQ(other.sheet.notes, wound.sheet.notes) << windowClass;
            EXPECT_EQ(other.sheet.plots[2].curves.at(0).values, wound.sheet.plots[2].curves.at(0).values) << windowClass;
        }
        EXPECT_EQ(std::ranges::count(wound.sheet.parts.header, "Odpor vinutí"), 0) << windowClass;
        EXPECT_TRUE(wound.sheet.coils.rows.empty()) << windowClass;
    }
}

// A typed wire replaces the coil's own in its place among the circuit's named
// coils (0: as designed): half the bought wire's diameter has a quarter of
// its section, four times its resistance (ρ·l/A, the same length), and the
// woofer's level follows it. In the two-way 12 dB design the woofer's L
// comes before the tweeter's L1.
TEST(WoundCoil, ATypedWireIsWoundInItsCoilsPlace)
{
    using Kind = wound_coil::CoilChoice::Kind;
    const WoundSheet wound = woundSheet("Tzuvario1", {u"3000", u"8", u"8"});
    const std::size_t wire = column(wound.sheet.coils, "Drát IEC"), resistance = column(wound.sheet.coils, "Odpor vinutí");
    const double bought = numberOf(wound.sheet.coils.rows.at(0).at(wire));
    const double r = numberOf(wound.sheet.coils.rows.at(0).at(resistance));
    const WoundSheet half = woundSheet("Tzuvario1", {u"3000", u"8", u"8"}, {Kind::Typed, {bought / 2}});
    const std::size_t typed = column(half.sheet.coils, "Zadaný drát");
    ASSERT_LT(typed, half.sheet.coils.header.size());
    EXPECT_EQ(half.sheet.coils.rows.at(0).at(typed).text, wireText(bought / 2));
    EXPECT_EQ(half.sheet.coils.rows.at(0).at(column(half.sheet.coils, "Drát IEC")).text, "–");
    const double quadrupled = numberOf(half.sheet.coils.rows.at(0).at(column(half.sheet.coils, "Odpor vinutí")));
    EXPECT_NEAR(quadrupled / r, 4, 4 * 0.0005 / r + 0.002);
    EXPECT_NEAR(numberOf(rowNamed(half.sheet.parts, "Lx").at(4)), quadrupled, 1e-9);
    const std::vector<double> &f = half.sheet.frequencies;
    const double lx = std::stod(half.state.results.at(0));
    for (std::size_t k = 0; k < f.size(); k += 37)
        EXPECT_NEAR(curveNamed(half.sheet, "Basy").values.at(k), wooferDb(f[k], quadrupled, lx), 0.005) << f[k];

    const WoundSheet second = woundSheet("Tzuvario3", {u"2500", u"6", u"4"}, {Kind::Typed, {0, 1.0}});
    ASSERT_EQ(second.sheet.coils.rows.size(), 2u);
    const std::size_t secondTyped = column(second.sheet.coils, "Zadaný drát");
    EXPECT_EQ(second.sheet.coils.rows[0].at(0).text, "L");
    EXPECT_EQ(second.sheet.coils.rows[0].at(secondTyped).text, "–");
    EXPECT_NE(second.sheet.coils.rows[0].at(column(second.sheet.coils, "Drát IEC")).text, "–");
    EXPECT_EQ(second.sheet.coils.rows[1].at(0).text, "L1");
    EXPECT_EQ(second.sheet.coils.rows[1].at(secondTyped).shown(), "1 mm");
    EXPECT_EQ(second.sheet.coilRows[1].coil, 1u);
}
