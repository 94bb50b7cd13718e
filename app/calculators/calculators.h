// The table of calculators: one row per calculator, holding everything the
// program knows of it beyond its formula unit (calc/), its form
// (resources/forms/) and its thin window class beside this file. The program,
// the tests, the benchmarks and the fuzz targets iterate this table; nothing
// else lists the calculators.
#pragma once

#include "calc/sheet_model.h"
#include "core/recalculation.h"

#include <memory>
#include <span>
#include <string_view>

class QWidget;

namespace zp {

class CalculatorWindow;

// A result field (by its form name) and the circuit's part it shows, as the
// schematic names it: "Edit5" shows "L1s".
struct FieldPart {
    std::string_view field;
    std::string_view part;
};

struct Calculator {
    std::string_view windowClass; // the window's class, also its form's class: "Tzuvario1"
    std::string_view unit;        // the formula unit in calc/: "crossover_2way_6db"
    Recalculation recalculate;
    int helpNumber;               // as the form's "HelpContext" gives it
    std::string_view mainButton;  // the main window's button that opens it; empty when none
    // The fields as the form names them; their captions and units come from
    // the form (app/form_facts.h), read without making the window.
    std::span<const std::string_view> inputs;  // in field order
    std::span<const std::string_view> results; // in the order the recalculation writes them
    std::string_view opens; // the calculator a button of its form opens over it; empty when none
    // Makes the design sheet's model from the input texts: none when the
    // results are empty; throws ArithmeticFault where the recalculation does.
    std::optional<SheetModel> (*sheetModel)(InputTexts);
    // The circuit's part behind every result field, in the results' order;
    // empty for a coil. One list of pairs, so that a field and its part
    // cannot drift apart.
    std::span<const FieldPart> parts;
    // The drivers the circuit feeds, as a design file names their places:
    // "basy", "stredy", "vysky", or "reproduktor" for a single driver; empty
    // for a coil.
    std::span<const std::string_view> drivers;
    std::unique_ptr<CalculatorWindow> (*makeWindow)(const Calculator &);
};

// Every calculator, in the order the program creates their windows.
std::span<const Calculator> calculators();

// The row of a window class; nullptr when there is none.
const Calculator *calculatorOfClass(std::string_view windowClass);

} // namespace zp
