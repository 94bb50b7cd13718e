// One worked example per calculator, by its window class: input texts in
// field order, each giving results. For the checks that run every calculator
// of the table (benchmarks, fuzz seeds, the load test, allocation counts).
#pragma once

#include <span>
#include <string_view>

namespace zp::test {

std::span<const std::u16string_view> workedExample(std::string_view windowClass);

} // namespace zp::test
