// The parts to buy fitted to the sound: every band's acoustic output against
// its alignment at one target level and their sum against the targets' sum,
// an attenuator and a compensation per band fitted with the rest, and what
// the sheet reports of each set.
#include "calc/band_additions.h"
#include "calc/calculator_table.h"
#include "calc/circuit_response.h"
#include "calc/measurement_file.h"
#include "calc/part_ratings.h"
#include "calc/parts_fit.h"
#include "calc/sheet_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <fstream>
#include <limits>
#include <numbers>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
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

// One of the example drivers the program ships (resources/drivers): its
// impedance (.zma) and its response (.frd).
std::shared_ptr<const DriverLoad> exampleDriver(const std::string &stem)
{
    auto read = [&](const std::string &name, MeasurementKind kind) {
        std::ifstream file(std::string(ZUVARIO_DRIVERS_DIR) + "/" + name, std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        MeasurementReading reading = readMeasurement(name, bytes.str(), kind);
        EXPECT_TRUE(reading.measurement) << name << reading.refusal;
        return withPhase(name, reading.measurement.value_or(Measurement{kind, {}, {}, {}}));
    };
    return DriverLoad::fromMeasurements(read(stem + ".zma", MeasurementKind::Impedance),
                                        read(stem + ".frd", MeasurementKind::Response));
}

// The loaded circuit with the fit's values of one set in it.
network::Network withFitted(network::Network circuit, const PartsFit &fit, double FittedPart::*which)
{
    for (network::Branch &branch : circuit.branches)
        for (network::Section &section : branch.sections)
            for (network::Part &part : section.parts)
                for (const FittedPart &fitted : fit.parts)
                    if (!part.name.empty() && part.name == fitted.name)
                        part.value = fitted.*which;
    return circuit;
}

double lowestOhms(const network::Network &circuit)
{
    network::CircuitResponse r;
    network::respond(circuit, network::sheetFrequencies(), r);
    double lowest = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < r.n; ++k)
        if (const double ohms = 1 / std::hypot(r.ar[k], r.ai[k]); ohms == ohms)
            lowest = std::min(lowest, ohms);
    return lowest;
}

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
            if (d.windowClass != "Tzuvario2" && d.windowClass != "Tzuvario4") {
                EXPECT_NEAR(a.corrected / a.computed, 1, 1e-3) << a.name;
            }
        }
        EXPECT_LT(acoustic.fit.corrected.errorDb, 0.01);
    }
    // A band without a sound of its own leaves the fit electrical, as without drivers.
    SheetDrivers partly = flat;
    partly.loads[std::size_t(network::Role::Tweeter)] = DriverLoad::fromMeasurements(*flatFile(MeasurementKind::Impedance, 8), std::nullopt);
    EXPECT_FALSE(fittedInto("Tzuvario1", {u"3000", u"8", u"8"}, partly).fit.acoustic);
}

