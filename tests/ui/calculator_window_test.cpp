// The calculator window that every calculator shares, proven on a test-only
// calculator (results a·b to 4 and a/b to 6 decimals).
#include "probe_window.h"
#include "ui_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>

using namespace zp;
using namespace zp::test;

class CalculatorWindowTest : public QObject {
    Q_OBJECT

    WindowUnderTest<ProbeWindow> under;
    std::unique_ptr<ProbeWindow> &window = under.window;
    RecordingPlatform &recorder() { return under.scope->recorder; }

    void type(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, text);
    }
    QStringList results() const { return {window->product->text(), window->quotient->text()}; }

private slots:
    void init() { QVERIFY(under.open()); }
    void cleanup() { QVERIFY2(under.close(), "a modal window stayed open"); }

    void every_change_recomputes_every_result_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("typed numbers") << "3000" << "8" << QStringList{"24000.0000", "375.000000"};
        QTest::newRow("a 6-byte quotient") << "3000" << "7" << QStringList{"21000.0000", "428.571429"};
        QTest::newRow("leading zero") << "3000" << "05" << QStringList{"15000.0000", "600.000000"};
        QTest::newRow("second point stops reading: 12") << "1.2.3" << "8" << QStringList{"96.0000", "1.500000"};
        QTest::newRow("trailing point") << "8." << "8" << QStringList{"64.0000", "1.000000"};
        QTest::newRow("zero clears") << "0" << "8" << QStringList{"", ""};
        QTest::newRow("a lone point is 0 and clears") << "3000" << "." << QStringList{"", ""};
    }
    void every_change_recomputes_every_result()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QStringList, expected);
        type(window->a, a);
        type(window->b, b);
        QCOMPARE(results(), expected);
        QCOMPARE(recorder().beeps, 0);
        QVERIFY(recorder().faults.empty());
    }

    void emptying_any_field_empties_every_result_silently()
    {
        type(window->a, "3000");
        type(window->b, "8");
        QCOMPARE(results(), (QStringList{"24000.0000", "375.000000"}));
        type(window->a, "");
        QCOMPARE(results(), (QStringList{"", ""}));
        type(window->a, "2");
        QCOMPARE(results(), (QStringList{"16.0000", "0.250000"}));
        type(window->b, "");
        QCOMPARE(results(), (QStringList{"", ""}));
        QCOMPARE(recorder().beeps, 0);
        QVERIFY(recorder().faults.empty());
    }

    void blanks_are_not_empty_and_reach_the_conversion()
    {
        type(window->b, "8");
        window->a->setText(QStringLiteral(" 7")); // leading blanks are skipped
        QCOMPARE(results(), (QStringList{"56.0000", "0.875000"}));
        window->a->setText(QStringLiteral(" ")); // reads as 0
        QCOMPARE(results(), (QStringList{"", ""}));
    }

    void keys_other_than_digits_and_point_are_swallowed_with_a_beep()
    {
        type(window->a, "12");
        const std::pair<Qt::Key, Qt::KeyboardModifiers> swallowed[] = {
            {Qt::Key_A, Qt::NoModifier},     {Qt::Key_Minus, Qt::NoModifier}, {Qt::Key_Comma, Qt::NoModifier},
            {Qt::Key_Space, Qt::NoModifier}, {Qt::Key_Plus, Qt::NoModifier},  {Qt::Key_Escape, Qt::NoModifier},
            {Qt::Key_E, Qt::NoModifier},     {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier},
        };
        QGuiApplication::clipboard()->setText(QStringLiteral("99"));
        int beeps = recorder().beeps;
        for (auto [key, modifiers] : swallowed) {
            QTest::keyClick(window->a, key, modifiers);
            QCOMPARE(window->a->text(), QStringLiteral("12"));
            QCOMPARE(recorder().beeps, ++beeps);
        }
        QTest::keyClick(window->a, Qt::Key_Period);
        QTest::keyClick(window->a, Qt::Key_5);
        QCOMPARE(window->a->text(), QStringLiteral("12.5"));
        QTest::keyClick(window->a, Qt::Key_Backspace);
        QTest::keyClick(window->a, Qt::Key_Left);
        QTest::keyClick(window->a, Qt::Key_Delete);
        QCOMPARE(window->a->text(), QStringLiteral("12"));
        QCOMPARE(recorder().beeps, beeps);
    }

    void pasted_text_reaches_the_field_unfiltered()
    {
        type(window->b, "8");
        QGuiApplication::clipboard()->setText(QStringLiteral("2e3"));
        window->a->setFocus();
        window->a->clear();
        QTest::keyClick(window->a, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(window->a->text(), QStringLiteral("2e3"));
        QCOMPARE(results(), (QStringList{"16000.0000", "250.000000"}));
        QCOMPARE(recorder().beeps, 0);
    }

    void a_fault_shows_its_message_and_keeps_the_results_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::newRow("input beyond the 6-byte range") << "1e39" << "8";
        QTest::newRow("product beyond the 6-byte range") << "1e30" << "1e30";
        QTest::newRow("infinite input") << "1e9999" << "8";
    }
    void a_fault_shows_its_message_and_keeps_the_results()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        type(window->a, "3000");
        type(window->b, "8");
        window->b->setText(b);
        recorder().faults.clear();
        window->a->setText(a); // as pasted
        QCOMPARE(recorder().faults, std::vector<QString>{QStringLiteral("Floating point overflow.")});
        QCOMPARE(window->a->text(), a);
        if (b == QLatin1String("8"))
            QCOMPARE(results(), (QStringList{"24000.0000", "375.000000"}));
        // The next change starts clean.
        type(window->a, "2");
        type(window->b, "8");
        QCOMPARE(results(), (QStringList{"16.0000", "0.250000"}));
        QCOMPARE(recorder().faults.size(), std::size_t{1});
    }

    void the_fault_box_is_a_stop_box_captioned_with_the_title()
    {
        type(window->a, "3000");
        type(window->b, "8");
        setPlatform(nullptr); // the real message box
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->standardButtons();
            box->button(QMessageBox::Ok)->click();
        });
        window->a->setText(QStringLiteral("1e39"));
        setPlatform(&recorder());
        QCOMPARE(title, QStringLiteral("Zuvario Points1.1"));
        QCOMPARE(text, QStringLiteral("Floating point overflow."));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(results(), (QStringList{"24000.0000", "375.000000"}));
    }

    void enter_and_escape_click_nothing()
    {
        type(window->a, "3");
        QTest::keyClick(window->a, Qt::Key_Return);
        QTest::keyClick(window->a, Qt::Key_Enter);
        window->help->setFocus();
        QTest::keyClick(window->help, Qt::Key_Escape);
        QTest::keyClick(window->help, Qt::Key_Return);
        QVERIFY(window->isVisible());
        QVERIFY(recorder().helpTopics.empty());
        QCOMPARE(window->a->text(), QStringLiteral("3"));
        QCOMPARE(recorder().beeps, 0);
    }

    void help_goes_by_the_nearest_help_number()
    {
        window->help->click();
        window->a->setFocus();
        QTest::keyClick(window->a, Qt::Key_F1); // a has none: the window's 3
        window->b->setFocus();
        QTest::keyClick(window->b, Qt::Key_F1);
        QCOMPARE(recorder().helpTopics, (std::vector<int>{5, 3, 4}));
        QCOMPARE(recorder().beeps, 0);
    }

    void closing_and_reopening_keeps_the_texts_and_selects_the_first_field()
    {
        type(window->a, "3000");
        type(window->b, "8");
        window->b->setFocus();
        window->closer->click();
        QVERIFY(!window->isVisible());
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QCOMPARE(window->a->text(), QStringLiteral("3000"));
        QCOMPARE(results(), (QStringList{"24000.0000", "375.000000"}));
        QCOMPARE(QApplication::focusWidget(), window->a);
        QCOMPARE(window->a->selectedText(), QStringLiteral("3000"));
    }

    void the_window_is_centred_and_of_fixed_size()
    {
        QCOMPARE(window->minimumSize(), QSize(300, 160));
        QCOMPARE(window->maximumSize(), QSize(300, 160));
        const QPoint centre = window->screen()->availableGeometry().center();
        QVERIFY(qAbs(window->geometry().center().x() - centre.x()) <= 1);
        QVERIFY(qAbs(window->geometry().center().y() - centre.y()) <= 1);
        QVERIFY(!window->help->autoDefault() && !window->closer->autoDefault());
    }

    void a_modal_run_ends_when_the_window_closes()
    {
        window->hide();
        bool wasModal = false;
        QTimer::singleShot(0, this, [&] {
            wasModal = QApplication::activeModalWidget() == window.get();
            window->close();
        });
        window->exec();
        QVERIFY(wasModal);
        QVERIFY(!window->isVisible());
    }
};

ZP_UI_TEST_MAIN(CalculatorWindowTest)
#include "calculator_window_test.moc"
