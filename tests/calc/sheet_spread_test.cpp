// The sheet's spread of built parts: without tolerances each band closes onto
// its curve and a pair matches exactly, for a crossover, the L-pad and the
// compensation (whose band is its impedance's); a capacitor's tolerance gives
// the tweeter's band at its corner its closed form; the same design gives the
// same bands and figure; the keystroke's step holds none of it, and the
// figure takes the place of the "…" it had.
#include "calc/calculator_table.h"
#include "calc/sheet_steps.h"
#include "calc/sheet_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace zp;

std::vector<std::u16string> owned(const std::vector<std::u16string_view> &texts) { return {texts.begin(), texts.end()}; }

// The coils as typed, without their wire: the closed forms below take them so.
SheetChoices choicesWith(PartTolerances tolerances)
{
    SheetChoices choices;
    choices.coils.kind = wound_coil::CoilChoice::Kind::Ideal;
    choices.tolerances = tolerances;
    return choices;
}

SheetText sheetWith(std::string_view windowClass, const std::vector<std::u16string_view> &inputs, PartTolerances tolerances,
                    Series series = Series::E12)
{
    const CalculatorFormula &row = *formulaOfClass(windowClass);
    return sheetTextOf(row, CalculatorState::recalculated(row, owned(inputs)), series, SheetDrivers{}, choicesWith(tolerances));
}

std::vector<std::string> spreadNotes(const SheetText &sheet)
{
    std::vector<std::string> notes;
    std::ranges::copy_if(sheet.notes, std::back_inserter(notes), [](const std::string &n) { return isSpreadNote(n); });
    return notes;
}

// The curve a band lies around: of its set and colour, drawn with the set's own values.
const TextCurve *curveOf(const TextPlot &plot, const TextBand &band)
{
    const auto found = std::ranges::find_if(plot.curves, [&](const TextCurve &c) {
        return c.set == band.set && c.colour == band.colour && !c.thin && (c.set != CurveSet::Computed || !c.dashed);
    });
    return found == plot.curves.end() ? nullptr : &*found;
}

TEST(SheetSpread, WithoutTolerancesEachBandIsItsCurveAndAPairMatchesExactly)
{
    struct Case {
        std::string_view windowClass;
        std::vector<std::u16string_view> inputs;
        std::size_t plot, bandsPerSet;
        std::string note;
    };
    const std::string none = " (tolerance L 0 %, C 0 %, R 0 %): ±0.00 dB, s nejlepší kombinací ±0.00 dB";
    const Case cases[] = {
        // Three branches and their sum.
        {"Tzuvario4", {u"500", u"4000", u"6", u"8", u"4"}, 0, 4, "Párová shoda" + none},
        // One branch, which is its own sum.
        {"Tzuvario6", {u"3", u"4"}, 0, 1, "Párová shoda" + none},
        // The impedance the amplifier sees.
        {"TZuvario7", {u"8", u"0.5"}, 2, 1, "Párová shoda impedance" + none},
    };
    for (const Case &c : cases) {
        const SheetText sheet = sheetWith(c.windowClass, c.inputs, {0, 0, 0});
        const TextPlot &plot = sheet.plots[c.plot];
        ASSERT_EQ(plot.bands.size(), 2 * c.bandsPerSet) << c.windowClass; // the computed set's and the best one's
        for (const TextBand &band : plot.bands) {
            const TextCurve *curve = curveOf(plot, band);
            ASSERT_TRUE(curve) << c.windowClass << ", colour " << band.colour;
            ASSERT_EQ(band.low.size(), curve->values.size());
            for (std::size_t k = 0; k < band.low.size(); ++k) {
                EXPECT_EQ(band.low[k], band.high[k]) << c.windowClass << ' ' << curve->name << " at " << sheet.frequencies[k];
                EXPECT_NEAR(band.low[k], curve->values[k], 1e-9 * std::max(1.0, std::abs(curve->values[k])))
                    << c.windowClass << ' ' << curve->name << " at " << sheet.frequencies[k];
            }
        }
        EXPECT_EQ(spreadNotes(sheet), std::vector<std::string>{c.note});
    }
}

