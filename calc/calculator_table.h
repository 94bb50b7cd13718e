// The calculators as their formulas know them: one row per calculator with
// its recalculation, its fields, the design sheet's model of its circuit and
// the drivers that circuit feeds. No window and no Qt: the command line's
// sheet, the tests and the benchmarks read it as they are; the program's
// table (app/calculators/calculators.h) adds each row's window to it.
#pragma once

#include "calc/network.h"
#include "calc/sheet_model.h"
#include "core/recalculation.h"

#include <optional>
#include <span>
#include <string_view>

namespace zp {

// A result field (by its form name) and the circuit's part it shows, as the
// schematic names it: "Edit5" shows "L1s".
struct FieldPart {
    std::string_view field;
    std::string_view part;
};

struct CalculatorFormula {
    std::string_view windowClass; // the window's class and its form's, as a design file names the calculator: "Tzuvario1"
    std::string_view unit;        // the formula unit in calc/: "crossover_2way_6db"
    Recalculation recalculate;
    // The fields as the form names them, and what the form states of them
    // (tests/ui checks each form against these).
    std::span<const std::string_view> inputs;      // in field order
    std::span<const int> inputLengths;             // the most characters each input takes, in field order
    std::span<const std::string_view> results;     // in the order the recalculation writes them
    std::span<const std::string_view> resultUnits; // each result's unit, in that order: "mH", "uF"
    // Makes the design sheet's model from the input texts: none when the
    // results are empty; throws ArithmeticFault where the recalculation does.
    std::optional<SheetModel> (*sheetModel)(InputTexts);
    // The circuit's part behind every result field, in the results' order;
    // empty for a coil. One list of pairs, so that a field and its part
    // cannot drift apart.
    std::span<const FieldPart> parts;
    // The drivers the circuit feeds, from the lowest band up, by their roles
    // (calc/bands.h names them); empty for a coil.
    std::span<const network::Role> drivers;
};

// Every calculator, in the order the program creates their windows.
std::span<const CalculatorFormula> calculatorFormulas();

// The row of a window class; nullptr when there is none.
const CalculatorFormula *formulaOfClass(std::string_view windowClass);

} // namespace zp
