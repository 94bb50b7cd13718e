// The design sheet's plot: its axes, ticks, readout, legend and what it draws,
// at one and at twice the density.
#include "app/sheet/plot_widget.h"
#include "ui_fixture.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <set>

using namespace zp;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The sheet's sweep: n frequencies spaced evenly on the log axis, 10 Hz to 40 kHz.
std::vector<double> sweep(int n)
{
    std::vector<double> f;
    for (int i = 0; i < n; ++i)
        f.push_back(10.0 * std::pow(4000.0, double(i) / (n - 1)));
    return f;
}

std::vector<double> valuesOver(const std::vector<double> &frequencies, const std::function<double(double)> &at)
{
    std::vector<double> v;
    for (double f : frequencies)
        v.push_back(at(f));
    return v;
}

// First-order low and high pass at fc, in dB.
double lowPassDb(double f, double fc) { return -10.0 * std::log10(1.0 + (f / fc) * (f / fc)); }
double highPassDb(double f, double fc) { return -10.0 * std::log10(1.0 + (fc / f) * (fc / f)); }

QImage render(PlotWidget &plot, qreal density)
{
    QImage image(plot.size() * density, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(density);
    image.fill(Qt::red); // the plot must cover every pixel
    plot.render(&image);
    return image;
}

bool near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Whether a pixel of this colour lies in the device column x between the rows.
bool columnHas(const QImage &image, int x, int fromRow, int toRow, QColor colour, int tolerance)
{
    for (int y = std::max(0, fromRow); y <= std::min(image.height() - 1, toRow); ++y)
        if (near(image.pixelColor(x, y), colour, tolerance))
            return true;
    return false;
}

// An antialiased line 1.5 px wide covers its nearest pixel at least three quarters.
constexpr int kLineTolerance = 70;

// Whether a curve's colour tints any pixel of the row between the columns:
// the grid, the frame and the text are grey or black.
bool rowTinted(const QImage &image, int y, int fromColumn, int toColumn)
{
    for (int x = std::max(0, fromColumn); x <= std::min(image.width() - 1, toColumn); ++x)
        if (image.pixelColor(x, y).hsvSaturation() > 60)
            return true;
    return false;
}

} // namespace

class PlotWidgetTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PlotWidget> plot;

