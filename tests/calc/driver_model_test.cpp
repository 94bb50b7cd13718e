// A driver's model against the closed forms of its circuit: the resonance as
// a parallel circuit, the coil's two limits, the high-pass of the resonance;
// the two-way 6 dB crossover of the design notes into a real woofer; and the
// minimum phase of known minimum-phase systems from their magnitude alone.
#include "calc/driver_model.h"
#include "calc/network.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <functional>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using zp::DriverModel;
using Complex = std::complex<double>;
using std::numbers::pi;

double omegaOf(double hz) { return 2 * pi * hz; }
double db(Complex h) { return 20 * std::log10(std::abs(h)); }
double degrees(Complex h) { return std::arg(h) * 180 / pi; }

// Typical woofers and a tweeter, with Le = 0 where the resonance is looked at alone.
const std::vector<DriverModel> kResonant{
    {6.4, {}, 38.5, 3.1, 0.42, {}, {}, {}},
    {5.6, {}, 28.0, 6.5, 0.35, {}, {}, {}},
    {3.2, {}, 850.0, 1.8, 1.1, {}, {}, {}},
    {7.0, 0.0, 55.0, 2.2, 0.55, {}, {}, 87.5},
};

TEST(DriverModel, WithoutResonanceIsResistanceAndCoil)
{
    struct Case {
        DriverModel model;
        double hz;
        Complex expected; // Re + jωLe by hand
    };
    const Case cases[] = {
        {{8.0, {}, {}, {}, {}, {}, {}, {}}, 1000, {8.0, 0.0}},
        {{8.0, 0.0, {}, {}, {}, {}, {}, {}}, 1000, {8.0, 0.0}},
        {{6.4, 0.8, {}, {}, {}, {}, {}, {}}, 1000, {6.4, 2 * pi * 0.8}},
        {{6.4, 0.8, {}, {}, {}, {}, {}, {}}, 0, {6.4, 0.0}},
        // fs without both Q factors is no resonance.
        {{6.4, 0.8, 38.5, {}, 0.42, {}, {}, {}}, 38.5, {6.4, 2 * pi * 0.0385 * 0.8}},
        {{6.4, 0.8, 38.5, 3.1, {}, {}, {}, {}}, 38.5, {6.4, 2 * pi * 0.0385 * 0.8}},
        {{6.4, 0.8, {}, 3.1, 0.42, {}, {}, {}}, 38.5, {6.4, 2 * pi * 0.0385 * 0.8}},
        // L2 without R2 adds nothing.
        {{6.4, 0.8, {}, {}, {}, {}, 1.5, {}}, 1000, {6.4, 2 * pi * 0.8}},
    };
    for (const Case &c : cases) {
        const Complex z = zp::impedance(c.model, omegaOf(c.hz));
        EXPECT_NEAR(z.real(), c.expected.real(), 1e-12) << c.hz;
        EXPECT_NEAR(z.imag(), c.expected.imag(), 1e-12) << c.hz;
    }
}

TEST(DriverModel, ResonanceIsResistiveAtFs)
{
    for (const DriverModel &m : kResonant) {
        const Complex z = zp::impedance(m, omegaOf(*m.fs));
        const double res = m.re * *m.qms / *m.qes;
        EXPECT_NEAR(std::abs(z), m.re + res, 1e-9 * (m.re + res)) << *m.fs;
        EXPECT_NEAR(z.imag(), 0.0, 1e-9 * (m.re + res)) << *m.fs;
    }
}

// The parallel circuit written with its quality factor:
// Z − Re = Res / (1 + j·Qms·(f/fs − fs/f)), since Res·ω0·Cmes = Qms.
TEST(DriverModel, MotionalImpedanceIsTheParallelResonance)
{
    for (const DriverModel &m : kResonant)
        for (double ratio : {0.05, 0.5, 0.9, 1.0, 1.3, 3.0, 40.0}) {
            const Complex motional = zp::impedance(m, omegaOf(ratio * *m.fs)) - m.re;
            const Complex expected = m.re * *m.qms / *m.qes / Complex{1.0, *m.qms * (ratio - 1 / ratio)};
            EXPECT_NEAR(std::abs(motional - expected), 0.0, 1e-12 * std::abs(expected)) << *m.fs << " ×" << ratio;
        }
}

