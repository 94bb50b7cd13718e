// Real drivers at the ends of the sheet's branches, against closed forms: a
// woofer with a coil behind the two-way first-order crossover, its impedance
// compensation, a measured driver that is a plain resistance, and a
// measurement that covers only part of the axis.
#include "calc/driver_load.h"
#include "calc/sheet_analysis.h"
#include "calc/sheet_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace zp;
using namespace zp::network;
using std::numbers::pi;

// The two-way first-order crossover for 3000 Hz into 8 Ohm on both sides: Lx
// and Cx reach 8 Ohm's reactance at 3000 Hz.
constexpr double kCorner = 3000;
const double kLx = 8.0 / (2 * pi * kCorner) * 1e3;    // mH, 0.4244
const double kCx = 1e6 / (2 * pi * kCorner * 8.0);    // µF

SheetModel twoWay()
{
    return SheetModel{Network{{Branch{Role::Woofer, {Section::series(coil(kLx, "Lx"))}, Load{8.0}},
                               Branch{Role::Tweeter, {Section::series(capacitor(kCx, "Cx"))}, Load{8.0}}}},
                      CircuitPurpose::Crossover, {kCorner}, std::nullopt};
}

DriverModel plain(double re, std::optional<double> le = {})
{
    DriverModel m;
    m.re = re;
    m.le = le;
    return m;
}

DriverModel woofer() { return plain(6.4, 0.8); }

CircuitDrivers drivers(std::shared_ptr<const DriverLoad> woofer, std::shared_ptr<const DriverLoad> tweeter = {})
{
    CircuitDrivers d;
    d[std::size_t(Role::Woofer)] = std::move(woofer);
    d[std::size_t(Role::Tweeter)] = std::move(tweeter);
    return d;
}

// The branch's transfer at f: what the amplifier's unit voltage gives.
Complex transfer(const Network &circuit, std::size_t branch, double f)
{
    std::vector<Complex> transfers(circuit.branches.size());
    Complex sum, input;
    evaluate(circuit, f, transfers, sum, input);
    return transfers[branch];
}

double db(Complex h) { return 20 * std::log10(std::abs(h)); }

// A measurement of `value(f)` (Ohm or dB, and degrees) at 1/48 octave over [low, high].
Measurement sampled(MeasurementKind kind, double low, double high, auto value)
{
    Measurement m{kind, {}, {}, {}};
    std::vector<double> frequencies;
    for (double f = low; f < high / 1.001; f *= std::pow(2.0, 1.0 / 48))
        frequencies.push_back(f);
    frequencies.push_back(high);
    for (const double f : frequencies) {
        const auto [magnitude, degrees] = value(f);
        m.frequencies.push_back(f);
        m.magnitudes.push_back(magnitude);
        m.phasesDegrees.push_back(degrees);
    }
    return m;
}

} // namespace

// Into a woofer of Re 6.4 Ohm and Le 0.8 mH, the driver's terminals get
// Z/(Z + jωLx): |6.4 + j15.08| / |6.4 + j23.08| = −3.30 dB at 3 kHz,
// −3.66 dB at 10 kHz, and never less than Le/(Le + Lx) = −3.70 dB. The
// terminal voltage is the transfer over the driver's own acoustic response.
TEST(DriverLoad, AWooferWithACoilKeepsTheLowPassFromFalling)
{
    const Network circuit = withDrivers(twoWay().network.value(), drivers(DriverLoad::fromModel(woofer())));
    auto terminals = [&](double f) {
        return db(transfer(circuit, 0, f) / acousticResponse(circuit.branches[0].load, 2 * pi * f));
    };
    EXPECT_NEAR(terminals(3000), -3.30, 0.005);
    EXPECT_NEAR(terminals(10000), -3.66, 0.005);
    const double floor = 20 * std::log10(0.8 / (0.8 + kLx)); // −3.70
    EXPECT_NEAR(floor, -3.70, 0.005);
    for (double f = 10; f < 1e7; f *= 1.1)
        EXPECT_GT(terminals(f), floor - 1e-9) << f;
    EXPECT_NEAR(terminals(1e7), floor, 0.001);
}

