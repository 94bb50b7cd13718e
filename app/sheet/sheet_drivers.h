// The measurement files of the drivers as the program reads them from disk
// (calc/design.h keeps them): read once, when chosen, and the text a design
// file keeps of their bytes.
#pragma once

#include "calc/design.h"
#include "calc/measurement_file.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace zp {

// A measurement file from disk as a driver keeps it: its name without the
// folders, its bytes as a design keeps them (measurementText), where it lies,
// and what the reader made of it; only a file the reader accepts. The
// refusal is the whole message, in the reader's form: "Soubor „…“: nelze
// otevřít, …" or the reader's line ("Soubor „…“, řádek 12: …").
struct MeasurementChoice {
    std::optional<MeasurementFile> file;
    QString refusal;
};
MeasurementChoice readMeasurementFile(const QString &path, MeasurementKind kind);

// A measurement's text as it is kept (UTF-16 decoded as the reader decodes
// it, UTF-8 where the bytes are, else each byte a character, so that any 8-bit
// file comes back byte for byte), and back to the bytes the reader takes.
QString measurementText(const QByteArray &bytes);
QByteArray measurementBytes(const QString &text);
// The text a design file holds of bytes kept so: measurementBytes undone
// exactly (a byte-order mark is kept as its character), so that the bytes
// come back from the file as they were.
QString keptMeasurementText(const QByteArray &kept);

} // namespace zp