// Far below fs the suspension's inductance Lces = Re/(ω0·Qes) shorts the
// resonance: |Z| → Re, and what is left is jωLces.
TEST(DriverModel, FarBelowResonanceOnlyResistance)
{
    for (const DriverModel &m : kResonant) {
        const double w = omegaOf(*m.fs / 1000);
        const Complex z = zp::impedance(m, w);
        EXPECT_NEAR(std::abs(z), m.re, 1e-3 * m.re) << *m.fs;
        const double lces = m.re / (omegaOf(*m.fs) * *m.qes);
        EXPECT_NEAR(z.imag(), w * lces, 1e-5 * w * lces) << *m.fs;
    }
}

TEST(DriverModel, InductiveBelowResonanceCapacitiveAbove)
{
    for (const DriverModel &m : kResonant) {
        for (double ratio : {0.5, 0.9, 0.99})
            EXPECT_GT(std::arg(zp::impedance(m, omegaOf(ratio * *m.fs))), 0.0) << *m.fs << " ×" << ratio;
        for (double ratio : {1.01, 1.1, 2.0})
            EXPECT_LT(std::arg(zp::impedance(m, omegaOf(ratio * *m.fs))), 0.0) << *m.fs << " ×" << ratio;
    }
}

// R2 ‖ jωL2: a short for R2 → 0, the inductance L2 for R2 → ∞, and at
// ω = R2/L2 half of R2 in each part, R2·(1 + j)/2.
TEST(DriverModel, CoilOfTheLr2Model)
{
    const double re = 5.6, le = 0.82, l2 = 1.5; // mH
    for (double hz : {20.0, 300.0, 3000.0, 20000.0}) {
        const double w = omegaOf(hz);
        const Complex shorted = zp::impedance({re, le, {}, {}, {}, 1e-9, l2, {}}, w) - re;
        EXPECT_NEAR(std::abs(shorted - Complex{0, w * le * 1e-3}), 0.0, 1e-8) << hz;
        const Complex open = zp::impedance({re, le, {}, {}, {}, 1e9, l2, {}}, w) - re;
        // what is left is (ωL2)²/R2, relative ωL2/R2
        EXPECT_NEAR(std::abs(open - Complex{0, w * (le + l2) * 1e-3}), 0.0, 1e-6 * w * (le + l2) * 1e-3) << hz;
    }
    const double r2 = 7.25, w = r2 / (l2 * 1e-3);
    const Complex z = zp::impedance({re, le, {}, {}, {}, r2, l2, {}}, w);
    EXPECT_NEAR(z.real(), re + r2 / 2, 1e-12);
    EXPECT_NEAR(z.imag(), w * le * 1e-3 + r2 / 2, 1e-12);
}

// The resonance's high-pass is s²/(s² + s·ω0/Qts + ω0²): jQts at fs, flat
// above (its phase going as fs/(Qts·f) rad), 12 dB per octave far below
// (within (1/Qts² − 2)·(f/fs)²·4.3 dB); the sensitivity scales it.
TEST(DriverModel, AcousticResponseOfTheResonance)
{
    for (const DriverModel &m : kResonant) {
        const double qts = 1 / (1 / *m.qms + 1 / *m.qes);
        const double level = std::pow(10.0, m.sensitivity.value_or(0.0) / 20);
        const Complex atFs = zp::acousticResponse(m, omegaOf(*m.fs)) / level;
        EXPECT_NEAR(atFs.real(), 0.0, 1e-12) << *m.fs;
        EXPECT_NEAR(atFs.imag(), qts, 1e-12) << *m.fs;
        const Complex above = zp::acousticResponse(m, omegaOf(1000 * *m.fs));
        EXPECT_NEAR(db(above), m.sensitivity.value_or(0.0), 1e-4) << *m.fs;
        const double lead = 180 / pi / (qts * 1000);
        EXPECT_NEAR(degrees(above), lead, 1e-2 * lead) << *m.fs;
        const double octave = db(zp::acousticResponse(m, omegaOf(*m.fs / 1000))) -
                              db(zp::acousticResponse(m, omegaOf(*m.fs / 2000)));
        EXPECT_NEAR(octave, 40 * std::log10(2.0), 1e-3) << *m.fs;
    }
}

