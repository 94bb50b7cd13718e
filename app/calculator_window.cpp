#include "app/calculator_window.h"

#include "app/calculators/calculators.h"
#include "app/platform.h"
#include "app/recent_designs.h"
#include "app/sheet/copy_values.h"
#include "app/sheet/design_sheet.h"
#include "app/sheet/driver_choice.h"
#include "app/sheet/sheet_source.h"
#include "app/window_setup.h"
#include "core/numeric.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>
#include <QValidator>
#include <QWindow>

#include <functional>
#include <optional>

namespace zp {

namespace {

constexpr char32_t kBackspace = 8;
constexpr char32_t kEnter = 13;

// No Ctrl, Alt or Meta (Shift is how some keyboards type digits).
bool plainModifiers(const QKeyEvent *key)
{
    return !(key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
}

// The character a key press types when it is one that the numeric key filter passes.
std::optional<char32_t> passingCharacter(const QKeyEvent *key)
{
    const QString text = key->text();
    if (text.size() != 1)
        return std::nullopt;
    return FilterNumericKey(text[0].unicode());
}

bool filterKey(QLineEdit *field, QKeyEvent *key)
{
    // Digits, the point and Backspace are carried out here, exactly as the
    // field would: its own key handling first tries every standard shortcut
    // on the key, which costs more than the whole recalculation.
    const std::optional<char32_t> typed = passingCharacter(key);
    if (typed && *typed != kEnter && plainModifiers(key)) {
        if (key->type() == QEvent::ShortcutOverride) {
            key->accept(); // the field takes the key: no shortcut fires
            return true;
        }
        if (!field || field->isReadOnly())
            return false;
        if (*typed == kBackspace)
            field->backspace();
        else
            field->insert(QChar(char16_t(*typed)));
        return true;
    }
    if (key->type() != QEvent::KeyPress)
        return false;

    // Keys that type no character pass: navigation, Delete, Tab, function keys.
    if (key->text().isEmpty() || key->key() == Qt::Key_Delete || key->key() == Qt::Key_Tab ||
        key->key() == Qt::Key_Backtab)
        return false;
    // Everything else that would type is filtered. An Alt combination arrives
    // here only when no button's mnemonic took it: it types nothing either.
    for (const char32_t character : key->text().toUcs4())
        if (!FilterNumericKey(character)) {
            platform().beep();
            return true;
        }
    return false;
}

// Text that an input method commits (dead keys, compose sequences) is typed
// text: the characters the filter passes go in, the rest are swallowed with a beep.
bool filterInputMethod(QObject *field, QInputMethodEvent *event)
{
    const QString committed = event->commitString();
    QString kept;
    for (const char32_t character : committed.toUcs4()) {
        const std::optional<char32_t> typed = FilterNumericKey(character);
        if (typed && *typed != kBackspace && *typed != kEnter)
            kept += QChar(char16_t(character));
    }
    if (kept.size() == committed.size())
        return false;
    platform().beep();
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QCoreApplication::sendEvent(field, &filtered);
    return true;
}

// A paste that the field's length cuts may end in the first half of a
// character pair (an emoji, say): the field keeps such a pair whole or not at all.
class WholeCharacters : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &position) const override
    {
        for (qsizetype i = 0; i < input.size(); ++i) {
            const bool pairBroken = input[i].isHighSurrogate()
                ? i + 1 == input.size() || !input[i + 1].isLowSurrogate()
                : input[i].isLowSurrogate() && (i == 0 || !input[i - 1].isHighSurrogate());
            if (pairBroken) {
                input.remove(i, 1);
                if (position > i)
                    --position;
                --i;
            }
        }
        return Acceptable;
    }
};

// Runs `action` once the window is on the screen: at once when it is, else
// when it is next shown (a design opened for a calculator that runs later).
class WhenShown : public QObject {
public:
    static void run(QWidget &window, std::function<void()> action)
    {
        if (window.isVisible()) {
            QTimer::singleShot(0, &window, std::move(action));
            return;
        }
        window.installEventFilter(new WhenShown(window, std::move(action)));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            // After the show has settled: a box over a window that is still being shown lands anywhere.
            QTimer::singleShot(0, watched, std::move(action_));
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    WhenShown(QWidget &window, std::function<void()> action) : QObject(&window), action_(std::move(action)) {}
    std::function<void()> action_;
};

} // namespace

QString differingResultsNote()
{
    return QCoreApplication::translate("zp::CalculatorWindow",
                                       "Výsledky se liší od uložených v souboru: program mezitím mohl opravit některé pravidlo.");
}

bool NumericKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        return filterKey(qobject_cast<QLineEdit *>(watched), static_cast<QKeyEvent *>(event));
    case QEvent::InputMethod:
        return filterInputMethod(watched, static_cast<QInputMethodEvent *>(event));
    default:
        return QObject::eventFilter(watched, event);
    }
}

