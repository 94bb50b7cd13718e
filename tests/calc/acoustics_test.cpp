// Where a band's driver stands, against closed forms: the baffle's edge
// diffraction (a disc with the driver at its centre; a rectangle's step and
// its average above it; the sum converged), the depth a measured phase tells,
// and a two-way crossover's sum with one driver deeper or reversed.
#include "calc/baffle.h"
#include "calc/calculator_table.h"
#include "calc/circuit_response.h"
#include "calc/depth_estimate.h"
#include "calc/design.h"
#include "calc/driver_model.h"
#include "calc/measurement_file.h"
#include "calc/parts_fit.h"
#include "calc/sheet_analysis.h"
#include "calc/sheet_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace zp;
using std::numbers::pi;
using Complex = std::complex<double>;

constexpr double kC = 343.0;
double db(Complex h) { return 20 * std::log10(std::abs(h)); }
double omegaOf(double hz) { return 2 * pi * hz; }

TEST(Baffle, a_disc_with_the_driver_at_its_centre_gives_one_minus_half_its_echo)
{
    // H = 1 − ½e^(−jka): 0.5 far below, 1.5 at ka = π, 0.5 again at ka = 2π.
    const double a = 0.2;
    const baffle::Diffraction disc = baffle::Diffraction::disc(a);
    struct Case {
        double ka, expectedDb;
    };
    for (const Case c : {Case{1e-4, 20 * std::log10(0.5)}, Case{pi, 20 * std::log10(1.5)}, Case{2 * pi, 20 * std::log10(0.5)}}) {
        const double omega = c.ka * kC / a;
        EXPECT_NEAR(db(disc.at(omega)), c.expectedDb, 0.05) << "ka = " << c.ka;
    }
    EXPECT_NEAR(20 * std::log10(0.5), -6.02, 0.005);
    EXPECT_NEAR(20 * std::log10(1.5), 3.52, 0.005);
}

TEST(Baffle, a_square_seen_from_its_centre_is_nearly_the_disc_of_its_inscribed_circle_at_first)
{
    // From the centre of a square the edge lies between a/2 and a/√2 away: the
    // first peak of the edge's echo comes between those of the two discs.
    const double side = 0.3;
    const baffle::Diffraction square = baffle::Diffraction::rectangle(side, side, 0, 0);
    const double inner = side / 2, outer = side / std::sqrt(2.0);
    // The inner disc peaks at k·inner = π; the square's first peak lies between the two discs' peaks.
    double peakHz = 0, peakDb = -100;
    for (double hz = 100; hz < 2000; hz *= 1.001)
        if (const double level = db(square.at(omegaOf(hz))); level > peakDb)
            peakDb = level, peakHz = hz;
    EXPECT_GT(peakHz, kC / (2 * outer));
    EXPECT_LT(peakHz, kC / (2 * inner));
    EXPECT_GT(peakDb, 0.5);
    EXPECT_LT(peakDb, 20 * std::log10(1.5));
}

TEST(Baffle, a_rectangle_steps_by_six_decibels_and_averages_out_above_the_step)
{
    struct Case {
        const char *what;
        double width, height, x, y; // m
    };
    for (const Case c : {Case{"centred", 0.25, 0.4, 0, 0}, Case{"off centre", 0.25, 0.4, 0.06, 0.11},
                         Case{"wide, near a corner", 1.0, 0.6, -0.42, 0.25}}) {
        const baffle::Diffraction d = baffle::Diffraction::rectangle(c.width, c.height, c.x, c.y);
        // Far below 115/W Hz: the whole space, half the pressure.
        EXPECT_NEAR(db(d.at(omegaOf(115 / c.width / 100))), 20 * std::log10(0.5), 0.05) << c.what;
        // Far above: half space, the edge's echoes adding up to nothing on average over an octave.
        double sum = 0;
        int count = 0;
        for (double hz = 10000; hz <= 20000; hz *= std::pow(2.0, 1.0 / 96), ++count)
            sum += db(d.at(omegaOf(hz)));
        EXPECT_NEAR(sum / count, 0.0, 0.5) << c.what;
    }
}

