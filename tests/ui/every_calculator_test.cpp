// What every calculator window shares, checked on each window of the table of
// calculators: its help topic, its key filter, its fields' captions and units,
// and the silver title that three of them carry.
#include "app/calculator_window.h"
#include "app/calculators/calculators.h"
#include "controls/Label3d.h"
#include "core/numeric.h"
#include "ui_fixture.h"
#include "worked_examples.h"

#include <QInputMethodEvent>
#include <QLabel>
#include <QPushButton>

using namespace zp;
using namespace zp::test;

namespace {

std::unique_ptr<CalculatorWindow> shownWindow(const QString &windowClass)
{
    const QByteArray name = windowClass.toLatin1();
    const Calculator *row = calculatorOfClass(std::string_view(name.constData(), std::size_t(name.size())));
    if (!row)
        return nullptr;
    std::unique_ptr<CalculatorWindow> window = row->makeWindow(*row);
    window->show();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    return window;
}

void commit(QLineEdit *field, const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(field, &event);
}

} // namespace

class EveryCalculatorTest : public QObject {
    Q_OBJECT

private slots:
    void every_calculator_data()
    {
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<int>("helpNumber");
        QTest::newRow("two-way 6 dB") << "Tzuvario1" << 1;
        QTest::newRow("three-way 6 dB") << "Tzuvario2" << 2;
        QTest::newRow("two-way 12 dB") << "Tzuvario3" << 3;
        QTest::newRow("three-way 12 dB") << "Tzuvario4" << 4;
        QTest::newRow("two-way 18 dB") << "TZuvario5" << 5;
        QTest::newRow("sensitivity reduction") << "Tzuvario6" << 7;
        QTest::newRow("inductance compensation") << "TZuvario7" << 6;
        QTest::newRow("inductor design") << "Tzuvario8" << 8;
        QTest::newRow("inductance check") << "Tzuvario888" << 8;
    }

    void help_is_the_calculator_s_topic_on_every_field_and_its_button_data() { every_calculator_data(); }
    void help_is_the_calculator_s_topic_on_every_field_and_its_button()
    {
        QFETCH(QString, windowClass);
        QFETCH(int, helpNumber);
        RecordingScope scope;
        const auto window = shownWindow(windowClass);
        QVERIFY(window);
        QCOMPARE(window->calculator().helpNumber, helpNumber);
        std::vector<int> expected;
        for (QLineEdit *field : window->inputFields()) {
            field->setFocus();
            QTest::keyClick(field, Qt::Key_F1);
            expected.push_back(helpNumber);
        }
        for (QPushButton *button : window->findChildren<QPushButton *>())
            if (button->property("Kind").toString() == QLatin1String("bkHelp")) {
                button->click();
                expected.push_back(helpNumber);
            }
        QCOMPARE(scope.recorder.helpTopics, expected);
    }

    void only_digits_and_the_point_are_typed_data() { every_calculator_data(); }
    void only_digits_and_the_point_are_typed()
    {
        QFETCH(QString, windowClass);
        RecordingScope scope;
        const auto window = shownWindow(windowClass);
        QVERIFY(window);
        for (QLineEdit *field : window->inputFields()) {
            field->setFocus();
            field->clear();
            const int before = scope.recorder.beeps;
            QTest::keyClick(field, Qt::Key_3);
            QTest::keyClick(field, Qt::Key_X);                    // a letter
            QTest::keyClick(field, Qt::Key_E, Qt::AltModifier);   // Alt with a letter no button takes
            QTest::keyClick(field, Qt::Key_Period);
            QTest::keyClick(field, Qt::Key_Minus);
            commit(field, QStringLiteral("\u00e9"));              // a dead key's é
            QTest::keyClick(field, Qt::Key_5);
            commit(field, QStringLiteral("2,"));                  // a digit passes, the comma not
            QCOMPARE(field->text(), QStringLiteral("3.52"));
            QCOMPARE(scope.recorder.beeps - before, 5);
        }
        QVERIFY(scope.recorder.faults.empty());
    }

