// Checked extended arithmetic: 64-bit significands rounded to nearest, ties
// to even; division by zero, overflow and invalid operations are faults that
// stop the evaluation where they happen; underflow and inexact results pass.
#include "core/numeric.h"

#include "core_test_support.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <string>

namespace {

using zp::ArithmeticFault;
using zp::Ext;
using zp_test::Hex;
using zp_test::kInf;
using Kind = ArithmeticFault::Kind;

class ExtArithmetic : public ::testing::Test {
protected:
    void SetUp() override { zp::ResetFloatingPoint(); }
    void TearDown() override { zp::ResetFloatingPoint(); }
};

struct FaultRow {
    const char *what;
    Ext (*evaluate)();
    Kind kind;
    const char *message;
};

TEST_F(ExtArithmetic, FaultsAndTheirMessages)
{
    const FaultRow kRows[] = {
        {"1 / 0", [] { return Ext(1) / Ext(0); }, Kind::DivisionByZero, "Floating point division by zero"},
        {"-1 / 0", [] { return Ext(-1) / Ext(0); }, Kind::DivisionByZero, "Floating point division by zero"},
        {"0 / 0", [] { return Ext(0) / Ext(0); }, Kind::InvalidOperation, "Invalid floating point operation"},
        {"inf - inf", [] { return Ext(kInf) - Ext(kInf); }, Kind::InvalidOperation, "Invalid floating point operation"},
        {"inf + -inf", [] { return Ext(kInf) + Ext(-kInf); }, Kind::InvalidOperation, "Invalid floating point operation"},
        {"inf * 0", [] { return Ext(kInf) * Ext(0); }, Kind::InvalidOperation, "Invalid floating point operation"},
        {"inf / inf", [] { return Ext(kInf) / Ext(kInf); }, Kind::InvalidOperation, "Invalid floating point operation"},
        {"sqrt(-1)", [] { return sqrt(Ext(-1)); }, Kind::InvalidOperation, "Invalid floating point operation"},
        {"ln(-1)", [] { return ln(Ext(-1)); }, Kind::InvalidOperation, "Invalid floating point operation"},
        {"ln(0)", [] { return ln(Ext(0)); }, Kind::DivisionByZero, "Floating point division by zero"},
        {"LDBL_MAX * 2", [] { return Ext(LDBL_MAX) * Ext(2); }, Kind::Overflow, "Floating point overflow"},
        {"-LDBL_MAX * 2", [] { return Ext(-LDBL_MAX) * Ext(2); }, Kind::Overflow, "Floating point overflow"},
        {"LDBL_MAX + LDBL_MAX", [] { return Ext(LDBL_MAX) + Ext(LDBL_MAX); }, Kind::Overflow, "Floating point overflow"},
        {"-LDBL_MAX - LDBL_MAX", [] { return Ext(-LDBL_MAX) - Ext(LDBL_MAX); }, Kind::Overflow, "Floating point overflow"},
        {"1 / 2^-16445", [] { return Ext(1) / Ext(0x1p-16445L); }, Kind::Overflow, "Floating point overflow"},
        {"exp(20000)", [] { return exp(Ext(20000)); }, Kind::Overflow, "Floating point overflow"},
    };
    for (const FaultRow &row : kRows) {
        try {
            const Ext r = row.evaluate();
            ADD_FAILURE() << row.what << ": no fault, gave " << Hex(r.value());
        } catch (const ArithmeticFault &fault) {
            EXPECT_EQ(fault.kind(), row.kind) << row.what;
            EXPECT_STREQ(fault.what(), row.message) << row.what;
        }
        zp::ResetFloatingPoint();
    }
}

struct SilentRow {
    const char *what;
    Ext (*evaluate)();
    long double expected;
};

// Underflow, inexact results and operations that keep an infinity are not faults.
TEST_F(ExtArithmetic, SilentResults)
{
    const SilentRow kRows[] = {
        {"exp(-20000)", [] { return exp(Ext(-20000)); }, 0.0L},
        {"LDBL_MIN / 4 (denormal)", [] { return Ext(LDBL_MIN) / Ext(4); }, 0x1p-16384L},
        {"2^-16445 / 2 (tie to even: 0)", [] { return Ext(0x1p-16445L) / Ext(2); }, 0.0L},
        {"3 * 2^-16445 / 2 (tie to even: 2 units)", [] { return Ext(0x3p-16445L) / Ext(2); }, 0x2p-16445L},
        {"LDBL_MIN * LDBL_MIN", [] { return Ext(LDBL_MIN) * Ext(LDBL_MIN); }, 0.0L},
        {"inf * 2", [] { return Ext(kInf) * Ext(2); }, kInf},
        {"inf + 1", [] { return Ext(kInf) + Ext(1); }, kInf},
        {"-inf - 1", [] { return Ext(-kInf) - Ext(1); }, -kInf},
        {"inf / 2", [] { return Ext(kInf) / Ext(2); }, kInf},
        {"-inf * 3", [] { return Ext(-kInf) * Ext(3); }, -kInf},
        {"1 / inf", [] { return Ext(1) / Ext(kInf); }, 0.0L},
        {"inf + inf", [] { return Ext(kInf) + Ext(kInf); }, kInf},
        {"sqrt(inf)", [] { return sqrt(Ext(kInf)); }, kInf},
        {"exp(inf)", [] { return exp(Ext(kInf)); }, kInf},
        {"ln(inf)", [] { return ln(Ext(kInf)); }, kInf},
        // 64-bit significands, to nearest
        {"1 / 3", [] { return Ext(1) / Ext(3); }, 0xAAAAAAAAAAAAAAABp-65L},
        {"2 / 3", [] { return Ext(2) / Ext(3); }, 0xAAAAAAAAAAAAAAABp-64L},
        {"1 + 2^-63 (exact)", [] { return Ext(1) + Ext(0x1p-63L); }, 0x8000000000000001p-63L},
        {"1 + 2^-64 (tie, to even)", [] { return Ext(1) + Ext(0x1p-64L); }, 1.0L},
        {"1 + 3 * 2^-65 (above the tie)", [] { return Ext(1) + Ext(0x3p-65L); }, 0x8000000000000001p-63L},
        {"1 + 3 * 2^-64 (tie, to even: up)", [] { return Ext(1) + Ext(0x3p-64L); }, 0x8000000000000002p-63L},
        {"sqrt(4)", [] { return sqrt(Ext(4)); }, 2.0L},
        {"sqrt(2)", [] { return sqrt(Ext(2)); }, 0xB504F333F9DE6484p-63L},
        {"ln(1)", [] { return ln(Ext(1)); }, 0.0L},
        {"exp(0)", [] { return exp(Ext(0)); }, 1.0L},
    };
    for (const SilentRow &row : kRows) {
        Ext r;
        ASSERT_NO_THROW(r = row.evaluate()) << row.what;
        EXPECT_EQ(r.value(), row.expected)
            << row.what << ": got " << Hex(r.value()) << ", expected " << Hex(row.expected);
    }
}

// A fault ends the evaluation where it happens: the overflow after the
// division by zero is never reached.
TEST_F(ExtArithmetic, FirstFaultStopsTheEvaluation)
{
    int stepsDone = 0;
    try {
        Ext q = Ext(1) / Ext(0);
        ++stepsDone;
        Ext big = Ext(LDBL_MAX) * Ext(2);
        ++stepsDone;
        (void)q;
        (void)big;
        ADD_FAILURE() << "no fault";
    } catch (const ArithmeticFault &fault) {
        EXPECT_EQ(fault.kind(), Kind::DivisionByZero);
        EXPECT_STREQ(fault.what(), "Floating point division by zero");
    }
    EXPECT_EQ(stepsDone, 0);

    // One expression: the overflow inside is evaluated first and ends it
    // before the division by zero outside.
    try {
        const Ext r = (Ext(LDBL_MAX) * Ext(4)) / Ext(0);
        ADD_FAILURE() << "no fault, gave " << Hex(r.value());
    } catch (const ArithmeticFault &fault) {
        EXPECT_EQ(fault.kind(), Kind::Overflow);
    }
    zp::ResetFloatingPoint();

    // After a fault and a reset the arithmetic works as before.
    EXPECT_EQ((Ext(1) / Ext(3)).value(), 0xAAAAAAAAAAAAAAABp-65L);
}

// The reset gives rounding to nearest and clear exception flags, whatever
// the state before.
TEST_F(ExtArithmetic, ResetRestoresRoundingToNearest)
{
    ASSERT_EQ(std::fesetround(FE_UPWARD), 0);
    volatile long double third = 1.0L;
    third = third / 3.0L; // raises the inexact flag
    zp::ResetFloatingPoint();
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
    EXPECT_EQ((Ext(1) / Ext(3)).value(), 0xAAAAAAAAAAAAAAABp-65L);
    // -1/3 to nearest: the same magnitude (upward rounding would differ)
    EXPECT_EQ((Ext(-1) / Ext(3)).value(), -0xAAAAAAAAAAAAAAABp-65L);
    EXPECT_EQ((Ext(2) / Ext(3)).value(), 0xAAAAAAAAAAAAAAABp-64L);
}

} // namespace