// With the sound: Re/(Re + jω(Lx + Le)), a first-order low-pass at
// 6.4/(2π·1.2244 mH) = 831.9 Hz; a plain 8 Ohm tweeter model keeps its
// high-pass at 3000 Hz, so they cross at √(831.9·3000) = 1579.8 Hz, where the
// low-pass has 1/(1 + 3000/831.9) = −6.63 dB. The sheet says so, and warns:
// 47.3 % below the typed 3000 Hz.
TEST(DriverLoad, ModelsCrossWhereTheirSoundsCross)
{
    const double fw = 6.4 / (2 * pi * (kLx + 0.8) * 1e-3);
    ASSERT_NEAR(fw, 831.9, 0.05);
    const SheetModel model = twoWay();
    const SheetAnalysis analysis =
        analyse(model, Series::E12, drivers(DriverLoad::fromModel(woofer()), DriverLoad::fromModel(plain(8))));
    const CircuitAnalysis &a = analysis.circuit.value();

    const Network loaded = a.exact.circuit;
    EXPECT_NEAR(db(transfer(loaded, 0, fw)), -3.0103, 1e-3);
    ASSERT_EQ(a.crossovers.size(), 1u);
    const CrossoverNote &note = a.crossovers[0];
    ASSERT_TRUE(note.withDrivers);
    EXPECT_NEAR(note.withDrivers->frequency, std::sqrt(fw * 3000), 0.01);
    EXPECT_NEAR(note.withDrivers->levelDb, -10 * std::log10(1 + 3000 / fw), 1e-6);
    // The nominal crossing stays where the calculator put it.
    EXPECT_NEAR(note.computed.value().frequency, 3000, 0.01);

    const std::vector<std::string> notes = sheetText(analysis, {}, Series::E12).notes;
    ASSERT_GE(notes.size(), 2u);
    EXPECT_TRUE(notes[0].starts_with("Dělicí frekvence Basy/výšky: zadaná 3000 Hz, s vypočtenými hodnotami 3000 Hz (−3.01 dB)"))
        << notes[0];
    EXPECT_TRUE(notes[0].ends_with(", s reproduktory 1580 Hz (−6.63 dB)")) << notes[0];
    EXPECT_EQ(notes[1], "Pozor: s reproduktory se Basy/výšky kříží při 1580 Hz, o 47.3 % níže, než bylo zadáno.");
}

// R = Re and C = Le/Re² = 0.8 mH / 40.96 Ohm² = 19.53 µF across the woofer
// make it 6.4 Ohm at every frequency, and the coil Lx alone then sets the
// corner: Re/(2π·Lx) = 2400 Hz at the terminals.
TEST(DriverLoad, TheCompensationMakesTheLoadItsResistance)
{
    const std::optional<ImpedanceCompensation> c = compensationFor(woofer());
    ASSERT_TRUE(c);
    EXPECT_DOUBLE_EQ(c->resistance, 6.4);
    EXPECT_NEAR(c->capacitance, 19.53, 0.005);
    EXPECT_FALSE(compensationFor(plain(8)));
    EXPECT_FALSE(compensationFor(plain(8, 0.0)));

    const auto load = DriverLoad::fromModel(woofer(), true);
    for (double f = 10; f <= 40000; f *= 1.05)
        EXPECT_NEAR(std::abs(load->impedance(2 * pi * f) - Complex{6.4, 0}), 0, 1e-9) << f;
    const DriverLoad::OnGrid &grid = load->onGrid();
    for (std::size_t k = 0; k < grid.impedanceRe.size(); ++k) {
        EXPECT_NEAR(grid.impedanceRe[k], 6.4, 1e-9);
        EXPECT_NEAR(grid.impedanceIm[k], 0, 1e-9);
    }

    const Network circuit = withDrivers(twoWay().network.value(), drivers(load));
    const double corner = 6.4 / (2 * pi * kLx * 1e-3);
    EXPECT_NEAR(corner, 2400, 0.5);
    EXPECT_NEAR(db(transfer(circuit, 0, corner) / acousticResponse(circuit.branches[0].load, 2 * pi * corner)),
                -3.0103, 1e-6);
}

