// The inductance check window, typed into as a user would.
#include "app/calculators/inductance_check_window.h"
#include "controls/lrsbmp32.h"
#include "ui_fixture.h"
#include "window_layout.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>

using namespace zp;
using namespace zp::test;

class InductanceCheckWindowTest : public QObject {
    Q_OBJECT

    WindowUnderTest<Tzuvario888> under;
    std::unique_ptr<Tzuvario888> &window = under.window;
    RecordingPlatform &recorder() { return under.scope->recorder; }
    QLineEdit *field(const char *name) { return under.field(name); }
    void type(const char *name, const QString &text) { under.type(name, text); }
    void typeAll(const char *y, const char *z, const char *x, const char *n)
    {
        type("y", y);
        type("z", z);
        type("x", x);
        type("n", n);
    }
    QStringList results() { return {field("Edit1")->text(), field("Edit2")->text()}; }

private slots:
    void init() { QVERIFY(under.open()); }
    void cleanup() { QVERIFY2(under.close(), "a modal window stayed open"); }

    void the_window_is_laid_out_as_designed()
    {
        QCOMPARE(QString::fromLatin1(window->metaObject()->className()), QStringLiteral("zp::Tzuvario888"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Kontrola indukčnosti"));
        QCOMPARE(window->size(), QSize(385, 129));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(matchesLayout(window.get(), {
            {"GroupBox1", {8, 8, 193, 113}, "Základní údaje"},
            {"Label1", {8, 19, 58, 12}, "Rozměr Y ="},
            {"y", {72, 16, 89, 19}, "", 11},
            {"Label5", {168, 19, 18, 12}, "mm"},
            {"Label2", {8, 43, 58, 12}, "Rozměr Z ="},
            {"z", {72, 40, 89, 19}, "", 11},
            {"Label6", {168, 43, 18, 12}, "mm"},
            {"Label3", {8, 67, 61, 12}, "Poloměr X ="},
            {"x", {72, 64, 89, 19}, "", 11},
            {"Label7", {168, 67, 18, 12}, "mm"},
            {"Label4", {8, 91, 69, 12}, "Počet závitů ="},
            {"n", {88, 88, 73, 19}, "", 9},
            {"Label8", {167, 91, 9, 12}, "ot"},
            {"GroupBox2", {208, 8, 169, 113}, "Výsledek"},
            {"Label9", {22, 20, 101, 12}, "Výsledná indukčnost"},
            {"Edit1", {8, 40, 129, 19}},
            {"Label10", {147, 44, 17, 12}, "mH"},
            {"Label11", {17, 68, 111, 12}, "Výsledný průměr drátu"},
            {"Edit2", {8, 88, 129, 19}},
            {"Label12", {147, 92, 18, 12}, "mm"},
        }));
        QCOMPARE(tabOrder(field("y")), (QStringList{"y", "z", "x", "n"}));
        // No buttons and no picture: the frame's close box closes it.
        QVERIFY(window->findChildren<QPushButton *>().isEmpty());
        QVERIFY(window->findChildren<TLrsBmp *>().isEmpty());
        for (const char *name : {"y", "z", "x", "n"}) {
            // Sunken three-dimensional fields on a white ground.
            QVERIFY(field(name)->hasFrame());
            QCOMPARE(field(name)->palette().color(QPalette::Base), QColor(Qt::white));
            QCOMPARE(field(name)->property("HelpContext").toInt(), 8);
        }
        QVERIFY(showOnly(window.get(), {"Edit1", "Edit2"}));
        QCOMPARE(window->property("HelpContext").toInt(), 8);
    }

    void typing_the_worked_examples_shows_both_results()
    {
        typeAll("20", "10", "30", "100");
        QCOMPARE(results(), (QStringList{"0.626086957", "1.236077446"}));
        type("n", "200");
        QCOMPARE(results(), (QStringList{"2.504347826", "0.874038744"}));
        typeAll("17.170226", "15.453204", "25.755339", "147.86631");
        QCOMPARE(results(), (QStringList{"1.001113248", "1.170828652"}));
        QCOMPARE(recorder().beeps, 0);
    }

    void the_fields_take_eleven_and_nine_characters()
    {
        type("y", "123456789012345");
        QCOMPARE(field("y")->text(), QStringLiteral("12345678901"));
        type("n", "123456789012345");
        QCOMPARE(field("n")->text(), QStringLiteral("123456789"));
    }

    void empty_and_zero_inputs_empty_both_results()
    {
        typeAll("20", "10", "30", "100");
        type("x", "");
        QCOMPARE(results(), (QStringList{"", ""}));
        type("x", "30");
        QCOMPARE(results(), (QStringList{"0.626086957", "1.236077446"}));
        type("n", "0");
        QCOMPARE(results(), (QStringList{"", ""}));
        QCOMPARE(recorder().beeps, 0);
        QVERIFY(recorder().faults.empty());
    }

    void a_pasted_overflow_leaves_the_results()
    {
        typeAll("20", "10", "30", "100");
        under.paste("y", QStringLiteral("1e39"));
        QCOMPARE(recorder().faults, std::vector<QString>{QStringLiteral("Floating point overflow.")});
        QCOMPARE(results(), (QStringList{"0.626086957", "1.236077446"}));
    }

};

ZP_UI_TEST_MAIN(InductanceCheckWindowTest)
#include "inductance_check_window_test.moc"
