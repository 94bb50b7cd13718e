#include "app/sheet/driver_panel.h"

#include "app/calculators/calculators.h"
#include "app/platform.h"
#include "app/qt_text.h"
#include "app/sheet/sheet_drivers.h"
#include "calc/bands.h"
#include "calc/sheet_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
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
const char *const kKinds[] = {"nominální", "model", "měření"};

// Each of the model's numbers: its caption, its unit, and where it stands
// in the two lines (the coil's numbers above, the resonance's below).
struct NumberField {
    const char *caption;
    const char *unit;
    int line, column;
};
constexpr NumberField kNumberFields[] = {
    {"Re", "Ohm", 0, 0}, {"Le", "mH", 0, 1}, {"fs", "Hz", 1, 0}, {"Qms", "", 1, 1},
    {"Qes", "", 1, 2},   {"R2", "Ohm", 0, 2}, {"L2", "mH", 0, 3}, {"dB", "", 1, 3},
};
// Focus goes through them line by line.
constexpr std::size_t kTabOrder[] = {0, 1, 5, 6, 2, 3, 4, 7};
constexpr std::size_t kResonance[] = {2, 3, 4};
constexpr std::size_t kSecondCoil[] = {5, 6};
constexpr int kMaximumNumberLength = 12;

const char *const kFileKinds[] = {"impedance", "odezvy"};
const char *const kChooseButtons[] = {"Impedance (.zma)…", "Odezva (.frd)…"};
const char kNoFile[] = "žádný soubor";

// A number as the calculators take it: digits and at most one decimal point.
struct NumberText {
    std::optional<double> value;
    bool refused = false; // a text that is not a number
};
NumberText readNumber(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    if (text.isEmpty())
        return {};
    if (!digits.match(text).hasMatch())
        return {std::nullopt, true};
    const double value = text.toDouble(); // QString reads a decimal point, whatever the locale
    if (!std::isfinite(value))
        return {std::nullopt, true};
    return {value, false};
}

QString numberText(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

std::optional<double> DriverModel::*const kModelNumbers[] = {
    nullptr, &DriverModel::le, &DriverModel::fs, &DriverModel::qms, &DriverModel::qes,
    &DriverModel::r2, &DriverModel::l2, &DriverModel::sensitivity};

} // namespace

