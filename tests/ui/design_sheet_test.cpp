// The design sheet: opened by F5 or the right-click menu beside every
// calculator, not modal, following every keystroke, with the standard parts
// and the coil's wire as text.
#include "app/application.h"
#include "app/calculator_window.h"
#include "app/calculators/calculators.h"
#include "app/sheet/design_sheet.h"
#include "app/sheet/plot_widget.h"
#include "app/sheet/sheet_drivers.h"
#include "app/sheet/sheet_source.h"
#include "app/sheet/sheet_worker.h"
#include "calc/parts_fit.h"
#include "ui_fixture.h"
#include "worked_examples.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTableWidget>
#include <QHeaderView>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QMenu>
#include <QScopeGuard>
#include <QSignalSpy>

using namespace zp;
using namespace zp::test;

namespace {

CalculatorWindow *calculatorOf(const Application &program, const QString &windowClass)
{
    const QByteArray name = windowClass.toLatin1();
    return program.calculator(std::string_view(name.constData(), std::size_t(name.size())));
}

void fill(CalculatorWindow *window, const QStringList &texts)
{
    for (int i = 0; i < texts.size(); ++i)
        window->inputFields()[std::size_t(i)]->setText(texts[i]);
}

// A calculator with its fields filled, and its sheet opened beside it; with
// ideal coils unless told, as the closed forms of these tests take them.
DesignSheet *openSheet(const Application &program, const QString &windowClass, const QStringList &texts,
                       wound_coil::CoilChoice::Kind coils = wound_coil::CoilChoice::Kind::Ideal)
{
    CalculatorWindow *window = calculatorOf(program, windowClass);
    window->setCoils({coils});
    fill(window, texts);
    window->showDesignSheet();
    return window->designSheet();
}

// Replaces a field's text by typing, as a user would.
void type(QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// A table's rows as the sheet's lines give them: each cell with its unit, a tab between.
QStringList lines(const TextTable &table)
{
    QStringList rows;
    for (const std::vector<TextCell> &row : table.rows) {
        QStringList cells;
        for (const TextCell &cell : row)
            cells << qtText(cell.shown());
        rows << cells.join(QLatin1Char('\t'));
    }
    return rows;
}

} // namespace

class DesignSheetTest : public QObject {
    Q_OBJECT

private slots:
    void f5_opens_the_sheet_beside_every_calculator_data()
    {
        QTest::addColumn<QString>("windowClass");
        for (const Calculator &c : calculators())
            QTest::newRow(c.windowClass.data()) << QString::fromLatin1(c.windowClass.data());
    }
    void f5_opens_the_sheet_beside_every_calculator()
    {
        QFETCH(QString, windowClass);
        RecordingScope scope;
        Application program;
        CalculatorWindow *window = calculatorOf(program, windowClass);
        QVERIFY(window);
        const auto example = workedExample(window->calculator().windowClass);
        for (std::size_t i = 0; i < example.size(); ++i)
            window->inputFields()[i]->setText(QString::fromStdU16String(std::u16string(example[i])));
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // At the screen's left edge, so that the test screen has room beside it.
        window->move(window->screen()->availableGeometry().topLeft());
        QTest::keyClick(window->inputFields().front(), Qt::Key_F5);
        DesignSheet *sheet = window->designSheet();
        QVERIFY(sheet);
        QVERIFY(sheet->isVisible());
        QCOMPARE(sheet->windowModality(), Qt::NonModal);
        QVERIFY(sheet->isWindow());
        // Beside the calculator wherever the screen leaves room for the sheet at its narrowest.
        const QRect screen = window->screen()->availableGeometry();
        if (screen.right() - window->frameGeometry().right() - 8 >= sheet->minimumSizeHint().width())
            QVERIFY(!sheet->frameGeometry().intersects(window->frameGeometry()));
        QCOMPARE(sheet->statusText(), QString());
        QVERIFY(!(sheet->partsLines() + sheet->coilLines() + sheet->wireLines()).isEmpty());
        // F5 types nothing and asks for the same sheet again.
        QTest::keyClick(window->inputFields().front(), Qt::Key_F5);
        QCOMPARE(window->designSheet(), sheet);
        QCOMPARE(scope.recorder.beeps, 0);
        QCOMPARE(window->inputFields().front()->text(), QString::fromStdU16String(std::u16string(example[0])));
        // Escape closes it; closing the calculator closes an open sheet too.
        QTest::keyClick(sheet, Qt::Key_Escape);
        QVERIFY(!sheet->isVisible());
        window->showDesignSheet();
        QVERIFY(sheet->isVisible());
        window->close();
        QVERIFY(!sheet->isVisible());
    }

    void the_two_way_6_db_example_buys_0_39_mH_and_6_8_uF_in_E12()
    {
        RecordingScope scope;
        Application program;
        DesignSheet *sheet = openSheet(program, QStringLiteral("Tzuvario1"), {"3000", "8", "8"});
        QCOMPARE(sheet->series(), Series::E12);
        // 0.39 / 0.4244 − 1 = −8.1 %, 6.8 / 6.6315 − 1 = +2.5 %.
        // The parts to buy are still being searched for: their cells say so.
        QCOMPARE(sheet->partsLines(),
                 (QStringList{"Lx\t0.4244 mH\t0.39 mH\t−8.1 %\t–\t…\t…", "Cx\t6.6315 uF\t6.8 uF\t+2.5 %\t–\t…\t…"}));
        // With the rounded parts the crossover moves: the coil's corner to
        // 8 / (2π · 0.39 mH) = 3265 Hz, the capacitor's to 1 / (2π · 6.8 µF · 8) = 2926 Hz;
        // the first-order slopes cross between them, at the geometric mean √(3265 · 2926) = 3091 Hz.
        const QStringList lines = sheet->noteLines();
        // The pair's figure too is still searched for.
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[1], QStringLiteral("Párová shoda (tolerance L 2 %, C 5 %, R 5 %): …"));
        // The level where the bands cross: −3.01 dB for the exact first-order pair;
        // at the geometric mean the rounded low-pass has (f/fL)² = fH/fL = 2926/3265,
        // so 10·log10(1 / (1 + 0.8961)) = −2.78 dB.
        QCOMPARE(lines[0], QStringLiteral("Dělicí frekvence Basy/výšky: zadaná 3000 Hz, s vypočtenými hodnotami 3000 Hz "
                                          "(−3.01 dB), s hodnotami řady E12 3091 Hz (−2.78 dB)"));
        sheet->setSeries(Series::E6);
        QCOMPARE(sheet->partsLines()[0], QStringLiteral("Lx\t0.4244 mH\t0.47 mH\t+10.7 %\t–\t…\t…"));
        sheet->setSeries(Series::Exact);
        QCOMPARE(sheet->partsLines()[1], QStringLiteral("Cx\t6.6315 uF\t–\t–\t–\t…\t…"));
    }

    void the_sheet_follows_typing_and_says_when_there_is_nothing_to_show()
    {
        RecordingScope scope;
        Application program;
        CalculatorWindow *window = calculatorOf(program, QStringLiteral("Tzuvario1"));
        window->setCoils({wound_coil::CoilChoice::Kind::Ideal});
        fill(window, {"3000", "8", "8"});
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->showDesignSheet();
        DesignSheet *sheet = window->designSheet();
        type(window->inputFields()[2], QStringLiteral("4"));
        // Lx = 4 / (2π · 3000) H = 0.2122 mH → E12 0.22 mH (+3.7 %).
        QCOMPARE(sheet->partsLines()[0], QStringLiteral("Lx\t0.2122 mH\t0.22 mH\t+3.7 %\t–\t…\t…"));
        type(window->inputFields()[2], QString());
        QVERIFY(sheet->statusText().contains(QStringLiteral("prázdné")));
        QVERIFY(sheet->partsLines().isEmpty());
        QVERIFY(sheet->noteLines().isEmpty());
        type(window->inputFields()[2], QStringLiteral("8"));
        QCOMPARE(sheet->statusText(), QString());
        QCOMPARE(sheet->partsLines().size(), 2);
        // A closed sheet skips the keystrokes and catches up when it opens again.
        sheet->close();
        type(window->inputFields()[2], QStringLiteral("4"));
        window->showDesignSheet();
        QCOMPARE(sheet->partsLines()[0], QStringLiteral("Lx\t0.2122 mH\t0.22 mH\t+3.7 %\t–\t…\t…"));
        type(window->inputFields()[2], QStringLiteral("8"));
        // A pasted overflow stops the recalculation: the sheet says so and shows nothing stale.
        window->inputFields()[0]->setText(QStringLiteral("1e-38"));
        QCOMPARE(scope.recorder.faults.size(), std::size_t{1});
        QVERIFY(sheet->statusText().contains(QStringLiteral("Floating point overflow.")));
        QVERIFY(sheet->partsLines().isEmpty());
    }

