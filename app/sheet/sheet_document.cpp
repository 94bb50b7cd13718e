#include "app/sheet/sheet_document.h"

#include "app/file_output.h"
#include "app/sheet/plot_widget.h"
#include "app/sheet/sheet_source.h"
#include "app/window_setup.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QTextOption>

#include <algorithm>
#include <functional>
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
// The drivers' table goes beside the parts where it has this much width.
constexpr double kNarrowestDriverTable = 220;
// The height the plots need to stay legible; the tables above them take a
// smaller font where they would leave less.
constexpr double kRoomForPlots = 330;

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

// The calculator's schematic: its picture, in the twice-dense drawing where
// there is one, so that the print stays sharp.
QImage schematicOf(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QString dense = denseVariant(path);
    for (const QString &candidate : {dense, path})
        if (QImage image(candidate); !image.isNull()) {
            image.setDevicePixelRatio(candidate == dense ? 2.0 : 1.0);
            return image;
        }
    return {};
}

// The gap between a table's columns.
constexpr double kColumnGap = 12;

// The width of each of a table's `columns`: its widest cell, the header in bold.
std::vector<double> columnWidths(const QStringList &headers, const std::vector<QStringList> &rows, std::size_t columns,
                                 int size = 9)
{
    const QFontMetricsF bodyMetrics(pageFont(size)), boldMetrics(pageFont(size, true));
    std::vector<double> widths(columns, 0.0);
    for (std::size_t c = 0; c < widths.size(); ++c) {
        if (c < std::size_t(headers.size()))
            widths[c] = boldMetrics.horizontalAdvance(headers[qsizetype(c)]);
        for (const QStringList &row : rows)
            if (c < std::size_t(row.size()))
                widths[c] = std::max(widths[c], bodyMetrics.horizontalAdvance(row[qsizetype(c)]));
    }
    return widths;
}

double tableWidth(const std::vector<double> &widths)
{
    return std::accumulate(widths.begin(), widths.end(), 0.0) + kColumnGap * double(widths.size() - 1);
}