    void every_field_has_the_caption_and_unit_its_form_gives_data() { every_calculator_data(); }
    void every_field_has_the_caption_and_unit_its_form_gives()
    {
        QFETCH(QString, windowClass);
        RecordingScope scope;
        const auto window = shownWindow(windowClass);
        QVERIFY(window);
        std::vector<QLineEdit *> fields = window->inputFields();
        fields.insert(fields.end(), window->resultFields().begin(), window->resultFields().end());
        QCOMPARE(fields.size(), window->calculator().inputs.size() + window->calculator().results.size());
        for (const QLineEdit *field : fields) {
            const QString caption = window->captionOf(field);
            QVERIFY2(!caption.isEmpty(), qPrintable(field->objectName()));
            QCOMPARE(field->accessibleName(), caption);
            // The unit is the text of a label of the form, standing right of its field.
            const QString unit = CalculatorWindow::unitOf(field);
            bool labelled = false;
            for (const QLabel *label : window->findChildren<QLabel *>())
                labelled = labelled || (label->text() == unit && label->parentWidget() == field->parentWidget() &&
                                        label->x() > field->geometry().right() &&
                                        qAbs(label->geometry().center().y() - field->geometry().center().y()) < 8);
            QVERIFY2(labelled, qPrintable(field->objectName() + QLatin1Char(' ') + unit));
        }
    }

    void a_worked_example_fills_exactly_the_result_fields_data() { every_calculator_data(); }
    void a_worked_example_fills_exactly_the_result_fields()
    {
        QFETCH(QString, windowClass);
        RecordingScope scope;
        const auto window = shownWindow(windowClass);
        QVERIFY(window);
        const auto example = workedExample(window->calculator().windowClass);
        QCOMPARE(example.size(), window->inputFields().size());
        for (std::size_t i = 0; i < example.size(); ++i)
            window->inputFields()[i]->setText(QString::fromStdU16String(std::u16string(example[i])));
        ResetFloatingPoint();
        const Outcome outcome = window->calculator().recalculate(example);
        QCOMPARE(outcome.kind, Outcome::Kind::Results);
        QCOMPARE(std::size_t(outcome.count), window->resultFields().size());
        for (const QLineEdit *result : window->resultFields())
            QVERIFY2(!result->text().isEmpty(), qPrintable(result->objectName()));
    }

    void the_title_is_silver_and_pressed_in_data()
    {
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("three-way 12 dB") << "Tzuvario4" << 24;
        QTest::newRow("two-way 18 dB") << "TZuvario5" << 24;
        QTest::newRow("sensitivity reduction") << "Tzuvario6" << 16;
    }
    void the_title_is_silver_and_pressed_in()
    {
        QFETCH(QString, windowClass);
        QFETCH(int, pixelSize);
        RecordingScope scope;
        const auto window = shownWindow(windowClass);
        QVERIFY(window);
        auto *title = window->findChild<TLabel3D *>(QStringLiteral("Label3D1"));
        QVERIFY(title);
        QCOMPARE(title->caption(), QStringLiteral("Zuvario Points 2.0"));
        // Offset -1 set first; the style it already has then changes nothing.
        QCOMPARE(title->offset(), -1);
        QCOMPARE(title->labelStyle(), TLabel3D::lsRaised);
        QVERIFY(!title->asButton());
        QCOMPARE(title->fontColor(), QColor(192, 192, 192));
        QCOMPARE(title->font().pixelSize(), pixelSize);
        QVERIFY(title->font().bold());
        // Shown whole on one line, not cut or wrapped.
        QVERIFY(QFontMetrics(title->font()).horizontalAdvance(title->caption()) <= title->width());
    }
};

ZP_UI_TEST_MAIN(EveryCalculatorTest)
#include "every_calculator_test.moc"
