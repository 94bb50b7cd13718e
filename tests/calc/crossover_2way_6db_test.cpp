// The two-way 6 dB crossover: Lx (mH) and Cx (µF) from f, Rv and Rh.
#include "calc/crossover_2way_6db.h"
#include "recalculation_test_support.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

const zp::test::RowChecker<3> check{&zp::crossover_2way_6db::recalculate, {"fd", "rv", "rh"}};

TEST(Crossover2Way6dB, WorkedExamples)
{
    check({
        {u"3000", u"8", u"8", {"0.4244", "6.6315"}},
        {u"2500", u"6", u"4.5", {"0.2865", "10.6103"}},
        {u"4000", u"4", u"8", {"0.3183", "9.9472"}},
        {u"1000", u"8", u"8", {"1.2732", "19.8944"}},
        {u"100", u"8", u"8", {"12.7324", "198.9437"}},
        {u"350", u"4", u"8", {"3.6378", "113.6821"}},
    });
}

TEST(Crossover2Way6dB, TextsReadAsTheConversionReadsThem)
{
    check({
        {u"3000", u"8.", u"8", {"0.4244", "6.6315"}},       // "8." is 8
        {u"1.2.3", u"8", u"8", {"106.1033", "1657.8640"}},   // f = 12
        {u"03000", u"008", u"8.000", {"0.4244", "6.6315"}},
    });
}

TEST(Crossover2Way6dB, EachResultFollowsItsOwnDriver)
{
    // Lx depends on Rh only, Cx on Rv only.
    check({
        {u"3000", u"4", u"8", {"0.4244", "13.2629"}},
        {u"3000", u"8", u"4", {"0.2122", "6.6315"}},
    });
}

TEST(Crossover2Way6dB, ExtremeTypedInputs)
{
    check({
        // Below 0.00005 shows as 0.0000.
        {u"999999999", u"999999", u"999999", {"0.1592", "0.0000"}},
        // Large results in fixed-point form with the 6-byte precision.
        {u"0.0000001", u"0.0001", u"0.0001", {"159154.9431", "15915494309199872.0000"}},
    });
}

// Rh and Lx are used as stored in six bytes: in each row the shown digits
// change if that one quantity stayed in extended precision (the texts were
// worked out with the model in tests/calc/model).
TEST(Crossover2Way6dB, TheBassImpedanceAndTheCoilAreUsedAsStored)
{
    check({
        {u".0000001", u"8", u"0.3", {"477464829.2764", "198943678865.0000"}}, // Rh: ...2759 unstored
        {u".4150", u"8", u"415629", {"159396168.2949", "47938.2359"}},         // Lx: ...2948 unstored
    });
}

TEST(Crossover2Way6dB, EmptyAndInvalidInputs)
{
    const Texts empty{"<empty>"}, cleared{"<cleared>"};
    check({
        {u"", u"8", u"8", empty},
        {u"3000", u"", u"8", empty},
        {u"3000", u"8", u"", empty},
        {u"0", u"8", u"8", cleared},
        {u".", u"8", u"8", cleared},
        {u"0.00", u"8", u"8", cleared},
        {u"3000", u"0", u"8", cleared},
        {u"3000", u"8", u"0", cleared},
        {u"-5", u"8", u"8", cleared},        // pasted sign
        {u"1e-4000", u"8", u"8", cleared},   // below the 6-byte range: stored as 0
        {u"abc", u"8", u"8", cleared},
    });
}

TEST(Crossover2Way6dB, PastedExponentsReachTheFaults)
{
    check({
        {u"1e-38", u"8", u"8", {"Floating point overflow"}}, // Lx too large to store
        {u"1e39", u"8", u"8", {"Floating point overflow"}},  // f itself
        {u"3000", u"1e9999", u"8", {"Floating point overflow"}},
    });
}

} // namespace