// A measured driver that is a flat 8 Ohm at 0° and a flat 90 dB at 0° over
// the whole axis gives the nominal curves exactly, 90 dB higher.
TEST(DriverLoad, AFlatMeasuredDriverIsTheNominalLoadNinetyDecibelsUp)
{
    const auto flat = [](double value) { return [value](double) { return std::pair(value, 0.0); }; };
    const auto measured = DriverLoad::fromMeasurements(
        withPhase("8.zma", sampled(MeasurementKind::Impedance, 10, 40000, flat(8))),
        withPhase("90.frd", sampled(MeasurementKind::Response, 10, 40000, flat(90))));
    const SheetModel model = twoWay();
    const CircuitAnalysis nominal = analyse(model, Series::E12).circuit.value();
    const CircuitAnalysis real = analyse(model, Series::E12, drivers(measured, measured)).circuit.value();
    ASSERT_EQ(real.exact.decibels.size(), nominal.exact.decibels.size());
    for (std::size_t i = 0; i < real.exact.decibels.size(); ++i) {
        EXPECT_NEAR(real.exact.decibels[i], nominal.exact.decibels[i] + 90, 1e-9) << i;
        EXPECT_NEAR(real.exact.degrees[i], nominal.exact.degrees[i], 1e-9) << i;
    }
    for (std::size_t k = 0; k < real.exact.ohms.size(); ++k) {
        EXPECT_NEAR(real.exact.sumDecibels[k], nominal.exact.sumDecibels[k] + 90, 1e-9) << k;
        EXPECT_NEAR(real.exact.ohms[k], nominal.exact.ohms[k], 1e-9) << k;
        EXPECT_NEAR(real.standard->ohms[k], nominal.standard->ohms[k], 1e-9) << k;
    }
    EXPECT_NEAR(real.crossovers[0].withDrivers.value().frequency, 3000, 0.01);
    EXPECT_NEAR(real.crossovers[0].withDrivers->levelDb, 90 - 3.0103, 1e-3);
}