// A tweeter 6 dB louder than the woofer (flat 96 dB and 90 dB, both 8 Ohm)
// gains an attenuator of its own: the L-pad that takes 6 dB into 8 Ohm and
// presents 8 Ohm, g = 10^(−6/20), R1 = 8·(1 − g) = 3.99 Ohm,
// R2 = 8·g/(1 − g) = 8.04 Ohm; the high-pass then sees 8 Ohm and keeps its value.
TEST(AcousticFit, ALouderTweeterGetsTheLPadThatMeetsTheTargetLevel)
{
    SheetDrivers drivers;
    drivers.loads[std::size_t(network::Role::Woofer)] = flatDriver(90, 8);
    drivers.loads[std::size_t(network::Role::Tweeter)] = flatDriver(96, 8);
    const Fitted f = fittedInto("Tzuvario1", {u"3000", u"8", u"8"}, drivers);
    ASSERT_TRUE(f.fit.acoustic);
    EXPECT_NEAR(*f.input.targetLevel, 90, 1e-9);
    const double g = std::pow(10.0, -6.0 / 20);
    const double r1 = partValue(f.fit, "Ra1v", &FittedPart::corrected), r2 = partValue(f.fit, "Ra2v", &FittedPart::corrected);
    EXPECT_NEAR(r1 / (8 * (1 - g)), 1, 0.01);
    EXPECT_NEAR(r2 / (8 * g / (1 - g)), 1, 0.01);
    const double across = r2 * 8 / (r2 + 8);
    EXPECT_NEAR(-20 * std::log10(across / (r1 + across)), 6.02, 0.05);
    EXPECT_NEAR(r1 + across, 8, 0.08);
    EXPECT_NEAR(partValue(f.fit, "Cx", &FittedPart::corrected) / partValue(f.fit, "Cx", &FittedPart::computed), 1, 0.005);
    EXPECT_LT(f.fit.corrected.errorDb, 0.05);
    // Forced off it stays out of the circuit; at equal levels it stays out unless forced on.
    drivers.additions[std::size_t(network::Role::Tweeter)].attenuator = false;
    for (const FittedPart &part : fittedInto("Tzuvario1", {u"3000", u"8", u"8"}, drivers).fit.parts)
        EXPECT_FALSE(part.name.starts_with("Ra")) << part.name;
    drivers.loads[std::size_t(network::Role::Tweeter)] = flatDriver(90, 8);
    drivers.additions[std::size_t(network::Role::Tweeter)].attenuator = std::nullopt;
    for (const FittedPart &part : fittedInto("Tzuvario1", {u"3000", u"8", u"8"}, drivers).fit.parts)
        EXPECT_FALSE(part.name.starts_with("Ra")) << part.name;
}

// A builder's L-pad presents its driver's nominal resistance Rv:
// R1 + R2‖Rv = Rv, so that the filter before it sees the load it was
// designed into. With the example drivers the loudest bands get attenuators
// (the two-way's tweeter, the three-way's midrange and tweeter); fitted with
// the filter, corrected and in standard values, each still presents its Rv
// within 10 % (from its two fitted resistors, by that closed form); the
// amplifier then sees no less than the calculator's circuit into the same
// drivers presents without any pad, and no pad resistor takes more than the
// amplifier's 100 W.
TEST(AcousticFit, AnAttenuatorKeepsPresentingItsDriversImpedance)
{
    SheetDrivers drivers;
    drivers.loads[std::size_t(network::Role::Woofer)] = exampleDriver("basy");
    drivers.loads[std::size_t(network::Role::Midrange)] = exampleDriver("stredy");
    drivers.loads[std::size_t(network::Role::Tweeter)] = exampleDriver("vysky");
    struct Row {
        Design design;
        std::vector<std::pair<std::string_view, double>> pads; // the band's letter and its Rv
    } rows[] = {
        {{"Tzuvario3", {u"2500", u"6", u"4"}}, {{"v", 6}}},
        {{"Tzuvario4", {u"500", u"4000", u"6", u"8", u"4"}}, {{"s", 8}, {"v", 6}}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.design.windowClass));
        const Fitted f = fittedInto(row.design.windowClass, row.design.inputs, drivers);
        ASSERT_TRUE(f.fit.acoustic);
        const double unpadded = lowestOhms(withoutAdditions(f.input.loaded));
        for (const auto &[letter, rv] : row.pads)
            for (double FittedPart::*which : {&FittedPart::corrected, &FittedPart::best}) {
                const double r1 = partValue(f.fit, "Ra1" + std::string(letter), which);
                const double r2 = partValue(f.fit, "Ra2" + std::string(letter), which);
                EXPECT_NEAR((r1 + r2 * rv / (r2 + rv)) / rv, 1, 0.1) << letter << " R1 " << r1 << " R2 " << r2;
            }
        ASSERT_TRUE(f.fit.best.lowestImpedance);
        EXPECT_GT(f.fit.best.lowestImpedance->ohms, unpadded);
        EXPECT_NEAR(lowestOhms(withFitted(f.input.loaded, f.fit, &FittedPart::best)), f.fit.best.lowestImpedance->ohms, 1e-9);
        const PartRatings ratings = rateParts(withFitted(f.input.loaded, f.fit, &FittedPart::best), kDefaultAmplifierPower);
        int pads = 0;
        for (const PartRating &part : ratings.parts)
            if (part.name.starts_with("Ra")) {
                EXPECT_LE(part.worst, kDefaultAmplifierPower) << part.name;
                ++pads;
            }
        EXPECT_EQ(pads, int(2 * row.pads.size()));
    }
}

