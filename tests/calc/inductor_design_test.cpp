// The inductor design: Y, Z, X, r (mm), the turns N and the wire diameter d
// (mm) from the inductance L (mH) and the driver impedance Rt (Ohm).
#include "calc/inductor_design.h"
#include "recalculation_test_support.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

// Expected texts: y, z, x, r, n, d.
const zp::test::RowChecker<2> check{&zp::inductor_design::recalculate, {"l", "rt"}};

TEST(InductorDesign, WorkedExamples)
{
    check({
        // √(0.00015 ÷ 0.24) = 0.025 exactly: the dimensions are exact decimals.
        {u"0.15", u"8", {"6.650000", "5.985000", "9.975000", "6.650000", "92.022084", "0.574814"}},
        // The same ratio L/Rt: the same dimensions, other turns and wire.
        {u"0.5", u"4", {"17.170226", "15.453204", "25.755339", "17.170226", "104.557274", "1.392358"}},
    });
}

TEST(InductorDesign, WireDiameterIsTwiceTheRootOfTheCopperShareOfATurn)
{
    // d = 2·√(0.6·Z·Y / (π·N)): Z = 15.453204…, Y = 17.170226…, N = 147.866315…
    // give 1.1708…; a square instead of the root would give 0.6525.
    check({
        {u"1", u"8", {"17.170226", "15.453204", "25.755339", "17.170226", "147.866315", "1.170829"}},
        {u"2", u"8", {"24.282367", "21.854130", "36.423550", "24.282367", "175.843674", "1.518377"}},
        {u"1", u"4", {"24.282367", "21.854130", "36.423550", "24.282367", "124.340255", "1.805665"}},
        {u"0.001", u"8", {"0.542970", "0.488673", "0.814455", "0.542970", "26.294762", "0.087800"}},
    });
}

// The turns N are shown as stored in six bytes: kept in extended precision
// they would show "4483.980390" here (worked out with the model in
// tests/calc/model).
TEST(InductorDesign, TheTurnsAreShownAsStored)
{
    check({
        {u"9020", u"750", {"168.419994", "151.577994", "252.629990", "168.419994", "4483.980389", "2.085517"}},
    });
}

TEST(InductorDesign, TypedExtremesStayInRange)
{
    check({
        {u"999999999", u".00001",
         {"485647334.078613", "437082600.670898", "728471001.118164", "485647334.078613", "879.218372", "13580775.534424"}},
        {u".00000001", u"999999", {"0.000005", "0.000004", "0.000007", "0.000005", "27.803319", "0.000001"}},
        {u".00000001", u".00001", {"1.535752", "1.382177", "2.303628", "1.535752", "0.049442", "5.726966"}},
    });
}

TEST(InductorDesign, TextsReadAsTheConversionReadsThem)
{
    const Texts twelve{"59.479408", "53.531467", "89.219112", "59.479408", "275.210223", "2.972941"};
    check({
        {u"1.2.3", u"8", twelve}, // L = 12
        {u"12", u"8", twelve},
        {u"1.", u"8.", {"17.170226", "15.453204", "25.755339", "17.170226", "147.866315", "1.170829"}},
    });
}

TEST(InductorDesign, EmptyAndInvalidInputs)
{
    const Texts empty{"<empty>"}, cleared{"<cleared>"};
    check({
        {u"", u"8", empty},
        {u"1", u"", empty},
        {u"0", u"8", cleared},
        {u".", u"8", cleared},
        {u"0.000", u"8", cleared},
        {u"1", u"0", cleared},
        {u"1", u".", cleared},
        {u"-1", u"8", cleared},
    });
}

TEST(InductorDesign, PastedExponentsReachTheFaults)
{
    check({
        {u"1e39", u"8", {"Floating point overflow"}}, // L itself cannot be stored
        {u"1", u"1e39", {"Floating point overflow"}},
        // L in henries falls below the 6-byte range and is stored as 0: every
        // dimension and the turns become 0, and the wire is 0 / 0.
        {u"1e-38", u"8", {"Invalid floating point operation"}},
        // Rc falls below the 6-byte range and is stored as 0: L / 0.
        {u"1", u"1e-38", {"Floating point division by zero"}},
    });
}

} // namespace
