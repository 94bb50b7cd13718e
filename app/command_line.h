// What the program's arguments ask for: start as usual, print the usage, or
// write a calculator's design sheet as PDF without showing a window:
//   zuvario --sheet Tzuvario1 fd=3000 rv=8 rh=8 --pdf sheet.pdf
// A pure function of the argument list and the table of calculators, so that
// every case is testable without a window.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace zp {

struct Calculator;

struct CommandLine {
    enum class Action { Start, Help, Sheet, Error };
    Action action = Action::Start;
    // For Sheet: the window's row, its fields' texts in the order given, the file.
    const Calculator *calculator = nullptr;
    std::vector<std::pair<QString, QString>> fields;
    QString pdfPath;
    // For Error: the line for standard error, "zuvario: …".
    QString error;
};

// The first character of a field's text that typing could not have put
// there (the fields' key filter swallows it), described for a message:
// "znak „,“, který pole nepřijme: desetinná tečka je „.“"; empty when every
// character could have been typed.
QString untypableCharacter(const QString &text);

// `arguments` without the program's name, after Qt took its own options.
// Each field of the window must be given once, with a text that could have
// been typed into it.
CommandLine parseCommandLine(const QStringList &arguments);

// Whether the arguments are the program's own rather than Qt's (-platform,
// -style …): then they ask for the sheet, the usage or an error message, none
// of which needs a display. Read before the application exists.
bool hasOwnArguments(int argc, const char *const *argv);

// Whether Qt would start on a platform that needs a display of which there is
// no sign, and so abort: X11 or Wayland (no platform named, or only those
// named by -platform or QT_QPA_PLATFORM) with neither DISPLAY nor
// WAYLAND_DISPLAY set and no Wayland compositor at its default socket.
// Anything else is left to Qt. `arguments` without the program's name; read
// before the application exists.
bool lacksDisplay(const QStringList &arguments, const QProcessEnvironment &environment);

// The one line for standard error then: what was not found, and what works without it.
QString lacksDisplayLine();

} // namespace zp