private slots:
    void init()
    {
        plot = std::make_unique<PlotWidget>();
        plot->resize(560, 300);
    }
    void cleanup() { plot.reset(); }

    void the_frequency_axis_is_logarithmic_from_10_Hz_to_40_kHz()
    {
        const QRectF area = plot->plotArea();
        QVERIFY(area.width() > 400 && area.height() > 200);
        // The fraction of the width is log10(f / 10 Hz) / log10(4000), log10(4000) = 3.6020599913.
        const struct {
            double f, fraction;
        } rows[] = {{10, 0.0}, {40000, 1.0}, {100, 0.2776189187}, {1000, 0.5552378375}, {20000, 0.9164283781}};
        for (const auto &row : rows) {
            const double x = area.left() + row.fraction * area.width();
            QVERIFY2(std::abs(plot->frequencyToX(row.f) - x) < 0.01, qPrintable(QString::number(row.f)));
            QVERIFY2(std::abs(plot->xToFrequency(x) / row.f - 1) < 1e-6, qPrintable(QString::number(row.f)));
        }
        for (double f : {13.7, 463.0, 3000.0, 31622.8})
            QVERIFY(std::abs(plot->xToFrequency(plot->frequencyToX(f)) / f - 1) < 1e-12);
        plot->setAxis(QStringLiteral("dB"), std::pair(-40.0, 10.0));
        QCOMPARE(plot->valueToY(-40), area.bottom());
        QCOMPARE(plot->valueToY(10), area.top());
        for (double v : {-33.3, 0.0, 7.25})
            QVERIFY(std::abs(plot->yToValue(plot->valueToY(v)) - v) < 1e-9);
    }

    void the_value_ticks_are_1_2_5_steps_covering_the_data_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("a crossover's pass and stop band") << "dB" << -12.5 << 0.3;
        QTest::newRow("a rise above zero") << "dB" << -3.0 << 27.0;
        QTest::newRow("a sum flat up to rounding") << "dB" << -0.004 << 0.002;
        QTest::newRow("an impedance peak") << "Ω" << 3.2 << 41.7;
        QTest::newRow("a nearly flat impedance") << "Ω" << 7.9 << 8.1;
        QTest::newRow("a phase without a fixed range") << "°" << -95.0 << 170.0;
        QTest::newRow("small values") << "" << 0.013 << 0.087;
    }
    void the_value_ticks_are_1_2_5_steps_covering_the_data()
    {
        QFETCH(QString, unit);
        QFETCH(double, low);
        QFETCH(double, high);
        const std::vector<double> f = sweep(3);
        plot->setAxis(unit);
        plot->setFrequencies(f);
        plot->setCurves({{QStringLiteral("a"), {low, kNaN, high}, 0}, {QStringLiteral("b"), {-kInf, high, kInf}, 1}});

        const std::vector<double> ticks = plot->yTicks();
        QVERIFY2(ticks.size() >= 4 && ticks.size() <= 8, qPrintable(QString::number(ticks.size())));
        const double step = ticks[1] - ticks[0];
        for (std::size_t i = 1; i < ticks.size(); ++i)
            QVERIFY(std::abs(ticks[i] - ticks[i - 1] - step) < 1e-9 * step);
        // Angles step by the protractor's 15, 30, 45 or 90 degrees as well.
        const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
        const bool oneTwoFive = std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 || std::abs(mantissa - 5) < 1e-9;
        const bool angle = unit == QStringLiteral("°") && (step == 15 || step == 30 || step == 45 || step == 90);
        QVERIFY2(oneTwoFive || angle, qPrintable(QString::number(step)));

        const QRectF area = plot->plotArea();
        const double shownLow = plot->yToValue(area.bottom()), shownHigh = plot->yToValue(area.top());
        QVERIFY(shownLow <= low && high <= shownHigh); // every value in sight
        QVERIFY(shownLow <= ticks.front() && ticks.back() <= shownHigh);
        QVERIFY(ticks.front() <= low + step && ticks.back() >= high - step);
        QVERIFY2(shownHigh - shownLow < 2 * std::max(high - low, 6.0), "the data fills most of the height");
    }

    void a_deep_stop_band_is_cut_60_dB_below_the_top_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("level");
        QTest::newRow("a transfer") << "dB" << 0.0;
        QTest::newRow("a sound pressure") << "dB SPL" << 90.0;
    }
    void a_deep_stop_band_is_cut_60_dB_below_the_top()
    {
        QFETCH(QString, unit);
        QFETCH(double, level);
        const std::vector<double> f = sweep(400);
        plot->setAxis(unit, std::nullopt);
        plot->setFrequencies(f);
        plot->setCurves({{QStringLiteral("Basy"), valuesOver(f, [&](double x) { return level + 8 * lowPassDb(x, 100); }), 0}});
        const QRectF area = plot->plotArea();
        const double top = plot->yToValue(area.top()) - level, bottom = plot->yToValue(area.bottom()) - level;
        QVERIFY2(top >= 0 && top <= 6, qPrintable(QString::number(top)));
        QVERIFY2(bottom >= -66 && bottom <= -60, qPrintable(QString::number(bottom)));
        std::vector<double> ticks;
        for (double t = -60; t <= 0; t += 10)
            ticks.push_back(level + t);
        QCOMPARE(plot->yTicks(), ticks);
    }

    void a_fixed_phase_range_has_ticks_at_right_angles()
    {
        plot->setAxis(QStringLiteral("°"), std::pair(-180.0, 180.0));
        plot->setFrequencies(sweep(3));
        plot->setCurves({{QStringLiteral("Basy"), {0, -45, -90}, 0}});
        QCOMPARE(plot->yTicks(), (std::vector<double>{-180, -90, 0, 90, 180}));
        QCOMPARE(plot->valueToY(-180), plot->plotArea().bottom());
        QCOMPARE(plot->valueToY(180), plot->plotArea().top());
    }

    void frequencies_are_written_with_a_point_as_the_notes_write_them_data()
    {
        QTest::addColumn<double>("frequency");
        QTest::addColumn<QString>("text");
        QTest::newRow("the bottom") << 10.0 << "10.0 Hz";
        QTest::newRow("tenths below 100") << 46.34 << "46.3 Hz";
        QTest::newRow("rounding up to 100") << 99.96 << "100 Hz";
        QTest::newRow("whole hertz") << 463.4 << "463 Hz";
        QTest::newRow("rounding up to a thousand") << 999.6 << "1000 Hz";
        QTest::newRow("thousands") << 3000.0 << "3000 Hz";
        QTest::newRow("tens of thousands") << 12500.4 << "12500 Hz";
        QTest::newRow("the top") << 40000.0 << "40000 Hz";
    }
    void frequencies_are_written_with_a_point_as_the_notes_write_them()
    {
        QFETCH(double, frequency);
        QFETCH(QString, text);
        QCOMPARE(PlotWidget::frequencyText(frequency), text);
    }

    void the_readout_takes_the_nearest_sample_on_the_log_axis_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("frequency");
        QTest::addColumn<QString>("text");
        // Samples 46.3, 100, 200, 1234.4, 12500 Hz. Between 100 and 200 Hz the
        // log axis puts the middle at √(100·200) = 141.4 Hz, not at 150 Hz.
        QTest::newRow("below the middle") << "dB" << 139.0 << "f = 100 Hz: Basy −0.04 dB; Výšky −16.99 dB";
        QTest::newRow("above the log middle, below the linear one")
            << "dB" << 145.0 << "f = 200 Hz: Basy −3.01 dB; Výšky 0.00 dB";
        QTest::newRow("below the first sample") << "dB" << 5.0 << "f = 46.3 Hz: Basy 0.00 dB; Výšky −40.00 dB";
        QTest::newRow("a gap in one curve") << "dB" << 1300.0 << "f = 1234 Hz: Výšky 12.35 dB";
        QTest::newRow("beyond the last sample") << "dB" << 1e6 << "f = 12500 Hz: Basy −120.50 dB; Výšky 0.01 dB";
        QTest::newRow("degrees take one decimal, no space") << "°" << 200.0 << "f = 200 Hz: Basy −3.0°; Výšky 0.0°";
        QTest::newRow("ohms take two decimals") << "Ω" << 100.0 << "f = 100 Hz: Basy −0.04 Ω; Výšky −16.99 Ω";
    }
    void the_readout_takes_the_nearest_sample_on_the_log_axis()
    {
        QFETCH(QString, unit);
        QFETCH(double, frequency);
        QFETCH(QString, text);
        plot->setAxis(unit);
        plot->setFrequencies({46.3, 100, 200, 1234.4, 12500});
        plot->setCurves({{QStringLiteral("Basy"), {0.0004, -0.0432, -3.0103, kNaN, -120.4951}, 0},
                         {QStringLiteral("Výšky"), {-39.996, -16.9897, -0.004, 12.346, 0.0051}, 1}});
        QCOMPARE(plot->readoutAt(frequency), text);
    }

    void an_empty_plot_has_no_readout()
    {
        plot->setFrequencies({100, 1000});
        QCOMPARE(plot->readoutAt(100), QString());
        plot->setCurves({{QStringLiteral("Basy"), {1, 2}, 0}});
        plot->clear();
        QCOMPARE(plot->readoutAt(100), QString());
    }

    void a_flat_curve_is_drawn_in_its_colour_on_its_row_data()
    {
        QTest::addColumn<qreal>("density");
        QTest::newRow("1x") << qreal(1);
        QTest::newRow("2x") << qreal(2);
    }
    void a_flat_curve_is_drawn_in_its_colour_on_its_row()
    {
        QFETCH(qreal, density);
        const std::vector<double> f = sweep(400);
        plot->setFrequencies(f);
        plot->setCurves({{QStringLiteral("Součet"), std::vector<double>(f.size(), -2.5), 0}, // off the grid
                         {QStringLiteral("Výšky"), std::vector<double>(f.size(), -20.0), 1, Qt::DashLine}});
        const QImage image = render(*plot, density);
        QCOMPARE(image.size(), plot->size() * density);
        for (double at : {31.0, 290.0, 3100.0, 29000.0}) {
            const int x = int(plot->frequencyToX(at) * density);
            const int row = int(plot->valueToY(-2.5) * density), minus20 = int(plot->valueToY(-20) * density);
            const int d = int(density);
            QVERIFY2(columnHas(image, x, row - 2 * d, row + 2 * d, PlotWidget::colour(0), kLineTolerance),
                     qPrintable(QString::number(at)));
            QVERIFY(!columnHas(image, x, row - 12 * d, row - 5 * d, PlotWidget::colour(0), kLineTolerance));
            QVERIFY(!columnHas(image, x, row + 5 * d, row + 12 * d, PlotWidget::colour(0), kLineTolerance));
            // The line is 1.5 logical pixels wide: its ink over the column (the
            // red channel goes from 255 on white to 0 in the curve's blue) is
            // 1.5 device pixels at 1x and 3 at 2x.
            double ink = 0;
            for (int y = row - 4 * d; y <= row + 4 * d; ++y)
                ink += (255 - image.pixelColor(x, y).red()) / 255.0;
            QVERIFY2(std::abs(ink - 1.5 * density) < 0.35, qPrintable(QStringLiteral("%1 at %2").arg(ink).arg(at)));
            // The dashed curve somewhere near this column.
            bool dashed = false;
            for (int dx = -6 * d; dx <= 6 * d; ++dx)
                dashed = dashed || columnHas(image, x + dx, minus20 - 2 * d, minus20 + 2 * d,
                                             PlotWidget::colour(1), kLineTolerance);
            QVERIFY2(dashed, qPrintable(QString::number(at)));
        }
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QVERIFY2(image.pixelColor(x, y) != QColor(Qt::red), "a pixel left unpainted");
    }

    void the_frame_and_grid_stay_crisp_at_either_density_data() { a_flat_curve_is_drawn_in_its_colour_on_its_row_data(); }
    void the_frame_and_grid_stay_crisp_at_either_density()
    {
        QFETCH(qreal, density);
        const QImage image = render(*plot, density);
        const QRectF area = plot->plotArea();
        // A row through the plot between grid lines: across the left edge of
        // the frame the pixels are either the frame's or white, no half tones.
        const std::vector<double> ticks = plot->yTicks();
        const int y = int((plot->valueToY(ticks[0]) + plot->valueToY(ticks[1])) / 2 * density);
        const int left = int(area.left() * density);
        int frame = 0;
        for (int x = left - 3; x <= left + 3; ++x) {
            const QColor c = image.pixelColor(x, y);
            QVERIFY2(c == QColor(Qt::white) || c.lightness() < 0x70,
                     qPrintable(QStringLiteral("%1 at %2").arg(c.name()).arg(x)));
            frame += c != QColor(Qt::white);
        }
        QCOMPARE(frame, 1); // one device pixel wide at either density
    }

    void gaps_in_the_values_leave_no_line()
    {
        const std::vector<double> f = sweep(400);
        plot->setFrequencies(f);
        plot->setCurves({{QStringLiteral("Basy"), valuesOver(f, [](double x) {
                              return x >= 200 && x < 700 ? kNaN : x >= 700 && x <= 2000 ? -kInf : lowPassDb(x, 3000);
                          }),
                          2},
                         {QStringLiteral("Výšky"), std::vector<double>(f.size(), -30.0), 1}});
        const QImage image = render(*plot, 1);
        const QRectF area = plot->plotArea();
        auto drawnAt = [&](double frequency) {
            return columnHas(image, int(plot->frequencyToX(frequency)), int(area.top()), int(area.bottom()),
                             PlotWidget::colour(2), kLineTolerance);
        };
        for (double at : {230.0, 400.0, 690.0, 900.0, 1900.0})
            QVERIFY2(!drawnAt(at), qPrintable(QString::number(at)));
        for (double at : {20.0, 150.0, 2500.0, 20000.0})
            QVERIFY2(drawnAt(at), qPrintable(QString::number(at)));
    }

    void a_wrapping_phase_is_not_joined_across_the_plot_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("before");
        QTest::addColumn<double>("after");
        QTest::addColumn<bool>("joined");
        // On the ±180° axis a jump of more than half a turn is the same angle
        // seen from the other edge; anything less is a real change.
        QTest::newRow("wrapping down past 180°") << "°" << 170.0 << -170.0 << false;
        QTest::newRow("wrapping up past −180°") << "°" << -175.0 << 175.0 << false;
        QTest::newRow("a steep real fall") << "°" << 100.0 << -60.0 << true;
        QTest::newRow("exactly half a turn") << "°" << 90.0 << -90.0 << true;
        QTest::newRow("decibels do not wrap") << "dB" << 170.0 << -170.0 << true;
    }
    void a_wrapping_phase_is_not_joined_across_the_plot()
    {
        QFETCH(QString, unit);
        QFETCH(double, before);
        QFETCH(double, after);
        QFETCH(bool, joined);
        const std::vector<double> f = sweep(400);
        plot->setAxis(unit, std::pair(-180.0, 180.0));
        plot->setFrequencies(f);
        plot->setCurves({{QStringLiteral("Součet"), valuesOver(f, [&](double x) { return x < 1800 ? before : after; }), 0}});
        const QImage image = render(*plot, 1);
        const QRectF area = plot->plotArea();
        const int left = int(area.left()) + 1, right = int(area.right()) - 1;
        // Both levels are drawn, each on its side.
        QVERIFY(columnHas(image, int(plot->frequencyToX(100)), int(plot->valueToY(before)) - 2,
                          int(plot->valueToY(before)) + 2, PlotWidget::colour(0), kLineTolerance));
        QVERIFY(columnHas(image, int(plot->frequencyToX(10000)), int(plot->valueToY(after)) - 2,
                          int(plot->valueToY(after)) + 2, PlotWidget::colour(0), kLineTolerance));
        // Between the levels, clear of the lines' width, a joining line crosses every row.
        const int from = int(plot->valueToY(std::max(before, after) - 10));
        const int to = int(plot->valueToY(std::min(before, after) + 10));
        QVERIFY(to - from > 50);
        int crossed = 0;
        for (int y = from; y <= to; ++y)
            crossed += rowTinted(image, y, left, right);
        QCOMPARE(crossed, joined ? to - from + 1 : 0);
    }

    void the_unit_heads_the_value_labels_under_the_legend_data()
    {
        QTest::addColumn<int>("curves");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("rows");
        // A name this long takes about 150 px: two fit a row at 560 px, one at 300 px.
        QTest::newRow("no legend") << 0 << 560 << 0;
        QTest::newRow("one row") << 2 << 560 << 1;
        QTest::newRow("two rows") << 2 << 300 << 2;
        QTest::newRow("three rows") << 3 << 300 << 3;
    }
    void the_unit_heads_the_value_labels_under_the_legend()
    {
        QFETCH(int, curves);
        QFETCH(int, width);
        QFETCH(int, rows);
        plot->resize(width, 300);
        plot->setAxis(QStringLiteral("°"), std::pair(-180.0, 180.0));
        const std::vector<double> f = sweep(50);
        plot->setFrequencies(f);
        std::vector<PlotCurve> named;
        for (int i = 0; i < curves; ++i)
            named.push_back({QStringLiteral("Středy s dlouhým názvem %1").arg(i), std::vector<double>(f.size(), 0.0), i});
        plot->setCurves(named);
        const std::vector<PlotWidget::LegendEntry> legend = plot->legendEntries();
        std::set<double> rowTops;
        for (const PlotWidget::LegendEntry &entry : legend)
            rowTops.insert(entry.rect.top());
        QCOMPARE(int(rowTops.size()), rows);

        const QRectF unit = plot->unitRect(), area = plot->plotArea();
        const double lineHeight = plot->fontMetrics().height();
        QVERIFY(unit.top() >= 0);
        QVERIFY(unit.width() >= plot->fontMetrics().horizontalAdvance(QStringLiteral("°")));
        for (const PlotWidget::LegendEntry &entry : legend)
            QVERIFY2(unit.top() >= entry.rect.bottom(), qPrintable(entry.name));
        // Above the top value label, which is centred on the plot's top edge.
        QCOMPARE(plot->valueToY(180), area.top());
        QVERIFY(unit.bottom() <= area.top() - lineHeight / 2);
        // Right-aligned over the value labels, at the y axis.
        QVERIFY(unit.right() <= area.left() && unit.right() >= area.left() - 8);
    }

    void markers_are_dashed_grey_lines()
    {
        plot->setFrequencies(sweep(3));
        plot->setMarkers({3000, 5, 1e6}); // those outside the axis are left out
        const QImage image = render(*plot, 1);
        const QRectF area = plot->plotArea();
        const int x = int(std::round(plot->frequencyToX(3000)));
        int grey = 0, gap = 0; // 3 kHz has a grid line of its own: the gaps show it
        for (int y = int(area.top()) + 1; y < int(area.center().y()); ++y) // clear of the label at the foot
            (near(image.pixelColor(x, y), QColor(0x80, 0x80, 0x80), 8) ? grey : gap) += 1;
        QVERIFY2(grey > 10 && gap > 10, qPrintable(QStringLiteral("%1 grey, %2 in gaps").arg(grey).arg(gap)));
    }

    void the_legend_names_every_curve_above_the_plot_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("one row") << 900;
        QTest::newRow("the sheet's width") << 560;
        QTest::newRow("narrow") << 300;
    }
    void the_legend_names_every_curve_above_the_plot()
    {
        QFETCH(int, width);
        plot->resize(width, 300);
        const QStringList names = {QStringLiteral("Basy"),       QStringLiteral("Výšky"),       QStringLiteral("Součet"),
                                   QStringLiteral("Basy (E12)"), QStringLiteral("Výšky (E12)"), QStringLiteral("Součet (E12)")};
        const std::vector<double> f = sweep(50);
        std::vector<PlotCurve> curves;
        for (int i = 0; i < names.size(); ++i)
            curves.push_back({names[i], std::vector<double>(f.size(), -3.0 * i), i, i < 3 ? Qt::SolidLine : Qt::DashLine});
        curves.push_back({QString(), std::vector<double>(f.size(), 1.0), 7}); // unnamed: not in the legend
        plot->setFrequencies(f);
        plot->setCurves(curves);

        const std::vector<PlotWidget::LegendEntry> legend = plot->legendEntries();
        QCOMPARE(int(legend.size()), names.size());
        const QRectF area = plot->plotArea();
        const QImage image = render(*plot, 1);
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(legend[i].name, names[i]);
            QVERIFY(QRectF(plot->rect()).contains(legend[i].rect));
            QVERIFY(legend[i].rect.bottom() < area.top());
            for (int j = 0; j < i; ++j)
                QVERIFY(!legend[i].rect.intersects(legend[j].rect));
            // The line sample in the curve's colour at the entry's left.
            const QRectF r = legend[i].rect;
            QVERIFY2(columnHas(image, int(r.left()) + 3, int(r.top()), int(r.bottom()), PlotWidget::colour(i),
                               kLineTolerance),
                     qPrintable(names[i]));
        }
        if (width >= 900)
            QCOMPARE(legend.front().rect.top(), legend.back().rect.top());
    }

    void clearing_leaves_an_empty_frame()
    {
        const std::vector<double> f = sweep(100);
        plot->setFrequencies(f);
        std::vector<PlotCurve> curves;
        for (int i = 0; i < 6; ++i)
            curves.push_back({QStringLiteral("k%1").arg(i), valuesOver(f, [i](double x) { return lowPassDb(x, 300 * (i + 1)); }), i});
        plot->setCurves(curves);
        plot->setMarkers({1000});
        const QImage drawn = render(*plot, 1);
        plot->clear();
        QVERIFY(plot->legendEntries().empty());
        const QImage empty = render(*plot, 1);
        auto paletteCount = [](const QImage &image) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    for (int i = 0; i < 6; ++i) // black is also the text's
                        n += near(image.pixelColor(x, y), PlotWidget::colour(i), 30);
            return n;
        };
        QVERIFY(paletteCount(drawn) > 500); // the check sees curves when there are some
        QCOMPARE(paletteCount(empty), 0);
        auto marked = [this](const QImage &image) {
            return columnHas(image, int(std::round(plot->frequencyToX(1000))), int(plot->plotArea().top()),
                             int(plot->plotArea().bottom()), QColor(0x80, 0x80, 0x80), 8);
        };
        QVERIFY(marked(drawn));
        QVERIFY(!marked(empty));
    }

    void moving_the_mouse_over_the_plot_reads_out_the_nearest_sample()
    {
        plot->setFrequencies({100, 1000, 10000});
        plot->setCurves({{QStringLiteral("Basy"), {-0.0432, -3.0103, -20.0043}, 0},
                         {QStringLiteral("Výšky"), {-20.0043, -3.0103, -0.0432}, 1},
                         {QStringLiteral("Součet"), {1e-13, -1e-13, 0}, 2}});
        plot->show();
        QVERIFY(QTest::qWaitForWindowExposed(plot.get()));
        QSignalSpy readouts(plot.get(), &PlotWidget::readoutChanged);
        const QRectF area = plot->plotArea();
        const QPoint at1k(int(std::round(plot->frequencyToX(1000))), int(area.top()) + 30);

        QTest::mouseMove(plot.get(), at1k);
        QTRY_COMPARE(readouts.size(), 1);
        QCOMPARE(readouts.last().at(0).toString(),
                 QStringLiteral("f = 1000 Hz: Basy −3.01 dB; Výšky −3.01 dB; Součet 0.00 dB"));
        // The cursor: a thin dark line through the sample.
        const int clear = int(plot->valueToY(-12)); // no curve crosses 1 kHz there
        QVERIFY(near(render(*plot, 1).pixelColor(at1k.x(), clear), QColor(0x40, 0x40, 0x40), 8));

        QTest::mouseMove(plot.get(), QPoint(int(area.right()) + 3, at1k.y())); // beside the plot
        QTRY_COMPARE(readouts.size(), 2);
        QCOMPARE(readouts.last().at(0).toString(), QString());
        QVERIFY(!near(render(*plot, 1).pixelColor(at1k.x(), clear), QColor(0x40, 0x40, 0x40), 8));

        QTest::mouseMove(plot.get(), QPoint(int(std::round(plot->frequencyToX(100))) + 2, at1k.y()));
        QTRY_COMPARE(readouts.size(), 3);
        QCOMPARE(readouts.last().at(0).toString(),
                 QStringLiteral("f = 100 Hz: Basy −0.04 dB; Výšky −20.00 dB; Součet 0.00 dB"));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(plot.get(), &leave);
        QCOMPARE(readouts.size(), 4);
        QCOMPARE(readouts.last().at(0).toString(), QString());
    }

    // The readout with the keyboard alone: the first arrow puts the cursor at
    // 1 kHz, the arrows step a sample, Home and End go to the axis' ends, and
    // leaving the plot takes the cursor away.
    void the_keys_move_the_readout_along_the_samples()
    {
        plot->setFrequencies({100, 1000, 10000});
        plot->setCurves({{QStringLiteral("Basy"), {-0.0432, -3.0103, -20.0043}, 0}});
        plot->show();
        plot->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(plot.get()));
        plot->setFocus();
        QVERIFY(plot->hasFocus());
        QSignalSpy readouts(plot.get(), &PlotWidget::readoutChanged);
        auto readoutAfter = [&](Qt::Key key) {
            QTest::keyClick(plot.get(), key);
            return readouts.isEmpty() ? QString() : readouts.last().at(0).toString();
        };
        QCOMPARE(readoutAfter(Qt::Key_Right), QStringLiteral("f = 1000 Hz: Basy −3.01 dB"));
        QCOMPARE(readoutAfter(Qt::Key_Right), QStringLiteral("f = 10000 Hz: Basy −20.00 dB"));
        QCOMPARE(readoutAfter(Qt::Key_Right), QStringLiteral("f = 10000 Hz: Basy −20.00 dB")); // the last stays
        QCOMPARE(readoutAfter(Qt::Key_Home), QStringLiteral("f = 100 Hz: Basy −0.04 dB"));
        QCOMPARE(readoutAfter(Qt::Key_Left), QStringLiteral("f = 100 Hz: Basy −0.04 dB"));
        QCOMPARE(readoutAfter(Qt::Key_End), QStringLiteral("f = 10000 Hz: Basy −20.00 dB"));
        plot->clearFocus();
        QCOMPARE(readouts.last().at(0).toString(), QString());
    }

    void six_curves_of_400_points_paint_quickly()
    {
        const std::vector<double> f = sweep(400);
        plot->setFrequencies(f);
        std::vector<PlotCurve> curves;
        for (int i = 0; i < 6; ++i)
            curves.push_back({QStringLiteral("k%1").arg(i),
                              valuesOver(f, [i](double x) { return lowPassDb(x, 500 * (i + 1)) + highPassDb(x, 50); }), i,
                              i < 3 ? Qt::SolidLine : Qt::DashLine});
        plot->setCurves(curves);
        plot->setMarkers({500, 5000});
        for (qreal density : {1.0, 2.0}) {
            QImage image(plot->size() * density, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(density);
            plot->render(&image); // warm the font and glyph caches
            constexpr int rounds = 20;
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < rounds; ++i)
                plot->render(&image);
            const double ms = timer.nsecsElapsed() / 1e6 / rounds;
            qInfo("one paint of 6 curves x 400 points at %gx: %.2f ms", density, ms);
            QVERIFY2(ms < 50, qPrintable(QString::number(ms)));
        }
    }

    // The page draws the plot from its data, without the widget, into a box
    // anywhere on a device of any resolution: a printer's too.
    void the_plot_painted_from_its_data_lies_in_its_box_as_the_widget_draws_it_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::newRow("screen") << 96;
        QTest::newRow("printer") << 1200;
    }
    void the_plot_painted_from_its_data_lies_in_its_box_as_the_widget_draws_it()
    {
        QFETCH(int, dpi);
        const std::vector<double> f = sweep(400);
        // A point size: at 1200 dpi it would be 12.5 times the screen's pixels.
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSize(9);
        plot->setFont(font);
        plot->setAxis(QStringLiteral("dB"), std::pair(10.0, -40.0));
        plot->setFrequencies(f);
        plot->setCurves({{QStringLiteral("Basy"), std::vector<double>(f.size(), -12.5), 0},
                         {QStringLiteral("Výšky"), std::vector<double>(f.size(), 30.0), 1}}); // above the range
        plot->setMarkers({3000});

        const QRect box(50, 40, 560, 300);
        QImage image(700, 400, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        image.fill(Qt::red);
        {
            QPainter p(&image);
            paintPlot(p, QRectF(box), plot->data(), plot->font());
        }
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QVERIFY2((image.pixelColor(x, y) == QColor(Qt::red)) != box.contains(x, y),
                         qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));

        // Where the axes put a value: the range fixed from −40 dB at the
        // bottom to 10 dB at the top, 10 Hz to 40 kHz over log10(4000) decades.
        const PlotData &data = plot->data();
        const QRectF area = plotLayout(data, plotScale(data), font, box.size()).plot.translated(box.topLeft());
        const int row = int(area.bottom() - (-12.5 + 40.0) / 50.0 * area.height());
        for (double at : {31.0, 290.0, 3100.0, 29000.0}) {
            const int x = int(area.left() + std::log10(at / 10.0) / std::log10(4000.0) * area.width());
            QVERIFY2(columnHas(image, x, row - 2, row + 2, PlotWidget::colour(0), kLineTolerance),
                     qPrintable(QString::number(at)));
            QVERIFY(!columnHas(image, x, row - 12, row - 5, PlotWidget::colour(0), kLineTolerance));
            // The curve above the range is cut off at the plot's frame.
            QVERIFY(!columnHas(image, x, int(area.top()) - 12, int(area.bottom()), PlotWidget::colour(1), 40));
        }

        // Pixel for pixel what the widget shows.
        QCOMPARE(image.copy(box), render(*plot, 1).convertToFormat(image.format()));
    }

    // With ZP_PLOT_SHOTS set to a folder, pictures of a sample two-way
    // crossover to look at: plot_1x.png, plot_2x.png and plot_phase_1x.png.
    void sample_pictures_are_written_when_asked()
    {
        const QString folder = qEnvironmentVariable("ZP_PLOT_SHOTS");
        if (folder.isEmpty())
            QSKIP("ZP_PLOT_SHOTS names no folder");
        const std::vector<double> f = sweep(400);
        const double fc = 3000, fcE12 = 2700;
        plot->setFrequencies(f);
        plot->setAccessibleName(QStringLiteral("Graf amplitudy"));
        plot->setCurves({
            {QStringLiteral("Basy"), valuesOver(f, [&](double x) { return lowPassDb(x, fc); }), 0},
            {QStringLiteral("Výšky"), valuesOver(f, [&](double x) { return highPassDb(x, fc); }), 1},
            {QStringLiteral("Součet"), std::vector<double>(f.size(), 0.0), 2},
            {QStringLiteral("Basy (E12)"), valuesOver(f, [&](double x) { return lowPassDb(x, fcE12); }), 0, Qt::DashLine},
            {QStringLiteral("Výšky (E12)"), valuesOver(f, [&](double x) { return highPassDb(x, fcE12); }), 1, Qt::DashLine},
            {QStringLiteral("Součet (E12)"), std::vector<double>(f.size(), 0.0), 2, Qt::DashLine},
        });
        plot->setMarkers({fc});
        QVERIFY(render(*plot, 1).save(folder + QStringLiteral("/plot_1x.png")));
        QVERIFY(render(*plot, 2).save(folder + QStringLiteral("/plot_2x.png")));

        plot->setAxis(QStringLiteral("°"), std::pair(-180.0, 180.0));
        plot->setCurves({
            {QStringLiteral("Basy"), valuesOver(f, [&](double x) { return -std::atan(x / fc) * 180 / std::numbers::pi; }), 0},
            {QStringLiteral("Výšky"), valuesOver(f, [&](double x) { return std::atan(fc / x) * 180 / std::numbers::pi; }), 1},
        });
        QVERIFY(render(*plot, 1).save(folder + QStringLiteral("/plot_phase_1x.png")));
    }
};

ZP_UI_TEST_MAIN(PlotWidgetTest)
#include "plot_widget_test.moc"
