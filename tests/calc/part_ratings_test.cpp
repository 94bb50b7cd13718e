// What the parts of a circuit must stand and what its drivers receive
// (calc/part_ratings.h), against closed forms derived here: an L-pad, whose
// figures do not depend on the frequency; the two-way first-order crossover's
// coil and capacitor, first-order filters into 8 Ohm, at single frequencies,
// at their worst and over the pink-noise program; a resonant low-pass whose
// capacitor peaks between two of the sheet's frequencies; a ladder with a
// two-part shunt against a plain complex evaluation; and the ratings to buy.
#include "calc/part_ratings.h"
#include "calc/crossover_2way_6db.h"
#include "calc/driver_load.h"
#include "calc/network.h"
#include "calc/sensitivity_reduction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using namespace zp;
using network::Complex;
using network::Section;

constexpr double kTwoPi = 2 * std::numbers::pi;

const PartRating &partNamed(const PartRatings &r, std::string_view name)
{
    for (const PartRating &p : r.parts)
        if (p.name == name)
            return p;
    ADD_FAILURE() << "no part " << name;
    return r.parts.front();
}

std::vector<double> single(double f) { return {f}; }

// A 20 dB L-pad into 8 Ohm: the driver gets g = 0.1 of the source's voltage
// and the amplifier sees 8 Ohm. R1 + (R2 ‖ 8) = 8 and (R2 ‖ 8) / 8 = g give
// R2 ‖ 8 = 0.8, R1 = 7.2 and R2 = 8·0.8 / (8 − 0.8) = 8/9 = 0.889 Ohm.
// At 50 W into Zmin = 8 Ohm the source gives U = √(50·8) = 20 V RMS; the
// current I = 20/8 = 2.5 A dissipates 2.5²·7.2 = 45 W in R1 (rated 50 W);
// the driver's 0.1·20 = 2 V lies across R2 too: 2²/(8/9) = 4.5 W (rated 5 W),
// and 2²/8 = 0.5 W in the driver. 45 + 4.5 + 0.5 = 50 W, all the amplifier
// gives. Nothing depends on the frequency: the program's mean is the sine's.
TEST(PartRatings, LPadAtFiftyWatts)
{
    const std::vector<std::u16string_view> inputs{u"20", u"8"};
    const network::Network pad = sensitivity_reduction::network(*sensitivity_reduction::design(inputs));
    ASSERT_NEAR(pad.branches[0].sections[0].parts[0].value, 7.2, 1e-9);
    ASSERT_NEAR(pad.branches[0].sections[1].parts[0].value, 8.0 / 9.0, 1e-9);

    const PartRatings r = rateParts(pad, 50);
    EXPECT_DOUBLE_EQ(r.smallestLoad, 8);
    EXPECT_NEAR(r.voltage, 20, 1e-12);
    EXPECT_FALSE(r.incomplete);
    ASSERT_EQ(r.parts.size(), 2u);
    EXPECT_EQ(r.parts[0].name, "R1");
    EXPECT_EQ(r.parts[1].name, "R2");
    struct Case {
        std::string_view name;
        double watts, rating;
    };
    for (const Case &c : {Case{"R1", 45, 50}, Case{"R2", 4.5, 5}}) {
        const PartRating &p = partNamed(r, c.name);
        EXPECT_NEAR(p.worst, c.watts, c.watts * 1e-9) << c.name;
        EXPECT_NEAR(p.program, c.watts, c.watts * 1e-9) << c.name;
        ASSERT_TRUE(p.rating) << c.name;
        EXPECT_EQ(*p.rating, c.rating) << c.name;
        EXPECT_FALSE(p.beyondRatings) << c.name;
    }
    ASSERT_EQ(r.drivers.size(), 1u);
    EXPECT_NEAR(r.drivers[0].worst, 0.5, 1e-9);
    EXPECT_NEAR(r.drivers[0].program, 0.5, 1e-9);
}

// The two-way first-order crossover at 3000 Hz into 8 Ohm on either side:
// Cx = 1/(2π·3000·8) F, Lx = 8/(2π·3000) H. At 100 W into 8 Ohm, U = √800 V
// and the source's peak √(2·100·8) = 40 V. With u = f/fc:
//   the capacitor's voltage is the source's over (1 + j·u): its peak
//   40/√(1 + u²), the source's far below fc and 1/√2 of it at fc;
//   the coil's current the source's over (8 + j·2πf·Lx): U/8/√(1 + u²),
//   U/8 at low frequencies.
struct PartRatingsFirstOrder : ::testing::Test {
    const std::vector<std::u16string_view> inputs{u"3000", u"8", u"8"};
    const crossover_2way_6db::Design design = *crossover_2way_6db::design(inputs);
    const network::Network circuit = crossover_2way_6db::network(design);
    const double cx = double(design.cx) * 1e-6, lx = double(design.lx) * 1e-3; // F, H
    const double capacitorCorner = 1 / (kTwoPi * 8 * cx), coilCorner = 8 / (kTwoPi * lx);
    const double u = std::sqrt(800.0);
};