// A table of text: a bold header row (none when `headers` is empty), then a
// line per row, with a hairline under the header. Where the table would be
// wider than `maxWidth`, its last column wraps (at words, a long file name
// anywhere) and its rows grow. Returns its size.
QSizeF drawTable(QPainter &p, QPointF at, const QStringList &headers, const std::vector<QStringList> &rows,
                 const std::vector<Qt::Alignment> &alignments, double maxWidth = kContentWidth, int size = 9)
{
    const QFont body = pageFont(size), bold = pageFont(size, true);
    const QFontMetricsF bodyMetrics(body);
    const double rowHeight = bodyMetrics.height() * (size < 9 ? 1.15 : 1.3), gap = kColumnGap;
    std::vector<double> widths = columnWidths(headers, rows, alignments.size(), size);
    double total = tableWidth(widths);
    const std::size_t last = widths.size() - 1;
    const bool wraps = total > maxWidth && widths[last] > 100;
    if (wraps) {
        widths[last] = std::max(widths[last] - (total - maxWidth), 100.0);
        total = maxWidth;
    }
    // Each cell on the row's first line; a wrapped last cell goes on below it.
    const double padding = (rowHeight - bodyMetrics.height()) / 2;
    auto cellOption = [&](std::size_t c) {
        QTextOption option(alignments[c] | Qt::AlignTop);
        option.setWrapMode(wraps && c == last ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        return option;
    };
    auto heightOf = [&](const QStringList &cells) {
        if (!wraps || last >= std::size_t(cells.size()))
            return rowHeight;
        const QRectF box = p.boundingRect(QRectF(0, 0, widths[last], kPageHeight), cells[qsizetype(last)], cellOption(last));
        return std::max(rowHeight, box.height() + 2 * padding);
    };
    auto drawRow = [&](const QStringList &cells, double y, double height) {
        double x = at.x();
        for (std::size_t c = 0; c < widths.size() && c < std::size_t(cells.size()); ++c) {
            p.drawText(QRectF(x, y + padding, widths[c], height - padding), cells[qsizetype(c)], cellOption(c));
            x += widths[c] + gap;
        }
    };
    double y = at.y();
    if (!headers.isEmpty()) {
        p.setFont(bold);
        drawRow(headers, y, rowHeight);
        y += rowHeight;
        p.save();
        p.setPen(QPen(Qt::gray, 0.5));
        p.drawLine(QPointF(at.x(), y), QPointF(at.x() + total, y));
        p.restore();
        y += 2;
    }
    p.setFont(body);
    for (const QStringList &row : rows) {
        const double height = heightOf(row);
        drawRow(row, y, height);
        y += height;
    }
    return {total, y - at.y()};
}

// A table's alignments: its first column's names on the left, its numbers on the right.
std::vector<Qt::Alignment> numberColumns(std::size_t columns)
{
    std::vector<Qt::Alignment> alignments(columns, Qt::AlignRight);
    alignments.front() = Qt::AlignLeft;
    return alignments;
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

// A table of the sheet as the page writes it: each cell's text with its unit.
std::vector<QStringList> shownRows(const TextTable &table)
{
    std::vector<QStringList> rows;
    for (const std::vector<TextCell> &row : table.rows) {
        QStringList cells;
        for (const TextCell &cell : row)
            cells << qtText(cell.shown());
        rows.push_back(cells);
    }
    return rows;
}

double drawNotes(QPainter &p, QPointF at, const std::vector<std::string> &notes, int size = 9)
{
    double height = 0;
    for (const std::string &note : notes)
        height += drawParagraph(p, QPointF(at.x(), at.y() + height), kContentWidth, qtText(note), pageFont(size)) + 2;
    return height;
}

// The inputs and the results, as the window shows them: caption, the text as
// the field shows it, unit. Side by side where both fit beside the schematic,
// so that the plots keep their room; else the results under the inputs.
double drawValues(QPainter &p, QPointF at, const SheetPage &page, int size = 9)
{
    const std::vector<Qt::Alignment> alignments{Qt::AlignLeft, Qt::AlignRight, Qt::AlignLeft};
    const double width = kMargin + kContentWidth - at.x(), gap = 24;
    const double inputsWidth = tableWidth(columnWidths({}, page.inputs, alignments.size(), size));
    const double resultsWidth = tableWidth(columnWidths({}, page.results, alignments.size(), size));
    const bool beside = inputsWidth + gap + resultsWidth <= width;
    double y = at.y();
    y += drawHeading(p, QPointF(at.x(), y), QCoreApplication::translate("zp::SheetDocument", "Zadání"));
    y += drawTable(p, QPointF(at.x(), y), {}, page.inputs, alignments, width, size).height() + 8;
    const QPointF results = beside ? QPointF(at.x() + inputsWidth + gap, at.y()) : QPointF(at.x(), y);
    const double headingHeight = drawHeading(p, results, QCoreApplication::translate("zp::SheetDocument", "Výsledky"));
    const double resultsHeight =
        drawTable(p, results + QPointF(0, headingHeight), {}, page.results, alignments, kMargin + kContentWidth - results.x(),
                  size)
            .height();
    return std::max(y - 8, results.y() + headingHeight + resultsHeight) - at.y();
}

// The plots the sheet shows, each under its tab's name: the first across the
// page, the others side by side beneath it. Drawn as the sheet's plot draws
// itself at kPlotScale points per pixel, in its 12-pixel font.
void drawPlots(QPainter &p, const QRectF &area, const SheetText &sheet)
{
    std::vector<const TextPlot *> plots;
    for (const TextPlot &plot : sheet.plots)
        if (plot.shown)
            plots.push_back(&plot);
    if (plots.empty() || area.height() < 80)
        return;
    QFont plotFont = QGuiApplication::font();
    plotFont.setPixelSize(12);
    const double titleHeight = QFontMetricsF(pageFont(10, true)).height() + 3, gap = 12;
    const std::size_t below = plots.size() - 1;
    // The plots beneath keep room for an axis an inch high (125 pt with their titles) where the area is short.
    const double firstHeight =
        std::min(below ? std::min((area.height() - gap) * 0.53, area.height() - gap - 125) : area.height(), 300.0);
    // The plots beneath the first leave out the legend entries it already
    // explains (the same curve names in the same colours): with real drivers
    // and their reference curves, a repeated legend would take their room.
    QStringList explained;
    const PlotData first = plotData(sheet, *plots[0]);
    for (const std::vector<PlotCurve> *entries : {&first.curves, &first.keys})
        for (const PlotCurve &curve : *entries)
            explained << curve.name;
    auto draw = [&](const TextPlot &plot, const QRectF &box) {
        drawHeading(p, box.topLeft(), qtText(plot.title));
        const QRectF target = box.adjusted(0, titleHeight, 0, 0);
        PlotData data = plotData(sheet, plot);
        data.legendRoom.clear(); // a page is drawn once: nothing joins its legend
        if (&plot != plots[0])
            for (std::vector<PlotCurve> *entries : {&data.curves, &data.keys})
                for (PlotCurve &curve : *entries)
                    if (explained.contains(curve.name))
                        curve.name.clear();
        p.save();
        p.translate(target.topLeft());
        p.scale(kPlotScale, kPlotScale);
        // Whole pixels, as a widget of that size would have.
        paintPlot(p, QRectF(QPointF(), (target.size() / kPlotScale).toSize()), data, plotFont);
        p.restore();
    };
    draw(*plots[0], QRectF(area.left(), area.top(), area.width(), firstHeight));
    if (below == 0)
        return;
    const double top = area.top() + firstHeight + gap;
    const double width = (area.width() - gap * double(below - 1)) / double(below);
    const double height = std::min(area.bottom() - top, 260.0);
    for (std::size_t i = 0; i < below; ++i)
        draw(*plots[i + 1], QRectF(area.left() + double(i) * (width + gap), top, width, height));
}

// A circuit's tables from `y` down (the parts, beside them the drivers where
// they leave room, the sets of the parts to buy, the parts' and the drivers'
// ratings, the coils as wound, the parts list where asked for) and its notes, in a font of
// `size` points; returns where the plots may start.
double drawCircuitTables(QPainter &p, double y, const SheetText &text, int size, bool withPartsList, bool figures = true)
{
    const QSizeF parts = drawTable(p, QPointF(kMargin, y), qtTexts(text.parts.header), shownRows(text.parts),
                                   numberColumns(text.parts.header.size()), kContentWidth, size);
    double height = parts.height();
    // The real drivers at the ends of the branches, where any is chosen:
    // beside the parts where they leave room, so that the plots keep theirs.
    if (!text.drivers.rows.empty()) {
        const double gap = 24, beside = kContentWidth - parts.width() - gap;
        // Its words shrink with the type, and so does the room they need.
        const QPointF at = beside >= kNarrowestDriverTable * size / 9 ? QPointF(kMargin + parts.width() + gap, y)
                                                           : QPointF(kMargin, y + parts.height() + 6);
        const double drivers = drawTable(p, at, qtTexts(text.drivers.header), shownRows(text.drivers),
                                         {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft}, kMargin + kContentWidth - at.x(), size)
                                   .height();
        height = std::max(height, at.y() - y + drivers);
    }
    y += height + 6;
    // The parts to buy (each set's error and crossings), what the parts must
    // stand from the amplifier and what the drivers receive: under the parts,
    // side by side as far as they fit, so that the plots keep their room.
    using Block = std::function<QSizeF(QPainter &, QPointF, double)>;
    auto table = [&](const TextTable &shown) -> Block {
        return [&shown, size](QPainter &on, QPointF at, double width) {
            return drawTable(on, at, qtTexts(shown.header), shownRows(shown), numberColumns(shown.header.size()), width, size);
        };
    };
    std::vector<Block> blocks;
    // Where the drivers stand, short: first, so that the others go on beside it.
    if (!text.placement.rows.empty())
        blocks.push_back(table(text.placement));
    if (!text.sets.rows.empty())
        blocks.push_back(table(text.sets));
    if (figures && !text.setFigures.rows.empty() && text.setFigures.header.size() > 1)
        blocks.push_back(table(text.setFigures));
    // The amplifier's line heads what the drivers receive, which is shorter
    // than the parts' ratings: beside them it costs the page no height.
    if (!text.ratings.rows.empty()) {
        blocks.push_back(table(text.ratings));
        blocks.push_back([&, size](QPainter &on, QPointF at, double width) {
            const QString amplifier = qtText(text.amplifier);
            const double line = drawParagraph(on, at, width, amplifier, pageFont(size)) + 2;
            const QSizeF drivers = text.driverPower.rows.empty() ? QSizeF()
                                                                 : table(text.driverPower)(on, at + QPointF(0, line), width);
            return QSizeF(std::max(drivers.width(), QFontMetricsF(pageFont(size)).horizontalAdvance(amplifier)),
                          line + drivers.height());
        });
    }
    // The coils as wound, where the circuit has coils.
    if (!text.coils.rows.empty())
        blocks.push_back([&text, size](QPainter &on, QPointF at, double width) {
            // A coil has many figures: a smaller type where the row is too narrow for them.
            const QStringList header = qtTexts(text.coils.header);
            const std::vector<QStringList> rows = shownRows(text.coils);
            int fitting = size;
            while (fitting > 6 && tableWidth(columnWidths(header, rows, header.size(), fitting)) > width)
                --fitting;
            return drawTable(on, at, header, rows, numberColumns(text.coils.header.size()), width, fitting);
        });
    // What to buy for a pair of speakers, after the ratings it takes its figures from.
    if (withPartsList && !text.partsList.rows.empty())
        blocks.push_back(table(text.partsList));
    const double gap = 24;
    double x = kMargin, rowHeight = 0;
    for (const Block &block : blocks) {
        // Measured first, so that a block too wide for what is left of the row starts the next.
        QPicture probe;
        QPainter trial(&probe);
        const double width = block(trial, QPointF(), kContentWidth).width();
        if (x > kMargin && x + width > kMargin + kContentWidth) {
            y += rowHeight + 4;
            x = kMargin;
            rowHeight = 0;
        }
        const QSizeF drawn = block(p, QPointF(x, y), kMargin + kContentWidth - x);
        x += drawn.width() + gap;
        rowHeight = std::max(rowHeight, drawn.height());
    }
    if (rowHeight > 0)
        y += rowHeight + 4;
    // The smallest type keeps the smaller gap too.
    y += drawNotes(p, QPointF(kMargin, y), text.notes, size) + (size <= 6 ? 6 : 12);
    return y;
}

// The heading of a page: program, date, caption; returns where the page goes on.
double drawPageHeading(QPainter &p, const SheetPage &page, QDate date)
{
    double y = kMargin;
    p.setFont(pageFont(9, true));
    const QRectF line(kMargin, y, kContentWidth, QFontMetricsF(p.font()).height());
    p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Zuvario Points"));
    p.setFont(pageFont(9));
    p.drawText(line, Qt::AlignRight | Qt::AlignVCenter, date.toString(Qt::ISODate));
    y += line.height() + 4;
    y += drawParagraph(p, QPointF(kMargin, y), kContentWidth, page.caption, pageFont(16, true)) + 4;
    p.setPen(QPen(Qt::black, 0.75));
    p.drawLine(QPointF(kMargin, y), QPointF(kMargin + kContentWidth, y));
    return y + 12;
}

} // namespace

void paintSheetDocument(QPainter &p, const QRectF &paper, const SheetPage &page, QDate date)
{
    p.save();
    const double scale = std::min(paper.width() / kPageWidth, paper.height() / kPageHeight);
    p.translate(paper.center() - QPointF(kPageWidth, kPageHeight) * scale / 2);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);

    double y = drawPageHeading(p, page, date);

    // A crowded page (a three-way circuit into real drivers, say) takes a
    // smaller type for its tables and a smaller schematic, so that the plots
    // keep the room they need.
    const SheetText &text = page.sheet;
    const bool circuit = text.status.empty() && !text.parts.rows.empty();
    // The sets' figures too, where the plots keep their room with them at the smallest type.
    bool figures = true;
    auto tablesHeight = [&](int size, bool withPartsList) {
        QPicture probe;
        QPainter trial(&probe);
        return drawCircuitTables(trial, 0, text, size, withPartsList, figures);
    };
    const bool partsList = circuit && !text.partsList.rows.empty();
    constexpr double kSchematicHeight = 190, kSmallSchematicHeight = 125;
    const bool crowded = circuit && kBottom - (y + kSchematicHeight + 14 + tablesHeight(9, partsList)) < kRoomForPlots;

    // The most crowded page (every band's additions too) takes a smaller
    // schematic still and writes its inputs and results smaller.
    constexpr double kSmallestSchematicHeight = 80;
    const bool mostCrowded = crowded && kBottom - (y + kSmallSchematicHeight + 14 + tablesHeight(7, partsList)) < kRoomForPlots;
    // The schematic beside the inputs and results.
    const QImage schematic = schematicOf(page.picture);
    double left = kMargin, blockHeight = 0;
    if (!schematic.isNull()) {
        // The schematic's pixels at about their size on screen, within a box.
        QSizeF size = schematic.deviceIndependentSize() * 0.8;
        size.scale(size.boundedTo(QSizeF(200, mostCrowded ? kSmallestSchematicHeight
                                              : crowded   ? kSmallSchematicHeight
                                                          : kSchematicHeight)),
                   Qt::KeepAspectRatio);
        p.drawImage(QRectF(QPointF(kMargin, y), size), schematic);
        left += size.width() + 24;
        blockHeight = size.height();
    }
    blockHeight = std::max(blockHeight, drawValues(p, QPointF(left, y), page, mostCrowded ? 6 : 9));
    y += blockHeight + (mostCrowded ? 6 : 14);

    if (!text.status.empty()) {
        drawParagraph(p, QPointF(kMargin, y), kContentWidth, qtText(text.status), pageFont(10, true));
        p.restore();
        return;
    }

    // The standard parts, the parts to buy and what they do to the crossover.
    // The most crowded (with the parts' ratings too) a size smaller still,
    // and with the coils' table as well one more. The parts list stays on the
    // page where the plots keep their room beside it in the smallest type;
    // else it takes a page of its own after this one.
    auto *pages = dynamic_cast<QPagedPaintDevice *>(p.device());
    const int smallest = text.coils.rows.empty() ? 7 : 6;
    const bool listHere = partsList && kBottom - (y + tablesHeight(smallest, true)) >= kRoomForPlots;
    if (circuit) {
        figures = !crowded || kBottom - (y + tablesHeight(6, listHere)) >= kRoomForPlots;
        // A page with every band's additions or the coils' table too takes 6 points where 7 would crowd out the plots.
        const auto leavesRoom = [&](int size) { return kBottom - (y + tablesHeight(size, listHere)) >= kRoomForPlots; };
        const int size = !crowded ? 9 : leavesRoom(8) ? 8 : leavesRoom(7) ? 7 : 6;
        y = drawCircuitTables(p, y, text, size, listHere, figures);
    }

    // A coil's wire, then the standard wires nearest to it.
    if (!text.coil.rows.empty()) {
        y += drawTable(p, QPointF(kMargin, y), qtTexts(text.coil.header), shownRows(text.coil),
                       {Qt::AlignLeft, Qt::AlignRight}).height() + 12;
        y += drawTable(p, QPointF(kMargin, y), qtTexts(text.wires.header), shownRows(text.wires),
                       {Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight}).height() + 6;
        y += drawNotes(p, QPointF(kMargin, y), text.notes) + 6;
    }

    drawPlots(p, QRectF(kMargin, y, kContentWidth, kBottom - y), text);

    // What the first page had no room for, on a second one: the parts list
    // and each set's figures.
    const bool figuresLeft = circuit && !figures && !text.setFigures.rows.empty() && text.setFigures.header.size() > 1;
    if (((partsList && !listHere) || figuresLeft) && pages && pages->newPage()) {
        y = drawPageHeading(p, page, date);
        if (partsList && !listHere) {
            y += drawHeading(p, QPointF(kMargin, y), QCoreApplication::translate("zp::SheetDocument", "Seznam součástek pro pár reproduktorů"));
            y += drawTable(p, QPointF(kMargin, y), qtTexts(text.partsList.header), shownRows(text.partsList),
                           numberColumns(text.partsList.header.size()))
                     .height() + 18;
        }
        if (figuresLeft) {
            y += drawHeading(p, QPointF(kMargin, y), QCoreApplication::translate("zp::SheetDocument", "Odchylky a fáze sad"));
            drawTable(p, QPointF(kMargin, y), qtTexts(text.setFigures.header), shownRows(text.setFigures),
                      numberColumns(text.setFigures.header.size()));
        }
    }
    p.restore();
}

QByteArray sheetPdf(const SheetPage &page, QDate date, const QPageLayout &paper)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(paper);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(page.caption);
        writer.setCreator(QStringLiteral("Zuvario Points"));
        QPainter painter(&writer);
        paintSheetDocument(painter, QRectF(0, 0, writer.width(), writer.height()), page, date);
    }
    return bytes;
}

QString saveSheetPdf(const QString &path, const SheetPage &page, QDate date)
{
    return saveWholeFile(path, sheetPdf(page, date));
}


} // namespace zp
