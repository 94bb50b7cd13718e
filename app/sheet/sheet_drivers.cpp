#include "app/sheet/sheet_drivers.h"

#include "app/file_output.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringDecoder>

namespace zp {

MeasurementChoice readMeasurementFile(const QString &path, MeasurementKind kind)
{
    QByteArray bytes;
    if (const QString why = whyNotRead(path, qint64(kMaximumMeasurementBytes), bytes); !why.isEmpty())
        return {std::nullopt, QCoreApplication::translate("zp::SheetDrivers", "Soubor „%1“: nelze otevřít, %2").arg(path, why)};
    // The bytes a design keeps read as the file's own: a UTF-16 file as its
    // text in UTF-8, any other as it is.
    MeasurementFile file = measurementFile(QFileInfo(path).fileName().toStdString(),
                                           measurementBytes(measurementText(bytes)).toStdString(), kind, path.toStdString());
    if (!file.measurement)
        return {std::nullopt, QString::fromStdString(file.refusal)};
    return {std::move(file), {}};
}

QString measurementText(const QByteArray &bytes)
{
    if (const std::optional<std::string> text = utf16Text(std::string_view(bytes.constData(), std::size_t(bytes.size()))))
        return QString::fromStdString(*text);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QString keptMeasurementText(const QByteArray &kept)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = utf8(kept);
    return utf8.hasError() ? QString::fromLatin1(kept) : text;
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
