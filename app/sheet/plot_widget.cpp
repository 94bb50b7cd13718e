#include "app/sheet/plot_widget.h"

#include "app/qt_text.h"
#include "calc/sheet_text.h"
#include "calc/sheet_analysis.h"

#include "calc/network.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zp {

namespace {

const QColor kText(0x20, 0x20, 0x20);
const QColor kFrame(0x60, 0x60, 0x60);
const QColor kDecadeGrid(0xb8, 0xb8, 0xb8);
const QColor kMinorGrid(0xe6, 0xe6, 0xe6);
const QColor kValueGrid(0xd4, 0xd4, 0xd4);
const QColor kMarker(0x80, 0x80, 0x80);
const QColor kCursor(0x40, 0x40, 0x40);

constexpr double kCurveWidth = 1.5;
constexpr int kMaxTicks = 8;
constexpr int kMinTicks = 4;
constexpr double kDecibelDepth = 60.0; // the automatic range shows at most this far below the top
constexpr int kSampleLength = 22;      // the legend's line sample
constexpr double kLabelledFrequencies[] = {10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000};

// A level: a transfer ("dB") or a sound pressure ("dB SPL").
bool isDecibel(const QString &unit) { return unit == QStringLiteral("dB") || unit.startsWith(QStringLiteral("dB ")); }
bool isDegree(const QString &unit) { return unit == QStringLiteral("°"); }

// The program's numbers do not follow the user's locale: calc/sheet_text.h
// writes every number of the sheet.
QString shownNumber(double value, int decimals) { return qtText(zp::numberText(value, decimals)); }

// How many multiples of step lie in [low, high].
int tickCount(double low, double high, double step)
{
    return int(std::floor(high / step + 1e-9) - std::ceil(low / step - 1e-9)) + 1;
}

// The smallest step of 1, 2 or 5 × 10^n that puts at most eight ticks into the
// range; angles prefer the steps a protractor has.
double tickStep(double low, double high, bool angles)
{
    if (angles) {
        for (double step : {1.0, 2.0, 5.0, 10.0, 15.0, 30.0, 45.0, 90.0, 180.0})
            if (tickCount(low, high, step) <= kMaxTicks)
                return step;
    }
    double decade = std::pow(10.0, std::floor(std::log10((high - low) / kMaxTicks)));
    for (;;) {
        for (double m : {1.0, 2.0, 5.0})
            if (tickCount(low, high, m * decade) <= kMaxTicks)
                return m * decade;
        decade *= 10.0;
    }
}

double xOf(const QRectF &plot, double f)
{
    using network::kHighestFrequency, network::kLowestFrequency;
    const double fraction = std::log10(f / kLowestFrequency) / std::log10(kHighestFrequency / kLowestFrequency);
    return plot.left() + fraction * plot.width();
}

// In logical pixels, so a screen of twice the density draws it twice as wide
// (a cosmetic pen would thin it to half). Round joins would cost more than all
// the rest of the paint; at 400 points the bevels do not show.
// A reference curve is thin and paler, behind the main ones in the eye.
QPen curvePen(const PlotCurve &curve)
{
    QColor colour = PlotWidget::colour(curve.colourIndex);
    if (curve.thin)
        colour.setAlphaF(0.55);
    return QPen(colour, curve.thin ? kCurveWidth / 2 : kCurveWidth, curve.style, Qt::FlatCap, Qt::BevelJoin);
}

// The axis labels' compact form: "50", "1k", "20k".
QString frequencyLabel(double f)
{
    return f >= 1000 ? QString::number(f / 1000) + QLatin1Char('k') : QString::number(f);
}

// The range the data fix, lower first; none when they fix none that can be
// shown (empty or not finite): the data's own range is used instead.
std::optional<std::pair<double, double>> shownRange(const PlotData &data)
{
    const auto &range = data.fixedRange;
    if (range && std::isfinite(range->first) && std::isfinite(range->second) && range->first != range->second)
        return std::minmax(range->first, range->second);
    return std::nullopt;
}

// Degrees fixed to a full turn wrap around.
bool isPeriodic(const PlotData &data)
{
    const auto range = shownRange(data);
    return isDegree(data.unit) && range && range->second - range->first == 360.0;
}

QString tickText(const PlotScale &scale, double value)
{
    const int decimals = scale.step >= 1.0 ? 0 : int(std::ceil(-std::log10(scale.step) - 1e-9));
    return shownNumber(value, decimals);
}

// The texts' font in pixels: a pixel size stays the same on any device,
// where a point size would grow with a printer's resolution.
QFont pixelSized(const QFont &font)
{
    if (font.pixelSize() > 0)
        return font;
    QFont pixels = font;
    pixels.setPixelSize(QFontInfo(font).pixelSize());
    return pixels;
}

// One paint of a plot, in the coordinates of its layout.
struct PlotPainter {
    QPainter &p;
    const PlotData &data;
    const PlotScale &scale;
    const PlotLayout &l;
    const QFont &font;
    QSizeF size;

