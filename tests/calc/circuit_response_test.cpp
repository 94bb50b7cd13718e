// The one evaluation of a circuit (calc/circuit_response.h) against a plain
// evaluation written here: the ladder walked in complex numbers one
// frequency at a time, each part's impedance from its formula. The walk's
// slopes by the parts' logarithms against central differences of that plain
// walk; the response's outputs, sum and admittance into models of real
// drivers, with a reversed polarity and an assumed level, on the sheet's
// frequencies (the drivers' values ready) and off them; and a measured
// driver's missing values, which leave its branch, the sum and the
// admittance without a value there and nothing else.
#include "calc/circuit_response.h"
#include "calc/crossover_2way_12db.h"
#include "calc/crossover_3way_12db.h"
#include "calc/driver_load.h"
#include "calc/driver_model.h"
#include "calc/network.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace zp;
using network::Complex;
using network::Section;

constexpr double kTwoPi = 2 * std::numbers::pi;
const std::vector<std::u16string_view> k2way{u"2500", u"6", u"4"};
const std::vector<std::u16string_view> k3way{u"500", u"4000", u"6", u"8", u"4"};

Complex partImpedance(const network::Part &part, double omega)
{
    switch (part.kind) {
    case network::PartKind::Coil:
        return {0, omega * part.value / 1000};
    case network::PartKind::Capacitor:
        return 1.0 / Complex(0, omega * part.value / 1e6);
    case network::PartKind::Resistor:
        break;
    }
    return part.value;
}

// The source's voltage and current that give 1 V on a load of impedance `load`.
std::pair<Complex, Complex> plainWalk(const std::vector<Section> &sections, double omega, Complex load)
{
    Complex v = 1.0, i = 1.0 / load;
    for (std::size_t q = sections.size(); q-- > 0;) {
        const Complex z = partImpedance(sections[q].parts[0], omega) + partImpedance(sections[q].parts[1], omega);
        if (sections[q].placement == Section::Placement::Series)
            v += i * z;
        else
            i += v / z;
    }
    return {v, i};
}

// 6 Ohm with a coil of 0.5 mH: a load whose admittance is complex.
Complex loadAt(double omega) { return {6.0, omega * 0.5e-3}; }

