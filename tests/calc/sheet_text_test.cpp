// The design sheet's texts from a calculator's texts, through the analysis and
// the formatter, without any window: the crossover notes of the three-way
// worked examples in full, each part beside its own result field, what the
// attenuator and the compensation declare, and how a number is written.
#include "calc/calculator_table.h"
#include "calc/sheet_steps.h"
#include "calc/sheet_text.h"
#include "core/numeric.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace zp;

std::vector<std::u16string> owned(const std::vector<std::u16string_view> &texts) { return {texts.begin(), texts.end()}; }

SheetSteps stepsOf(std::string_view windowClass, const std::vector<std::u16string_view> &inputs, Series series)
{
    const CalculatorFormula &row = *formulaOfClass(windowClass);
    return sheetStepsOf(row, CalculatorState::recalculated(row, owned(inputs)), series, SheetDrivers{});
}

// The quick step: the sheet without the parts to buy.
SheetText sheetOf(std::string_view windowClass, const std::vector<std::u16string_view> &inputs, Series series = Series::E12)
{
    return stepsOf(windowClass, inputs, series).quick;
}

std::vector<std::string> shown(const std::vector<TextCell> &row)
{
    std::vector<std::string> cells;
    for (const TextCell &cell : row)
        cells.push_back(cell.shown());
    return cells;
}

// A fit made up by hand for the three-way 6 dB worked example's parts: each
// part's values, and for each set its errors (the largest and the root mean
// square; the best set worse than the rounded one by the second) and its two
// crossings (or none).
PartsFit handMadeThreeWayFit()
{
    PartsFit fit;
    fit.parts = {{"L1", 1.2732, 1.2732, {1.2, -5.7}, 1.2},
                 {"L2", 0.3183, 0.363841, {0.39, 7.2}, 0.33},
                 {"C1", 39.7887, 34.81509, {33, -5.2}, 39},
                 {"C2", 6.6315, 6.6315, {6.8, 2.5}, 5.6}};
    fit.computed = {1.157, {Crossing{471.4, -2.762}, Crossing{4242.6, -2.762}}};
    fit.corrected = {0.004, {Crossing{500.2, -3.012}, Crossing{3999.6, -3.009}}};
    fit.rounded = {0.6049, {Crossing{525.3, -2.96}, Crossing{3834.4, -3.09}}};
    fit.best = {0.5, {Crossing{512.6, -3.004}, std::nullopt}};
    fit.computed.rmsDb = 0.512;
    fit.corrected.rmsDb = 0.0013;
    fit.rounded.rmsDb = 0.2049;
    fit.best.rmsDb = 0.2561;
    return fit;
}

std::string_view kSixDbNotes[] = {
    "Dělicí frekvence Basy/středy: zadaná 500 Hz, s vypočtenými hodnotami 471 Hz (−2.76 dB), s hodnotami řady E12 488 Hz (−2.66 dB)",
    "Dělicí frekvence Středy/výšky: zadaná 4000 Hz, s vypočtenými hodnotami 4243 Hz (−2.76 dB), s hodnotami řady E12 4125 Hz (−2.77 dB)"};

} // namespace

// 500 and 4000 Hz with 6, 8 and 4 Ohm (tweeter, midrange, woofer). The
// crossings were found by an independent evaluation of each ladder (its own
// complex arithmetic, the same search for the sign change nearest the typed
// frequency, bisection to the last bit): 6 dB exact 471.40 Hz at −2.762 dB and
// 4242.64 Hz at −2.762 dB, with E12 parts 487.76 Hz at −2.661 dB and 4125.39 Hz
// at −2.774 dB; 12 dB exact 471.40 Hz at −5.524 dB and 4242.64 Hz at −5.524 dB,
// with E12 parts 481.07 Hz at −6.195 dB and 4137.85 Hz at −5.770 dB.
TEST(SheetText, TheNotesOfTheThreeWayWorkedExamplesInFull)
{
    struct Row {
        const char *windowClass;
        std::vector<std::string> notes;
    } rows[] = {
        {"Tzuvario2",
         {"Dělicí frekvence Basy/středy: zadaná 500 Hz, s vypočtenými hodnotami 471 Hz (−2.76 dB), s hodnotami řady E12 488 Hz (−2.66 dB)",
          "Dělicí frekvence Středy/výšky: zadaná 4000 Hz, s vypočtenými hodnotami 4243 Hz (−2.76 dB), s hodnotami řady E12 4125 Hz (−2.77 dB)"}},
        {"Tzuvario4",
         {"Dělicí frekvence Basy/středy: zadaná 500 Hz, s vypočtenými hodnotami 471 Hz (−5.52 dB), s hodnotami řady E12 481 Hz (−6.20 dB)",
          "Dělicí frekvence Středy/výšky: zadaná 4000 Hz, s vypočtenými hodnotami 4243 Hz (−5.52 dB), s hodnotami řady E12 4138 Hz (−5.77 dB)"}},
    };
    for (const Row &row : rows)
        EXPECT_EQ(sheetOf(row.windowClass, {u"500", u"4000", u"6", u"8", u"4"}).notes, row.notes) << row.windowClass;
}