TEST(Baffle, edge_sum_converges)
{
    // The program's number of pieces against sixteen times as many.
    struct Case {
        double width, height, x, y;
    };
    for (const Case c : {Case{0.1, 0.1, 0, 0}, Case{0.25, 0.4, 0.05, 0.12}, Case{1.0, 0.6, -0.42, 0.25}}) {
        const baffle::Diffraction used = baffle::Diffraction::rectangle(c.width, c.height, c.x, c.y);
        const baffle::Diffraction finer =
            baffle::Diffraction::rectangle(c.width, c.height, c.x, c.y, 16 * baffle::kEdgePieces, baffle::kLongestPiece / 16);
        // A sixteenth of the pieces, sixteen times as long, falls short.
        const baffle::Diffraction coarse =
            baffle::Diffraction::rectangle(c.width, c.height, c.x, c.y, baffle::kEdgePieces / 16, baffle::kLongestPiece * 16);
        double worst = 0, worstCoarse = 0, worstTable = 0;
        for (double hz = 20; hz <= 40000; hz *= 1.01) {
            // The table the program interpolates against the sum itself, between its points too.
            worstTable = std::max(worstTable, std::abs(db(used.at(omegaOf(hz))) - db(used.sum(omegaOf(hz)))));
            worst = std::max(worst, std::abs(db(used.at(omegaOf(hz))) - db(finer.at(omegaOf(hz)))));
            worstCoarse = std::max(worstCoarse, std::abs(db(coarse.at(omegaOf(hz))) - db(finer.at(omegaOf(hz)))));
        }
        std::printf("baffle %.2f x %.2f m at (%.2f, %.2f), 20 Hz to 40 kHz: the program's edge %.4f dB from one "
                    "sixteen times as fine, one sixteen times as coarse %.3f dB\n",
                    c.width, c.height, c.x, c.y, worst, worstCoarse);
        EXPECT_LT(worst, 0.01);
        EXPECT_GT(worstCoarse, 0.01);
        EXPECT_LT(worstTable, 0.005);
        std::printf("  the table from the sum: %.5f dB\n", worstTable);
    }
}

// A .frd written from a model's response, delayed by `delay` seconds, with
// 48 points an octave from 10 Hz to 40 kHz; or without phase.
std::string frdOf(const DriverModel &model, double delay, bool withPhase = true)
{
    std::string text = "* a model, delayed\n";
    for (double hz = 10; hz <= 40000; hz *= std::pow(2.0, 1.0 / 48)) {
        const Complex h = acousticResponse(model, omegaOf(hz)) * std::polar(1.0, -omegaOf(hz) * delay);
        char line[96];
        if (withPhase)
            std::snprintf(line, sizeof line, "%.4f %.5f %.4f\n", hz, db(h), std::arg(h) * 180 / pi);
        else
            std::snprintf(line, sizeof line, "%.4f %.5f\n", hz, db(h));
        text += line;
    }
    return text;
}

NamedMeasurement readResponse(const std::string &bytes)
{
    MeasurementReading reading = readMeasurement("model.frd", bytes, MeasurementKind::Response);
    EXPECT_TRUE(reading.measurement.has_value()) << reading.refusal;
    return withPhase("model.frd", std::move(*reading.measurement));
}

