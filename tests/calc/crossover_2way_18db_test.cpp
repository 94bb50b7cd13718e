// The two-way 18 dB crossover: L, C, L1, C1, L2, C2 from f, Rv and Rh, written
// to Edit1 to Edit6.
#include "calc/crossover_2way_18db.h"
#include "recalculation_test_support.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

// Expected texts: Edit1 (L), Edit2 (C), Edit3 (L1), Edit4 (C1), Edit5 (L2), Edit6 (C2).
const zp::test::RowChecker<3> check{&zp::crossover_2way_18db::recalculate, {"fd", "rv", "rh"}};

const Texts empty{"<empty>"}, cleared{"<cleared>"}, overflow{"Floating point overflow"};

TEST(Crossover2Way18dB, WorkedExamples)
{
    check({
        {u"3000", u"8", u"8", {"0.3183", "8.8419", "0.6366", "4.4210", "0.2122", "13.2629"}},
        {u"2500", u"6", u"8", {"0.2865", "10.6103", "0.7639", "7.0736", "0.2546", "21.2207"}},
        {u"800", u"8", u"4", {"1.1937", "66.3146", "1.1937", "16.5786", "0.3979", "49.7359"}},
        {u"1", u"8", u"8", {"954.9297", "26525.8238", "1909.8593", "13262.9119", "636.6198", "39788.7358"}},
    });
}

TEST(Crossover2Way18dB, L1AndC2AreThreeTimesTheStoredL2AndC1)
{
    // Here 3·L2 and 3·C1 taken from the stored values differ in the last shown
    // digit from the same products taken in extended precision.
    check({
        {u".06463", u"3.3", u"77523",
         {"6094.8241", "42.3540", "286357001.0825", "497485.9006", "95452333.6942", "1492457.7018"}},
        {u"0.0491805", u".0549", u"752331",
         {"133.2480", "5.7353", "3651971741.5859", "39297379.2720", "1217323913.8613", "117892137.8162"}},
    });
}

// f, Rv and L are each used as stored in six bytes: in each row the shown
// digits change if that one quantity stayed in extended precision (the texts
// were worked out with the model in tests/calc/model).
TEST(Crossover2Way18dB, InputsAndTheWooferCoilAreUsedAsStored)
{
    check({
        // f: Edit5 (L2) would end in ...9357
        {u"6.7", u"93679", u"858418",
         {"1668971.1844", "0.0369", "30586895.8073", "0.1690", "10195631.9358", "0.5071"}},
        // Rv: Edit6 (C2) would end in ...4044
        {u".78", u"0.061", u"433.",
         {"9.3350", "628.3135", "132527.0968", "2229997.8015", "44175.6989", "6689993.4045"}},
        // L: Edit1 would end in ...7508
        {u"00.4243", u"677391", u"8",
         {"190567038.7507", "62516.6718", "4501.2004", "0.3692", "1500.4001", "1.1075"}},
    });
}

TEST(Crossover2Way18dB, TextsReadAsTheConversionReadsThem)
{
    check({
        {u"3000.", u"8", u"8", {"0.3183", "8.8419", "0.6366", "4.4210", "0.2122", "13.2629"}}, // "3000." is 3000
        {u"5.", u"8", u"8", {"190.9859", "5305.1648", "381.9719", "2652.5824", "127.3240", "7957.7472"}},
        {u"1.2.3", u"8", u"8", {"79.5775", "2210.4853", "159.1549", "1105.2427", "53.0516", "3315.7280"}}, // f = 12
    });
}

TEST(Crossover2Way18dB, EmptyAndInvalidInputs)
{
    check({
        {u"", u"8", u"8", empty},
        {u"3000", u"", u"8", empty},
        {u"3000", u"8", u"", empty},
        {u"0", u"8", u"8", cleared},
        {u".", u"8", u"8", cleared},
        {u"3000", u"0", u"8", cleared},
        {u"3000", u"8", u"0.00", cleared},
        {u"-3000", u"8", u"8", cleared},      // pasted sign
        {u"3000", u"8", u"1e-4000", cleared}, // stored as 0
    });
}

TEST(Crossover2Way18dB, PastedExponentsReachTheFaults)
{
    check({
        {u"1e-38", u"8", u"8", overflow}, // L too large to store
        {u"3000", u"1e-38", u"8", overflow}, // C1 too large to store
        {u"3000", u"8", u"1e-38", overflow}, // C too large to store
        {u"3000", u"1e9999", u"8", overflow}, // Rv itself
        // Every input is stored before any is tested.
        {u"0", u"8", u"1e39", overflow},
    });
}

} // namespace
