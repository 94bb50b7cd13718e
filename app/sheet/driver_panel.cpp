/*
 * Builds and runs the group box where the driver of each band and the baffle are set. An edit by
 * the user reaches changed(), which refreshes the band's look, composes a Driver from the widgets
 * and emits driverEdited; the baffle's fields go through baffleChanged() to baffleEdited. In the
 * other direction showDrivers() writes design_ into the widgets with their signals blocked, so
 * that showing a design is not taken for an edit. Refused input is coloured and explained in a
 * tool tip, while the design's earlier value stays in force.
 */
#include "app/sheet/driver_panel.h"

#include "app/calculators/calculators.h"
#include "app/platform.h"
#include "app/qt_text.h"
#include "app/sheet/sheet_drivers.h"
#include "calc/bands.h"
#include "calc/calculator_table.h"
#include "calc/sheet_analysis.h"
#include "core/recalculation.h"
#include "calc/sheet_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStackedWidget>

#include <cmath>

namespace zp {

namespace {

// The kinds in the order of the combo box, which is that of Driver::Kind.
const char *const kKinds[] = {QT_TRANSLATE_NOOP("zp::DriverPanel", "nominální"), QT_TRANSLATE_NOOP("zp::DriverPanel", "model"),
                              QT_TRANSLATE_NOOP("zp::DriverPanel", "měření")};

// Each of the model's numbers: its caption, its unit, and where it stands
// in the two lines (the coil's numbers above, the resonance's below).
struct NumberField {
    // The caption also ends the field's object name, after the band's name, so changing one
    // renames the widget.
    const char *caption;
    const char *unit;
    int line, column;
};
// The position in this table is the number's index throughout: kTabOrder, kResonance, kSecondCoil,
// kModelNumbers, Band::numbers and ModelFault::number count the same way. Moving an entry means
// changing them together.
constexpr NumberField kNumberFields[] = {
    {"Re", "Ohm", 0, 0}, {"Le", "mH", 0, 1}, {"fs", "Hz", 1, 0}, {"Qms", "", 1, 1},
    {"Qes", "", 1, 2},   {"R2", "Ohm", 0, 2}, {"L2", "mH", 0, 3}, {"dB", "", 1, 3},
};
// Focus goes through them line by line.
constexpr std::size_t kTabOrder[] = {0, 1, 5, 6, 2, 3, 4, 7};
// fs, Qms and Qes by their index in kNumberFields; driverOf drops the three together when one of
// them is missing.
constexpr std::size_t kResonance[] = {2, 3, 4};
constexpr std::size_t kSecondCoil[] = {5, 6};
constexpr int kMaximumNumberLength = 12;

// Each measurement file's button and the accessible names of its controls: the .zma's, then the .frd's.
struct FileTexts {
    const char *choose, *chooseName, *fileName, *dropName;
};
// The index is the file's slot, 0 for .zma and 1 for .frd, the same as in Band::measurements,
// choose, files and drop.
constexpr FileTexts kFileTexts[] = {
    {QT_TRANSLATE_NOOP("zp::DriverPanel", "Impedance (.zma)…"), QT_TRANSLATE_NOOP("zp::DriverPanel", "%1: zvolit soubor impedance"),
     QT_TRANSLATE_NOOP("zp::DriverPanel", "%1: soubor impedance"), QT_TRANSLATE_NOOP("zp::DriverPanel", "%1: odebrat soubor impedance")},
    {QT_TRANSLATE_NOOP("zp::DriverPanel", "Odezva (.frd)…"), QT_TRANSLATE_NOOP("zp::DriverPanel", "%1: zvolit soubor odezvy"),
     QT_TRANSLATE_NOOP("zp::DriverPanel", "%1: soubor odezvy"), QT_TRANSLATE_NOOP("zp::DriverPanel", "%1: odebrat soubor odezvy")},
};
const char kNoFile[] = QT_TRANSLATE_NOOP("zp::DriverPanel", "žádný soubor");
// The attenuator's choices: automatic, on, off.
const char *const kAttenuatorChoices[] = {QT_TRANSLATE_NOOP("zp::DriverPanel", "útlum samočinně"),
                                          QT_TRANSLATE_NOOP("zp::DriverPanel", "útlum zapnout"),
                                          QT_TRANSLATE_NOOP("zp::DriverPanel", "útlum vypnout")};

// A number as the calculators take it: digits and at most one decimal point.
struct NumberText {
    // Empty without refused means nothing was typed, which callers may take as a default; empty
    // with refused means the text has to be marked.
    std::optional<double> value;
    bool refused = false; // a text that is not a number
};
// Takes "12", "12.", "12.5" and ".5", but not a lone ".", a sign or an exponent. An empty text
// gives no value and is not refused, so each caller decides what emptiness means.
NumberText readNumber(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    if (text.isEmpty())
        return {};
    if (!digits.match(text).hasMatch())
        return {std::nullopt, true};
    const double value = text.toDouble(); // QString reads a decimal point, whatever the locale
    // A run of digits too long for a double overflows to infinity, which the pattern alone would
    // let through.
    if (!std::isfinite(value))
        return {std::nullopt, true};
    return {value, false};
}

// The shortest text that reads back to the same double, so a number shown in a field and read
// again does not count as a change.
QString numberText(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

// A place's number (mm): digits with a decimal point, a minus before them
// ("-" or "−"); empty is 0.
NumberText readSignedNumber(QString text)
{
    // Both the keyboard's hyphen and the typographic minus count. The sign is cut off and the rest
    // goes to readNumber, so "-12.5" is read as 12.5 and then negated, while "--5" leaves "-5" and
    // is refused.
    const bool negative = text.startsWith(u'-') || text.startsWith(QChar(0x2212));
    if (negative)
        text.remove(0, 1);
    // A minus on its own is refused, while a field left empty is a valid 0.
    if (text.isEmpty())
        return {negative ? std::nullopt : std::optional(0.0), negative};
    NumberText read = readNumber(text);
    if (read.value && negative)
        *read.value = -*read.value;
    return read;
}

QString refusedNumber(const QString &text) { return DriverPanel::tr("„%1“ není číslo: číslice, desetinná tečka „.“ a znaménko „−“").arg(text); }

// An empty reason clears both the tip and the colour, so callers run this on good fields too and
// no old mark is left behind.
void markRefused(QLineEdit *edit, const QString &why)
{
    edit->setToolTip(why);
    edit->setStyleSheet(why.isEmpty() ? QString() : QStringLiteral("QLineEdit { background: #ffd8d8; }"));
}

constexpr double kProposedBaffle[] = {250, 400}; // mm, offered when the baffle is switched on with no size

// Aligned with kNumberFields. The first entry is null because Re is a plain double and not an
// optional; callers treat index 0 apart and must not go through this table for it.
std::optional<double> DriverModel::*const kModelNumbers[] = {
    nullptr, &DriverModel::le, &DriverModel::fs, &DriverModel::qms, &DriverModel::qes,
    &DriverModel::r2, &DriverModel::l2, &DriverModel::sensitivity};

} // namespace

DriverPanel::DriverPanel(const Calculator &row, const Design &design, QWidget *parent)
    : QGroupBox(parent), row_(row), design_(design), bands_(row.drivers.size())
{
    translate_([this] { setTitle(tr("Reproduktory")); });
    setObjectName(QStringLiteral("drivers"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(8, 4, 8, 4);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(2, 1);
    for (std::size_t i = 0; i < bands_.size(); ++i)
        buildBand(i, qtText(bandName(row.drivers[i])));
    buildBaffle(int(bands_.size()) * 3);
}

// Makes a band's widgets and wires them to changed(). The order matters twice: creation sets the
// Tab order, and the closing showChoice reads nearly everything made here, so it has to come last.
void DriverPanel::buildBand(std::size_t index, const QString &name)
{
    Band &band = bands_[index];
    auto *grid = static_cast<QGridLayout *>(layout());
    const int line = int(index) * 3; // the kind's page on two lines, where the driver stands on the third
    auto *caption = new QLabel(this);
    caption->setStyleSheet(QStringLiteral("font-weight: bold"));
    band.kind = new QComboBox(this);
    band.kind->setObjectName(name + QStringLiteral("Kind"));
    // Items are added without text, which the lambda given to translate_ fills in. Their number
    // and order must match Driver::Kind, since driverOf casts the combo's index straight to it.
    for (std::size_t k = 0; k < std::size(kKinds); ++k)
        band.kind->addItem(QString());
    caption->setBuddy(band.kind);
    grid->addWidget(caption, line, 0);
    grid->addWidget(band.kind, line, 1);

    // The pages are added in the order nominal, model, measured, because showChoice uses the
    // combo's index as the page number.
    band.pages = new QStackedWidget(this);
    auto *nominal = new QLabel(band.pages);
    nominal->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    nominal->setEnabled(false);
    band.pages->addWidget(nominal);
    band.pages->addWidget(modelPage(index, name));
    band.pages->addWidget(measuredPage(index, name));
    grid->addWidget(band.pages, line, 2, 2, 1);
    // The attenuator of a crossover's band, under its kind, after its page in the focus's order: automatic (on
    // where the driver is louder than the target level), on or off.
    band.attenuator = new QComboBox(this);
    band.attenuator->setObjectName(name + QStringLiteral("Attenuator"));
    for (std::size_t c = 0; c < std::size(kAttenuatorChoices); ++c)
        band.attenuator->addItem(QString());
    // With a single band the box is hidden but still exists, so driverOf and showDrivers can use
    // it without asking.
    band.attenuator->setVisible(row_.drivers.size() > 1);
    // Connected after the items are in: adding the first one moves the current index from -1 to 0,
    // and the signal would call changed() while the rated power field, which driverOf reads, has
    // not been made.
    connect(band.attenuator, &QComboBox::currentIndexChanged, this, [this, index] { changed(index); });

    // The driver's own rating under its kind, whatever the kind: what it
    // receives of a program is held against it.
    auto *ratedPower = new QHBoxLayout;
    ratedPower->setSpacing(6);
    auto *peCaption = new QLabel(QStringLiteral("Pe [W]"), this);
    band.ratedPower = new QLineEdit(this);
    band.ratedPower->setObjectName(name + QStringLiteral("Pe"));
    // Collects the texts that depend on the language, so that changeEvent can apply them again.
    // The band is looked up by index when the lambda runs.
    translate_([this, index, caption, nominal] {
        Band &b = bands_[index];
        const QString shown = shownName(index);
        // The ampersand makes the first letter a shortcut, which moves focus to the kind's combo
        // box through the buddy set above.
        caption->setText(QStringLiteral("&") + shown);
        b.kind->setAccessibleName(tr("%1: druh reproduktoru").arg(shown));
        for (std::size_t k = 0; k < std::size(kKinds); ++k)
            b.kind->setItemText(int(k), tr(kKinds[k]));
        nominal->setText(tr("odpor zapsaný v kalkulačce"));
        b.attenuator->setAccessibleName(tr("%1: útlumový článek").arg(shown));
        for (std::size_t c = 0; c < std::size(kAttenuatorChoices); ++c)
            b.attenuator->setItemText(int(c), tr(kAttenuatorChoices[c]));
        b.ratedPower->setAccessibleName(tr("%1: Pe [W], jmenovitý výkon reproduktoru").arg(shown));
    });
    band.ratedPower->setMaxLength(kMaximumNumberLength);
    band.ratedPower->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("000.000")) + 10);
    peCaption->setBuddy(band.ratedPower);
    ratedPower->addWidget(peCaption);
    ratedPower->addWidget(band.ratedPower);
    ratedPower->addStretch();
    ratedPower->addWidget(band.attenuator);
    grid->addLayout(ratedPower, line + 1, 0, 1, 2);
    // textEdited is sent for typing but not for setText, so showDrivers can fill the field without
    // a signal coming back. The rating has its own slot because a refused Pe must not be told on.
    connect(band.ratedPower, &QLineEdit::textEdited, this, [this, index] { ratedPowerEdited(index); });
    // Where the driver stands, on the line below: after Pe in the Tab order too.
    grid->addWidget(placementPage(index, name), line + 2, 1, 1, 2);

    // Like the attenuator, connected once the items are in, and here also after the pages and the
    // placement fields that changed() reads.
    connect(band.kind, &QComboBox::currentIndexChanged, this, [this, index] { changed(index); });
    showChoice(index);
}

// Lays out the model's eight numbers in two lines, with the compensation at the end of the coil's
// line. The fields are put into Band::numbers by their index in kNumberFields, whatever the order
// they are made in.
QWidget *DriverPanel::modelPage(std::size_t index, const QString &name)
{
    Band &band = bands_[index];
    auto *page = new QWidget(band.pages);
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    const int width = fontMetrics().horizontalAdvance(QStringLiteral("000.000")) + 10;
    // Looser than readNumber, since it has to let half-typed texts through: a lone "." can be
    // typed here and is then marked as refused by showChoice.
    auto *validator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*\\.?[0-9]*")), page);
    // Qt's Tab order follows the order of creation, so the loop runs in focus order and the grid
    // position comes from the table instead.
    for (const std::size_t n : kTabOrder) {
        const NumberField &field = kNumberFields[n];
        const QString unit = QString::fromUtf8(field.unit);
        const QString caption = QString::fromUtf8(field.caption) + (unit.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(unit));
        auto *label = new QLabel(caption, page);
        auto *edit = new QLineEdit(page);
        edit->setObjectName(name + QString::fromUtf8(field.caption));
        edit->setMaxLength(kMaximumNumberLength);
        edit->setValidator(validator);
        edit->setFixedWidth(width);
        label->setBuddy(edit);
        translate_([this, index, n, label, edit, caption] {
            // Index 7 is dB, whose short caption says too little; its tip and accessible name
            // spell out the measuring conditions.
            if (n == 7) {
                const QString sensitivity = tr("citlivost v dB při 2.83 V / 1 m");
                label->setToolTip(sensitivity);
                edit->setAccessibleName(shownName(index) + QStringLiteral(": ") + sensitivity);
            } else {
                edit->setAccessibleName(shownName(index) + QStringLiteral(": ") + caption);
            }
        });
        // Each number takes two grid columns, label and field: L2 in column 3 lands in 6 and 7,
        // which leaves 8 for the compensation.
        grid->addWidget(label, field.line, field.column * 2, Qt::AlignRight);
        grid->addWidget(edit, field.line, field.column * 2 + 1);
        band.numbers[n] = edit;
        connect(edit, &QLineEdit::textEdited, this, [this, index] { changed(index); });
        // The compensation after the coil's numbers, in the order focus takes.
        if (n == 6) {
            band.compensation = new QCheckBox(page);
            band.compensation->setObjectName(name + QStringLiteral("Compensation"));
            translate_([this, index, box = band.compensation] { box->setAccessibleName(tr("%1: kompenzace impedance").arg(shownName(index))); });
            grid->addWidget(band.compensation, 0, 8);
            connect(band.compensation, &QCheckBox::toggled, this, [this, index] { changed(index); });
        }
    }
    grid->setColumnStretch(8, 1);
    return page;
}

// Lays out one row per measurement file, with a choose button, the file's text and a remove
// button, and puts each file's options beside it. The file's text is written by showUse, which
// knows whether the load could use the file.
QWidget *DriverPanel::measuredPage(std::size_t index, const QString &name)
{
    Band &band = bands_[index];
    auto *page = new QWidget(band.pages);
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    for (std::size_t f = 0; f < 2; ++f) {
        band.choose[f] = new QPushButton(page);
        band.choose[f]->setObjectName(name + (f == 0 ? QStringLiteral("Zma") : QStringLiteral("Frd")));
        band.files[f] = new QLabel(tr(kNoFile), page);
        band.files[f]->setObjectName(name + (f == 0 ? QStringLiteral("ZmaFile") : QStringLiteral("FrdFile")));
        // A long name is cut, not widening the sheet; the whole text is its tip.
        band.files[f]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        band.drop[f] = new QPushButton(page);
        band.drop[f]->setObjectName(name + (f == 0 ? QStringLiteral("ZmaDrop") : QStringLiteral("FrdDrop")));
        translate_([this, index, f] {
            Band &b = bands_[index];
            const QString shown = shownName(index);
            b.choose[f]->setText(tr(kFileTexts[f].choose));
            b.choose[f]->setAccessibleName(tr(kFileTexts[f].chooseName).arg(shown));
            b.files[f]->setAccessibleName(tr(kFileTexts[f].fileName).arg(shown));
            b.drop[f]->setText(tr("Odebrat"));
            b.drop[f]->setAccessibleName(tr(kFileTexts[f].dropName).arg(shown));
        });
        grid->addWidget(band.choose[f], int(f), 0);
        grid->addWidget(band.files[f], int(f), 1);
        grid->addWidget(band.drop[f], int(f), 2);
        // The slot number goes along with the band, so one pair of methods serves both files: 0
        // leads to the impedance, 1 to the response.
        connect(band.choose[f], &QPushButton::clicked, this, [this, index, f] { chooseFile(index, f); });
        connect(band.drop[f], &QPushButton::clicked, this, [this, index, f] { dropFile(index, f); });
    }
    band.timeReference = new QCheckBox(page);
    band.timeReference->setObjectName(name + QStringLiteral("TimeReference"));
    band.infiniteBaffle = new QCheckBox(page);
    band.infiniteBaffle->setObjectName(name + QStringLiteral("InfiniteBaffle"));

    // Beside the .frd they are of; the .zma's row keeps its compensation.
    grid->addWidget(band.timeReference, 1, 3);
    grid->addWidget(band.infiniteBaffle, 1, 4);
    for (QCheckBox *box : {band.timeReference, band.infiniteBaffle})
        connect(box, &QCheckBox::toggled, this, [this, index] { changed(index); });
    // The compensation starts from the .zma's smallest impedance and its rise.
    band.measuredCompensation = new QCheckBox(page);
    band.measuredCompensation->setObjectName(name + QStringLiteral("MeasuredCompensation"));
    translate_([this, index] {
        Band &b = bands_[index];
        const QString shown = shownName(index);
        b.timeReference->setText(tr("společná časová reference"));
        b.timeReference->setAccessibleName(tr("%1: fáze .frd měřena se společnou časovou referencí (hloubka je v ní)").arg(shown));
        b.infiniteBaffle->setText(tr("nekonečná ozvučnice"));
        b.infiniteBaffle->setAccessibleName(tr("%1: .frd měřena na nekonečné ozvučnici (působí na ni hrana ozvučnice)").arg(shown));
        b.measuredCompensation->setText(tr("Kompenzace (s .zma)"));
        b.measuredCompensation->setAccessibleName(tr("%1: kompenzace impedance měření").arg(shown));
    });
    grid->addWidget(band.measuredCompensation, 0, 3, 1, 2);
    connect(band.measuredCompensation, &QCheckBox::toggled, this, [this, index] { changed(index); });
    grid->setColumnStretch(1, 1);
    return page;
}

// Makes the line that says where the driver stands: depth with its estimate, polarity, and x and y
// on the baffle. What is typed here is checked by readPlacement, so the fields carry no validator.
QWidget *DriverPanel::placementPage(std::size_t index, const QString &name)
{
    Band &band = bands_[index];
    auto *page = new QWidget(this);
    auto *line = new QHBoxLayout(page);
    line->setContentsMargins(0, 0, 0, 0);
    const int width = fontMetrics().horizontalAdvance(QStringLiteral("−000.0")) + 10;
    // The helper borrows this function's locals by reference and is used up before it returns. The
    // slot inside outlives the call, so it takes this and index by value.
    auto field = [&](const QString &key) {
        auto *edit = new QLineEdit(page);
        edit->setObjectName(name + key);
        edit->setMaxLength(kMaximumNumberLength);
        edit->setFixedWidth(width);
        connect(edit, &QLineEdit::textEdited, this, [this, index] { changed(index); });
        return edit;
    };
    auto *depthLabel = new QLabel(page);
    band.depth = field(QStringLiteral("Depth"));
    depthLabel->setBuddy(band.depth);
    band.estimate = new QLabel(page);
    band.estimate->setObjectName(name + QStringLiteral("Estimate"));
    band.useEstimate = new QPushButton(page);
    band.useEstimate->setObjectName(name + QStringLiteral("UseEstimate"));
    connect(band.useEstimate, &QPushButton::clicked, this, [this, index] {
        Band &b = bands_[index];
        // The estimate may have gone since it was shown; without one there is nothing to copy.
        if (!b.estimated)
            return;
        // The shown form may carry a typographic minus, turned here into the hyphen that the other
        // fields use.
        b.depth->setText(qtText(zp::numberText(*b.estimated, 0)).replace(QChar(0x2212), u'-'));
        // Called by hand, because setText does not send textEdited and the new depth would
        // otherwise go unnoticed.
        changed(index);
    });
    auto *polarityLabel = new QLabel(page);
    band.polarity = new QComboBox(page);
    band.polarity->setObjectName(name + QStringLiteral("Polarity"));
    band.polarity->addItem(QString());
    band.polarity->addItem(QString());
    polarityLabel->setBuddy(band.polarity);
    // As wide as its widest text, whichever way the calculator connects the band.
    band.polarity->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    // Connected after the two items are added, as their arrival changes the current index and
    // changed() would read x and y before they are made.
    connect(band.polarity, &QComboBox::currentIndexChanged, this, [this, index] { changed(index); });
    auto *positionLabel = new QLabel(page);
    band.x = field(QStringLiteral("X"));
    band.y = field(QStringLiteral("Y"));
    positionLabel->setBuddy(band.x);
    // The estimate as wide as its longest text, so that the line stays still.
    translate_([this, index, depthLabel, polarityLabel, positionLabel] {
        Band &b = bands_[index];
        const QString shown = shownName(index);
        depthLabel->setText(tr("Hloubka [mm]:"));
        b.depth->setAccessibleName(tr("%1: hloubka akustického středu za ozvučnicí [mm]").arg(shown));
        b.estimate->setToolTip(tr("ze sklonu nadbytečné fáze .frd (změřená fáze minus minimální fáze její amplitudy) v propustném pásmu"));
        // Measured on a sample with a minus and three digits, and again after a change of
        // language, as the wording's width changes too.
        b.estimate->setMinimumWidth(fontMetrics().horizontalAdvance(tr("odhad %1 mm").arg(QStringLiteral("−000"))));
        b.useEstimate->setText(tr("Použít odhad"));
        b.useEstimate->setAccessibleName(tr("%1: použít odhad hloubky").arg(shown));
        polarityLabel->setText(tr("Polarita:"));
        b.polarity->setAccessibleName(tr("%1: polarita").arg(shown));
        b.polarity->setItemText(0, tr("+ (kalkulačka)"));
        b.polarity->setItemText(1, tr("− (obráceně)"));
        b.polarity->setMinimumContentsLength(int(tr("+ (kalkulačka)").size()));
        positionLabel->setText(tr("poloha x, y [mm]:"));
        positionLabel->setToolTip(tr("na ozvučnici, od jejího středu: x doprava, y nahoru"));
        b.x->setAccessibleName(tr("%1: poloha x na ozvučnici od jejího středu [mm]").arg(shown));
        b.y->setAccessibleName(tr("%1: poloha y na ozvučnici od jejího středu [mm]").arg(shown));
    });
    for (QWidget *w : std::initializer_list<QWidget *>{depthLabel, band.depth, band.estimate, band.useEstimate})
        line->addWidget(w);
    line->addSpacing(8);
    line->addWidget(polarityLabel);
    line->addWidget(band.polarity);
    line->addSpacing(8);
    line->addWidget(positionLabel);
    line->addWidget(band.x);
    line->addWidget(band.y);
    line->addStretch(1);
    return page;
}

// Builds the baffle's switch and its two sizes on one line under the bands. There is one baffle
// for the whole design, so its edits go to baffleChanged and not to a band.
void DriverPanel::buildBaffle(int line)
{
    auto *grid = static_cast<QGridLayout *>(layout());
    auto *row = new QWidget(this);
    auto *box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    baffle_ = new QCheckBox(row);
    baffle_->setObjectName(QStringLiteral("baffle"));
    translate_([this] {
        baffle_->setText(tr("Ozvuč&nice:"));
        baffle_->setAccessibleName(tr("ozvučnice: hrana ozvučnice působí na reproduktory do poloprostoru"));
    });
    box->addWidget(baffle_);
    const int width = fontMetrics().horizontalAdvance(QStringLiteral("00000.0")) + 10;
    // The members' addresses are listed so that one loop creates both fields and stores each in
    // its member.
    for (auto [edit, key, caption, accessibleName] :
         {std::tuple(&baffleWidth_, "baffleWidth", QT_TR_NOOP("šířka [mm]"), QT_TR_NOOP("ozvučnice: šířka [mm]")),
          std::tuple(&baffleHeight_, "baffleHeight", QT_TR_NOOP("výška [mm]"), QT_TR_NOOP("ozvučnice: výška [mm]"))}) {
        auto *label = new QLabel(row);
        *edit = new QLineEdit(row);
        (*edit)->setObjectName(QString::fromLatin1(key));
        translate_([label, field = *edit, caption = caption, accessibleName = accessibleName] {
            label->setText(tr(caption));
            field->setAccessibleName(tr(accessibleName));
        });
        (*edit)->setMaxLength(kMaximumNumberLength);
        (*edit)->setFixedWidth(width);
        label->setBuddy(*edit);
        box->addWidget(label);
        box->addWidget(*edit);
        connect(*edit, &QLineEdit::textEdited, this, &DriverPanel::baffleChanged);
    }
    box->addStretch(1);
    grid->addWidget(row, line, 0, 1, 3);
    // Switching on fills just the empty sizes: with 300 already typed as the width and no height,
    // the baffle becomes 300 by 400. setText sends no textEdited, so baffleChanged runs once,
    // after both fields are filled.
    connect(baffle_, &QCheckBox::toggled, this, [this](bool on) {
        for (auto [edit, proposed] : {std::pair(baffleWidth_, kProposedBaffle[0]), std::pair(baffleHeight_, kProposedBaffle[1])})
            if (on && edit->text().isEmpty())
                edit->setText(numberText(proposed));
        baffleChanged();
    });
}

void DriverPanel::changeEvent(QEvent *event)
{
    // The texts that follow the choices too: the files' use, the estimates, the compensation's values.
    if (event->type() == QEvent::LanguageChange) {
        // The fixed texts come first, then those that depend on the choices. The compensation's
        // label with its R and C, for one, is written by showChoice and is not among the texts
        // kept in translate_.
        translate_.apply();
        for (std::size_t i = 0; i < bands_.size(); ++i) {
            showChoice(i);
            // showUse reads the design's driver at this index, while showChoice can do without
            // one.
            if (i < design_.drivers.size())
                showUse(i);
        }
    }
    QGroupBox::changeEvent(event);
}

// The table is there so that the translation tools find the names; it is not read. The lookup
// itself goes by the text bandName returns, so the two have to agree letter for letter.
QString DriverPanel::shownName(std::size_t index) const
{
    // The names calc/bands.h gives the bands, for the translation.
    [[maybe_unused]] static constexpr const char *kBandNames[] = {QT_TR_NOOP("Basy"), QT_TR_NOOP("Středy"), QT_TR_NOOP("Výšky"),
                                                                  QT_TR_NOOP("Reproduktor")};
    return tr(bandName(row_.drivers[index]).c_str());
}

// Reads the baffle from its fields, checks it against itself and then against the places of the
// drivers, and emits it if it is sound and new. The first fault found marks one field and stops
// the baffle from being told on.
void DriverPanel::baffleChanged()
{
    const bool on = baffle_->isChecked();
    baffleWidth_->setEnabled(on);
    baffleHeight_->setEnabled(on);
    // Empty both when the baffle is off and when it is refused; the reason in why tells the two
    // apart below, so that a bad size is not reported as a baffle switched off.
    std::optional<Baffle> baffle;
    QString why;
    QLineEdit *wrong = nullptr;
    if (on) {
        const NumberText width = readNumber(baffleWidth_->text()), height = readNumber(baffleHeight_->text());
        if (!width.value || !height.value) {
            wrong = !width.value ? baffleWidth_ : baffleHeight_;
            why = wrong->text().isEmpty() ? tr("zadejte rozměr ozvučnice") : refusedNumber(wrong->text());
        } else if (const auto fault = baffleFault({*width.value, *height.value})) {
            // baffleFault judges the pair without saying which size is wrong, so the range from 10
            // to 10000 finds the field: 5 by 400 marks the width, 300 by 20000 the height.
            wrong = *width.value < 10 || *width.value > 10000 ? baffleWidth_ : baffleHeight_;
            why = qtText(*fault);
        } else {
            baffle = Baffle{*width.value, *height.value};
            // Shrinking the baffle can leave a driver outside it. With x at 130 and a width of 250
            // the half is 125, so the width is marked; if x fits, the height is. The search ends
            // at the first band that does not fit.
            for (std::size_t i = 0; i < bands_.size() && why.isEmpty(); ++i)
                if (placementFault(design_.drivers[i], baffle)) {
                    wrong = std::abs(design_.drivers[i].position[0]) >= baffle->width / 2 ? baffleWidth_ : baffleHeight_;
                    why = tr("%1: poloha reproduktoru leží mimo ozvučnici").arg(shownName(i));
                }
        }
    }
    // Both fields are set on each pass, so the one that is in order now loses its earlier mark.
    markRefused(baffleWidth_, wrong == baffleWidth_ ? why : QString());
    markRefused(baffleHeight_, wrong == baffleHeight_ ? why : QString());
    // Telling only a real difference keeps edits such as "250" to "250." from starting a new
    // calculation.
    if (why.isEmpty() && baffle != design_.baffle)
        emit baffleEdited(baffle);
}

// Fills in the part of the driver that driverOf leaves out: depth, place, polarity and the two
// notes on the .frd. Returns false if a number was refused; that number then holds the design's
// value, so the driver is usable either way.
bool DriverPanel::readPlacement(std::size_t index, Driver &driver)
{
    Band &band = bands_[index];
    const Driver &shown = design_.drivers[index];
    driver.reversed = band.polarity->currentIndex() == 1;
    driver.timeReference = band.timeReference->isChecked();
    driver.infiniteBaffle = band.infiniteBaffle->isChecked();
    bool taken = true;
    // The value is stored before fault() runs, because the checks passed in look at driver and not
    // at the text. If they object, the value from the design is put back.
    const auto read = [&](QLineEdit *edit, double &value, double kept, auto fault) {
        const NumberText number = readSignedNumber(edit->text());
        QString why = number.value ? QString() : refusedNumber(edit->text());
        if (number.value) {
            value = *number.value;
            if (const std::optional<std::string> wrong = fault())
                why = qtText(*wrong);
        }
        if (!why.isEmpty()) {
            value = kept;
            taken = false;
        }
        markRefused(edit, why);
    };
    read(band.depth, driver.depth, shown.depth, [&] {
        // The limit is tested here first; placementFault is asked about a depth beyond it and
        // words the refusal.
        return std::abs(driver.depth) <= kLargestDepth ? std::nullopt : placementFault(driver, std::nullopt);
    });
    for (std::size_t axis = 0; axis < 2; ++axis)
        read(axis == 0 ? band.x : band.y, driver.position[axis], shown.position[axis], [&]() -> std::optional<std::string> {
            // Without a baffle there is no limit. With one the edge itself is refused: for a width
            // of 250 the half is 125, so 124.9 passes and 125 does not.
            const double half = design_.baffle ? (axis == 0 ? design_.baffle->width : design_.baffle->height) / 2 : 0;
            if (design_.baffle && !(std::abs(driver.position[axis]) < half))
                return tr("poloha musí ležet uvnitř ozvučnice (%1 do ±%2 mm od jejího středu)")
                    .arg(axis == 0 ? QStringLiteral("x") : QStringLiteral("y"), qtText(zp::numberText(half, 0)))
                    .toStdString();
            return std::nullopt;
        });
    return taken;
}

// Writes the places and the baffle from the design into the widgets, clearing old marks on the
// way, and ends with the estimates. It is the counterpart of readPlacement and baffleChanged.
void DriverPanel::showPlacements()
{
    for (std::size_t i = 0; i < bands_.size(); ++i) {
        Band &band = bands_[i];
        const Driver driver = i < design_.drivers.size() ? design_.drivers[i] : Driver{};
        // The combo and the boxes report changes made by code as well, so they are silenced while
        // they are filled. The line edits need no blocker, as they are connected to textEdited.
        const QSignalBlocker quietPolarity(band.polarity), quietTime(band.timeReference), quietBaffle(band.infiniteBaffle);
        // Zero is shown as an empty field, which readSignedNumber reads back as 0.
        const auto place = [](double mm) { return mm == 0 ? QString() : numberText(mm); };
        band.depth->setText(place(driver.depth));
        band.x->setText(place(driver.position[0]));
        band.y->setText(place(driver.position[1]));
        for (QLineEdit *edit : {band.depth, band.x, band.y})
            markRefused(edit, QString());
        // x and y are counted from the middle of the baffle, so they can be edited while there is
        // one; their values stay in view without it.
        band.x->setEnabled(design_.baffle.has_value());
        band.y->setEnabled(design_.baffle.has_value());
        band.polarity->setCurrentIndex(driver.reversed ? 1 : 0);
        band.timeReference->setChecked(driver.timeReference);
        band.infiniteBaffle->setChecked(driver.infiniteBaffle);
    }
    const QSignalBlocker quiet(baffle_);
    baffle_->setChecked(design_.baffle.has_value());
    // With no baffle the sizes keep their text, so switching it on again brings back what was
    // typed.
    if (design_.baffle) {
        baffleWidth_->setText(numberText(design_.baffle->width));
        baffleHeight_->setText(numberText(design_.baffle->height));
    }
    baffleWidth_->setEnabled(design_.baffle.has_value());
    baffleHeight_->setEnabled(design_.baffle.has_value());
    markRefused(baffleWidth_, QString());
    markRefused(baffleHeight_, QString());
    showEstimates();
}

// Works out what the calculator and the measurements say about the placement: the depth estimated
// from the .frd's phase and the polarity the calculator gives each band. It changes what is shown
// and enabled, but not the driver.
void DriverPanel::showEstimates()
{
    std::vector<double> crossovers;
    std::optional<std::vector<int>> polarities;
    if (design_.calculator && design_.fault.empty()) {
        // These are views into the design's own strings, so they are good for the call below while
        // the inputs stay as they are.
        const std::vector<std::u16string_view> inputs(design_.inputs.begin(), design_.inputs.end());
        // There are two layers of absence here, a calculation that failed and a sheet that has no
        // model; value_or folds them into one, and the crossovers then stay empty.
        const std::optional<SheetModel> model =
            guarded([&] { return design_.calculator->sheetModel(inputs); }).value.value_or(std::nullopt);
        if (model) {
            crossovers = model->crossovers;
            if (model->network) {
                // Bands start at +1, so one without a branch in the network counts as connected
                // the normal way.
                polarities.emplace(bands_.size(), +1);
                for (const network::Branch &branch : model->network->branches)
                    for (std::size_t i = 0; i < bands_.size(); ++i)
                        if (row_.drivers[i] == branch.role)
                            (*polarities)[i] = branch.polarity;
            }
        }
    }
    for (std::size_t i = 0; i < bands_.size(); ++i) {
        Band &band = bands_[i];
        const Driver &driver = design_.drivers[i];
        // Null unless the kind is measured and a .frd is present, so the tests below need to look
        // at this pointer alone.
        const std::shared_ptr<const NamedMeasurement> frd =
            driver.kind == Driver::Kind::Measured && driver.frd ? driver.frd->measurement : nullptr;
        // The excess phase as the driver's load found it, the same the sheet's note estimates from.
        band.estimated = frd && driver.load ? estimatedDepthMm(*driver.load, row_.drivers[i], crossovers) : std::nullopt;
        band.estimate->setText(band.estimated ? tr("odhad %1 mm").arg(qtText(zp::numberText(*band.estimated, 0)))
                                              : tr("odhad –"));
        band.estimate->setAccessibleName(tr("%1: odhad hloubky z fáze .frd").arg(shownName(i)));
        band.useEstimate->setEnabled(band.estimated.has_value());
        // Only a measured phase holds a time reference; only a measurement was made in a box.
        band.timeReference->setEnabled(frd && !frd->minimumPhase);
        band.infiniteBaffle->setEnabled(frd != nullptr);
        // The polarity in the combo is relative to the calculator's, so where that already
        // reverses the driver the tip says so: choosing "−" there turns it back.
        const bool calculatorReversed = polarities && (*polarities)[i] < 0;
        band.polarity->setToolTip(calculatorReversed
                                      ? tr("„+“: jak zapojuje kalkulačka (tento reproduktor obráceně), „−“: obráceně proti tomu")
                                      : tr("„+“: jak zapojuje kalkulačka, „−“: obráceně proti tomu"));
    }
}

// Composes a driver from the kind, the page that belongs to it, the rating and the attenuator. The
// placement is not read here, which readPlacement does in changed(), and neither is a load made.
Driver DriverPanel::driverOf(const Band &band) const
{
    Driver driver;
    driver.kind = Driver::Kind(band.kind->currentIndex());
    if (driver.kind == Driver::Kind::Model) {
        for (std::size_t n = 0; n < kNumbers; ++n) {
            // Empty and refused texts both give no value here; telling them apart for the user is
            // left to showChoice.
            const std::optional<double> value = readNumber(band.numbers[n]->text()).value;
            if (n == 0)
                driver.model.re = value.value_or(0);
            else
                driver.model.*kModelNumbers[n] = value;
        }
        // A resonance or an LR-2 branch counts only whole.
        auto whole = [&](std::span<const std::size_t> group) {
            // With fs and Qms typed but Qes missing, the three are cleared together, so the model
            // never holds part of a group. showChoice relies on this when it takes a missing fs as
            // the sign of an incomplete resonance.
            const bool all = std::ranges::all_of(group, [&](std::size_t n) { return (driver.model.*kModelNumbers[n]).has_value(); });
            if (!all)
                for (const std::size_t n : group)
                    driver.model.*kModelNumbers[n] = std::nullopt;
        };
        whole(kResonance);
        whole(kSecondCoil);
        // A ticked box counts just while the numbers allow a compensation, so the tick may stay in
        // a disabled box and take effect again later.
        driver.compensated = band.compensation->isChecked() && compensationFor(driver.model).has_value();
    } else if (driver.kind == Driver::Kind::Measured) {
        driver.zma = band.measurements[0];
        driver.frd = band.measurements[1];
        driver.compensated = band.measuredCompensation->isChecked() && driver.zma.has_value();
    }
    // The index is found from the band's address, so the argument has to be an element of bands_
    // itself and not a copy.
    driver.ratedPower = ratedPowerOf(std::size_t(&band - bands_.data()));
    // Item 0 leaves the choice unset, meaning automatic; 1 gives true and 2 gives false.
    if (const int attenuator = band.attenuator->currentIndex(); attenuator > 0)
        driver.attenuator = attenuator == 1;
    return driver;
}

// An empty field means no rating and a positive number is taken. Anything else, such as "0" or
// ".", yields the design's rating, so that editing another field meanwhile does not lose it.
std::optional<double> DriverPanel::ratedPowerOf(std::size_t index) const
{
    const QString text = bands_[index].ratedPower->text();
    if (text.isEmpty())
        return std::nullopt;
    if (const std::optional<double> value = readNumber(text).value; value && *value > 0)
        return value;
    return index < design_.drivers.size() ? design_.drivers[index].ratedPower : std::nullopt;
}

// Marks a refused rating and says in the tip which Pe is still counted with. The change is told on
// when the text is empty or positive; otherwise the design stays as it was.
void DriverPanel::ratedPowerEdited(std::size_t index)
{
    QLineEdit *field = bands_[index].ratedPower;
    const QString text = field->text();
    const std::optional<double> value = readNumber(text).value;
    const bool taken = text.isEmpty() || (value && *value > 0);
    QString why;
    if (!taken) {
        const std::optional<double> kept = index < design_.drivers.size() ? design_.drivers[index].ratedPower : std::nullopt;
        why = tr("Pe „%1“ není kladné číslo ve W (číslice a desetinná tečka „.“); %2")
                  .arg(text, kept ? tr("počítá se s Pe %1 W").arg(numberText(*kept)) : tr("počítá se bez Pe"));
    }
    field->setToolTip(why);
    field->setStyleSheet(why.isEmpty() ? QString() : QStringLiteral("QLineEdit { background: #ffd8d8; }"));
    if (taken)
        changed(index);
}

// Makes the widgets match the design. For each band the fields come first, then showChoice and
// showUse, which derive marks, labels and enabled states from what was just filled in.
void DriverPanel::showDrivers()
{
    for (std::size_t i = 0; i < bands_.size(); ++i) {
        Band &band = bands_[i];
        const Driver driver = i < design_.drivers.size() ? design_.drivers[i] : Driver{};
        // Without these, setting the kind would call changed() at once and emit a driver mixed
        // from the new kind and the old numbers.
        const QSignalBlocker quietKind(band.kind), quietCompensation(band.compensation),
            quietMeasured(band.measuredCompensation), quietAttenuator(band.attenuator);
        band.kind->setCurrentIndex(int(driver.kind));
        const DriverModel &model = driver.model;
        // Re has no unset state of its own: a value of 0 stands for none, so it is shown as an
        // empty field.
        band.numbers[0]->setText(model.re > 0 ? numberText(model.re) : QString());
        for (std::size_t n = 1; n < kNumbers; ++n) {
            const std::optional<double> &value = model.*kModelNumbers[n];
            band.numbers[n]->setText(value ? numberText(*value) : QString());
        }
        // One flag in the driver serves two boxes, so the kind decides which of them shows it.
        band.compensation->setChecked(driver.compensated && driver.kind == Driver::Kind::Model);
        band.measuredCompensation->setChecked(driver.compensated && driver.kind == Driver::Kind::Measured);
        band.attenuator->setCurrentIndex(!driver.attenuator ? 0 : *driver.attenuator ? 1 : 2);
        band.ratedPower->setText(driver.ratedPower ? numberText(*driver.ratedPower) : QString());
        band.ratedPower->setToolTip(QString());
        band.ratedPower->setStyleSheet(QString());
        // The panel holds the files itself, because the widgets carry just their text; driverOf
        // takes them from here, even after the kind was switched away and back.
        band.measurements = {driver.zma, driver.frd};
        // The next file dialog opens where the last file found here lies, the .frd's folder going
        // before the .zma's and a later band's before an earlier one's.
        for (const std::optional<MeasurementFile> &file : band.measurements)
            if (file && !file->path.empty())
                folder_ = QFileInfo(QString::fromStdString(file->path)).absolutePath();
        showChoice(i);
        showUse(i);
    }
    showPlacements();
}

// Writes what became of each file. The load knows this and the panel does not, so it can be told
// just for a driver already in the design.
void DriverPanel::showUse(std::size_t index)
{
    Band &band = bands_[index];
    const std::shared_ptr<const DriverLoad> &load = design_.drivers[index].load;
    for (std::size_t f = 0; f < 2; ++f) {
        QString text = tr(kNoFile);
        if (const std::optional<MeasurementFile> &file = band.measurements[f]) {
            // A pointer to the load's optional, so that null means no load, while an empty
            // optional means the load did not take the file. Both lead to the text that the file
            // cannot be used.
            const std::optional<NamedMeasurement> *used =
                load ? (f == 0 ? &load->impedanceFile() : &load->responseFile()) : nullptr;
            text = used && *used ? qtText(measurementFileText(**used))
                                 : qtText(file->name) + tr(": nelze použít (viz poznámky)");
        }
        band.files[f]->setText(text);
        band.files[f]->setToolTip(band.measurements[f] ? text : QString());
    }
    showEstimates();
}

// Brings the look of a band in line with its fields: the page, the marks on the model's numbers,
// the compensation's label and which buttons are enabled. It emits nothing, so it may be called
// while showing as well as while editing.
void DriverPanel::showChoice(std::size_t index)
{
    Band &band = bands_[index];
    // Two lines whatever the kind, so that the place under them stays still; as wide as the widest.
    for (int page = 0; page < band.pages->count(); ++page)
        band.pages->widget(page)->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    band.pages->setCurrentIndex(band.kind->currentIndex());

    // Taken through driverOf so that the marks judge the same model that changed() sends, with
    // incomplete groups already dropped.
    const Driver driver = driverOf(band);
    const DriverModel &model = driver.model;
    const std::optional<ModelFault> fault = modelFault(model);
    for (std::size_t n = 0; n < kNumbers; ++n) {
        const QString text = band.numbers[n]->text();
        QString why;
        // The order of the tests decides which reason is shown: first a text that is no number,
        // then the model's fault at this field, then a group that is not whole. In a group the
        // filled fields are marked and the empty ones are not.
        if (readNumber(text).refused)
            why = tr("„%1“ není číslo: číslice a desetinná tečka „.“").arg(text);
        else if (fault && std::size_t(fault->number) == n)
            why = QString::fromStdString(fault->why) + tr("; počítá se s nominální zátěží");
        else if (!text.isEmpty() && std::ranges::find(kResonance, n) != std::end(kResonance) && !model.fs)
            why = tr("fs, Qms a Qes platí jen spolu");
        else if (!text.isEmpty() && std::ranges::find(kSecondCoil, n) != std::end(kSecondCoil) && !model.r2)
            why = tr("R2 a L2 platí jen spolu");
        band.numbers[n]->setToolTip(why);
        band.numbers[n]->setStyleSheet(why.isEmpty() ? QString() : QStringLiteral("QLineEdit { background: #ffd8d8; }"));
    }

    // Re is tested first, so compensationFor is not asked about a model without a coil resistance.
    const std::optional<ImpedanceCompensation> compensation = model.re > 0 ? compensationFor(model) : std::nullopt;
    band.compensation->setEnabled(compensation.has_value());
    band.compensation->setText(compensation ? tr("Kompenzace R = %1 Ohm, C = %2 µF")
                                                  .arg(qtText(zp::numberText(compensation->resistance, 2)),
                                                       qtText(zp::numberText(compensation->capacitance, 2)))
                                            : tr("Kompenzace (s Le)"));
    for (std::size_t f = 0; f < 2; ++f)
        band.drop[f]->setEnabled(band.measurements[f].has_value());
    // This compensation starts from the impedance, so it can be ticked with a .zma at hand, while
    // a .frd alone leaves it disabled.
    band.measuredCompensation->setEnabled(band.measurements[0].has_value());
}

// The common end of an edit to a band: refresh the look, read the driver back and tell it. It
// compares with the design's driver, so the design must already have one at this index.
void DriverPanel::changed(std::size_t index)
{
    showChoice(index);
    // Still without its placement at this point. readPlacement stands first in the test below
    // because it completes the driver that the comparison then reads.
    Driver driver = driverOf(bands_[index]);
    // A place refused keeps the design's; unless something else changed, nothing is told.
    if (readPlacement(index, driver) || !(driver == design_.drivers[index]))
        emit driverEdited(index, driver);
}

// Asks for a file, reads it at once and puts it in the band's slot. Cancelling or a refused file
// returns early, so the file chosen before stays in place.
void DriverPanel::chooseFile(std::size_t index, std::size_t file)
{
    const MeasurementKind kind = file == 0 ? MeasurementKind::Impedance : MeasurementKind::Response;
    const QString path = platform().askMeasurementFileName(this, kind, folder_.isEmpty() ? QDir::homePath() : folder_);
    if (path.isEmpty())
        return;
    MeasurementChoice read = readMeasurementFile(path, kind);
    if (!read.file) {
        platform().showFault(this, read.refusal);
        return;
    }
    // Kept by its whole path, as the remembered choice finds it again.
    read.file->path = QFileInfo(path).absoluteFilePath().toStdString();
    folder_ = QFileInfo(path).absolutePath();
    // The slot has to be filled before changed() runs, as driverOf copies the file from it.
    bands_[index].measurements[file] = std::move(read.file);
    changed(index);
}

void DriverPanel::dropFile(std::size_t index, std::size_t file)
{
    bands_[index].measurements[file].reset();
    // Focus stays in the band rather than falling to the next control.
    bands_[index].choose[file]->setFocus();
    // Comes after the focus was moved, because showChoice now disables the remove button that was
    // just pressed, and a disabled widget cannot keep the focus.
    changed(index);
}

} // namespace zp
