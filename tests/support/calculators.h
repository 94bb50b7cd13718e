// The nine calculators as data, for the checks that treat them all alike
// (benchmarks, fuzzing, the load test, allocation counts): each one's
// recalculation, its window class, its input fields' lengths, its number of
// results, and one worked example.
#pragma once

#include "recalculation.h"

#include <array>
#include <string_view>
#include <vector>

namespace zp::test {

struct Calculator {
    std::string_view unit;        // file stem of its sources
    std::string_view windowClass; // class name of its window
    Recalculation recalculate;
    std::vector<int> maxLengths; // of the input fields, in field order
    int results;
    std::vector<std::u16string_view> example; // input texts of a worked example
};

const std::vector<Calculator> &calculators();
const Calculator *calculatorNamed(std::string_view unit);

} // namespace zp::test
