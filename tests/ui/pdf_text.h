// A PDF's text as a reader's tool extracts it (pdftotext from poppler-utils,
// installed by scripts/bootstrap): what survives into the file is what counts.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace zp::test {

// pdftotext's output for the PDF in `pdf` with the options given; a null
// string when pdftotext is missing or fails.
inline QString pdfToText(const QByteArray &pdf, QStringList options)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess process;
    process.start(tool, QStringList{QStringLiteral("-enc"), QStringLiteral("UTF-8")} + options
                            << QStringLiteral("-") << QStringLiteral("-"));
    process.write(pdf);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of the PDF, columns kept apart by blanks (-layout) when asked.
inline QString pdfText(const QByteArray &pdf, bool layout = false)
{
    return pdfToText(pdf, layout ? QStringList{QStringLiteral("-layout")} : QStringList{});
}

// Each word of the PDF with its box in points, the page's top left at (0, 0):
// an HTML page of <word xMin="…" yMin="…" xMax="…" yMax="…">text</word>.
inline QString pdfBoxes(const QByteArray &pdf) { return pdfToText(pdf, {QStringLiteral("-bbox")}); }

// A row of the page's -layout text: caption, text and unit, in columns.
inline QRegularExpression pageRow(const QString &caption, const QString &text, const QString &unit)
{
    QStringList words;
    for (const QString &word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        words << QRegularExpression::escape(word);
    return QRegularExpression(words.join(QStringLiteral("\\s+")) + QStringLiteral("\\s+") +
                              QRegularExpression::escape(text) + QStringLiteral("\\s+") + QRegularExpression::escape(unit));
}

} // namespace zp::test
