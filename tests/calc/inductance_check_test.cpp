// The inductance check: the inductance L (mH, Wheeler's multilayer formula)
// and the wire diameter d (mm) from the winding Y, Z, X (mm) and the turns N.
#include "calc/inductance_check.h"
#include "recalculation_test_support.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

// Expected texts: Edit1 (L), Edit2 (d).
const zp::test::RowChecker<4> check{&zp::inductance_check::recalculate, {"y", "z", "x", "n"}};

TEST(InductanceCheck, WorkedExample)
{
    // P·N² = 0.288, S = 460: L = 0.288 / 460 · 1000 mH; d = 2·√(0.6·200/(100π)).
    check({{u"20", u"10", u"30", u"100", {"0.626086957", "1.236077446"}}});
}

TEST(InductanceCheck, TheDesignComesBack)
{
    // The design for L = 1 mH, Rt = 8 Ohm, typed in: the inductance within
    // 0.2 % and the same wire.
    check({{u"17.170226", u"15.453204", u"25.755339", u"147.86631", {"1.001113248", "1.170828652"}}});
}

TEST(InductanceCheck, TurnsScaleTheResults)
{
    // Twice the turns: four times the inductance, the wire 1/√2 as thick.
    check({
        {u"20", u"10", u"30", u"200", {"2.504347826", "0.874038744"}},
        {u"20", u"10", u"30", u"50", {"0.156521739", "1.748077489"}},
    });
}

TEST(InductanceCheck, EachDimensionHasItsOwnWeight)
{
    check({
        // Y and Z swapped: the same section Z·Y, a different S.
        {u"10", u"20", u"30", u"100", {"0.612765957", "1.236077446"}},
        // X doubled: X² in the numerator, 6X in S; the wire unchanged.
        {u"20", u"10", u"60", u"100", {"1.800000000", "1.236077446"}},
    });
}

// Z, X and N are each used as stored in six bytes: in each row the shown
// digits change if that one quantity stayed in extended precision (the texts
// were worked out with the model in tests/calc/model).
TEST(InductanceCheck, EachDimensionAndTheTurnsAreUsedAsStored)
{
    check({
        // Z: Edit1 would end in ...513; X: in ...573
        {u"9", u"3192544.992", u"137.4", u"1834170.", {"63658.041433454", "3.459399032"}},
        // Z alone: ...538
        {u"48", u"4000.009", u"2.79055977", u"267674", {"441.406794539", "0.740250472"}},
        // N: ...827
        {u"2.329", u"1", u"6085547.1", u"4.3", {"600.115575828", "0.643252083"}},
        // all three unstored: Edit2 would end in ...446
        {u"214", u"91590", u"8.799", u".73", {"0.000000001", "4528.977578454"}},
    });
}

TEST(InductanceCheck, TextsReadAsTheConversionReadsThem)
{
    check({
        {u"20.", u"10", u"30", u"100", {"0.626086957", "1.236077446"}},
        {u"1.2.3", u"10", u"30", u"100", {"0.742268041", "0.957461473"}}, // Y = 12
        {u"12", u"10", u"30", u"100", {"0.742268041", "0.957461473"}},
    });
}

TEST(InductanceCheck, TypedExtremes)
{
    check({
        // The thickest wire that can be typed fits the 6-byte range; the
        // inductance is too small for it and shows as 0.
        {u"99999999999", u"99999999999", u"1", u".00000001", {"0.000000000", "874038744465408.000000000"}},
        {u".0000000001", u".0000000001", u".0000000001", u"999999999", {"127.999999744", "0.000000000"}},
        {u"99999999999", u"99999999999", u"99999999999", u"999999999",
         {"127999999742785951000000.000000000", "2763953.197124481"}},
    });
}

TEST(InductanceCheck, EmptyAndInvalidInputs)
{
    const Texts empty{"<empty>"}, cleared{"<cleared>"};
    check({
        {u"", u"10", u"30", u"100", empty},
        {u"20", u"", u"30", u"100", empty},
        {u"20", u"10", u"", u"100", empty},
        {u"20", u"10", u"30", u"", empty},
        {u"0", u"10", u"30", u"100", cleared},
        {u"20", u"0", u"30", u"100", cleared},
        {u"20", u"10", u".", u"100", cleared},
        {u"20", u"10", u"30", u"0", cleared},
    });
}

TEST(InductanceCheck, PastedExponentsReachTheFaults)
{
    check({
        {u"1e39", u"1", u"1", u"1", {"Floating point overflow"}},
        {u"1", u"1", u"1", u"1e9999", {"Floating point overflow"}},
        // The inductance beyond the 6-byte range.
        {u"1", u"1", u"1e30", u"999999999", {"Floating point overflow"}},
    });
}

} // namespace
