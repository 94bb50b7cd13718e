// The sensitivity reduction: R1 and R2 (Ohm) of an L-pad from the reduction A
// (dB) and the driver resistance Rv, all in extended precision.
#include "recalculation_test_support.h"
#include "calc/sensitivity_reduction.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

const zp::test::RowChecker<2> check{&zp::sensitivity_reduction::recalculate, {"fd", "rv"}};

TEST(SensitivityReduction, WorkedExamples)
{
    check({
        {u"6", u"8", {"3.9905", "8.0381"}},
        {u"3", u"4", {"1.1682", "9.6961"}},
        {u"20", u"8", {"7.2000", "0.8889"}},
        {u"0.5", u"8", {"0.4475", "135.0126"}},
        // A very small reduction: a small R1, a very large R2.
        {u"0.0001", u"8", {"0.0001", "694867.1711"}},
    });
}

TEST(SensitivityReduction, FiftyDecibelsIsTheLimit)
{
    const Texts cleared{"<cleared>"};
    check({
        {u"50", u"8", {"7.9747", "0.0254"}},
        {u"50.", u"8", {"7.9747", "0.0254"}},
        {u"49.999", u"8", {"7.9747", "0.0254"}},
        {u"50.001", u"8", cleared},
        {u"50.01", u"8", cleared},
        {u"51", u"8", cleared},
        {u"1e9999", u"8", cleared}, // pasted: an infinite reduction is beyond the limit too
    });
}

TEST(SensitivityReduction, TextsReadAsTheConversionReadsThem)
{
    check({
        {u"6.", u"8", {"3.9905", "8.0381"}},
        {u"8.", u"8", {"4.8151", "5.2914"}},
        {u"8", u"8.", {"4.8151", "5.2914"}},
        {u"1.2.3", u"8", {"5.9905", "2.6836"}}, // A = 12
    });
}

TEST(SensitivityReduction, EmptyAndInvalidInputs)
{
    const Texts empty{"<empty>"}, cleared{"<cleared>"};
    check({
        {u"", u"8", empty},
        {u"6", u"", empty},
        {u"", u"", empty},
        {u"0", u"8", cleared},
        {u".", u"8", cleared},
        {u"6", u"0", cleared},
        {u"6", u".", cleared},
        {u"-6", u"8", cleared},      // pasted sign
        {u"1e-5000", u"8", cleared}, // below the extended range: 0
    });
}

TEST(SensitivityReduction, PastedExponentsReachTheFaults)
{
    check({
        // 10 / Rv is 0 for an infinite Rv: y / 0.
        {u"6", u"1e9999", {"Floating point division by zero"}},
        // u · Rv beyond the extended range.
        {u"6", u"1e3000", {"Floating point overflow"}},
        // A reduction far below what can be typed leaves Rv − u at 0.
        {u"1e-18", u"8", {"Floating point division by zero"}},
    });
}

} // namespace