CalculatorWindow::CalculatorWindow(const Calculator &calculator, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      calculator_(calculator)
{
}

void CalculatorWindow::setUpCalculator()
{
    auto field = [this](std::string_view name) {
        auto *found = findChild<QLineEdit *>(nameText(name));
        // A row naming a field its form lacks is a fault of the program itself.
        if (!found)
            qFatal("%s: the form has no field %.*s", metaObject()->className(), int(name.size()), name.data());
        return found;
    };
    for (std::string_view name : calculator_.inputs)
        inputs_.push_back(field(name));
    for (std::string_view name : calculator_.results)
        results_.push_back(field(name));
    // The design as the form leaves the fields.
    design_.calculator = &calculator_;
    for (const QLineEdit *input : inputs_)
        design_.inputs.push_back(input->text().toStdU16String());
    for (const QLineEdit *result : results_)
        design_.results.push_back(result->text().toStdString());
    design_.drivers.resize(calculator_.drivers.size());

    auto *keyFilter = new NumericKeyFilter(this);
    auto *wholeCharacters = new WholeCharacters(this);
    for (QLineEdit *input : inputs_) {
        input->installEventFilter(keyFilter);
        input->setValidator(wholeCharacters);
        connect(input, &QLineEdit::textChanged, this, &CalculatorWindow::recalculate);
        connect(input, &QLineEdit::textChanged, this, &CalculatorWindow::markDesignChanged);
    }
    resultCapacity_.assign(results_.size(), 0); // until the fields have their fonts
    for (QLineEdit *result : results_) {
        // Shows text only: no focus, no editing.
        result->setReadOnly(true);
        result->setEnabled(false);
    }
    setUpWindow(this);
    // F5 types no character: the key filter lets it through to the window.
    auto *sheetKey = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(sheetKey, &QShortcut::activated, this, &CalculatorWindow::showDesignSheet);
    auto *copyKey = new QShortcut(QKeySequence(Qt::Key_F6), this);
    connect(copyKey, &QShortcut::activated, this, [this] { copyValues(sheetPage(calculator_, stateOf(design_), kDefaultSeries), false); });
    auto *saveKey = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(saveKey, &QShortcut::activated, this, [this] { saveDesign(this); });
    auto *openKey = new QShortcut(QKeySequence(Qt::Key_F3), this);
    connect(openKey, &QShortcut::activated, this, &CalculatorWindow::openDesignAsked);
}

QString CalculatorWindow::captionOf(const QLineEdit *field) const
{
    for (const QLabel *label : findChildren<QLabel *>())
        if (label->buddy() == field)
            return label->text();
    return {};
}

QString CalculatorWindow::unitOf(const QLineEdit *field) { return field->accessibleDescription(); }

void CalculatorWindow::readInputs(FieldTexts &into) const
{
    into.count = std::min(inputs_.size(), into.texts.size());
    for (std::size_t i = 0; i < into.count; ++i) {
        into.texts[i] = inputs_[i]->text();
        // QString keeps its text in UTF-16: the view borrows it.
        into.views[i] = std::u16string_view(reinterpret_cast<const char16_t *>(into.texts[i].utf16()),
                                            std::size_t(into.texts[i].size()));
    }
}

void CalculatorWindow::recalculate()
{
    runRecalculation();
    emit recalculated();
    if (!design_.fault.empty())
        platform().showFault(this, QString::fromStdString(design_.fault));
}

void CalculatorWindow::runRecalculation()
{
    FieldTexts texts;
    readInputs(texts);
    const Guarded<Outcome> run = guarded(calculator_.recalculate, texts.inputs());
    for (std::size_t i = 0; i < texts.count && i < design_.inputs.size(); ++i)
        design_.inputs[i].assign(texts.views[i]);
    design_.fault = run.fault;
    // After a fault the results keep their texts: none was written before it.
    if (!run.value)
        return;
    const Outcome &outcome = *run.value;

    for (std::size_t i = 0; i < results_.size(); ++i) {
        const bool shown = outcome.kind == Outcome::Kind::Results && int(i) < outcome.count;
        if (shown)
            design_.results[i] = outcome.texts[i];
        else
            design_.results[i].clear();
        const QString text = shown ? QString::fromLatin1(outcome.texts[i]) : QString();
        // A field whose text stays is left alone: no layout, no repaint.
        if (results_[i]->text() != text) {
            results_[i]->setText(text);
            // A text wider than its field shows its beginning, as a result is
            // read; moving the cursor costs a relayout, so only such a text pays.
            if (text.size() > resultCapacity_[i])
                results_[i]->setCursorPosition(0);
        }
    }
}

void CalculatorWindow::showDesignSheet()
{
    if (!sheet_) {
        readDrivers();
        sheet_ = new DesignSheet(*this, calculator_, design_);
        connect(this, &CalculatorWindow::recalculated, sheet_, &DesignSheet::designChanged);
        connect(sheet_, &DesignSheet::seriesChosen, this, &CalculatorWindow::setSeries);
        connect(sheet_, &DesignSheet::curvesChosen, this, &CalculatorWindow::setCurves);
        connect(sheet_, &DesignSheet::powerChosen, this, &CalculatorWindow::setAmplifierPower);
        connect(sheet_, &DesignSheet::coilsChosen, this, &CalculatorWindow::setCoils);
        connect(sheet_, &DesignSheet::coilDesignAsked, this, &CalculatorWindow::openCoilDesign);
        connect(sheet_, &DesignSheet::tolerancesChosen, this, &CalculatorWindow::setTolerances);
        connect(sheet_, &DesignSheet::targetLevelChosen, this, &CalculatorWindow::setTargetLevel);
        connect(sheet_, &DesignSheet::driverChosen, this, &CalculatorWindow::setDriver);
        connect(sheet_, &DesignSheet::baffleChosen, this, &CalculatorWindow::setBaffle);
        connect(sheet_, &DesignSheet::saveAsked, this, [this] { saveDesign(sheet_); });
        // A minimised sheet is still open.
        connect(sheet_, &DesignSheet::shownChanged, this, [this] { design_.sheetOpen = sheet_->isVisible(); });
        showDesignInTitle();
    }
    sheet_->showBeside();
}

void CalculatorWindow::readDrivers() const
{
    if (driversRead_)
        return;
    driversRead_ = true;
    design_.drivers = rememberedDrivers(calculator_);
    makeAcoustics(design_.drivers, design_.baffle);
}

void CalculatorWindow::setSeries(Series series)
{
    if (series == design_.series)
        return;
    design_.series = series;
    markDesignChanged();
    if (sheet_)
        sheet_->seriesChanged();
}

void CalculatorWindow::setCurves(CurveSet curves)
{
    if (curves == design_.curves)
        return;
    design_.curves = curves;
    markDesignChanged();
    if (sheet_)
        sheet_->curvesChanged();
}

void CalculatorWindow::setAmplifierPower(double watts)
{
    if (watts == design_.amplifierPower)
        return;
    design_.amplifierPower = watts;
    markDesignChanged();
    if (sheet_)
        sheet_->powerChanged();
}

void CalculatorWindow::setCoils(const wound_coil::CoilChoice &coils)
{
    if (coils == design_.coils)
        return;
    design_.coils = coils;
    markDesignChanged();
    if (sheet_)
        sheet_->coilsChanged();
}

void CalculatorWindow::openCoilDesign(const std::vector<std::u16string> &inputs)
{
    if (!coilDesigner_)
        return;
    coilDesigner_->openDesign(designOf(coilDesigner_->calculator(), inputs), WrittenBy{}, QString());
    // Over the sheet that asked: the window system keeps it above.
    QWidget *over = sheet_ && sheet_->isVisible() ? static_cast<QWidget *>(sheet_) : this;
    over->winId();
    coilDesigner_->winId();
    coilDesigner_->windowHandle()->setTransientParent(over->windowHandle());
    coilDesigner_->exec();
}

void CalculatorWindow::setTolerances(PartTolerances tolerances)
{
    if (tolerances == design_.tolerances)
        return;
    design_.tolerances = tolerances;
    markDesignChanged();
    if (sheet_)
        sheet_->tolerancesChanged();
}

void CalculatorWindow::setTargetLevel(std::optional<double> decibels)
{
    if (decibels == design_.targetLevel)
        return;
    design_.targetLevel = decibels;
    markDesignChanged();
    if (sheet_)
        sheet_->targetLevelChanged();
}

void CalculatorWindow::setDriver(std::size_t band, Driver driver)
{
    readDrivers();
    makeLoad(driver, calculator_.drivers[band]);
    makeAcoustics(driver, design_.baffle);
    design_.drivers[band] = std::move(driver);
    rememberDriver(calculator_, band, design_.drivers[band]);
    markDesignChanged();
    if (sheet_)
        sheet_->driverChanged(band);
}

void CalculatorWindow::setDrivers(std::vector<Driver> drivers)
{
    drivers.resize(calculator_.drivers.size());
    for (std::size_t band = 0; band < drivers.size(); ++band)
        makeLoad(drivers[band], calculator_.drivers[band]);
    makeAcoustics(drivers, design_.baffle);
    design_.drivers = std::move(drivers);
    driversRead_ = true;
    if (sheet_)
        sheet_->driversChanged();
}

void CalculatorWindow::setBaffle(std::optional<Baffle> baffle)
{
    if (baffle == design_.baffle)
        return;
    readDrivers();
    design_.baffle = baffle;
    makeAcoustics(design_.drivers, design_.baffle);
    markDesignChanged();
    if (sheet_)
        sheet_->baffleChanged();
}

bool CalculatorWindow::saveDesign(QWidget *over)
{
    readDrivers();
    const QString proposed = designPath_.isEmpty()
        ? QDir::home().filePath(proposedDesignName(windowTitle(), QDate::currentDate()))
        : designPath_;
    const QString path = platform().askSaveFileName(over, proposed);
    if (path.isEmpty())
        return false;
    if (const QString error = saveDesignFile(path, design_); !error.isEmpty()) {
        platform().showFault(over, error);
        return false;
    }
    setDesignPath(path);
    rememberDesign(path);
    return true;
}

void CalculatorWindow::openDesign(const Design &design, const WrittenBy &written, const QString &path)
{
    // All texts first, then one recalculation: field by field, a mix of the
    // old and the new texts could stop on a fault that neither design has.
    for (std::size_t i = 0; i < inputs_.size() && i < design.inputs.size(); ++i) {
        const QSignalBlocker quiet(inputs_[i]);
        inputs_[i]->setText(QString::fromStdU16String(design.inputs[i]));
    }
    design_.series = design.series;
    design_.curves = design.curves;
    design_.amplifierPower = design.amplifierPower;
    design_.coils = design.coils;
    design_.tolerances = design.tolerances;
    design_.targetLevel = design.targetLevel;
    design_.drivers = design.drivers;
    design_.drivers.resize(calculator_.drivers.size());
    design_.baffle = design.baffle;
    for (std::size_t band = 0; band < design_.drivers.size(); ++band)
        makeLoad(design_.drivers[band], calculator_.drivers[band]);
    makeAcoustics(design_.drivers, design_.baffle);
    driversRead_ = true;
    runRecalculation();
    if (sheet_)
        sheet_->showChoices();
    emit recalculated();
    if (!design_.fault.empty())
        platform().showFault(this, QString::fromStdString(design_.fault));
    setDesignPath(path);

    const QPointer<CalculatorWindow> shown(this);
    if (written.results && *written.results != currentResults(design_))
        WhenShown::run(*this, [shown] {
            if (shown)
                platform().showNote(shown, differingResultsNote());
        });
    if (design.sheetOpen)
        WhenShown::run(*this, [shown] {
            if (shown && shown->isVisible())
                shown->showDesignSheet();
        });
}

void CalculatorWindow::setDesignPath(const QString &path)
{
    designPath_ = path;
    designChanged_ = false;
    setWindowFilePath(path); // for the window system; the caption is set and stays
    showDesignInTitle();
}

void CalculatorWindow::markDesignChanged()
{
    if (designChanged_ || designPath_.isEmpty())
        return;
    designChanged_ = true;
    showDesignInTitle();
}

void CalculatorWindow::showDesignInTitle()
{
    if (!sheet_)
        return;
    QString title = tr("Návrhový list – %1").arg(windowTitle());
    if (!designPath_.isEmpty())
        title += QStringLiteral(" – ") + QFileInfo(designPath_).fileName() + QStringLiteral("[*]");
    sheet_->setWindowTitle(title);
    sheet_->setWindowModified(designChanged_);
}

void CalculatorWindow::hideEvent(QHideEvent *event)
{
    // The sheet belongs to the calculator: it closes with it.
    if (sheet_)
        sheet_->close();
    QDialog::hideEvent(event);
}

void CalculatorWindow::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.addAction(tr("Návrhový list…\tF5"), this, &CalculatorWindow::showDesignSheet);
    menu.addAction(tr("Kopírovat hodnoty\tF6"), this,
                   [this] { copyValues(sheetPage(calculator_, stateOf(design_), kDefaultSeries), false); });
    menu.addSeparator();
    menu.addAction(tr("Uložit návrh…\tF2"), this, [this] { saveDesign(this); });
    menu.addAction(tr("Otevřít návrh…\tF3"), this, &CalculatorWindow::openDesignAsked);
    menu.exec(event->globalPos());
}

void CalculatorWindow::openOpenedCalculator()
{
    // Over this window: the window system keeps it above.
    winId();
    opened_->winId();
    opened_->windowHandle()->setTransientParent(windowHandle());
    opened_->exec();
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
        // How many characters each result field surely shows whole: digits
        // are its widest characters; the frame and margins take a few pixels.
        resultCapacity_.clear();
        for (const QLineEdit *result : results_)
            resultCapacity_.push_back(std::max(0, (result->width() - 8) / result->fontMetrics().horizontalAdvance(QLatin1Char('0'))));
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

void CalculatorWindow::changeEvent(QEvent *event)
{
    // Another language: the form's texts, the names the fields take from
    // their captions, the pictures with words and the sheet's title, which
    // holds the caption.
    if (event->type() == QEvent::LanguageChange) {
        retranslateForm();
        nameFieldsByTheirCaptions(this);
        if (dressed_)
            loadPictures(this);
        showDesignInTitle();
    }
    QDialog::changeEvent(event);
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
