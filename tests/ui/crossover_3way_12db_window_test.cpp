// The three-way 12 dB crossover window, typed into as a user would.
#include "controls/Label3d.h"
#include "app/calculators/crossover_3way_12db_window.h"
#include "controls/lrsbmp32.h"
#include "ui_fixture.h"
#include "window_layout.h"

#include <QFontMetrics>

using namespace zp;
using namespace zp::test;

class Crossover3Way12dBWindowTest : public QObject {
    Q_OBJECT

    WindowUnderTest<Tzuvario4> under;
    std::unique_ptr<Tzuvario4> &window = under.window;
    QLineEdit *field(const char *name) { return under.field(name); }
    void type(const char *name, const QString &text) { under.type(name, text); }

    // The result fields from top to bottom as the window shows them.
    QStringList rows()
    {
        QStringList texts;
        for (const char *name : {"edit1", "Edit2", "Edit5", "Edit6", "Edit3", "Edit4", "Edit7", "Edit8"})
            texts << field(name)->text();
        return texts;
    }

private slots:
    void init() { QVERIFY(under.open()); }
    void cleanup() { QVERIFY2(under.close(), "a modal window stayed open"); }

    void the_window_is_laid_out_as_designed()
    {
        QCOMPARE(QString::fromLatin1(window->metaObject()->className()), QStringLiteral("zp::Tzuvario4"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Třípásmová výhybka druhého řádu (12dB)"));
        QCOMPARE(window->size(), QSize(627, 225));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(matchesLayout(window.get(), {
            {"GroupBox1", {8, 8, 209, 137}, "Základní údaje"},
            {"Label1", {8, 19, 95, 12}, "Dělící frekvence 1 :"},
            {"fd1", {104, 16, 65, 19}, "", 7},
            {"Label6", {176, 19, 14, 12}, "Hz"},
            {"Label17", {8, 43, 95, 12}, "Dělící frekvence 2 :"},
            {"fd2", {104, 40, 65, 19}, "", 7},
            {"Label18", {176, 43, 14, 12}, "Hz"},
            {"Label2", {8, 67, 109, 12}, "Výškový reproduktor :"},
            {"rv", {120, 64, 49, 19}, "", 5},
            {"Label5", {176, 67, 24, 12}, "Ohm"},
            {"Label7", {8, 91, 110, 12}, "Středový reproduktor :"},
            {"rs", {120, 88, 49, 19}, "", 5},
            {"Label4", {176, 91, 24, 12}, "Ohm"},
            {"Label3", {8, 115, 103, 12}, "Basový reproduktor :"},
            {"rh", {120, 112, 49, 19}, "", 5},
            {"Label8", {176, 115, 24, 12}, "Ohm"},
            {"GroupBox2", {224, 8, 209, 209}, "Výsledek"},
            {"Label9", {8, 19, 68, 12}, "Tlumivka L1 ="},
            {"edit1", {80, 16, 97, 19}},
            {"Label11", {184, 19, 17, 12}, "mH"},
            {"Label13", {8, 43, 68, 12}, "Tlumivka L2 ="},
            {"Edit2", {80, 40, 97, 19}},
            {"Label14", {184, 43, 17, 12}, "mH"},
            {"Label19", {8, 67, 74, 12}, "Tlumivka L1s ="},
            {"Edit5", {88, 64, 89, 19}},
            {"Label22", {184, 67, 17, 12}, "mH"},
            {"Label20", {8, 91, 74, 12}, "Tlumivka L2s ="},
            {"Edit6", {88, 88, 89, 19}},
            {"Label21", {184, 91, 17, 12}, "mH"},
            {"Label10", {8, 115, 88, 12}, "Kondenzátor C1 ="},
            {"Edit3", {104, 112, 73, 19}},
            {"Label12", {184, 115, 13, 12}, "uF"},
            {"Label15", {8, 139, 88, 12}, "Kondenzátor C2 ="},
            {"Edit4", {104, 136, 73, 19}},
            {"Label16", {184, 139, 13, 12}, "uF"},
            {"Label23", {8, 163, 94, 12}, "Kondenzátor C1s ="},
            {"Edit7", {104, 160, 73, 19}},
            {"Label24", {184, 163, 13, 12}, "uF"},
            {"Label26", {8, 187, 94, 12}, "Kondenzátor C2s ="},
            {"Edit8", {104, 184, 73, 19}},
            {"Label25", {184, 187, 13, 12}, "uF"},
            {"LrsBmp1", {440, 11, 180, 203}},
            // As wide as its caption in its font, as a label that sizes itself to its caption is.
            {"Label3D1", {12, 158, 207, 27}},
            {"BitBtn2", {16, 192, 89, 25}, " &Popis "},
            {"BitBtn1", {120, 192, 89, 25}, " &Konec "},
        }));
        QCOMPARE(tabOrder(field("fd1")), (QStringList{"fd1", "fd2", "rv", "rs", "rh", "BitBtn2", "BitBtn1"}));
        QVERIFY(showOnly(window.get(), {"edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8"}));
        QCOMPARE(window->property("HelpContext").toInt(), 4);
        QVERIFY(carryHelpNumber(window.get(), {"fd1", "fd2", "rv", "rs", "rh", "BitBtn2", "BitBtn1"}, 4));
        QVERIFY(isSchematic(window.get(), "LrsBmp1", {180, 203}));
    }

    void typing_a_worked_example_fills_every_result_field()
    {
        type("fd1", "300");
        type("fd2", "3000");
        type("rv", "4");
        type("rs", "6");
        type("rh", "8");
        QCOMPARE(field("edit1")->text(), QStringLiteral("8.4883")); // L1
        QCOMPARE(field("Edit2")->text(), QStringLiteral("0.4244")); // L2
        QCOMPARE(field("Edit5")->text(), QStringLiteral("6.3662")); // L1s
        QCOMPARE(field("Edit6")->text(), QStringLiteral("0.6366")); // L2s
        QCOMPARE(field("Edit3")->text(), QStringLiteral("33.1573")); // C1
        QCOMPARE(field("Edit4")->text(), QStringLiteral("6.6315")); // C2
        QCOMPARE(field("Edit7")->text(), QStringLiteral("44.2097")); // C1s
        QCOMPARE(field("Edit8")->text(), QStringLiteral("4.4210")); // C2s
    }

    void the_results_stay_empty_while_f2_is_below_f1()
    {
        type("fd1", "2000");
        type("rv", "8");
        type("rs", "8");
        type("rh", "8");
        const QStringList none(8, QString());
        // Typing f2 digit by digit: 2, 20, 200 lie below f1, 2000 equals it.
        field("fd2")->setFocus();
        for (const char *digit : {"2", "0", "0"}) {
            QTest::keyClicks(field("fd2"), QString::fromLatin1(digit));
            QCOMPARE(rows(), none);
        }
        QTest::keyClicks(field("fd2"), QStringLiteral("0"));
        QCOMPARE(rows(), QString("1.2732 1.2732 1.2732 1.2732 4.9736 4.9736 4.9736 4.9736").split(' '));
        type("fd1", "2000.1");
        QCOMPARE(rows(), none);
        QCOMPARE(under.scope->recorder.beeps, 0);
        QVERIFY(under.scope->recorder.faults.empty());
    }
};

ZP_UI_TEST_MAIN(Crossover3Way12dBWindowTest)
#include "crossover_3way_12db_window_test.moc"