// Without resonance the response is the sensitivity and the coil's loss
// Re/(Re + jωLe): 3 dB down, −45°, at ω = Re/Le.
TEST(DriverModel, AcousticResponseOfTheCoil)
{
    struct Case {
        DriverModel model;
        double expectedDb;
    };
    const Case cases[] = {
        {{6.4, 0.8, {}, {}, {}, {}, {}, {}}, -10 * std::log10(2.0)},
        {{6.4, 0.8, {}, {}, {}, {}, {}, 90.0}, 90 - 10 * std::log10(2.0)},
        {{6.4, 0.8, {}, {}, {}, {}, {}, -6.0}, -6 - 10 * std::log10(2.0)},
        {{6.4, 0.8, {}, {}, {}, {}, {}, 0.0}, -10 * std::log10(2.0)},
    };
    for (const Case &c : cases) {
        const Complex h = zp::acousticResponse(c.model, c.model.re / (*c.model.le * 1e-3));
        EXPECT_NEAR(db(h), c.expectedDb, 1e-9);
        EXPECT_NEAR(degrees(h), -45.0, 1e-9);
    }
    EXPECT_EQ(zp::acousticResponse({8.0, {}, {}, {}, {}, {}, {}, {}}, omegaOf(1000)), Complex(1.0));
}

// The design notes: a two-way 6 dB crossover for 3000 Hz into 8 Ohm has
// Lx = 8/(2π·3000) H; into a woofer of Re 6.4 Ohm and Le 0.8 mH its low-pass
// Z/(Z + jωLx) falls only to the divider of the two coils, Le/(Le + Lx).
TEST(DriverModel, SixDecibelLowPassIntoARealWoofer)
{
    const DriverModel woofer{6.4, 0.8, {}, {}, {}, {}, {}, {}};
    const double lx = 8 / (2 * pi * 3000); // H
    EXPECT_NEAR(lx * 1e3, 0.4244, 5e-5);
    const auto lowPass = [&](double hz) {
        const Complex z = zp::impedance(woofer, omegaOf(hz));
        return z / (z + Complex{0, omegaOf(hz) * lx});
    };
    EXPECT_NEAR(db(lowPass(3000)), -3.30, 0.01);
    EXPECT_NEAR(db(lowPass(10000)), -3.66, 0.01);
    const double floorDb = 20 * std::log10(0.8e-3 / (0.8e-3 + lx));
    EXPECT_NEAR(floorDb, -3.70, 0.01);
    double previous = 0;
    for (double hz = 10; hz <= 1e6; hz *= 1.05) {
        const double now = db(lowPass(hz));
        EXPECT_GE(now, floorDb) << hz;
        EXPECT_LE(now, previous) << hz;
        previous = now;
    }
    EXPECT_NEAR(previous, floorDb, 1e-3);
}

// The compensation R = Re, C = Le/Re² across the woofer makes it 6.4 Ohm at
// every frequency; the same low-pass is then Re/(Re + jωLx), 3 dB down at
// Re/(2π·Lx) = 3000·6.4/8 = 2400 Hz.
TEST(DriverModel, CompensatedWooferIsAResistance)
{
    const DriverModel woofer{6.4, 0.8, {}, {}, {}, {}, {}, {}};
    const double c = 0.8e-3 / (6.4 * 6.4) * 1e6; // µF
    EXPECT_NEAR(c, 19.53, 0.005);
    const zp::network::Part capacitor = zp::network::capacitor(c, "C");
    const auto load = [&](double hz) {
        const Complex z = zp::impedance(woofer, omegaOf(hz));
        const Complex zc = 6.4 + zp::network::impedance(capacitor, omegaOf(hz));
        return z * zc / (z + zc);
    };
    for (double hz = 10; hz <= 40000; hz *= 1.01)
        EXPECT_NEAR(std::abs(load(hz) - 6.4), 0.0, 1e-9) << hz;
    const double lx = 8 / (2 * pi * 3000);
    const Complex z = load(2400);
    EXPECT_NEAR(db(z / (z + Complex{0, omegaOf(2400) * lx})), -10 * std::log10(2.0), 1e-9);
}

// ---- minimum phase ----

std::vector<double> logGrid(double lowest, double highest, double perOctave)
{
    std::vector<double> f;
    for (int k = 0;; ++k) {
        const double hz = lowest * std::exp2(k / perOctave);
        if (hz > highest * (1 + 1e-12))
            return f;
        f.push_back(hz);
    }
}