TEST_F(PartRatingsFirstOrder, TheCrossoverIsAtThreeKilohertz)
{
    EXPECT_NEAR(capacitorCorner, 3000, 3000 * 1e-3);
    EXPECT_NEAR(coilCorner, 3000, 3000 * 1e-3);
}

TEST_F(PartRatingsFirstOrder, CapacitorVoltageAndCoilCurrentAtAFrequency)
{
    for (const double f : {10.0, 100.0, 1000.0, 3000.0, 10000.0, 40000.0}) {
        const PartRatings r = rateParts(circuit, 100, single(f));
        const double uc = f / capacitorCorner, ul = f / coilCorner;
        EXPECT_NEAR(partNamed(r, "Cx").worst, 40 / std::sqrt(1 + uc * uc), 40 * 1e-9) << f;
        EXPECT_NEAR(partNamed(r, "Lx").worst, u / 8 / std::sqrt(1 + ul * ul), 1e-9) << f;
        EXPECT_DOUBLE_EQ(partNamed(r, "Cx").worstFrequency, f);
    }
    // Within 1 %: the source's peak at 10 Hz, 1/√2 of it at the crossover, the coil U/8.
    EXPECT_NEAR(partNamed(rateParts(circuit, 100, single(10)), "Cx").worst, 40, 0.4);
    EXPECT_NEAR(partNamed(rateParts(circuit, 100, single(3000)), "Cx").worst, 40 / std::sqrt(2.0),
                0.01 * 40 / std::sqrt(2.0));
    EXPECT_NEAR(partNamed(rateParts(circuit, 100, single(10)), "Lx").worst, u / 8, 0.01 * u / 8);
}

TEST_F(PartRatingsFirstOrder, WorstOverTheSheetsFrequencies)
{
    const PartRatings r = rateParts(circuit, 100);
    const PartRating &c = partNamed(r, "Cx"), &l = partNamed(r, "Lx");
    // Both fall with the frequency: their worst is at the sheet's lowest, 10 Hz.
    EXPECT_NEAR(c.worst, 40, 0.4);
    EXPECT_NEAR(c.worstFrequency, 10, 1e-9);
    ASSERT_TRUE(c.rating);
    EXPECT_EQ(*c.rating, 63);
    EXPECT_NEAR(l.worst, u / 8, 0.01 * u / 8);
    EXPECT_FALSE(l.rating);
    EXPECT_FALSE(l.beyondRatings);
    // The tweeter's power |j·u/(1 + j·u)|²·U²/8 rises towards 40 kHz.
    const double top = 40000 / capacitorCorner;
    EXPECT_EQ(r.drivers[1].role, network::Role::Tweeter);
    EXPECT_NEAR(r.drivers[1].worst, top * top / (1 + top * top) * 100, 1e-6);
    EXPECT_NEAR(r.drivers[1].worstFrequency, 40000, 1e-6);
}

// Pink noise of RMS U from f1 = 20 Hz to f2 = 20 kHz has the density
// U²/ln(f2/f1) per unit of ln f. With u = f/fc:
//   a low-pass |1/(1 + j·u)|²: ∫ du / (u(1 + u²)) = ln u − ½·ln(1 + u²),
//     so its mean is ½·ln(u2²(1 + u1²) / (u1²(1 + u2²))) / ln(f2/f1);
//   a high-pass |j·u/(1 + j·u)|²: ∫ u du / (1 + u²) = ½·ln(1 + u²),
//     so ½·ln((1 + u2²)/(1 + u1²)) / ln(f2/f1).
// The woofer's power U²/8 times the low-pass's mean, the coil's current the
// square root of U²/64 times it; the tweeter's capacitor's RMS voltage U
// times the root of the low-pass's mean, its driver U²/8 times the high-pass's.
double lowPassMean(double fc)
{
    const double u1 = 20 / fc, u2 = 20000 / fc;
    return 0.5 * std::log(u2 * u2 * (1 + u1 * u1) / (u1 * u1 * (1 + u2 * u2))) / std::log(1000.0);
}