// Where the bands cross more than once the crossing nearest the typed
// frequency is meant: with E12 parts 137 Hz and 4206 Hz, not 10.8 Hz and 170 Hz.
TEST(SheetText, TheCrossingNearestTheTypedFrequencyIsNamed)
{
    const std::vector<std::string> sixDb = sheetOf("Tzuvario2", {u"100", u"100", u"6", u"16", u"8"}).notes;
    ASSERT_EQ(sixDb.size(), 2u);
    EXPECT_NE(sixDb[1].find(", s hodnotami řady E12 137 Hz ("), std::string::npos) << sixDb[1];
    const std::vector<std::string> twelveDb = sheetOf("Tzuvario4", {u"3000", u"3000", u"4", u"2", u"4"}).notes;
    ASSERT_EQ(twelveDb.size(), 2u);
    EXPECT_NE(twelveDb[1].find("zadaná 3000 Hz, s vypočtenými hodnotami 4243 Hz"), std::string::npos) << twelveDb[1];
    EXPECT_NE(twelveDb[1].find(", s hodnotami řady E12 4206 Hz ("), std::string::npos) << twelveDb[1];
}

// The attenuator for 3 dB into 4 Ohm: a = 10^(−3/20), R1 = 4(1 − a) = 1.1682,
// R2 = 4a/(1 − a) = 9.6961; the driver sees R1 ‖ R2 = 1.0426 Ohm (R1 + R2 would
// be 10.8643), the amplifier R1 + R2 ‖ 4 = 4 Ohm. A crossover's notes are its
// crossings and nothing else. A compensation of 8 Ohm and 0.5 mH (R = 8 Ohm,
// C = Le/Re² = 7.8125 µF) at 100 W into 8 Ohm (U² = 800 V²) warns only of its
// resistor: at the axis's top, 40 kHz, Xc = 1/(2π·40000·C) = 0.5093 Ohm and
// R takes U²·R/(R² + Xc²) = 99.6 W, the most at any frequency and more than 50 W
// (found with the parts to buy).
TEST(SheetText, EachCircuitSaysWhatItsCalculatorDeclares)
{
    EXPECT_EQ(sheetOf("Tzuvario6", {u"3", u"4"}).notes,
              (std::vector<std::string>{"Odpor zdroje, který vidí reproduktor: 1.0426 Ohm", "Impedance pro zesilovač: 4.0000 Ohm"}));
    // The warning comes with the rating, in the slow step.
    EXPECT_TRUE(sheetOf("TZuvario7", {u"8", u"0.5"}).notes.empty());
    const CalculatorFormula &compensation = *formulaOfClass("TZuvario7");
    EXPECT_EQ(sheetTextOf(compensation, CalculatorState::recalculated(compensation, owned({u"8", u"0.5"})), Series::E12,
                          SheetDrivers{}, SheetChoices{100})
                  .notes,
              (std::vector<std::string>{"Pozor: R ztrácí 99.6 W, více než unese největší běžný odpor 50 W."}));
    EXPECT_EQ(sheetOf("Tzuvario1", {u"3000", u"8", u"8"}, Series::Exact).notes,
              (std::vector<std::string>{"Dělicí frekvence Basy/výšky: zadaná 3000 Hz, s vypočtenými hodnotami 3000 Hz (−3.01 dB)"}));
}

// A compensation R = Re, C = Le/Re² across a driver of Re 8 Ohm and Le 0.5 mH
// makes the load 8 Ohm at every frequency; the driver alone is |Re + jωLe|.
// Its sheet shows the impedance only, a single branch has no phase plot.
TEST(SheetText, TheCompensationFlattensTheDriversImpedance)
{
    const SheetText sheet = sheetOf("TZuvario7", {u"8", u"0.5"}, Series::Exact);
    EXPECT_FALSE(sheet.plots[0].shown);
    EXPECT_FALSE(sheet.plots[1].shown);
    ASSERT_TRUE(sheet.plots[2].shown);
    const std::vector<TextCurve> &curves = sheet.plots[2].curves;
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[0].name, "Reproduktor bez členu");
    EXPECT_EQ(curves[1].name, "S členem");
    for (std::size_t k = 0; k < sheet.frequencies.size(); k += 57) {
        const double omega = 2 * std::numbers::pi * sheet.frequencies[k];
        EXPECT_NEAR(curves[0].values[k], std::hypot(8.0, omega * 0.5e-3), 1e-9);
        EXPECT_NEAR(curves[1].values[k], 8.0, 1e-9);
    }
}

// Each parts row holds its part's value: the circuit's value, written as the
// result fields write it (four decimals), is the text of the field the row
// names; and its standard value is that part's nearest. Two parts swapped in
// the table of calculators would put a name beside another part's value.
TEST(SheetText, EachPartsRowIsItsOwnResultField)
{
    const std::vector<std::pair<const char *, std::vector<std::u16string_view>>> examples = {
        {"Tzuvario1", {u"3000", u"8", u"8"}},       {"Tzuvario2", {u"500", u"4000", u"6", u"8", u"4"}},
        {"Tzuvario3", {u"2500", u"6", u"4"}},       {"Tzuvario4", {u"500", u"4000", u"6", u"8", u"4"}},
        {"TZuvario5", {u"3000", u"8", u"8"}},       {"Tzuvario6", {u"6", u"8"}},
        {"TZuvario7", {u"8", u"0.5"}},
    };
    for (const auto &[windowClass, inputs] : examples) {
        const CalculatorFormula &row = *formulaOfClass(windowClass);
        const Outcome outcome = row.recalculate(inputs);
        const SheetAnalysis analysis = analyse(*row.sheetModel(inputs), Series::E12);
        const SheetText sheet = sheetOf(windowClass, inputs);
        ASSERT_EQ(sheet.parts.rows.size(), row.parts.size()) << windowClass;
        for (std::size_t i = 0; i < row.parts.size(); ++i) {
            const std::vector<TextCell> &cells = sheet.parts.rows[i];
            const PartValues *part = analysis.circuit->part(cells[0].text);
            ASSERT_NE(part, nullptr) << windowClass << ' ' << cells[0].text;
            std::string shown = FormatFixed(part->computed, 5, 4);
            shown.erase(0, shown.find_first_not_of(' '));
            EXPECT_EQ(shown, cells[1].text) << windowClass << ' ' << cells[0].text;
            std::string result = outcome.texts[i];
            result.erase(0, result.find_first_not_of(' '));
            EXPECT_EQ(cells[1].text, result) << windowClass << ' ' << cells[0].text;
            const double standard = nearestStandard(part->computed, Series::E12).value;
            EXPECT_NEAR(std::stod(cells[2].text), standard, 1e-9 * standard) << windowClass << ' ' << cells[0].text;
        }
    }
}