    void paintGrid() const;
    void paintMarkers() const;
    void paintBands() const;
    void paintCurves(std::optional<int> cursorSample) const;
    void paintLegend() const;
};

// Grid, frame and labels without antialiasing: whole pixels stay crisp at
// either density.
void PlotPainter::paintGrid() const
{
    using network::kHighestFrequency;
    const QRectF plot = l.plot;
    const QFontMetrics fm(font);
    p.setRenderHint(QPainter::Antialiasing, false);

    for (double decade = 10; decade < kHighestFrequency; decade *= 10)
        for (int m = 1; m <= 9; ++m) {
            const double f = m * decade;
            if (f > kHighestFrequency)
                break;
            const double x = std::round(xOf(plot, f));
            p.setPen(QPen(m == 1 ? kDecadeGrid : kMinorGrid, 0));
            p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        }
    const double yScale = plot.height() / (scale.high - scale.low);
    for (double tick : plotTicks(scale)) {
        const double y = std::round(plot.bottom() - (tick - scale.low) * yScale);
        p.setPen(QPen(kValueGrid, 0));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(QPen(kFrame, 0));
        p.drawLine(QPointF(plot.left() - 3, y), QPointF(plot.left(), y));
        p.setPen(kText);
        p.drawText(QRectF(0, y - fm.height() / 2.0, plot.left() - 5, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, tickText(scale, tick));
    }
    p.setPen(QPen(kFrame, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);

    QRectF previous;
    for (double f : kLabelledFrequencies) {
        const double x = std::round(xOf(plot, f));
        const QString text = frequencyLabel(f);
        const double w = fm.horizontalAdvance(text);
        const QRectF box(x - w / 2, plot.bottom() + 6, w, fm.height());
        if (!previous.isNull() && box.left() < previous.right() + 4)
            continue; // too narrow a plot for every label
        previous = box;
        p.setPen(QPen(kFrame, 0));
        p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 3));
        p.setPen(kText);
        p.drawText(box, Qt::AlignCenter, text);
    }
    p.drawText(QRectF(plot.right() + 6, plot.bottom() + 6, size.width() - plot.right() - 6, fm.height()),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Hz"));
    p.drawText(l.unitRect, Qt::AlignRight | Qt::AlignVCenter, data.unit);
}

void PlotPainter::paintMarkers() const
{
    const QRectF plot = l.plot;
    QFont small = font;
    small.setPixelSize(std::max(8, QFontInfo(font).pixelSize() - 1));
    const QFontMetrics fm(small);
    p.setFont(small);
    std::vector<QRectF> labels;
    for (double f : data.markers) {
        if (!(f >= network::kLowestFrequency && f <= network::kHighestFrequency))
            continue;
        const double x = std::round(xOf(plot, f));
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(kMarker, 0, Qt::DashLine));
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));