// A system as minimum-phase factors; its phase is the sum of their
// arguments, each continuous over frequency (a second-order high-pass lies
// in (0°, 180°), a low-pass in (−180°, 0°)), so the sum is unwrapped.
using Factor = std::function<Complex(double hz)>;
Factor highPass2(double f0, double q)
{
    return [=](double hz) { const Complex s{0, hz / f0}; return s * s / (s * s + s / q + 1.0); };
}
Factor lowPass2(double f0, double q)
{
    return [=](double hz) { const Complex s{0, hz / f0}; return 1.0 / (s * s + s / q + 1.0); };
}
Factor lowPass1(double f0)
{
    return [=](double hz) { return 1.0 / Complex{1, hz / f0}; };
}
Factor shelf(double zero, double pole) // (1 + s/ωz)/(1 + s/ωp)
{
    return [=](double hz) { return Complex{1, hz / zero} / Complex{1, hz / pole}; };
}

struct Analytic {
    std::vector<double> db, degrees;
};
Analytic analytic(const std::vector<Factor> &factors, const std::vector<double> &hz)
{
    Analytic a;
    for (double f : hz) {
        double level = 0, phase = 0;
        for (const Factor &factor : factors) {
            level += db(factor(f));
            phase += degrees(factor(f));
        }
        a.db.push_back(level);
        a.degrees.push_back(phase);
    }
    return a;
}

TEST(MinimumPhase, FromTheMagnitudeOfKnownSystems)
{
    // Measured responses come at 1/48 octave or coarser, and not always evenly.
    std::vector<double> uneven = logGrid(10, 1000, 12);
    for (double hz : logGrid(1000, 40000, 96))
        if (hz > uneven.back())
            uneven.push_back(hz);
    struct Case {
        std::string name;
        std::vector<Factor> factors;
        std::vector<double> hz;
    };
    const std::vector<Case> cases{
        {"HP2 80 Hz Q 0.707 × LP1 5 kHz", {highPass2(80, 0.707), lowPass1(5000)}, logGrid(10, 40000, 48)},
        {"the same, uneven grid", {highPass2(80, 0.707), lowPass1(5000)}, uneven},
        {"LR4 high-pass 500 Hz", {highPass2(500, 0.5), highPass2(500, 0.5)}, logGrid(10, 40000, 48)},
        {"LP2 1 kHz Q 2", {lowPass2(1000, 2.0)}, logGrid(10, 40000, 48)},
        {"shelf 200 Hz to 2 kHz × HP2 40 Hz Q 1.2", {shelf(200, 2000), highPass2(40, 1.2)}, logGrid(10, 40000, 24)},
    };
    for (const Case &c : cases) {
        const Analytic expected = analytic(c.factors, c.hz);
        const std::vector<double> phase = zp::minimumPhaseDegrees(c.hz, expected.db);
        ASSERT_EQ(phase.size(), c.hz.size());
        double worst = 0, where = 0;
        for (std::size_t k = 0; k < c.hz.size(); ++k)
            if (c.hz[k] >= 20 && c.hz[k] <= 20000) {
                EXPECT_NEAR(phase[k], expected.degrees[k], 2.0) << c.name << " at " << c.hz[k] << " Hz";
                if (std::abs(phase[k] - expected.degrees[k]) > worst)
                    worst = std::abs(phase[k] - expected.degrees[k]), where = c.hz[k];
            }
        std::printf("[ figure   ] %-40s %3zu points: within %.3f° over 20 Hz–20 kHz, worst at %.0f Hz\n",
                    c.name.c_str(), c.hz.size(), worst, where);
    }
}

// Bode's weight G(v) = ∫₀^v ln coth(t/2) dt, by Simpson's rule: −ln(t/2)
// integrated in closed form, the smooth rest ln((t/2)/tanh(t/2)) numerically.
double bodeWeight(double v)
{
    if (v < 0)
        return -bodeWeight(-v);
    if (v == 0)
        return 0;
    const auto rest = [](double t) { return t == 0 ? 0.0 : std::log(t / 2 / std::tanh(t / 2)); };
    const int n = 20000;
    const double h = v / n;
    double sum = rest(0) + rest(v);
    for (int k = 1; k < n; ++k)
        sum += (k % 2 ? 4 : 2) * rest(k * h);
    return v - v * std::log(v / 2) + sum * h / 3;
}