    // A parts row stands beside the result field that shows its part, found by
    // the field's caption ("Tlumivka L1s =") rather than by the table's order,
    // and its deviation is the standard value's against that field's number.
    void each_part_stands_beside_its_own_result_field_data()
    {
        QTest::addColumn<QString>("windowClass");
        for (const Calculator &c : calculators())
            if (!c.parts.empty())
                QTest::newRow(c.windowClass.data()) << QString::fromLatin1(c.windowClass.data());
    }
    void each_part_stands_beside_its_own_result_field()
    {
        QFETCH(QString, windowClass);
        RecordingScope scope;
        Application program;
        CalculatorWindow *window = calculatorOf(program, windowClass);
        QStringList texts;
        for (std::u16string_view text : workedExample(window->calculator().windowClass))
            texts << QString::fromStdU16String(std::u16string(text));
        const QStringList lines = openSheet(program, windowClass, texts)->partsLines();
        QCOMPARE(std::size_t(lines.size()), window->resultFields().size());
        // A circuit with coils ("Tlumivka …") has their wire's resistance beside the deviation.
        const bool coils = std::ranges::any_of(window->resultFields(), [&](const QLineEdit *field) {
            return window->captionOf(field).contains(QStringLiteral("Tlumivka"));
        });
        for (const QString &line : lines) {
            const QStringList cells = line.split(QLatin1Char('\t'));
            QCOMPARE(cells.size(), coils ? 7 : 6);
            const QLineEdit *field = nullptr;
            for (const QLineEdit *candidate : window->resultFields())
                if (window->captionOf(candidate).trimmed().endsWith(QLatin1Char(' ') + cells[0] + QStringLiteral(" =")))
                    field = candidate;
            QVERIFY2(field, qPrintable(line));
            QCOMPARE(cells[1], field->text().trimmed() + QLatin1Char(' ') + CalculatorWindow::unitOf(field));
            const double computed = field->text().toDouble();
            const double standard = cells[2].section(QLatin1Char(' '), 0, 0).toDouble();
            const double deviation = cells[3].section(QLatin1Char(' '), 0, 0).replace(QChar(0x2212), QLatin1Char('-')).toDouble();
            // The field shows four decimals; the deviation one.
            QVERIFY2(std::abs((standard / computed - 1) * 100 - deviation) < 0.06, qPrintable(line));
        }
    }

    // A frequency is written with the decimals its typed text needs (at least
    // three significant digits), the same in the whole note; a crossing beyond
    // the axis is found and said so. At 0.0001 Hz E12 has 1.2e7 mH, corner
    // 1.0610e-4 Hz, and 1.8e8 uF, corner 1.1052e-4 Hz: they cross at 1.0829e-4 Hz,
    // where (f/fL)² = 1.0417 gives 10·log10(1 / 2.0417) = −3.10 dB. At 3000.5 Hz the
    // parts round as at 3000 Hz: 0.39 mH and 6.8 uF cross at √(3264.8 · 2925.6) = 3090.5 Hz.
    void crossover_notes_write_each_frequency_as_typed_data()
    {
        QTest::addColumn<QString>("fd");
        QTest::addColumn<QString>("note");
        QTest::newRow("a tenth of a millihertz") << "0.0001"
            << "Dělicí frekvence Basy/výšky: zadaná 0.000100 Hz, s vypočtenými hodnotami 0.000100 Hz (−3.01 dB; mimo rozsah "
               "10 Hz – 40 kHz), s hodnotami řady E12 0.000108 Hz (−3.10 dB; mimo rozsah 10 Hz – 40 kHz)";
        QTest::newRow("half a hertz") << "3000.5"
            << "Dělicí frekvence Basy/výšky: zadaná 3000.5 Hz, s vypočtenými hodnotami 3000.5 Hz (−3.01 dB), "
               "s hodnotami řady E12 3090.5 Hz (−2.78 dB)";
        // Lx = 8 / (2π · 39500) = 0.03223 mH → 0.033 mH, corner 38583 Hz; Cx =
        // 0.5036 uF → 0.47 uF, corner 42328 Hz: they cross at √(38583 · 42328)
        // = 40412 Hz, where (f/fL)² = 1.0971 gives 10·log10(1 / 2.0971) = −3.22 dB.
        QTest::newRow("crossing off the axis") << "39500"
            << "Dělicí frekvence Basy/výšky: zadaná 39500 Hz, s vypočtenými hodnotami 39500 Hz (−3.01 dB), "
               "s hodnotami řady E12 40412 Hz (−3.22 dB; mimo rozsah 10 Hz – 40 kHz)";
    }
    void crossover_notes_write_each_frequency_as_typed()
    {
        QFETCH(QString, fd);
        QFETCH(QString, note);
        RecordingScope scope;
        Application program;
        // Under it the pair's figure, still searched for.
        QCOMPARE(openSheet(program, QStringLiteral("Tzuvario1"), {fd, "8", "8"})->noteLines(),
                 (QStringList{note, QStringLiteral("Párová shoda (tolerance L 2 %, C 5 %, R 5 %): …")}));
    }