TEST(DepthEstimate, a_delay_of_a_tenth_of_a_millisecond_is_34_3_mm)
{
    DriverModel woofer;
    woofer.re = 6.2, woofer.le = 0.6, woofer.fs = 45, woofer.qms = 3.2, woofer.qes = 0.45, woofer.sensitivity = 88;
    DriverModel tweeter;
    tweeter.re = 5.6, tweeter.le = 0.05, tweeter.fs = 900, tweeter.qms = 2.5, tweeter.qes = 0.9, tweeter.sensitivity = 91;
    struct Case {
        const char *what;
        DriverModel model;
        double lowest, highest;
    };
    for (const Case &c : {Case{"woofer below 2500 Hz", woofer, 10, 2500}, Case{"tweeter above 2500 Hz", tweeter, 2500, 40000},
                         Case{"woofer over the whole axis", woofer, 10, 40000}}) {
        const std::optional<ExcessPhase> excess = excessPhaseOf(readResponse(frdOf(c.model, 1e-4)));
        ASSERT_TRUE(excess.has_value()) << c.what;
        const std::optional<double> depth = estimatedDepthMm(*excess, c.lowest, c.highest);
        ASSERT_TRUE(depth.has_value()) << c.what;
        std::printf("%s: %.2f mm\n", c.what, *depth);
        EXPECT_NEAR(*depth, 34.3, 1.0) << c.what;
        // Not delayed: no depth.
        const std::optional<double> none = estimatedDepthMm(*excessPhaseOf(readResponse(frdOf(c.model, 0))), c.lowest, c.highest);
        EXPECT_NEAR(none.value(), 0.0, 1.0) << c.what;
    }
    // A phase computed from the magnitude has no excess.
    EXPECT_FALSE(excessPhaseOf(readResponse(frdOf(woofer, 1e-4, false))).has_value());
}

TEST(DepthEstimate, the_sheet_notes_each_band_whose_frd_phase_was_measured)
{
    // The two-way 12 dB crossover for 3000 Hz, each band an .frd alone: the
    // woofer's as it is, the tweeter's 0.1 ms late (343 m/s · 0.1 ms = 34.3 mm).
    DriverModel woofer;
    woofer.re = 6.2, woofer.le = 0.6, woofer.fs = 45, woofer.qms = 3.2, woofer.qes = 0.45, woofer.sensitivity = 88;
    DriverModel tweeter;
    tweeter.re = 5.6, tweeter.le = 0.05, tweeter.fs = 900, tweeter.qms = 2.5, tweeter.qes = 0.9, tweeter.sensitivity = 91;
    const std::string note = "Odhad hloubky akustického středu z fáze .frd: ";
    const std::string why = " (sklon fáze nad minimální fází v propustném pásmu).";
    struct Case {
        const char *what;
        bool wooferPhase, tweeterPhase; // measured, else computed from the magnitude
        std::string expected;           // the note; empty: none
    };
    for (const Case &c : {Case{"both measured", true, true, note + "Basy 0 mm, Výšky 34 mm" + why},
                          Case{"the woofer's computed", false, true, note + "Výšky 34 mm" + why},
                          Case{"the tweeter's computed", true, false, note + "Basy 0 mm" + why},
                          Case{"both computed", false, false, ""}}) {
        const CalculatorFormula &row = *formulaOfClass("Tzuvario3");
        Design design = designOf(row, {u"3000", u"8", u"8"});
        design.coils.kind = wound_coil::CoilChoice::Kind::Ideal;
        const std::string files[] = {frdOf(woofer, 0, c.wooferPhase), frdOf(tweeter, 1e-4, c.tweeterPhase)};
        for (std::size_t band = 0; band < design.drivers.size(); ++band) {
            design.drivers[band].kind = Driver::Kind::Measured;
            design.drivers[band].frd = measurementFile("model.frd", files[band], MeasurementKind::Response);
            makeLoad(design.drivers[band], row.drivers[band]);
        }
        const std::vector<std::string> notes = sheetTextOf(design).notes;
        const auto found = std::ranges::find_if(notes, [&](const std::string &n) { return n.starts_with(note); });
        if (c.expected.empty())
            EXPECT_EQ(found, notes.end()) << c.what << ": " << *found;
        else
            EXPECT_EQ(found == notes.end() ? std::string() : *found, c.expected) << c.what;
    }
}

// Two flat drivers: a response of 90 dB and zero phase, an impedance of 8 Ohm.
std::string flatFile(double value)
{
    std::string text;
    for (double hz = 9; hz <= 45000; hz *= std::pow(2.0, 1.0 / 24)) {
        char line[64];
        std::snprintf(line, sizeof line, "%.4f %.3f 0\n", hz, value);
        text += line;
    }
    return text;
}

struct TwoWay {
    Design design;
    network::Network loaded;
};