// A tweeter whose own resonance, a second-order high-pass, lies an octave
// below the crossover: the calculator's values, which know nothing of it,
// leave it 2.1 dB above the Linkwitz–Riley target's −6.02 dB at the typed
// frequency (its impedance peak lifts the voltage there); the fit to its
// sound holds both bands there on −6.02 dB (20·log10(1/2)) within 1 %, so
// that they cross where typed, though the sum, which the driver's own phase
// keeps from being flat with every band on its target, would rather have
// them louder. Below the crossover the tweeter may fall faster than its
// target (its stop band), so the fit does not bend the filter to follow it.
TEST(AcousticFit, ATweetersResonanceIsFittedInto)
{
    DriverModel tweeter;
    tweeter.re = 8;
    tweeter.fs = 1250;
    tweeter.qms = 2;
    tweeter.qes = 1;
    tweeter.sensitivity = 90;
    SheetDrivers drivers;
    drivers.loads[std::size_t(network::Role::Woofer)] = flatDriver(90, 8);
    drivers.loads[std::size_t(network::Role::Tweeter)] = DriverLoad::fromModel(tweeter);
    const Fitted f = fittedInto("Tzuvario3", {u"2500", u"8", u"8"}, drivers);
    ASSERT_TRUE(f.fit.acoustic);
    const double level = *f.input.targetLevel;
    auto tweeterAt = [&](double FittedPart::*which) {
        network::Network circuit = f.input.loaded;
        for (network::Branch &branch : circuit.branches)
            for (network::Section &section : branch.sections)
                for (network::Part &part : section.parts)
                    for (const FittedPart &fitted : f.fit.parts)
                        if (!part.name.empty() && part.name == fitted.name)
                            part.value = fitted.*which;
        std::vector<Complex> outputs(circuit.branches.size());
        Complex sum, input;
        network::evaluate(circuit, 2500, outputs, sum, input);
        return std::pair(network::magnitudeDb(outputs[0]) - level, network::magnitudeDb(outputs[1]) - level);
    };
    const double computed = tweeterAt(&FittedPart::computed).second, corrected = tweeterAt(&FittedPart::corrected).second;
    const double halfDb = 20 * std::log10(0.5);
    EXPECT_GT(computed, -6.02 + 1.5);
    EXPECT_NEAR(corrected, halfDb, 0.01 * -halfDb);
    EXPECT_NEAR(tweeterAt(&FittedPart::corrected).first, halfDb, 0.01 * -halfDb);
    EXPECT_LT(std::abs(corrected + 6.02), std::abs(computed + 6.02));
    EXPECT_LT(f.fit.corrected.rmsDb, f.fit.computed.rmsDb);
}

