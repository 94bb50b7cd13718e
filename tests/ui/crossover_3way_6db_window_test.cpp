// The three-way 6 dB crossover window, typed into as a user would.
#include "app/calculators/crossover_3way_6db_window.h"
#include "controls/lrsbmp32.h"
#include "ui_fixture.h"
#include "window_layout.h"

#include <QPushButton>

using namespace zp;
using namespace zp::test;

class Crossover3Way6dBWindowTest : public QObject {
    Q_OBJECT

    WindowUnderTest<Tzuvario2> under;
    std::unique_ptr<Tzuvario2> &window = under.window;
    QLineEdit *field(const char *name) { return under.field(name); }
    void type(const char *name, const QString &text) { under.type(name, text); }

private slots:
    void init() { QVERIFY(under.open()); }
    void cleanup() { QVERIFY2(under.close(), "a modal window stayed open"); }

    void the_window_is_laid_out_as_designed()
    {
        QCOMPARE(QString::fromLatin1(window->metaObject()->className()), QStringLiteral("zp::Tzuvario2"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Třípásmová výhybka prvního řádu (6dB)"));
        QCOMPARE(window->size(), QSize(401, 273));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(matchesLayout(window.get(), {
            {"GroupBox1", {8, 8, 217, 137}, "Základní údaje"},
            {"Label1", {8, 19, 95, 12}, "Dělící frekvence 1 :"},
            {"fd1", {112, 16, 65, 19}, "", 8},
            {"Label6", {184, 19, 14, 12}, "Hz"},
            {"Label17", {8, 43, 95, 12}, "Dělící frekvence 2 :"},
            {"fd2", {112, 40, 65, 19}, "", 8},
            {"Label18", {184, 43, 14, 12}, "Hz"},
            {"Label2", {8, 67, 109, 12}, "Výškový reproduktor :"},
            {"rv", {128, 64, 49, 19}, "", 6},
            {"Label5", {184, 67, 24, 12}, "Ohm"},
            {"Label7", {8, 91, 110, 12}, "Středový reproduktor :"},
            {"rs", {128, 88, 49, 19}, "", 6},
            {"Label4", {184, 91, 24, 12}, "Ohm"},
            {"Label3", {8, 115, 103, 12}, "Basový reproduktor :"},
            {"rh", {128, 112, 49, 19}, "", 6},
            {"Label8", {184, 115, 24, 12}, "Ohm"},
            {"GroupBox2", {8, 152, 217, 113}, "Výsledek"},
            {"Label9", {8, 19, 68, 12}, "Tlumivka L1 ="},
            {"edit1", {80, 16, 97, 19}},
            {"Label11", {184, 19, 17, 12}, "mH"},
            {"Label13", {8, 43, 68, 12}, "Tlumivka L2 ="},
            {"Edit2", {80, 40, 97, 19}},
            {"Label14", {184, 43, 17, 12}, "mH"},
            {"Label10", {8, 67, 88, 12}, "Kondenzátor C1 ="},
            {"Edit3", {104, 64, 73, 19}},
            {"Label12", {184, 67, 13, 12}, "uF"},
            {"Label15", {8, 91, 88, 12}, "Kondenzátor C2 ="},
            {"Edit4", {104, 88, 73, 19}},
            {"Label16", {184, 91, 13, 12}, "uF"},
            {"LrsBmp2", {232, 6, 163, 229}},
            {"BitBtn2", {236, 240, 73, 25}, "&Popis "},
            {"BitBtn1", {316, 240, 73, 25}, "&Konec "},
        }));
        // The buttons come first in the tab order; the window still opens with fd1 focused.
        QCOMPARE(tabOrder(window->findChild<QPushButton *>(QStringLiteral("BitBtn2"))),
                 (QStringList{"BitBtn2", "BitBtn1", "fd1", "fd2", "rv", "rs", "rh"}));
        QVERIFY(showOnly(window.get(), {"edit1", "Edit2", "Edit3", "Edit4"}));
        QCOMPARE(window->property("HelpContext").toInt(), 2);
        QVERIFY(carryHelpNumber(window.get(), {"fd1", "fd2", "rv", "rs", "rh", "BitBtn2", "BitBtn1"}, 2));
        QVERIFY(isSchematic(window.get(), "LrsBmp2", {163, 229}));
    }

    void the_window_opens_with_fd1_focused()
    {
        QCOMPARE(QApplication::focusWidget(), field("fd1"));
    }

    void typing_a_worked_example_fills_every_result_field()
    {
        type("fd1", "300");
        type("fd2", "3000");
        type("rv", "4");
        type("rs", "6");
        type("rh", "8");
        QCOMPARE(field("edit1")->text(), QStringLiteral("4.2441"));
        QCOMPARE(field("Edit2")->text(), QStringLiteral("0.3183"));
        QCOMPARE(field("Edit3")->text(), QStringLiteral("88.4194"));
        QCOMPARE(field("Edit4")->text(), QStringLiteral("13.2629"));
    }
};

ZP_UI_TEST_MAIN(Crossover3Way6dBWindowTest)
#include "crossover_3way_6db_window_test.moc"
