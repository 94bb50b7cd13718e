// The two-way 6 dB crossover window, typed into as a user would.
#include "app/calculators/crossover_2way_6db_window.h"
#include "controls/lrsbmp32.h"
#include "ui_fixture.h"
#include "window_layout.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>

using namespace zp;
using namespace zp::test;

class Crossover2Way6dBWindowTest : public QObject {
    Q_OBJECT

    WindowUnderTest<Tzuvario1> under;
    std::unique_ptr<Tzuvario1> &window = under.window;
    RecordingPlatform &recorder() { return under.scope->recorder; }
    QLineEdit *field(const char *name) { return under.field(name); }
    void type(const char *name, const QString &text) { under.type(name, text); }
    QStringList results() { return {field("Edit1")->text(), field("Edit2")->text()}; }

private slots:
    void init() { QVERIFY(under.open()); }
    void cleanup() { QVERIFY2(under.close(), "a modal window stayed open"); }

    void the_window_is_laid_out_as_designed()
    {
        QCOMPARE(QString::fromLatin1(window->metaObject()->className()), QStringLiteral("zp::Tzuvario1"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Dvoupásmová výhybka prvního řádu (6dB)"));
        QCOMPARE(window->size(), QSize(377, 177));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(matchesLayout(window.get(), {
            {"GroupBox1", {8, 8, 209, 89}, "Základní údaje"},
            {"Label1", {8, 19, 86, 12}, "Dělící frekvence :"},
            {"fd", {96, 16, 73, 19}, "", 9},
            {"Label6", {176, 19, 14, 12}, "Hz"},
            {"Label2", {8, 43, 109, 12}, "Výškový reproduktor :"},
            {"rv", {120, 40, 49, 19}, "", 6},
            {"Label5", {176, 43, 24, 12}, "Ohm"},
            {"Label3", {8, 67, 103, 12}, "Basový reproduktor :"},
            {"rh", {120, 64, 49, 19}, "", 6},
            {"Label4", {176, 67, 24, 12}, "Ohm"},
            {"GroupBox2", {8, 104, 209, 65}, "Výsledek"},
            {"Label7", {8, 19, 68, 12}, "Tlumivka Lx ="},
            {"Edit1", {80, 16, 97, 19}},
            {"Label9", {184, 19, 17, 12}, "mH"},
            {"Label8", {8, 43, 88, 12}, "Kondenzátor Cx ="},
            {"Edit2", {104, 40, 73, 19}},
            {"Label10", {184, 43, 13, 12}, "uF"},
            {"LrsBmp1", {240, 8, 120, 128}},
            {"BitBtn2", {224, 144, 65, 25}, "&Popis "},
            {"BitBtn1", {304, 144, 65, 25}, "&Konec "},
        }));
        QCOMPARE(tabOrder(field("fd")), (QStringList{"fd", "rv", "rh", "BitBtn2", "BitBtn1"}));
        // Captions and fields in regular 11 px Arial CE, also inside the bold group boxes.
        for (const char *name : {"Label1", "fd", "Label7", "Edit1", "BitBtn2"}) {
            const QFont font = window->findChild<QWidget *>(QString::fromLatin1(name))->font();
            QVERIFY2(!font.bold() && font.pixelSize() == 11 && font.family() == QStringLiteral("Arial CE"), name);
        }
        QVERIFY(window->findChild<QWidget *>(QStringLiteral("GroupBox1"))->font().bold());
        QVERIFY(showOnly(window.get(), {"Edit1", "Edit2"}));
        QVERIFY(carryHelpNumber(window.get(), {"fd", "rv", "rh", "BitBtn2", "BitBtn1"}, 1));
        QVERIFY(isSchematic(window.get(), "LrsBmp1", {120, 128}));
    }

    void the_schematic_is_black_lines_on_the_window_face()
    {
        auto *schematic = window->findChild<TLrsBmp *>(QStringLiteral("LrsBmp1"));
        const QImage shown = schematic->grab().toImage();
        const QRgb face = window->palette().color(QPalette::Window).rgb();
        int black = 0, other = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb p = shown.pixel(x, y) & 0xFFFFFF;
                black += p == 0;
                other += p != 0 && p != (face & 0xFFFFFF);
            }
        QVERIFY(black > 300);
        QCOMPARE(other, 0);
    }

    void typing_a_worked_example_shows_both_results()
    {
        type("fd", "3000");
        type("rv", "8");
        type("rh", "8");
        QCOMPARE(results(), (QStringList{"0.4244", "6.6315"}));
        type("fd", "2500");
        type("rv", "6");
        type("rh", "4.5");
        QCOMPARE(results(), (QStringList{"0.2865", "10.6103"}));
        QCOMPARE(recorder().beeps, 0);
    }

    void empty_zero_and_malformed_inputs()
    {
        type("fd", "3000");
        type("rv", "8");
        type("rh", "8");
        type("rv", "");
        QCOMPARE(results(), (QStringList{"", ""}));
        type("rv", "8");
        type("fd", "0");
        QCOMPARE(results(), (QStringList{"", ""}));
        type("fd", ".");
        QCOMPARE(results(), (QStringList{"", ""}));
        type("fd", "1.2.3");
        QCOMPARE(results(), (QStringList{"106.1033", "1657.8640"}));
        QCOMPARE(recorder().beeps, 0);
        QVERIFY(recorder().faults.empty());
    }

    void a_pasted_exponent_overflows_and_the_results_stay()
    {
        type("fd", "3000");
        type("rv", "8");
        type("rh", "8");
        under.paste("fd", QStringLiteral("1e-38"));
        QCOMPARE(field("fd")->text(), QStringLiteral("1e-38"));
        QCOMPARE(recorder().faults, std::vector<QString>{QStringLiteral("Floating point overflow.")});
        QCOMPARE(results(), (QStringList{"0.4244", "6.6315"}));
    }

    void a_paste_cut_at_the_field_s_length_keeps_a_character_pair_whole_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        // fd holds 9 UTF-16 units; the emoji is a pair of them.
        QTest::newRow("pair cut after its first half") << QStringLiteral("12345678\U0001F600") << QStringLiteral("12345678");
        QTest::newRow("pair fits exactly") << QStringLiteral("1234567\U0001F600") << QStringLiteral("1234567\U0001F600");
        QTest::newRow("pair beyond the length") << QStringLiteral("123456789\U0001F600") << QStringLiteral("123456789");
    }
    void a_paste_cut_at_the_field_s_length_keeps_a_character_pair_whole()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        under.paste("fd", pasted);
        QCOMPARE(field("fd")->text(), kept);
    }

    void a_result_wider_than_its_field_shows_its_beginning()
    {
        // Cx = 1 / (2π · 1e-7 Hz · 1e-4 Ohm) µF = 1.59…e16: 22 characters, wider than Edit2.
        type("fd", "0.0000001");
        type("rv", "0.0001");
        type("rh", "0.0001");
        QVERIFY(field("Edit2")->text().startsWith(QStringLiteral("159154943")));
        QVERIFY(field("Edit2")->fontMetrics().horizontalAdvance(field("Edit2")->text()) > field("Edit2")->width());
        // A line edit scrolls its text so that the cursor shows: at 0, the text's beginning.
        QCOMPARE(field("Edit2")->cursorPosition(), 0);
    }

    void reopening_keeps_the_texts_with_fd_focused_and_selected()
    {
        type("fd", "3000");
        type("rv", "8");
        type("rh", "8");
        window->findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
        QVERIFY(!window->isVisible());
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QCOMPARE(results(), (QStringList{"0.4244", "6.6315"}));
        QCOMPARE(QApplication::focusWidget(), field("fd"));
        QCOMPARE(field("fd")->selectedText(), QStringLiteral("3000"));
    }

    void fields_are_named_by_their_labels_for_screen_readers()
    {
        const std::pair<const char *, QStringList> expected[] = {
            {"fd", {"Dělící frekvence :", "Hz"}},   {"rv", {"Výškový reproduktor :", "Ohm"}},
            {"rh", {"Basový reproduktor :", "Ohm"}}, {"Edit1", {"Tlumivka Lx =", "mH"}},
            {"Edit2", {"Kondenzátor Cx =", "uF"}},
        };
        for (const auto &[name, texts] : expected) {
            QCOMPARE(field(name)->accessibleName(), texts[0]);
            QCOMPARE(field(name)->accessibleDescription(), texts[1]);
        }
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("Label1"))->buddy(), field("fd"));
    }

};

ZP_UI_TEST_MAIN(Crossover2Way6dBWindowTest)
#include "crossover_2way_6db_window_test.moc"