// A band without a sound level of its own (nominal, a .zma alone, a model
// without sensitivity) beside one with it sounds at the target level, the
// lowest of the others' passband levels: its curve is its nominal curve that
// much higher, and into flat 8 Ohm loads the first-order pair crosses at the
// typed 3000 Hz, 3.01 dB below it, for the sheet and for the parts fit, which
// gets the loaded circuit. A response rising 10 dB a decade from 80 dB at
// 10 Hz has the mean 80 + 10·log10(√(750·3000)/10) = 101.76 dB over the
// woofer's passband within the crossover region, 750 Hz (a quarter of the
// typed frequency) – 3 kHz (its first-order target's −3 dB), within half a
// step of the sheet's frequencies, 0.05 dB.
TEST(DriverLoad, ABandWithoutASoundLevelTakesTheOthersLevel)
{
    const auto flat = [](double value) { return [value](double) { return std::pair(value, 0.0); }; };
    const auto eightOhm = [&] { return withPhase("8.zma", sampled(MeasurementKind::Impedance, 10, 40000, flat(8))); };
    const auto ninety = DriverLoad::fromMeasurements(
        eightOhm(), withPhase("90.frd", sampled(MeasurementKind::Response, 10, 40000, flat(90))));
    const auto rising = DriverLoad::fromMeasurements(
        eightOhm(), withPhase("rising.frd", sampled(MeasurementKind::Response, 10, 40000, [](double f) {
                                  return std::pair(80 + 10 * std::log10(f / 10), 0.0);
                              })));
    const auto zmaAlone = DriverLoad::fromMeasurements(eightOhm(), std::nullopt);
    const auto withoutSensitivity = DriverLoad::fromModel(plain(8.0));
    struct Case {
        const char *name;
        std::shared_ptr<const DriverLoad> woofer, tweeter;
        Role assumed;
        double level, tolerance;
        bool flatPair;
        const char *note;
    };
    const Case cases[] = {
        {"nominal tweeter", ninety, nullptr, Role::Tweeter, 90, 1e-9, true,
         "Úroveň bez vlastní odezvy: Výšky 90.00 dB SPL (cílová úroveň)."},
        {"tweeter .zma alone", ninety, zmaAlone, Role::Tweeter, 90, 1e-9, true, nullptr},
        {"woofer model without sensitivity", withoutSensitivity, ninety, Role::Woofer, 90, 1e-9, true,
         "Úroveň bez vlastní odezvy: Basy 90.00 dB SPL (cílová úroveň)."},
        {"rising woofer", rising, nullptr, Role::Tweeter, 80 + 10 * std::log10(std::sqrt(750.0 * 3000) / 10), 0.05, false,
         nullptr},
    };
    const SheetModel model = twoWay();
    const CircuitAnalysis nominal = analyse(model, Series::E12).circuit.value();
    for (const Case &c : cases) {
        const SheetAnalysis analysis = analyse(model, Series::E12, drivers(c.woofer, c.tweeter));
        const CircuitAnalysis &real = analysis.circuit.value();
        const std::size_t b = c.assumed == Role::Woofer ? 0 : 1, other = 1 - b, n = real.frequencies.size();
        const Load &load = real.exact.circuit.branches[b].load;
        ASSERT_TRUE(load.assumedLevelDb.has_value()) << c.name;
        EXPECT_NEAR(*load.assumedLevelDb, c.level, c.tolerance) << c.name;
        EXPECT_FALSE(real.exact.circuit.branches[other].load.assumedLevelDb.has_value()) << c.name;
        for (std::size_t k = 0; k < n; k += 13) {
            EXPECT_NEAR(real.exact.decibels[b * n + k], nominal.exact.decibels[b * n + k] + c.level, c.tolerance)
                << c.name << " at " << real.frequencies[k] << " Hz";
            EXPECT_NEAR(real.standard->decibels[b * n + k], nominal.standard->decibels[b * n + k] + c.level,
                        c.tolerance)
                << c.name << " at " << real.frequencies[k] << " Hz";
        }
        if (c.flatPair) {
            for (const std::optional<Crossing> &found :
                 {real.crossovers[0].withDrivers, crossing(real.exact.circuit, 0, 1, kCorner)}) {
                ASSERT_TRUE(found.has_value()) << c.name;
                EXPECT_NEAR(found->frequency, kCorner, 1e-6 * kCorner) << c.name;
                EXPECT_NEAR(found->levelDb, 90 - 3.0103, 1e-4) << c.name;
            }
        }
        if (c.note) {
            const std::vector<std::string> notes = sheetText(analysis, {}, Series::E12).notes;
            EXPECT_NE(std::ranges::find(notes, c.note), notes.end()) << c.name;
        }
    }
    // Where no band has a level of its own, none is assumed.
    const CircuitAnalysis none = analyse(model, Series::E12, drivers(zmaAlone, withoutSensitivity)).circuit.value();
    for (const Branch &branch : none.exact.circuit.branches)
        EXPECT_FALSE(branch.load.assumedLevelDb.has_value());
}

// A measurement from 100 Hz to 10 kHz: nothing is drawn outside it, neither
// the branch nor the sum nor the impedance; inside, the other branch is
// untouched, and the sheet says which range the data covers.
TEST(DriverLoad, NothingIsDrawnBeyondAMeasurement)
{
    const auto eight = DriverLoad::fromMeasurements(
        withPhase("w.zma", sampled(MeasurementKind::Impedance, 100, 10000, [](double) { return std::pair(8.0, 0.0); })),
        std::nullopt);
    EXPECT_FALSE(eight->hasAcousticResponse());
    const SheetModel model = twoWay();
    const SheetAnalysis analysis = analyse(model, Series::Exact, drivers(eight));
    const CircuitAnalysis &real = analysis.circuit.value();
    const CircuitAnalysis nominal = analyse(model, Series::Exact).circuit.value();
    const std::size_t n = real.frequencies.size();
    for (std::size_t k = 0; k < n; ++k) {
        const double f = real.frequencies[k];
        const bool inside = f >= 100 && f <= 10000;
        EXPECT_EQ(std::isnan(real.exact.decibels[k]), !inside) << f;
        EXPECT_EQ(std::isnan(real.exact.sumDecibels[k]), !inside) << f;
        EXPECT_EQ(std::isnan(real.exact.ohms[k]), !inside) << f;
        EXPECT_DOUBLE_EQ(real.exact.decibels[n + k], nominal.exact.decibels[n + k]) << f;
        if (inside) {
            EXPECT_NEAR(real.exact.decibels[k], nominal.exact.decibels[k], 1e-9) << f;
        }
    }
    const std::vector<std::string> notes = sheetText(analysis, {}, Series::Exact).notes;
    EXPECT_NE(std::ranges::find(notes, "Basy: měření pokrývá 100 Hz – 10000 Hz; mimo tento rozsah se křivky nekreslí."),
              notes.end());
}