DriverPanel::DriverPanel(const Calculator &row, const Design &design, QWidget *parent)
    : QGroupBox(QStringLiteral("Reproduktory"), parent), row_(row), design_(design), bands_(row.drivers.size())
{
    setObjectName(QStringLiteral("drivers"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(8, 4, 8, 4);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(2, 1);
    for (std::size_t i = 0; i < bands_.size(); ++i)
        buildBand(i, qtText(bandName(row.drivers[i])));
}

void DriverPanel::buildBand(std::size_t index, const QString &name)
{
    Band &band = bands_[index];
    auto *grid = static_cast<QGridLayout *>(layout());
    const int line = int(index) * 2;
    auto *caption = new QLabel(QStringLiteral("&") + name, this);
    caption->setStyleSheet(QStringLiteral("font-weight: bold"));
    band.kind = new QComboBox(this);
    band.kind->setObjectName(name + QStringLiteral("Kind"));
    band.kind->setAccessibleName(name + QStringLiteral(": druh reproduktoru"));
    for (const char *kind : kKinds)
        band.kind->addItem(QString::fromUtf8(kind));
    caption->setBuddy(band.kind);
    grid->addWidget(caption, line, 0);
    grid->addWidget(band.kind, line, 1);

    band.pages = new QStackedWidget(this);
    auto *nominal = new QLabel(QStringLiteral("odpor zapsaný v kalkulačce"), band.pages);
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
    band.attenuator->setAccessibleName(name + QStringLiteral(": útlumový článek"));
    for (const char *choice : {"útlum samočinně", "útlum zapnout", "útlum vypnout"})
        band.attenuator->addItem(QString::fromUtf8(choice));
    band.attenuator->setVisible(row_.drivers.size() > 1);
    grid->addWidget(band.attenuator, line + 1, 1);
    connect(band.attenuator, &QComboBox::currentIndexChanged, this, [this, index] { changed(index); });

    connect(band.kind, &QComboBox::currentIndexChanged, this, [this, index] { changed(index); });
    showChoice(index);
}

QWidget *DriverPanel::modelPage(std::size_t index, const QString &name)
{
    Band &band = bands_[index];
    auto *page = new QWidget(band.pages);
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    const int width = fontMetrics().horizontalAdvance(QStringLiteral("000.000")) + 10;
    auto *validator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*\\.?[0-9]*")), page);
    for (const std::size_t n : kTabOrder) {
        const NumberField &field = kNumberFields[n];
        const QString unit = QString::fromUtf8(field.unit);
        const QString caption = QString::fromUtf8(field.caption) + (unit.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(unit));
        auto *label = new QLabel(caption, page);
        auto *edit = new QLineEdit(page);
        edit->setObjectName(name + QString::fromUtf8(field.caption));
        edit->setAccessibleName(name + QStringLiteral(": ") + caption);
        edit->setMaxLength(kMaximumNumberLength);
        edit->setValidator(validator);
        edit->setFixedWidth(width);
        label->setBuddy(edit);
        if (n == 7) {
            const QString sensitivity = QStringLiteral("citlivost v dB při 2.83 V / 1 m");
            label->setToolTip(sensitivity);
            edit->setAccessibleName(name + QStringLiteral(": ") + sensitivity);
        }
        grid->addWidget(label, field.line, field.column * 2, Qt::AlignRight);
        grid->addWidget(edit, field.line, field.column * 2 + 1);
        band.numbers[n] = edit;
        connect(edit, &QLineEdit::textEdited, this, [this, index] { changed(index); });
        // The compensation after the coil's numbers, in the order focus takes.
        if (n == 6) {
            band.compensation = new QCheckBox(page);
            band.compensation->setObjectName(name + QStringLiteral("Compensation"));
            band.compensation->setAccessibleName(name + QStringLiteral(": kompenzace impedance"));
            grid->addWidget(band.compensation, 0, 8);
            connect(band.compensation, &QCheckBox::toggled, this, [this, index] { changed(index); });
        }
    }
    grid->setColumnStretch(8, 1);
    return page;
}

QWidget *DriverPanel::measuredPage(std::size_t index, const QString &name)
{
    Band &band = bands_[index];
    auto *page = new QWidget(band.pages);
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    for (std::size_t f = 0; f < 2; ++f) {
        const QString what = QString::fromUtf8(kFileKinds[f]);
        band.choose[f] = new QPushButton(QString::fromUtf8(kChooseButtons[f]), page);
        band.choose[f]->setObjectName(name + (f == 0 ? QStringLiteral("Zma") : QStringLiteral("Frd")));
        band.choose[f]->setAccessibleName(name + QStringLiteral(": zvolit soubor ") + what);
        band.files[f] = new QLabel(QString::fromUtf8(kNoFile), page);
        band.files[f]->setObjectName(name + (f == 0 ? QStringLiteral("ZmaFile") : QStringLiteral("FrdFile")));
        band.files[f]->setAccessibleName(name + QStringLiteral(": soubor ") + what);
        // A long name is cut, not widening the sheet; the whole text is its tip.
        band.files[f]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        band.drop[f] = new QPushButton(QStringLiteral("Odebrat"), page);
        band.drop[f]->setObjectName(name + (f == 0 ? QStringLiteral("ZmaDrop") : QStringLiteral("FrdDrop")));
        band.drop[f]->setAccessibleName(name + QStringLiteral(": odebrat soubor ") + what);
        grid->addWidget(band.choose[f], int(f), 0);
        grid->addWidget(band.files[f], int(f), 1);
        grid->addWidget(band.drop[f], int(f), 2);
        connect(band.choose[f], &QPushButton::clicked, this, [this, index, f] { chooseFile(index, f); });
        connect(band.drop[f], &QPushButton::clicked, this, [this, index, f] { dropFile(index, f); });
    }
    // The compensation starts from the .zma's smallest impedance and its rise.
    band.measuredCompensation = new QCheckBox(QStringLiteral("Kompenzace (s .zma)"), page);
    band.measuredCompensation->setObjectName(name + QStringLiteral("MeasuredCompensation"));
    band.measuredCompensation->setAccessibleName(name + QStringLiteral(": kompenzace impedance měření"));
    grid->addWidget(band.measuredCompensation, 0, 3);
    connect(band.measuredCompensation, &QCheckBox::toggled, this, [this, index] { changed(index); });
    grid->setColumnStretch(1, 1);
    return page;
}

Driver DriverPanel::driverOf(const Band &band) const
{
    Driver driver;
    driver.kind = Driver::Kind(band.kind->currentIndex());
    if (driver.kind == Driver::Kind::Model) {
        for (std::size_t n = 0; n < kNumbers; ++n) {
            const std::optional<double> value = readNumber(band.numbers[n]->text()).value;
            if (n == 0)
                driver.model.re = value.value_or(0);
            else
                driver.model.*kModelNumbers[n] = value;
        }
        // A resonance or an LR-2 branch counts only whole.
        auto whole = [&](std::span<const std::size_t> group) {
            const bool all = std::ranges::all_of(group, [&](std::size_t n) { return (driver.model.*kModelNumbers[n]).has_value(); });
            if (!all)
                for (const std::size_t n : group)
                    driver.model.*kModelNumbers[n] = std::nullopt;
        };
        whole(kResonance);
        whole(kSecondCoil);
        driver.compensated = band.compensation->isChecked() && compensationFor(driver.model).has_value();
    } else if (driver.kind == Driver::Kind::Measured) {
        driver.zma = band.measurements[0];
        driver.frd = band.measurements[1];
        driver.compensated = band.measuredCompensation->isChecked() && driver.zma.has_value();
    }
    if (const int attenuator = band.attenuator->currentIndex(); attenuator > 0)
        driver.attenuator = attenuator == 1;
    return driver;
}

void DriverPanel::showDrivers()
{
    for (std::size_t i = 0; i < bands_.size(); ++i) {
        Band &band = bands_[i];
        const Driver driver = i < design_.drivers.size() ? design_.drivers[i] : Driver{};
        const QSignalBlocker quietKind(band.kind), quietCompensation(band.compensation),
            quietMeasured(band.measuredCompensation), quietAttenuator(band.attenuator);
        band.kind->setCurrentIndex(int(driver.kind));
        const DriverModel &model = driver.model;
        band.numbers[0]->setText(model.re > 0 ? numberText(model.re) : QString());
        for (std::size_t n = 1; n < kNumbers; ++n) {
            const std::optional<double> &value = model.*kModelNumbers[n];
            band.numbers[n]->setText(value ? numberText(*value) : QString());
        }
        band.compensation->setChecked(driver.compensated && driver.kind == Driver::Kind::Model);
        band.measuredCompensation->setChecked(driver.compensated && driver.kind == Driver::Kind::Measured);
        band.attenuator->setCurrentIndex(!driver.attenuator ? 0 : *driver.attenuator ? 1 : 2);
        band.measurements = {driver.zma, driver.frd};
        for (const std::optional<MeasurementFile> &file : band.measurements)
            if (file && !file->path.empty())
                folder_ = QFileInfo(QString::fromStdString(file->path)).absolutePath();
        showChoice(i);
        showUse(i);
    }
}

void DriverPanel::showUse(std::size_t index)
{
    Band &band = bands_[index];
    const std::shared_ptr<const DriverLoad> &load = design_.drivers[index].load;
    for (std::size_t f = 0; f < 2; ++f) {
        QString text = QString::fromUtf8(kNoFile);
        if (const std::optional<MeasurementFile> &file = band.measurements[f]) {
            const std::optional<NamedMeasurement> *used =
                load ? (f == 0 ? &load->impedanceFile() : &load->responseFile()) : nullptr;
            text = used && *used ? qtText(measurementFileText(**used))
                                 : qtText(file->name) + QStringLiteral(": nelze použít (viz poznámky)");
        }
        band.files[f]->setText(text);
        band.files[f]->setToolTip(band.measurements[f] ? text : QString());
    }
}

void DriverPanel::showChoice(std::size_t index)
{
    Band &band = bands_[index];
    // As tall as the kind's page (a nominal driver takes one line), as wide as the widest.
    for (int page = 0; page < band.pages->count(); ++page)
        band.pages->widget(page)->setSizePolicy(QSizePolicy::Preferred, page == band.kind->currentIndex()
                                                                              ? QSizePolicy::Preferred
                                                                              : QSizePolicy::Ignored);
    band.pages->setCurrentIndex(band.kind->currentIndex());

    const Driver driver = driverOf(band);
    const DriverModel &model = driver.model;
    const std::optional<ModelFault> fault = modelFault(model);
    for (std::size_t n = 0; n < kNumbers; ++n) {
        const QString text = band.numbers[n]->text();
        QString why;
        if (readNumber(text).refused)
            why = QStringLiteral("„%1“ není číslo: číslice a desetinná tečka „.“").arg(text);
        else if (fault && std::size_t(fault->number) == n)
            why = QString::fromStdString(fault->why) + QStringLiteral("; počítá se s nominální zátěží");
        else if (!text.isEmpty() && std::ranges::find(kResonance, n) != std::end(kResonance) && !model.fs)
            why = QStringLiteral("fs, Qms a Qes platí jen spolu");
        else if (!text.isEmpty() && std::ranges::find(kSecondCoil, n) != std::end(kSecondCoil) && !model.r2)
            why = QStringLiteral("R2 a L2 platí jen spolu");
        band.numbers[n]->setToolTip(why);
        band.numbers[n]->setStyleSheet(why.isEmpty() ? QString() : QStringLiteral("QLineEdit { background: #ffd8d8; }"));
    }

    const std::optional<ImpedanceCompensation> compensation = model.re > 0 ? compensationFor(model) : std::nullopt;
    band.compensation->setEnabled(compensation.has_value());
    band.compensation->setText(compensation ? QStringLiteral("Kompenzace R = %1 Ohm, C = %2 µF")
                                                  .arg(qtText(zp::numberText(compensation->resistance, 2)),
                                                       qtText(zp::numberText(compensation->capacitance, 2)))
                                            : QStringLiteral("Kompenzace (s Le)"));
    for (std::size_t f = 0; f < 2; ++f)
        band.drop[f]->setEnabled(band.measurements[f].has_value());
    band.measuredCompensation->setEnabled(band.measurements[0].has_value());
}

void DriverPanel::changed(std::size_t index)
{
    showChoice(index);
    emit driverEdited(index, driverOf(bands_[index]));
}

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
    bands_[index].measurements[file] = std::move(read.file);
    changed(index);
}

void DriverPanel::dropFile(std::size_t index, std::size_t file)
{
    bands_[index].measurements[file].reset();
    // Focus stays in the band rather than falling to the next control.
    bands_[index].choose[file]->setFocus();
    changed(index);
}

} // namespace zp
