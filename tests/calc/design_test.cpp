// The design value: a recalculation from its texts, the results a fault
// leaves, each band's load and note made from its choice.
#include "calc/bands.h"
#include "calc/calculator_table.h"
#include "calc/design.h"

#include <gtest/gtest.h>

namespace zp {
namespace {

const CalculatorFormula &twoWay() { return *formulaOfClass("Tzuvario1"); }

// Lx = R/(2π·f) = 8/(2π·3000) H = 0.4244 mH, Cx = 1/(2π·f·R) = 1/(2π·3000·8) F = 6.6315 µF.
TEST(Design, ARecalculationGivesTheResultsOfItsTexts)
{
    Design design = designOf(twoWay(), {u"3000", u"8", u"8"});
    EXPECT_EQ(withoutLeadingBlanks(design.results[0]), "0.4244");
    EXPECT_EQ(withoutLeadingBlanks(design.results[1]), "6.6315");
    EXPECT_EQ(design.fault, "");
    EXPECT_EQ(design.drivers.size(), 2u);

    design.inputs[1] = u"";
    recalculate(design);
    EXPECT_EQ(design.results, (std::vector<std::string>{"", ""}));
}

// A fault keeps the results before it, as the fields do, but no reader takes them.
TEST(Design, AFaultKeepsTheResultsBeforeItForNoReader)
{
    Design design = designOf(twoWay(), {u"3000", u"8", u"8"});
    const std::vector<std::string> before = design.results;
    design.inputs[0] = u"1e-38"; // pasted: the inductance overflows
    recalculate(design);
    EXPECT_EQ(design.fault, "Floating point overflow.");
    EXPECT_EQ(design.results, before);
    EXPECT_EQ(currentResults(design), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(stateOf(design).fault, "Floating point overflow.");
}

struct LoadCase {
    const char *what;
    Driver driver;
    bool load;
    const char *note;
};

std::string points(const char *magnitude)
{
    std::string text;
    for (int point = 1; point <= 10; ++point)
        text += std::to_string(100 * point) + " " + magnitude + " 0\n";
    return text;
}

TEST(Design, EachBandsLoadAndNoteFollowFromItsChoice)
{
    const MeasurementFile good = measurementFile("basy.zma", points("8"), MeasurementKind::Impedance);
    const MeasurementFile bad = measurementFile("špatný.zma", "100 8 0\n200 osm 0\n", MeasurementKind::Impedance);
    ASSERT_TRUE(good.measurement);
    ASSERT_FALSE(bad.measurement);
    const LoadCase cases[] = {
        {"nominal", Driver{}, false, ""},
        {"a model", Driver{Driver::Kind::Model, DriverModel{6.4, 0.8, {}, {}, {}, {}, {}, {}}, {}, {}, false}, true, ""},
        {"a model out of its range", Driver{Driver::Kind::Model, DriverModel{0, {}, {}, {}, {}, {}, {}, {}}, {}, {}, false}, false,
         "Basy: model nelze použít: "},
        {"a measurement", Driver{Driver::Kind::Measured, {}, good, {}, false}, true, ""},
        {"a refused measurement", Driver{Driver::Kind::Measured, {}, bad, {}, false}, false,
         "Basy: soubor „špatný.zma“, řádek 2: ve 2. sloupci není číslo, ale „osm“; počítá se s nominální zátěží."},
        {"a measurement without files", Driver{Driver::Kind::Measured, {}, {}, {}, false}, false,
         "Basy: měření nemá žádný soubor; počítá se s nominální zátěží."},
    };
    for (const LoadCase &c : cases) {
        Driver driver = c.driver;
        makeLoad(driver, network::Role::Woofer);
        EXPECT_EQ(bool(driver.load), c.load) << c.what;
        EXPECT_TRUE(driver.note.starts_with(c.note)) << c.what << ": " << driver.note;
        EXPECT_EQ(driver.note.empty(), std::string(c.note).empty()) << c.what;
        // What follows from the choice is no part of it.
        EXPECT_EQ(driver, c.driver) << c.what;
        const SheetDrivers sheet = sheetDriversOf(twoWay().drivers, std::vector<Driver>{driver, Driver{}});
        EXPECT_EQ(sheet.loads[std::size_t(network::Role::Woofer)], driver.load) << c.what;
        EXPECT_EQ(sheet.notes.size(), driver.note.empty() ? 0u : 1u) << c.what;
    }
}

} // namespace
} // namespace zp
