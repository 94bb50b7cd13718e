// The two-way 12 dB crossover window, typed into as a user would.
#include "app/calculators/crossover_2way_12db_window.h"
#include "controls/lrsbmp32.h"
#include "ui_fixture.h"
#include "window_layout.h"

using namespace zp;
using namespace zp::test;

class Crossover2Way12dBWindowTest : public QObject {
    Q_OBJECT

    WindowUnderTest<Tzuvario3> under;
    std::unique_ptr<Tzuvario3> &window = under.window;
    QLineEdit *field(const char *name) { return under.field(name); }
    void type(const char *name, const QString &text) { under.type(name, text); }

private slots:
    void init() { QVERIFY(under.open()); }
    void cleanup() { QVERIFY2(under.close(), "a modal window stayed open"); }

    void the_window_is_laid_out_as_designed()
    {
        QCOMPARE(QString::fromLatin1(window->metaObject()->className()), QStringLiteral("zp::Tzuvario3"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Dvoupásmová výhybka druhého řádu (12dB)"));
        QCOMPARE(window->size(), QSize(401, 225));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(matchesLayout(window.get(), {
            {"GroupBox1", {8, 8, 217, 89}, "Základní údaje"},
            {"Label1", {8, 19, 86, 12}, "Dělící frekvence :"},
            {"fd", {96, 16, 81, 19}, "", 9},
            {"Label6", {184, 19, 14, 12}, "Hz"},
            {"Label2", {8, 43, 109, 12}, "Výškový reproduktor :"},
            {"rv", {120, 40, 57, 19}, "", 6},
            {"Label5", {184, 43, 24, 12}, "Ohm"},
            {"Label3", {8, 67, 103, 12}, "Basový reproduktor :"},
            {"rh", {120, 64, 57, 19}, "", 6},
            {"Label4", {184, 67, 24, 12}, "Ohm"},
            {"GroupBox2", {8, 104, 217, 113}, "Výsledek"},
            {"Label7", {8, 19, 62, 12}, "Tlumivka L ="},
            {"Edit1", {80, 16, 97, 19}},
            {"Label9", {184, 19, 17, 12}, "mH"},
            {"Label11", {8, 43, 68, 12}, "Tlumivka L1 ="},
            {"Edit3", {80, 40, 97, 19}},
            {"Label12", {184, 43, 17, 12}, "mH"},
            {"Label8", {8, 67, 82, 12}, "Kondenzátor C ="},
            {"Edit2", {104, 64, 73, 19}},
            {"Label10", {184, 67, 13, 12}, "uF"},
            {"Label13", {8, 91, 88, 12}, "Kondenzátor C1 ="},
            {"Edit4", {104, 88, 73, 19}},
            {"Label14", {184, 91, 13, 12}, "uF"},
            {"LrsBmp1", {232, 24, 165, 144}},
            {"BitBtn2", {236, 192, 73, 25}, " &Popis "},
            {"BitBtn1", {316, 192, 73, 25}, " &Konec "},
        }));
        QCOMPARE(tabOrder(field("fd")), (QStringList{"fd", "rv", "rh", "BitBtn2", "BitBtn1"}));
        QVERIFY(showOnly(window.get(), {"Edit1", "Edit2", "Edit3", "Edit4"}));
        QCOMPARE(window->property("HelpContext").toInt(), 3);
        QVERIFY(carryHelpNumber(window.get(), {"fd", "rv", "rh", "BitBtn2", "BitBtn1"}, 3));
        QVERIFY(isSchematic(window.get(), "LrsBmp1", {165, 144}));
    }

    void typing_a_worked_example_fills_every_result_field()
    {
        type("fd", "2500");
        type("rv", "6");
        type("rh", "4");
        // Edit3 (L1) stands above Edit2 (C) on screen.
        QCOMPARE(field("Edit1")->text(), QStringLiteral("0.5093"));
        QCOMPARE(field("Edit3")->text(), QStringLiteral("0.7639"));
        QCOMPARE(field("Edit2")->text(), QStringLiteral("7.9577"));
        QCOMPARE(field("Edit4")->text(), QStringLiteral("5.3052"));
        type("rh", "");
        for (const char *name : {"Edit1", "Edit2", "Edit3", "Edit4"})
            QCOMPARE(field(name)->text(), QString());
    }
};

ZP_UI_TEST_MAIN(Crossover2Way12dBWindowTest)
#include "crossover_2way_12db_window_test.moc"
