#include "app/sheet/sheet_drivers.h"

#include "app/calculators/calculators.h"
#include "app/file_output.h"
#include "calc/sheet_text.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace zp {

namespace {

// A kept measurement read again; the text was accepted when it was chosen,
// but a design file may hold any text.
std::optional<NamedMeasurement> measured(const std::optional<MeasurementFile> &file, MeasurementKind kind,
                                         std::string &refusal)
{
    if (!file || !refusal.empty())
        return std::nullopt;
    const std::string name = file->name.toStdString();
    const QByteArray bytes = measurementBytes(file->text);
    MeasurementReading reading = readMeasurement(name, std::string_view(bytes.constData(), std::size_t(bytes.size())), kind);
    if (!reading.measurement) {
        refusal = std::move(reading.refusal);
        return std::nullopt;
    }
    return withPhase(name, std::move(*reading.measurement));
}

} // namespace

SheetDrivers sheetDrivers(const Calculator &row, std::span<const Driver> drivers)
{
    SheetDrivers sheet;
    for (std::size_t i = 0; i < row.drivers.size() && i < drivers.size(); ++i) {
        const Driver &driver = drivers[i];
        const network::Role role = row.drivers[i];
        if (driver.kind == Driver::Kind::Nominal)
            continue;
        const std::string band = bandName(role);
        std::shared_ptr<const DriverLoad> &load = sheet.loads[std::size_t(role)];
        if (driver.kind == Driver::Kind::Model) {
            if (const std::optional<ModelFault> fault = modelFault(driver.model)) {
                sheet.notes.push_back(modelNote(role, fault->why));
                continue;
            }
            load = DriverLoad::fromModel(driver.model, driver.compensated);
            continue;
        }
        std::string refusal;
        std::optional<NamedMeasurement> zma = measured(driver.zma, MeasurementKind::Impedance, refusal);
        std::optional<NamedMeasurement> frd = measured(driver.frd, MeasurementKind::Response, refusal);
        if (!refusal.empty() || (!zma && !frd)) {
            sheet.notes.push_back(nominalNote(band, refusal.empty() ? std::string("měření nemá žádný soubor") : refusal));
            continue;
        }
        load = DriverLoad::fromMeasurements(std::move(zma), std::move(frd));
    }
    return sheet;
}

std::string modelNote(network::Role role, const std::string &why)
{
    return nominalNote(bandName(role), "model nelze použít: " + why);
}

MeasurementChoice readMeasurementFile(const QString &path, MeasurementKind kind)
{
    QByteArray bytes;
    if (const QString why = whyNotRead(path, qint64(kMaximumMeasurementBytes), bytes); !why.isEmpty())
        return {std::nullopt, QStringLiteral("Soubor „%1“: nelze otevřít, %2").arg(path, why)};
    const QString name = QFileInfo(path).fileName();
    const QByteArray utf8Name = name.toUtf8();
    const MeasurementReading reading =
        readMeasurement(std::string_view(utf8Name.constData(), std::size_t(utf8Name.size())),
                        std::string_view(bytes.constData(), std::size_t(bytes.size())), kind);
    if (!reading.measurement)
        return {std::nullopt, QString::fromStdString(reading.refusal)};
    return {MeasurementFile{name, measurementText(bytes)}, {}};
}

std::string nominalNote(const std::string &band, std::string_view why)
{
    // "Soubor „…“: …" goes on inside the sentence.
    std::string text = band + ": " + std::string(why);
    if (why.starts_with("Soubor "))
        text[band.size() + 2] = 's';
    return text + "; počítá se s nominální zátěží.";
}

QString measurementText(const QByteArray &bytes)
{
    if (const std::optional<std::string> text = utf16Text(std::string_view(bytes.constData(), std::size_t(bytes.size()))))
        return QString::fromStdString(*text);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QByteArray measurementBytes(const QString &text)
{
    // A text of single bytes (no character beyond U+00FF) that is not UTF-8 came in as bytes.
    const QByteArray latin1 = text.toLatin1();
    if (QString::fromLatin1(latin1) == text) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8(latin1); // decodes only when taken as a QString
        if (utf8.hasError())
            return latin1;
    }
    return text.toUtf8();
}

} // namespace zp
