#include "app/sheet/sheet_document.h"

#include "app/calculator_window.h"
#include "app/file_output.h"
#include "app/sheet/copy_values.h"
#include "app/sheet/design_sheet.h"
#include "app/window_setup.h"
#include "controls/lrsbmp32.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QLayout>
#include <QLineEdit>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <numeric>
#include <vector>

namespace zp {

namespace {

// The page is laid out in points (1/72 inch) on A4.
constexpr double kPageWidth = 210 / 25.4 * 72;
constexpr double kPageHeight = 297 / 25.4 * 72;
constexpr double kMargin = 40;
constexpr double kContentWidth = kPageWidth - 2 * kMargin;
constexpr double kBottom = kPageHeight - kMargin;
// A plot is drawn at this many points per pixel of the widget: its 12-pixel
// texts come out at 9 points, as on the rest of the page.
constexpr double kPlotScale = 0.75;

// Liberation Sans (the program's Arial face); sizes in points of the page.
QFont pageFont(int size, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(size);
    font.setBold(bold);
    // Outlines at their true widths: the page is scaled, hinted metrics would not fit.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The calculator's schematic: the picture its bitmap control shows, in the
// twice-dense drawing where there is one, so that the print stays sharp.
QImage schematicOf(const CalculatorWindow &calculator)
{
    const auto *bitmap = calculator.findChild<const TLrsBmp *>();
    if (!bitmap)
        return {};
    const QString path = bitmap->property("Picture").toString();
    if (!path.isEmpty()) {
        const QString dense = denseVariant(path);
        for (const QString &candidate : {dense, path})
            if (QImage image(candidate); !image.isNull()) {
                image.setDevicePixelRatio(candidate == dense ? 2.0 : 1.0);
                return image;
            }
    }
    return bitmap->bitMap();
}

// A table of text: a bold header row (none when `headers` is empty), then a
// line per row, with a hairline under the header. Returns its height.
double drawTable(QPainter &p, QPointF at, const QStringList &headers, const std::vector<QStringList> &rows,
                 const std::vector<Qt::Alignment> &alignments)
{
    const QFont body = pageFont(9), bold = pageFont(9, true);
    const QFontMetricsF bodyMetrics(body), boldMetrics(bold);
    const double rowHeight = bodyMetrics.height() * 1.3, gap = 12;
    std::vector<double> widths(alignments.size(), 0.0);
    for (std::size_t c = 0; c < widths.size(); ++c) {
        if (c < std::size_t(headers.size()))
            widths[c] = boldMetrics.horizontalAdvance(headers[qsizetype(c)]);
        for (const QStringList &row : rows)
            if (c < std::size_t(row.size()))
                widths[c] = std::max(widths[c], bodyMetrics.horizontalAdvance(row[qsizetype(c)]));
    }
    auto drawRow = [&](const QStringList &cells, double y) {
        double x = at.x();
        for (std::size_t c = 0; c < widths.size() && c < std::size_t(cells.size()); ++c) {
            p.drawText(QRectF(x, y, widths[c], rowHeight), int(alignments[c] | Qt::AlignVCenter), cells[qsizetype(c)]);
            x += widths[c] + gap;
        }
    };
    double y = at.y();
    const double total = std::accumulate(widths.begin(), widths.end(), 0.0) + gap * double(widths.size() - 1);
    if (!headers.isEmpty()) {
        p.setFont(bold);
        drawRow(headers, y);
        y += rowHeight;
        p.save();
        p.setPen(QPen(Qt::gray, 0.5));
        p.drawLine(QPointF(at.x(), y), QPointF(at.x() + total, y));
        p.restore();
        y += 2;
    }
    p.setFont(body);
    for (const QStringList &row : rows) {
        drawRow(row, y);
        y += rowHeight;
    }
    return y - at.y();
}

// Wrapped text in the body font within `width`; returns its height.
double drawParagraph(QPainter &p, QPointF at, double width, const QString &text, const QFont &font)
{
    p.setFont(font);
    const QRectF box = p.boundingRect(QRectF(at.x(), at.y(), width, kPageHeight), Qt::TextWordWrap, text);
    p.drawText(QRectF(at.x(), at.y(), width, box.height()), Qt::TextWordWrap, text);
    return box.height();
}

double drawHeading(QPainter &p, QPointF at, const QString &text)
{
    p.setFont(pageFont(10, true));
    p.drawText(QPointF(at.x(), at.y() + QFontMetricsF(p.font()).ascent()), text);
    return QFontMetricsF(p.font()).height() + 3;
}

std::vector<QStringList> split(const QStringList &lines)
{
    std::vector<QStringList> rows;
    for (const QString &line : lines)
        rows.push_back(line.split(QLatin1Char('\t')));
    return rows;
}

// The inputs and then the results, as the window shows them: caption, the
// text as the field shows it, unit.
double drawValues(QPainter &p, QPointF at, const CalculatorWindow &calculator)
{
    std::vector<QStringList> inputs;
    for (const QLineEdit *field : onScreen(calculator, calculator.inputFields()))
        inputs.push_back(fieldRow(calculator, field));
    const std::vector<Qt::Alignment> alignments{Qt::AlignLeft, Qt::AlignRight, Qt::AlignLeft};
    double y = at.y();
    y += drawHeading(p, QPointF(at.x(), y), QStringLiteral("Zadání"));
    y += drawTable(p, QPointF(at.x(), y), {}, inputs, alignments) + 8;
    y += drawHeading(p, QPointF(at.x(), y), QStringLiteral("Výsledky"));
    y += drawTable(p, QPointF(at.x(), y), {}, resultRows(calculator), alignments);
    return y - at.y();
}

// A widget drawn into `target` through the painter, so that a PDF keeps its lines and text as vectors.
void drawWidget(QPainter &p, QWidget &widget, const QRectF &target)
{
    // Rendering a widget of a hidden window first lays the window out, which
    // would size the widget back: a throwaway rendering does that beforehand.
    QImage scratch(1, 1, QImage::Format_RGB32);
    widget.render(&scratch);
    // The page shows the curves, not where the keyboard stands in them.
    const bool focused = widget.hasFocus();
    if (focused)
        widget.clearFocus();
    const QSize old = widget.size();
    widget.resize((target.size() / kPlotScale).toSize());
    p.save();
    p.translate(target.topLeft());
    p.scale(kPlotScale, kPlotScale);
    widget.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    p.restore();
    widget.resize(old);
    if (focused)
        widget.setFocus();
}

// The plots the sheet offers (its visible tabs), each under its tab's name:
// the first across the page, the others side by side beneath it.
void drawPlots(QPainter &p, const QRectF &area, DesignSheet &sheet)
{
    auto *tabs = sheet.findChild<QTabWidget *>();
    if (!tabs)
        return;
    std::vector<std::pair<QString, QWidget *>> plots;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i))
            plots.emplace_back(tabs->tabText(i), tabs->widget(i));
    if (plots.empty() || area.height() < 80)
        return;
    const double titleHeight = QFontMetricsF(pageFont(10, true)).height() + 3, gap = 12;
    const std::size_t below = plots.size() - 1;
    const double firstHeight = std::min(below ? (area.height() - gap) * 0.55 : area.height(), 300.0);
    auto draw = [&](const std::pair<QString, QWidget *> &plot, const QRectF &box) {
        drawHeading(p, box.topLeft(), plot.first);
        drawWidget(p, *plot.second, box.adjusted(0, titleHeight, 0, 0));
    };
    draw(plots[0], QRectF(area.left(), area.top(), area.width(), firstHeight));
    if (below == 0)
        return;
    const double top = area.top() + firstHeight + gap;
    const double width = (area.width() - gap * double(below - 1)) / double(below);
    const double height = std::min(area.bottom() - top, 260.0);
    for (std::size_t i = 0; i < below; ++i)
        draw(plots[i + 1], QRectF(area.left() + double(i) * (width + gap), top, width, height));
}

} // namespace