TEST(CircuitResponse, TheSlopesByThePartsLogarithmsAreThoseOfAPlainWalk)
{
    const std::vector<Section> midrange =
        crossover_3way_12db::network(*crossover_3way_12db::design(k3way)).branches[1].sections;
    const std::vector<std::vector<Section>> ladders{
        midrange,
        // Two capacitors in the line and a coil with its resistance across it.
        {Section{Section::Placement::Series, {network::capacitor(10, "C1"), network::capacitor(22, "C2")}},
         Section::shunt(network::coil(1.2, "L1"), network::resistor(0.4, "R1"))},
        // A coil and a resistor in the line, and a compensation across the driver.
        {Section{Section::Placement::Series, {network::coil(0.8, "L2"), network::resistor(1.5, "R2")}},
         Section::shunt(network::resistor(6.2, "R3"), network::capacitor(15, "C3"))},
    };
    const std::vector<double> frequencies{20, 180, 470, 1000, 2900, 8000, 19000};
    std::vector<double> omega, yr, yi;
    for (const double f : frequencies) {
        omega.push_back(kTwoPi * f);
        const Complex y = 1.0 / loadAt(omega.back());
        yr.push_back(y.real());
        yi.push_back(y.imag());
    }
    for (std::size_t l = 0; l < ladders.size(); ++l) {
        SCOPED_TRACE("ladder " + std::to_string(l));
        const std::vector<Section> &ladder = ladders[l];
        std::vector<network::PartSlot> followed;
        for (std::size_t s = 0; s < ladder.size(); ++s)
            for (std::size_t p = 0; p < 2; ++p)
                if (!ladder[s].parts[p].name.empty())
                    followed.push_back({s, p});
        ASSERT_GE(followed.size(), 2u);
        network::LadderWalk walk;
        network::walkLadder(ladder, omega, yr.data(), yi.data(), walk, followed);
        const std::size_t n = omega.size();
        for (std::size_t k = 0; k < n; ++k) {
            const auto [v, i] = plainWalk(ladder, omega[k], loadAt(omega[k]));
            EXPECT_NEAR(walk.vr[k], v.real(), 1e-12 * std::abs(v));
            EXPECT_NEAR(walk.vi[k], v.imag(), 1e-12 * std::abs(v));
            EXPECT_NEAR(walk.ir[k], i.real(), 1e-12 * std::abs(i));
            EXPECT_NEAR(walk.ii[k], i.imag(), 1e-12 * std::abs(i));
            for (std::size_t p = 0; p < followed.size(); ++p) {
                constexpr double h = 1e-5;
                auto moved = [&](double by) {
                    std::vector<Section> changed = ladder;
                    changed[followed[p].section].parts[followed[p].slot].value *= std::exp(by);
                    return plainWalk(changed, omega[k], loadAt(omega[k]));
                };
                const auto [vUp, iUp] = moved(h);
                const auto [vDown, iDown] = moved(-h);
                const Complex dv = (vUp - vDown) / (2 * h), di = (iUp - iDown) / (2 * h);
                const std::size_t at = p * n + k;
                SCOPED_TRACE(std::string(ladder[followed[p].section].parts[followed[p].slot].name) + " at " +
                             std::to_string(frequencies[k]) + " Hz");
                EXPECT_NEAR(walk.dvr[at], dv.real(), 1e-7 * (std::abs(dv) + std::abs(v)));
                EXPECT_NEAR(walk.dvi[at], dv.imag(), 1e-7 * (std::abs(dv) + std::abs(v)));
                EXPECT_NEAR(walk.dir[at], di.real(), 1e-7 * (std::abs(di) + std::abs(i)));
                EXPECT_NEAR(walk.dii[at], di.imag(), 1e-7 * (std::abs(di) + std::abs(i)));
            }
        }
    }
}

// A branch's acoustic output, the sum and the admittance at f, by the plain walk.
struct Plain {
    std::vector<Complex> outputs;
    Complex sum, admittance;
};

Plain plainResponse(const network::Network &circuit, double f)
{
    const double omega = kTwoPi * f;
    Plain p{{}, 0.0, 0.0};
    for (const network::Branch &branch : circuit.branches) {
        const network::Load &load = branch.load;
        const Complex z = load.nominal() ? Complex(load.resistance, omega * load.inductance / 1000)
                                         : load.driver->impedance(omega);
        const auto [v, i] = plainWalk(branch.sections, omega, z);
        const Complex sound = load.driver ? load.driver->acousticResponse(omega) : 1.0;
        const double gain = load.assumedLevelDb ? std::pow(10.0, *load.assumedLevelDb / 20) : 1.0;
        const Complex h = double(branch.polarity) * gain * sound / v;
        p.outputs.push_back(h);
        p.sum += h;
        p.admittance += i / v;
    }
    return p;
}

void expectClose(double actual, Complex expected, bool real, const char *what)
{
    EXPECT_NEAR(actual, real ? expected.real() : expected.imag(), 1e-12 * std::abs(expected)) << what;
}

