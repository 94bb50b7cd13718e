#include "app/sheet/copy_values.h"

#include "app/sheet/sheet_source.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>


namespace zp {

std::vector<QStringList> valueRows(const SheetPage &page, bool withSheet)
{
    std::vector<QStringList> rows{{page.caption}};
    rows.insert(rows.end(), page.inputs.begin(), page.inputs.end());
    rows.insert(rows.end(), page.results.begin(), page.results.end());
    if (!withSheet)
        return rows;
    const SheetText *sheet = &page.sheet;

    // The sheet's parts after a blank row, and so on: each of its tables, then the notes.
    auto section = [&](const std::vector<std::vector<std::string>> &lines) {
        if (lines.empty())
            return;
        rows.push_back({});
        for (const std::vector<std::string> &line : lines) {
            QStringList cells;
            for (const std::string &cell : line)
                cells << qtText(cell);
            rows.push_back(cells);
        }
    };
    if (!sheet->status.empty())
        section({{sheet->status}});
    for (const TextTable *table : {&sheet->parts, &sheet->sets, &sheet->setFigures, &sheet->drivers, &sheet->placement})
        section(copyRows(*table));
    // The ratings under the amplifier they are for.
    if (std::vector<std::vector<std::string>> ratings = copyRows(sheet->ratings); !ratings.empty()) {
        ratings.insert(ratings.begin(), {sheet->amplifier});
        section(ratings);
    }
    for (const TextTable *table : {&sheet->driverPower, &sheet->coils, &sheet->coil, &sheet->wires})
        section(copyRows(*table));
    // What to buy, after what it is rated from.
    section(copyRows(sheet->partsList));
    std::vector<std::vector<std::string>> notes;
    for (const std::string &note : sheet->notes)
        notes.push_back({note});
    section(notes);
    return rows;
}

QMimeData *valuesMimeData(const std::vector<QStringList> &rows)
{
    QString text;
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>\n");
    for (const QStringList &row : rows) {
        // An ASCII minus: with the typographic one a spreadsheet reads text, not a number.
        QStringList cells = row;
        for (QString &cell : cells)
            cell.replace(QChar(0x2212), QLatin1Char('-'));
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
        html += QStringLiteral("<tr>");
        for (const QString &cell : cells)
            html += QStringLiteral("<td>") + cell.toHtmlEscaped() + QStringLiteral("</td>");
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table></body></html>\n");
    auto *data = new QMimeData;
    data->setText(text);
    data->setHtml(html);
    return data;
}

void copyValues(const SheetPage &page, bool withSheet)
{
    QGuiApplication::clipboard()->setMimeData(valuesMimeData(valueRows(page, withSheet)));
}

} // namespace zp