void paintSheetDocument(QPainter &p, const QRectF &page, const CalculatorWindow &calculator, DesignSheet &sheet,
                        QDate date)
{
    sheet.bringUpToDate();
    p.save();
    const double scale = std::min(page.width() / kPageWidth, page.height() / kPageHeight);
    p.translate(page.center() - QPointF(kPageWidth, kPageHeight) * scale / 2);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);

    // The heading: program, date, caption.
    double y = kMargin;
    p.setFont(pageFont(9, true));
    const QRectF line(kMargin, y, kContentWidth, QFontMetricsF(p.font()).height());
    p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Zuvario Points"));
    p.setFont(pageFont(9));
    p.drawText(line, Qt::AlignRight | Qt::AlignVCenter, date.toString(Qt::ISODate));
    y += line.height() + 4;
    y += drawParagraph(p, QPointF(kMargin, y), kContentWidth, calculator.windowTitle(), pageFont(16, true)) + 4;
    p.setPen(QPen(Qt::black, 0.75));
    p.drawLine(QPointF(kMargin, y), QPointF(kMargin + kContentWidth, y));
    y += 12;

    // The schematic beside the inputs and results.
    const QImage schematic = schematicOf(calculator);
    double left = kMargin, blockHeight = 0;
    if (!schematic.isNull()) {
        // The schematic's pixels at about their size on screen, within a box.
        QSizeF size = schematic.deviceIndependentSize() * 0.8;
        size.scale(size.boundedTo(QSizeF(200, 190)), Qt::KeepAspectRatio);
        p.drawImage(QRectF(QPointF(kMargin, y), size), schematic);
        left += size.width() + 24;
        blockHeight = size.height();
    }
    blockHeight = std::max(blockHeight, drawValues(p, QPointF(left, y), calculator));
    y += blockHeight + 14;

    if (const QString status = sheet.statusText(); !status.isEmpty()) {
        drawParagraph(p, QPointF(kMargin, y), kContentWidth, status, pageFont(10, true));
        p.restore();
        return;
    }

    // The standard parts and what they do to the crossover.
    const QStringList parts = sheet.partsLines();
    if (!parts.isEmpty()) {
        y += drawTable(p, QPointF(kMargin, y), sheet.headerOf(DesignSheet::Table::Parts), split(parts),
                       {Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight}) + 6;
        for (const QString &note : sheet.noteLines())
            y += drawParagraph(p, QPointF(kMargin, y), kContentWidth, note, pageFont(9)) + 2;
        y += 12;
    }

    // A coil's wire, then the standard wires nearest to it.
    if (const QStringList coil = sheet.coilLines(); !coil.isEmpty()) {
        y += drawTable(p, QPointF(kMargin, y), sheet.headerOf(DesignSheet::Table::Coil), split(coil),
                       {Qt::AlignLeft, Qt::AlignRight}) + 12;
        y += drawTable(p, QPointF(kMargin, y), sheet.headerOf(DesignSheet::Table::Wires), split(sheet.wireLines()),
                       {Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight}) + 6;
        for (const QString &note : sheet.noteLines())
            y += drawParagraph(p, QPointF(kMargin, y), kContentWidth, note, pageFont(9)) + 2;
        y += 6;
    }

    drawPlots(p, QRectF(kMargin, y, kContentWidth, kBottom - y), sheet);
    p.restore();
}

QByteArray sheetPdf(const CalculatorWindow &calculator, DesignSheet &sheet, QDate date, const QPageLayout &paper)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(paper);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(calculator.windowTitle());
        writer.setCreator(QStringLiteral("Zuvario Points"));
        QPainter painter(&writer);
        paintSheetDocument(painter, QRectF(0, 0, writer.width(), writer.height()), calculator, sheet, date);
    }
    return bytes;
}

QString saveSheetPdf(const QString &path, const CalculatorWindow &calculator, DesignSheet &sheet, QDate date)
{
    return saveWholeFile(path, sheetPdf(calculator, sheet, date));
}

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

} // namespace zp
