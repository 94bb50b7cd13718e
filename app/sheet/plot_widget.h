// The design sheet's plot: curves over a logarithmic frequency axis from 10 Hz
// to 40 kHz, with a legend, marks at chosen frequencies and a readout under the
// mouse. Drawn with QPainter in logical coordinates, so it stays crisp on a
// screen (or picture) of twice the density. The painting needs no widget: the
// printed page and the command line draw the same plot from its data.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

class QPainter;

namespace zp {

struct PlotCurve {
    QString name;                // the legend's text, e.g. "Basy", "Basy (E12)"; empty: not in the legend
    std::vector<double> values;  // one per frequency; NaN or infinity leaves a gap
    int colourIndex = 0;         // into the plot's palette, see PlotWidget::colour
    Qt::PenStyle style = Qt::SolidLine;
    bool thin = false;           // a reference, drawn thin and pale
    bool band = false;           // a legend key of the bands: a shaded swatch
};

// A shaded band between two values per frequency, drawn light under the
// curves (the spread of built parts around a curve).
struct PlotBand {
    std::vector<double> low, high; // one each per frequency; NaN or infinity leaves a gap
    int colourIndex = 0;
};

// What a plot shows, independent of any widget.
struct PlotData {
    QString unit;                                             // "dB", "°", "Ohm"
    std::optional<std::pair<double, double>> fixedRange;      // as PlotWidget::setAxis takes it
    std::vector<double> frequencies;                          // Hz, ascending
    std::vector<PlotCurve> curves;
    std::vector<double> markers;
    std::vector<PlotBand> bands; // under the curves
    // Legend entries of no curve: what a kind of line means. After the curves'.
    std::vector<PlotCurve> keys;
    // Names the legend keeps rows for besides its entries, so that the plot
    // stays where it is while curves come and go.
    QStringList legendRoom;
};

// The y axis a plot of the data shows: its range and the step of its ticks.
struct PlotScale {
    double low = 0.0;
    double high = 1.0;
    double step = 0.5;
};
PlotScale plotScale(const PlotData &data);
// The multiples of the step within the range, bottom up.
std::vector<double> plotTicks(const PlotScale &scale);

struct PlotLegendEntry {
    QString name;
    QRectF rect; // its line sample and text
};

// Where everything goes in a plot of `size` that writes with `font`, with
// the plot's top left corner at (0, 0).
struct PlotLayout {
    QRectF plot; // the frame the curves are drawn in
    std::vector<PlotLegendEntry> legend;
    QRectF unitRect;
};
PlotLayout plotLayout(const PlotData &data, const PlotScale &scale, const QFont &font, const QSizeF &size);

// Paints the plot into `box` (logical coordinates of the painter) with `font`
// for its texts, as the widget does at that size; nothing outside the box.
// `cursorSample` draws the cursor line at that sample. A font with a point size
// is taken at the size the screen gives it, so that a printer draws the same.
void paintPlot(QPainter &p, const QRectF &box, const PlotData &data, const QFont &font,
               std::optional<int> cursorSample = {});

class PlotWidget : public QWidget {
    Q_OBJECT
public:
    explicit PlotWidget(QWidget *parent = nullptr);

    // The y axis: its unit ("dB", "°", "Ω"), which also picks the readout's
    // decimals, and optionally a fixed range; without one the range follows
    // the data. Degrees fixed to a full turn (−180 to 180) are periodic: a
    // curve that leaves at one edge comes back at the other, and is not
    // joined across the plot where its values jump by more than half a turn.
    void setAxis(const QString &unit, std::optional<std::pair<double, double>> fixedRange = std::nullopt);
    // All it shows at once, the axis included.
    void setData(PlotData data);
    // Hz, ascending; the curves' values belong to these frequencies.
    void setFrequencies(std::vector<double> frequencies);
    void setCurves(std::vector<PlotCurve> curves);
    // Dashed vertical marks with their frequency, e.g. the crossover frequencies.
    void setMarkers(std::vector<double> frequencies);
    // Removes the curves and the marks: an empty frame. The frequencies and
    // the axis stay.
    void clear();

    // "f = 1000 Hz: Basy −3.01 dB; Výšky −3.01 dB" at the sample nearest to
    // the frequency (nearest on the logarithmic axis); empty with no curves.
    QString readoutAt(double frequency) const;
    // A frequency as the plot writes it: "46.3 Hz", "3000 Hz".
    static QString frequencyText(double frequency);

    // The colour-blind-safe palette (Okabe and Ito), repeating after eight.
    static QColor colour(int index);

    using LegendEntry = PlotLegendEntry; // in widget coordinates
    std::vector<LegendEntry> legendEntries() const;

    QRectF plotArea() const;
    // Where the y axis's unit is written: above its value labels, under the legend.
    QRectF unitRect() const;
    double xToFrequency(double x) const;
    double frequencyToX(double f) const;
    double yToValue(double y) const;
    double valueToY(double v) const;
    std::vector<double> yTicks() const;

    // What the plot shows, as paintPlot draws it.
    const PlotData &data() const { return data_; }

signals:
    // On a move over the plot area; an empty text when the mouse leaves it.
    void readoutChanged(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    QSize sizeHint() const override;
    // The least that leaves the curves room beside the labels and under a
    // legend of a few rows. A hint, not a fixed minimum, so that a layout
    // short of room squeezes the plot rather than lay it over its neighbours.
    QSize minimumSizeHint() const override;

private:
    // Where everything goes for the current size, font and data.
    PlotLayout layout() const;
    int nearestSample(double frequency) const;
    // Shows the cursor at a sample (none: hides it) and tells the readout when it changed.
    void setCursorSample(std::optional<int> sample);

    PlotData data_;
    PlotScale scale_; // of data_, kept while the data stay
    std::optional<int> cursorSample_; // the sample under the mouse
    QString readout_;
};

// The line under the plots that shows their readout. The readout of many
// curves is wider than the window: the line cuts it with "…" at its own
// width rather than widen the window, whose width it never asks for.
class PlotReadout : public QLabel {
    Q_OBJECT
public:
    explicit PlotReadout(QWidget *parent = nullptr);

    // The whole text; the line shows as much of it as fits.
    void setReadout(const QString &text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showFitting();

    QString readout_;
};

} // namespace zp
