#include "app/proposed_names.h"

#include "app/program_names.h"

namespace zp {

QString proposedPdfName(const QString &caption, QDate date)
{
    // Czech letters lose their marks (ř → r), anything else that is not a
    // letter or digit separates words: a name any disk, shell or mail takes.
    QString name;
    for (const QChar c : caption.normalized(QString::NormalizationForm_D)) {
        if (c.isMark())
            continue;
        if (c.unicode() < 128 && c.isLetterOrNumber())
            name += c;
        else if (!name.isEmpty() && !name.endsWith(QLatin1Char('-')))
            name += QLatin1Char('-');
    }
    if (!name.isEmpty() && !name.endsWith(QLatin1Char('-')))
        name += QLatin1Char('-');
    return name + date.toString(Qt::ISODate) + QStringLiteral(".pdf");
}

QString proposedDesignName(const QString &caption, QDate date)
{
    // As the PDF of the same design is offered, with the design's own suffix.
    QString name = proposedPdfName(caption, date);
    name.chop(QStringLiteral(".pdf").size());
    return name + QLatin1String(kDesignSuffix);
}

} // namespace zp
