// The inductance compensation: R (Ohm) and C (µF) from the driver impedance Z
// (Ohm) and the voice-coil inductance Le (mH), all in extended precision.
#include "calc/inductance_compensation.h"
#include "recalculation_test_support.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

const zp::test::RowChecker<2> check{&zp::inductance_compensation::recalculate, {"fd", "rv"}};

TEST(InductanceCompensation, WorkedExamples)
{
    check({
        {u"8", u"0.5", {"8.0000", "7.8125"}},
        {u"6", u"0.8", {"6.0000", "22.2222"}},
        {u"4", u"0.3", {"4.0000", "18.7500"}},
        {u"3.2", u"0.25", {"3.2000", "24.4141"}},
    });
}

TEST(InductanceCompensation, RRepeatsTheImpedance)
{
    check({
        {u"6.5", u"1", {"6.5000", "23.6686"}},
        {u"6.5", u"0.001", {"6.5000", "0.0237"}},
        {u"8.", u"0.5", {"8.0000", "7.8125"}},
        {u"1.2.3", u"0.5", {"12.0000", "3.4722"}}, // Z = 12
    });
}

TEST(InductanceCompensation, NoUpperLimit)
{
    check({
        // A capacitance below 0.00005 µF shows as 0.0000.
        {u"999999", u"0.0001", {"999999.0000", "0.0000"}},
        {u"999999", u"999999", {"999999.0000", "0.0010"}},
        {u"0.0001", u"999999", {"0.0001", "99999900000000000.0000"}},
    });
}

TEST(InductanceCompensation, EmptyAndInvalidInputs)
{
    const Texts empty{"<empty>"}, cleared{"<cleared>"};
    check({
        {u"", u"0.5", empty},
        {u"8", u"", empty},
        {u"0", u"0.5", cleared},
        {u".", u"0.5", cleared},
        {u"8", u"0", cleared},
        {u"8", u".", cleared},
        {u"-8", u"0.5", cleared},
    });
}

TEST(InductanceCompensation, PastedExponents)
{
    check({
        // Nothing is stored, so an infinite value is shown, not refused.
        {u"1e9999", u"1", {" +Inf", "0.0000"}},
        {u"8", u"1e9999", {"8.0000", " +Inf"}},
        // Both infinite: ∞ / ∞.
        {u"1e9999", u"1e9999", {"Invalid floating point operation"}},
        // Z · Z beyond the extended range.
        {u"1e3000", u"1", {"Floating point overflow"}},
    });
}

} // namespace
