// Each calculator's window, made for its row of the table: the table names
// these and needs no window's class, each defined beside its window.
#pragma once

#include <memory>

namespace zp {

struct Calculator;
class CalculatorWindow;

std::unique_ptr<CalculatorWindow> makeTzuvario1(const Calculator &calculator);
std::unique_ptr<CalculatorWindow> makeTzuvario2(const Calculator &calculator);
std::unique_ptr<CalculatorWindow> makeTzuvario3(const Calculator &calculator);
std::unique_ptr<CalculatorWindow> makeTzuvario4(const Calculator &calculator);
std::unique_ptr<CalculatorWindow> makeTZuvario5(const Calculator &calculator);
std::unique_ptr<CalculatorWindow> makeTzuvario6(const Calculator &calculator);
std::unique_ptr<CalculatorWindow> makeTZuvario7(const Calculator &calculator);
std::unique_ptr<CalculatorWindow> makeTzuvario8(const Calculator &calculator);
std::unique_ptr<CalculatorWindow> makeTzuvario888(const Calculator &calculator);

} // namespace zp
