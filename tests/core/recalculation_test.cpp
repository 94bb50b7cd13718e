// A recalculation run the one way every caller runs it: from round to nearest
// with every flag clear, its fault caught and told as the window tells it,
// and the state clear again for the next run.
#include "core/recalculation.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>

namespace {

using zp::Ext;

// The state a careless earlier computation leaves behind: rounding upwards,
// and the flags that a checked operation reads as its own fault.
void dirtyFloatingPoint()
{
    std::fesetround(FE_UPWARD);
    std::feraiseexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID | FE_INEXACT);
}

bool floatingPointClear() { return std::fetestexcept(FE_ALL_EXCEPT) == 0 && std::fegetround() == FE_TONEAREST; }

TEST(Recalculation, AFaultGivesItsMessageWithAFullStopAndLeavesTheStateClear)
{
    struct Row {
        const char *what;
        Ext (*evaluate)();
        const char *fault;
    };
    const Row kRows[] = {
        {"1 / 0", [] { return Ext(1) / Ext(0); }, "Floating point division by zero."},
        {"LDBL_MAX * 2", [] { return Ext(LDBL_MAX) * Ext(2); }, "Floating point overflow."},
        {"sqrt(-1)", [] { return sqrt(Ext(-1)); }, "Invalid floating point operation."},
    };
    for (const Row &row : kRows) {
        dirtyFloatingPoint();
        bool clearAtStart = false;
        const zp::Guarded<Ext> run = zp::guarded([&] {
            clearAtStart = floatingPointClear();
            return row.evaluate();
        });
        EXPECT_TRUE(clearAtStart) << row.what;
        EXPECT_FALSE(run.value) << row.what;
        EXPECT_EQ(run.fault, row.fault) << row.what;
        EXPECT_TRUE(floatingPointClear()) << row.what;
    }
}

// Whether the last run of `thirds` found the state clear at its start.
bool thirdsStartedClear = false;

// Three results from the texts "1" and "3": 1/3 and 2/3 with four decimals,
// both inexact (computed from the texts, so the flag is raised as it runs),
// and the number of inputs.
zp::Outcome thirds(zp::InputTexts inputs)
{
    thirdsStartedClear = floatingPointClear();
    if (zp::anyEmpty(inputs))
        return zp::Outcome::empty();
    zp::Outcome outcome = zp::Outcome::results();
    const Ext a = zp::TextToValue(inputs[0]).value, b = zp::TextToValue(inputs[1]).value;
    outcome.add(zp::FormatFixed((a / b).value(), 1, 4));
    outcome.add(zp::FormatFixed((a * Ext(2) / b).value(), 1, 4));
    outcome.add(std::to_string(inputs.size()));
    return outcome;
}

TEST(Recalculation, ARunThatEndsGivesItsOutcomeFromACleanStart)
{
    const std::u16string_view inputs[] = {u"1", u"3"};
    dirtyFloatingPoint();
    const zp::Guarded<zp::Outcome> run = zp::guarded(&thirds, inputs);
    EXPECT_TRUE(thirdsStartedClear);
    ASSERT_TRUE(run.value);
    EXPECT_TRUE(run.fault.empty()) << run.fault;
    EXPECT_EQ(run.value->kind, zp::Outcome::Kind::Results);
    ASSERT_EQ(run.value->count, 3);
    EXPECT_EQ(run.value->texts[0], "0.3333");
    EXPECT_EQ(run.value->texts[1], "0.6667");
    EXPECT_EQ(run.value->texts[2], "2");
    EXPECT_TRUE(floatingPointClear());

    const std::u16string_view oneEmpty[] = {u"1", u""};
    const zp::Guarded<zp::Outcome> empty = zp::guarded(&thirds, oneEmpty);
    ASSERT_TRUE(empty.value);
    EXPECT_EQ(empty.value->kind, zp::Outcome::Kind::Empty);
    EXPECT_TRUE(empty.fault.empty());
}

} // namespace
