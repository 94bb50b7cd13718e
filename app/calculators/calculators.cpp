#include "app/calculators/calculators.h"

#include "app/calculators/crossover_2way_12db_window.h"
#include "app/calculators/crossover_2way_18db_window.h"
#include "app/calculators/crossover_2way_6db_window.h"
#include "app/calculators/crossover_3way_12db_window.h"
#include "app/calculators/crossover_3way_6db_window.h"
#include "app/calculators/inductance_check_window.h"
#include "app/calculators/inductance_compensation_window.h"
#include "app/calculators/inductor_design_window.h"
#include "app/calculators/sensitivity_reduction_window.h"

#include <QtGlobal>

#include <algorithm>
#include <array>

namespace zp {

namespace {

template <class Window>
std::unique_ptr<CalculatorWindow> make(const Calculator &calculator)
{
    return std::make_unique<Window>(calculator);
}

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
        Calculator{formula("Tzuvario1"), 1, "Button2", {}, &make<Tzuvario1>},
        Calculator{formula("Tzuvario2"), 2, "Button1", {}, &make<Tzuvario2>},
        Calculator{formula("Tzuvario3"), 3, "Button3", {}, &make<Tzuvario3>},
        Calculator{formula("Tzuvario4"), 4, "Button4", {}, &make<Tzuvario4>},
        Calculator{formula("TZuvario5"), 5, "Button5", {}, &make<TZuvario5>},
        Calculator{formula("Tzuvario6"), 7, "Button7", {}, &make<Tzuvario6>},
        Calculator{formula("TZuvario7"), 6, "Button6", {}, &make<TZuvario7>},
        Calculator{formula("Tzuvario8"), 8, "Button8", "Tzuvario888", &make<Tzuvario8>},
        Calculator{formula("Tzuvario888"), 8, "", {}, &make<Tzuvario888>},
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
