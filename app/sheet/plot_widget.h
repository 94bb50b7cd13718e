// The design sheet's plot: curves over a logarithmic frequency axis from 10 Hz
// to 40 kHz, with a legend, marks at chosen frequencies and a readout under the
// mouse. Drawn with QPainter in logical coordinates, so it stays crisp on a
// screen (or picture) of twice the density.
#pragma once

#include <QColor>
#include <QLabel>
#include <QString>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

namespace zp {

struct PlotCurve {
    QString name;                // the legend's text, e.g. "Basy", "Basy (E12)"; empty: not in the legend
    std::vector<double> values;  // one per frequency; NaN or infinity leaves a gap
    int colourIndex = 0;         // into the plot's palette, see PlotWidget::colour
    Qt::PenStyle style = Qt::SolidLine;
};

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
    // Hz, ascending; the curves' values belong to these frequencies.
    void setFrequencies(std::vector<double> frequencies);
    void setCurves(std::vector<PlotCurve> curves);
    // Dashed vertical marks with their frequency, e.g. the crossover frequencies.
    void setMarkers(std::vector<double> frequencies);
    // Removes the curves and the marks: an empty frame. The frequencies and
    // the axis stay.
    void clear();

    // "f = 1 000 Hz: Basy −3.01 dB; Výšky −3.01 dB" at the sample nearest to
    // the frequency (nearest on the logarithmic axis); empty with no curves.
    QString readoutAt(double frequency) const;
    // A frequency as the plot writes it: "46.3 Hz", "3 000 Hz".
    static QString frequencyText(double frequency);

    // The colour-blind-safe palette (Okabe and Ito), repeating after eight.
    static QColor colour(int index);

    struct LegendEntry {
        QString name;
        QRectF rect; // its line sample and text, in widget coordinates
    };
    std::vector<LegendEntry> legendEntries() const;

    QRectF plotArea() const;
    // Where the y axis's unit is written: above its value labels, under the legend.
    QRectF unitRect() const;
    double xToFrequency(double x) const;
    double frequencyToX(double f) const;
    double yToValue(double y) const;
    double valueToY(double v) const;
    std::vector<double> yTicks() const;

    static constexpr double kMinFrequency = 10.0;
    static constexpr double kMaxFrequency = 40000.0;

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
    // The y axis: its shown range and the step of its ticks.
    struct Scale {
        double low = 0.0;
        double high = 1.0;
        double step = 0.5;
    };
    // Where everything goes for the current size, font and data.
    struct Layout {
        QRectF plot;
        std::vector<LegendEntry> legend;
        QRectF unitRect;
    };
    void updateScale();
    Layout layout() const;
    int nearestSample(double frequency) const;
    QString tickText(double value) const;
    // Shows the cursor at a sample (none: hides it) and tells the readout when it changed.
    void setCursorSample(std::optional<int> sample);

    void paintGrid(QPainter &p, const Layout &l) const;
    void paintCurves(QPainter &p, const Layout &l) const;
    void paintMarkers(QPainter &p, const Layout &l) const;
    void paintLegend(QPainter &p, const Layout &l) const;

    QString unit_;
    std::optional<std::pair<double, double>> fixedRange_;
    bool periodic_ = false;
    std::vector<double> frequencies_;
    std::vector<PlotCurve> curves_;
    std::vector<double> markers_;
    Scale scale_;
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