TEST(CircuitResponse, TheResponseIsThatOfAPlainWalkIntoRealDrivers)
{
    DriverModel woofer;
    woofer.re = 5.6;
    woofer.le = 0.9;
    woofer.fs = 38;
    woofer.qms = 3.2;
    woofer.qes = 0.45;
    woofer.sensitivity = 88;
    network::Network circuit =
        crossover_2way_12db::network(*crossover_2way_12db::design(k2way));
    circuit.branches[0].load.driver = DriverLoad::fromModel(woofer);
    circuit.branches[1].polarity = -circuit.branches[1].polarity;
    circuit.branches[1].load.assumedLevelDb = 3.5;

    const std::span<const double> sheet = network::sheetFrequencies();
    const std::vector<double> offTheSheet{17.3, 250, 2500, 31000};
    for (const std::span<const double> frequencies : {sheet, std::span<const double>(offTheSheet)}) {
        network::CircuitResponse r;
        network::respond(circuit, frequencies, r);
        const std::size_t n = frequencies.size();
        ASSERT_EQ(r.n, n);
        ASSERT_EQ(r.branches, 2u);
        EXPECT_TRUE(r.missing.empty());
        for (std::size_t k = 0; k < n; ++k) {
            SCOPED_TRACE(std::to_string(frequencies[k]) + " Hz");
            const Plain p = plainResponse(circuit, frequencies[k]);
            for (std::size_t b = 0; b < 2; ++b) {
                expectClose(r.hr[b * n + k], p.outputs[b], true, "output");
                expectClose(r.hi[b * n + k], p.outputs[b], false, "output");
                EXPECT_NEAR(r.oneOverNorm[b * n + k] * std::norm(p.outputs[b]), 1.0, 1e-12);
            }
            expectClose(r.sr[k], p.sum, true, "sum");
            expectClose(r.si[k], p.sum, false, "sum");
            expectClose(r.ar[k], p.admittance, true, "admittance");
            expectClose(r.ai[k], p.admittance, false, "admittance");
        }
    }
}

TEST(CircuitResponse, AMeasuredDriversMissingValuesLeaveItsBranchTheSumAndTheAdmittanceWithout)
{
    // An impedance measured from 100 Hz to 10 kHz: 6 Ohm and a coil of 0.4 mH.
    Measurement zma{MeasurementKind::Impedance, {}, {}, {}};
    for (int k = 0; k <= 40; ++k) {
        const double f = 100 * std::pow(100.0, k / 40.0);
        const Complex z(6.0, kTwoPi * f * 0.4e-3);
        zma.frequencies.push_back(f);
        zma.magnitudes.push_back(std::abs(z));
        zma.phasesDegrees.push_back(std::arg(z) * 180 / std::numbers::pi);
    }
    network::Network circuit =
        crossover_2way_12db::network(*crossover_2way_12db::design(k2way));
    circuit.branches[0].load.driver = DriverLoad::fromMeasurements(NamedMeasurement{"w.zma", zma}, std::nullopt);

    const std::vector<double> frequencies{50, 1000, 20000};
    for (const std::span<const double> on : {network::sheetFrequencies(), std::span<const double>(frequencies)}) {
        network::CircuitResponse r;
        network::respond(circuit, on, r);
        const std::size_t n = on.size();
        ASSERT_EQ(r.missing.size(), 2 * n);
        for (std::size_t k = 0; k < n; ++k) {
            SCOPED_TRACE(std::to_string(on[k]) + " Hz");
            const bool measured = on[k] >= 100 && on[k] <= 10000;
            if (std::abs(std::log(on[k] / 100)) < 1e-9 || std::abs(std::log(on[k] / 10000)) < 1e-9)
                continue; // at the file's very ends, either is right
            EXPECT_EQ(r.missing[k], measured ? 0 : 1);
            EXPECT_EQ(r.missing[n + k], 0);
            EXPECT_FALSE(std::isnan(r.hr[n + k]) || std::isnan(r.hi[n + k]));
            for (const double value : {r.hr[k], r.hi[k], r.oneOverNorm[k], r.sr[k], r.si[k], r.ar[k], r.ai[k]})
                EXPECT_EQ(std::isnan(value), !measured);
            if (measured) {
                const Plain p = plainResponse(circuit, on[k]);
                expectClose(r.hr[k], p.outputs[0], true, "output");
                expectClose(r.sr[k], p.sum, true, "sum");
                expectClose(r.ai[k], p.admittance, false, "admittance");
            }
        }
    }
}

} // namespace
