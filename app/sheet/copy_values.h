// A calculator's values for the clipboard: its caption, then every input and
// every result as a line of caption, text and unit, in the order the window
// shows them; from the design sheet also its standard parts and the coil's
// wire. As plain text (a tab between cells) and as an HTML table, for a
// spreadsheet or a word processor.
#pragma once

#include <QStringList>

#include <vector>

class QLineEdit;
class QMimeData;

namespace zp {

class CalculatorWindow;
class DesignSheet;

// Fields in the order the window shows them: top to bottom, then left to right.
std::vector<QLineEdit *> onScreen(const CalculatorWindow &window, std::vector<QLineEdit *> fields);

// A field as a row of cells: its caption, its text as the field shows it
// (leading blanks dropped), its unit.
QStringList fieldRow(const CalculatorWindow &window, const QLineEdit *field);

// The results as rows of cells; after a fault, which left the fields showing
// the results of earlier inputs, one row that says so instead.
std::vector<QStringList> resultRows(const CalculatorWindow &calculator);

// The rows of cells: the caption alone, then the fields; with a sheet, a
// blank row and its tables (numbers in cells of their own) and notes.
std::vector<QStringList> valueRows(const CalculatorWindow &calculator, const DesignSheet *sheet = nullptr);

// The rows as text/plain and text/html.
QMimeData *valuesMimeData(const std::vector<QStringList> &rows);

// Puts the values on the clipboard.
void copyValues(const CalculatorWindow &calculator, const DesignSheet *sheet = nullptr);

} // namespace zp