TEST(SheetText, NumbersAndFrequenciesAreWrittenOneWay)
{
    EXPECT_EQ(numberText(-3.0103, 2), "\u22123.01");
    EXPECT_EQ(numberText(-0.004, 2), "0.00");
    EXPECT_EQ(numberText(2.5, 0), "2");    // to even, as the binary value is exact
    EXPECT_EQ(numberText(0.125, 2), "0.12");
    EXPECT_EQ(frequencyText(4000), "4000 Hz");
    EXPECT_EQ(frequencyText(12345.6), "12346 Hz");
    EXPECT_EQ(frequencyText(46.34), "46.3 Hz");
    EXPECT_EQ(frequencyText(99.96), "100 Hz");
    EXPECT_EQ(frequencyText(3000.5, 1), "3000.5 Hz");
    EXPECT_EQ(axisRangeText(), "10 Hz \u2013 40 kHz");
}

// Every frequency with at least three significant digits, counted as it is
// rounded; more where the decimals given or the default ask for them.
TEST(SheetText, FrequenciesHaveAtLeastThreeSignificantDigits)
{
    struct Row {
        double hz;
        std::optional<int> decimals;
        const char *text;
    } rows[] = {
        {66.3, 0, "66.3 Hz"},      {1.234, 0, "1.23 Hz"},        {0.04562, 0, "0.0456 Hz"},
        {0.4, 0, "0.400 Hz"},      {17.04, 0, "17.0 Hz"},        {2070448.4, 0, "2070448 Hz"},
        {999.6, 0, "1000 Hz"},     {0.9996, 0, "1.00 Hz"},       {99.96, 0, "100 Hz"},
        {4.5, {}, "4.50 Hz"},      {46.34, {}, "46.3 Hz"},       {0.4, 2, "0.400 Hz"},
        {3000.5, 1, "3000.5 Hz"},  {0.123456, 6, "0.123456 Hz"}, {4.56e-7, 0, "0.000000456 Hz"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(frequencyText(row.hz, row.decimals), row.text) << row.hz;
}

// A crossing far below the typed frequency, in the notes and the sets table:
// 0.5 Hz and 66.3 Hz for 3000 Hz typed.
TEST(SheetText, LowCrossingsKeepThreeSignificantDigits)
{
    const SheetSteps steps = stepsOf("Tzuvario2", {u"500", u"4000", u"6", u"8", u"4"}, Series::E12);
    ASSERT_TRUE(steps.partsToBuy);
    SheetText sheet = steps.quick;
    PartsFit fit = handMadeThreeWayFit();
    fit.corrected.crossings = {Crossing{0.5, -3.0}, Crossing{66.3, -3.0}};
    addPartsToBuy(sheet, fit, steps.partsToBuy->loaded, CircuitPurpose::Crossover, Series::E12);
    ASSERT_EQ(sheet.sets.rows.size(), 4u);
    EXPECT_EQ(shown(sheet.sets.rows[1]), (std::vector<std::string>{"Opravené", "0.00 dB", "0.00 dB", "0.500 Hz", "66.3 Hz"}));
    EXPECT_NE(sheet.notes[0].find(", s opraveným návrhem 0.500 Hz (−3.00 dB; mimo rozsah 10 Hz – 40 kHz)"),
              std::string::npos)
        << sheet.notes[0];
    EXPECT_NE(sheet.notes[1].find(", s opraveným návrhem 66.3 Hz (−3.00 dB)"), std::string::npos) << sheet.notes[1];
}

// What a fault says is shown as it stands, even with a "%2" in it.
TEST(SheetText, AFaultIsQuotedAsItStands)
{
    EXPECT_EQ(faultSheet("%2 přetečení.", Series::E12).status,
              "Výpočet zastavila chyba „%2 přetečení.“ List proto nic neukazuje.");
    EXPECT_EQ(faultSheet("x", Series::E24).parts.header[2], "Řada E24");
}

// For the clipboard: numbers alone, a unit that is the same in every row in
// the header, one that changes in a column of its own, "–" as an empty cell.
TEST(SheetText, CopiedTablesKeepNumbersApartFromUnits)
{
    const TextTable mixed{{"Součástka", "Vypočteno", "Řada E12", "Odchylka"},
                          {{{"L"}, {"0.4244", "mH"}, {"0.39", "mH"}, {"\u22128.1", "%"}},
                           {{"C"}, {"6.6315", "uF"}, {"6.8", "uF"}, {"+2.5", "%"}}}};
    EXPECT_EQ(copyRows(mixed), (std::vector<std::vector<std::string>>{
                                   {"Součástka", "Jednotka", "Vypočteno", "Řada E12", "Odchylka [%]"},
                                   {"L", "mH", "0.4244", "0.39", "\u22128.1"},
                                   {"C", "uF", "6.6315", "6.8", "+2.5"}}));
    const TextTable exact{{"Součástka", "Vypočteno", "Přesně", "Odchylka"},
                          {{{"R1"}, {"1.1682", "Ohm"}, {"\u2013"}, {"\u2013"}}, {{"R2"}, {"9.6961", "Ohm"}, {"\u2013"}, {"\u2013"}}}};
    EXPECT_EQ(copyRows(exact), (std::vector<std::vector<std::string>>{{"Součástka", "Vypočteno [Ohm]", "Přesně", "Odchylka"},
                                                                      {"R1", "1.1682", "", ""},
                                                                      {"R2", "9.6961", "", ""}}));
    EXPECT_TRUE(copyRows(TextTable{{"A"}, {}}).empty());
}

// A table with a row whose numbers differ in their unit (a capacitor's peak
// and RMS volts) gives each such column a unit column of its own.
TEST(SheetText, CopiedRatingsKeepEachNumbersUnit)
{
    const TextTable ratings{{"Součástka", "Nejhorší sinus", "Program"},
                            {{{"R1"}, {"45.0", "W"}, {"45.0", "W"}}, {{"C1"}, {"40.0", "V špičkově"}, {"24.1", "V ef."}}}};
    EXPECT_EQ(copyRows(ratings), (std::vector<std::vector<std::string>>{
                                     {"Součástka", "Nejhorší sinus", "Jednotka", "Program", "Jednotka"},
                                     {"R1", "45.0", "W", "45.0", "W"},
                                     {"C1", "40.0", "V špičkově", "24.1", "V ef."}}));
}

SheetText ratedSheet(std::string_view windowClass, const std::vector<std::u16string_view> &inputs, double power)
{
    const CalculatorFormula &row = *formulaOfClass(windowClass);
    return sheetTextOf(row, CalculatorState::recalculated(row, owned(inputs)), Series::E12, SheetDrivers{}, SheetChoices{power});
}

// The parts and drivers rated for the amplifier, derived by hand.
// The 20 dB L-pad into 8 Ohm at 50 W: a = 0.1, R1 = 8(1 − a) = 7.2 Ohm,
// R2 = 8a/(1 − a) = 0.889 Ohm, R2 ‖ 8 = 0.8 Ohm, so the amplifier sees 8 Ohm
// and gives U = √(50·8) = 20 V, I = 2.5 A: R1 takes 2.5²·7.2 = 45 W (to buy:
// 50 W), the driver 2 V, R2 2²/R2 = 4.5 W (5 W), the driver 2²/8 = 0.5 W; a
// circuit of resistors is the same at every frequency, the sine's worst and
// the program's mean alike.
// The first-order two-way at 3000 Hz into 8 Ohm at 100 W: U = √(100·8) =
// 28.28 V; with x = f/3000 the capacitor's voltage is U/√(1 + x²), the coil's
// current (U/8)/√(1 + x²), the woofer's power (U²/8)/(1 + x²) and the
// tweeter's (U²/8)·x²/(1 + x²): the worst at the axis's ends (10 Hz, 40 kHz),
// the capacitor's peak √2·U/√(1 + (1/300)²) = 40.0 V (to buy: 63 V). Pink
// noise from 20 Hz to 20 kHz averages 1/(1 + x²) over ln f: the share
// s = (ln 1000 − ½·ln((1 + 1000²/150²)/(1 + 1/150²)))/ln 1000 for the woofer,
// 1 − s for the tweeter, √s for the capacitor's and the coil's RMS.
TEST(SheetText, ThePartsAndDriversAreRatedForTheAmplifier)
{
    const SheetText lpad = ratedSheet("Tzuvario6", {u"20", u"8"}, 50);
    // The keystroke's quick step leaves the rating to the slow one: a row "…" a part and a driver.
    const CalculatorFormula &row = *formulaOfClass("Tzuvario6");
    const SheetText quick =
        sheetStepsOf(row, CalculatorState::recalculated(row, owned({u"20", u"8"})), Series::E12, SheetDrivers{}, SheetChoices{50}).quick;
    EXPECT_EQ(quick.amplifier, "Zesilovač 50 W: …");
    ASSERT_EQ(quick.ratings.rows.size(), 2u);
    EXPECT_EQ(shown(quick.ratings.rows[1]), (std::vector<std::string>{"R2", "…", "…", "…", "…"}));
    ASSERT_EQ(quick.driverPower.rows.size(), 1u);
    EXPECT_EQ(shown(quick.driverPower.rows[0]), (std::vector<std::string>{"Reproduktor", "…", "…", "…"}));
    EXPECT_EQ(lpad.amplifier, "Zesilovač 50 W do 8.00 Ohm: 20.0 V ef.");
    EXPECT_EQ(lpad.ratings.header,
              (std::vector<std::string>{"Součástka", "Nejhorší sinus", "při", "Program (růžový šum)", "Koupit"}));
    ASSERT_EQ(lpad.ratings.rows.size(), 2u);
    EXPECT_EQ(shown(lpad.ratings.rows[0]), (std::vector<std::string>{"R1", "45.0 W", "10.0 Hz", "45.0 W", "50 W"}));
    EXPECT_EQ(shown(lpad.ratings.rows[1]), (std::vector<std::string>{"R2", "4.5 W", "10.0 Hz", "4.5 W", "5 W"}));
    ASSERT_EQ(lpad.driverPower.rows.size(), 1u);
    EXPECT_EQ(shown(lpad.driverPower.rows[0]), (std::vector<std::string>{"Reproduktor", "0.5 W", "10.0 Hz", "0.5 W"}));
    EXPECT_TRUE(std::ranges::none_of(lpad.notes, [](const std::string &n) { return n.starts_with("Pozor"); }));

    const double u = std::sqrt(100.0 * 8), x10 = 10.0 / 3000, x40 = 40000.0 / 3000;
    const double share = (std::log(1000.0) - 0.5 * std::log((1 + std::pow(20000.0 / 3000, 2)) / (1 + std::pow(20.0 / 3000, 2)))) /
                         std::log(1000.0);
    const SheetText twoWay = ratedSheet("Tzuvario1", {u"3000", u"8", u"8"}, 100);
    EXPECT_EQ(twoWay.amplifier, "Zesilovač 100 W do 8.00 Ohm: " + numberText(u, 1) + " V ef.");
    std::map<std::string, std::vector<std::string>> rows;
    for (const std::vector<TextCell> &row : twoWay.ratings.rows)
        rows[row[0].text] = shown(row);
    const double peak = std::sqrt(2.0) * u / std::sqrt(1 + x10 * x10);
    EXPECT_EQ(numberText(peak, 1), "40.0");
    EXPECT_EQ(rows["Cx"], (std::vector<std::string>{"Cx", numberText(peak, 1) + " V špičkově", "10.0 Hz",
                                                   numberText(u * std::sqrt(share), 1) + " V ef.", "63 V"}));
    EXPECT_EQ(rows["Lx"], (std::vector<std::string>{"Lx", numberText(u / 8 / std::sqrt(1 + x10 * x10), 2) + " A ef.", "10.0 Hz",
                                                   numberText(u / 8 * std::sqrt(share), 2) + " A ef.", "\u2013"}));
    ASSERT_EQ(twoWay.driverPower.rows.size(), 2u);
    EXPECT_EQ(shown(twoWay.driverPower.rows[0]),
              (std::vector<std::string>{"Basy", numberText(u * u / 8 / (1 + x10 * x10), 1) + " W", "10.0 Hz",
                                        numberText(u * u / 8 * share, 1) + " W"}));
    EXPECT_EQ(shown(twoWay.driverPower.rows[1]),
              (std::vector<std::string>{"Výšky", numberText(u * u / 8 * x40 * x40 / (1 + x40 * x40), 1) + " W", "40000 Hz",
                                        numberText(u * u / 8 * (1 - share), 1) + " W"}));
}

// What no standard rating takes is said under the tables: the two-way into
// 16 Ohm at 10 kW puts √(2·10000·16) = 566 V on its capacitor, more than 400 V.
TEST(SheetText, APartBeyondEveryRatingIsSaid)
{
    const SheetText sheet = ratedSheet("Tzuvario1", {u"3000", u"16", u"16"}, 10000);
    const double peak = std::sqrt(2.0 * 10000 * 16) / std::sqrt(1 + std::pow(10.0 / 3000, 2));
    EXPECT_NE(std::ranges::find(sheet.notes, "Pozor: na Cx je až " + numberText(peak, 1) +
                                                 " V špičkově, více než snese největší běžný kondenzátor 400 V."),
              sheet.notes.end());
    const auto c = std::ranges::find(sheet.ratings.rows, "Cx", [](const std::vector<TextCell> &row) { return row[0].text; });
    ASSERT_NE(c, sheet.ratings.rows.end());
    EXPECT_EQ((*c)[4].text, "\u2013");
}

// A driver's own rating Pe beside what it receives: the two-way first-order
// crossover at 3000 Hz into 8 Ohm at 100 W (ideal coils) gives the woofer
// U²/8·s of the program and the tweeter U²/8·(1 − s), with U² = 800 and s
// as above; held against a woofer's Pe of 20 W and a tweeter's of 100 W,
// the woofer's share lies above 100 % and is said, the tweeter's is not.
// Without any Pe the table keeps its four columns.
TEST(SheetText, ADriversShareOfItsOwnRatingIsShownAndItsExcessSaid)
{
    const CalculatorFormula &row = *formulaOfClass("Tzuvario1");
    SheetChoices choices{100};
    choices.coils.kind = wound_coil::CoilChoice::Kind::Ideal;
    SheetDrivers drivers;
    drivers.ratedPowers[std::size_t(network::Role::Woofer)] = 20;
    drivers.ratedPowers[std::size_t(network::Role::Tweeter)] = 100;
    const CalculatorState state = CalculatorState::recalculated(row, owned({u"3000", u"8", u"8"}));
    const SheetText sheet = sheetTextOf(row, state, Series::E12, drivers, choices);
    const double share = (std::log(1000.0) - 0.5 * std::log((1 + std::pow(20000.0 / 3000, 2)) / (1 + std::pow(20.0 / 3000, 2)))) /
                         std::log(1000.0);
    const double woofer = 800.0 / 8 * share, tweeter = 800.0 / 8 * (1 - share);
    EXPECT_EQ(sheet.driverPower.header,
              (std::vector<std::string>{"Reproduktor", "Nejhorší sinus", "při", "Program (růžový šum)", "Pe", "Podíl z Pe"}));
    ASSERT_EQ(sheet.driverPower.rows.size(), 2u);
    const std::vector<std::string> wooferRow = shown(sheet.driverPower.rows[0]), tweeterRow = shown(sheet.driverPower.rows[1]);
    EXPECT_EQ(std::vector(wooferRow.begin() + 3, wooferRow.end()),
              (std::vector<std::string>{numberText(woofer, 1) + " W", "20 W", numberText(woofer / 20 * 100, 1) + " %"}));
    EXPECT_EQ(std::vector(tweeterRow.begin() + 3, tweeterRow.end()),
              (std::vector<std::string>{numberText(tweeter, 1) + " W", "100 W", numberText(tweeter, 1) + " %"}));
    EXPECT_GT(woofer, 20);
    EXPECT_LT(tweeter, 100);
    const std::string warning = "Pozor: Basy: program dodá " + numberText(woofer, 1) + " W, více než Pe reproduktoru 20 W (" +
                                numberText(woofer / 20 * 100, 1) + " %).";
    EXPECT_NE(std::ranges::find(sheet.notes, warning), sheet.notes.end());
    EXPECT_TRUE(std::ranges::none_of(sheet.notes, [](const std::string &n) { return n.starts_with("Pozor: Výšky"); }));
    // The keystroke's step already has the columns, "…" in them.
    const SheetText quick = sheetStepsOf(row, state, Series::E12, drivers, choices).quick;
    EXPECT_EQ(quick.driverPower.header, sheet.driverPower.header);
    EXPECT_EQ(shown(quick.driverPower.rows[1]), (std::vector<std::string>{"Výšky", "…", "…", "…", "…", "…"}));

    // A tweeter's Pe alone: the woofer's cells are empty.
    drivers.ratedPowers[std::size_t(network::Role::Woofer)].reset();
    const SheetText tweeterOnly = sheetTextOf(row, state, Series::E12, drivers, choices);
    EXPECT_EQ(shown(tweeterOnly.driverPower.rows[0]).back(), "\u2013");
    EXPECT_TRUE(std::ranges::none_of(tweeterOnly.notes, [](const std::string &n) { return n.starts_with("Pozor: Basy"); }));
    EXPECT_EQ(sheetTextOf(row, state, Series::E12, SheetDrivers{}, choices).driverPower.header.size(), 4u);
}

// A two-way sheet shows all three plots under their names; the standard
// parts' curves follow the computed ones, dashed, named with the series.
TEST(SheetText, ACrossoverShowsItsThreePlots)
{
    const SheetText sheet = sheetOf("Tzuvario1", {u"3000", u"8", u"8"}, Series::E6);
    ASSERT_EQ(sheet.plots.size(), 3u);
    const char *titles[] = {"Amplituda", "Fáze", "Impedance"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(sheet.plots[i].title, titles[i]);
        EXPECT_TRUE(sheet.plots[i].shown) << titles[i];
    }
    std::vector<std::string> names;
    for (const TextCurve &curve : sheet.plots[0].curves)
        names.push_back(curve.name + (curve.dashed ? " --" : ""));
    EXPECT_EQ(names, (std::vector<std::string>{"Basy", "Výšky", "Součet", "Basy (E6) --", "Výšky (E6) --", "Součet (E6) --"}));
    EXPECT_EQ(sheet.markers, std::vector<double>{3000});
}

// The parts to buy, from a fit made by hand: each part's corrected value with
// the field's four decimals and its best standard value as the series writes
// it, beside the existing columns; a row per set with its error and its
// crossings in the typed frequencies' decimals; each crossover note ends with
// the corrected and the best set's crossings. While searched for, the same
// cells say "…".
TEST(SheetText, ThePartsToBuyJoinTheTablesAndTheNotes)
{
    const SheetSteps steps = stepsOf("Tzuvario2", {u"500", u"4000", u"6", u"8", u"4"}, Series::E12);
    ASSERT_TRUE(steps.partsToBuy);
    SheetText sheet = steps.quick;
    ASSERT_EQ(sheet.crossoverNotes, 2u);
    ASSERT_EQ(sheet.notes, (std::vector<std::string>(std::begin(kSixDbNotes), std::end(kSixDbNotes))));
    const std::vector<std::vector<std::string>> before = [&] {
        std::vector<std::vector<std::string>> rows;
        for (const auto &row : sheet.parts.rows)
            rows.push_back(shown(row));
        return rows;
    }();

    SheetText searching = sheet;
    addPartsSearching(searching, Series::E12);
    EXPECT_EQ(searching.parts.header,
              (std::vector<std::string>{"Součástka", "Vypočteno", "Řada E12", "Odchylka", "Opraveno", "Nejlepší E12"}));
    for (const auto &row : searching.parts.rows) {
        ASSERT_EQ(row.size(), 6u);
        EXPECT_EQ(row[4].text, "…");
        EXPECT_EQ(row[5].text, "…");
    }
    ASSERT_EQ(searching.sets.rows.size(), 4u);
    EXPECT_EQ(shown(searching.sets.rows[3]), (std::vector<std::string>{"Nejlepší kombinace E12", "…", "…", "…", "…"}));
    EXPECT_EQ(searching.notes, sheet.notes);

    addPartsToBuy(sheet, handMadeThreeWayFit(), steps.partsToBuy->loaded, CircuitPurpose::Crossover, Series::E12);
    EXPECT_EQ(sheet.parts.header, searching.parts.header);
    std::map<std::string, std::vector<std::string>> rows;
    for (std::size_t i = 0; i < sheet.parts.rows.size(); ++i) {
        const std::vector<std::string> cells = shown(sheet.parts.rows[i]);
        // The existing columns as they were.
        EXPECT_EQ(std::vector<std::string>(cells.begin(), cells.begin() + 4), before[i]);
        rows[cells[0]] = std::vector<std::string>(cells.begin() + 4, cells.end());
    }
    EXPECT_EQ(rows["L1"], (std::vector<std::string>{"1.2732 mH", "1.2 mH"}));
    EXPECT_EQ(rows["L2"], (std::vector<std::string>{"0.3638 mH", "0.33 mH"}));
    EXPECT_EQ(rows["C1"], (std::vector<std::string>{"34.8151 uF", "39 uF"}));
    EXPECT_EQ(rows["C2"], (std::vector<std::string>{"6.6315 uF", "5.6 uF"}));

    EXPECT_EQ(sheet.sets.header,
              (std::vector<std::string>{"Sada hodnot", "Odchylka od cíle", "RMS", "Basy/středy", "Středy/výšky"}));
    std::vector<std::vector<std::string>> sets;
    for (const auto &row : sheet.sets.rows)
        sets.push_back(shown(row));
    EXPECT_EQ(sets, (std::vector<std::vector<std::string>>{
                        {"Vypočtené", "1.16 dB", "0.51 dB", "471 Hz", "4243 Hz"},
                        {"Opravené", "0.00 dB", "0.00 dB", "500 Hz", "4000 Hz"},
                        {"Opravené, zaokrouhlené na E12", "0.60 dB", "0.20 dB", "525 Hz", "3834 Hz"},
                        {"Nejlepší kombinace E12", "0.50 dB", "0.26 dB", "513 Hz", "se nekříží"}}));
    EXPECT_EQ(sheet.notes, (std::vector<std::string>{
                               std::string(kSixDbNotes[0]) + ", s opraveným návrhem 500 Hz (−3.01 dB), s nejlepší kombinací řady E12 513 Hz (−3.00 dB)",
                               std::string(kSixDbNotes[1]) + ", s opraveným návrhem 4000 Hz (−3.01 dB), s nejlepší kombinací řady E12 se nekříží"}));
    // For the clipboard, numbers alone: the crossings' unit in their headers.
    EXPECT_EQ(copyRows(sheet.sets)[0],
              (std::vector<std::string>{"Sada hodnot", "Odchylka od cíle [dB]", "RMS [dB]", "Basy/středy [Hz]",
                                        "Středy/výšky [Hz]"}));
    EXPECT_EQ(copyRows(sheet.sets)[4], (std::vector<std::string>{"Nejlepší kombinace E12", "0.50", "0.26", "513", "se nekříží"}));

    // Exact values: no best combination beside the corrected design.
    const SheetSteps exact = stepsOf("Tzuvario2", {u"500", u"4000", u"6", u"8", u"4"}, Series::Exact);
    SheetText exactSheet = exact.quick;
    addPartsToBuy(exactSheet, handMadeThreeWayFit(), exact.partsToBuy->loaded, CircuitPurpose::Crossover, Series::Exact);
    EXPECT_EQ(exactSheet.sets.rows.size(), 2u);
    EXPECT_EQ(exactSheet.parts.rows[0][5].text, "–");
    EXPECT_EQ(exactSheet.notes[0], exact.quick.notes[0] + ", s opraveným návrhem 500 Hz (−3.01 dB)");
}

// The crossings of the sets come after whatever a crossover note ends with
// (into real drivers, their crossing); the notes after the crossover notes
// (a warning) stay as they are.
TEST(SheetText, TheSetsCrossingsFollowTheDriversCrossing)
{
    SheetText sheet;
    sheet.markers = {3000};
    sheet.sets.header = {"Sada hodnot", "Odchylka od cíle", "RMS", "Basy/výšky"};
    sheet.notes = {"Dělicí frekvence Basy/výšky: zadaná 3000 Hz, s reproduktory 1580 Hz (−6.63 dB)",
                   "Pozor: s reproduktory se Basy/výšky kříží při 1580 Hz, o 47.3 % níže, než bylo zadáno."};
    sheet.crossoverNotes = 1;
    PartsFit fit;
    fit.computed = fit.rounded = {6.1, {Crossing{1580.3, -6.63}}};
    fit.corrected = {0.31, {Crossing{2990.2, -3.2}}};
    fit.best = {0.97, {Crossing{3120.7, -3.11}}, 0.404};
    addPartsToBuy(sheet, fit, network::Network{}, CircuitPurpose::Crossover, Series::E24);
    EXPECT_EQ(sheet.notes[0], "Dělicí frekvence Basy/výšky: zadaná 3000 Hz, s reproduktory 1580 Hz (−6.63 dB), s opraveným "
                              "návrhem 2990 Hz (−3.20 dB), s nejlepší kombinací řady E24 3121 Hz (−3.11 dB)");
    EXPECT_EQ(sheet.notes[1], "Pozor: s reproduktory se Basy/výšky kříží při 1580 Hz, o 47.3 % níže, než bylo zadáno.");
    EXPECT_EQ(sheet.notes.size(), 2u);
    EXPECT_EQ(shown(sheet.sets.rows[3]), (std::vector<std::string>{"Nejlepší kombinace E24", "0.97 dB", "0.40 dB", "3121 Hz"}));
}

// An attenuator has no crossings: its sets only their errors, its notes as they were.
TEST(SheetText, AnAttenuatorsSetsHaveErrorsOnly)
{
    const SheetSteps steps = stepsOf("Tzuvario6", {u"3", u"4"}, Series::E12);
    ASSERT_TRUE(steps.partsToBuy);
    SheetText sheet = steps.quick;
    PartsFit fit;
    fit.parts = {{"R1", 1.1682, 1.1682, {1.2, 2.7}, 1.2}, {"R2", 9.6961, 9.6961, {10, 3.1}, 8.2}};
    fit.computed = fit.corrected = {0, {}};
    fit.rounded = {0.31, {}, 0.14};
    fit.best = {0.12, {}, 0.071};
    addPartsToBuy(sheet, fit, steps.partsToBuy->loaded, CircuitPurpose::Attenuator, Series::E12);
    EXPECT_EQ(sheet.notes, steps.quick.notes);
    std::vector<std::vector<std::string>> sets;
    for (const auto &row : sheet.sets.rows)
        sets.push_back(shown(row));
    EXPECT_EQ(sets, (std::vector<std::vector<std::string>>{{"Vypočtené", "0.00 dB", "0.00 dB"},
                                                          {"Opravené", "0.00 dB", "0.00 dB"},
                                                          {"Opravené, zaokrouhlené na E12", "0.31 dB", "0.14 dB"},
                                                          {"Nejlepší kombinace E12", "0.12 dB", "0.07 dB"}}));
    EXPECT_EQ(shown(sheet.parts.rows[1]).back(), "8.2 Ohm");
}

// A corrected design that strays more than 3 dB from its target says so in a
// note of its own after the others, its largest deviation with one decimal;
// one within 3 dB adds none.
TEST(SheetText, ATargetOutOfReachIsSaid)
{
    const SheetSteps steps = stepsOf("Tzuvario6", {u"3", u"4"}, Series::E12);
    ASSERT_TRUE(steps.partsToBuy);
    struct Row {
        double correctedDb;
        const char *note; // none: no note added
    } const rows[] = {
        {21.69, "Pozor: opravený návrh se od cíle odchyluje o 21.7 dB; cíle nelze s těmito reproduktory dosáhnout."},
        {3.04, "Pozor: opravený návrh se od cíle odchyluje o 3.0 dB; cíle nelze s těmito reproduktory dosáhnout."},
        {2.99, nullptr},
    };
    for (const Row &row : rows) {
        SheetText sheet = steps.quick;
        PartsFit fit;
        fit.parts = {{"R1", 1.1682, 1.1682, {1.2, 2.7}, 1.2}, {"R2", 9.6961, 9.6961, {10, 3.1}, 8.2}};
        fit.computed = fit.rounded = fit.best = {30, {}};
        fit.corrected = {row.correctedDb, {}};
        addPartsToBuy(sheet, fit, steps.partsToBuy->loaded, CircuitPurpose::Attenuator, Series::E12);
        std::vector<std::string> notes = steps.quick.notes;
        if (row.note)
            notes.push_back(row.note);
        EXPECT_EQ(sheet.notes, notes) << row.correctedDb;
    }
}

// The corrected and the best set's curves: the two-way 6 dB circuit with the
// fit's values, into its 8 Ohm, is a first-order pair, −10·log10(1 + (ωL/R)²)
// and −10·log10(1 + (1/(ωCR))²); the best set dashed, named with its series.
TEST(SheetText, TheSetsCurvesAreTheirValuesResponses)
{
    const SheetSteps steps = stepsOf("Tzuvario1", {u"3000", u"8", u"8"}, Series::E12);
    ASSERT_TRUE(steps.partsToBuy);
    SheetText sheet = steps.quick;
    PartsFit fit;
    fit.parts = {{"Lx", 0.4244, 0.5, {0.47, -6}, 0.39}, {"Cx", 6.6315, 5, {4.7, -6}, 6.8}};
    fit.computed = fit.corrected = fit.rounded = fit.best = {0, {std::nullopt}};
    addPartsToBuy(sheet, fit, steps.partsToBuy->loaded, CircuitPurpose::Crossover, Series::E12);
    struct Wanted {
        const char *name;
        CurveSet set;
        bool dashed;
        double lx, cx; // mH, µF
    } const wanted[] = {{"Basy (opraveno)", CurveSet::Corrected, false, 0.5, 0},
                        {"Výšky (opraveno)", CurveSet::Corrected, false, 0, 5},
                        {"Basy (nejlepší E12)", CurveSet::Best, true, 0.39, 0},
                        {"Výšky (nejlepší E12)", CurveSet::Best, true, 0, 6.8}};
    for (const Wanted &w : wanted) {
        const auto curve = std::ranges::find(sheet.plots[0].curves, std::string(w.name), &TextCurve::name);
        ASSERT_NE(curve, sheet.plots[0].curves.end()) << w.name;
        EXPECT_EQ(curve->set, w.set) << w.name;
        EXPECT_EQ(curve->dashed, w.dashed) << w.name;
        for (std::size_t k = 0; k < sheet.frequencies.size(); k += 37) {
            const double omega = 2 * std::numbers::pi * sheet.frequencies[k];
            const double x = w.lx > 0 ? omega * w.lx * 1e-3 / 8 : 1 / (omega * w.cx * 1e-6 * 8);
            EXPECT_NEAR(curve->values[k], -10 * std::log10(1 + x * x), 1e-9) << w.name << ' ' << sheet.frequencies[k];
        }
    }
    // The calculator's curves stay as they were, and the impedance has each set's too.
    EXPECT_EQ(std::ranges::count(sheet.plots[0].curves, CurveSet::Computed, &TextCurve::set), 6);
    EXPECT_EQ(std::ranges::count(sheet.plots[2].curves, std::string("Impedance (opraveno)"), &TextCurve::name), 1);
}