// The magnitude of the asymptote of a zero at 1 kHz: flat, then 20 dB per
// decade, with one bend. Linear between the points, it is what the
// calculation takes as given, so its phase is exact:
// φ = (1/π)·∫ from ln 1000 to ∞ of ln coth(|u − ln f|/2) du = 45° − (180/π²)·G(ln(1000/f)).
TEST(MinimumPhase, OneBendOfTheAsymptote)
{
    std::vector<double> hz, magnitude;
    for (int k = -320; k <= 270; ++k) {
        hz.push_back(1000 * std::exp2(k / 48.0));
        magnitude.push_back(k > 0 ? 20 * std::log10(hz.back() / 1000) : 0.0);
    }
    const std::vector<double> phase = zp::minimumPhaseDegrees(hz, magnitude);
    EXPECT_NEAR(phase[320], 45.0, 1e-9);
    for (std::size_t k = 0; k < hz.size(); k += 7)
        EXPECT_NEAR(phase[k], 45 - 180 / (pi * pi) * bodeWeight(std::log(1000 / hz[k])), 1e-7) << hz[k] << " Hz";
}

// A magnitude with one slope everywhere, n·6.02 dB per octave, is (jω)^n:
// n·90° at every frequency, whatever the level.
TEST(MinimumPhase, ConstantSlopeGivesItsQuarterTurns)
{
    const std::vector<double> hz = logGrid(10, 40000, 48);
    for (double n : {0.0, 1.0, -1.0, 2.0, -3.0, 0.5}) {
        std::vector<double> magnitude;
        for (double f : hz)
            magnitude.push_back(87.5 + n * 20 * std::log10(f / 1000));
        const std::vector<double> phase = zp::minimumPhaseDegrees(hz, magnitude);
        for (std::size_t k = 0; k < hz.size(); ++k)
            ASSERT_NEAR(phase[k], n * 90, 1e-6) << "slope " << n << " at " << hz[k] << " Hz";
    }
}

TEST(MinimumPhase, FewPointsAndRefusals)
{
    EXPECT_TRUE(zp::minimumPhaseDegrees({}, {}).empty());
    const double one = 1000, level = 90;
    EXPECT_EQ(zp::minimumPhaseDegrees({&one, 1}, {&level, 1}), std::vector<double>{0.0});
    // Two points: the one slope everywhere, here 6.02 dB per octave.
    const std::vector<double> two{100, 200}, rising{80, 80 + 20 * std::log10(2.0)};
    for (double p : zp::minimumPhaseDegrees(two, rising))
        EXPECT_NEAR(p, 90, 1e-9);

    const std::vector<double> levels{1, 2, 3};
    for (const std::vector<double> &hz : {std::vector<double>{100, 100, 200}, {200, 100, 300}, {0, 100, 200},
                                          {-10, 100, 200}, {100, 200}})
        EXPECT_THROW(zp::minimumPhaseDegrees(hz, levels), std::invalid_argument) << hz.size();
}

} // namespace

namespace {

using zp::ModelNumber;

struct FaultCase {
    const char *what;
    DriverModel model;
    std::optional<ModelNumber> number; // none: the model is taken
    const char *why;
};

} // namespace

