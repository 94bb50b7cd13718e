// Standard part values: the IEC 60063 series and the nearest value by ratio.
#include "calc/standard_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using zp::Series;

std::vector<double> valuesOf(Series series)
{
    const auto values = zp::seriesValues(series);
    return {values.begin(), values.end()};
}

TEST(StandardValues, TheSeriesHoldTheValuesOfTheStandard)
{
    EXPECT_EQ(valuesOf(Series::E6), (std::vector<double>{1.0, 1.5, 2.2, 3.3, 4.7, 6.8}));
    EXPECT_EQ(valuesOf(Series::E12), (std::vector<double>{1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2}));
    EXPECT_EQ(valuesOf(Series::E24),
              (std::vector<double>{1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0,
                                   3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1}));
    EXPECT_TRUE(valuesOf(Series::Exact).empty());
}

TEST(StandardValues, EachSeriesTakesEveryOtherValueOfTheNextFinerOne)
{
    const std::vector<double> e6 = valuesOf(Series::E6), e12 = valuesOf(Series::E12), e24 = valuesOf(Series::E24);
    for (std::size_t i = 0; i < e6.size(); ++i)
        EXPECT_EQ(e6[i], e12[2 * i]) << i;
    for (std::size_t i = 0; i < e12.size(); ++i)
        EXPECT_EQ(e12[i], e24[2 * i]) << i;
}

TEST(StandardValues, TheNearestValueIsNearestByRatio)
{
    struct Row {
        double value;
        Series series;
        double expected;
    } rows[] = {
        // The two-way 6 dB worked example: Lx 0.4244 mH, Cx 6.6315 µF.
        {0.42441318, Series::E12, 0.39},
        {6.63145596, Series::E12, 6.8},
        {0.42441318, Series::E6, 0.47},
        {0.42441318, Series::E24, 0.43},
        {6.63145596, Series::E24, 6.8},
        // 1.23 lies nearer 1.0 by difference but nearer 1.5 by ratio
        // (1.5/1.23 = 1.22 < 1.23).
        {1.23, Series::E6, 1.5},
        {1.22, Series::E6, 1.0},
        // Across a decade boundary, both ways.
        {9.6, Series::E12, 10.0},
        {0.0104, Series::E6, 0.01},
        {87.0, Series::E6, 100.0},
        // Values of the series themselves, in several decades.
        {150.0, Series::E6, 150.0},
        {0.0033, Series::E12, 0.0033},
        {91000.0, Series::E24, 91000.0},
        {1.0, Series::E24, 1.0},
        // A very large capacitor of a tiny frequency.
        {7957747154599936.0, Series::E12, 8.2e15},
    };
    for (const Row &row : rows) {
        const zp::StandardValue found = zp::nearestStandard(row.value, row.series);
        EXPECT_NEAR(found.value, row.expected, row.expected * 1e-12) << row.value;
        EXPECT_NEAR(found.deviationPercent, (row.expected - row.value) / row.value * 100.0, 1e-9) << row.value;
    }
}

TEST(StandardValues, TheDeviationIsInPercentOfTheComputedValue)
{
    // 6.8 / 6.63145596 = 1.025415…; 0.39 / 0.42441318 = 0.918916…
    EXPECT_NEAR(zp::nearestStandard(6.63145596, Series::E12).deviationPercent, 2.5416, 1e-4);
    EXPECT_NEAR(zp::nearestStandard(0.42441318, Series::E12).deviationPercent, -8.1084, 1e-4);
}

TEST(StandardValues, ExactAndUnusableValuesComeBackUnchanged)
{
    struct Row {
        double value;
        Series series;
    } rows[] = {{0.42441318, Series::Exact}, {0.0, Series::E12}, {-4.7, Series::E12}, {INFINITY, Series::E6}};
    for (const Row &row : rows) {
        const zp::StandardValue found = zp::nearestStandard(row.value, row.series);
        EXPECT_EQ(found.value, row.value);
        EXPECT_EQ(found.deviationPercent, 0.0);
    }
}

TEST(StandardValues, NoValueLiesFartherThanHalfAStepOfItsSeries)
{
    // The widest gaps between neighbours: E6 1.0 → 1.5, E12 1.2 → 1.5, E24
    // 1.3 → 1.5. No value is farther from its nearest than half of that, by ratio.
    struct Row {
        Series series;
        double widestHalfStep; // √(largest ratio of neighbours)
    } rows[] = {{Series::E6, std::sqrt(1.5)}, {Series::E12, std::sqrt(1.5 / 1.2)}, {Series::E24, std::sqrt(1.5 / 1.3)}};
    for (const Row &row : rows)
        for (double v = 0.01; v < 1000.0; v *= 1.0137) {
            const double ratio = zp::nearestStandard(v, row.series).value / v;
            EXPECT_LE(std::max(ratio, 1.0 / ratio), row.widestHalfStep * (1.0 + 1e-12)) << v;
        }
}

} // namespace

// √(4.7 · 6.8) is exactly halfway by ratio in double: it goes to the larger value.
TEST(StandardValues, AnExactTieGoesToTheLargerValue)
{
    const double tie = std::sqrt(4.7 * 6.8);
    ASSERT_EQ(std::log(tie / 4.7), std::log(6.8 / tie));
    EXPECT_DOUBLE_EQ(zp::nearestStandard(tie, Series::E6).value, 6.8);
}
