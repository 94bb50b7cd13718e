// The sheet's drivers chosen in its window: a model typed into the panel and
// its compensation against the closed forms of the two-way 6 dB crossover,
// measurement files through the file dialog and the files it refuses, the
// choice remembered between runs (and a file that has gone since), a design
// that carries its drivers, and the calculator's results left alone.
#include "app/application.h"
#include "app/calculator_window.h"
#include "app/recent_designs.h"
#include "app/sheet/design_sheet.h"
#include "app/sheet/driver_panel.h"
#include "app/sheet/plot_widget.h"
#include "app/sheet/sheet_drivers.h"
#include "app/sheet/sheet_source.h"
#include "calc/driver_model.h"
#include "ui_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTabWidget>

#include <cmath>
#include <complex>
#include <numbers>

#include <sys/stat.h>

using namespace zp;
using namespace zp::test;

namespace {

const QDir kExamples(QStringLiteral(ZUVARIO_DRIVERS_DIR));

// The example files are 1/24 octave from 10 Hz to 10 · 2¹² = 40960 Hz: 12 · 24 + 1 points.
const QString kExampleSpan = QStringLiteral(": 289 bodů, 10.0 Hz – 40960 Hz");

CalculatorWindow *calculatorOf(const Application &program, const char *windowClass)
{
    return program.calculator(windowClass);
}

// The calculator typed in and shown, its sheet opened beside it.
// With ideal coils, as the closed forms of these tests take them.
DesignSheet *openSheet(CalculatorWindow &window, const QStringList &texts)
{
    window.setCoils({wound_coil::CoilChoice::Kind::Ideal});
    window.show();
    for (int i = 0; i < texts.size(); ++i) {
        QLineEdit *field = window.inputFields()[std::size_t(i)];
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, texts[i]);
    }
    window.showDesignSheet();
    return window.designSheet();
}

template <class Widget>
Widget *control(const DesignSheet *sheet, const QString &name)
{
    auto *found = sheet->findChild<DriverPanel *>(QStringLiteral("drivers"))->findChild<Widget *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// The band's kind chosen from the keyboard: 0 nominal, 1 model, 2 measured.
void chooseKind(const DesignSheet *sheet, const QString &band, int kind)
{
    auto *combo = control<QComboBox>(sheet, band + QStringLiteral("Kind"));
    combo->setFocus();
    while (combo->currentIndex() < kind)
        QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > kind)
        QTest::keyClick(combo, Qt::Key_Up);
}

void typeInto(const DesignSheet *sheet, const QString &name, const QString &text)
{
    auto *field = control<QLineEdit>(sheet, name);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

QStringList textsOf(const std::vector<QLineEdit *> &fields)
{
    QStringList texts;
    for (const QLineEdit *field : fields)
        texts << field->text();
    return texts;
}

QString crossoverNote(const DesignSheet *sheet)
{
    for (const QString &line : sheet->noteLines())
        if (line.startsWith(QStringLiteral("Dělicí frekvence Basy/výšky")))
            return line;
    return {};
}

} // namespace

class DriverPanelTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    // Every test starts from a program that has never had drivers chosen.
    void init() { QSettings(QString::fromLatin1(kSettingsName), QString::fromLatin1(kSettingsName)).remove(QStringLiteral("drivers")); }

    void a_woofer_model_typed_in_moves_the_crossing_and_the_results_stay()
    {
        RecordingScope scope;
        Application program;
        CalculatorWindow *window = calculatorOf(program, "Tzuvario1");
        DesignSheet *sheet = openSheet(*window, {"3000", "8", "8"});
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        const QStringList results = textsOf(window->resultFields());
        QVERIFY(!crossoverNote(sheet).contains(QStringLiteral("s reproduktory")));
        QVERIFY(sheet->driverLines().isEmpty());

        chooseKind(sheet, QStringLiteral("Basy"), 1);
        auto *compensation = control<QCheckBox>(sheet, QStringLiteral("BasyCompensation"));
        typeInto(sheet, QStringLiteral("BasyRe"), QStringLiteral("6.4"));
        QVERIFY(!compensation->isEnabled()); // nothing to compensate without Le
        typeInto(sheet, QStringLiteral("BasyLe"), QStringLiteral("0.8"));

        // Lx = 8 / (2π · 3000) = 0.4244 mH into Re + jωLe, sounding through Re/(Re + jωLe):
        // Re / (Re + jω(Lx + Le)), a first-order low-pass at 6.4 / (2π · 1.2244 mH) = 831.9 Hz.
        // It meets the tweeter's high-pass at 3000 Hz where both are down alike,
        // at √(831.9 · 3000) = 1580 Hz, each at −10·log10(1 + 3000/831.9) = −6.63 dB.
        // The crossing into the drivers comes first, the parts to buy after it once they are found.
        QTRY_VERIFY(!sheet->searchingParts());
        QVERIFY2(crossoverNote(sheet).contains(QStringLiteral(", s reproduktory 1580 Hz (−6.63 dB), s opraveným návrhem ")),
                 qPrintable(crossoverNote(sheet)));
        QCOMPARE(sheet->driverLines(), (QStringList{QStringLiteral("Basy\tmodel\tRe 6.4 Ohm, Le 0.8 mH"),
                                                    QStringLiteral("Výšky\tnominální\t8.00 Ohm")}));

        // R = Re, C = Le/Re² = 0.8 mH / 40.96 Ohm² = 19.53 µF across it: the branch sees 6.4 Ohm,
        // a low-pass at 6.4 / (2π · 0.4244 mH) = 2400 Hz, and the coil's current still falls at
        // Re/(2π·Le) = 1273 Hz. The crossing is where the product of the two meets the high-pass.
        QVERIFY(compensation->isEnabled());
        QCOMPARE(compensation->text(), QStringLiteral("Kompenzace R = 6.40 Ohm, C = 19.53 µF"));
        compensation->setFocus();
        QTest::keyClick(compensation, Qt::Key_Space);
        QVERIFY(compensation->isChecked());
        const double lx = 8 / (2 * std::numbers::pi * 3000), le = 0.8e-3, re = 6.4;
        auto woofer = [&](double f) {
            const double w = 2 * std::numbers::pi * f;
            return 1 / std::sqrt((1 + std::pow(w * lx / re, 2)) * (1 + std::pow(w * le / re, 2)));
        };
        auto tweeter = [](double f) { return (f / 3000) / std::sqrt(1 + std::pow(f / 3000, 2)); };
        double low = 1000, high = 3000;
        for (int i = 0; i < 60; ++i)
            (woofer(std::sqrt(low * high)) > tweeter(std::sqrt(low * high)) ? low : high) = std::sqrt(low * high);
        const QString crossing = QString::number(std::round(low)); // 1692
        QTRY_VERIFY(!sheet->searchingParts());
        QVERIFY2(crossoverNote(sheet).contains(QStringLiteral(", s reproduktory %1 Hz (").arg(crossing)), qPrintable(crossoverNote(sheet)));
        QCOMPARE(sheet->driverLines().front(),
                 QStringLiteral("Basy\tmodel\tRe 6.4 Ohm, Le 0.8 mH; kompenzace impedance 6.40 Ohm a 19.53 µF"));

        // The page, the PDF and F6 show the same drivers; the calculator's results never change.
        QCOMPARE(sheet->page().sheet.notes, sheet->text().notes);
        QCOMPARE(sheet->page().sheet.drivers.rows.size(), std::size_t(2));
        QCOMPARE(textsOf(window->resultFields()), results);
        QVERIFY(scope.recorder.faults.empty());
        QCOMPARE(scope.recorder.beeps, 0);
    }

    // The LR-2 branch counts only whole, as the command line takes it: a lone
    // R2 or L2 is left out of the model (the sheet lists and computes the
    // driver without it) and its field is marked; both together count.
    void the_lr2_branch_counts_only_with_both_of_its_numbers_data()
    {
        QTest::addColumn<QString>("r2");
        QTest::addColumn<QString>("l2");
        QTest::newRow("R2 alone") << "3" << "";
        QTest::newRow("L2 alone") << "" << "0.5";
        QTest::newRow("both") << "3" << "0.5";
    }
    void the_lr2_branch_counts_only_with_both_of_its_numbers()
    {
        QFETCH(QString, r2);
        QFETCH(QString, l2);
        RecordingScope scope;
        Application program;
        DesignSheet *sheet = openSheet(*calculatorOf(program, "Tzuvario1"), {"3000", "8", "8"});
        chooseKind(sheet, QStringLiteral("Basy"), 1);
        typeInto(sheet, QStringLiteral("BasyRe"), QStringLiteral("6.4"));
        typeInto(sheet, QStringLiteral("BasyLe"), QStringLiteral("0.8"));
        const std::vector<double> withoutBranch = sheet->text().plots[2].curves.front().values;
        for (const auto &[field, text] : {std::pair(QStringLiteral("BasyR2"), r2), std::pair(QStringLiteral("BasyL2"), l2)})
            if (!text.isEmpty())
                typeInto(sheet, field, text);

        const bool whole = !r2.isEmpty() && !l2.isEmpty();
        const DriverModel model = sheet->drivers()[0].model;
        QCOMPARE(model.r2, whole ? std::optional<double>(3) : std::nullopt);
        QCOMPARE(model.l2, whole ? std::optional<double>(0.5) : std::nullopt);
        for (const auto &[field, text] : {std::pair(QStringLiteral("BasyR2"), r2), std::pair(QStringLiteral("BasyL2"), l2)})
            if (!text.isEmpty())
                QCOMPARE(control<QLineEdit>(sheet, field)->toolTip(),
                         whole ? QString() : QStringLiteral("R2 a L2 platí jen spolu"));
        QCOMPARE(sheet->driverLines().front(), QStringLiteral("Basy\tmodel\tRe 6.4 Ohm, Le 0.8 mH") +
                                                   (whole ? QStringLiteral(", R2 3 Ohm, L2 0.5 mH") : QString()));
        // R2 ‖ jωL2 adds to the coil's impedance only as a pair.
        QCOMPARE(sheet->text().plots[2].curves.front().values == withoutBranch, !whole);
        QVERIFY(scope.recorder.faults.empty());
    }

    // Choosing drivers keeps the sheet still: the first measurement file
    // brings the references into the legend, a model the warning under the
    // crossings, the search its sets a moment later; the plots, their frames
    // and the panel stay where they stood.
    void the_sheet_stays_still_while_drivers_are_chosen_data()
    {
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("two-way") << "Tzuvario1" << QStringList{"3000", "8", "8"};
        QTest::newRow("three-way") << "Tzuvario4" << QStringList{"500", "4000", "8", "8", "8"};
    }
    void the_sheet_stays_still_while_drivers_are_chosen()
    {
        QFETCH(QString, windowClass);
        QFETCH(QStringList, texts);
        RecordingScope scope;
        Application program;
        DesignSheet *sheet = openSheet(*calculatorOf(program, windowClass.toLatin1().constData()), texts);
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        QTest::keyClick(sheet, Qt::Key_P, Qt::AltModifier);
        auto *panel = sheet->findChild<DriverPanel *>();
        auto *plots = sheet->findChild<QTabWidget *>();
        auto *plot = static_cast<PlotWidget *>(plots->currentWidget());
        // Where each stands from top to bottom, once the layout has followed.
        const auto heights = [&] {
            QApplication::processEvents();
            const QRectF area = plot->plotArea();
            return QList<int>{panel->mapTo(sheet, QPoint()).y(), panel->height(), plots->y(), plots->height(),
                              int(area.top()), int(area.height())};
        };
        QTRY_VERIFY(!sheet->searchingParts());
        const QList<int> before = heights();

        chooseKind(sheet, QStringLiteral("Výšky"), 2);
        QCOMPARE(heights(), before);
        QTRY_VERIFY(!sheet->searchingParts());
        QCOMPARE(heights(), before);
        scope.recorder.measurementFrom = kExamples.filePath(QStringLiteral("vysky.zma"));
        control<QPushButton>(sheet, QStringLiteral("VýškyZma"))->click();
        QCOMPARE(heights(), before);
        QTRY_VERIFY(!sheet->searchingParts());
        QCOMPARE(heights(), before);
        QVERIFY(std::ranges::any_of(plot->legendEntries(), [](const PlotWidget::LegendEntry &e) {
            return e.name.endsWith(QStringLiteral(" (nominální zátěž)"));
        }));

        chooseKind(sheet, QStringLiteral("Basy"), 1);
        typeInto(sheet, QStringLiteral("BasyRe"), QStringLiteral("6.4"));
        typeInto(sheet, QStringLiteral("BasyLe"), QStringLiteral("0.8"));
        QCOMPARE(heights(), before);
        QTRY_VERIFY(!sheet->searchingParts());
        QCOMPARE(heights(), before);
        QVERIFY2(!sheet->noteLines().filter(QRegularExpression(QStringLiteral("^Pozor: "))).isEmpty(),
                 qPrintable(sheet->noteLines().join('\n')));
        QVERIFY(scope.recorder.faults.empty());
    }

    // With real drivers every plot has thin lines beneath its curves: the
    // references into the nominal loads and the sets not chosen. Each is told
    // apart from the others of its colour by its dash, a reference has its
    // curve's colour and name, and the legend says what every thin line is.
    void every_thin_line_of_a_plot_is_told_apart_and_explained()
    {
        RecordingScope scope;
        Application program;
        DesignSheet *sheet = openSheet(*calculatorOf(program, "Tzuvario1"), {"3000", "8", "8"});
        chooseKind(sheet, QStringLiteral("Basy"), 1);
        typeInto(sheet, QStringLiteral("BasyRe"), QStringLiteral("6.4"));
        typeInto(sheet, QStringLiteral("BasyLe"), QStringLiteral("0.8"));
        chooseKind(sheet, QStringLiteral("Výšky"), 2);
        scope.recorder.measurementFrom = kExamples.filePath(QStringLiteral("vysky.zma"));
        control<QPushButton>(sheet, QStringLiteral("VýškyZma"))->click();
        QTRY_VERIFY(!sheet->searchingParts());
        const QString reference = QStringLiteral(" (nominální zátěž)");
        for (const std::size_t p : {std::size_t{0}, std::size_t{2}})
            for (const CurveSet over : {CurveSet::Computed, CurveSet::Corrected, CurveSet::Best}) {
                const PlotData data = plotData(sheet->text(), sheet->text().plots[p], over);
                const QString where = QStringLiteral("plot %1, set %2: ").arg(p).arg(int(over));
                std::vector<std::pair<int, Qt::PenStyle>> thinLines;
                int references = 0;
                for (const PlotCurve &curve : data.curves) {
                    if (!curve.thin)
                        continue;
                    const std::pair line(curve.colourIndex, curve.style);
                    QVERIFY2(std::ranges::find(thinLines, line) == thinLines.end(),
                             qPrintable(where + QStringLiteral("two thin lines alike: ") + curve.name));
                    thinLines.push_back(line);
                    if (curve.name.endsWith(reference)) {
                        ++references;
                        const QString main = curve.name.chopped(reference.size());
                        const auto found = std::ranges::find(data.curves, main, &PlotCurve::name);
                        QVERIFY2(found != data.curves.end() && found->colourIndex == curve.colourIndex && !found->thin,
                                 qPrintable(where + curve.name));
                    } else {
                        // Unnamed: the legend has a key of its dash.
                        QVERIFY2(curve.name.isEmpty(), qPrintable(where + curve.name));
                        QVERIFY2(std::ranges::any_of(data.keys, [&](const PlotCurve &key) {
                                     return key.style == curve.style && !key.name.isEmpty();
                                 }),
                                 qPrintable(where + QStringLiteral("a thin line the legend does not explain")));
                    }
                }
                // The references go with the calculator's curves; beneath them lie the two other sets.
                QCOMPARE(references > 0, over == CurveSet::Computed);
                QVERIFY2(thinLines.size() > std::size_t(references), qPrintable(where));
            }
        QVERIFY(scope.recorder.faults.empty());
    }

    // Each band's place typed into the panel goes into the design and marks it
    // changed; a text refused leaves the design as it was and says why.
    void where_a_driver_stands_is_typed_and_refused_in_the_panel()
    {
        RecordingScope scope;
        Application program;
        CalculatorWindow *window = calculatorOf(program, "Tzuvario3");
        DesignSheet *sheet = openSheet(*window, {"2500", "6", "4"});
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        QTest::keyClick(sheet, Qt::Key_P, Qt::AltModifier);
        const auto basy = [&] { return window->design().drivers[0]; };
        const auto vysky = [&] { return window->design().drivers[1]; };

        typeInto(sheet, QStringLiteral("BasyDepth"), QStringLiteral("25.5"));
        QCOMPARE(basy().depth, 25.5);
        typeInto(sheet, QStringLiteral("VýškyDepth"), QStringLiteral("-12"));
        QCOMPARE(vysky().depth, -12.0);
        auto *polarity = control<QComboBox>(sheet, QStringLiteral("VýškyPolarity"));
        polarity->setFocus();
        QTest::keyClick(polarity, Qt::Key_Down);
        QVERIFY(vysky().reversed);
        QVERIFY(!basy().reversed);
        // Its own text says which is the calculator's.
        QVERIFY(polarity->itemText(0).contains(QStringLiteral("kalkulačka")));
        QVERIFY(control<QComboBox>(sheet, QStringLiteral("BasyPolarity"))->itemText(0).contains(QStringLiteral("kalkulačka")));

        // Refused: the design keeps its depth, the field says why.
        auto *depth = control<QLineEdit>(sheet, QStringLiteral("BasyDepth"));
        for (const char *refused : {"abc", "-", ".-"}) {
            const Design before = window->design();
            depth->setFocus();
            depth->selectAll();
            QTest::keyClicks(depth, QString::fromUtf8(refused)); // the first key replaces the text
            QVERIFY2(window->design().drivers == before.drivers, refused);
            QVERIFY2(depth->toolTip().contains(QStringLiteral("není číslo")), qPrintable(depth->toolTip()));
        }
        // Beyond 1000 mm: the design keeps the last depth it took ("1000."), the field says why.
        typeInto(sheet, QStringLiteral("BasyDepth"), QStringLiteral("1000.5"));
        QCOMPARE(basy().depth, 1000.0);
        QVERIFY2(depth->toolTip().contains(QStringLiteral("hloubka musí být od −1000 do 1000 mm")), qPrintable(depth->toolTip()));
        typeInto(sheet, QStringLiteral("BasyDepth"), QStringLiteral("1000"));
        QCOMPARE(basy().depth, 1000.0);
        QCOMPARE(depth->toolTip(), QString());

        // The baffle: switched on (its size offered), then each band placed on it.
        QVERIFY(!control<QLineEdit>(sheet, QStringLiteral("BasyX"))->isEnabled());
        QTest::keyClick(sheet, Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(control<QCheckBox>(sheet, QStringLiteral("baffle"))->isChecked()); // a mnemonic clicks after a moment
        QCOMPARE(window->design().baffle, std::optional(Baffle{250, 400}));
        typeInto(sheet, QStringLiteral("baffleWidth"), QStringLiteral("220"));
        QCOMPARE(window->design().baffle, std::optional(Baffle{220, 400}));
        QVERIFY(control<QLineEdit>(sheet, QStringLiteral("BasyX"))->isEnabled());
        typeInto(sheet, QStringLiteral("BasyY"), QStringLiteral("-90"));
        typeInto(sheet, QStringLiteral("VýškyX"), QStringLiteral("15"));
        typeInto(sheet, QStringLiteral("VýškyY"), QStringLiteral("130"));
        QCOMPARE(basy().position, (std::array<double, 2>{0, -90}));
        QCOMPARE(vysky().position, (std::array<double, 2>{15, 130}));
        // Outside the baffle: refused, as is a baffle that would leave a driver off it.
        // (Typed key by key, the design keeps the last place it took: "11".)
        typeInto(sheet, QStringLiteral("VýškyX"), QStringLiteral("110"));
        QCOMPARE(vysky().position, (std::array<double, 2>{11, 130}));
        QVERIFY(control<QLineEdit>(sheet, QStringLiteral("VýškyX"))->toolTip().contains(QStringLiteral("uvnitř ozvučnice")));
        typeInto(sheet, QStringLiteral("VýškyX"), QStringLiteral("15"));
        const Design placed = window->design();
        typeInto(sheet, QStringLiteral("baffleHeight"), QStringLiteral("250"));
        QVERIFY(window->design() == placed);
        QVERIFY(control<QLineEdit>(sheet, QStringLiteral("baffleHeight"))->toolTip().contains(QStringLiteral("Výšky")));
        typeInto(sheet, QStringLiteral("baffleHeight"), QStringLiteral("abc"));
        QVERIFY(window->design() == placed);
        QVERIFY(control<QLineEdit>(sheet, QStringLiteral("baffleHeight"))->toolTip().contains(QStringLiteral("není číslo")));
        typeInto(sheet, QStringLiteral("baffleHeight"), QStringLiteral("400"));
        QVERIFY(window->design() == placed);

        // Each comes back into the panel from the design, as a design opened sets it.
        window->setDrivers(window->design().drivers);
        QCOMPARE(control<QLineEdit>(sheet, QStringLiteral("BasyDepth"))->text(), QStringLiteral("1000"));
        QCOMPARE(control<QLineEdit>(sheet, QStringLiteral("VýškyDepth"))->text(), QStringLiteral("-12"));
        QCOMPARE(control<QComboBox>(sheet, QStringLiteral("VýškyPolarity"))->currentIndex(), 1);
        QCOMPARE(control<QLineEdit>(sheet, QStringLiteral("VýškyY"))->text(), QStringLiteral("130"));
        QCOMPARE(control<QLineEdit>(sheet, QStringLiteral("baffleWidth"))->text(), QStringLiteral("220"));
        // Switched off: no baffle, the places kept for the next.
        control<QCheckBox>(sheet, QStringLiteral("baffle"))->click();
        QCOMPARE(window->design().baffle, std::nullopt);
        QCOMPARE(vysky().position, (std::array<double, 2>{15, 130}));
        QVERIFY(scope.recorder.faults.empty());
    }

    // Remembered for the next run, where it is at work before the sheet is opened.
    void where_a_driver_stands_is_remembered_and_at_work_in_the_next_run()
    {
        RecordingScope scope;
        {
            Application program;
            DesignSheet *sheet = openSheet(*calculatorOf(program, "Tzuvario3"), {"2500", "6", "4"});
            QTest::keyClick(sheet, Qt::Key_P, Qt::AltModifier);
            typeInto(sheet, QStringLiteral("BasyDepth"), QStringLiteral("34.3"));
            auto *polarity = control<QComboBox>(sheet, QStringLiteral("VýškyPolarity"));
            polarity->setFocus();
            QTest::keyClick(polarity, Qt::Key_Down);
        }
        Application program;
        const Design &design = calculatorOf(program, "Tzuvario3")->design();
        QCOMPARE(design.drivers[0].depth, 34.3);
        QVERIFY(design.drivers[0].acoustics);
        QCOMPARE(design.drivers[0].acoustics->placement().delay, 0.0343 / 343);
        QVERIFY(design.drivers[1].reversed);
        QVERIFY(design.drivers[1].acoustics && design.drivers[1].acoustics->placement().reversed);
    }

    // A .frd of a model delayed by 0.1 ms: the panel estimates its depth as
    // 343 m/s · 0.1 ms = 34.3 mm, and the button puts it into the field.
    void the_depth_a_measured_phase_tells_is_offered()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("zpozdeny.frd"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        DriverModel tweeter;
        tweeter.re = 5.6, tweeter.le = 0.05, tweeter.fs = 900, tweeter.qms = 2.5, tweeter.qes = 0.9, tweeter.sensitivity = 91;
        for (double hz = 10; hz <= 41000; hz *= std::pow(2.0, 1.0 / 48)) {
            const std::complex<double> h =
                acousticResponse(tweeter, 2 * std::numbers::pi * hz) * std::polar(1.0, -2 * std::numbers::pi * hz * 1e-4);
            file.write(QStringLiteral("%1 %2 %3\n").arg(hz, 0, 'f', 4).arg(20 * std::log10(std::abs(h)), 0, 'f', 5)
                           .arg(std::arg(h) * 180 / std::numbers::pi, 0, 'f', 4).toLatin1());
        }
        file.close();

        RecordingScope scope;
        Application program;
        CalculatorWindow *window = calculatorOf(program, "Tzuvario3");
        DesignSheet *sheet = openSheet(*window, {"2500", "6", "4"});
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        QTest::keyClick(sheet, Qt::Key_P, Qt::AltModifier);
        QVERIFY(!control<QPushButton>(sheet, QStringLiteral("VýškyUseEstimate"))->isEnabled());
        chooseKind(sheet, QStringLiteral("Výšky"), 2);
        scope.recorder.measurementFrom = path;
        control<QPushButton>(sheet, QStringLiteral("VýškyFrd"))->click();
        const QString estimate = control<QLabel>(sheet, QStringLiteral("VýškyEstimate"))->text();
        QVERIFY2(QRegularExpression(QStringLiteral("^odhad 3[345] mm$")).match(estimate).hasMatch(), qPrintable(estimate));
        QVERIFY(control<QCheckBox>(sheet, QStringLiteral("VýškyTimeReference"))->isEnabled());
        control<QPushButton>(sheet, QStringLiteral("VýškyUseEstimate"))->click();
        QCOMPARE(control<QLineEdit>(sheet, QStringLiteral("VýškyDepth"))->text(), estimate.mid(6, 2));
        QCOMPARE(window->design().drivers[1].depth, estimate.mid(6, 2).toDouble());
        // Measured with a common time reference, the depth is in the phase already.
        control<QCheckBox>(sheet, QStringLiteral("VýškyTimeReference"))->click();
        QVERIFY(window->design().drivers[1].timeReference);
        QVERIFY(!window->design().drivers[1].acoustics);
        control<QCheckBox>(sheet, QStringLiteral("VýškyInfiniteBaffle"))->click();
        QVERIFY(window->design().drivers[1].infiniteBaffle);
        QVERIFY(scope.recorder.faults.empty());
    }

    void every_control_of_the_panel_is_reached_by_tab_and_named()
    {
        RecordingScope scope;
        Application program;
        DesignSheet *sheet = openSheet(*calculatorOf(program, "Tzuvario2"), {"500", "4000", "8", "8", "8"});
        QVERIFY(QTest::qWaitForWindowActive(sheet));
        chooseKind(sheet, QStringLiteral("Basy"), 1);
        typeInto(sheet, QStringLiteral("BasyRe"), QStringLiteral("6.4"));
        typeInto(sheet, QStringLiteral("BasyLe"), QStringLiteral("0.8"));
        chooseKind(sheet, QStringLiteral("Výšky"), 2);
        scope.recorder.measurementFrom = kExamples.filePath(QStringLiteral("vysky.zma"));
        control<QPushButton>(sheet, QStringLiteral("VýškyZma"))->click();

        // The drivers have a tab of their own under the plots, reached by its Alt key.
        auto *panel = sheet->findChild<DriverPanel *>();
        QVERIFY(!panel->isVisible());
        QTest::keyClick(sheet, Qt::Key_P, Qt::AltModifier);
        QVERIFY(panel->isVisible());
        control<QComboBox>(sheet, QStringLiteral("BasyKind"))->setFocus();
        QStringList reached;
        for (QWidget *focus = QApplication::focusWidget(); focus && reached.size() < 40; focus = QApplication::focusWidget()) {
            if (!sheet->findChild<DriverPanel *>()->isAncestorOf(focus))
                break;
            QVERIFY2(!focus->accessibleName().isEmpty(), qPrintable(focus->objectName()));
            reached << focus->objectName();
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        // Line by line: the coil's numbers and the compensation, then the resonance's and the
        // level; the midrange's kind alone; the tweeter's files, each with its button to drop it
        // (the response's has no file to drop), and the compensation from its .zma; each band's
        // attenuator and its Pe under its kind; then, under that, where its driver stands: the
        // depth and the polarity (the estimate's button, the position and the .frd's switches
        // only where they count); the baffle last.
        QCOMPARE(reached, (QStringList{"BasyKind", "BasyRe", "BasyLe", "BasyR2", "BasyL2", "BasyCompensation", "Basyfs",
                                       "BasyQms", "BasyQes", "BasydB", "BasyAttenuator", "BasyPe", "BasyDepth", "BasyPolarity",
                                       "StředyKind", "StředyAttenuator", "StředyPe", "StředyDepth", "StředyPolarity",
                                       "VýškyKind", "VýškyZma", "VýškyZmaDrop", "VýškyFrd", "VýškyMeasuredCompensation",
                                       "VýškyAttenuator", "VýškyPe", "VýškyDepth", "VýškyPolarity", "baffle"}));
    }

    void measurement_files_come_from_the_file_dialog_and_are_listed()
    {
        RecordingScope scope;
        Application program;
        DesignSheet *sheet = openSheet(*calculatorOf(program, "Tzuvario1"), {"3000", "8", "8"});
        chooseKind(sheet, QStringLiteral("Výšky"), 2);
        QVERIFY(sheet->noteLines().contains(QStringLiteral("Výšky: měření nemá žádný soubor; počítá se s nominální zátěží.")));

        scope.recorder.measurementFrom = kExamples.filePath(QStringLiteral("vysky.zma"));
        control<QPushButton>(sheet, QStringLiteral("VýškyZma"))->click();
        scope.recorder.measurementFrom = kExamples.filePath(QStringLiteral("stredy.frd"));
        control<QPushButton>(sheet, QStringLiteral("VýškyFrd"))->click();
        QCOMPARE(scope.recorder.measurementRequests,
                 (std::vector<MeasurementKind>{MeasurementKind::Impedance, MeasurementKind::Response}));
        QCOMPARE(control<QLabel>(sheet, QStringLiteral("VýškyZmaFile"))->text(), QStringLiteral("vysky.zma") + kExampleSpan);
        // Its response came without phase.
        QCOMPARE(control<QLabel>(sheet, QStringLiteral("VýškyFrdFile"))->text(),
                 QStringLiteral("stredy.frd") + kExampleSpan + QStringLiteral(", fáze dopočtena z amplitudy"));
        QCOMPARE(sheet->driverLines().back(), QStringLiteral("Výšky\tměření\tvysky.zma") + kExampleSpan +
                                                  QStringLiteral("; stredy.frd") + kExampleSpan +
                                                  QStringLiteral(", fáze dopočtena z amplitudy"));
        QVERIFY(crossoverNote(sheet).contains(QStringLiteral(", s reproduktory ")));

        // Dropped, the impedance is the typed 8 Ohm again.
        control<QPushButton>(sheet, QStringLiteral("VýškyZmaDrop"))->click();
        QCOMPARE(control<QLabel>(sheet, QStringLiteral("VýškyZmaFile"))->text(), QStringLiteral("žádný soubor"));
        QVERIFY(!control<QPushButton>(sheet, QStringLiteral("VýškyZmaDrop"))->isEnabled());
        QVERIFY2(sheet->driverLines().back().endsWith(QStringLiteral("; impedance nominální 8.00 Ohm")), qPrintable(sheet->driverLines().back()));
        QVERIFY(!sheet->drivers()[1].zma);
        QVERIFY(scope.recorder.faults.empty());
    }

    // A spectrum's export begins at 0 Hz: the line is left out, and the
    // panel and the drivers' list say so after the points and the range.
    void a_line_at_0_hz_before_the_data_is_left_out_and_said_so()
    {
        const QString path = dir_.filePath(QStringLiteral("fft.frd"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Freq SPL Phase\n0 -120 0\n");
        for (int f = 100; f <= 1000; f += 100)
            file.write(QByteArray::number(f) + " 90 -10\n");
        file.close();

        RecordingScope scope;
        Application program;
        DesignSheet *sheet = openSheet(*calculatorOf(program, "Tzuvario1"), {"3000", "8", "8"});
        chooseKind(sheet, QStringLiteral("Výšky"), 2);
        scope.recorder.measurementFrom = path;
        control<QPushButton>(sheet, QStringLiteral("VýškyFrd"))->click();
        const QString shown = QStringLiteral("fft.frd: 10 bodů, 100 Hz – 1000 Hz, vynechán řádek 0 Hz");
        QCOMPARE(control<QLabel>(sheet, QStringLiteral("VýškyFrdFile"))->text(), shown);
        QCOMPARE(sheet->driverLines().back(),
                 QStringLiteral("Výšky\tměření\t") + shown + QStringLiteral("; impedance nominální 8.00 Ohm"));
        QVERIFY(scope.recorder.faults.empty());
    }

    void a_file_that_is_refused_shows_one_fault_and_changes_nothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("FIFO") << "roura.zma" << "je to roura (FIFO), ne obyčejný soubor";
        QTest::newRow("folder") << "slozka.zma" << "je to složka, ne obyčejný soubor";
        QTest::newRow("text for a number") << "text.zma" << "řádek 13";
        QTest::newRow("gone") << "neni.zma" << "soubor neexistuje";
    }
    void a_file_that_is_refused_shows_one_fault_and_changes_nothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        const QString path = dir_.filePath(name);
        QFile::remove(path);
        if (name == QLatin1String("roura.zma"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (name == QLatin1String("slozka.zma"))
            QVERIFY(QDir().mkpath(path));
        else if (name == QLatin1String("text.zma")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            for (int f = 100; f <= 1200; f += 100)
                file.write(QByteArray::number(f) + " 8 0\n");
            file.write("1300 osm 0\n");
        }

        RecordingScope scope;
        Application program;
        DesignSheet *sheet = openSheet(*calculatorOf(program, "Tzuvario1"), {"3000", "8", "8"});
        chooseKind(sheet, QStringLiteral("Basy"), 2);
        scope.recorder.measurementFrom = kExamples.filePath(QStringLiteral("basy.zma"));
        control<QPushButton>(sheet, QStringLiteral("BasyZma"))->click();
        const std::vector<Driver> before = sheet->drivers();
        const QStringList notes = sheet->noteLines(), label = {control<QLabel>(sheet, QStringLiteral("BasyZmaFile"))->text()};

        scope.recorder.measurementFrom = path;
        control<QPushButton>(sheet, QStringLiteral("BasyZma"))->click();
        QCOMPARE(scope.recorder.faults.size(), std::size_t(1));
        QVERIFY2(scope.recorder.faults[0].contains(name) && scope.recorder.faults[0].contains(reason),
                 qPrintable(scope.recorder.faults[0]));
        QVERIFY(sheet->drivers() == before);
        QCOMPARE(sheet->noteLines(), notes);
        QCOMPARE(QStringList{control<QLabel>(sheet, QStringLiteral("BasyZmaFile"))->text()}, label);
        QCOMPARE(label.front(), QStringLiteral("basy.zma") + kExampleSpan);
    }

    void the_choice_is_remembered_and_a_file_gone_since_falls_back_to_nominal()
    {
        const QString copy = dir_.filePath(QStringLiteral("výšky kopie.zma"));
        QFile::remove(copy);
        QVERIFY(QFile::copy(kExamples.filePath(QStringLiteral("vysky.zma")), copy));
        RecordingScope scope;
        std::vector<Driver> chosen;
        {
            Application program;
            DesignSheet *sheet = openSheet(*calculatorOf(program, "Tzuvario1"), {"3000", "8", "8"});
            chooseKind(sheet, QStringLiteral("Basy"), 1);
            typeInto(sheet, QStringLiteral("BasyRe"), QStringLiteral("6.4"));
            typeInto(sheet, QStringLiteral("BasyLe"), QStringLiteral("0.8"));
            control<QCheckBox>(sheet, QStringLiteral("BasyCompensation"))->click();
            chooseKind(sheet, QStringLiteral("Výšky"), 2);
            scope.recorder.measurementFrom = copy;
            control<QPushButton>(sheet, QStringLiteral("VýškyZma"))->click();
            chosen = sheet->drivers();
        }
        QCOMPARE(chosen[0].kind, Driver::Kind::Model);
        QVERIFY(chosen[0].compensated);
        QCOMPARE(QString::fromStdString(chosen[1].zma->name), QStringLiteral("výšky kopie.zma"));
        {
            Application program;
            CalculatorWindow *window = calculatorOf(program, "Tzuvario1");
            // A window that saves its design before its sheet was ever opened saves the remembered drivers.
            QVERIFY(window->design().drivers == chosen);
            DesignSheet *sheet = openSheet(*window, {"3000", "8", "8"});
            QVERIFY(sheet->drivers() == chosen);
            QCOMPARE(control<QLineEdit>(sheet, QStringLiteral("BasyRe"))->text(), QStringLiteral("6.4"));
            QVERIFY(control<QCheckBox>(sheet, QStringLiteral("BasyCompensation"))->isChecked());
            QCOMPARE(control<QLabel>(sheet, QStringLiteral("VýškyZmaFile"))->text(), QStringLiteral("výšky kopie.zma") + kExampleSpan);
            // Each calculator keeps its own.
            DesignSheet *other = openSheet(*calculatorOf(program, "Tzuvario3"), {"3000", "8", "8"});
            QVERIFY(other->drivers() == std::vector<Driver>(2));
        }
        QVERIFY(QFile::remove(copy));
        {
            Application program;
            DesignSheet *sheet = openSheet(*calculatorOf(program, "Tzuvario1"), {"3000", "8", "8"});
            QCOMPARE(sheet->drivers()[0], chosen[0]);
            QCOMPARE(sheet->drivers()[1], Driver{});
            QCOMPARE(control<QComboBox>(sheet, QStringLiteral("VýškyKind"))->currentText(), QStringLiteral("nominální"));
            QVERIFY2(sheet->noteLines().contains(QStringLiteral("Výšky: soubor „%1“: nelze otevřít, soubor neexistuje; "
                                                                "počítá se s nominální zátěží.")
                                                     .arg(copy)),
                     qPrintable(sheet->noteLines().join('\n')));
            QCOMPARE(sheet->driverLines().back(), QStringLiteral("Výšky\tnominální\t8.00 Ohm"));
        }
        QVERIFY(scope.recorder.faults.empty());
    }

    // Pe under each band's kind, for any kind: taken as typed and held
    // against the program its driver receives (the two-way at 3000 Hz into
    // 8 Ohm gives the woofer some 72 W of a 100 W program:
    // tests/calc/sheet_text_test.cpp), beyond a Pe of 20 W a note. A text
    // that is no positive number leaves the band's Pe as it was and says why;
    // nothing is none. Remembered with the rest of the band's choice.
    void the_drivers_own_rating_is_typed_under_its_kind()
    {
        RecordingScope scope;
        auto warned = [](const DesignSheet *sheet) {
            return std::ranges::any_of(sheet->noteLines(), [](const QString &n) {
                return n.startsWith(QStringLiteral("Pozor: Basy: program dodá ")) && n.contains(QStringLiteral("více než Pe reproduktoru 20 W"));
            });
        };
        {
            Application program;
            DesignSheet *sheet = openSheet(*calculatorOf(program, "Tzuvario1"), {"3000", "8", "8"});
            QVERIFY(QTest::qWaitForWindowExposed(sheet));
            QTest::keyClick(sheet, Qt::Key_P, Qt::AltModifier);
            typeInto(sheet, QStringLiteral("BasyPe"), QStringLiteral("20"));
            QCOMPARE(sheet->drivers()[0].ratedPower, std::optional<double>(20));
            QTRY_VERIFY(!sheet->searchingParts());
            QVERIFY2(sheet->driverPowerLines()[0].contains(QStringLiteral("\t20 W\t")), qPrintable(sheet->driverPowerLines()[0]));
            QVERIFY2(warned(sheet), qPrintable(sheet->noteLines().join('\n')));
            auto *pe = control<QLineEdit>(sheet, QStringLiteral("BasyPe"));
            // Typed over the 20 W (no text between: that would be none); each
            // keystroke of these is refused on its way.
            for (const QString &refused : {QStringLiteral("abc"), QStringLiteral("0"), QStringLiteral("-5"), QStringLiteral("0.0")}) {
                pe->setFocus();
                pe->selectAll();
                QTest::keyClicks(pe, refused);
                QCOMPARE(pe->text(), refused);
                QCOMPARE(sheet->drivers()[0].ratedPower, std::optional<double>(20));
                QCOMPARE(pe->toolTip(), QStringLiteral("Pe „%1“ není kladné číslo ve W (číslice a desetinná tečka „.“); "
                                                       "počítá se s Pe 20 W").arg(refused));
            }
            // Another choice of the band keeps its Pe.
            chooseKind(sheet, QStringLiteral("Basy"), 1);
            typeInto(sheet, QStringLiteral("BasyRe"), QStringLiteral("8"));
            QCOMPARE(sheet->drivers()[0].kind, Driver::Kind::Model);
            QCOMPARE(sheet->drivers()[0].ratedPower, std::optional<double>(20));
            typeInto(sheet, QStringLiteral("VýškyPe"), QStringLiteral("150"));
            QCOMPARE(sheet->drivers()[1].ratedPower, std::optional<double>(150));
            QTRY_VERIFY(!sheet->searchingParts());
            QVERIFY(warned(sheet));
            QVERIFY(std::ranges::none_of(sheet->noteLines(), [](const QString &n) { return n.startsWith(QStringLiteral("Pozor: Výšky")); }));
        }
        {
            Application program;
            DesignSheet *sheet = openSheet(*calculatorOf(program, "Tzuvario1"), {"3000", "8", "8"});
            QCOMPARE(sheet->drivers()[0].ratedPower, std::optional<double>(20));
            QCOMPARE(sheet->drivers()[1].ratedPower, std::optional<double>(150));
            QCOMPARE(control<QLineEdit>(sheet, QStringLiteral("BasyPe"))->text(), QStringLiteral("20"));
            typeInto(sheet, QStringLiteral("BasyPe"), QString());
            QCOMPARE(sheet->drivers()[0].ratedPower, std::nullopt);
            QVERIFY(control<QLineEdit>(sheet, QStringLiteral("BasyPe"))->toolTip().isEmpty());
            QTRY_VERIFY(!sheet->searchingParts());
            QVERIFY(!warned(sheet));
            QVERIFY(sheet->driverPowerLines()[0].endsWith(QStringLiteral("\t–\t–")));
        }
        QVERIFY(scope.recorder.faults.empty());
    }

    // A driver's files are read when chosen, and only then: typing in the
    // calculator and another series compute from what was read.
    void a_chosen_driver_reads_each_of_its_files_once()
    {
        RecordingScope scope;
        Application program;
        CalculatorWindow *window = calculatorOf(program, "Tzuvario1");
        DesignSheet *sheet = openSheet(*window, {"3000", "8", "8"});
        const std::size_t before = measurementsRead();
        chooseKind(sheet, QStringLiteral("Výšky"), 2);
        for (const auto &[button, file] : {std::pair("VýškyZma", "vysky.zma"), std::pair("VýškyFrd", "vysky.frd")}) {
            scope.recorder.measurementFrom = kExamples.filePath(QString::fromLatin1(file));
            control<QPushButton>(sheet, QString::fromUtf8(button))->click();
        }
        QCOMPARE(control<QLabel>(sheet, QStringLiteral("VýškyFrdFile"))->text(), QStringLiteral("vysky.frd") + kExampleSpan);
        QLineEdit *frequency = window->inputFields().front();
        frequency->setFocus();
        for (const char *key : {"1", "2", "\b", "\b", "5", "0", "0", "\b", "0", "\b"})
            QTest::keyClick(frequency, key[0] == '\b' ? Qt::Key_Backspace : Qt::Key(key[0]), Qt::NoModifier);
        QCOMPARE(frequency->text(), QStringLiteral("300050"));
        sheet->setSeries(Series::E24);
        QCOMPARE(sheet->series(), Series::E24);
        QCOMPARE(measurementsRead() - before, std::size_t(2));
        QVERIFY(scope.recorder.faults.empty());
    }

    void a_design_saved_with_f2_opens_with_its_drivers()
    {
        RecordingScope scope;
        const QString path = dir_.filePath(QStringLiteral("trojpásmová.zuv"));
        std::vector<Driver> chosen;
        QStringList lines;
        {
            Application program;
            DesignSheet *sheet = openSheet(*calculatorOf(program, "Tzuvario2"), {"500", "4000", "8", "8", "8"});
            QVERIFY(QTest::qWaitForWindowActive(sheet));
            chooseKind(sheet, QStringLiteral("Basy"), 1);
            typeInto(sheet, QStringLiteral("BasyRe"), QStringLiteral("5.6"));
            typeInto(sheet, QStringLiteral("BasyLe"), QStringLiteral("0.82"));
            chooseKind(sheet, QStringLiteral("Středy"), 2);
            scope.recorder.measurementFrom = kExamples.filePath(QStringLiteral("stredy.zma"));
            control<QPushButton>(sheet, QStringLiteral("StředyZma"))->click();
            chosen = sheet->drivers();
            lines = sheet->driverLines();
            scope.recorder.saveAs = path;
            QTest::keyClick(sheet, Qt::Key_F2);
        }
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[1], QStringLiteral("Středy\tměření\tstredy.zma") + kExampleSpan);
        const DesignReading reading = readDesignFile(path);
        QVERIFY2(reading.design, qPrintable(reading.refusal));
        QVERIFY(reading.design->drivers == chosen);
        QCOMPARE(reading.design->drivers[0].model, (DriverModel{5.6, 0.82, {}, {}, {}, {}, {}, {}}));
        QFile example(kExamples.filePath(QStringLiteral("stredy.zma")));
        QVERIFY(example.open(QIODevice::ReadOnly));
        QCOMPARE(measurementText(QByteArray::fromStdString(reading.design->drivers[1].zma->bytes)), QString::fromUtf8(example.readAll()));

        // Opened into a calculator whose sheet is not made yet: the sheet comes with them.
        Application program;
        CalculatorWindow *window = calculatorOf(program, "Tzuvario2");
        window->openDesign(*reading.design, reading.written, path);
        QVERIFY(window->design().drivers == chosen);
        window->showDesignSheet();
        QVERIFY(window->designSheet()->drivers() == chosen);
        QCOMPARE(window->designSheet()->driverLines(), lines);
        QCOMPARE(control<QLineEdit>(window->designSheet(), QStringLiteral("BasyLe"))->text(), QStringLiteral("0.82"));
        QVERIFY(scope.recorder.faults.empty());
    }

    // The panel keeps the rule every model keeps (the command line's, a
    // design's): a number out of its range is marked with the reason, and the
    // band stays nominal with a note.
    void a_number_out_of_its_range_is_marked_and_its_band_stays_nominal()
    {
        RecordingScope scope;
        Application program;
        DesignSheet *sheet = openSheet(*calculatorOf(program, "Tzuvario1"), {"3000", "8", "8"});
        chooseKind(sheet, QStringLiteral("Basy"), 1);
        typeInto(sheet, QStringLiteral("BasyRe"), QStringLiteral("6.4"));
        typeInto(sheet, QStringLiteral("BasydB"), QStringLiteral("200"));
        const QString why = QStringLiteral("citlivost dB musí být od 50 do 130 dB");
        QCOMPARE(control<QLineEdit>(sheet, QStringLiteral("BasydB"))->toolTip(), why + QStringLiteral("; počítá se s nominální zátěží"));
        QVERIFY(control<QLineEdit>(sheet, QStringLiteral("BasyRe"))->toolTip().isEmpty());
        QVERIFY2(sheet->noteLines().contains(QStringLiteral("Basy: model nelze použít: %1; počítá se s nominální zátěží.").arg(why)),
                 qPrintable(sheet->noteLines().join('\n')));
        QVERIFY(sheet->driverLines().isEmpty()); // every band nominal
        // Within the range the model counts.
        typeInto(sheet, QStringLiteral("BasydB"), QStringLiteral("90"));
        QVERIFY(control<QLineEdit>(sheet, QStringLiteral("BasydB"))->toolTip().isEmpty());
        QVERIFY(!sheet->driverLines().isEmpty() && sheet->driverLines().front().startsWith(QStringLiteral("Basy\tmodel\tRe 6.4 Ohm")));
        QVERIFY(scope.recorder.faults.empty());
    }
};

ZP_UI_TEST_MAIN(DriverPanelTest)
#include "driver_panel_test.moc"
