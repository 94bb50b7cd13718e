// The three-way 6 dB crossover: L1, L2, C1, C2 from f1, f2, Rv, Rs and Rh,
// written to edit1, Edit2, Edit3, Edit4.
#include "calc/crossover_3way_6db.h"
#include "recalculation_test_support.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

// Expected texts: edit1 (L1), Edit2 (L2), Edit3 (C1), Edit4 (C2).
const zp::test::RowChecker<5> check{&zp::crossover_3way_6db::recalculate, {"fd1", "fd2", "rv", "rs", "rh"}};

const Texts empty{"<empty>"}, cleared{"<cleared>"}, overflow{"Floating point overflow"};

TEST(Crossover3Way6dB, WorkedExamples)
{
    check({
        {u"500", u"4000", u"6", u"8", u"4", {"1.2732", "0.3183", "39.7887", "6.6315"}},
        {u"300", u"3000", u"4", u"6", u"8", {"4.2441", "0.3183", "88.4194", "13.2629"}},
        {u"500", u"5000", u"8", u"8", u"8", {"2.5465", "0.2546", "39.7887", "3.9789"}},
    });
}

TEST(Crossover3Way6dB, TheLowerFrequencyMayNotExceedTheUpper)
{
    check({
        {u"1000.001", u"1000", u"8", u"8", u"8", cleared},
        {u"4000", u"500", u"6", u"8", u"4", cleared},
        {u"1000", u"1000.001", u"8", u"8", u"8", {"1.2732", "1.2732", "19.8944", "19.8943"}},
        // Equal frequencies pass.
        {u"2000", u"2000", u"8", u"8", u"8", {"0.6366", "0.6366", "9.9472", "9.9472"}},
        // The order is tested on the stored values: these two differ only
        // beyond the 6-byte precision, so they count as equal.
        {u"1000.0000000001", u"1000", u"8", u"8", u"8", {"1.2732", "1.2732", "19.8944", "19.8944"}},
    });
}

TEST(Crossover3Way6dB, TextsReadAsTheConversionReadsThem)
{
    check({
        {u"500", u"4000", u"6", u"8.", u"4", {"1.2732", "0.3183", "39.7887", "6.6315"}}, // "8." is 8
        {u"1.2.3", u"12", u"8", u"8", u"8", {"106.1033", "106.1033", "1657.8640", "1657.8640"}}, // f1 = 12
    });
}

TEST(Crossover3Way6dB, InputsAndResultsKeepTheSixBytePrecision)
{
    check({
        {u".164388", u".164388", u"701073", u"701073", u"701073",
         {"678755343.5674", "678755343.5674", "1.3810", "1.3810"}},
        {u".53016923", u".53016923", u"4.12", u"4.12", u"4.12", {"1236.8095", "1236.8095", "72863.2262", "72863.2262"}},
        {u".2173", u".2173", u"0.0932", u"0.0932", u"0.0932", {"68.2616", "68.2616", "7858587.4976", "7858587.4976"}},
    });
}

TEST(Crossover3Way6dB, ExtremeTypedInputs)
{
    check({
        {u"1000", u"99999999", u"8", u"8", u"8", {"1.2732", "0.0000", "19.8944", "0.0002"}},
        {u"0.000001", u"0.000001", u"0.0001", u"0.0001", u"0.0001",
         {"15915.4943", "15915.4943", "1591549430921216.0000", "1591549430921216.0000"}},
    });
}

TEST(Crossover3Way6dB, EmptyAndInvalidInputs)
{
    check({
        {u"", u"4000", u"6", u"8", u"4", empty},
        {u"500", u"", u"6", u"8", u"4", empty},
        {u"500", u"4000", u"", u"8", u"4", empty},
        {u"500", u"4000", u"6", u"", u"4", empty},
        {u"500", u"4000", u"6", u"8", u"", empty},
        {u"4000", u"500", u"6", u"8", u"", empty}, // the empty field wins over the order
        {u"0", u"4000", u"6", u"8", u"4", cleared},
        {u"500", u".", u"6", u"8", u"4", cleared},
        {u"500", u"4000", u"0", u"8", u"4", cleared},
        {u"500", u"4000", u"6", u"0.00", u"4", cleared},
        {u"500", u"4000", u"6", u"8", u"0", cleared},
        {u"-500", u"4000", u"6", u"8", u"4", cleared},     // pasted sign
        {u"500", u"4000", u"6", u"8", u"1e-4000", cleared}, // stored as 0
    });
}

TEST(Crossover3Way6dB, PastedExponentsReachTheFaults)
{
    check({
        {u"1e-38", u"1e-38", u"8", u"8", u"8", overflow}, // L1 too large to store
        {u"500", u"4000", u"1e-38", u"8", u"8", overflow}, // C2 too large to store
        {u"500", u"1e39", u"6", u"8", u"4", overflow},     // f2 itself
        // Every input is stored before any is tested.
        {u"0", u"4000", u"6", u"8", u"1e39", overflow},
        {u"4000", u"500", u"6", u"8", u"1e39", overflow},
    });
}

} // namespace
