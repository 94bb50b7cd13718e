// The design file (.zuv): what a builder typed into a calculator, kept on
// disk. A small JSON text (docs/design-file.md describes it): the calculator,
// every input text as its field holds it, the result texts for a reader of
// the file, the design sheet's series, and the drivers of each band. Read as
// if the texts were typed: every text must be one the field could have taken,
// and the results are always computed again, never taken from the file.
// No window here: the command line writes designs without one.
#pragma once

#include "app/program_names.h"
#include "app/proposed_names.h"
#include "calc/design.h"
#include "calc/driver_model.h"
#include "calc/sheet_text.h"
#include "calc/standard_values.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace zp {

struct Calculator;

inline constexpr char kDesignFormat[] = "zuvario-design";
inline constexpr int kDesignVersion = 2;
// A design is a few kilobytes; measurement files embedded in it may be more.
inline constexpr qint64 kDesignSizeLimit = 16 * 1024 * 1024;
// The longest file name the file systems take, in bytes of UTF-8: a
// measurement file's name in a design is never longer.
inline constexpr qsizetype kLongestFileName = 255;

// What a file holds beside the design: the result texts as written (for a
// reader of the file and for comparing; none when the file gave none), the
// program that wrote it ("Zuvario Points 1.1") and the day.
struct WrittenBy {
    std::optional<std::vector<std::string>> results;
    QString program;
    QDate date;
    bool operator==(const WrittenBy &) const = default;
};

// As this program writes the design today: with its current results.
WrittenBy writtenNow(const Design &design);

// A design of the calculator from its input texts (as many as its fields),
// recalculated, with nominal drivers.
Design designFromTexts(const Calculator &calculator, const std::vector<QString> &inputs, Series series,
                       bool sheetOpen = false);

// The file's bytes: UTF-8 JSON, keys in a fixed order, so that the same
// design always gives the same file. Written now unless told otherwise.
QByteArray designBytes(const Design &design);
QByteArray designBytes(const Design &design, const WrittenBy &written);

// A design from a file's bytes, or why there is none (a phrase in the
// program's language, without the file's name: "okno „Tzuvario1“ nemá pole
// „xx“"). Nothing but the texts decides: a field's text must be one typing
// could have put there. The
// design is recalculated and each measurement in it read once; the loads
// are made by whoever takes the drivers in (makeLoad).
struct DesignReading {
    std::optional<Design> design;
    WrittenBy written;
    QString refusal;
};
DesignReading parseDesign(const QByteArray &bytes);

// Reads and parses the file: a regular file of at most kDesignSizeLimit
// bytes. The refusal is the whole message: "Soubor „…“ nelze otevřít: …".
DesignReading readDesignFile(const QString &path);

// Writes the design's file, as written now, whole or not at all
// (app/file_output.h); the message on failure, empty when saved.
QString saveDesignFile(const QString &path, const Design &design);


// The series as the file names it: "E6", "E12", "E24", "exact".
QString seriesKey(Series series);
// The set of curves drawn on top as the file names it: "computed", "corrected", "best".
QString curvesKey(CurveSet curves);

} // namespace zp
