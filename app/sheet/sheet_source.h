// Where a calculator's design sheet comes from in the program: the page
// around the sheet (calc/sheet_steps.h, from a design's state,
// calc/design.h) with its form's captions and units (app/form_facts.h). None
// needs a widget.
#pragma once

#include "app/qt_text.h"
#include "calc/sheet_steps.h"

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

namespace zp {

struct Calculator;
struct PlotData;

// Everything the printed page and the clipboard show of a calculator.
struct SheetPage {
    QString caption;
    QString picture; // resource path of its schematic; empty when none
    // Caption, text, unit; in the order the window shows them. After a fault
    // the results are one row that says why there are none.
    std::vector<QStringList> inputs, results;
    SheetText sheet;
};
SheetPage sheetPage(const Calculator &row, const CalculatorState &state, Series series, const SheetDrivers &drivers,
                    const SheetChoices &choices = {});
SheetPage sheetPage(const Calculator &row, const CalculatorState &state, Series series);
// The page around a sheet already made for that state (by sheetTextOf, or both steps).
SheetPage sheetPage(const Calculator &row, const CalculatorState &state, SheetText sheet);

// A plot of the sheet as the plot widget and the page draw it: the curves of
// the set `over` on top as they are, those of the other sets thin and pale
// beneath them, each set in a dash of its own, out of the readout; the legend
// names the curves on top and, in grey, what each set's thin lines are, and
// keeps room for the references and sets still to come. The spread of the
// set on top is shaded under its curves, its key last in the legend (the
// corrected design has none). A set without curves (its search still
// running) is taken as the calculator's.
PlotData plotData(const SheetText &sheet, const TextPlot &plot, CurveSet over = CurveSet::Computed);


} // namespace zp