double highPassMean(double fc)
{
    const double u1 = 20 / fc, u2 = 20000 / fc;
    return 0.5 * std::log((1 + u2 * u2) / (1 + u1 * u1)) / std::log(1000.0);
}

TEST_F(PartRatingsFirstOrder, PinkNoiseProgram)
{
    const PartRatings r = rateParts(circuit, 100);
    const double woofer = 800.0 / 8 * lowPassMean(coilCorner);
    const double tweeter = 800.0 / 8 * highPassMean(capacitorCorner);
    EXPECT_NEAR(r.drivers[0].program, woofer, 0.005 * woofer);
    EXPECT_NEAR(r.drivers[1].program, tweeter, 0.005 * tweeter);
    const double coil = std::sqrt(800.0 / 64 * lowPassMean(coilCorner));
    const double capacitor = std::sqrt(800.0 * lowPassMean(capacitorCorner));
    EXPECT_NEAR(partNamed(r, "Lx").program, coil, 0.005 * coil);
    EXPECT_NEAR(partNamed(r, "Cx").program, capacitor, 0.005 * capacitor);
    // |1/(1 + j·u)|² + |j·u/(1 + j·u)|² = 1: the two drivers share all the
    // amplifier's 100 W, the woofer the more (ln(3000/20)/ln(1000) = 73 % of
    // the program's octaves lie below the crossover).
    EXPECT_NEAR(r.drivers[0].program + r.drivers[1].program, 100, 0.5);
    EXPECT_GT(r.drivers[0].program, r.drivers[1].program);
}

// A series coil and a capacitor across an 8 Ohm driver, tuned to a quality
// Q = R·√(C/L) = 2 at ω0 = 1/√(LC): the capacitor's voltage is the source's
// times |1/(1 − x² + j·x/Q)| (x = ω/ω0), whose peak, at x² = 1 − 1/(2Q²), is
// Q/√(1 − 1/(4Q²)). The peak is put midway (on the log axis) between two of
// the sheet's frequencies, where the grid alone misses it by some 0.1 %.
TEST(PartRatings, ResonantPeakBetweenTheSheetsFrequencies)
{
    const std::span<const double> sheet = network::sheetFrequencies();
    const double q = 2, r = 8;
    const double peakFrequency = std::sqrt(sheet[200] * sheet[201]);
    const double corner = peakFrequency / std::sqrt(1 - 1 / (2 * q * q));
    const double w0 = kTwoPi * corner;
    const double c = q / (r * w0), l = r / (q * w0); // F, H
    const network::Network circuit{{{network::Role::Woofer,
                                     {Section::series(network::coil(l * 1e3, "L1")),
                                      Section::shunt(network::capacitor(c * 1e6, "C1"))},
                                     {r}}}};
    const PartRating p = partNamed(rateParts(circuit, 100), "C1");
    const double peak = 40 * q / std::sqrt(1 - 1 / (4 * q * q));
    EXPECT_NEAR(p.worst, peak, peak * 2e-5);
    EXPECT_NEAR(p.worstFrequency, peakFrequency, peakFrequency * 2e-3);
}

// A coil in the line, a resistor with a capacitor in series across it (each
// of the two carries the shunt's current) and a second coil on to an 8 Ohm
// driver, against the ladder solved by hand in complex numbers: the tail
// Zt = jωL2 + 8 in parallel with the shunt Zs = Rs + 1/(jωC) is Zp; the first
// coil carries Vs/(jωL1 + Zp), the node between them has Vs·Zp/(jωL1 + Zp),
// the shunt carries that over Zs, the second coil over Zt, the driver 8 Ohm
// times the second coil's current.
TEST(PartRatings, TwoPartShuntAgainstAPlainWalk)
{
    const double l1 = 0.5e-3, rs = 6, c = 20e-6, l2 = 0.2e-3, load = 8; // H, Ohm, F, H, Ohm
    const network::Network circuit{
        {{network::Role::Woofer,
          {Section::series(network::coil(l1 * 1e3, "L1")),
           Section::shunt(network::resistor(rs, "R1"), network::capacitor(c * 1e6, "C1")),
           Section::series(network::coil(l2 * 1e3, "L2"))},
          {load}}}};
    const double power = 60, u = std::sqrt(power * load);
    for (const double f : {15.0, 200.0, 1500.0, 2500.0, 9000.0}) {
        const double w = kTwoPi * f;
        const Complex zs{rs, -1 / (w * c)}, zt{load, w * l2};
        const Complex zp = zs * zt / (zs + zt), line = Complex{0, w * l1} + zp;
        const Complex node = u * zp / line, shuntCurrent = node / zs, tailCurrent = node / zt;
        const PartRatings r = rateParts(circuit, power, single(f));
        EXPECT_NEAR(partNamed(r, "L1").worst, std::abs(u / line), 1e-9) << f;
        EXPECT_NEAR(partNamed(r, "R1").worst, std::norm(shuntCurrent) * rs, 1e-9) << f;
        EXPECT_NEAR(partNamed(r, "C1").worst, std::sqrt(2.0) * std::abs(shuntCurrent) / (w * c), 1e-9) << f;
        EXPECT_NEAR(partNamed(r, "L2").worst, std::abs(tailCurrent), 1e-9) << f;
        EXPECT_NEAR(r.drivers[0].worst, std::norm(tailCurrent) * load, 1e-9) << f;
    }
}

