// F6 and "Kopírovat hodnoty": the window's caption, every input and result
// with its caption and unit, as text and as an HTML table; from the design
// sheet also the standard parts. Ctrl+C in a field still only beeps.
#include "app/application.h"
#include "app/calculator_window.h"
#include "app/calculators/calculators.h"
#include "app/sheet/copy_values.h"
#include "app/sheet/design_sheet.h"
#include "app/sheet/sheet_drivers.h"
#include "app/sheet/sheet_source.h"
#include "ui_fixture.h"
#include "worked_examples.h"

#include <QClipboard>
#include <QMimeData>

#include <cmath>
#include <numbers>
#include <utility>

using namespace zp;
using namespace zp::test;

namespace {

// Opens calculator windows inside the test process, fills them with the worked examples, presses
// F6 and reads the clipboard back as text and as HTML. shownCalculator() does the filling and
// showing; it returns null if the window did not become active in time, so callers check the
// result before sending keys. The window belongs to the Application, which each test creates for
// itself after a RecordingScope that counts beeps and faults. The clipboard, by contrast, is
// shared by all tests of the process, so what an earlier test copied stays there until something
// replaces it.
CalculatorWindow *shownCalculator(const Application &program, std::string_view windowClass)
{
    CalculatorWindow *window = program.calculator(windowClass);
    const auto example = workedExample(windowClass);
    for (std::size_t i = 0; i < example.size(); ++i)
        window->inputFields()[i]->setText(QString::fromStdU16String(std::u16string(example[i])));
    window->show();
    return QTest::qWaitForWindowActive(window) ? window : nullptr;
}

// Empty lines are dropped, so the counts and positions used below refer to lines with text in
// them.
QStringList copiedLines() { return QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

} // namespace

class CopyValuesTest : public QObject {
    Q_OBJECT

private slots:
    void f6_copies_every_input_and_result_of_every_calculator_data()
    {
        QTest::addColumn<QString>("windowClass");
        // Copies the name up to its zero byte into a QString, since the test data is stored by
        // value.
        for (const Calculator &c : calculators())
            QTest::newRow(c.windowClass.data()) << QString::fromLatin1(c.windowClass.data());
    }
    // Builds the expected line for every field from the window itself and looks for it in the
    // copy, so it holds for calculators of any size without a table of texts.
    void f6_copies_every_input_and_result_of_every_calculator()
    {
        QFETCH(QString, windowClass);
        RecordingScope scope;
        Application program;
        // Keeps the bytes alive that the string_view in the next line points to.
        const QByteArray name = windowClass.toLatin1();
        CalculatorWindow *window = shownCalculator(program, std::string_view(name.constData(), std::size_t(name.size())));
        QVERIFY(window);
        // Removes what the previous row copied; otherwise an F6 that did nothing could still find
        // text on the clipboard.
        QGuiApplication::clipboard()->clear();
        // The key goes to an input field, where the focus is while typing, so the field must let
        // F6 through to the window.
        QTest::keyClick(window->inputFields().front(), Qt::Key_F6);
        QCOMPARE(scope.recorder.beeps, 0);

        const QStringList lines = copiedLines();
        // One line for the caption and one per field, nothing more: Tzuvario1 gives 1 + 3 + 2 = 6.
        QCOMPARE(lines.size(), qsizetype(1 + window->inputFields().size() + window->resultFields().size()));
        QCOMPARE(lines.front(), window->windowTitle());
        std::vector<QLineEdit *> fields = window->inputFields();
        fields.insert(fields.end(), window->resultFields().begin(), window->resultFields().end());
        const QString html = QGuiApplication::clipboard()->mimeData()->html();
        for (const QLineEdit *field : fields) {
            // Caption, value and unit separated by tabs, which a spreadsheet puts into three
            // cells. The value is copied without blanks around it.
            const QString line = window->captionOf(field) + QLatin1Char('\t') + field->text().trimmed() + QLatin1Char('\t') +
                                 CalculatorWindow::unitOf(field);
            QVERIFY2(lines.contains(line), qPrintable(line));
            // An empty field would make the checks around it nearly meaningless, since an empty
            // cell is easily found.
            QVERIFY(!field->text().trimmed().isEmpty());
            QVERIFY2(html.contains(QStringLiteral("<td>%1</td>").arg(field->text().trimmed().toHtmlEscaped())),
                     qPrintable(field->objectName()));
        }
    }