TEST(SheetSpread, ACapacitorsToleranceGivesTheTweetersCornerItsClosedForm)
{
    // The tweeter's Cx = 1/(2π·3000·8) into 8 Ohm: with c = C/Cx uniform in
    // [0.95, 1.05], its level at f is L(c) = −10·log10(1 + (3000/(f·c))²),
    // rising with c, so its p-th percentile is L at c's, 0.95 + 0.1·p:
    // L(1.045) and L(0.955). The 950th of 1000 draws of c has a standard
    // error of 0.1·√(0.95·0.05/1000) = 0.0007 in c, and dL/dc = 8.69·x/(c³ + x·c)
    // with x = (3000/f)² ≈ 1, about 4.3 dB: 0.003 dB. 0.02 dB is over six of
    // them; the band of the 90th (c = 1.040) would lie 0.02 dB lower.
    const SheetText sheet = sheetWith("Tzuvario1", {u"3000", u"8", u"8"}, {0, 5, 0});
    const TextPlot &magnitude = sheet.plots[0];
    const auto tweeter = std::ranges::find(magnitude.curves, std::string("Výšky"), &TextCurve::name);
    ASSERT_NE(tweeter, magnitude.curves.end());
    const auto band = std::ranges::find_if(magnitude.bands, [&](const TextBand &b) {
        return b.set == CurveSet::Computed && b.colour == tweeter->colour;
    });
    ASSERT_NE(band, magnitude.bands.end());
    // The grid's frequency nearest the corner, on the logarithmic axis.
    const std::vector<double> &f = sheet.frequencies;
    const std::size_t k = std::size_t(std::ranges::min_element(f, {}, [](double x) { return std::abs(std::log(x / 3000)); }) -
                                      f.begin());
    ASSERT_LT(std::abs(std::log(f[k] / 3000)), 0.02);
    const auto level = [&](double c) { return -10 * std::log10(1 + std::pow(3000 / (f[k] * c), 2)); };
    EXPECT_NEAR(band->high[k], level(1.045), 0.02);
    EXPECT_NEAR(band->low[k], level(0.955), 0.02);
    EXPECT_GT(band->high[k] - band->low[k], 0.3); // L(1.045) − L(0.955) ≈ 0.39 dB: the tolerance did reach the capacitor
    // The woofer's coil, held at its value, has no width.
    const auto woofer = std::ranges::find(magnitude.curves, std::string("Basy"), &TextCurve::name);
    const auto wooferBand = std::ranges::find_if(magnitude.bands, [&](const TextBand &b) {
        return b.set == CurveSet::Computed && b.colour == woofer->colour;
    });
    ASSERT_NE(wooferBand, magnitude.bands.end());
    EXPECT_EQ(wooferBand->low, wooferBand->high);
    // Exact values have no best combination of their own to build.
    const std::vector<std::string> exact = spreadNotes(sheetWith("Tzuvario1", {u"3000", u"8", u"8"}, {0, 5, 0}, Series::Exact));
    ASSERT_EQ(exact.size(), 1u);
    EXPECT_TRUE(exact[0].starts_with("Párová shoda (tolerance L 0 %, C 5 %, R 0 %): ±")) << exact[0];
    EXPECT_EQ(exact[0].find("nejlepší"), std::string::npos) << exact[0];
}

TEST(SheetSpread, TheSameDesignGivesTheSameBandsAndFigureOtherTolerancesOtherOnes)
{
    const std::vector<std::u16string_view> threeWay{u"500", u"4000", u"6", u"8", u"4"};
    const SheetText first = sheetWith("Tzuvario4", threeWay, {2, 5, 5}), again = sheetWith("Tzuvario4", threeWay, {2, 5, 5});
    const SheetText wider = sheetWith("Tzuvario4", threeWay, {5, 10, 5});
    ASSERT_EQ(first.plots[0].bands.size(), again.plots[0].bands.size());
    for (std::size_t i = 0; i < first.plots[0].bands.size(); ++i) {
        EXPECT_EQ(first.plots[0].bands[i].low, again.plots[0].bands[i].low) << i;
        EXPECT_EQ(first.plots[0].bands[i].high, again.plots[0].bands[i].high) << i;
    }
    EXPECT_EQ(spreadNotes(first), spreadNotes(again));
    ASSERT_EQ(spreadNotes(first).size(), 1u);
    EXPECT_TRUE(spreadNotes(first)[0].starts_with("Párová shoda (tolerance L 2 %, C 5 %, R 5 %): ±"));
    EXPECT_TRUE(spreadNotes(wider)[0].starts_with("Párová shoda (tolerance L 5 %, C 10 %, R 5 %): ±"));
    EXPECT_NE(first.plots[0].bands.front().high, wider.plots[0].bands.front().high);
}

TEST(SheetSpread, TheKeystrokesStepHasNoneAndTheFigureTakesThePlaceOfItsDots)
{
    const CalculatorFormula &row = *formulaOfClass("Tzuvario3");
    SheetSteps steps = sheetStepsOf(row, CalculatorState::recalculated(row, owned({u"2500", u"6", u"4"})), Series::E12,
                                    SheetDrivers{}, choicesWith({}));
    ASSERT_TRUE(steps.partsToBuy);
    for (const TextPlot &plot : steps.quick.plots)
        EXPECT_TRUE(plot.bands.empty());
    EXPECT_TRUE(spreadNotes(steps.quick).empty());
    // While the search runs, as the window shows it.
    addSpreadSearching(steps.quick, steps.partsToBuy->purpose, steps.partsToBuy->choices.tolerances);
    const std::vector<std::string> searching = spreadNotes(steps.quick);
    EXPECT_EQ(searching, std::vector<std::string>{"Párová shoda (tolerance L 2 %, C 5 %, R 5 %): \u2026"});
    const std::size_t place = std::size_t(std::ranges::find_if(steps.quick.notes, isSpreadNote) - steps.quick.notes.begin());
    EXPECT_EQ(steps.quick.plots[0].bandKey, "pásmo tolerancí 5–95 %");

    const std::optional<SheetText> done = withPartsToBuy(steps.quick, *steps.partsToBuy);
    ASSERT_TRUE(done);
    ASSERT_LT(place, done->notes.size());
    EXPECT_TRUE(done->notes[place].starts_with("Párová shoda (tolerance L 2 %, C 5 %, R 5 %): ±")) << done->notes[place];
    EXPECT_EQ(spreadNotes(*done).size(), 1u);
    EXPECT_FALSE(done->plots[0].bands.empty());
    // A stop before the end leaves nothing.
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(withPartsToBuy(steps.quick, *steps.partsToBuy, stop.get_token()));
}

} // namespace
