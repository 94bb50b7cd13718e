// The example drivers the program ships (resources/drivers, written by
// tools/example_drivers.cpp from models) read as measurements, and hold what
// their models say, checked against hand-worked values of those models.
#include "calc/measurement_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using namespace zp;

zp::Measurement readExample(const std::string &name, MeasurementKind kind)
{
    std::ifstream file(std::string(ZUVARIO_DRIVERS_DIR) + "/" + name, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const MeasurementReading reading = readMeasurement(name, bytes.str(), kind);
    EXPECT_TRUE(reading.measurement) << reading.refusal;
    return reading.measurement.value_or(Measurement{kind, {}, {}, {}});
}

} // namespace

// Each is read whole: 1/24 octave from 10 Hz to the first step past 40 kHz
// is 24·log2(4000) = 287.2 steps, so 289 points, the last 10·2¹² = 40960 Hz. The
// midrange's response comes without phase; the tweeter's is written with
// CRLF, semicolons and decimal commas.
TEST(ExampleDrivers, EveryFileReadsWithItsPointsAndPhase)
{
    struct Row {
        const char *name;
        MeasurementKind kind;
        bool phase;
    } rows[] = {
        {"basy.zma", MeasurementKind::Impedance, true},   {"basy.frd", MeasurementKind::Response, true},
        {"stredy.zma", MeasurementKind::Impedance, true}, {"stredy.frd", MeasurementKind::Response, false},
        {"vysky.zma", MeasurementKind::Impedance, true},  {"vysky.frd", MeasurementKind::Response, true},
    };
    for (const Row &row : rows) {
        const Measurement m = readExample(row.name, row.kind);
        EXPECT_EQ(m.frequencies.size(), 289u) << row.name;
        EXPECT_EQ(m.hasPhase(), row.phase) << row.name;
        EXPECT_NEAR(coveredRange(m).lowest, 10.0, 1e-9) << row.name;
        EXPECT_NEAR(coveredRange(m).highest, 40960.0, 0.01) << row.name;
    }
}

// The woofer (Re 6.4 Ohm, Qms 3.2, Qes 0.42, fs 38 Hz) peaks at its
// resonance at Re + Re·Qms/Qes = 6.4 + 48.76 = 55.16 Ohm; its coil (Le 0.8 mH,
// R2 3.5 Ohm ‖ L2 1.2 mH) adds some 0.5 Ohm of reactance there, which moves
// the magnitude by less than 0.01 Ohm. The grid's nearest points lie up to
// 1/48 octave off 38 Hz, where the peak is a little lower.
TEST(ExampleDrivers, TheWooferPeaksAtItsResonance)
{
    const Measurement m = readExample("basy.zma", MeasurementKind::Impedance);
    ASSERT_FALSE(m.magnitudes.empty());
    // Below 200 Hz: higher up the coil's rise passes it.
    const auto below = std::ranges::lower_bound(m.frequencies, 200.0) - m.frequencies.begin();
    const auto peak = std::max_element(m.magnitudes.begin(), m.magnitudes.begin() + below);
    const double at = m.frequencies[std::size_t(peak - m.magnitudes.begin())];
    EXPECT_NEAR(at, 38.0, 38.0 * 0.03); // within half a step of 1/24 octave
    EXPECT_GT(*peak, 54.0);
    EXPECT_LT(*peak, 55.2);
}

// The tweeter at 10 kHz: 91 dB, less the current its coil takes,
// |4.8 / (4.8 + j·2π·10⁴·0.05 mH)| = 4.8 / 5.737 → −1.549 dB, and its
// resonance at 900 Hz (Qts = 2·1.1/3.1 = 0.710) a decade below adds +0.001 dB:
// 89.45 dB, read from the file with decimal commas.
TEST(ExampleDrivers, TheTweetersLevelHoldsItsSensitivityLessItsCoil)
{
    const Measurement m = readExample("vysky.frd", MeasurementKind::Response);
    const double tenKilohertz[] = {10000.0};
    double level[1], phase[1];
    resample(m, tenKilohertz, level, phase);
    EXPECT_NEAR(level[0], 89.45, 0.01);
}
