#include "app/calculators/calculators.h"

#include "app/calculators/window_factories.h"


#include <QtGlobal>

#include <algorithm>
#include <array>

namespace zp {

namespace {

// The formula's row of a window; a window without one is a fault of the program.
const CalculatorFormula &formula(std::string_view windowClass)
{
    const CalculatorFormula *row = formulaOfClass(windowClass);
    if (!row)
        qFatal("no formula of the window %.*s", int(windowClass.size()), windowClass.data());
    return *row;
}

// Made on first use, after the formulas' table (a constant) and before any window.
const auto &table()
{
    static const std::array rows = {
        Calculator{formula("Tzuvario1"), 1, "Button2", {}, &makeTzuvario1},
        Calculator{formula("Tzuvario2"), 2, "Button1", {}, &makeTzuvario2},
        Calculator{formula("Tzuvario3"), 3, "Button3", {}, &makeTzuvario3},
        Calculator{formula("Tzuvario4"), 4, "Button4", {}, &makeTzuvario4},
        Calculator{formula("TZuvario5"), 5, "Button5", {}, &makeTZuvario5},
        Calculator{formula("Tzuvario6"), 7, "Button7", {}, &makeTzuvario6},
        Calculator{formula("TZuvario7"), 6, "Button6", {}, &makeTZuvario7},
        Calculator{formula("Tzuvario8"), 8, "Button8", "Tzuvario888", &makeTzuvario8},
        Calculator{formula("Tzuvario888"), 8, "", {}, &makeTzuvario888},
    };
    return rows;
}

} // namespace

std::span<const Calculator> calculators() { return table(); }

const Calculator *calculatorOfClass(std::string_view windowClass)
{
    const auto &rows = table();
    const auto found = std::ranges::find(rows, windowClass, &Calculator::windowClass);
    return found == rows.end() ? nullptr : &*found;
}

} // namespace zp
