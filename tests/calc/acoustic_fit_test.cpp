// The parts to buy fitted to the sound: every band's acoustic output against
// its alignment at one target level and their sum against the targets' sum,
// an attenuator and a compensation per band fitted with the rest, and what
// the sheet reports of each set.
#include "calc/band_additions.h"
#include "calc/calculator_table.h"
#include "calc/circuit_response.h"
#include "calc/measurement_file.h"
#include "calc/parts_fit.h"
#include "calc/sheet_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace zp;
using Complex = std::complex<double>;

// A measurement of one value at every frequency, zero phase, 1/24 octave
// over the sheet's axis and a little beyond, as a measurement program writes it.
std::shared_ptr<const NamedMeasurement> flatFile(MeasurementKind kind, double value)
{
    std::ostringstream text;
    for (double f = 9.0; f < 45000; f *= std::exp2(1.0 / 24))
        text << f << ' ' << value << " 0\n";
    const std::string name = kind == MeasurementKind::Impedance ? "flat.zma" : "flat.frd";
    MeasurementReading reading = readMeasurement(name, text.str(), kind);
    EXPECT_TRUE(reading.measurement) << reading.refusal;
    return std::make_shared<const NamedMeasurement>(withPhase(name, std::move(*reading.measurement)));
}

// A driver flat in level (dB at 2.83 V) and impedance (Ohm).
std::shared_ptr<const DriverLoad> flatDriver(double decibels, double ohms)
{
    return DriverLoad::fromMeasurements(*flatFile(MeasurementKind::Impedance, ohms),
                                        *flatFile(MeasurementKind::Response, decibels));
}

std::vector<std::u16string> owned(std::initializer_list<std::u16string_view> texts) { return {texts.begin(), texts.end()}; }

struct Fitted {
    PartsToBuyInput input;
    PartsFit fit;
};

// The parts to buy of a calculator's design into the drivers, as the sheet finds them.
Fitted fittedInto(std::string_view windowClass, std::vector<std::u16string> inputs, const SheetDrivers &drivers,
                  Series series = Series::E12, std::optional<double> level = std::nullopt)
{
    const CalculatorFormula &row = *formulaOfClass(windowClass);
    SheetChoices choices;
    choices.coils.kind = wound_coil::CoilChoice::Kind::Ideal;
    choices.targetLevel = level;
    const SheetSteps steps =
        sheetStepsOf(row, CalculatorState::recalculated(row, std::move(inputs)), series, drivers, choices);
    EXPECT_TRUE(steps.partsToBuy);
    if (!steps.partsToBuy)
        return {};
    const PartsToBuyInput &in = *steps.partsToBuy;
    std::optional<PartsFit> fit = fitParts(in.model, in.loaded, series, {}, in.targetLevel);
    EXPECT_TRUE(fit);
    return {in, fit.value_or(PartsFit{})};
}

SheetDrivers everyBand(const std::shared_ptr<const DriverLoad> &load)
{
    SheetDrivers drivers;
    for (std::size_t role = 0; role < 3; ++role)
        drivers.loads[role] = load;
    return drivers;
}

double partValue(const PartsFit &fit, std::string_view name, double FittedPart::*which)
{
    for (const FittedPart &part : fit.parts)
        if (part.name == name)
            return part.*which;
    ADD_FAILURE() << "no part " << name;
    return 0;
}

struct Design {
    std::string_view windowClass;
    std::vector<std::u16string> inputs;
};

const Design kCrossovers[] = {
    {"Tzuvario1", {u"3000", u"8", u"8"}},
    {"Tzuvario2", {u"500", u"4000", u"8", u"8", u"8"}},
    {"Tzuvario3", {u"2500", u"8", u"8"}},
    {"Tzuvario4", {u"500", u"4000", u"8", u"8", u"8"}},
    {"TZuvario5", {u"3000", u"8", u"8"}},
};

} // namespace

// Drivers flat at 90 dB and 8 Ohm with zero phase turn the acoustic targets
// into the electrical ones 90 dB up: the acoustic fit lands where the
// electrical one does (the calculator's values, or a three-way's midrange
// ladder that meets M1 or M2 exactly), and meets its target.
TEST(AcousticFit, FlatDriversMakeItTheElectricalFit)
{
    const SheetDrivers flat = everyBand(flatDriver(90, 8));
    for (const Design &d : kCrossovers) {
        SCOPED_TRACE(std::string(d.windowClass));
        const Fitted acoustic = fittedInto(d.windowClass, d.inputs, flat);
        ASSERT_TRUE(acoustic.fit.acoustic);
        ASSERT_TRUE(acoustic.input.targetLevel);
        EXPECT_NEAR(*acoustic.input.targetLevel, 90, 1e-9);
        const Fitted electrical = fittedInto(d.windowClass, d.inputs, SheetDrivers{});
        ASSERT_FALSE(electrical.fit.acoustic);
        ASSERT_EQ(acoustic.fit.parts.size(), electrical.fit.parts.size()); // no attenuator at equal levels
        for (std::size_t i = 0; i < acoustic.fit.parts.size(); ++i) {
            const FittedPart &a = acoustic.fit.parts[i];
            EXPECT_NEAR(a.corrected / electrical.fit.parts[i].corrected, 1, 1e-3) << a.name;
            if (d.windowClass != "Tzuvario2" && d.windowClass != "Tzuvario4")
                EXPECT_NEAR(a.corrected / a.computed, 1, 1e-3) << a.name;
        }
        EXPECT_LT(acoustic.fit.corrected.errorDb, 0.01);
    }
}