// With the example drivers in every band, each crossover's corrected design
// holds every band at its alignment's level at the typed frequencies where
// it meets its neighbour (evaluated here on its own): −3.01 dB, 10·log10(1/2),
// for first-order and Butterworth slopes and the midrange's M1, −6.02 dB for
// Linkwitz–Riley's and M1²; so its bands cross there, and the best E12
// combination's within 5 % too. The two-way 6 dB design's woofer alone falls
// short by its own roll-off: with its coil at a tenth of the calculator's
// value, the edge of the reach, it stays 0.13 dB under at 3000 Hz, and its
// bands cross within 2 %.
TEST(AcousticFit, TheExampleDriversCrossWhereTyped)
{
    SheetDrivers drivers;
    drivers.loads[std::size_t(network::Role::Woofer)] = exampleDriver("basy");
    drivers.loads[std::size_t(network::Role::Midrange)] = exampleDriver("stredy");
    drivers.loads[std::size_t(network::Role::Tweeter)] = exampleDriver("vysky");
    const double halfPower = 10 * std::log10(0.5), half = 20 * std::log10(0.5);
    struct Row {
        Design design;
        std::vector<double> typed;
        double atCrossing;       // each band's target level where it meets its neighbour, dB
        bool woofersCoilAtItsEdge;
    } rows[] = {
        {{"Tzuvario1", {u"3000", u"4", u"6"}}, {3000}, halfPower, true},
        {{"Tzuvario2", {u"500", u"4000", u"4", u"8", u"6"}}, {500, 4000}, halfPower, false},
        {{"Tzuvario3", {u"2500", u"4", u"6"}}, {2500}, half, false},
        {{"Tzuvario4", {u"500", u"4000", u"4", u"8", u"6"}}, {500, 4000}, half, false},
        {{"TZuvario5", {u"3000", u"4", u"6"}}, {3000}, halfPower, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.design.windowClass));
        const Fitted f = fittedInto(row.design.windowClass, row.design.inputs, drivers);
        ASSERT_TRUE(f.fit.acoustic);
        const double level = *f.input.targetLevel;
        for (const PartSet *set : {&f.fit.corrected, &f.fit.best}) {
            ASSERT_EQ(set->crossings.size(), row.typed.size());
            for (std::size_t i = 0; i < row.typed.size(); ++i) {
                ASSERT_TRUE(set->crossings[i]);
                EXPECT_NEAR(set->crossings[i]->frequency / row.typed[i], 1, set == &f.fit.corrected ? 0.02 : 0.05)
                    << (set == &f.fit.corrected ? "corrected " : "best ") << i;
            }
        }
        const network::Network corrected = withFitted(f.input.loaded, f.fit, &FittedPart::corrected);
        for (const double typed : row.typed) {
            std::vector<Complex> outputs(corrected.branches.size());
            Complex sum, input;
            network::evaluate(corrected, typed, outputs, sum, input);
            for (std::size_t b = 0; b < corrected.branches.size(); ++b) {
                const network::Role role = corrected.branches[b].role;
                const bool meets = (typed == row.typed.front() && role != network::Role::Tweeter) ||
                                   (typed == row.typed.back() && role != network::Role::Woofer);
                if (!meets)
                    continue;
                const double db = network::magnitudeDb(outputs[b]) - level;
                if (row.woofersCoilAtItsEdge && role == network::Role::Woofer) {
                    EXPECT_NEAR(partValue(f.fit, "Lx", &FittedPart::corrected) / partValue(f.fit, "Lx", &FittedPart::computed), 0.1, 1e-9);
                    EXPECT_LT(db, row.atCrossing);
                } else {
                    EXPECT_NEAR(db, row.atCrossing, 0.01 * -row.atCrossing) << typed << " band " << b;
                }
            }
        }
    }
}

