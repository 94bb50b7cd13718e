// The table of calculators: one row per calculator, its formula's row
// (calc/calculator_table.h: recalculation, fields, the sheet's circuit and
// drivers) with its window beside it: the window class's factory, its help
// number, its main-window button, and the calculator it opens. The program,
// the window tests and the benchmarks iterate this table; nothing else lists
// the calculators' windows.
#pragma once

#include "calc/calculator_table.h"

#include <memory>
#include <span>
#include <string_view>

namespace zp {

class CalculatorWindow;

// A row reads as its formula's row, so that code given a calculator reads
// its fields the same way whether it has a window or not.
struct Calculator : CalculatorFormula {
    int helpNumber;               // as the form's "HelpContext" gives it
    std::string_view mainButton;  // the main window's button that opens it; empty when none
    std::string_view opens; // the calculator a button of its form opens over it; empty when none
    std::unique_ptr<CalculatorWindow> (*makeWindow)(const Calculator &);
};

// Every calculator, in the order the program creates their windows: the
// order of calculatorFormulas().
std::span<const Calculator> calculators();

// The row of a window class; nullptr when there is none.
const Calculator *calculatorOfClass(std::string_view windowClass);

} // namespace zp