// The one rule of a model's numbers, at each edge of its ranges and past it.
TEST(DriverModel, FaultNamesTheFirstNumberOutOfItsRange)
{
    const std::optional<double> none;
    const FaultCase cases[] = {
        {"a plain resistance", {8, none, none, none, none, none, none, none}, std::nullopt, ""},
        {"every number at its lowest", {0.01, 0, 1, 0.01, 0.01, 0, 0, 50}, std::nullopt, ""},
        {"every number at its highest", {1000, 1000, 100000, 1000, 1000, 1000, 1000, 130}, std::nullopt, ""},
        {"no Re", {0, none, none, none, none, none, none, none}, ModelNumber::Re, "Re musí být větší než 0 Ohm"},
        {"a negative Re", {-8, none, none, none, none, none, none, none}, ModelNumber::Re, "Re musí být větší než 0 Ohm"},
        {"Re of 1e-300", {1e-300, none, none, none, none, none, none, none}, ModelNumber::Re, "Re musí být od 0.01 do 1000 Ohm"},
        {"Re past 1000", {1000.001, none, none, none, none, none, none, none}, ModelNumber::Re, "Re musí být od 0.01 do 1000 Ohm"},
        {"Re not a number", {std::nan(""), none, none, none, none, none, none, none}, ModelNumber::Re, "Re musí být větší než 0 Ohm"},
        {"a negative Le", {6.4, -5, none, none, none, none, none, none}, ModelNumber::Le, "Le musí být od 0 do 1000 mH"},
        {"fs of 0", {6.4, none, 0, 3, 0.4, none, none, none}, ModelNumber::Fs, "fs musí být větší než 0 Hz"},
        {"fs below 1 Hz", {6.4, none, 0.5, 3, 0.4, none, none, none}, ModelNumber::Fs, "fs musí být od 1 do 100000 Hz"},
        {"a negative Qms", {6.4, none, 40, -3, 0.4, none, none, none}, ModelNumber::Qms, "Qms musí být větší než 0"},
        {"a negative Qes", {6.4, none, 40, 3, -0.4, none, none, none}, ModelNumber::Qes, "Qes musí být větší než 0"},
        {"R2 infinite", {6.4, none, none, none, none, HUGE_VAL, 1, none}, ModelNumber::R2, "R2 musí být od 0 do 1000 Ohm"},
        {"a negative L2", {6.4, none, none, none, none, 3, -1, none}, ModelNumber::L2, "L2 musí být od 0 do 1000 mH"},
        {"a sensitivity of -1e6 dB", {6.4, none, none, none, none, none, none, -1e6}, ModelNumber::Sensitivity,
         "citlivost dB musí být od 50 do 130 dB"},
        {"a sensitivity of 1e300 dB", {6.4, none, none, none, none, none, none, 1e300}, ModelNumber::Sensitivity,
         "citlivost dB musí být od 50 do 130 dB"},
        {"the first of two faults", {-1, -5, none, none, none, none, none, -1}, ModelNumber::Re, "Re musí být větší než 0 Ohm"},
        {"a resonance without Qms", {6.4, none, 40, none, 0.4, none, none, none}, ModelNumber::Qms,
         "„fs“, „Qms“ a „Qes“ se zadávají jen spolu (chybí „Qms“)"},
        {"a resonance of fs alone", {6.4, none, 40, none, none, none, none, none}, ModelNumber::Qms,
         "„fs“, „Qms“ a „Qes“ se zadávají jen spolu (chybí „Qms“ a „Qes“)"},
        {"L2 without R2", {6.4, none, none, none, none, none, 1, none}, ModelNumber::R2, "„R2“ a „L2“ se zadávají jen spolu (chybí „R2“)"},
    };
    for (const FaultCase &c : cases) {
        const std::optional<zp::ModelFault> fault = zp::modelFault(c.model);
        ASSERT_EQ(fault.has_value(), c.number.has_value()) << c.what;
        if (fault) {
            EXPECT_EQ(fault->number, *c.number) << c.what;
            EXPECT_EQ(fault->why, c.why) << c.what;
        }
    }
}

// Within the ranges every model is a finite impedance and a finite, audible
// response on the sheet's frequencies: each corner of the ranges, where the
// numbers are most extreme together.
TEST(DriverModel, EveryModelTheRuleTakesHasFiniteCurves)
{
    const double lowest[] = {0.01, 0, 1, 0.01, 0.01, 0, 0, 50};
    const double highest[] = {1000, 1000, 100000, 1000, 1000, 1000, 1000, 130};
    for (unsigned corner = 0; corner < 256; ++corner) {
        double v[8];
        for (int n = 0; n < 8; ++n)
            v[n] = (corner >> n & 1) ? highest[n] : lowest[n];
        const DriverModel model{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]};
        ASSERT_FALSE(zp::modelFault(model)) << corner;
        for (const double hz : {10.0, 20.0, 1000.0, 20000.0, 40000.0}) {
            const Complex z = zp::impedance(model, omegaOf(hz)), h = zp::acousticResponse(model, omegaOf(hz));
            EXPECT_TRUE(std::isfinite(std::abs(z)) && std::abs(z) > 0) << corner << " at " << hz;
            EXPECT_TRUE(std::isfinite(db(h))) << corner << " at " << hz;
        }
    }
}