// How far a set's crossing lies from the typed frequency, by its closed
// form: the calculator's 12 dB design for a 6 Ohm woofer into a flat 8 Ohm
// one misses its Linkwitz–Riley target at the typed frequency by Δw, the
// tweeter by Δt (evaluated here); both slopes there are 20·log10(2) =
// 6.02 dB an octave, so the crossing lies |Δw − Δt| / 12.04 octaves off. The corrected design meets the targets: no shift.
TEST(AcousticFit, TheCrossingsShiftFollowsTheBandsDeviationsAtTheTypedFrequency)
{
    const Fitted f = fittedInto("Tzuvario3", {u"2500", u"8", u"6"}, everyBand(flatDriver(90, 8)));
    ASSERT_TRUE(f.fit.acoustic);
    std::vector<Complex> outputs(2);
    Complex sum, input;
    network::evaluate(withFitted(f.input.loaded, f.fit, &FittedPart::computed), 2500, outputs, sum, input);
    const double half = 20 * std::log10(0.5), slope = 20 / std::numbers::ln10 * std::numbers::ln2;
    double deviation[2];
    for (std::size_t b = 0; b < 2; ++b)
        deviation[b] = network::magnitudeDb(outputs[b]) - 90 - half;
    ASSERT_GT(std::abs(deviation[0] - deviation[1]), 0.3); // the 6 Ohm woofer's filter into 8 Ohm
    EXPECT_NEAR(f.fit.computed.crossingShift, std::abs(deviation[0] - deviation[1]) / (2 * slope),
                1e-3 * f.fit.computed.crossingShift);
    EXPECT_LT(f.fit.corrected.crossingShift, 1e-4);
}

// The best combination is never worse than rounding each corrected part, by
// the measure it is chosen by, whatever the design: random designs of every
// crossover calculator in every series, into drivers with levels of their
// own (the example drivers' models), louder bands with their attenuators.
TEST(AcousticFit, TheBestCombinationIsNeverWorseThanRounding)
{
    SheetDrivers drivers;
    drivers.loads[0] = DriverLoad::fromModel({6.4, 0.8, 38.0, 3.2, 0.42, 3.5, 1.2, 87.0});
    drivers.loads[1] = DriverLoad::fromModel({5.8, 0.35, 95.0, 2.8, 0.55, {}, {}, 89.0});
    drivers.loads[2] = DriverLoad::fromModel({4.8, 0.05, 900.0, 2.0, 1.1, {}, {}, 91.0});
    std::mt19937 random(20270103);
    std::uniform_real_distribution<double> low(200, 900), high(2000, 6000), two(1500, 4000);
    const char16_t *ohms[] = {u"4", u"6", u"8"};
    auto text = [](double value) {
        const std::string s = std::to_string(int(value));
        return std::u16string(s.begin(), s.end());
    };
    int designs = 0;
    for (const Design &d : kCrossovers)
        for (const Series series : {Series::E6, Series::E12, Series::E24})
            for (int i = 0; i < 3; ++i) {
                std::vector<std::u16string> inputs;
                if (d.inputs.size() == 3)
                    inputs = {text(two(random)), ohms[random() % 3], ohms[random() % 3]};
                else
                    inputs = {text(low(random)), text(high(random)), ohms[random() % 3], ohms[random() % 3],
                              ohms[random() % 3]};
                const Fitted f = fittedInto(d.windowClass, inputs, drivers, series);
                SCOPED_TRACE(std::string(d.windowClass) + " " + seriesName(series) + " " + std::to_string(i));
                ASSERT_TRUE(f.fit.acoustic);
                auto measure = [](const PartSet &set) { return std::max(set.errorDb, kShiftWeight * set.crossingShift); };
                EXPECT_LE(measure(f.fit.best), measure(f.fit.rounded) + 1e-9);
                EXPECT_LE(f.fit.corrected.rmsDb, f.fit.computed.rmsDb + 1e-9);
                ++designs;
            }
    EXPECT_EQ(designs, 45);
}

