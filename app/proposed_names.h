// The file names a save offers for a calculator's work.
#pragma once

#include <QDate>
#include <QString>

namespace zp {

// The caption in plain ASCII letters and digits, words joined by '-', then
// the date: "Dvoupasmova-vyhybka-prvniho-radu-6dB-2026-12-16.pdf".
QString proposedPdfName(const QString &caption, QDate date);

// The same with the design file's suffix.
QString proposedDesignName(const QString &caption, QDate date);

} // namespace zp
