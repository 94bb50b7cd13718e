// All nine calculator windows of the program at once: they match the table of
// calculators the other checks rely on, and they hold up under a long run of
// random typing, pasting and deleting: the right fields follow every change,
// swallowed keys beep, and memory does not creep.
#include "app/application.h"
#include "app/calculator_window.h"
#include "app/calculators/calculators.h"
#include "core/numeric.h"
#include "ui_fixture.h"

#include <algorithm>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalBlocker>

#include <malloc.h>
#include <random>

using namespace zp;
using namespace zp::test;

namespace {

std::vector<CalculatorWindow *> calculatorWindows(const Application &program)
{
    std::vector<CalculatorWindow *> found;
    for (QWidget *w : program.windows())
        if (auto *calculator = qobject_cast<CalculatorWindow *>(w))
            found.push_back(calculator);
    return found;
}

// What the result fields must show for the inputs as they stand, or nothing
// when the recalculation faults (the fields then keep their texts).
std::optional<QStringList> expectedResults(const CalculatorWindow *window)
{
    std::vector<QString> texts;
    for (QLineEdit *input : window->inputFields())
        texts.push_back(input->text());
    std::vector<std::u16string_view> views;
    for (const QString &t : texts)
        views.emplace_back(reinterpret_cast<const char16_t *>(t.utf16()), std::size_t(t.size()));
    QStringList shown;
    try {
        ResetFloatingPoint();
        const Outcome outcome = window->calculator().recalculate(views);
        for (std::size_t i = 0; i < window->resultFields().size(); ++i)
            shown << (outcome.kind == Outcome::Kind::Results ? QString::fromStdString(outcome.texts[i]) : QString());
    } catch (const ArithmeticFault &) {
        return std::nullopt;
    }
    return shown;
}

QStringList shownResults(const CalculatorWindow *window)
{
    QStringList shown;
    for (QLineEdit *result : window->resultFields())
        shown << result->text();
    return shown;
}

// The heap a long run may add after its first thousand texts, over each half
// of the rest (4500 texts): caches of the allocator, the fonts and the
// clipboard settling add 60 to 90 kB in all, and now and then one block of
// 128 kB or more (taken from the system on its own) lands in one of the
// halves; a leak grows both alike, a mere 24 bytes per recalculation by some
// 105 kB each. So the smaller of the two halves' growths is held under the
// bound. Counted as the bytes allocated and not freed, not as resident
// memory, which also follows how the heap happens to be laid out and moves
// by a hundred kilobytes from run to run on a busy machine.
constexpr long kGrowthBoundKilobytes = 64;

long heapInUseKilobytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return long((heap.uordblks + heap.hblkhd) / 1024);
}

} // namespace

class AllCalculatorsTest : public QObject {
    Q_OBJECT

private slots:
    void every_field_is_named_by_its_label_for_screen_readers()
    {
        RecordingScope scope;
        Application program;
        QStringList unnamed;
        for (const CalculatorWindow *window : calculatorWindows(program)) {
            std::vector<QLineEdit *> fields = window->inputFields();
            fields.insert(fields.end(), window->resultFields().begin(), window->resultFields().end());
            for (const QLineEdit *field : fields)
                if (field->accessibleName().isEmpty() || field->accessibleDescription().isEmpty())
                    unnamed << QStringLiteral("%1.%2").arg(QString::fromLatin1(window->metaObject()->className()),
                                                          field->objectName());
        }
        QCOMPARE(unnamed, QStringList{});
        // Where the caption stands above its field.
        for (const CalculatorWindow *window : calculatorWindows(program))
            if (window->calculator().unit == "inductance_check") {
                QCOMPARE(window->resultFields()[0]->accessibleName(), QStringLiteral("Výsledná indukčnost"));
                QCOMPARE(window->resultFields()[1]->accessibleName(), QStringLiteral("Výsledný průměr drátu"));
            }
    }

