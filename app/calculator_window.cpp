#include "calculator_window.h"

#include "numeric.h"
#include "platform.h"
#include "window_setup.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace zp {

namespace {

// A digit or the point typed without Ctrl, Alt or Meta (Shift is how some
// keyboards type digits): the field inserts it; Backspace deletes.
enum class PlainKey { None, Character, Backspace };

PlainKey plainKey(const QKeyEvent *key)
{
    if (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return PlainKey::None;
    if (key->key() == Qt::Key_Backspace)
        return PlainKey::Backspace;
    const QString text = key->text();
    if (text.size() == 1 && (text[0] == QLatin1Char('.') || (text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9'))))
        return PlainKey::Character;
    return PlainKey::None;
}

} // namespace

bool NumericKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);

    // Digits, the point and Backspace are carried out here, exactly as the
    // field would: its own key handling first tries every standard shortcut
    // on the key, which costs more than the whole recalculation.
    const PlainKey plain = plainKey(key);
    if (plain != PlainKey::None) {
        if (event->type() == QEvent::ShortcutOverride) {
            key->accept(); // the field takes the key: no shortcut fires
            return true;
        }
        auto *field = qobject_cast<QLineEdit *>(watched);
        if (field && !field->isReadOnly()) {
            if (plain == PlainKey::Backspace)
                field->backspace();
            else
                field->insert(key->text());
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;

    // Keys that type no character pass: navigation, Delete, Tab, function
    // keys, and Alt combinations (mnemonics).
    if (key->text().isEmpty() || key->key() == Qt::Key_Delete || key->key() == Qt::Key_Tab ||
        key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::AltModifier))
        return false;
    for (const char32_t typed : key->text().toUcs4())
        if (!FilterNumericKey(typed)) {
            platform().beep();
            return true;
        }
    return false;
}

CalculatorWindow::CalculatorWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
}

void CalculatorWindow::setUpCalculator(std::vector<QLineEdit *> inputs, std::vector<QLineEdit *> results,
                                       Recalculation recalculation)
{
    Q_ASSERT(inputs.size() <= std::size_t(kMaxInputs) && results.size() <= std::size_t(kMaxResults));
    inputs_ = std::move(inputs);
    results_ = std::move(results);
    recalculation_ = recalculation;

    auto *keyFilter = new NumericKeyFilter(this);
    for (QLineEdit *input : inputs_) {
        input->installEventFilter(keyFilter);
        connect(input, &QLineEdit::textChanged, this, &CalculatorWindow::recalculate);
    }
    for (QLineEdit *result : results_) {
        // Shows text only: no focus, no editing.
        result->setReadOnly(true);
        result->setEnabled(false);
    }
    setUpWindow(this);
}

void CalculatorWindow::recalculate()
{
    // QString keeps its text in UTF-16: the views below borrow it, copy nothing.
    std::array<QString, kMaxInputs> texts;
    std::array<std::u16string_view, kMaxInputs> views;
    const std::size_t count = std::min(inputs_.size(), texts.size());
    for (std::size_t i = 0; i < count; ++i) {
        texts[i] = inputs_[i]->text();
        views[i] = std::u16string_view(reinterpret_cast<const char16_t *>(texts[i].utf16()), std::size_t(texts[i].size()));
    }

    ResetFloatingPoint();
    Outcome outcome;
    try {
        outcome = recalculation_(InputTexts(views.data(), count));
    } catch (const ArithmeticFault &fault) {
        ResetFloatingPoint();
        // The results keep their texts: none was written before the fault.
        platform().showFault(this, QString::fromLatin1(fault.what()) + QLatin1Char('.'));
        return;
    }

    for (std::size_t i = 0; i < results_.size(); ++i) {
        const bool shown = outcome.kind == Outcome::Kind::Results && int(i) < outcome.count;
        const QString text = shown ? QString::fromLatin1(outcome.texts[i]) : QString();
        // A field whose text stays is left alone: no layout, no repaint.
        if (results_[i]->text() != text)
            results_[i]->setText(text);
    }
}

void CalculatorWindow::FormShow()
{
    if (inputs_.empty())
        return;
    inputs_.front()->setFocus(Qt::OtherFocusReason);
    inputs_.front()->selectAll();
}

void CalculatorWindow::showEvent(QShowEvent *event)
{
    if (!dressed_) {
        dressWindow(this);
        for (QLineEdit *result : results_) {
            // Result texts are plain ASCII digits: laying them out needs no
            // shaping, which is most of what setting a field's text costs.
            QFont font = result->font();
            font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::NoFontMerging));
            font.setKerning(false);
            result->setFont(font);
            // A flat white box with black text.
            result->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: black; border: 1px solid black; }"));
        }
        dressed_ = true;
    }
    // Centred on the screen whenever it is shown.
    centreOnScreen(this);
    QDialog::showEvent(event);
    FormShow();
    // Activation, which follows the show, can drop the selection: select again then.
    focusOnActivation_ = true;
}

bool CalculatorWindow::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate && focusOnActivation_) {
        focusOnActivation_ = false;
        FormShow();
    }
    return handled;
}

void CalculatorWindow::keyPressEvent(QKeyEvent *event)
{
    // There is no cancel button: Escape does not close the window.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace zp
