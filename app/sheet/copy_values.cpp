#include "app/sheet/copy_values.h"

#include "app/calculator_window.h"
#include "app/sheet/design_sheet.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>

#include <algorithm>
#include <iterator>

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

std::vector<QStringList> resultRows(const CalculatorWindow &calculator)
{
    // After a fault the fields still show the results of the inputs before it.
    if (!calculator.lastFault().isEmpty())
        return {{QStringLiteral("Výsledky nejsou uvedeny: k zadání nepatří, výpočet zastavila chyba „%1“")
                     .arg(calculator.lastFault())}};
    std::vector<QStringList> rows;
    for (const QLineEdit *field : onScreen(calculator, calculator.resultFields()))
        rows.push_back(fieldRow(calculator, field));
    return rows;
}

std::vector<QStringList> valueRows(const CalculatorWindow &calculator, const DesignSheet *sheet)
{
    std::vector<QStringList> rows{{calculator.windowTitle()}};
    for (const QLineEdit *field : onScreen(calculator, calculator.inputFields()))
        rows.push_back(fieldRow(calculator, field));
    std::ranges::copy(resultRows(calculator), std::back_inserter(rows));
    if (!sheet)
        return rows;

    auto section = [&](const std::vector<QStringList> &lines) {
        if (lines.empty())
            return;
        rows.push_back({});
        rows.insert(rows.end(), lines.begin(), lines.end());
    };
    auto lines = [](const QStringList &texts) {
        std::vector<QStringList> rows;
        for (const QString &text : texts)
            rows.push_back({text});
        return rows;
    };
    if (!sheet->statusText().isEmpty())
        section({{sheet->statusText()}});
    section(sheet->copyRows(DesignSheet::Table::Parts));
    section(sheet->copyRows(DesignSheet::Table::Coil));
    section(sheet->copyRows(DesignSheet::Table::Wires));
    section(lines(sheet->noteLines()));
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

void copyValues(const CalculatorWindow &calculator, const DesignSheet *sheet)
{
    QGuiApplication::clipboard()->setMimeData(valuesMimeData(valueRows(calculator, sheet)));
}

} // namespace zp
