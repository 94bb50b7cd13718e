// A PDF's text as a reader's tool extracts it (pdftotext from poppler-utils,
// installed by scripts/bootstrap): what survives into the file is what counts.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace zp::test {

// The text of the PDF in `pdf`, columns kept apart by blanks (-layout) when
// asked; a null string when pdftotext is missing or fails.
inline QString pdfText(const QByteArray &pdf, bool layout = false)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess process;
    QStringList arguments{QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (layout)
        arguments << QStringLiteral("-layout");
    process.start(tool, arguments << QStringLiteral("-") << QStringLiteral("-"));
    process.write(pdf);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace zp::test