    // The notes of exact parts. Three-way 6 dB, 8 Ohm each, 500 and 4000 Hz:
    // the woofer 1/(1 + jf/f1) meets the midrange 1/(1 + j(f/f2 − f1/f)) where
    // f² = f1²·r/(1 + r), r = 8: 471.4 Hz, at 10·log10(1 / (1 + 8/9)) = −2.76 dB,
    // and the tweeter mirrors it at f2·√(9/8) = 4242.6 Hz. Where the bands cross
    // more than once, the crossing nearest the typed frequency is the one meant
    // (with E12 parts 137 Hz and 4206 Hz, not 10.8 Hz and 170 Hz further off). The
    // 12 dB pair at r = 1 crosses likewise at 3000/√2 and 3000·√2 Hz, at about −3.5 dB. The attenuator for
    // 3 dB into 4 Ohm: a = 10^(−3/20), R1 = 4(1 − a) = 1.1682, R2 = 4a/(1 − a) =
    // 9.6961; the driver sees R1 ‖ R2 = 1.0426 Ohm, the amplifier R1 + R2 ‖ 4 = 4 Ohm.
    void the_notes_name_each_crossing_and_what_the_attenuator_gives_data()
    {
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("wanted");
        QTest::newRow("3-way 6 dB") << "Tzuvario2" << QStringList{"500", "4000", "8", "8", "8"}
            << QStringList{"Dělicí frekvence Basy/středy: zadaná 500 Hz, s vypočtenými hodnotami 471 Hz (−2.76 dB)",
                           "Dělicí frekvence Středy/výšky: zadaná 4000 Hz, s vypočtenými hodnotami 4243 Hz (−2.76 dB)"};
        // With E12 parts: the typed frequency itself, r = 1, gives 141 Hz and 4243 Hz exactly.
        QTest::newRow("3-way 6 dB E12, two crossings") << "Tzuvario2" << QStringList{"100", "100", "6", "16", "8"}
            << QStringList{"Dělicí frekvence Středy/výšky: zadaná 100 Hz, s vypočtenými hodnotami 141 Hz (−1.76 dB), "
                           "s hodnotami řady E12 137 Hz ("};
        QTest::newRow("3-way 12 dB E12, two crossings") << "Tzuvario4" << QStringList{"3000", "3000", "4", "2", "4"}
            << QStringList{"Dělicí frekvence Středy/výšky: zadaná 3000 Hz, s vypočtenými hodnotami 4243 Hz (−3.5",
                           "dB), s hodnotami řady E12 4206 Hz ("};
        QTest::newRow("attenuator") << "Tzuvario6" << QStringList{"3", "4"}
            << QStringList{"Odpor zdroje, který vidí reproduktor: 1.0426 Ohm", "Impedance pro zesilovač: 4.0000 Ohm"};
    }
    void the_notes_name_each_crossing_and_what_the_attenuator_gives()
    {
        QFETCH(QString, windowClass);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, wanted);
        RecordingScope scope;
        Application program;
        DesignSheet *sheet = openSheet(program, windowClass, texts);
        if (!QByteArray(QTest::currentDataTag()).contains("E12"))
            sheet->setSeries(Series::Exact);
        const QStringList notes = sheet->noteLines();
        for (const QString &text : wanted)
            QVERIFY2(std::ranges::any_of(notes, [&](const QString &note) { return note.contains(text); }),
                     qPrintable(text + QStringLiteral(" not in:\n") + notes.join('\n')));
        if (windowClass == QLatin1String("Tzuvario6"))
            QCOMPARE(notes, wanted + QStringList{QStringLiteral("Párová shoda (tolerance L 2 %, C 5 %, R 5 %): …")});
    }

    // The amplifier typed into "Zesilovač [W]" rates the parts at once and goes
    // into the design; a power out of its range is refused where it is typed.
    // The 20 dB L-pad into 8 Ohm: U = √(P·8), R1 = 7.2 Ohm takes (U/8)²·7.2 =
    // 0.9·P and R2 = 0.889 Ohm (the driver at U/10) (U/10)²/0.889 = 0.09·P:
    // at 50 W, 45.0 W (50 W to buy) and 4.5 W (5 W); at 100 W, 90.0 W (none:
    // more than 50 W) and 9.0 W (10 W).
    void the_amplifiers_power_rates_the_parts_as_it_is_typed()
    {
        RecordingScope scope;
        Application program;
        CalculatorWindow *window = calculatorOf(program, QStringLiteral("Tzuvario6"));
        DesignSheet *sheet = openSheet(program, QStringLiteral("Tzuvario6"), {QStringLiteral("20"), QStringLiteral("8")});
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        auto *power = sheet->findChild<QLineEdit *>(QStringLiteral("power"));
        const auto *amplifier = sheet->findChild<QLabel *>(QStringLiteral("amplifier"));
        QVERIFY(power && amplifier);
        QCOMPARE(power->text(), QStringLiteral("100"));
        QTRY_VERIFY(!sheet->searchingParts());
        QCOMPARE(sheet->ratingLines(), (QStringList{QStringLiteral("R1\t90.0 W\t10.0 Hz\t90.0 W\t–"),
                                                    QStringLiteral("R2\t9.0 W\t10.0 Hz\t9.0 W\t10 W")}));
        QVERIFY(sheet->noteLines().contains(QStringLiteral("Pozor: R1 ztrácí 90.0 W, více než unese největší běžný odpor 50 W.")));
        type(power, QStringLiteral("50"));
        QCOMPARE(window->design().amplifierPower, 50.0);
        QTRY_VERIFY(!sheet->searchingParts());
        QCOMPARE(amplifier->text(), QStringLiteral("Zesilovač 50 W do 8.00 Ohm: 20.0 V ef."));
        QCOMPARE(sheet->ratingLines(), (QStringList{QStringLiteral("R1\t45.0 W\t10.0 Hz\t45.0 W\t50 W"),
                                                    QStringLiteral("R2\t4.5 W\t10.0 Hz\t4.5 W\t5 W")}));
        QCOMPARE(sheet->driverPowerLines(), QStringList{QStringLiteral("Reproduktor\t0.5 W\t10.0 Hz\t0.5 W")});
        QVERIFY(std::ranges::none_of(sheet->noteLines(), [](const QString &n) { return n.startsWith(QStringLiteral("Pozor")); }));
        // Nothing and no power leave the design at 50 W and say why; typing
        // 10001 keeps the 1000 W typed on its way.
        for (const auto &[refused, kept] : {std::pair(QStringLiteral("0"), 50.0), std::pair(QString(), 50.0),
                                            std::pair(QStringLiteral("10001"), 1000.0)}) {
            type(power, refused);
            QCOMPARE(window->design().amplifierPower, kept);
            QVERIFY2(!power->toolTip().isEmpty(), qPrintable(refused));
            QTRY_VERIFY(!sheet->searchingParts());
            QVERIFY2(amplifier->text().startsWith(QStringLiteral("Zesilovač %1 W do 8.00 Ohm: ").arg(kept)), qPrintable(refused));
        }
        // The validator takes digits and one point only.
        type(power, QStringLiteral("1e3,5"));
        QCOMPARE(power->text(), QStringLiteral("135"));
        QCOMPARE(window->design().amplifierPower, 135.0);
        QVERIFY(power->toolTip().isEmpty());
    }

    // The parts list of the 20 dB L-pad at 50 W (derived in
    // tests/calc/parts_list_test.cpp) on its tab, Alt+S: "…" while the parts
    // to buy are searched for, then the resistors to buy for a pair.
    void the_parts_list_has_a_tab_of_its_own()
    {
        RecordingScope scope;
        Application program;
        DesignSheet *sheet = openSheet(program, QStringLiteral("Tzuvario6"), {QStringLiteral("20"), QStringLiteral("8")});
        sheet->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(sheet));
        QTRY_VERIFY(!sheet->searchingParts());
        type(sheet->findChild<QLineEdit *>(QStringLiteral("power")), QStringLiteral("50"));
        QCOMPARE(sheet->partsListLines(), (QStringList{QStringLiteral("R1\t…\t…\t…\t…\t…\t…\t…"),
                                                       QStringLiteral("R2\t…\t…\t…\t…\t…\t…\t…")}));
        QTRY_VERIFY(!sheet->searchingParts());
        QCOMPARE(sheet->partsListLines(), (QStringList{QStringLiteral("R1\t6.8 Ohm\t2\t5 %\t50 W\t–\t–\t–"),
                                                       QStringLiteral("R2\t0.82 Ohm\t2\t5 %\t5 W\t–\t–\t–")}));
        const auto *list = sheet->findChild<QTableWidget *>(QStringLiteral("partsList"));
        QVERIFY(list && !list->isVisible());
        QTest::keyClick(sheet, Qt::Key_S, Qt::AltModifier);
        QVERIFY(list->isVisible());
        QCOMPARE(list->horizontalHeaderItem(2)->text(), QStringLiteral("Kusů"));
        QCOMPARE(list->item(0, 4)->text(), QStringLiteral("50 W"));
    }

    // The tolerances typed beside "Tolerance [%]" go into the design and the
    // spread at once; one out of [0, 100) is refused where it is typed and the
    // design keeps its own. Without tolerances every build is the design: a
    // pair matches exactly, and each band of the 2-way 6 dB crossover (the two
    // branches and their sum) has no width.
    void the_tolerances_typed_spread_the_builds_and_go_into_the_design()
    {
        RecordingScope scope;
        Application program;
        CalculatorWindow *window = calculatorOf(program, QStringLiteral("Tzuvario1"));
        DesignSheet *sheet = openSheet(program, QStringLiteral("Tzuvario1"), {"3000", "8", "8"});
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        auto *coils = sheet->findChild<QLineEdit *>(QStringLiteral("toleranceL"));
        auto *capacitors = sheet->findChild<QLineEdit *>(QStringLiteral("toleranceC"));
        auto *resistors = sheet->findChild<QLineEdit *>(QStringLiteral("toleranceR"));
        QVERIFY(coils && capacitors && resistors);
        QCOMPARE((QStringList{coils->text(), capacitors->text(), resistors->text()}), (QStringList{"2", "5", "5"}));
        QTRY_VERIFY(!sheet->searchingParts());
        const auto pairNote = [&] {
            const QStringList notes = sheet->noteLines();
            const auto note = std::ranges::find_if(notes, [](const QString &n) { return n.startsWith(QStringLiteral("Párová shoda")); });
            return note == notes.end() ? QString() : *note;
        };
        const QString before = pairNote();
        QVERIFY2(before.startsWith(QStringLiteral("Párová shoda (tolerance L 2 %, C 5 %, R 5 %): ±")), qPrintable(before));

        // Refused: the design and its figure stay, and the field says why.
        for (const QString &refused : {QStringLiteral("abc"), QStringLiteral("100"), QStringLiteral("-1"), QString()}) {
            sheet->setTolerance(network::PartKind::Capacitor, refused);
            QCOMPARE(window->design().tolerances, (PartTolerances{2, 5, 5}));
            QVERIFY2(capacitors->toolTip().contains(QStringLiteral("menší než 100 %; počítá se s 5 %")), qPrintable(refused));
            QVERIFY(!sheet->searchingParts());
            QCOMPARE(pairNote(), before);
        }
        type(capacitors, QStringLiteral("100")); // the validator lets it be typed
        QCOMPARE(window->design().tolerances, (PartTolerances{2, 10, 5})); // "10" on its way
        QVERIFY(!capacitors->toolTip().isEmpty());

        // Alt+E goes to the coils' field; each taken at once.
        QTest::keyClick(sheet, Qt::Key_E, Qt::AltModifier);
        QVERIFY(coils->hasFocus());
        for (QLineEdit *field : {coils, capacitors, resistors})
            type(field, QStringLiteral("0"));
        QCOMPARE(window->design().tolerances, (PartTolerances{0, 0, 0}));
        QVERIFY(capacitors->toolTip().isEmpty());
        // Until the builds are in, the figure is "…" (the search may already be done).
        if (sheet->searchingParts())
            QCOMPARE(pairNote(), QStringLiteral("Párová shoda (tolerance L 0 %, C 0 %, R 0 %): …"));
        QTRY_VERIFY(!sheet->searchingParts());
        QCOMPARE(pairNote(), QStringLiteral("Párová shoda (tolerance L 0 %, C 0 %, R 0 %): ±0.00 dB, s nejlepší kombinací ±0.00 dB"));
        auto *plot = qobject_cast<PlotWidget *>(sheet->findChild<QTabWidget *>()->widget(0));
        QCOMPARE(plot->data().bands.size(), std::size_t(3));
        for (const PlotBand &band : plot->data().bands)
            QCOMPARE(band.low, band.high);

        // A design opened shows its own.
        Design opened = window->design();
        opened.tolerances = {1, 7.5, 3};
        window->openDesign(opened, WrittenBy{}, QString());
        QCOMPARE((QStringList{coils->text(), capacitors->text(), resistors->text()}), (QStringList{"1", "7.5", "3"}));
        QCOMPARE(window->design().tolerances, opened.tolerances);
    }

    // The band is drawn around the set on top, under its curves, and the
    // legend names it; the corrected design, never built as it stands, has
    // none; the best combination has its own.
    void the_band_follows_the_curves_on_top()
    {
        RecordingScope scope;
        Application program;
        DesignSheet *sheet = openSheet(program, QStringLiteral("Tzuvario3"), {"2500", "6", "4"});
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        auto *plot = qobject_cast<PlotWidget *>(sheet->findChild<QTabWidget *>()->widget(0));
        // The keystroke's step draws none, but keeps the legend's room for it.
        QVERIFY(sheet->searchingParts());
        QVERIFY(plot->data().bands.empty());
        QVERIFY(plot->data().legendRoom.contains(QStringLiteral("pásmo tolerancí 5–95 %")));
        QTRY_VERIFY(!sheet->searchingParts());
        const auto bandKey = [&] {
            return std::ranges::count_if(plot->legendEntries(), [](const PlotWidget::LegendEntry &e) {
                return e.name == QStringLiteral("pásmo tolerancí 5–95 %");
            });
        };
        const std::vector<PlotBand> computed = plot->data().bands;
        QCOMPARE(computed.size(), std::size_t(3)); // woofer, tweeter, sum
        QCOMPARE(bandKey(), 1);
        for (const PlotBand &band : computed)
            for (std::size_t k = 0; k < band.low.size(); ++k)
                QVERIFY(band.low[k] < band.high[k]);
        sheet->setCurves(CurveSet::Corrected);
        QVERIFY(plot->data().bands.empty());
        QCOMPARE(bandKey(), 0);
        sheet->setCurves(CurveSet::Best);
        QCOMPARE(plot->data().bands.size(), std::size_t(3));
        QVERIFY(plot->data().bands.front().high != computed.front().high);
        QCOMPARE(bandKey(), 1);
    }

    // The target level typed into "Cílová úroveň [dB]:" (Alt+R from any tab)
    // goes into the design and the sheet's note; empty is automatic again,
    // and a level out of 50 … 130 dB is refused where it is typed. Into
    // flat drivers of 90 dB both bands' own level is 90 dB.
    void the_target_level_is_typed_into_the_sheet()
    {
        RecordingScope scope;
        Application program;
        CalculatorWindow *window = calculatorOf(program, QStringLiteral("Tzuvario1"));
        DesignSheet *sheet = openSheet(program, QStringLiteral("Tzuvario1"), {QStringLiteral("3000"), QStringLiteral("8"), QStringLiteral("8")});
        QVERIFY(QTest::qWaitForWindowActive(sheet));
        std::string flat;
        for (double f = 9.0; f < 45000; f *= std::exp2(1.0 / 24))
            flat += std::to_string(f) + " 90 0\n";
        std::vector<Driver> drivers(2);
        for (Driver &driver : drivers) {
            driver.kind = Driver::Kind::Measured;
            driver.frd = measurementFile("flat.frd", flat, MeasurementKind::Response);
        }
        window->setDrivers(drivers);
        QTest::keyClick(sheet, Qt::Key_R, Qt::AltModifier);
        auto *level = sheet->findChild<QLineEdit *>(QStringLiteral("targetLevel"));
        QVERIFY(level);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(level));
        QVERIFY(sheet->findChild<QTableWidget *>(QStringLiteral("setFigures"))->isVisible());
        QTRY_VERIFY(!sheet->searchingParts());
        const QString automatic = QStringLiteral("Cílová úroveň pásem: 90.00 dB SPL (nejnižší z úrovní pásem); součástky k "
                                                 "nákupu se hledají k akustickým cílům.");
        QVERIFY2(sheet->noteLines().contains(automatic), qPrintable(sheet->noteLines().join('\n')));
        type(level, QStringLiteral("84.5"));
        QCOMPARE(window->design().targetLevel, std::optional<double>(84.5));
        QTRY_VERIFY(!sheet->searchingParts());
        QVERIFY(sheet->noteLines().contains(QStringLiteral("Cílová úroveň pásem: 84.50 dB SPL (zadaná); součástky k nákupu "
                                                           "se hledají k akustickým cílům.")));
        // Both bands 5.5 dB above it: each gains its attenuator.
        QVERIFY(std::ranges::any_of(sheet->partsLines(), [](const QString &l) { return l.startsWith(QStringLiteral("Ra1b\t")); }));
        QVERIFY(std::ranges::any_of(sheet->partsLines(), [](const QString &l) { return l.startsWith(QStringLiteral("Ra1v\t")); }));
        // 131 is refused; the field emptied on the way left the level automatic, as typed.
        type(level, QStringLiteral("131"));
        QCOMPARE(window->design().targetLevel, std::optional<double>());
        QVERIFY(!level->toolTip().isEmpty());
        type(level, QStringLiteral("90.5"));
        QCOMPARE(window->design().targetLevel, std::optional<double>(90.5));
        type(level, QString());
        QCOMPARE(window->design().targetLevel, std::optional<double>());
        QTRY_VERIFY(!sheet->searchingParts());
        QVERIFY(sheet->noteLines().contains(automatic));
    }

    // No value in a table is ever cut short ("5.09…" would be another value):
    // whatever a keystroke writes into a cell, wider or narrower than before,
    // and whichever tables it changes, every column keeps at least the width
    // its widest cell and its header need.
    void every_value_keeps_its_room_as_the_keys_change_it()
    {
        RecordingScope scope;
        Application program;
        CalculatorWindow *window = calculatorOf(program, QStringLiteral("Tzuvario4"));
        DesignSheet *sheet = openSheet(program, QStringLiteral("Tzuvario4"), {"500", "4000", "6", "8", "4"},
                                       wound_coil::CoilChoice::Kind::Wound);
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        const auto tablesKeepTheirValues = [&](const QString &typed) {
            // Each column as the view itself would size it to its contents, then put back as it was.
            for (QTableWidget *table : sheet->findChildren<QTableWidget *>()) {
                std::vector<int> kept;
                for (int c = 0; c < table->columnCount(); ++c)
                    kept.push_back(table->columnWidth(c));
                table->resizeColumnsToContents();
                for (int c = 0; c < table->columnCount(); ++c) {
                    const int needed = table->columnWidth(c);
                    table->setColumnWidth(c, kept[std::size_t(c)]);
                    QVERIFY2(kept[std::size_t(c)] >= needed, qPrintable(QStringLiteral("%1, table %2, column %3: %4 px for %5")
                                                                          .arg(typed, table->objectName())
                                                                          .arg(c)
                                                                          .arg(kept[std::size_t(c)])
                                                                          .arg(needed)));
                }
            }
        };
        QLineEdit *first = window->inputFields()[0];
        for (const QString &typed : {QStringLiteral("5"), QStringLiteral("50"), QStringLiteral("5000"), QStringLiteral("51"),
                                     QStringLiteral("12345"), QStringLiteral("500")}) {
            type(first, typed);
            tablesKeepTheirValues(typed);
            QTRY_VERIFY(!sheet->searchingParts());
            tablesKeepTheirValues(typed + QStringLiteral(", the parts to buy found"));
        }
    }

    // Everything in the sheet is reached with the keyboard: Tab and Ctrl+Tab
    // leave a table, the buttons have their Alt keys, F1 asks for the sheet's help.
    void the_sheet_is_used_with_the_keyboard_alone()
    {
        RecordingScope scope;
        Application program;
        DesignSheet *sheet = openSheet(program, QStringLiteral("Tzuvario1"), {"3000", "8", "8"});
        sheet->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(sheet));
        auto *parts = sheet->findChild<QTableWidget *>(QStringLiteral("parts"));
        for (const auto &[key, modifiers] : {std::pair(Qt::Key_Tab, Qt::NoModifier), std::pair(Qt::Key_Backtab, Qt::ShiftModifier),
                                             std::pair(Qt::Key_Tab, Qt::ControlModifier)}) {
            parts->setFocus();
            QVERIFY(parts->hasFocus());
            QTest::keyClick(parts, key, modifiers);
            QVERIFY2(!parts->hasFocus(), qPrintable(QKeySequence(int(key) | int(modifiers)).toString()));
        }
        QCOMPARE(sheet->findChild<QPushButton *>(QStringLiteral("print"))->text(), QStringLiteral("&Tisk…"));
        QCOMPARE(sheet->findChild<QPushButton *>(QStringLiteral("savePdf"))->text(), QStringLiteral("&Uložit jako PDF…"));
        QTest::keyClick(sheet, Qt::Key_T, Qt::AltModifier);
        QTRY_COMPARE(scope.recorder.printerRequests, 1); // a mnemonic clicks after a short press
        QTest::keyClick(sheet, Qt::Key_U, Qt::AltModifier);
        QTRY_COMPARE(scope.recorder.proposedFileNames.size(), std::size_t{1});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(scope.recorder.helpTopics, std::vector<int>{DesignSheet::kHelpTopic}); // the help's part on the sheet

        // A coil's sheet opens on its first button, not in a table.
        DesignSheet *coil = openSheet(program, QStringLiteral("Tzuvario8"), {"1", "8"});
        coil->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(coil));
        QCOMPARE(QApplication::focusWidget(), coil->findChild<QPushButton *>(QStringLiteral("print")));
    }

    void the_coil_s_wire_is_given_as_text()
    {
        RecordingScope scope;
        Application program;
        CalculatorWindow *window = calculatorOf(program, QStringLiteral("Tzuvario8"));
        fill(window, {"1", "8"});
        window->showDesignSheet();
        const QStringList lines = window->designSheet()->coilLines() + window->designSheet()->wireLines();
        // N = 147.866315 turns of 2π · 25.755339 mm: 23.93 m; 1.170829 mm wire:
        // 23.93 / 58 / (π/4 · 1.170829²) = 0.383 Ohm; 8.89 g/cm³ · 23.93 m · 1.0766 mm² = 229 g.
        QVERIFY(lines.contains(QStringLiteral("Délka drátu\t23.93 m")));
        QVERIFY(lines.contains(QStringLiteral("Průměr drátu\t1.170829 mm")));
        QVERIFY(lines.contains(QStringLiteral("Odpor při 20 °C\t0.383 Ohm")));
        QVERIFY(lines.contains(QStringLiteral("Hmotnost mědi\t229 g")));
        QVERIFY(lines.contains(QStringLiteral("Podíl z impedance reproduktoru\t4.79 %")));
        // A loss is said as a positive number: 20·log10(8 / (8 + 0.383)) = −0.41 dB of level.
        QVERIFY(lines.contains(QStringLiteral("Ztráta na odporu cívky\t0.41 dB")));
        QVERIFY(window->designSheet()->noteLines().isEmpty());
        // The nominal sizes either side of 1.170829 mm.
        // 23.93 m of 1.12 mm: 23.93 / 58 / (π/4 · 1.12²) = 0.419 Ohm.
        QVERIFY(lines.contains(QStringLiteral("IEC 60317, tenčí\t1.120 mm\t0.419 Ohm")));
        QVERIFY(lines.contains(QStringLiteral("IEC 60317, silnější\t1.180 mm\t0.377 Ohm")));
        // AWG 17 is 0.127 mm · 92^(19/39) = 1.1495 mm, AWG 16 1.291 mm.
        QVERIFY(std::any_of(lines.begin(), lines.end(), [](const QString &l) { return l.startsWith(QStringLiteral("AWG 17\t1.1")); }));
        QVERIFY(std::any_of(lines.begin(), lines.end(), [](const QString &l) { return l.startsWith(QStringLiteral("AWG 16\t1.291 mm")); }));
    }

    // 50 mH for 1 Ohm: Rc = 0.05 Ohm, X = 399·√(0.05 / 0.03) = 515.1 mm, N =
    // 1188·(0.0015)^¼ = 233.8 turns, d = 2·√(0.6·309.1·343.4 / (π·233.8)) = 18.6 mm,
    // 757 m of it: some 1.8 t of copper, thicker than AWG 0 (8.251 mm) and IEC's 3.150 mm.
    void a_coil_beyond_the_wire_tables_is_said_to_be_no_coil_to_wind()
    {
        RecordingScope scope;
        Application program;
        const DesignSheet *sheet = openSheet(program, QStringLiteral("Tzuvario8"), {"50", "1"});
        const QStringList wires = sheet->wireLines();
        QVERIFY2(wires.contains(QStringLiteral("IEC 60317, silnější\tsilnější než 3.150 mm, nejsilnější v tabulce\t")),
                 qPrintable(wires.join('\n')));
        QVERIFY2(wires.contains(QStringLiteral("AWG, silnější\tsilnější než AWG 0 (8.251 mm)\t")), qPrintable(wires.join('\n')));
        QVERIFY(wires.contains(QStringLiteral("IEC 60317, tenčí\t3.150 mm\t") + wires.filter(QStringLiteral("IEC 60317, tenčí")).value(0).section('\t', 2)));
        const QStringList notes = sheet->noteLines();
        QCOMPARE(notes.size(), 1);
        QVERIFY2(notes[0].startsWith(QStringLiteral("Takovou cívku nelze rozumně navinout: drát o průměru 18.6 mm, 18")) &&
                     notes[0].endsWith(QStringLiteral(" kg mědi.")),
                 qPrintable(notes[0]));
    }

    void a_long_readout_never_widens_the_sheet()
    {
        RecordingScope scope;
        Application program;
        CalculatorWindow *window = calculatorOf(program, QStringLiteral("Tzuvario2"));
        fill(window, {"500", "4000", "8", "8", "8"});
        window->showDesignSheet();
        // A woofer's model: each band's curves into the nominal load join the readout too.
        window->setDriver(0, Driver{Driver::Kind::Model, DriverModel{6.4, 0.8, {}, {}, {}, {}, {}, {}}, {}, {}, false});
        DesignSheet *sheet = window->designSheet();
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        // The parts to buy in place: their values may widen the tables, the readout must not.
        QTRY_VERIFY(!sheet->searchingParts());
        const int width = sheet->width(), minimumWidth = sheet->minimumSizeHint().width();
        auto *readout = sheet->findChild<QLabel *>(QStringLiteral("readout"));
        auto *plot = qobject_cast<PlotWidget *>(sheet->findChild<QTabWidget *>()->currentWidget());
        QVERIFY(readout && plot);
        QSignalSpy readouts(plot, &PlotWidget::readoutChanged);

        // Three branches and their sum, exact, in E12 and into the nominal loads: twelve values, far wider than the sheet.
        QTest::mouseMove(plot, QPoint(int(plot->frequencyToX(1000)), int(plot->plotArea().center().y())));
        QTRY_COMPARE(readouts.size(), 1);
        const QString whole = readouts.last().at(0).toString();
        QVERIFY(readout->fontMetrics().horizontalAdvance(whole) > width);
        QCoreApplication::processEvents(); // the layout's requests
        QCOMPARE(sheet->width(), width);
        QCOMPARE(sheet->minimumSizeHint().width(), minimumWidth);
        QVERIFY(sheet->minimumWidth() <= width);
        // As much of the readout as fits, cut with "…".
        QVERIFY2(readout->text().endsWith(QChar(0x2026)), qPrintable(readout->text()));
        QVERIFY2(whole.startsWith(readout->text().chopped(1)), qPrintable(readout->text()));
        QVERIFY(readout->fontMetrics().horizontalAdvance(readout->text()) <= readout->contentsRect().width());
    }

    void at_its_smallest_the_sheet_overlaps_nothing_data()
    {
        QTest::addColumn<QString>("windowClass");
        for (const Calculator &c : calculators())
            if (!c.parts.empty())
                QTest::newRow(c.windowClass.data()) << QString::fromLatin1(c.windowClass.data());
    }
    void at_its_smallest_the_sheet_overlaps_nothing()
    {
        QFETCH(QString, windowClass);
        RecordingScope scope;
        Application program;
        CalculatorWindow *window = calculatorOf(program, windowClass);
        const auto example = workedExample(window->calculator().windowClass);
        for (std::size_t i = 0; i < example.size(); ++i)
            window->inputFields()[i]->setText(QString::fromStdU16String(std::u16string(example[i])));
        window->showDesignSheet();
        DesignSheet *sheet = window->designSheet();
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        // With the parts to buy found: their notes are the longest.
        QTRY_VERIFY(!sheet->searchingParts());
        sheet->resize(sheet->minimumSize());
        QCoreApplication::processEvents(); // the layout's requests
        QCOMPARE(sheet->size(), sheet->minimumSize());

        const auto *readout = sheet->findChild<QLabel *>(QStringLiteral("readout"));
        const auto *tabs = sheet->findChild<QTabWidget *>();
        QVERIFY(readout && tabs);
        QVERIFY(!readout->geometry().intersects(tabs->geometry()));
        // The notes whole at the sheet's width, whatever room they keep.
        const auto *notes = sheet->findChild<QLabel *>(QStringLiteral("notes"));
        QVERIFY(notes && notes->height() >= notes->heightForWidth(notes->width()));
        // Nor does anything else: each widget has a place of its own inside the sheet.
        QList<QWidget *> shown;
        for (QWidget *widget : sheet->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (widget->isVisible())
                shown << widget;
        // Every value whole: each table inside its tab, each column as wide as its cells.
        for (const char *name : {"parts", "sets", "ratings", "driverPower", "partsList"}) {
            const auto *table = sheet->findChild<QTableWidget *>(QString::fromLatin1(name));
            QVERIFY(table);
            // Each on its tab, shown (a hidden tab is not laid out).
            auto *lowerTabs = sheet->findChild<QTabWidget *>(QStringLiteral("lowerTabs"));
            QVERIFY(lowerTabs);
            for (int t = 0; t < lowerTabs->count(); ++t)
                if (lowerTabs->widget(t)->isAncestorOf(table))
                    lowerTabs->setCurrentIndex(t);
            QCoreApplication::processEvents(); // the layout's requests
            QCOMPARE(sheet->size(), sheet->minimumSize());
            QVERIFY2(table->parentWidget()->rect().contains(table->geometry()), name);
            const QAbstractItemView *view = table;
            for (int c = 0; c < table->columnCount(); ++c)
                QVERIFY2(table->horizontalHeader()->sectionSize(c) >= view->sizeHintForColumn(c),
                         qPrintable(QStringLiteral("%1, column %2").arg(QString::fromLatin1(name)).arg(c)));
        }
        for (qsizetype i = 0; i < shown.size(); ++i) {
            QVERIFY2(sheet->rect().contains(shown[i]->geometry()), qPrintable(shown[i]->objectName()));
            for (qsizetype j = 0; j < i; ++j)
                QVERIFY2(!shown[i]->geometry().intersects(shown[j]->geometry()),
                         qPrintable(shown[i]->objectName() + QStringLiteral(" over ") + shown[j]->objectName()));
        }
    }

    // The three-way 12 dB sheet into three measured drivers, at its smallest,
    // fits a screen 768 px high: the ratings have a tab of their own, which
    // the plots' height never gives way to.
    void at_its_smallest_the_three_way_sheet_fits_a_768_px_screen()
    {
        RecordingScope scope;
        Application program;
        CalculatorWindow *window = calculatorOf(program, QStringLiteral("Tzuvario4"));
        const auto example = workedExample(window->calculator().windowClass);
        for (std::size_t i = 0; i < example.size(); ++i)
            window->inputFields()[i]->setText(QString::fromStdU16String(std::u16string(example[i])));
        window->showDesignSheet();
        DesignSheet *sheet = window->designSheet();
        const QDir examples(QStringLiteral(ZUVARIO_DRIVERS_DIR));
        std::vector<Driver> drivers;
        for (const char *band : {"basy", "stredy", "vysky"}) {
            Driver driver;
            driver.kind = Driver::Kind::Measured;
            driver.zma = readMeasurementFile(examples.filePath(QString::fromLatin1(band) + ".zma"), MeasurementKind::Impedance).file;
            driver.frd = readMeasurementFile(examples.filePath(QString::fromLatin1(band) + ".frd"), MeasurementKind::Response).file;
            drivers.push_back(std::move(driver));
        }
        window->setDrivers(drivers);
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        QTRY_VERIFY(!sheet->searchingParts());
        QCoreApplication::processEvents(); // the layout's requests
        QVERIFY(!sheet->ratingLines().isEmpty());
        QVERIFY2(sheet->minimumSizeHint().height() <= 768, qPrintable(QString::number(sheet->minimumSizeHint().height()) + " " + QString::number(sheet->minimumSize().height()) + " " + QString::number(sheet->sizeHint().height())));
        auto *tabs = sheet->findChild<QTabWidget *>(QStringLiteral("lowerTabs"));
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 6);
        QCOMPARE(tabs->tabText(5), QStringLiteral("Odchylky a &fáze"));
        QVERIFY(tabs->widget(5)->isAncestorOf(sheet->findChild<QTableWidget *>(QStringLiteral("setFigures"))));
        QCOMPARE(tabs->tabText(2), QStringLiteral("Z&atížení"));
        QCOMPARE(tabs->tabText(3), QStringLiteral("&Cívky"));
        QVERIFY(tabs->isTabVisible(3));
        QVERIFY(!tabs->widget(0)->isAncestorOf(sheet->findChild<QTableWidget *>(QStringLiteral("ratings"))));
        QVERIFY(tabs->widget(2)->isAncestorOf(sheet->findChild<QTableWidget *>(QStringLiteral("ratings"))));
        // The parts list too has a tab of its own.
        QCOMPARE(tabs->tabText(4), QStringLiteral("&Seznam součástek"));
        QVERIFY(tabs->widget(4)->isAncestorOf(sheet->findChild<QTableWidget *>(QStringLiteral("partsList"))));
        // The eight parts of the filters and the L-pads of the midrange and the
        // tweeter, which are louder than the woofer: two resistors each.
        QCOMPARE(sheet->partsListLines().size(), 12);
    }

    // The tab "Cívky" (Alt+C) of the two-way 12 dB design at 2500 Hz, woofer
    // 4 Ohm, tweeter 6 Ohm: its coils L = 4/(π·2500) H and L1 = 6/(π·2500) H.
    // Each choice under "Vinutí:" goes into the design through its owner and
    // marks it changed; a typed wire that is no positive number is refused,
    // says why and leaves the design; a coil's row activated (Enter or a
    // double click) opens the inductor design with that coil's L and Rt
    // typed, whose own sheet then shows its wire.
    void the_coils_tab_chooses_the_wire_and_opens_a_coils_design()
    {
        using Kind = wound_coil::CoilChoice::Kind;
        RecordingScope scope;
        Application program;
        CalculatorWindow *window = calculatorOf(program, QStringLiteral("Tzuvario3"));
        const QString path = QDir::temp().filePath(QStringLiteral("cívky.zuv"));
        DesignSheet *sheet = openSheet(program, QStringLiteral("Tzuvario3"), {"2500", "6", "4"}, Kind::Wound);
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        sheet->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(sheet));
        auto *tabs = sheet->findChild<QTabWidget *>(QStringLiteral("lowerTabs"));
        auto *kind = sheet->findChild<QComboBox *>(QStringLiteral("coilKind"));
        auto *coils = sheet->findChild<QTableWidget *>(QStringLiteral("coils"));
        auto *refusal = sheet->findChild<QLabel *>(QStringLiteral("coilRefusal"));
        QVERIFY(tabs && kind && coils && refusal);
        QTest::keyClick(sheet, Qt::Key_C, Qt::AltModifier);
        QCOMPARE(tabs->currentIndex(), tabs->indexOf(coils->parentWidget()));
        QCOMPARE(kind->currentText(), QStringLiteral("navinuté podle návrhu"));
        QCOMPARE(coils->rowCount(), 2);
        QCOMPARE(coils->item(0, 0)->text(), QStringLiteral("L"));
        QCOMPARE(coils->item(1, 0)->text(), QStringLiteral("L1"));

        auto resistanceOf = [&](const QString &part) {
            const QStringList row = sheet->partsLines().filter(QRegularExpression(QStringLiteral("^%1\t").arg(part)));
            return row.value(0).split(QLatin1Char('\t')).value(4);
        };
        QVERIFY2(resistanceOf(QStringLiteral("L1")).endsWith(QStringLiteral(" Ohm")), qPrintable(resistanceOf(QStringLiteral("L1"))));
        for (const auto &[text, chosen] : {std::pair("ideální cívky", Kind::Ideal), std::pair("drát zadaný ručně", Kind::Typed),
                                           std::pair("navinuté podle návrhu", Kind::Wound)}) {
            window->setDesignPath(path);
            kind->setCurrentIndex(kind->findText(QString::fromUtf8(text)));
            QCOMPARE(window->design().coils.kind, chosen);
            QVERIFY(window->designChanged());
            QCOMPARE(resistanceOf(QStringLiteral("L1")) == QStringLiteral("–"), chosen == Kind::Ideal);
        }

        // A wire typed into the tweeter's cell, as the builder types it.
        kind->setCurrentIndex(kind->findText(QStringLiteral("drát zadaný ručně")));
        int typedColumn = -1;
        for (int c = 0; c < coils->columnCount(); ++c)
            if (coils->horizontalHeaderItem(c)->text() == QStringLiteral("Zadaný drát"))
                typedColumn = c;
        QVERIFY(typedColumn >= 0);
        QVERIFY(!(coils->item(1, 0)->flags() & Qt::ItemIsEditable));
        auto typeWire = [&](const QString &text) {
            coils->setFocus();
            coils->setCurrentCell(1, typedColumn);
            QTest::keyClick(coils, Qt::Key_F2);
            QWidget *editor = QApplication::focusWidget();
            QVERIFY2(editor && coils->isAncestorOf(editor) && editor->inherits("QLineEdit"), editor ? editor->metaObject()->className() : "none");
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(editor, text);
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents(); // the editor closes
        };
        const wound_coil::CoilChoice before = window->design().coils;
        for (const QString &refused : {QStringLiteral("abc"), QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("11")}) {
            typeWire(refused);
            QCOMPARE(window->design().coils, before);
            QTRY_COMPARE(coils->item(1, typedColumn)->text(), QStringLiteral("–")); // the wire in use
            QVERIFY2(refusal->text().contains(QStringLiteral("„%1“").arg(refused)) &&
                         refusal->text().contains(QStringLiteral("od 0.01 do 10 mm")),
                     qPrintable(refusal->text()));
        }
        const QString wound = resistanceOf(QStringLiteral("L1"));
        typeWire(QStringLiteral("0.63"));
        QCOMPARE(window->design().coils, (wound_coil::CoilChoice{Kind::Typed, {0, 0.63}}));
        QCOMPARE(refusal->text(), QString());
        QTRY_COMPARE(coils->item(1, typedColumn)->text(), QStringLiteral("0.63 mm"));
        QVERIFY(resistanceOf(QStringLiteral("L1")) != wound);

        // Each row opens its coil's design, over the sheet.
        CalculatorWindow *designer = calculatorOf(program, QStringLiteral("Tzuvario8"));
        const double pi = std::numbers::pi;
        for (const auto &[row, henries, ohms] : {std::tuple(0, 4 / (pi * 2500), "4.0000"), std::tuple(1, 6 / (pi * 2500), "6.0000")}) {
            bool checked = false;
            QTimer::singleShot(0, this, [&, henries = henries, ohms = ohms] {
                const auto finish = qScopeGuard([&] { designer->close(); });
                QTRY_COMPARE(QApplication::activeModalWidget(), designer);
                QCOMPARE(designer->inputFields()[0]->text(), QString::number(henries * 1000, 'f', 7));
                QCOMPARE(designer->inputFields()[1]->text(), QString::fromLatin1(ohms));
                designer->showDesignSheet();
                const QStringList wire = designer->designSheet()->coilLines();
                QVERIFY2(wire.value(1).startsWith(QStringLiteral("Průměr drátu\t") + designer->resultFields()[5]->text().trimmed()),
                         qPrintable(wire.join('\n')));
                checked = true;
            });
            // The sheet active again after the design before.
            sheet->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(sheet));
            if (row == 0) {
                coils->setFocus();
                coils->setCurrentCell(row, 0);
                QTest::keyClick(coils, Qt::Key_Return);
            } else {
                // A double click as the window system gives it: its first click, then the second.
                const QPoint at = coils->visualItemRect(coils->item(row, 0)).center();
                QTest::mouseClick(coils->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(coils->viewport(), Qt::LeftButton, {}, at);
            }
            QVERIFY(checked);
            QVERIFY(!designer->isVisible());
        }

        // A circuit without coils has no such tab.
        DesignSheet *lpad = openSheet(program, QStringLiteral("Tzuvario6"), {"3", "8"});
        auto *lpadTabs = lpad->findChild<QTabWidget *>(QStringLiteral("lowerTabs"));
        QVERIFY(!lpadTabs->isTabVisible(lpadTabs->indexOf(lpad->findChild<QTableWidget *>(QStringLiteral("coils"))->parentWidget())));
        QVERIFY(lpad->coilsLines().isEmpty());
    }

    void the_sheet_stays_usable_while_its_calculator_runs_modally()
    {
        RecordingScope scope;
        Application program;
        CalculatorWindow *window = calculatorOf(program, QStringLiteral("Tzuvario3"));
        fill(window, {"2500", "6", "4"});
        bool checked = false;
        QTimer::singleShot(0, this, [&] {
            const auto finish = qScopeGuard([&] { window->close(); });
            QVERIFY(QTest::qWaitForWindowActive(window));
            QTest::keyClick(window->inputFields().front(), Qt::Key_F5);
            DesignSheet *sheet = window->designSheet();
            QVERIFY(sheet);
            auto *series = sheet->findChild<QComboBox *>(QStringLiteral("series"));
            // Not blocked by the modal calculator: a click through the window
            // system reaches the sheet's tabs.
            QCOMPARE(QApplication::activeModalWidget(), window);
            auto *tabs = sheet->findChild<QTabWidget *>();
            QTest::mouseClick(sheet->windowHandle(), Qt::LeftButton, {},
                              tabs->tabBar()->mapTo(sheet, tabs->tabBar()->tabRect(1).center()));
            QCOMPARE(tabs->currentIndex(), 1);
            series->setCurrentIndex(series->findText(QStringLiteral("E24")));
            QCOMPARE(sheet->series(), Series::E24);
            type(window->inputFields()[1], QStringLiteral("8"));
            QCOMPARE(window->resultFields()[2]->text(), QStringLiteral("1.0186"));
            QVERIFY(sheet->partsLines()[2].startsWith(QStringLiteral("L1\t1.0186 mH\t1.0 mH")));
            checked = true;
        });
        window->exec();
        QVERIFY(checked);
    }

    // Typing into the three-way 12 dB calculator: each keystroke shows the
    // quick sheet at once with the parts to buy searched for ("…"), and only
    // the search of the texts that stand reaches the sheet; at the end its
    // values are those fitParts gives for the last texts. A hidden sheet stops searching.
    void the_parts_to_buy_follow_typing_and_no_stale_search_is_shown()
    {
        RecordingScope scope;
        Application program;
        CalculatorWindow *window = calculatorOf(program, QStringLiteral("Tzuvario4"));
        // Ideal coils: the final values below are the fit of the calculator's own circuit.
        window->setCoils({wound_coil::CoilChoice::Kind::Ideal});
        fill(window, {"500", "4000", "6", "8", "4"});
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->showDesignSheet();
        DesignSheet *sheet = window->designSheet();
        auto *worker = sheet->findChild<SheetWorker *>();
        auto *searching = sheet->findChild<QLabel *>(QStringLiteral("searching"));
        QVERIFY(worker && searching);
        int delivered = 0;
        QStringList stale;
        // After the sheet's own connection: what it shows then must be the search of the texts standing.
        connect(worker, &SheetWorker::finished, sheet, [&] {
            ++delivered;
            const SheetText now = sheetTextOf(window->design());
            if (sheet->partsLines() != lines(now.parts) || sheet->setLines() != lines(now.sets) ||
                sheet->noteLines() != qtTexts(now.notes))
                stale << window->inputFields()[1]->text();
        });
        QLineEdit *f2 = window->inputFields()[1];
        for (const QString &text : {QStringLiteral("3000"), QStringLiteral("2500"), QStringLiteral("800"), QStringLiteral("1200")}) {
            f2->setFocus();
            f2->selectAll();
            for (const QChar c : text) {
                QTest::keyClick(f2, c.toLatin1());
                // At once: the quick sheet, and the search under way (none
                // where the texts give no results, "3" below "500").
                QCOMPARE(sheet->searchingParts(), sheet->statusText().isEmpty());
                if (!sheet->searchingParts())
                    continue;
                QCOMPARE(searching->text(), QStringLiteral("Hledám nejlepší kombinaci hodnot…"));
                QVERIFY2(sheet->partsLines().front().endsWith(QStringLiteral("\t…\t…")), qPrintable(sheet->partsLines().front()));
                QVERIFY(sheet->setLines().front().endsWith(QStringLiteral("\t…")));
                QTest::qWait(c == text.back() ? 40 : 2); // some searches are stopped, some may finish
            }
        }
        QTRY_VERIFY_WITH_TIMEOUT(!sheet->searchingParts(), 10000);
        QVERIFY(delivered >= 1);
        QVERIFY2(stale.isEmpty(), qPrintable(stale.join(' ')));
        QCOMPARE(searching->text(), QString());

        // The final values, from the computation itself for the last texts.
        const std::vector<std::u16string_view> texts = {u"500", u"1200", u"6", u"8", u"4"};
        const SheetModel model = *window->calculator().sheetModel(texts);
        const PartsFit fit = *fitParts(model, *model.network, Series::E12);
        for (const FittedPart &part : fit.parts) {
            const QStringList row = sheet->partsLines().filter(QRegularExpression(QStringLiteral("^%1\t").arg(qtText(part.name))));
            QCOMPARE(row.size(), 1);
            const QStringList cells = row[0].split(QLatin1Char('\t'));
            QCOMPARE(cells[5].section(QLatin1Char(' '), 0, 0), qtText(numberText(part.corrected, 4)));
            QCOMPARE(cells[6].section(QLatin1Char(' '), 0, 0).toDouble(), part.best);
        }
        const QStringList sets = sheet->setLines();
        QCOMPARE(sets.size(), 4);
        QVERIFY2(sets[3].startsWith(QStringLiteral("Nejlepší kombinace E12\t") + qtText(numberText(fit.best.errorDb, 2)) +
                                    QStringLiteral(" dB\t") + qtText(numberText(fit.best.rmsDb, 2)) + QStringLiteral(" dB\t") +
                                    qtText(numberText(fit.best.crossings[0]->frequency, 0))),
                 qPrintable(sets[3]));
        QVERIFY2(sets[2].startsWith(QStringLiteral("Opravené, zaokrouhlené na E12\t") + qtText(numberText(fit.rounded.errorDb, 2))),
                 qPrintable(sets[2]));
        QVERIFY(sheet->noteLines()[0].contains(QStringLiteral(", s opraveným návrhem 500 Hz (")));
        QVERIFY(sheet->noteLines()[1].contains(QStringLiteral(", s nejlepší kombinací řady E12 ")));

        // The curves' switch: the best set's on top, in the legend; the calculator's beneath, out of it.
        auto *choice = sheet->findChild<QComboBox *>(QStringLiteral("curves"));
        QVERIFY(choice);
        choice->setCurrentIndex(choice->findText(QStringLiteral("nejlepší řady E12")));
        QCOMPARE(sheet->curves(), CurveSet::Best);
        const PlotData shown = plotData(sheet->text(), sheet->text().plots[0], sheet->curves());
        QCOMPARE(shown.curves.back().name, QStringLiteral("Součet (nejlepší E12)"));
        QVERIFY(std::ranges::none_of(shown.curves, [](const PlotCurve &c) { return c.name == QStringLiteral("Basy"); }));

        // Hidden, the sheet stops its search and delivers nothing.
        type(window->inputFields()[0], QStringLiteral("400"));
        QVERIFY(sheet->searchingParts());
        const int before = delivered;
        sheet->close();
        QVERIFY(!sheet->searchingParts());
        QTest::qWait(400);
        QCOMPARE(delivered, before);
    }

    void the_right_click_menu_offers_the_sheet()
    {
        RecordingScope scope;
        Application program;
        CalculatorWindow *window = calculatorOf(program, QStringLiteral("Tzuvario6"));
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QStringList offered;
        QTimer::singleShot(0, this, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                for (QAction *action : menu->actions())
                    offered << action->text();
                menu->actions().front()->trigger();
                menu->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), window->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(window, &event);
        QVERIFY(offered.contains(QStringLiteral("Návrhový list…\tF5")));
        QVERIFY(offered.contains(QStringLiteral("Kopírovat hodnoty\tF6")));
        QVERIFY(window->designSheet() && window->designSheet()->isVisible());
    }
};

ZP_UI_TEST_MAIN(DesignSheetTest)
#include "design_sheet_test.moc"
