// The sensitivity reduction window, typed into as a user would.
#include "controls/Label3d.h"
#include "controls/lrsbmp32.h"
#include "app/calculators/sensitivity_reduction_window.h"
#include "ui_fixture.h"
#include "window_layout.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>

using namespace zp;
using namespace zp::test;

class SensitivityReductionWindowTest : public QObject {
    Q_OBJECT

    WindowUnderTest<Tzuvario6> under;
    std::unique_ptr<Tzuvario6> &window = under.window;
    RecordingPlatform &recorder() { return under.scope->recorder; }
    QLineEdit *field(const char *name) { return under.field(name); }
    void type(const char *name, const QString &text) { under.type(name, text); }
    QStringList results() { return {field("Edit1")->text(), field("Edit2")->text()}; }

private slots:
    void init() { QVERIFY(under.open()); }
    void cleanup() { QVERIFY2(under.close(), "a modal window stayed open"); }

    void the_window_is_laid_out_as_designed()
    {
        QCOMPARE(QString::fromLatin1(window->metaObject()->className()), QStringLiteral("zp::Tzuvario6"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Snížení citlivosti reproduktoru"));
        QCOMPARE(window->size(), QSize(361, 153));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(matchesLayout(window.get(), {
            {"GroupBox1", {8, 8, 209, 65}, "Základní údaje"},
            {"Label1", {8, 19, 106, 12}, "Požadované snížení :"},
            {"fd", {120, 16, 49, 19}, "", 6},
            {"Label6", {176, 19, 13, 12}, "dB"},
            {"Label2", {8, 43, 103, 12}, "Odpor reproduktoru :"},
            {"rv", {120, 40, 49, 19}, "", 6},
            {"Label5", {176, 43, 24, 12}, "Ohm"},
            {"GroupBox2", {8, 80, 185, 65}, "Výpočet"},
            {"Label7", {8, 19, 57, 12}, "Odpor R1 ="},
            {"Edit1", {72, 16, 73, 19}},
            {"Label3", {152, 19, 24, 12}, "Ohm"},
            {"Label11", {8, 43, 57, 12}, "Odpor R2 ="},
            {"Edit2", {72, 40, 73, 19}},
            {"Label4", {152, 43, 24, 12}, "Ohm"},
            {"LrsBmp1", {220, 0, 134, 80}},
            {"Label3D1", {206, 90, 143, 17}},
            {"BitBtn2", {200, 120, 73, 25}, " &Popis "},
            {"BitBtn1", {280, 120, 73, 25}, " &Konec "},
        }));
        QCOMPARE(tabOrder(field("fd")), (QStringList{"fd", "rv", "BitBtn2", "BitBtn1"}));
        QVERIFY(showOnly(window.get(), {"Edit1", "Edit2"}));
        QCOMPARE(window->property("HelpContext").toInt(), 7);
        QVERIFY(carryHelpNumber(window.get(), {"fd", "rv", "BitBtn2", "BitBtn1"}, 7));
        QVERIFY(isSchematic(window.get(), "LrsBmp1", {134, 80}));
    }

    void typing_the_worked_examples_shows_both_results()
    {
        const struct {
            const char *fd, *rv, *r1, *r2;
        } rows[] = {
            {"6", "8", "3.9905", "8.0381"},      {"3", "4", "1.1682", "9.6961"},
            {"20", "8", "7.2000", "0.8889"},     {"50", "8", "7.9747", "0.0254"},
            {"0.5", "8", "0.4475", "135.0126"},  {"0.0001", "8", "0.0001", "694867.1711"},
        };
        for (const auto &row : rows) {
            type("fd", row.fd);
            type("rv", row.rv);
            QCOMPARE(results(), (QStringList{row.r1, row.r2}));
        }
        QCOMPARE(recorder().beeps, 0);
    }

    void fifty_decibels_is_accepted_and_more_is_refused_silently()
    {
        type("rv", "8");
        type("fd", "50");
        QCOMPARE(results(), (QStringList{"7.9747", "0.0254"}));
        QTest::keyClicks(field("fd"), ".01");
        QCOMPARE(field("fd")->text(), QStringLiteral("50.01"));
        QCOMPARE(results(), (QStringList{"", ""}));
        QTest::keyClick(field("fd"), Qt::Key_Backspace);
        QTest::keyClick(field("fd"), Qt::Key_Backspace);
        QCOMPARE(results(), (QStringList{"7.9747", "0.0254"})); // "50." is 50
        QCOMPARE(recorder().beeps, 0);
        QVERIFY(recorder().faults.empty());
    }

    void empty_zero_and_malformed_inputs()
    {
        type("fd", "6");
        type("rv", "8");
        type("rv", "");
        QCOMPARE(results(), (QStringList{"", ""}));
        type("rv", "8");
        type("fd", "0");
        QCOMPARE(results(), (QStringList{"", ""}));
        type("fd", ".");
        QCOMPARE(results(), (QStringList{"", ""}));
        type("fd", "1.2.3");
        QCOMPARE(results(), (QStringList{"5.9905", "2.6836"}));
        QCOMPARE(recorder().beeps, 0);
        QVERIFY(recorder().faults.empty());
    }

    void a_pasted_infinite_resistance_divides_by_zero_and_the_results_stay()
    {
        type("fd", "6");
        type("rv", "8");
        under.paste("rv", QStringLiteral("1e9999"));
        QCOMPARE(field("rv")->text(), QStringLiteral("1e9999"));
        QCOMPARE(recorder().faults, std::vector<QString>{QStringLiteral("Floating point division by zero.")});
        QCOMPARE(results(), (QStringList{"3.9905", "8.0381"}));
    }

    // An exponent below 5120 is scaled step by step: a text past the extended
    // range is the overflow fault of the conversion, and an Rv beyond about
    // 10^2466 overflows the product u * Rv. Only an exponent of 5120 or more
    // is infinite without a fault (the division by zero above).
    void a_pasted_overflowing_value_is_the_overflow_fault_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("rv 1e4933") << "rv" << "1e4933";
        QTest::newRow("rv 2e4932") << "rv" << "2e4932";
        QTest::newRow("fd 1e4933") << "fd" << "1e4933";
        QTest::newRow("rv 1e3000") << "rv" << "1e3000";
    }

    void a_pasted_overflowing_value_is_the_overflow_fault()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        const QByteArray latin1 = name.toLatin1();
        const char *fieldName = latin1.constData();
        type("fd", "6");
        type("rv", "8");
        under.paste(fieldName, text);
        QCOMPARE(field(fieldName)->text(), text);
        QCOMPARE(recorder().faults, std::vector<QString>{QStringLiteral("Floating point overflow.")});
        QCOMPARE(results(), (QStringList{"3.9905", "8.0381"}));
    }
    void the_close_button_hides_the_window_and_keeps_its_texts()
    {
        type("fd", "6");
        type("rv", "8");
        window->findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
        QVERIFY(!window->isVisible());
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QCOMPARE(results(), (QStringList{"3.9905", "8.0381"}));
        QCOMPARE(QApplication::focusWidget(), field("fd"));
    }
};

ZP_UI_TEST_MAIN(SensitivityReductionWindowTest)
#include "sensitivity_reduction_window_test.moc"
