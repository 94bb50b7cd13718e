// Where a calculator's design sheet comes from: its input texts, its result
// texts and its state, through the analysis and the formatter of calc/, and
// its form's captions and units (app/form_facts.h). The window, the page, the
// clipboard and the command line all ask here; none needs a widget.
#pragma once

#include "calc/sheet_text.h"
#include "core/recalculation.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace zp {

struct Calculator;
class CalculatorWindow;
struct PlotData;

// The state of a calculator as the sheet reads it.
struct CalculatorState {
    std::vector<std::u16string> inputs; // each input field's text, in field order
    std::vector<std::string> results;   // each result field's text, leading blanks dropped, in writing order
    std::string fault;                  // the message that stopped the last recalculation; empty when none did

    // As the fields of a window stand.
    static CalculatorState of(const CalculatorWindow &window);
    // From the input texts alone, as a recalculation would leave the fields
    // of a new window (a fault leaves them empty).
    static CalculatorState recalculated(const Calculator &row, std::vector<std::u16string> inputs);
};

struct SheetDrivers;

// What the parts to buy are found from: copies of what the sheet's analysis
// used, so that another thread can work on them (nothing in them is shared
// but the drivers' loads, which no one changes).
struct PartsToBuyInput {
    SheetModel model;
    network::Network loaded; // the model's circuit into the loads the sheet uses
    CircuitPurpose purpose;
    Series series;
};

// A calculator's sheet in two steps: the quick one, without the parts to buy,
// fast enough for every keystroke, and what the slow one needs (none where
// there is nothing to fit: a coil, a fault, no results).
struct SheetSteps {
    SheetText quick;
    std::optional<PartsToBuyInput> partsToBuy;
};
SheetSteps sheetStepsOf(const Calculator &row, const CalculatorState &state, Series series, const SheetDrivers &drivers);

// The second step: the quick sheet with the parts to buy added
// (addPartsToBuy); none when `stop` was requested before the end.
std::optional<SheetText> withPartsToBuy(SheetText quick, const PartsToBuyInput &input, std::stop_token stop = {});

// The sheet of a calculator in its state, into the real drivers where any are
// chosen (app/sheet/sheet_drivers.h), with the parts to buy: both steps at once.
SheetText sheetTextOf(const Calculator &row, const CalculatorState &state, Series series, const SheetDrivers &drivers);
SheetText sheetTextOf(const Calculator &row, const CalculatorState &state, Series series);

// Everything the printed page and the clipboard show of a calculator.
struct SheetPage {
    QString caption;
    QString picture; // resource path of its schematic; empty when none
    // Caption, text, unit; in the order the window shows them. After a fault
    // the results are one row that says why there are none.
    std::vector<QStringList> inputs, results;
    SheetText sheet;
};
SheetPage sheetPage(const Calculator &row, const CalculatorState &state, Series series, const SheetDrivers &drivers);
SheetPage sheetPage(const Calculator &row, const CalculatorState &state, Series series);
// The page around a sheet already made for that state (by sheetTextOf, or both steps).
SheetPage sheetPage(const Calculator &row, const CalculatorState &state, SheetText sheet);

// A plot of the sheet as the plot widget and the page draw it: the curves of
// the set `over` on top as they are, those of the other sets thin and pale
// beneath them, each set in a dash of its own, out of the readout; the legend
// names the curves on top and, in grey, what each set's thin lines are, and
// keeps room for the references and sets still to come. A set without
// curves (its search still running) is taken as the calculator's.
PlotData plotData(const SheetText &sheet, const TextPlot &plot, CurveSet over = CurveSet::Computed);

// The formatter's UTF-8 as Qt text.
inline QString qtText(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
QStringList qtTexts(const std::vector<std::string> &texts);

} // namespace zp
