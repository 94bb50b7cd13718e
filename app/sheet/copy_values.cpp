#include "app/sheet/copy_values.h"

#include "app/calculator_window.h"
#include "app/sheet/design_sheet.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>

#include <algorithm>

namespace zp {

std::vector<QLineEdit *> onScreen(const CalculatorWindow &window, std::vector<QLineEdit *> fields)
{
    auto place = [&](const QLineEdit *field) {
        const QPoint p = field->mapTo(&window, QPoint(0, 0));
        return std::pair(p.y(), p.x());
    };
    std::ranges::stable_sort(fields, {}, place);
    return fields;
}

QStringList fieldRow(const CalculatorWindow &window, const QLineEdit *field)
{
    const QString text = field->text();
    qsizetype start = 0;
    while (start < text.size() && text[start] == QLatin1Char(' '))
        ++start;
    return {window.captionOf(field), text.mid(start), CalculatorWindow::unitOf(field)};
}

namespace {

QStringList split(const QString &line) { return line.split(QLatin1Char('\t')); }

} // namespace

std::vector<QStringList> valueRows(const CalculatorWindow &calculator, const DesignSheet *sheet)
{
    std::vector<QStringList> rows{{calculator.windowTitle()}};
    for (const auto *fields : {&calculator.inputFields(), &calculator.resultFields()})
        for (const QLineEdit *field : onScreen(calculator, *fields))
            rows.push_back(fieldRow(calculator, field));
    if (!sheet)
        return rows;

    auto section = [&](const QStringList &header, const QStringList &lines) {
        if (lines.isEmpty())
            return;
        rows.push_back({});
        if (!header.isEmpty())
            rows.push_back(header);
        for (const QString &line : lines)
            rows.push_back(split(line));
    };
    if (!sheet->statusText().isEmpty())
        section({}, {sheet->statusText()});
    section(sheet->headerOf(DesignSheet::Table::Parts), sheet->partsLines());
    section({}, sheet->crossoverLines());
    section({}, sheet->coilLines() + sheet->wireLines());
    return rows;
}

QMimeData *valuesMimeData(const std::vector<QStringList> &rows)
{
    QString text;
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>\n");
    for (const QStringList &row : rows) {
        text += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
        html += QStringLiteral("<tr>");
        for (const QString &cell : row)
            html += QStringLiteral("<td>") + cell.toHtmlEscaped() + QStringLiteral("</td>");
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table></body></html>\n");
    auto *data = new QMimeData;
    data->setText(text);
    data->setHtml(html);
    return data;
}

void copyValues(const CalculatorWindow &calculator, const DesignSheet *sheet)
{
    QGuiApplication::clipboard()->setMimeData(valuesMimeData(valueRows(calculator, sheet)));
}

} // namespace zp
