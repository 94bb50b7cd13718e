// The three-way 12 dB crossover: eight parts from f1, f2, Rv, Rs and Rh,
// written to edit1 (L1), Edit2 (L2), Edit3 (C1), Edit4 (C2), Edit5 (L1s),
// Edit6 (L2s), Edit7 (C1s), Edit8 (C2s).
#include "calc/crossover_3way_12db.h"
#include "recalculation_test_support.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

// Expected texts: L1, L2, C1, C2, L1s, L2s, C1s, C2s.
const zp::test::RowChecker<5> check{&zp::crossover_3way_12db::recalculate, {"fd1", "fd2", "rv", "rs", "rh"}};

const Texts empty{"<empty>"}, cleared{"<cleared>"}, overflow{"Floating point overflow"};

TEST(Crossover3Way12dB, WorkedExamples)
{
    check({
        {u"500", u"4000", u"6", u"8", u"4",
         {"2.5465", "0.4775", "39.7887", "3.3157", "5.0930", "0.6366", "19.8944", "2.4868"}},
        {u"300", u"3000", u"4", u"6", u"8",
         {"8.4883", "0.4244", "33.1573", "6.6315", "6.3662", "0.6366", "44.2097", "4.4210"}},
        {u"500", u"5000", u"8", u"8", u"8",
         {"5.0930", "0.5093", "19.8944", "1.9894", "5.0930", "0.5093", "19.8944", "1.9894"}},
    });
}

TEST(Crossover3Way12dB, TheLowerFrequencyMayNotExceedTheUpper)
{
    check({
        {u"1000.01", u"1000", u"8", u"8", u"8", cleared},
        {u"4000", u"500", u"6", u"8", u"4", cleared},
        {u"1000", u"1000.01", u"8", u"8", u"8",
         {"2.5465", "2.5465", "9.9472", "9.9471", "2.5465", "2.5465", "9.9472", "9.9471"}},
        // Equal frequencies pass.
        {u"2000", u"2000", u"8", u"8", u"8",
         {"1.2732", "1.2732", "4.9736", "4.9736", "1.2732", "1.2732", "4.9736", "4.9736"}},
        // The order is tested on the stored values: these two differ only
        // beyond the 6-byte precision, so they count as equal.
        {u"1000.0000000001", u"1000", u"8", u"8", u"8",
         {"2.5465", "2.5465", "9.9472", "9.9472", "2.5465", "2.5465", "9.9472", "9.9472"}},
    });
}

TEST(Crossover3Way12dB, TextsReadAsTheConversionReadsThem)
{
    check({
        {u"500", u"4000", u"6", u"8.", u"4", // "8." is 8
         {"2.5465", "0.4775", "39.7887", "3.3157", "5.0930", "0.6366", "19.8944", "2.4868"}},
        {u"1.2.3", u"12", u"8", u"8", u"8", // f1 = 12
         {"212.2066", "212.2066", "828.9320", "828.9320", "212.2066", "212.2066", "828.9320", "828.9320"}},
    });
}

TEST(Crossover3Way12dB, InputsAndResultsKeepTheSixBytePrecision)
{
    check({
        {u".036756", u".036756", u"9203", u"9203", u"9203",
         {"79698712.6604", "79698712.6604", "235.2515", "235.2515", "79698712.6604", "79698712.6604", "235.2515",
          "235.2515"}},
        {u"8", u"8", u"86891", u"86891", u"86891",
         {"3457283.0401", "3457283.0401", "0.1145", "0.1145", "3457283.0401", "3457283.0401", "0.1145", "0.1145"}},
        {u".02", u".02", u".0972", u".0972", u".0972",
         {"1546.9860", "1546.9860", "40934913.3466", "40934913.3466", "1546.9860", "1546.9860", "40934913.3466",
          "40934913.3466"}},
        {u"01.5136", u"01.5136", u".1262", u".1262", u".1262",
         {"26.5398", "26.5398", "416600.3802", "416600.3802", "26.5398", "26.5398", "416600.3802", "416600.3802"}},
    });
}

TEST(Crossover3Way12dB, ExtremeTypedInputs)
{
    check({
        {u"1000", u"9999999", u"8", u"8", u"8",
         {"2.5465", "0.0003", "9.9472", "0.0010", "2.5465", "0.0003", "9.9472", "0.0010"}},
        {u"0.00001", u"0.00001", u"0.001", u"0.001", u"0.001",
         {"31830.9886", "31830.9886", "7957747154600.0000", "7957747154600.0000", "31830.9886", "31830.9886",
          "7957747154600.0000", "7957747154600.0000"}},
    });
}

TEST(Crossover3Way12dB, EmptyAndInvalidInputs)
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

TEST(Crossover3Way12dB, PastedExponentsReachTheFaults)
{
    check({
        {u"1e-38", u"1e-38", u"8", u"8", u"8", overflow}, // L1 too large to store
        {u"500", u"4000", u"1e-38", u"8", u"4", overflow}, // C2 too large to store
        {u"500", u"4000", u"6", u"8", u"1e-38", overflow}, // C1 too large to store
        {u"500", u"1e39", u"6", u"8", u"4", overflow},     // f2 itself
        // Every input is stored before any is tested.
        {u"0", u"4000", u"6", u"8", u"1e39", overflow},
        {u"4000", u"500", u"6", u"8", u"1e39", overflow},
    });
}

} // namespace
