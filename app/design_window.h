// Design files in the windows: "Uložit návrh…" (F2) writes what a
// calculator's window holds; opening fills a window as if its texts were
// typed; the last designs are remembered between runs.
#pragma once

#include "app/design_file.h"

#include <QStringList>

class QWidget;

namespace zp {

class CalculatorWindow;

// The design the window holds: its fields' texts, the results they give, the
// sheet's series, whether the sheet is open, and its drivers.
Design designOfWindow(const CalculatorWindow &window);

// Asks over `over` where to save (offering the file the window's design came
// from, else a name made of the caption and the date in the home folder),
// writes the file and remembers it among the recent designs; a failure is
// shown with its reason. True when saved.
bool saveDesign(CalculatorWindow &window, QWidget *over);

// Fills the window, which must be the design's calculator, with the design:
// every text set in its field at once, then one recalculation as after
// typing; the sheet's series; the file as the window's design. Tells in one
// line, once the window is shown, when the results differ from those written
// in the file; opens the sheet then when the file says it was open.
void fillWindow(CalculatorWindow &window, const Design &design, const QString &path);

// The message when the results computed now differ from those in the file.
QString differingResultsNote();

// The recent designs, newest first, at most kRecentDesigns of them, kept in
// the user's settings between runs.
inline constexpr int kRecentDesigns = 8;
QStringList recentDesigns();
void rememberDesign(const QString &path);
void forgetDesign(const QString &path);

} // namespace zp
