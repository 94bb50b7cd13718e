// What the program's arguments ask for: start as usual, open a design file in
// its window, print the usage, or write a calculator's design sheet as PDF
// and its design file without showing a window:
//   zuvario --sheet Tzuvario1 fd=3000 rv=8 rh=8 --pdf sheet.pdf --design vyhybka.zuv
//   zuvario --sheet Tzuvario1 fd=3000 rv=8 rh=8 --model basy:Re=6.4,Le=0.8 --zma vysky:vysky.zma --pdf sheet.pdf
//   zuvario --sheet vyhybka.zuv --pdf sheet.pdf
//   zuvario --sheet Tzuvario1 fd=3000 rv=8 rh=8 --csv soucastky.csv
//   zuvario vyhybka.zuv
// A pure function of the argument list and the table of calculators, so that
// every case is testable without a window.
#pragma once

#include "app/design_file.h"
#include "app/language.h"
#include "app/qt_text.h"
#include "app/typing_rule.h"
#include "calc/standard_values.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <utility>
#include <optional>
#include <vector>

namespace zp {

struct Calculator;

struct CommandLine {
    enum class Action { Start, Open, Help, Sheet, Error };
    Action action = Action::Start;
    // For Sheet: the window's row, its fields' texts in the order given (or
    // those of a design file), the sheet's series, the files to write (one
    // of them may be empty).
    const Calculator *calculator = nullptr;
    std::vector<std::pair<QString, QString>> fields;
    Series series = Series::E12;
    double amplifierPower = kDefaultAmplifierPower; // W: --power, else the design file's
    wound_coil::CoilChoice coils;                   // --coils, else the design file's
    PartTolerances tolerances; // per cent: --tolerance, over the design file's
    std::optional<double> targetLevel;              // dB: --level, else the design file's; none: automatic
    QString pdfPath;
    QString designPath;
    QString csvPath; // the parts list as CSV (--csv)
    // The driver of each of the row's bands, in its order (Calculator::drivers):
    // from --model, --zma and --frd, or those of the design file; nominal
    // where none is given.
    std::vector<Driver> drivers;
    // The baffle the drivers stand on: --baffle W,H, else the design file's.
    std::optional<Baffle> baffle;
    // For Open: the design file to open in its window.
    QString openPath;
    // For Error: the line for standard error, "zuvario: …".
    QString error;
};

// `arguments` without the program's name, after Qt took its own options.
// Each field of the window must be given once, with a text that could have
// been typed into it. A design file in place of the window is read here
// (app/design_file.h) and gives the window, its fields, the series and the
// drivers. A band's driver is given once: a model,
//   --model BAND:Re=6.4[,Le=0.8,fs=38,Qms=3.2,Qes=0.42,R2=3.5,L2=1.2,dB=87]
// or its measurements, --zma BAND:FILE and/or --frd BAND:FILE, each file
// read here (readMeasurementFile) and refused as the reader refuses it. The
// parts' tolerances in per cent, any of them in any order:
//   --tolerance L=2,C=5,R=5
// `--lang cs` or `--lang en`, anywhere among the arguments, chooses the
// language of the run and is taken out before the rest is read.
// Where a band's driver stands, each once per band and also over a design
// file's: --depth BAND:MM (from −1000 to 1000), --polarity BAND:+|- (the
// calculator's, or reversed), --position BAND:X,Y (mm from the baffle's
// centre, strictly inside it; only with a baffle), and --baffle W,H (mm, from
// 10 to 10000 each).
// --level DB types the sheet's target level; --pad BAND forces a band's
// attenuator on and --pad BAND:off off; --zobel BAND switches its
// compensation on (a driver with an impedance: a model with Le or a .zma).
// A refusal is worded in the language installed; options, fields and bands
// keep their names in every language.
CommandLine parseCommandLine(const QStringList &arguments);

// The language --lang gives, when it gives one the program speaks; read
// before the application's texts are, so that even a refusal speaks it.
std::optional<Language> languageOption(const QStringList &arguments);

// Whether the arguments are the program's own rather than Qt's (-platform,
// -style …): then they ask for the sheet, the usage or an error message, none
// of which needs a display. "--lang cs|en" in front is the run's language
// and leaves the question to what follows. A design file to open (the first argument not an
// option) is no such argument: it opens a window. Read before the application exists.
bool hasOwnArguments(int argc, const char *const *argv);

// Whether Qt would start on a platform that needs a display of which there is
// no sign, and so abort: X11 or Wayland (no platform named, or only those
// named by -platform or QT_QPA_PLATFORM) with neither DISPLAY nor
// WAYLAND_DISPLAY set and no Wayland compositor at its default socket.
// Anything else is left to Qt. `arguments` without the program's name; read
// before the application exists.
bool lacksDisplay(const QStringList &arguments, const QProcessEnvironment &environment);

// The one line for standard error then: what was not found, and what works
// without it, in the language installed.
QString lacksDisplayLine();

} // namespace zp