// The two-way 12 dB crossover for 3000 Hz into 8 Ohm, ideal coils, both
// bands the flat drivers; the woofer `depth` mm deep, the tweeter reversed or not.
TwoWay twoWay(double wooferDepth, bool tweeterReversed)
{
    const CalculatorFormula &row = *formulaOfClass("Tzuvario3");
    TwoWay t{designOf(row, {u"3000", u"8", u"8"}), {}};
    t.design.coils.kind = wound_coil::CoilChoice::Kind::Ideal;
    for (Driver &driver : t.design.drivers) {
        driver.kind = Driver::Kind::Measured;
        driver.zma = measurementFile("plochy.zma", flatFile(8), MeasurementKind::Impedance);
        driver.frd = measurementFile("plochy.frd", flatFile(90), MeasurementKind::Response);
    }
    t.design.drivers[0].depth = wooferDepth;
    t.design.drivers[1].reversed = tweeterReversed;
    for (std::size_t band = 0; band < t.design.drivers.size(); ++band)
        makeLoad(t.design.drivers[band], row.drivers[band]);
    makeAcoustics(t.design.drivers, t.design.baffle);
    // The circuit the sheet evaluates, with its choices (the coils ideal).
    t.design.series = Series::Exact;
    const SheetSteps steps = sheetStepsOf(row, stateOf(t.design), t.design.series, sheetDriversOf(t.design), sheetChoicesOf(t.design));
    t.loaded = steps.partsToBuy.value().loaded;
    return t;
}

Complex sumAt(const network::Network &circuit, double hz)
{
    std::vector<Complex> transfers(circuit.branches.size());
    Complex sum, input;
    network::evaluate(circuit, hz, transfers, sum, input);
    return sum;
}

// The deepest the sum falls from 1 to 10 kHz on the sheet's frequencies (dB).
double deepestSum(const network::Network &circuit)
{
    network::CircuitResponse r;
    network::respond(circuit, network::sheetFrequencies(), r);
    double deepest = 1000;
    for (std::size_t k = 0; k < r.n; ++k)
        if (const double hz = network::sheetFrequencies()[k]; hz >= 1000 && hz <= 10000)
            deepest = std::min(deepest, db({r.sr[k], r.si[k]}));
    return deepest;
}

TEST(BandAcoustics, a_deeper_woofer_moves_the_linkwitz_riley_sum_as_its_delay_says)
{
    constexpr double f = 3000, level = 90;
    // The calculator's own polarity of the tweeter.
    const int tweeterPolarity = twoWay(0, false).loaded.branches[1].polarity;
    ASSERT_EQ(twoWay(0, false).loaded.branches[1].role, network::Role::Tweeter);
    // LR2 at its corner: each band 1/(1 + s/ω0)² and (s/ω0)²/(1 + s/ω0)², at s = jω0.
    const Complex s{0, 1}, lowPass = 1.0 / ((1.0 + s) * (1.0 + s)), highPass = s * s / ((1.0 + s) * (1.0 + s));
    const double gain = std::pow(10.0, level / 20);

    // Reversed against the calculator, the bands cancel at the crossing.
    const double flat = db(sumAt(twoWay(0, false).loaded, f)) - level;
    const double null = db(sumAt(twoWay(0, true).loaded, f)) - level;
    EXPECT_NEAR(flat, db(lowPass + double(tweeterPolarity) * highPass), 0.05);
    EXPECT_LT(null, -40);

    // The woofer 20 mm deeper: its term delayed by 0.02/343 s.
    const Complex delay = std::polar(1.0, -omegaOf(f) * 0.02 / kC);
    for (const bool reversed : {false, true}) {
        const double expected = db(gain * (lowPass * delay + (reversed ? -1.0 : 1.0) * double(tweeterPolarity) * highPass));
        EXPECT_NEAR(db(sumAt(twoWay(20, reversed).loaded, f)), expected, 0.05) << "reversed " << reversed;
    }
    EXPECT_GT(db(sumAt(twoWay(20, true).loaded, f)) - level, null + 10);
    EXPECT_GT(deepestSum(twoWay(20, true).loaded), deepestSum(twoWay(0, true).loaded) + 10);
}

