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
inline constexpr int kDesignVersion = 1;
// A design is a few kilobytes; measurement files embedded in it may be more.
inline constexpr qint64 kDesignSizeLimit = 16 * 1024 * 1024;
// The longest file name the file systems take, in bytes of UTF-8: a
// measurement file's name in a design is never longer.
inline constexpr qsizetype kLongestFileName = 255;

// A measurement file as the user chose it: its name and its whole text.
struct MeasurementFile {
    QString name;
    QString text;
    bool operator==(const MeasurementFile &) const = default;
};

// The driver of one band. Nominal: the resistance the calculator was given
// (what the program computes with today); a model; or measurements.
struct Driver {
    enum class Kind { Nominal, Model, Measured };
    Kind kind = Kind::Nominal;
    DriverModel model;                  // for Model (calc/driver_model.h)
    std::optional<MeasurementFile> zma; // for Measured: impedance
    std::optional<MeasurementFile> frd; // for Measured: response
    bool compensated = false;           // for Model with Le: its impedance compensation across it
    bool operator==(const Driver &) const = default;
};

struct Design {
    const Calculator *calculator = nullptr;
    std::vector<QString> inputs;  // the input texts, in the row's field order
    // The result texts as written, in the row's result order (an empty text
    // where there was none); none at all when the file gave none.
    std::optional<std::vector<QString>> results;
    Series series = Series::E12;  // the design sheet's standard series
    bool sheetOpen = false;       // the sheet was open when the design was saved
    CurveSet curves = CurveSet::Computed; // the set whose curves the sheet's plots draw over the others
    std::vector<Driver> drivers;  // one per driver of the row, in its order
    QString program;              // the program that wrote the file: "Zuvario Points 1.1"
    QDate date;                   // the day it was written
    bool operator==(const Design &) const = default;
};

// A design of the calculator from its input texts (as many as its fields):
// the results its recalculation gives (none after a fault, or when the
// results are empty), nominal drivers, this program and today.
Design designFromTexts(const Calculator &calculator, const std::vector<QString> &inputs, Series series,
                       bool sheetOpen = false);

// The result texts the recalculation gives for the design's inputs, one per
// result field; all empty when it gives none. A fault gives none either; its
// message ("Floating point division by zero.") goes to `fault` when given.
std::vector<QString> recalculatedResults(const Design &design, QString *fault = nullptr);

// The file's bytes: UTF-8 JSON, keys in a fixed order, so that the same
// design always gives the same file.
QByteArray designBytes(const Design &design);

// A design from a file's bytes, or why there is none (a Czech phrase, without
// the file's name: "okno „Tzuvario1“ nemá pole „xx“"). Nothing but the texts
// decides: a field's text must be one typing could have put there.
struct DesignReading {
    std::optional<Design> design;
    QString refusal;
};
DesignReading parseDesign(const QByteArray &bytes);

// Reads and parses the file: a regular file of at most kDesignSizeLimit
// bytes. The refusal is the whole message: "Soubor „…“ nelze otevřít: …".
DesignReading readDesignFile(const QString &path);

// Writes the design's file whole or not at all (app/file_output.h); the
// message on failure, empty when saved.
QString saveDesignFile(const QString &path, const Design &design);


// The series as the file names it: "E6", "E12", "E24", "exact".
QString seriesKey(Series series);
// The set of curves drawn on top as the file names it: "computed", "corrected", "best".
QString curvesKey(CurveSet curves);

} // namespace zp
