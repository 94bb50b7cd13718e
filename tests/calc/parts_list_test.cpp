// The parts list of a pair of speakers (calc/parts_list.h) through both of
// the sheet's steps: the 20 dB L-pad at 50 W against its figures derived by
// hand, the first-order crossover's coil against the inductor design's
// winding and the wire's own resistance, the choices of coils and
// tolerances, and the list as CSV.
#include "calc/calculator_table.h"
#include "calc/coil_figures.h"
#include "calc/parts_list.h"
#include "calc/sheet_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace zp;
using CoilKind = wound_coil::CoilChoice::Kind;

std::vector<std::string> shown(const std::vector<TextCell> &row)
{
    std::vector<std::string> cells;
    for (const TextCell &cell : row)
        cells.push_back(cell.shown());
    return cells;
}

CalculatorState stateOf(std::string_view windowClass, const std::vector<std::u16string_view> &inputs)
{
    return CalculatorState::recalculated(*formulaOfClass(windowClass), {inputs.begin(), inputs.end()});
}

SheetText sheetOf(std::string_view windowClass, const std::vector<std::u16string_view> &inputs, Series series,
                  const SheetChoices &choices)
{
    return sheetTextOf(*formulaOfClass(windowClass), stateOf(windowClass, inputs), series, SheetDrivers{}, choices);
}

const std::vector<TextCell> &rowOf(const TextTable &table, std::string_view name)
{
    const auto row = std::ranges::find(table.rows, name, [](const std::vector<TextCell> &r) { return std::string_view(r[0].text); });
    if (row == table.rows.end())
        throw std::runtime_error("no row " + std::string(name));
    return *row;
}

const std::vector<std::string> kHeader{"Součástka", "Hodnota", "Kusů", "Tolerance ±", "Zatížení", "Drát Ø", "Závitů", "Odpor vinutí"};

} // namespace

// The 20 dB L-pad into 8 Ohm at 50 W: g = 0.1, R1 = 8(1 − g) = 7.20 Ohm,
// R2 = 8g/(1 − g) = 0.889 Ohm; the amplifier sees 8 Ohm and gives √(50·8) =
// 20 V and 2.5 A, so R1 takes 2.5²·7.2 = 45 W (to buy: 50 W) and R2, with the
// driver's 2 V across it, 2²/0.889 = 4.5 W (to buy: 5 W). The best E12 pair
// within two series values either side of R1 and R2, judged by the largest
// dB deviation of the attenuation from −20 dB and of the load from 8 Ohm
// (the same at every frequency), evaluated here over all sixteen pairs.
TEST(PartsList, TheLPadsResistorsForAPairOfSpeakers)
{
    const double r1 = 8 * 0.9, r2 = 8 * 0.1 / 0.9;
    EXPECT_NEAR(r1, 7.20, 0.005);
    EXPECT_NEAR(r2, 0.89, 0.005);
    const double u = std::sqrt(50.0 * 8), i = u / 8;
    EXPECT_NEAR(i * i * r1, 45, 1e-9);
    const double shunt = std::pow(0.1 * u, 2) / r2;
    EXPECT_NEAR(shunt, 4.5, 1e-9);

    double bestError = 1e9, bestR1 = 0, bestR2 = 0;
    for (const double a : {5.6, 6.8, 8.2, 10.0})
        for (const double b : {0.68, 0.82, 1.0, 1.2}) {
            const double parallel = b * 8 / (b + 8), load = a + parallel;
            const double error = std::max(std::abs(20 * std::log10(parallel / load) + 20), std::abs(20 * std::log10(load / 8)));
            if (error < bestError)
                std::tie(bestError, bestR1, bestR2) = std::tuple(error, a, b);
        }
    EXPECT_EQ(bestR1, 6.8);
    EXPECT_EQ(bestR2, 0.82);

    SheetChoices choices{50};
    const SheetText sheet = sheetOf("Tzuvario6", {u"20", u"8"}, Series::E12, choices);
    EXPECT_EQ(sheet.partsList.header, kHeader);
    ASSERT_EQ(sheet.partsList.rows.size(), 2u);
    // The series resistor's 45 W takes the 50 W one, the shunt's 4.5 W the 5 W one.
    EXPECT_EQ(shown(sheet.partsList.rows[0]), (std::vector<std::string>{"R1", "6.8 Ohm", "2", "5 %", "50 W", "–", "–", "–"}));
    EXPECT_EQ(shown(sheet.partsList.rows[1]), (std::vector<std::string>{"R2", "0.82 Ohm", "2", "5 %", "5 W", "–", "–", "–"}));

    // Exact values buy the corrected design: here the calculator's own, which meets the target.
    const SheetText exact = sheetOf("Tzuvario6", {u"20", u"8"}, Series::Exact, choices);
    ASSERT_EQ(exact.partsList.rows.size(), 2u);
    EXPECT_EQ(exact.partsList.rows[0][1].shown(), numberText(r1, 4) + " Ohm");
    EXPECT_EQ(exact.partsList.rows[1][1].shown(), numberText(r2, 4) + " Ohm");

    // Until the slow step is done, each figure is "…".
    const SheetText quick = sheetStepsOf(*formulaOfClass("Tzuvario6"), stateOf("Tzuvario6", {u"20", u"8"}), Series::E12,
                                         SheetDrivers{}, choices).quick;
    EXPECT_EQ(quick.partsList.header, kHeader);
    ASSERT_EQ(quick.partsList.rows.size(), 2u);
    EXPECT_EQ(shown(quick.partsList.rows[1]), (std::vector<std::string>{"R2", "…", "…", "…", "…", "…", "…", "…"}));
    // A sheet that shows nothing keeps the list's columns.
    EXPECT_EQ(sheetStepsOf(*formulaOfClass("Tzuvario6"), stateOf("Tzuvario6", {u"", u"8"}), Series::E12, SheetDrivers{}, choices)
                  .quick.partsList.header,
              kHeader);

    // A resistor no rating takes: none to buy (the ratings' note says why).
    // 10 kW into the pad puts √(10000·8)/8 = 35.4 A through R1: 9000 W.
    const SheetText huge = sheetOf("Tzuvario6", {u"20", u"8"}, Series::E12, SheetChoices{10000});
    EXPECT_EQ(huge.partsList.rows[0][4].shown(), "–");
    EXPECT_TRUE(std::ranges::any_of(huge.notes, [](const std::string &n) { return n.starts_with("Pozor: R1"); }));
}