    void the_two_way_6_db_window_copies_as_it_reads()
    {
        RecordingScope scope;
        Application program;
        CalculatorWindow *window = shownCalculator(program, "Tzuvario1");
        QVERIFY(window);
        QTest::keyClick(window->inputFields().front(), Qt::Key_F6);
        QCOMPARE(copiedLines(), (QStringList{
                                    "Dvoupásmová výhybka prvního řádu (6dB)",
                                    "Dělící frekvence :\t3000\tHz",
                                    "Výškový reproduktor :\t8\tOhm",
                                    "Basový reproduktor :\t8\tOhm",
                                    "Tlumivka Lx =\t0.4244\tmH",
                                    "Kondenzátor Cx =\t6.6315\tuF",
                                }));
        const QString html = QGuiApplication::clipboard()->mimeData()->html();
        QVERIFY(html.contains(QStringLiteral("<tr><td>Tlumivka Lx =</td><td>0.4244</td><td>mH</td></tr>")));

        // From the sheet: the standard parts follow, of ideal coils (no wire's resistance).
        window->setCoils({wound_coil::CoilChoice::Kind::Ideal});
        window->showDesignSheet();
        window->designSheet()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window->designSheet()));
        QTest::keyClick(window->designSheet(), Qt::Key_F6);
        const QStringList lines = copiedLines();
        // Numbers in cells of their own, as a spreadsheet reads them: the unit
        // that changes from part to part has its column, the percent its header.
        // The parts to buy beside them: a two-way design is its own target, so
        // the corrected values are the computed ones and its best E12 set is the
        // rounded one (a coil off by +6.8 % or −20 % would stray further from
        // the low-pass than −8.1 %, a capacitor of −15.6 % from the high-pass).
        QVERIFY2(lines.contains(QStringLiteral("Součástka\tJednotka\tVypočteno\tŘada E12\tOdchylka [%]\tOdpor vinutí\tOpraveno\tNejlepší E12")),
                 qPrintable(lines.join('\n')));
        QVERIFY(lines.contains(QStringLiteral("Lx\tmH\t0.4244\t0.39\t-8.1\t\t0.4244\t0.39")));
        QVERIFY(lines.contains(QStringLiteral("Cx\tuF\t6.6315\t6.8\t+2.5\t\t6.6315\t6.8")));
        // The sets, each number in a cell. Rounded, the largest deviation is
        // the coil's at the top of the band, 39794 Hz: 0.39 mH into 8 Ohm has
        // its corner at 3264.8 Hz, so 10·log10((1 + (39794/3264.8)²) / (1 +
        // (39794/3000)²)) = −0.73 dB (the capacitor's at 95.1 Hz is 0.22 dB).
        // Beside it the root mean square of the deviations, over both bands
        // on the 1/24-octave axis from 10 Hz to 40 kHz where the target is
        // above −30 dB, each a first-order level against its own corner.
        const double rms = [] {
            const double lowCorner = 8 / (2 * std::numbers::pi * 0.39e-3), highCorner = 1 / (2 * std::numbers::pi * 6.8e-6 * 8);
            double squares = 0;
            int points = 0;
            for (int k = 0; 10 * std::exp2(k / 24.0) <= 40000; ++k) {
                const double f = 10 * std::exp2(k / 24.0);
                auto firstOrder = [](double x) { return -10 * std::log10(1 + x * x); };
                for (const auto &[target, level] : {std::pair(firstOrder(f / 3000), firstOrder(f / lowCorner)),
                                                   std::pair(firstOrder(3000 / f), firstOrder(highCorner / f))})
                    if (target > -30) {
                        squares += (level - target) * (level - target);
                        ++points;
                    }
            }
            return std::sqrt(squares / points);
        }();
        const QString rmsText = QString::number(rms, 'f', 2);
        QVERIFY2(lines.contains(QStringLiteral("Sada hodnot\tOdchylka od cíle [dB]\tRMS [dB]\tBasy/výšky [Hz]")),
                 qPrintable(lines.join('\n')));
        QVERIFY(lines.contains(QStringLiteral("Opravené\t0.00\t0.00\t3000")));
        QVERIFY2(lines.contains(QStringLiteral("Opravené, zaokrouhlené na E12\t0.73\t%1\t3091").arg(rmsText)), qPrintable(rmsText));
        QVERIFY(lines.contains(QStringLiteral("Nejlepší kombinace E12\t0.73\t%1\t3091").arg(rmsText)));
        // The crossover notes come along, with an ASCII minus.
        QVERIFY2(lines.contains(QStringLiteral("Dělicí frekvence Basy/výšky: zadaná 3000 Hz, s vypočtenými hodnotami 3000 Hz "
                                               "(-3.01 dB), s hodnotami řady E12 3091 Hz (-2.78 dB), s opraveným návrhem "
                                               "3000 Hz (-3.01 dB), s nejlepší kombinací řady E12 3091 Hz (-2.78 dB)")),
                 qPrintable(lines.join('\n')));
        // The pair's figure, as the page of the same design has it: the same builds every time.
        const Calculator &row = *calculatorOfClass("Tzuvario1");
        const SheetPage page = sheetPage(row, CalculatorState::recalculated(row, {u"3000", u"8", u"8"}), Series::E12, SheetDrivers{},
                                         SheetChoices{kDefaultAmplifierPower, {wound_coil::CoilChoice::Kind::Ideal}});
        const auto pair = std::ranges::find_if(page.sheet.notes, [](const std::string &n) { return isSpreadNote(n); });
        QVERIFY(pair != page.sheet.notes.end());
        QVERIFY2(pair->starts_with("Párová shoda (tolerance L 2 %, C 5 %, R 5 %): ±"), pair->c_str());
        QVERIFY2(lines.contains(QString::fromStdString(*pair)), qPrintable(lines.join('\n')));
        QVERIFY(!QGuiApplication::clipboard()->text().contains(QChar(0x2212)));
        QVERIFY(QGuiApplication::clipboard()->mimeData()->html().contains(
            QStringLiteral("<tr><td>Lx</td><td>mH</td><td>0.4244</td><td>0.39</td><td>-8.1</td><td></td><td>0.4244</td><td>0.39</td></tr>")));
    }

    // With real drivers the sheet's copy has their table after the parts,
    // and the crossing into them in the crossover's note. A woofer of Re
    // 6.4 Ohm and Le 0.8 mH behind Lx = 0.42441 mH is a low-pass at
    // 6.4/(2π·1.22441 mH) = 831.9 Hz; it meets the tweeter's 3000 Hz high-pass
    // at √(831.9·3000) = 1580 Hz, both at 10·log10(1/(1 + 3000/831.9)) = −6.63 dB.
    void the_sheets_copy_lists_the_drivers()
    {
        const Calculator &row = *calculatorOfClass("Tzuvario1");
        std::vector<Driver> drivers(2);
        drivers[0].kind = drivers[1].kind = Driver::Kind::Model;
        drivers[0].model = {6.4, 0.8, {}, {}, {}, {}, {}, {}};
        drivers[1].model.re = 8;
        for (std::size_t band = 0; band < drivers.size(); ++band)
            makeLoad(drivers[band], row.drivers[band]);
        const SheetPage page = sheetPage(row, CalculatorState::recalculated(row, {u"3000", u"8", u"8"}), Series::E12,
                                         sheetDriversOf(row.drivers, drivers),
                                         SheetChoices{kDefaultAmplifierPower, {wound_coil::CoilChoice::Kind::Ideal}});
        const std::vector<QStringList> rows = valueRows(page, true);
        const std::vector<QStringList> table{{"Reproduktor", "Druh", "Údaje"},
                                             {"Basy", "model", "Re 6.4 Ohm, Le 0.8 mH"},
                                             {"Výšky", "model", "Re 8 Ohm"}};
        const auto header = std::ranges::find(rows, table[0]);
        QVERIFY(header != rows.end());
        QVERIFY(rows.end() - header > 3);
        QVERIFY(std::equal(table.begin(), table.end(), header));
        // After the parts' table and before the notes, each after a blank row.
        const auto parts = std::ranges::find(
            rows, QStringList{"Součástka", "Jednotka", "Vypočteno", "Řada E12", "Odchylka [%]", "Odpor vinutí", "Opraveno", "Nejlepší E12"});
        QVERIFY(parts < header && (header - 1)->isEmpty() && (header + 3)->isEmpty());
        const QString note = QStringLiteral("Dělicí frekvence Basy/výšky: zadaná 3000 Hz, s vypočtenými hodnotami 3000 Hz (−3.01 dB), "
                                            "s hodnotami řady E12 3091 Hz (−2.78 dB), s reproduktory 1580 Hz (−6.63 dB)");
        // The corrected and the best set's crossings after the drivers'.
        const auto noted = std::ranges::find_if(rows, [&](const QStringList &r) {
            return r.size() == 1 && r[0].startsWith(note + QStringLiteral(", s opraveným návrhem ")) &&
                   r[0].contains(QStringLiteral(", s nejlepší kombinací řady E12 "));
        });
        QVERIFY(noted != rows.end() && noted > header);

        // Nominal drivers: no table of them.
        const std::vector<QStringList> nominal =
            valueRows(sheetPage(row, CalculatorState::recalculated(row, {u"3000", u"8", u"8"}), Series::E12), true);
        QVERIFY(std::ranges::find(nominal, table[0]) == nominal.end());
    }

    // Where each driver stands, each number in a cell, its unit in the header;
    // the baffle in a note.
    void the_sheets_copy_lists_where_the_drivers_stand()
    {
        const Calculator &row = *calculatorOfClass("Tzuvario1");
        std::vector<Driver> drivers(2);
        drivers[0].depth = 25;
        drivers[0].position = {-10, -90.5};
        drivers[1].reversed = true;
        drivers[1].position = {0, 120};
        const SheetPage page = sheetPage(row, CalculatorState::recalculated(row, {u"3000", u"8", u"8"}), Series::E12,
                                         sheetDriversOf(row.drivers, drivers, Baffle{250, 400}));
        const std::vector<QStringList> rows = valueRows(page, true);
        const std::vector<QStringList> table{{"Reproduktor", "Hloubka [mm]", "Polarita", "Poloha x [mm]", "Poloha y [mm]", "Ozvučnice"},
                                             {"Basy", "25.0", "+ (kalkulačka)", "−10.0", "−90.5", "ohyb na hraně"},
                                             {"Výšky", "0.0", "− (obráceně)", "0.0", "120.0", "ohyb na hraně"}};
        const auto header = std::ranges::find(rows, table[0]);
        QVERIFY(header != rows.end() && rows.end() - header > 3);
        QVERIFY(std::equal(table.begin(), table.end(), header));
        QVERIFY(std::ranges::any_of(rows, [](const QStringList &r) {
            return r.size() == 1 && r[0].startsWith(QStringLiteral("Ozvučnice 250 × 400 mm: "));
        }));
        // Every driver where its calculator puts it, on no baffle: no table.
        const std::vector<QStringList> plain = valueRows(
            sheetPage(row, CalculatorState::recalculated(row, {u"3000", u"8", u"8"}), Series::E12, sheetDriversOf(row.drivers, std::vector<Driver>(2))),
            true);
        QVERIFY(std::ranges::find(plain, table[0]) == plain.end());
    }

    // The ratings follow the amplifier they are for, each number in a cell
    // and its unit in the header. The 20 dB L-pad into 8 Ohm at 50 W: U = 20 V,
    // R1 = 7.2 Ohm takes 2.5²·7.2 = 45 W, R2 = 0.889 Ohm (2 V) 4.5 W, the driver 0.5 W.
    // The coils as wound follow the drivers' power, each number in a cell and
    // its unit in the header; the wire's resistance the same as in the parts'
    // table. The woofer's 0.4244 mH into 8 Ohm has its 5 % budget of 0.4 Ohm.
    void the_sheets_copy_lists_the_coils()
    {
        const Calculator &row = *calculatorOfClass("Tzuvario1");
        const std::vector<QStringList> rows =
            valueRows(sheetPage(row, CalculatorState::recalculated(row, {u"3000", u"8", u"8"}), Series::E12), true);
        const QStringList header{"Cívka", "L [mH]", "Závity", "Šířka × hloubka [mm]", "Poloměr [mm]", "Drát návrhu [mm]",
                                 "Drát IEC [mm]", "AWG", "Délka [m]", "Hmotnost [g]", "Odpor vinutí [Ohm]", "Plnění"};
        const auto coils = std::ranges::find(rows, header);
        QVERIFY(coils != rows.end() && coils + 1 != rows.end());
        const QStringList coil = *(coils + 1);
        QCOMPARE(coil.value(0), QStringLiteral("Lx"));
        QCOMPARE(coil.value(1), QStringLiteral("0.4244"));
        const double resistance = coil.value(10).toDouble();
        QVERIFY2(resistance > 0.3 && resistance <= 0.4, qPrintable(coil.join('\t')));
        const auto parts = std::ranges::find_if(rows, [](const QStringList &r) { return r.value(0) == QStringLiteral("Součástka"); });
        QVERIFY(parts != rows.end() && parts < coils);
        QCOMPARE(parts->value(5), QStringLiteral("Odpor vinutí [Ohm]"));
        QCOMPARE((parts + 1)->value(5), coil.value(10));
    }

    void the_sheets_copy_lists_the_ratings()
    {
        const Calculator &row = *calculatorOfClass("Tzuvario6");
        const std::vector<QStringList> rows =
            valueRows(sheetPage(row, CalculatorState::recalculated(row, {u"20", u"8"}), Series::E12, SheetDrivers{}, SheetChoices{50}), true);
        const std::vector<QStringList> ratings{{"Zesilovač 50 W do 8.00 Ohm: 20.0 V ef."},
                                               {"Součástka", "Nejhorší sinus [W]", "při [Hz]", "Program (růžový šum) [W]", "Koupit [W]"},
                                               {"R1", "45.0", "10.0", "45.0", "50"},
                                               {"R2", "4.5", "10.0", "4.5", "5"},
                                               {},
                                               {"Reproduktor", "Nejhorší sinus [W]", "při [Hz]", "Program (růžový šum) [W]"},
                                               {"Reproduktor", "0.5", "10.0", "0.5"}};
        const auto at = std::ranges::search(rows, ratings);
        QVERIFY2(!at.empty(), qPrintable(QStringLiteral("no ratings in %1 rows").arg(rows.size())));
    }

    // The parts list after the ratings, numbers apart from their units: the
    // 20 dB L-pad at 50 W (derived in tests/calc/parts_list_test.cpp).
    void the_sheets_copy_lists_the_parts_to_buy()
    {
        const Calculator &row = *calculatorOfClass("Tzuvario6");
        const std::vector<QStringList> rows =
            valueRows(sheetPage(row, CalculatorState::recalculated(row, {u"20", u"8"}), Series::E12, SheetDrivers{}, SheetChoices{50}), true);
        const std::vector<QStringList> list{
            {},
            {"Součástka", "Hodnota [Ohm]", "Kusů", "Tolerance ± [%]", "Zatížení [W]", "Drát Ø", "Závitů", "Odpor vinutí"},
            {"R1", "6.8", "2", "5", "50", "", "", ""},
            {"R2", "0.82", "2", "5", "5", "", "", ""},
            {}};
        const auto at = std::ranges::search(rows, list);
        QVERIFY2(!at.empty(), qPrintable(QStringLiteral("no parts list in %1 rows").arg(rows.size())));
    }

    // A pasted field may hold any text: the HTML table keeps it as text.
    void a_pasted_text_is_escaped_in_the_html_table()
    {
        RecordingScope scope;
        Application program;
        CalculatorWindow *window = shownCalculator(program, "Tzuvario1");
        QVERIFY(window);
        // setText() passes by the key filter, as pasting does, so characters that could not be
        // typed reach the field.
        window->inputFields().front()->setText(QStringLiteral("1<2&"));
        window->showDesignSheet();
        window->designSheet()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window->designSheet()));
        QTest::keyClick(window->designSheet(), Qt::Key_F6);
        const QString html = QGuiApplication::clipboard()->mimeData()->html();
        QVERIFY2(html.contains(QStringLiteral("<td>1&lt;2&amp;</td>")), qPrintable(html));
        // The raw text must not appear as well, or a program taking the paste would read the < as
        // the start of a tag.
        QVERIFY(!html.contains(QStringLiteral("1<2&")));
    }

    // After a fault the result fields still show the results of the inputs
    // before it: they are not copied beside the new inputs.
    void results_left_by_a_fault_are_not_copied()
    {
        RecordingScope scope;
        Application program;
        CalculatorWindow *window = shownCalculator(program, "Tzuvario1");
        QVERIFY(window);
        window->inputFields().front()->setText(QStringLiteral("1e-38")); // pasted: the inductance overflows
        // The calculation runs within setText(), so the fault has been recorded by the time of
        // this check.
        QCOMPARE(scope.recorder.faults.size(), std::size_t{1});
        QTest::keyClick(window->inputFields().front(), Qt::Key_F6);
        const QStringList lines = copiedLines();
        // The new input is copied just as it stands, although it led to the fault.
        QVERIFY(lines.contains(QStringLiteral("Dělící frekvence :\t1e-38\tHz")));
        // A sentence naming the fault takes the place of the results, so whoever pastes the copy
        // sees why they are absent.
        QVERIFY2(lines.contains(QStringLiteral("Výsledky nejsou uvedeny: k zadání nepatří, výpočet zastavila chyba "
                                               "„Floating point overflow.“")),
                 qPrintable(lines.join('\n')));
        // These are the results of the example filled in before, which the fields still show.
        for (const QString &line : lines)
            QVERIFY2(!line.contains(QStringLiteral("0.4244")) && !line.contains(QStringLiteral("6.6315")), qPrintable(line));
    }

    // The copy must follow the positions on screen and not the numbers in the field names, which
    // run differently.
    void results_are_copied_in_the_order_the_window_shows_them()
    {
        RecordingScope scope;
        Application program;
        CalculatorWindow *window = shownCalculator(program, "Tzuvario4");
        QVERIFY(window);
        QTest::keyClick(window->inputFields().front(), Qt::Key_F6);
        const QStringList lines = copiedLines();
        // On screen the coils L1, L2, L1s, L2s stand above the capacitors C1, C2, C1s, C2s.
        QStringList expected;
        // The names are listed in screen order. findChild() distinguishes case and returns null
        // for an unknown name, so edit1 has to keep its small letter.
        for (const char *name : {"edit1", "Edit2", "Edit5", "Edit6", "Edit3", "Edit4", "Edit7", "Edit8"})
            expected << window->findChild<QLineEdit *>(QString::fromLatin1(name))->text().trimmed();
        QStringList copied;
        // Skips the caption and the five inputs of this window; column 1 of the remaining lines is
        // the value.
        for (qsizetype i = 1 + 5; i < lines.size(); ++i)
            copied << lines[i].section(QLatin1Char('\t'), 1, 1);
        QCOMPARE(copied, expected);
    }

    // A coil has no standard parts to choose, so its sheet adds a table of the wire and one of
    // standard wires.
    void the_coil_s_sheet_copies_its_wire()
    {
        RecordingScope scope;
        Application program;
        CalculatorWindow *window = shownCalculator(program, "Tzuvario8");
        QVERIFY(window);
        window->showDesignSheet();
        window->designSheet()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window->designSheet()));
        QTest::keyClick(window->designSheet(), Qt::Key_F6);
        const QStringList lines = copiedLines();
        QVERIFY2(lines.contains(QStringLiteral("Drát cívky\tJednotka\tHodnota")), qPrintable(lines.join('\n')));
        QVERIFY(lines.contains(QStringLiteral("Délka drátu\tm\t23.93")));
        QVERIFY(lines.contains(QStringLiteral("Hmotnost mědi\tg\t229")));
        // Every standard wire has its diameter in mm and its resistance in Ohm.
        QVERIFY2(lines.contains(QStringLiteral("Normalizovaný drát\tPrůměr [mm]\tOdpor [Ohm]")), qPrintable(lines.join(QLatin1Char('\n'))));
        // The next thinner wire below the calculated 1.171 mm. Its resistance follows from the
        // length: 23.93 m / (58 · π/4 · 1.12²) = 0.419 Ohm.
        QVERIFY(lines.contains(QStringLiteral("IEC 60317, tenčí\t1.120\t0.419")));
    }

    void ctrl_c_in_a_field_only_beeps()
    {
        RecordingScope scope;
        Application program;
        CalculatorWindow *window = shownCalculator(program, "Tzuvario1");
        QVERIFY(window);
        // A known text, so that an unwanted copy would be noticed by its disappearance.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QLineEdit *fd = window->inputFields().front();
        fd->setFocus();
        // With nothing selected a line edit has nothing to copy, and the test would pass even if
        // Ctrl+C worked.
        fd->selectAll();
        QTest::keyClick(fd, Qt::Key_C, Qt::ControlModifier);
        // Exactly one beep: the key is answered, and not handled twice on its way from the field
        // to the window.
        QCOMPARE(scope.recorder.beeps, 1);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    }
};

ZP_UI_TEST_MAIN(CopyValuesTest)
#include "copy_values_test.moc"
