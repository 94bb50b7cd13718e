// The inductance compensation window, typed into as a user would.
#include "app/calculators/inductance_compensation_window.h"
#include "controls/lrsbmp32.h"
#include "ui_fixture.h"
#include "window_layout.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>

using namespace zp;
using namespace zp::test;

class InductanceCompensationWindowTest : public QObject {
    Q_OBJECT

    WindowUnderTest<TZuvario7> under;
    std::unique_ptr<TZuvario7> &window = under.window;
    RecordingPlatform &recorder() { return under.scope->recorder; }
    QLineEdit *field(const char *name) { return under.field(name); }
    void type(const char *name, const QString &text) { under.type(name, text); }
    QStringList results() { return {field("Edit1")->text(), field("Edit2")->text()}; }

private slots:
    void init() { QVERIFY(under.open()); }
    void cleanup() { QVERIFY2(under.close(), "a modal window stayed open"); }

    void the_window_is_laid_out_as_designed()
    {
        QCOMPARE(QString::fromLatin1(window->metaObject()->className()), QStringLiteral("zp::TZuvario7"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Kompenzace indukčnosti"));
        QCOMPARE(window->size(), QSize(369, 153));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(matchesLayout(window.get(), {
            {"GroupBox1", {8, 8, 225, 65}, "Základní údaje"},
            {"Label1", {8, 19, 126, 12}, "Impedance reproduktoru :"},
            {"fd", {136, 16, 49, 19}, "", 6},
            {"Label6", {192, 19, 24, 12}, "Ohm"},
            {"Label2", {8, 43, 128, 12}, "Indukčnost kmitací cívky :"},
            {"rv", {136, 40, 49, 19}, "", 6},
            {"m", {192, 43, 17, 12}, "mH"},
            {"GroupBox2", {8, 80, 209, 65}, "Výpočet"},
            {"Label7", {8, 19, 51, 12}, "Odpor R ="},
            {"Edit1", {96, 16, 73, 19}},
            {"Label3", {176, 19, 24, 12}, "Ohm"},
            {"Label11", {8, 43, 82, 12}, "Kondenzátor C ="},
            {"Edit2", {96, 40, 73, 19}},
            {"Label4", {176, 43, 13, 12}, "uF"},
            {"LrsBmp1", {240, 8, 116, 89}},
            {"BitBtn2", {224, 120, 65, 25}, "&Popis "},
            {"BitBtn1", {296, 120, 65, 25}, "&Konec "},
        }));
        QCOMPARE(tabOrder(field("fd")), (QStringList{"fd", "rv", "BitBtn2", "BitBtn1"}));
        QVERIFY(showOnly(window.get(), {"Edit1", "Edit2"}));
        QCOMPARE(window->property("HelpContext").toInt(), 6);
        QVERIFY(carryHelpNumber(window.get(), {"fd", "rv", "BitBtn2", "BitBtn1"}, 6));
        QVERIFY(isSchematic(window.get(), "LrsBmp1", {116, 89}));
    }

    void typing_the_worked_examples_shows_both_results()
    {
        const struct {
            const char *fd, *rv, *r, *c;
        } rows[] = {
            {"8", "0.5", "8.0000", "7.8125"},
            {"6", "0.8", "6.0000", "22.2222"},
            {"4", "0.3", "4.0000", "18.7500"},
            {"3.2", "0.25", "3.2000", "24.4141"},
        };
        for (const auto &row : rows) {
            type("fd", row.fd);
            type("rv", row.rv);
            QCOMPARE(results(), (QStringList{row.r, row.c}));
        }
        QCOMPARE(recorder().beeps, 0);
    }

    void large_values_are_not_limited()
    {
        type("fd", "999999");
        type("rv", "0.0001");
        QCOMPARE(results(), (QStringList{"999999.0000", "0.0000"}));
    }

    void empty_zero_and_malformed_inputs()
    {
        type("fd", "8");
        type("rv", "0.5");
        type("fd", "");
        QCOMPARE(results(), (QStringList{"", ""}));
        type("fd", "8.");
        QCOMPARE(results(), (QStringList{"8.0000", "7.8125"}));
        type("rv", "0");
        QCOMPARE(results(), (QStringList{"", ""}));
        type("rv", ".");
        QCOMPARE(results(), (QStringList{"", ""}));
        QCOMPARE(recorder().beeps, 0);
        QVERIFY(recorder().faults.empty());
    }

    void two_pasted_infinities_are_an_invalid_operation_and_the_results_stay()
    {
        type("fd", "8");
        type("rv", "0.5");
        QGuiApplication::clipboard()->setText(QStringLiteral("1e9999"));
        for (const char *name : {"fd", "rv"}) {
            field(name)->setFocus();
            field(name)->selectAll();
            QTest::keyClick(field(name), Qt::Key_Insert, Qt::ShiftModifier);
        }
        // The first paste alone shows R as infinite; the second faults.
        QCOMPARE(recorder().faults, std::vector<QString>{QStringLiteral("Invalid floating point operation.")});
        QCOMPARE(results(), (QStringList{" +Inf", "0.0000"}));
    }

    // A pasted exponent below 5120 that leaves the extended range is the
    // overflow fault of the conversion itself, not an infinite value.
    void a_pasted_text_past_the_extended_range_is_the_overflow_fault_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("fd 1e4933") << "fd" << "1e4933";
        QTest::newRow("rv 1e4933") << "rv" << "1e4933";
        QTest::newRow("fd 2e4932") << "fd" << "2e4932";
    }

    void a_pasted_text_past_the_extended_range_is_the_overflow_fault()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        const QByteArray latin1 = name.toLatin1();
        const char *fieldName = latin1.constData();
        type("fd", "8");
        type("rv", "0.5");
        under.paste(fieldName, text);
        QCOMPARE(field(fieldName)->text(), text);
        QCOMPARE(recorder().faults, std::vector<QString>{QStringLiteral("Floating point overflow.")});
        QCOMPARE(results(), (QStringList{"8.0000", "7.8125"}));
    }
};

ZP_UI_TEST_MAIN(InductanceCompensationWindowTest)
#include "inductance_compensation_window_test.moc"