// The list rates the parts it buys, not the calculator's: at 54 W the pad
// gets √(54·8) = 20.78 V. The calculator's R1 = 7.20 Ohm into 8 Ohm draws
// 20.78/8 = 2.598 A and takes 48.6 W (the ratings' tab: 50 W); the E12 pair
// bought, 6.8 and 0.82 Ohm, presents 6.8 + 0.82·8/8.82 = 7.544 Ohm, draws
// 2.755 A, and R1 takes 2.755²·6.8 = 51.6 W, more than any 50 W resistor.
TEST(PartsList, ThePartsBoughtAreRatedAsBought)
{
    const double u = std::sqrt(54.0 * 8);
    const double computed = std::pow(u / 8, 2) * 7.2;
    const double bought = std::pow(u / (6.8 + 0.82 * 8 / 8.82), 2) * 6.8;
    EXPECT_NEAR(computed, 48.6, 0.05);
    EXPECT_NEAR(bought, 51.6, 0.05);

    const SheetText sheet = sheetOf("Tzuvario6", {u"20", u"8"}, Series::E12, SheetChoices{54});
    EXPECT_EQ(rowOf(sheet.ratings, "R1").back().shown(), "50 W");
    EXPECT_EQ(shown(rowOf(sheet.partsList, "R1")), (std::vector<std::string>{"R1", "6.8 Ohm", "2", "5 %", "–", "–", "–", "–"}));
    EXPECT_EQ(std::ranges::count_if(sheet.notes, [](const std::string &n) { return n.starts_with("Pozor: R1 k nákupu ztrácí 51."); }), 1);
    EXPECT_FALSE(std::ranges::any_of(sheet.notes, [](const std::string &n) { return n.starts_with("Pozor: R1 ztrácí"); }));
}