// A driver's two files cover together only what both cover: an impedance
// from 20 Hz to 20 kHz and a response from 100 Hz to 40 kHz give 100 Hz to
// 20 kHz, whichever file is the wider at either end; so says the note.
TEST(DriverLoad, TwoFilesCoverTheirOverlap)
{
    const auto flat = [](double value) { return [value](double) { return std::pair(value, 0.0); }; };
    for (const auto &[zma, frd] : {std::pair(std::pair(20.0, 20000.0), std::pair(100.0, 40000.0)),
                                   std::pair(std::pair(100.0, 40000.0), std::pair(20.0, 20000.0))}) {
        const auto load = DriverLoad::fromMeasurements(
            withPhase("w.zma", sampled(MeasurementKind::Impedance, zma.first, zma.second, flat(8))),
            withPhase("w.frd", sampled(MeasurementKind::Response, frd.first, frd.second, flat(90))));
        ASSERT_TRUE(load->covered());
        EXPECT_EQ(load->covered()->lowest, 100);
        EXPECT_EQ(load->covered()->highest, 20000);
        const std::vector<std::string> notes =
            sheetText(analyse(twoWay(), Series::Exact, drivers(load)), {}, Series::Exact).notes;
        EXPECT_NE(std::ranges::find(notes, "Basy: měření pokrývá 100 Hz – 20000 Hz; mimo tento rozsah se křivky nekreslí."),
                  notes.end());
    }
}

// A driver's two files that share no frequency: no range is claimed, and the
// sheet says why nothing is drawn.
TEST(DriverLoad, FilesWithoutACommonRangeAreSaidSo)
{
    const auto flat = [](double value) { return [value](double) { return std::pair(value, 0.0); }; };
    const auto load = DriverLoad::fromMeasurements(
        withPhase("w.zma", sampled(MeasurementKind::Impedance, 20.0, 200.0, flat(8))),
        withPhase("w.frd", sampled(MeasurementKind::Response, 1000.0, 20000.0, flat(90))));
    const std::vector<std::string> notes =
        sheetText(analyse(twoWay(), Series::Exact, drivers(load)), {}, Series::Exact).notes;
    EXPECT_NE(std::ranges::find(notes, "Basy: měření impedance a odezvy nemají společný rozsah frekvencí; křivky se "
                                       "nekreslí."),
              notes.end());
    EXPECT_TRUE(std::ranges::none_of(notes, [](const std::string &n) { return n.find("pokrývá") != n.npos; }));
}

// The note on what a file covers comes whenever it leaves out either end of
// the axis (10 Hz – 40 kHz), and never when it covers the whole axis.
TEST(DriverLoad, TheSheetSaysWhenAMeasurementIsShortAtEitherEnd)
{
    const struct {
        double low, high;
        const char *note; // "" for none
    } rows[] = {
        {10, 40000, ""},
        {5, 50000, ""},
        {12, 40000, "Basy: měření pokrývá 12.0 Hz – 40000 Hz; mimo tento rozsah se křivky nekreslí."},
        {10, 39000, "Basy: měření pokrývá 10.0 Hz – 39000 Hz; mimo tento rozsah se křivky nekreslí."},
        {5, 39000, "Basy: měření pokrývá 5.00 Hz – 39000 Hz; mimo tento rozsah se křivky nekreslí."},
        {100, 10000, "Basy: měření pokrývá 100 Hz – 10000 Hz; mimo tento rozsah se křivky nekreslí."},
    };
    const auto flat = [](double) { return std::pair(8.0, 0.0); };
    for (const auto &row : rows) {
        const auto load = DriverLoad::fromMeasurements(
            withPhase("w.zma", sampled(MeasurementKind::Impedance, row.low, row.high, flat)), std::nullopt);
        const std::vector<std::string> notes =
            sheetText(analyse(twoWay(), Series::Exact, drivers(load)), {}, Series::Exact).notes;
        std::vector<std::string> coverage;
        std::ranges::copy_if(notes, std::back_inserter(coverage),
                             [](const std::string &n) { return n.find("pokrývá") != n.npos; });
        const std::vector<std::string> expected = row.note[0] ? std::vector<std::string>{row.note} : std::vector<std::string>{};
        EXPECT_EQ(coverage, expected) << row.low << " – " << row.high;
    }
}