    // The expected texts are taken from the very recalculation each window
    // calls, so this checks the wiring, not the digits: every change of any
    // field recalculates, the results land in their fields in order, a fault
    // leaves them as they were, the key filter swallows what it must (with a
    // beep each) and a long run does not leak. The digits themselves are fixed
    // by the calculator tests against worked examples and an independent model.
    void random_editing_shows_what_the_windows_own_recalculation_gives()
    {
        RecordingScope scope;
        Application program;
        std::mt19937 random(20261215);
        // Typed keys: the digits and the point pass; a letter, the comma,
        // the signs, "e" and the blank are swallowed with a beep.
        const QString typed = QStringLiteral("0123456789..0123456789..0123456789..a,-+e ");
        auto swallowed = [](QChar c) { return !(c.isDigit() || c == u'.'); };
        int expectedBeeps = 0;
        const QString pasted = QStringLiteral("0123456789.eE-+ ,xá");
        auto pick = [&](const QString &from) { return from[int(random() % unsigned(from.size()))]; };

        const auto windows = calculatorWindows(program);
        long baseline = 0, halfway = 0;
        int withResults = 0;
        constexpr int kTexts = 10000;
        for (int n = 0; n < kTexts; ++n) {
            CalculatorWindow *window = windows[std::size_t(n / 50) % windows.size()];
            if (n % 50 == 0) {
                window->show();
                QVERIFY(QTest::qWaitForWindowExposed(window));
            }
            QLineEdit *field = window->inputFields()[random() % window->inputFields().size()];
            field->setFocus();
            QStringList before = shownResults(window);
            switch (random() % 4) {
            case 0: { // type a short number
                field->selectAll();
                QString text;
                for (int i = int(random() % 6); i >= 0; --i)
                    text += pick(typed);
                const QString textBefore = field->text();
                QTest::keyClicks(field, text);
                QString kept;
                for (QChar c : text)
                    if (swallowed(c))
                        ++expectedBeeps;
                    else
                        kept += c;
                // The selection is replaced by what passed, up to the field's length.
                QCOMPARE(field->text(), kept.isEmpty() ? textBefore : kept.left(field->maxLength()));
                break;
            }
            case 1: { // paste any text, exponents and foreign characters included
                QString text;
                for (int i = int(random() % 12); i >= 0; --i)
                    text += pick(pasted);
                QGuiApplication::clipboard()->setText(text);
                field->selectAll();
                QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
                break;
            }
            case 2: // delete a character
                QTest::keyClick(field, Qt::Key_Backspace);
                break;
            default: // empty the field
                field->clear();
                break;
            }
            const std::optional<QStringList> expected = expectedResults(window);
            const QStringList shown = shownResults(window);
            if (expected)
                QCOMPARE(shown, *expected);
            else
                QCOMPARE(shown, before); // a fault leaves the results as they were
            withResults += !shown.front().isEmpty();
            for (const QString &text : shown)
                QVERIFY(text.size() <= 255);
            // A line edit keeps every edit for undo until its text is set
            // anew; that history is Qt's, so it is dropped here to see ours.
            {
                const QSignalBlocker quiet(field);
                field->setText(field->text());
            }
            if (n % 50 == 49)
                window->close();
            if (n == 1000)
                baseline = heapInUseKilobytes();
            if (n == (1000 + kTexts) / 2)
                halfway = heapInUseKilobytes();
        }
        const long firstHalf = halfway - baseline, secondHalf = heapInUseKilobytes() - halfway;
        const long growth = std::min(firstHalf, secondHalf);
        qInfo("the heap grew by %ld kB and %ld kB over two halves of %d texts", firstHalf, secondHalf, (kTexts - 1000) / 2);
#ifndef __SANITIZE_ADDRESS__ // the address sanitizer keeps freed memory in quarantine
        QVERIFY2(growth < kGrowthBoundKilobytes, qPrintable(QStringLiteral("the heap grew by %1 kB and %2 kB").arg(firstHalf).arg(secondHalf)));
#endif
        QVERIFY(scope.recorder.faults.size() > 0); // the pasted exponents reached the fault box
        QCOMPARE(scope.recorder.beeps, expectedBeeps);
        QVERIFY(expectedBeeps > 1000);
        QVERIFY2(withResults > kTexts / 10, qPrintable(QString::number(withResults)));
    }
};

ZP_UI_TEST_MAIN(AllCalculatorsTest)
#include "all_calculators_test.moc"