        // The label at the foot of the line: at a crossover frequency the
        // curves run near the top.
        // A mark is a typed frequency, written as the notes write it.
        const QString text = qtText(zp::frequencyText(f, decimalsToShow(f)));
        QRectF box(x + 3, plot.bottom() - 2 - fm.height(), fm.horizontalAdvance(text) + 4, fm.height());
        if (box.right() > plot.right() - 2)
            box.moveRight(x - 3);
        // Marks close together stack their labels rather than overlap them.
        while (std::any_of(labels.begin(), labels.end(), [&](const QRectF &r) { return r.intersects(box); }))
            box.translate(0, -fm.height());
        labels.push_back(box);
        p.fillRect(box, QColor(255, 255, 255, 220));
        p.setPen(kMarker.darker(140));
        p.drawText(box, Qt::AlignCenter, text);
    }
    p.setFont(font);
}

// The colour of a band: its curve's, light, so that the curves and the grid
// show through it and where two bands overlap.
QColor bandColour(int colourIndex)
{
    QColor colour = PlotWidget::colour(colourIndex);
    colour.setAlphaF(0.28);
    return colour;
}

void PlotPainter::paintBands() const
{
    const QRectF plot = l.plot;
    const double yScale = plot.height() / (scale.high - scale.low);
    const double yFar = 10 * (plot.height() + 1);
    auto yOf = [&](double v) {
        return std::clamp(plot.bottom() - (v - scale.low) * yScale, plot.top() - yFar, plot.bottom() + yFar);
    };
    p.save();
    p.setClipRect(plot, Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    const std::vector<double> &frequencies = data.frequencies;
    for (const PlotBand &band : data.bands) {
        p.setBrush(bandColour(band.colourIndex));
        const std::size_t n = std::min({band.low.size(), band.high.size(), frequencies.size()});
        // Each run of values without a gap: along the top edge, back along the bottom.
        for (std::size_t first = 0; first < n;) {
            std::size_t end = first;
            while (end < n && std::isfinite(band.low[end]) && std::isfinite(band.high[end]) && frequencies[end] > 0)
                ++end;
            if (end - first > 1) {
                QPolygonF edge;
                edge.reserve(int(2 * (end - first)));
                for (std::size_t i = first; i < end; ++i)
                    edge << QPointF(xOf(plot, frequencies[i]), yOf(band.high[i]));
                for (std::size_t i = end; i-- > first;)
                    edge << QPointF(xOf(plot, frequencies[i]), yOf(band.low[i]));
                p.drawPolygon(edge);
            }
            first = std::max(end, first + 1);
        }
    }
    p.restore();
}

void PlotPainter::paintCurves(std::optional<int> cursorSample) const
{
    const QRectF plot = l.plot;
    const double yScale = plot.height() / (scale.high - scale.low);
    // Far outside values are pulled in before the rasteriser sees them; the
    // clip hides them either way.
    const double yFar = 10 * (plot.height() + 1);
    auto yOf = [&](double v) {
        return std::clamp(plot.bottom() - (v - scale.low) * yScale, plot.top() - yFar, plot.bottom() + yFar);
    };

    p.save();
    p.setClipRect(plot, Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPolygonF run;
    auto flush = [&] {
        if (run.size() > 1)
            p.drawPolyline(run);
        else if (run.size() == 1)
            p.drawPoint(run.front()); // a lone value between gaps still shows
        run.clear();
    };
    const double period = isPeriodic(data) ? scale.high - scale.low : 0.0;
    const std::vector<double> &frequencies = data.frequencies;
    for (const PlotCurve &curve : data.curves) {
        p.setPen(curvePen(curve));
        const std::size_t n = std::min(curve.values.size(), frequencies.size());
        run.reserve(int(n));
        double previous = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            const double f = frequencies[i], v = curve.values[i];
            if (!(std::isfinite(v) && f > 0)) {
                flush();
                continue;
            }
            const double x = xOf(plot, f);
            if (period > 0 && !run.isEmpty() && std::abs(v - previous) > period / 2) {
                // A wrapped angle: the curve runs out at one edge and in at the
                // other, where the same angle continued would cross it.
                const double continued = v - std::copysign(period, v - previous);
                const double out = continued > previous ? scale.high : scale.low;
                const double in = continued > previous ? scale.low : scale.high;
                const double xEdge = run.back().x() + (out - previous) / (continued - previous) * (x - run.back().x());
                run << QPointF(xEdge, yOf(out));
                flush();
                run << QPointF(xEdge, yOf(in));
            }
            run << QPointF(x, yOf(v));
            previous = v;
        }
        flush();
    }
    if (cursorSample && *cursorSample >= 0 && std::size_t(*cursorSample) < frequencies.size()) {
        const double x = std::round(xOf(plot, frequencies[*cursorSample]));
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(kCursor, 0));
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    p.restore();
}

void PlotPainter::paintLegend() const
{
    auto entry = l.legend.begin();
    for (const std::vector<PlotCurve> *entries : {&data.curves, &data.keys})
        for (const PlotCurve &curve : *entries) {
            if (curve.name.isEmpty())
                continue;
            const QRectF r = (entry++)->rect;
            const double y = r.center().y();
            p.setRenderHint(QPainter::Antialiasing, true);
            // A band's key: its shade around a line.
            if (curve.band)
                p.fillRect(QRectF(r.left(), y - 4, kSampleLength, 8), bandColour(curve.colourIndex));
            p.setPen(curvePen(curve));
            p.drawLine(QPointF(r.left(), y), QPointF(r.left() + kSampleLength, y));
            p.setPen(kText);
            p.drawText(QRectF(r.left() + kSampleLength + 4, r.top(), r.width() - kSampleLength - 4, r.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, curve.name);
        }
}

} // namespace

PlotWidget::PlotWidget(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    // The readout is also read with the keyboard: Tab to the plot, then the arrows.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent); // the paint covers every pixel
    setAxis(QStringLiteral("dB"));
}

void PlotWidget::setAxis(const QString &unit, std::optional<std::pair<double, double>> fixedRange)
{
    data_.unit = unit;
    data_.fixedRange = fixedRange;
    data_.fixedRange = shownRange(data_); // one that cannot be shown is none
    scale_ = plotScale(data_);
    setCursorSample(cursorSample_); // the same place, in the new unit
    update();
}

void PlotWidget::setData(PlotData data)
{
    const bool sameFrequencies = data.frequencies == data_.frequencies;
    data_ = std::move(data);
    data_.fixedRange = shownRange(data_);
    scale_ = plotScale(data_);
    // The readout follows the new values at the same place, where it is the same frequency.
    setCursorSample(sameFrequencies ? cursorSample_ : std::nullopt);
    update();
}

void PlotWidget::setFrequencies(std::vector<double> frequencies)
{
    data_.frequencies = std::move(frequencies);
    setCursorSample(std::nullopt); // the old index means another frequency now
    update();
}

void PlotWidget::setCurves(std::vector<PlotCurve> curves)
{
    data_.curves = std::move(curves);
    scale_ = plotScale(data_);
    setCursorSample(cursorSample_); // the readout follows the new values
    update();
}

void PlotWidget::setMarkers(std::vector<double> frequencies)
{
    data_.markers = std::move(frequencies);
    update();
}

void PlotWidget::clear()
{
    data_.curves.clear();
    data_.markers.clear();
    scale_ = plotScale(data_);
    setCursorSample(std::nullopt);
    update();
}

QColor PlotWidget::colour(int index)
{
    static const QColor palette[] = {
        QColor(0x00, 0x72, 0xB2), // blue
        QColor(0xD5, 0x5E, 0x00), // vermillion
        QColor(0x00, 0x9E, 0x73), // bluish green
        QColor(0xCC, 0x79, 0xA7), // reddish purple
        QColor(0xE6, 0x9F, 0x00), // orange
        QColor(0x56, 0xB4, 0xE9), // sky blue
        QColor(0x00, 0x00, 0x00), // black
        QColor(0xF0, 0xE4, 0x42), // yellow, last: faint on white
    };
    constexpr int n = int(std::size(palette));
    return palette[((index % n) + n) % n];
}

QString PlotWidget::frequencyText(double frequency) { return qtText(zp::frequencyText(frequency)); }

int PlotWidget::nearestSample(double frequency) const
{
    const std::vector<double> &frequencies = data_.frequencies;
    const auto above = std::lower_bound(frequencies.begin(), frequencies.end(), frequency);
    if (above == frequencies.begin())
        return 0;
    if (above == frequencies.end())
        return int(frequencies.size()) - 1;
    // Nearer on the logarithmic axis: f/below < above/f.
    const double below = *(above - 1);
    return int(above - frequencies.begin()) - (frequency * frequency < below * *above ? 1 : 0);
}

QString PlotWidget::readoutAt(double frequency) const
{
    if (data_.frequencies.empty() || data_.curves.empty())
        return {};
    const int i = nearestSample(frequency);
    const QString &axisUnit = data_.unit;
    const int decimals = isDegree(axisUnit) ? 1 : 2;
    const QString unit = isDegree(axisUnit) || axisUnit.isEmpty() ? axisUnit : QLatin1Char(' ') + axisUnit;
    QStringList values;
    for (const PlotCurve &curve : data_.curves) {
        if (curve.name.isEmpty() || std::size_t(i) >= curve.values.size() || !std::isfinite(curve.values[i]))
            continue;
        values << curve.name + QLatin1Char(' ') + shownNumber(curve.values[i], decimals) + unit;
    }
    QString text = QStringLiteral("f = ") + frequencyText(data_.frequencies[i]);
    if (!values.isEmpty())
        text += QStringLiteral(": ") + values.join(QStringLiteral("; "));
    return text;
}

PlotScale plotScale(const PlotData &data)
{
    const QString &unit = data.unit;
    PlotScale s;
    if (const auto range = shownRange(data)) {
        s.low = range->first;
        s.high = range->second;
        s.step = tickStep(s.low, s.high, isDegree(unit));
        return s;
    }
    double low = std::numeric_limits<double>::infinity(), high = -low;
    for (const PlotCurve &curve : data.curves)
        for (double v : curve.values)
            if (std::isfinite(v)) {
                low = std::min(low, v);
                high = std::max(high, v);
            }
    if (low > high) { // nothing to show: a plain frame
        low = isDecibel(unit) ? -30.0 : 0.0;
        high = isDecibel(unit) ? 0.0 : 1.0;
    }
    // A response that dives into a notch or a stop band would squeeze the
    // pass band into a line.
    if (isDecibel(unit))
        low = std::max(low, high - kDecibelDepth);
    // A flat curve (a sum that is exact up to rounding) is shown as flat,
    // not as its rounding magnified.
    const double middle = (low + high) / 2;
    const double minimumSpan = isDecibel(unit) ? 6.0
                               : isDegree(unit) ? 10.0
                               : middle != 0.0  ? 0.2 * std::abs(middle)
                                                : 1.0;
    if (high - low < minimumSpan) {
        low = middle - minimumSpan / 2;
        high = middle + minimumSpan / 2;
    }
    const double pad = 0.05 * (high - low);
    s.low = low - pad;
    s.high = high + pad;
    s.step = tickStep(s.low, s.high, isDegree(unit));
    if (tickCount(s.low, s.high, s.step) < kMinTicks) { // a tick at either end as well
        s.low = std::floor(s.low / s.step) * s.step;
        s.high = std::ceil(s.high / s.step) * s.step;
    }
    return s;
}

std::vector<double> plotTicks(const PlotScale &scale)
{
    std::vector<double> ticks;
    const double first = std::ceil(scale.low / scale.step - 1e-9);
    const double last = std::floor(scale.high / scale.step + 1e-9);
    for (double k = first; k <= last; ++k)
        ticks.push_back(k == 0.0 ? 0.0 : k * scale.step);
    return ticks;
}

PlotLayout plotLayout(const PlotData &data, const PlotScale &scale, const QFont &font, const QSizeF &size)
{
    const QFontMetrics fm(pixelSized(font));
    const int lineHeight = fm.height();
    const int margin = 6;
    PlotLayout l;

    int labelWidth = fm.horizontalAdvance(data.unit);
    for (double tick : plotTicks(scale))
        labelWidth = std::max(labelWidth, fm.horizontalAdvance(tickText(scale, tick)));
    const double left = margin + labelWidth + margin;
    const double right = std::max(left + 1, size.width() - fm.horizontalAdvance(QStringLiteral("Hz")) - 2 * margin);

    // The legend flows in rows above the plot, from the plot's left edge; it
    // takes as many rows as its room's names would.
    const auto flow = [&](const QStringList &names, std::vector<PlotLegendEntry> *entries) {
        double x = left;
        int row = 0;
        for (const QString &name : names) {
            const int entryWidth = kSampleLength + 4 + fm.horizontalAdvance(name);
            if (x > left && x + entryWidth > right) {
                x = left;
                ++row;
            }
            if (entries)
                entries->push_back({name, QRectF(x, margin / 2 + row * (lineHeight + 2), entryWidth, lineHeight)});
            x += entryWidth + 14;
        }
        return names.isEmpty() ? 0 : row + 1;
    };
    QStringList names;
    for (const std::vector<PlotCurve> *entries : {&data.curves, &data.keys})
        for (const PlotCurve &curve : *entries)
            if (!curve.name.isEmpty())
                names << curve.name;
    // The unit heads the value labels on a line of its own under the legend:
    // beside a legend row it would read as one more entry.
    const int rows = std::max(flow(names, &l.legend), flow(data.legendRoom, nullptr));
    const int unitRow = margin / 2 + rows * (lineHeight + 2);
    l.unitRect = QRectF(margin, unitRow, left - 5 - margin, lineHeight); // right-aligned as the value labels

    // Half a line clear above the top value label and below the bottom one.
    const double top = unitRow + lineHeight + lineHeight / 2 + 2;
    const double bottom = std::max(top + 1, size.height() - (7 + lineHeight + margin / 2));
    l.plot = QRectF(left, top, right - left, bottom - top);
    return l;
}

void paintPlot(QPainter &p, const QRectF &box, const PlotData &data, const QFont &font,
               std::optional<int> cursorSample)
{
    const QFont pixels = pixelSized(font);
    const PlotScale scale = plotScale(data);
    const PlotLayout l = plotLayout(data, scale, pixels, box.size());
    p.save();
    p.setClipRect(box, Qt::IntersectClip);
    p.translate(box.topLeft());
    p.setFont(pixels);
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRectF(QPointF(), box.size()), Qt::white);
    const PlotPainter painter{p, data, scale, l, pixels, box.size()};
    painter.paintGrid();
    painter.paintMarkers();
    painter.paintBands();
    painter.paintCurves(cursorSample);
    painter.paintLegend();
    p.restore();
}

