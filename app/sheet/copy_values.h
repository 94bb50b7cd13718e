// A calculator's values for the clipboard: its caption, then every input and
// every result as a line of caption, text and unit, in the order the window
// shows them; from the design sheet also its tables (the parts, the real
// drivers, a coil's wire; each number in a cell of its own) and notes. As
// plain text (a tab between cells) and as an HTML table, for a spreadsheet or
// a word processor.
#pragma once

#include <QStringList>

#include <vector>

class QMimeData;

namespace zp {

struct SheetPage;

// The rows of cells: the caption alone, then the fields; with the sheet, a
// blank row and its tables and notes.
std::vector<QStringList> valueRows(const SheetPage &page, bool withSheet);

// The rows as text/plain and text/html.
QMimeData *valuesMimeData(const std::vector<QStringList> &rows);

// Puts the page's values on the clipboard: the calculator's, and its sheet's when asked.
void copyValues(const SheetPage &page, bool withSheet);

} // namespace zp