// The woofer 20 mm deeper tilts the Linkwitz–Riley sum about the crossing:
// with the calculator's values the sum strays from the targets' sum (a flat
// line at the drivers' 90 dB) by the largest of 20·log10|L·e^(−jωτ) + P·H|
// over the crossover region, 750 Hz to 12 kHz, on the sheet's frequencies
// (L, H the LR2 pair at 3 kHz, P the tweeter's polarity, τ = 0.02/343 s).
// Fitted to the sound, the corrected set strays less.
TEST(BandAcoustics, the_fit_to_the_sound_makes_up_for_a_deeper_woofer)
{
    const TwoWay t = twoWay(20, false);
    const int tweeterPolarity = t.loaded.branches[1].polarity;
    double expected = 0;
    for (const double hz : network::sheetFrequencies())
        if (hz >= 3000.0 / 4 && hz <= 3000.0 * 4) {
            const Complex s{0, hz / 3000}, lowPass = 1.0 / ((1.0 + s) * (1.0 + s)), highPass = s * s / ((1.0 + s) * (1.0 + s));
            const Complex delay = std::polar(1.0, -omegaOf(hz) * 0.02 / kC);
            expected = std::max(expected, std::abs(db(lowPass * delay + double(tweeterPolarity) * highPass)));
        }
    const CalculatorFormula &row = *formulaOfClass("Tzuvario3");
    const SheetSteps steps = sheetStepsOf(row, stateOf(t.design), Series::Exact, sheetDriversOf(t.design), sheetChoicesOf(t.design));
    ASSERT_TRUE(steps.partsToBuy);
    const PartsToBuyInput &in = *steps.partsToBuy;
    const std::optional<PartsFit> fit = fitParts(in.model, in.loaded, Series::Exact, {}, in.targetLevel);
    ASSERT_TRUE(fit && fit->acoustic);
    ASSERT_TRUE(fit->computed.sumErrorDb && fit->corrected.sumErrorDb);
    EXPECT_NEAR(*fit->computed.sumErrorDb, expected, 0.05);
    EXPECT_LT(*fit->corrected.sumErrorDb, *fit->computed.sumErrorDb);
    std::printf("woofer 20 mm deeper: the sum strays %.2f dB with the calculator's values (closed form %.2f dB), %.2f dB corrected\n",
                *fit->computed.sumErrorDb, expected, *fit->corrected.sumErrorDb);
}

TEST(BandAcoustics, reversing_a_band_turns_its_phase_by_half_a_turn_and_keeps_its_level)
{
    const network::Network plain = twoWay(20, false).loaded, reversed = twoWay(20, true).loaded;
    network::CircuitResponse a, b;
    network::respond(plain, network::sheetFrequencies(), a);
    network::respond(reversed, network::sheetFrequencies(), b);
    const std::size_t n = a.n, tweeter = 1;
    for (std::size_t k = 0; k < n; k += 7) {
        const Complex before{a.hr[tweeter * n + k], a.hi[tweeter * n + k]}, after{b.hr[tweeter * n + k], b.hi[tweeter * n + k]};
        EXPECT_NEAR(db(after), db(before), 1e-9);
        EXPECT_NEAR(std::abs(std::remainder(std::arg(after) - std::arg(before), 2 * pi)), pi, 1e-9);
        // The woofer untouched.
        EXPECT_EQ(a.hr[k], b.hr[k]);
    }
    // At one frequency as on the grid.
    const double hz = 1234.5;
    const Complex one = network::acousticResponse(plain.branches[tweeter].load, omegaOf(hz));
    const Complex other = network::acousticResponse(reversed.branches[tweeter].load, omegaOf(hz));
    EXPECT_NEAR(std::abs(one + other), 0.0, 1e-9 * std::abs(one));
}

