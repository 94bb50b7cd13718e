// The two-way 12 dB crossover: L, C, L1, C1 from f, Rv and Rh, written to
// Edit1 (L), Edit2 (C), Edit3 (L1), Edit4 (C1).
#include "calc/crossover_2way_12db.h"
#include "recalculation_test_support.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

// Expected texts: Edit1 (L), Edit2 (C), Edit3 (L1), Edit4 (C1).
const zp::test::RowChecker<3> check{&zp::crossover_2way_12db::recalculate, {"fd", "rv", "rh"}};

const Texts empty{"<empty>"}, cleared{"<cleared>"}, overflow{"Floating point overflow"};

TEST(Crossover2Way12dB, WorkedExamples)
{
    check({
        {u"2500", u"6", u"4", {"0.5093", "7.9577", "0.7639", "5.3052"}},
        {u"4000", u"6", u"8", {"0.6366", "2.4868", "0.4775", "3.3157"}},
        {u"3000", u"8", u"8", {"0.8488", "3.3157", "0.8488", "3.3157"}},
        {u"1000", u"8", u"8", {"2.5465", "9.9472", "2.5465", "9.9472"}},
        {u"100", u"8", u"8", {"25.4648", "99.4718", "25.4648", "99.4718"}},
    });
}

TEST(Crossover2Way12dB, EachPairFollowsItsOwnDriver)
{
    // L and C depend on Rh only, L1 and C1 on Rv only.
    check({
        {u"3000", u"4", u"8", {"0.8488", "3.3157", "0.4244", "6.6315"}},
        {u"3000", u"8", u"4", {"0.4244", "6.6315", "0.8488", "3.3157"}},
    });
}

TEST(Crossover2Way12dB, TextsReadAsTheConversionReadsThem)
{
    check({
        {u"2500", u"8.", u"4", {"0.5093", "7.9577", "1.0186", "3.9789"}}, // "8." is 8
        {u"1.2.3", u"8", u"8", {"212.2066", "828.9320", "212.2066", "828.9320"}}, // f = 12
        {u"03000", u"008", u"8.000", {"0.8488", "3.3157", "0.8488", "3.3157"}},
    });
}

TEST(Crossover2Way12dB, InputsAndResultsKeepTheSixBytePrecision)
{
    // Large results show digits that only come out when every input is stored
    // as a 6-byte real before use and every result before it is written.
    check({
        {u".164388", u"701073", u"701073", {"1357510687.1348", "0.6905", "1357510687.1348", "0.6905"}},
        {u".09", u"901", u"901", {"3186635.6384", "981.3475", "3186635.6384", "981.3475"}},
        {u".02", u"04.904", u"04.904", {"78049.5841", "811352.6870", "78049.5841", "811352.6870"}},
    });
}

TEST(Crossover2Way12dB, ExtremeTypedInputs)
{
    check({
        {u"999999999", u"8", u"8", {"0.0000", "0.0000", "0.0000", "0.0000"}},
        {u"0.0000001", u"0.0001", u"0.0001",
         {"318309.8862", "7957747154599936.0000", "318309.8862", "7957747154599936.0000"}},
    });
}

TEST(Crossover2Way12dB, EmptyAndInvalidInputs)
{
    check({
        {u"", u"8", u"8", empty},
        {u"3000", u"", u"8", empty},
        {u"3000", u"8", u"", empty},
        {u"", u"0", u"abc", empty}, // the empty field wins over the invalid ones
        {u"0", u"8", u"8", cleared},
        {u".", u"8", u"8", cleared},
        {u"0.00", u"8", u"8", cleared},
        {u"3000", u"0", u"8", cleared},
        {u"3000", u"8", u"0", cleared},
        {u"-5", u"8", u"8", cleared},      // pasted sign
        {u"abc", u"8", u"8", cleared},     // nothing read: 0
        {u"1e-4000", u"8", u"8", cleared}, // below the 6-byte range: stored as 0
    });
}

TEST(Crossover2Way12dB, PastedExponentsReachTheFaults)
{
    check({
        {u"1e-38", u"8", u"8", overflow},   // L too large to store
        {u"3000", u"8", u"1e-38", overflow}, // C too large to store
        {u"1e39", u"8", u"8", overflow},    // f itself
        {u"3000", u"1e9999", u"8", overflow},
        // Every input is stored before any is tested.
        {u"0", u"8", u"1e39", overflow},
    });
}

} // namespace