// A file whose data began at 0 Hz is listed with the line left out, after
// its points and range.
TEST(DriverLoad, TheListSaysWhenAFilesZeroHertzLineWasLeftOut)
{
    std::string frd = "Freq SPL\n0 -120\n";
    for (int f = 100; f <= 1000; f += 100)
        frd += std::to_string(f) + " 90\n";
    MeasurementReading reading = readMeasurement("fft.frd", frd, MeasurementKind::Response);
    ASSERT_TRUE(reading.measurement) << reading.refusal;
    const auto load = DriverLoad::fromMeasurements(std::nullopt, withPhase("fft.frd", std::move(*reading.measurement)));
    const TextTable table = sheetText(analyse(twoWay(), Series::Exact, drivers(load)), {}, Series::Exact).drivers;
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0][2].shown(), "fft.frd: 10 bodů, 100 Hz – 1000 Hz, vynechán řádek 0 Hz, fáze dopočtena z amplitudy; "
                                        "impedance nominální 8.00 Ohm");
}

// A response file without phase gets the minimum phase of its magnitude: a
// first-order low-pass at 1 kHz has −45° there.
TEST(DriverLoad, AResponseWithoutPhaseGetsTheMinimumPhase)
{
    Measurement m = sampled(MeasurementKind::Response, 10, 40000, [](double f) {
        return std::pair(-10 * std::log10(1 + (f / 1000) * (f / 1000)), 0.0);
    });
    m.phasesDegrees.clear();
    const NamedMeasurement named = withPhase("lp.frd", m);
    EXPECT_TRUE(named.minimumPhase);
    const auto load = DriverLoad::fromMeasurements(std::nullopt, named);
    EXPECT_FALSE(load->hasImpedance());
    EXPECT_NEAR(std::arg(load->acousticResponse(2 * pi * 1000)) * 180 / pi, -45, 1);
    EXPECT_NEAR(db(load->acousticResponse(2 * pi * 1000)), -3.0103, 1e-3);
}

// A measurement of `value(f)` (Ohm or dB) at 1/24 octave from `low` up to `high`, without phase.
Measurement withoutPhase(MeasurementKind kind, double low, double high, auto value)
{
    Measurement m{kind, {}, {}, {}};
    for (double f = low; f <= high * 1.0001; f *= std::pow(2.0, 1.0 / 24)) {
        m.frequencies.push_back(f);
        m.magnitudes.push_back(value(f));
    }
    return m;
}

// An impedance file without phase of Re + jωL gets the phase of its magnitude
// as 20·log10|Z|: atan(ωL/Re), 45° at the corner Re/(2πL) = 1273 Hz.
TEST(DriverLoad, AnImpedanceWithoutPhaseGetsThePhaseOfItsCoil)
{
    const double re = 6.4, henry = 0.8e-3;
    const NamedMeasurement named = withPhase(
        "rl.zma", withoutPhase(MeasurementKind::Impedance, 10, 40000,
                               [&](double f) { return std::abs(Complex{re, 2 * pi * f * henry}); }));
    ASSERT_TRUE(named.minimumPhase);
    const Measurement &m = named.measurement;
    for (std::size_t k = 0; k < m.frequencies.size(); ++k)
        EXPECT_NEAR(m.phasesDegrees[k], std::atan(2 * pi * m.frequencies[k] * henry / re) * 180 / pi, 0.5)
            << m.frequencies[k] << " Hz";
}