// The figures of a set, by their closed forms. The Linkwitz–Riley pair into
// flat drivers sums flat (an all-pass), in phase at the crossing, and with
// the tweeter reversed it cancels there. A first-order pair into equal
// resistors is constant resistance: the amplifier sees 8 Ohm everywhere.
TEST(AcousticFit, TheSetsFiguresFollowTheirClosedForms)
{
    const Fitted lr2 = fittedInto("Tzuvario3", {u"2500", u"8", u"8"}, everyBand(flatDriver(90, 8)));
    const PartSet &computed = lr2.fit.computed;
    ASSERT_TRUE(computed.sumErrorDb);
    EXPECT_LT(*computed.sumErrorDb, 0.01);
    ASSERT_EQ(computed.bandErrorDb.size(), 2u);
    for (const double error : computed.bandErrorDb)
        EXPECT_LT(error, 0.01);
    ASSERT_EQ(computed.crossingFigures.size(), 1u);
    ASSERT_TRUE(computed.crossingFigures[0] && computed.crossings[0]);
    EXPECT_NEAR(computed.crossings[0]->frequency, 2500, 2500 * 1e-3);
    EXPECT_NEAR(computed.crossings[0]->levelDb, 90 - 6.0206, 0.01);
    EXPECT_NEAR(computed.crossingFigures[0]->phaseDifference, 0, 0.5);
    EXPECT_LT(computed.crossingFigures[0]->reverseNullDb, -40);

    const Fitted first = fittedInto("Tzuvario1", {u"3000", u"8", u"8"}, SheetDrivers{});
    for (const PartSet *set : {&first.fit.computed, &first.fit.corrected}) {
        ASSERT_TRUE(set->lowestImpedance);
        EXPECT_NEAR(set->lowestImpedance->ohms, 8, 1e-9);
    }
    for (const double f : {20.0, 300.0, 3000.0, 15000.0}) {
        std::vector<Complex> outputs(2);
        Complex sum, input;
        network::evaluate(first.input.loaded, f, outputs, sum, input);
        EXPECT_NEAR(std::abs(input), 8, 1e-9) << f;
    }
    // A first-order pair is in quadrature at its crossing, its reversed sum as loud as its sum: no null.
    ASSERT_TRUE(first.fit.computed.crossingFigures.at(0));
    EXPECT_NEAR(std::abs(first.fit.computed.crossingFigures[0]->phaseDifference), 90, 0.5);
    EXPECT_NEAR(first.fit.computed.crossingFigures[0]->reverseNullDb, 0, 0.01);
}

// The compensation of a measured driver starts from its impedance: R its
// smallest value above the resonance, C = L/R² from the coil's rise. A
// driver of 6 Ohm and 0.5 mH measured as a .zma gives R = 6 Ohm and
// C = 0.5 mH / 36 Ohm² = 13.9 µF, within the grid's steps.
TEST(AcousticFit, AMeasuredCompensationStartsFromTheImpedance)
{
    std::ostringstream text;
    for (double f = 9.0; f < 45000; f *= std::exp2(1.0 / 24)) {
        const Complex z{6, 2 * std::numbers::pi * f * 0.5e-3};
        text << f << ' ' << std::abs(z) << ' ' << std::arg(z) * 180 / std::numbers::pi << '\n';
    }
    MeasurementReading reading = readMeasurement("coil.zma", text.str(), MeasurementKind::Impedance);
    ASSERT_TRUE(reading.measurement);
    const auto driver = DriverLoad::fromMeasurements(withPhase("coil.zma", std::move(*reading.measurement)), std::nullopt);
    const std::optional<ImpedanceCompensation> start = compensationStart(*driver);
    ASSERT_TRUE(start);
    EXPECT_NEAR(start->resistance, 6, 0.01);
    EXPECT_NEAR(start->capacitance, 0.5e3 / 36, 0.05 * 0.5e3 / 36);
    // Switched on, it joins the tweeter's branch as Rkv and Ckv, and the parts to buy correct it with the rest.
    SheetDrivers drivers;
    drivers.loads[std::size_t(network::Role::Tweeter)] = driver;
    drivers.additions[std::size_t(network::Role::Tweeter)].compensated = true;
    const Fitted f = fittedInto("Tzuvario1", {u"3000", u"8", u"6"}, drivers);
    EXPECT_NEAR(partValue(f.fit, "Rkv", &FittedPart::computed), start->resistance, 1e-9);
    EXPECT_NEAR(partValue(f.fit, "Ckv", &FittedPart::computed), start->capacitance, 1e-9);
    EXPECT_GT(partValue(f.fit, "Ckv", &FittedPart::best), 0);
}