TEST(BandAcoustics, the_grid_and_a_single_frequency_see_the_same_depth_polarity_and_baffle)
{
    TwoWay t = twoWay(35, true);
    t.design.baffle = Baffle{220, 350};
    t.design.drivers[0].position = {0, -80};
    t.design.drivers[1].position = {10, 110};
    makeAcoustics(t.design.drivers, t.design.baffle);
    ASSERT_TRUE(t.design.drivers[0].acoustics && t.design.drivers[0].acoustics->placement().diffraction == std::nullopt);
    // A flat .frd was measured in its box: only an infinite baffle's measurement meets the edge.
    for (Driver &driver : t.design.drivers)
        driver.infiniteBaffle = true;
    makeAcoustics(t.design.drivers, t.design.baffle);
    ASSERT_TRUE(t.design.drivers[0].acoustics->placement().diffraction.has_value());
    const SheetDrivers drivers = sheetDriversOf(t.design);
    const network::Network circuit = withAcoustics(t.loaded, drivers.acoustics);
    network::CircuitResponse r;
    network::respond(circuit, network::sheetFrequencies(), r);
    for (std::size_t k = 0; k < r.n; k += 11) {
        const Complex single = sumAt(circuit, network::sheetFrequencies()[k]);
        EXPECT_NEAR(std::abs(single - Complex{r.sr[k], r.si[k]}), 0.0, 1e-9 * std::abs(single)) << k;
    }
    // The woofer's factor is its delay times the baffle's diffraction at its place.
    const double hz = 200;
    const Complex factor = t.design.drivers[0].acoustics->factor(omegaOf(hz));
    const Complex expected = std::polar(1.0, -omegaOf(hz) * 0.035 / kC) *
                             baffle::Diffraction::rectangle(0.22, 0.35, 0, -0.08).at(omegaOf(hz));
    EXPECT_NEAR(std::abs(factor - expected), 0.0, 1e-12);
}

TEST(BandAcoustics, a_phase_with_a_common_time_reference_holds_the_depth_already)
{
    DriverModel woofer;
    woofer.re = 6.2, woofer.le = 0.6, woofer.fs = 45, woofer.qms = 3.2, woofer.qes = 0.45, woofer.sensitivity = 88;
    struct Case {
        const char *what;
        Driver::Kind kind;
        std::string frd;
        bool timeReference;
        double delay;
    };
    for (const Case &c : {Case{"a measured phase", Driver::Kind::Measured, frdOf(woofer, 1e-4), false, 0.02 / kC},
                          Case{"a measured phase, referenced", Driver::Kind::Measured, frdOf(woofer, 1e-4), true, 0},
                          // A phase of zeros is read as none, and one computed from the magnitude holds no time.
                          Case{"a phase of zeros, referenced", Driver::Kind::Measured, flatFile(90), true, 0.02 / kC},
                          Case{"no phase, referenced", Driver::Kind::Measured, frdOf(woofer, 0, false), true, 0.02 / kC},
                          Case{"a model", Driver::Kind::Model, {}, true, 0.02 / kC}}) {
        Driver driver;
        driver.kind = c.kind;
        driver.model.re = 6;
        if (c.kind == Driver::Kind::Measured)
            driver.frd = measurementFile("basy.frd", c.frd, MeasurementKind::Response);
        driver.depth = 20;
        driver.timeReference = c.timeReference;
        makeLoad(driver, network::Role::Woofer);
        ASSERT_TRUE(driver.load) << c.what;
        makeAcoustics(driver, std::nullopt);
        EXPECT_NEAR(driver.acoustics ? driver.acoustics->placement().delay : 0.0, c.delay, 1e-15) << c.what;
    }
}

TEST(BandAcoustics, a_place_out_of_reach_is_refused)
{
    Driver driver;
    EXPECT_FALSE(placementFault(driver, std::nullopt));
    driver.depth = 1000.5;
    EXPECT_TRUE(placementFault(driver, std::nullopt));
    driver.depth = -1000;
    EXPECT_FALSE(placementFault(driver, std::nullopt));
    driver.position = {100, 0};
    EXPECT_FALSE(placementFault(driver, std::nullopt)); // no baffle, no edge to stay within
    EXPECT_TRUE(placementFault(driver, Baffle{200, 300}));
    driver.position = {99.9, -149.9};
    EXPECT_FALSE(placementFault(driver, Baffle{200, 300}));
    EXPECT_TRUE(baffleFault(Baffle{5, 300}));
    EXPECT_FALSE(baffleFault(Baffle{10, 10000}));
}

} // namespace