// The two-way first-order crossover at 3000 Hz into 8 Ohm: a coil Lx and a
// capacitor Cx, each of the value the best E12 set gives (the parts table's
// last column), the coil wound as the inductor design winds that value for
// 8 Ohm, its resistance the wire's own: ρ·l/A with l = N·2πX and A = πd²/4.
TEST(PartsList, TheCrossoversCoilIsWoundForItsValueAndLoad)
{
    SheetChoices choices;
    choices.coils.kind = CoilKind::Wound;
    const SheetText sheet = sheetOf("Tzuvario1", {u"3000", u"8", u"8"}, Series::E12, choices);
    ASSERT_EQ(sheet.partsList.rows.size(), 2u);
    const std::vector<TextCell> &coil = rowOf(sheet.partsList, "Lx"), &capacitor = rowOf(sheet.partsList, "Cx");
    const std::string bestCoil = rowOf(sheet.parts, "Lx").back().text, bestCapacitor = rowOf(sheet.parts, "Cx").back().text;
    EXPECT_EQ(coil[1].shown(), bestCoil + " mH");
    EXPECT_EQ(capacitor[1].shown(), bestCapacitor + " uF");
    EXPECT_EQ(coil[2].text, "2");
    EXPECT_EQ(coil[3].shown(), "2 %");
    EXPECT_EQ(capacitor[3].shown(), "5 %");
    EXPECT_EQ(capacitor[4].unit, "V");
    EXPECT_EQ(coil[4].unit, "A ef.");
    EXPECT_EQ(shown(capacitor).back(), "–");

    const std::optional<wound_coil::WoundCoil> wound = wound_coil::windCoil(std::stod(bestCoil), 8);
    ASSERT_TRUE(wound);
    const double length = wound->turns * 2 * std::numbers::pi * wound->meanRadius / 1000;
    const double dcr = kCopperResistivity * length / (std::numbers::pi / 4 * wound->wireDiameter * wound->wireDiameter);
    EXPECT_NEAR(wound->resistance, dcr, dcr * 1e-9);
    EXPECT_EQ(coil[5].shown(), numberText(wound->wireDiameter, 3) + " mm");
    EXPECT_EQ(coil[6].shown(), numberText(wound->turns, 1));
    EXPECT_EQ(coil[7].shown(), numberText(dcr, 3) + " Ohm");

    // A typed wire of 0.5 mm in the same winding: its own resistance.
    choices.coils = {CoilKind::Typed, {0.5}};
    const SheetText typed = sheetOf("Tzuvario1", {u"3000", u"8", u"8"}, Series::E12, choices);
    const std::vector<TextCell> &typedCoil = rowOf(typed.partsList, "Lx");
    EXPECT_EQ(typedCoil[5].shown(), "0.500 mm");
    EXPECT_EQ(typedCoil[7].shown(), numberText(kCopperResistivity * length / (std::numbers::pi / 4 * 0.25), 3) + " Ohm");

    // Ideal coils have no wire; the coil's current is then the ideal
    // first-order low-pass's at its worst, 10 Hz: U/8/√(1 + (10/3000)²) with
    // U = √(100·8), as the calculator's 0.4244 mH gives.
    choices.coils = {CoilKind::Ideal};
    choices.tolerances = {1, 10, 2.5};
    const SheetText ideal = sheetOf("Tzuvario1", {u"3000", u"8", u"8"}, Series::E12, choices);
    const std::vector<TextCell> &idealCoil = rowOf(ideal.partsList, "Lx");
    const double x = 10.0 / 3000;
    EXPECT_EQ(shown(idealCoil), (std::vector<std::string>{"Lx", bestCoil + " mH", "2", "1 %",
                                                          numberText(std::sqrt(800.0) / 8 / std::sqrt(1 + x * x), 2) + " A ef.",
                                                          "–", "–", "–"}));
    EXPECT_EQ(rowOf(ideal.partsList, "Cx")[3].shown(), "10 %");
}

// The CSV: the header's units where a column has one (a column "Jednotka"
// beside each whose unit changes from row to row), numbers alone with an
// ASCII minus, "–" an empty cell, and a cell with a comma, a quote or a line
// break quoted, its quotes doubled.
TEST(PartsList, TheCsvKeepsNumbersApartFromUnitsAndQuotesWhatItMust)
{
    const TextTable list{{"Součástka", "Hodnota", "Kusů", "Zatížení"},
                         {{{"L1, basy"}, {"0.39", "mH"}, {"2"}, {"1.5", "A ef."}},
                          {{"C\"1\""}, {"\u22123.3", "uF"}, {"2"}, {"100", "V"}},
                          {{"R1"}, {"6.8", "Ohm"}, {"2"}, {"\u2013"}}}};
    EXPECT_EQ(partsListCsv(list), "Součástka,Hodnota,Jednotka,Kusů,Zatížení,Jednotka\r\n"
                                  "\"L1, basy\",0.39,mH,2,1.5,A ef.\r\n"
                                  "\"C\"\"1\"\"\",-3.3,uF,2,100,V\r\n"
                                  "R1,6.8,Ohm,2,,\r\n");
    const TextTable resistors{{"Součástka", "Hodnota", "Poznámka"}, {{{"R1"}, {"6.8", "Ohm"}, {"řádek\npod ním"}}}};
    EXPECT_EQ(partsListCsv(resistors), "Součástka,Hodnota [Ohm],Poznámka\r\nR1,6.8,\"řádek\npod ním\"\r\n");
    EXPECT_EQ(partsListCsv(TextTable{kHeader, {}}), "");
}