// An impedance file without phase, made from a driver's model, gets the
// model's own phase back from the file's lowest octave up: below the file the
// impedance levels off towards Re, above it rises with the coil.
TEST(DriverLoad, AnImpedanceWithoutPhaseGetsItsModelsPhase)
{
    // A file that starts less than an octave below the resonance does not
    // show where the impedance levels off; the woofer at 28 Hz comes from 10 Hz.
    struct Case {
        const char *name;
        DriverModel model;
        double low, high; // the file's range
    };
    const Case cases[] = {
        {"woofer", {6.4, 0.8, 38.0, 3.2, 0.42, {}, {}, {}}, 10, 40000},
        {"woofer", {6.4, 0.8, 38.0, 3.2, 0.42, {}, {}, {}}, 20, 20000},
        {"woofer, low Qes", {5.6, 0.5, 28.0, 6.5, 0.35, {}, {}, {}}, 10, 40000},
        {"midrange", {5.8, 0.35, 95.0, 2.8, 0.55, {}, {}, {}}, 10, 40000},
        {"midrange", {5.8, 0.35, 95.0, 2.8, 0.55, {}, {}, {}}, 20, 20000},
        {"tweeter", {4.8, 0.05, 900.0, 2.0, 1.1, {}, {}, {}}, 10, 40000},
        {"tweeter", {4.8, 0.05, 900.0, 2.0, 1.1, {}, {}, {}}, 20, 20000},
    };
    for (const Case &c : cases) {
        const double low = c.low, high = c.high;
        const NamedMeasurement named =
            withPhase("model.zma", withoutPhase(MeasurementKind::Impedance, low, high, [&](double f) {
                          return std::abs(zp::impedance(c.model, 2 * pi * f));
                      }));
        const Measurement &m = named.measurement;
        double worst = 0;
        std::string errors;
        for (std::size_t k = 0; k < m.frequencies.size(); ++k) {
            const double f = m.frequencies[k];
            const double error = m.phasesDegrees[k] - std::arg(zp::impedance(c.model, 2 * pi * f)) * 180 / pi;
            if (f >= 2 * low * 0.9999) {
                EXPECT_NEAR(error, 0, 2.0) << c.name << " from " << low << " Hz, at " << f << " Hz";
                worst = std::max(worst, std::abs(error));
            }
            for (const double at : {11.0, 20.0, 22.0})
                if (f >= at && f < at * std::pow(2.0, 1.0 / 24))
                    errors += " " + std::to_string(f).substr(0, 5) + " Hz " + std::to_string(error).substr(0, 6) + "°";
        }
        std::printf("[ figure   ] %-16s %5.0f Hz – %5.0f Hz: within %.2f° from %.0f Hz;%s\n", c.name, low, high,
                    worst, 2 * low, errors.c_str());
    }
}

// The drivers' list: a nominal branch by its resistance, a model by its
// numbers as given, the compensation with its parts.
TEST(DriverLoad, TheSheetListsTheDrivers)
{
    DriverModel tweeter = woofer();
    tweeter.fs = 40;
    tweeter.qms = 3;
    tweeter.qes = 0.4;
    tweeter.sensitivity = 87.5;
    const SheetAnalysis analysis = analyse(twoWay(), Series::E12, drivers(nullptr, DriverLoad::fromModel(tweeter, true)));
    const TextTable table = sheetText(analysis, {}, Series::E12).drivers;
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0][0].shown(), "Basy");
    EXPECT_EQ(table.rows[0][1].shown(), "nominální");
    EXPECT_EQ(table.rows[0][2].shown(), "8.00 Ohm");
    EXPECT_EQ(table.rows[1][1].shown(), "model");
    EXPECT_EQ(table.rows[1][2].shown(), "Re 6.4 Ohm, Le 0.8 mH, fs 40 Hz, Qms 3, Qes 0.4, citlivost 87.5 dB (2.83 V / 1 m); "
                                        "kompenzace impedance 6.40 Ohm a 19.53 µF");
    // Without a real driver, no list.
    EXPECT_TRUE(sheetText(analyse(twoWay(), Series::E12), {}, Series::E12).drivers.rows.empty());
}