PlotLayout PlotWidget::layout() const { return plotLayout(data_, scale_, font(), size()); }

std::vector<double> PlotWidget::yTicks() const { return plotTicks(scale_); }

QRectF PlotWidget::plotArea() const { return layout().plot; }

QRectF PlotWidget::unitRect() const { return layout().unitRect; }

std::vector<PlotWidget::LegendEntry> PlotWidget::legendEntries() const { return layout().legend; }

double PlotWidget::frequencyToX(double f) const { return xOf(plotArea(), f); }

double PlotWidget::xToFrequency(double x) const
{
    const QRectF plot = plotArea();
    using network::kHighestFrequency, network::kLowestFrequency;
    return kLowestFrequency * std::pow(kHighestFrequency / kLowestFrequency, (x - plot.left()) / plot.width());
}

double PlotWidget::valueToY(double v) const
{
    const QRectF plot = plotArea();
    return plot.bottom() - (v - scale_.low) / (scale_.high - scale_.low) * plot.height();
}

double PlotWidget::yToValue(double y) const
{
    const QRectF plot = plotArea();
    return scale_.low + (plot.bottom() - y) / plot.height() * (scale_.high - scale_.low);
}

QSize PlotWidget::sizeHint() const { return QSize(560, 300); }

QSize PlotWidget::minimumSizeHint() const { return QSize(240, 190); }

void PlotWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintPlot(p, QRectF(rect()), data_, font(), cursorSample_);
    if (hasFocus()) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::darkGray, 0, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PlotWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF pos = event->position();
    if (layout().plot.contains(pos) && !data_.frequencies.empty())
        setCursorSample(nearestSample(xToFrequency(pos.x())));
    else
        setCursorSample(std::nullopt);
}

void PlotWidget::leaveEvent(QEvent *) { setCursorSample(std::nullopt); }

void PlotWidget::keyPressEvent(QKeyEvent *event)
{
    const int last = int(data_.frequencies.size()) - 1;
    // The first key puts the cursor at 1 kHz; then ← → a sample, Page Up and
    // Page Down a tenth of the axis, Home and End its ends.
    const int at = cursorSample_ ? *cursorSample_ : nearestSample(1000);
    std::optional<int> next;
    switch (event->key()) {
    case Qt::Key_Left:
        next = cursorSample_ ? at - 1 : at;
        break;
    case Qt::Key_Right:
        next = cursorSample_ ? at + 1 : at;
        break;
    case Qt::Key_PageDown:
        next = at - std::max(1, last / 10);
        break;
    case Qt::Key_PageUp:
        next = at + std::max(1, last / 10);
        break;
    case Qt::Key_Home:
        next = 0;
        break;
    case Qt::Key_End:
        next = last;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (last >= 0)
        setCursorSample(std::clamp(*next, 0, last));
}

void PlotWidget::focusInEvent(QFocusEvent *event)
{
    update();
    QWidget::focusInEvent(event);
}

void PlotWidget::focusOutEvent(QFocusEvent *event)
{
    setCursorSample(std::nullopt);
    update();
    QWidget::focusOutEvent(event);
}

void PlotWidget::setCursorSample(std::optional<int> sample)
{
    if (data_.curves.empty())
        sample.reset(); // an empty frame has nothing to read out
    if (sample != cursorSample_) {
        cursorSample_ = sample;
        update();
    }
    const QString text = sample ? readoutAt(data_.frequencies[*sample]) : QString();
    if (text != readout_) {
        readout_ = text;
        emit readoutChanged(text);
    }
}

PlotReadout::PlotReadout(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText); // a curve's name is never markup
}

void PlotReadout::setReadout(const QString &text)
{
    readout_ = text;
    showFitting();
}

// One line of any text: the same for every readout, so that the window's
// layout never changes under a moving mouse.
QSize PlotReadout::sizeHint() const
{
    const QMargins m = contentsMargins();
    return QSize(m.left() + m.right(), fontMetrics().height() + m.top() + m.bottom());
}

QSize PlotReadout::minimumSizeHint() const { return sizeHint(); }

void PlotReadout::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    showFitting();
}

void PlotReadout::showFitting()
{
    setText(fontMetrics().elidedText(readout_, Qt::ElideRight, contentsRect().width()));
}

} // namespace zp
