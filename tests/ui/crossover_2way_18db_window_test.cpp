// The two-way 18 dB crossover window, typed into as a user would.
#include "controls/Label3d.h"
#include "app/calculators/crossover_2way_18db_window.h"
#include "controls/lrsbmp32.h"
#include "ui_fixture.h"
#include "window_layout.h"

#include <QFontMetrics>

using namespace zp;
using namespace zp::test;

class Crossover2Way18dBWindowTest : public QObject {
    Q_OBJECT

    WindowUnderTest<TZuvario5> under;
    std::unique_ptr<TZuvario5> &window = under.window;
    QLineEdit *field(const char *name) { return under.field(name); }
    void type(const char *name, const QString &text) { under.type(name, text); }

private slots:
    void init() { QVERIFY(under.open()); }
    void cleanup() { QVERIFY2(under.close(), "a modal window stayed open"); }

    void the_window_is_laid_out_as_designed()
    {
        QCOMPARE(QString::fromLatin1(window->metaObject()->className()), QStringLiteral("zp::TZuvario5"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Dvoupásmová výhybka třetího řádu (18dB)"));
        QCOMPARE(window->size(), QSize(602, 177));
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
            // As wide as its caption in its font, as a label that sizes itself to its caption is.
            {"Label3D1", {12, 104, 207, 27}},
            {"BitBtn2", {16, 144, 89, 25}, " &Popis "},
            {"BitBtn1", {120, 144, 89, 25}, " &Konec "},
            {"GroupBox2", {224, 8, 209, 161}, "Výpočet"},
            {"Label7", {8, 19, 62, 12}, "Tlumivka L ="},
            {"Edit1", {80, 16, 97, 19}},
            {"Label9", {184, 19, 17, 12}, "mH"},
            {"Label11", {8, 43, 68, 12}, "Tlumivka L1 ="},
            {"Edit3", {80, 40, 97, 19}},
            {"Label12", {184, 43, 17, 12}, "mH"},
            {"Label15", {8, 67, 68, 12}, "Tlumivka L2 ="},
            {"Edit5", {80, 64, 97, 19}},
            {"Label16", {184, 67, 17, 12}, "mH"},
            {"Label8", {8, 91, 82, 12}, "Kondenzátor C ="},
            {"Edit2", {104, 88, 73, 19}},
            {"Label10", {184, 91, 13, 12}, "uF"},
            {"Label13", {8, 115, 88, 12}, "Kondenzátor C1 ="},
            {"Edit4", {104, 112, 73, 19}},
            {"Label14", {184, 115, 13, 12}, "uF"},
            {"Label17", {8, 139, 88, 12}, "Kondenzátor C2 ="},
            {"Edit6", {104, 136, 73, 19}},
            {"Label18", {184, 139, 13, 12}, "uF"},
            {"LrsBmp1", {440, 2, 161, 172}},
        }));
        QCOMPARE(tabOrder(field("fd")), (QStringList{"fd", "rv", "rh", "BitBtn2", "BitBtn1"}));
        QVERIFY(showOnly(window.get(), {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"}));
        QCOMPARE(window->property("HelpContext").toInt(), 5);
        QVERIFY(carryHelpNumber(window.get(), {"fd", "rv", "rh", "BitBtn2", "BitBtn1"}, 5));
        QVERIFY(isSchematic(window.get(), "LrsBmp1", {161, 172}));
    }

    void typing_a_worked_example_fills_every_result_field()
    {
        type("fd", "800");
        type("rv", "8");
        type("rh", "4");
        // On screen the coils stand in Edit1, Edit3, Edit5, the capacitors in Edit2, Edit4, Edit6.
        QCOMPARE(field("Edit1")->text(), QStringLiteral("1.1937"));
        QCOMPARE(field("Edit3")->text(), QStringLiteral("1.1937"));
        QCOMPARE(field("Edit5")->text(), QStringLiteral("0.3979"));
        QCOMPARE(field("Edit2")->text(), QStringLiteral("66.3146"));
        QCOMPARE(field("Edit4")->text(), QStringLiteral("16.5786"));
        QCOMPARE(field("Edit6")->text(), QStringLiteral("49.7359"));
    }
};

ZP_UI_TEST_MAIN(Crossover2Way18dBWindowTest)
#include "crossover_2way_18db_window_test.moc"
