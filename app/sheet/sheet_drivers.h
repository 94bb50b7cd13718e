// The real drivers of a calculator's sheet: what the builder chose for each
// band (kept as a design file keeps it, app/design_file.h), turned into the
// loads the analysis puts at the ends of the branches (calc/driver_load.h).
// Turned once, when a choice changes, never on a keystroke.
#pragma once

#include "app/design_file.h"
#include "calc/bands.h"
#include "calc/driver_load.h"
#include "calc/measurement_file.h"
#include "calc/network.h"
#include "calc/sheet_steps.h"

#include <QString>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zp {

struct Calculator;

// The row's drivers, one per row.drivers in its order (missing ones nominal).
SheetDrivers sheetDrivers(const Calculator &row, std::span<const Driver> drivers);

// The note of a band whose model breaks the rule (modelFault): "Basy: model
// nelze použít: Re musí být větší než 0 Ohm; počítá se s nominální zátěží."
std::string modelNote(network::Role role, const std::string &why);

// A measurement file from disk as a driver keeps it: its name without the
// folders and its text, after the reader has accepted it. The refusal is the
// whole message, in the reader's form: "Soubor „…“: nelze otevřít, …" or the
// reader's line ("Soubor „…“, řádek 12: …").
struct MeasurementChoice {
    std::optional<MeasurementFile> file;
    QString refusal;
};
MeasurementChoice readMeasurementFile(const QString &path, MeasurementKind kind);

// A band's note when its driver stays nominal, "Basy: soubor „…“: …; počítá
// se s nominální zátěží.", from why (a refusal or a reason of its own). UTF-8.
std::string nominalNote(const std::string &band, std::string_view why);

// A measurement's text as it is kept (UTF-16 decoded as the reader decodes
// it, UTF-8 where the bytes are, else each byte a character, so that any 8-bit
// file comes back byte for byte), and back to the bytes the reader takes.
QString measurementText(const QByteArray &bytes);
QByteArray measurementBytes(const QString &text);

} // namespace zp