// A measured driver of a flat 8 Ohm from 100 Hz to 10 kHz only, behind an
// 8 Ohm resistor: where it has values the current is U/16 and the resistor
// dissipates (U/16)²·8 = P/4 with U² = 8·P; the worst and the program's mean
// are over those frequencies, and the ratings say they are incomplete.
TEST(PartRatings, AMeasuredDriversMissingValues)
{
    Measurement zma{MeasurementKind::Impedance, {}, {}, {}};
    for (double f = 100; f <= 10000 * 1.0001; f *= std::pow(10.0, 0.05)) {
        zma.frequencies.push_back(f);
        zma.magnitudes.push_back(8);
        zma.phasesDegrees.push_back(0);
    }
    const auto driver = DriverLoad::fromMeasurements(NamedMeasurement{"flat.zma", zma}, std::nullopt);
    const network::Network circuit{
        {{network::Role::Driver, {Section::series(network::resistor(8, "R1"))}, {8, 0, driver}}}};
    const PartRatings r = rateParts(circuit, 100);
    EXPECT_TRUE(r.incomplete);
    EXPECT_NEAR(r.parts[0].worst, 25, 1e-9);
    EXPECT_NEAR(r.parts[0].program, 25, 1e-9);
    EXPECT_GE(r.parts[0].worstFrequency, 100 * 0.999);
    EXPECT_LE(r.parts[0].worstFrequency, 10000 * 1.001);
    EXPECT_NEAR(r.drivers[0].worst, 25, 1e-9);
}

// The rating to buy, and none beyond the largest.
// A 2 Ohm resistor in series with a 2 Ohm driver: U² = 2·P, the current U/4,
// its dissipation (U/4)²·2 = P/4. A 1 µF capacitor in series with an 8 Ohm
// driver (fc = 1/(2π·8·10⁻⁶) ≈ 19.9 kHz): at 10 Hz, its worst, its peak
// √(16·P)/√(1 + (10/fc)²).
TEST(PartRatings, RatingsToBuy)
{
    const network::Network resistor{
        {{network::Role::Driver, {Section::series(network::resistor(2, "R1"))}, {2}}}};
    const network::Network capacitor{
        {{network::Role::Driver, {Section::series(network::capacitor(1, "C1"))}, {8}}}};
    const double x = 10 * kTwoPi * 8 * 1e-6;
    struct Case {
        const network::Network *circuit;
        double power, worst;
        std::optional<double> rating;
    };
    const Case cases[] = {
        {&resistor, 16, 4, 5},
        {&resistor, 36, 9, 10},
        {&resistor, 60, 15, 20},
        {&resistor, 160, 40, 50},
        {&resistor, 1000, 250, std::nullopt},
        {&capacitor, 100, std::sqrt(1600 / (1 + x * x)), 63},
        {&capacitor, 500, std::sqrt(8000 / (1 + x * x)), 100},
        {&capacitor, 2000, std::sqrt(32000 / (1 + x * x)), 250},
        {&capacitor, 8000, std::sqrt(128000 / (1 + x * x)), 400},
        {&capacitor, 12000, std::sqrt(192000 / (1 + x * x)), std::nullopt},
    };
    for (const Case &c : cases) {
        const PartRating p = rateParts(*c.circuit, c.power).parts.at(0);
        EXPECT_NEAR(p.worst, c.worst, c.worst * 1e-9) << p.name << " at " << c.power << " W";
        EXPECT_EQ(p.rating, c.rating) << p.name << " at " << c.power << " W";
        EXPECT_EQ(p.beyondRatings, !c.rating) << p.name << " at " << c.power << " W";
    }
}

} // namespace
