// The design sheet's texts from a calculator's texts, through the analysis and
// the formatter, without any window: the crossover notes of the three-way
// worked examples in full, each part beside its own result field, what the
// attenuator and the compensation declare, and how a number is written.
#include "app/calculators/calculators.h"
#include "app/sheet/sheet_source.h"
#include "calc/sheet_text.h"
#include "core/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace zp;

std::vector<std::u16string> owned(const std::vector<std::u16string_view> &texts) { return {texts.begin(), texts.end()}; }

SheetText sheetOf(std::string_view windowClass, const std::vector<std::u16string_view> &inputs, Series series = Series::E12)
{
    const Calculator &row = *calculatorOfClass(windowClass);
    return sheetTextOf(row, CalculatorState::recalculated(row, owned(inputs)), series);
}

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
// crossings and nothing else; a compensation has none.
TEST(SheetText, EachCircuitSaysWhatItsCalculatorDeclares)
{
    EXPECT_EQ(sheetOf("Tzuvario6", {u"3", u"4"}).notes,
              (std::vector<std::string>{"Odpor zdroje, který vidí reproduktor: 1.0426 Ohm", "Impedance pro zesilovač: 4.0000 Ohm"}));
    EXPECT_TRUE(sheetOf("TZuvario7", {u"8", u"0.5"}).notes.empty());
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
        const Calculator &row = *calculatorOfClass(windowClass);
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
