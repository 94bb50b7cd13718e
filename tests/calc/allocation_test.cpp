// A recalculation allocates nothing but its temporary texts: a result text of
// up to 15 characters lives inside its string, so a worked example of any
// calculator allocates nothing at all.
#include "calc/calculator_table.h"
#include "worked_examples.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> counting{false};
std::atomic<int> allocations{0};
} // namespace

// The replacements pair malloc with free themselves.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void *operator new(std::size_t size)
{
    if (counting)
        ++allocations;
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
// The library's nothrow form (std::stable_sort's buffer) must come from the
// same malloc as the delete above frees into.
void *operator new(std::size_t size, const std::nothrow_t &) noexcept
{
    if (counting)
        ++allocations;
    return std::malloc(size ? size : 1);
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
void operator delete(void *p, const std::nothrow_t &) noexcept { std::free(p); }

namespace {

int allocationsOf(const zp::CalculatorFormula &c, zp::InputTexts inputs)
{
    allocations = 0;
    counting = true;
    const zp::Outcome outcome = c.recalculate(inputs);
    counting = false;
    EXPECT_EQ(outcome.kind, zp::Outcome::Kind::Results) << c.unit;
    return allocations;
}

TEST(Allocations, AWorkedExampleAllocatesNothing)
{
    for (const zp::CalculatorFormula &c : zp::calculatorFormulas())
        EXPECT_EQ(allocationsOf(c, zp::test::workedExample(c.windowClass)), 0) << c.unit;
}

TEST(Allocations, OnlyLongResultTextsAllocate)
{
    // 15915494309199872.0000 is 22 characters: one text that does not fit
    // inside its string; 159154.9431 fits.
    const std::u16string_view inputs[] = {u"0.0000001", u"0.0001", u"0.0001"};
    EXPECT_EQ(allocationsOf(*zp::formulaOfClass("Tzuvario1"), inputs), 1);
}

} // namespace
