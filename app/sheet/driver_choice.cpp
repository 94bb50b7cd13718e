/*
 * Stores and restores, band by band, the driver a user set for a calculator, through QSettings
 * groups keyed by window class and band. Writing clears the band's group and then stores the kind,
 * its data and the values that differ from the defaults, so a missing key reads back as the
 * default. Reading rebuilds each driver, checks numbers and files again, falls back to a nominal
 * driver with a note when the model or a file is refused, and makes the load last, once the fields
 * stand.
 */
#include "app/sheet/driver_choice.h"

#include "app/platform.h"
#include "app/sheet/sheet_drivers.h"
#include "calc/bands.h"
#include "calc/calculator_table.h"

#include <QLocale>
#include <QSettings>

#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

namespace zp {

namespace {

// The model's numbers under the names a design file gives them.
constexpr std::pair<const char *, std::optional<double> DriverModel::*> kNumbers[] = {
    {"Le", &DriverModel::le}, {"fs", &DriverModel::fs}, {"Qms", &DriverModel::qms}, {"Qes", &DriverModel::qes},
    {"R2", &DriverModel::r2}, {"L2", &DriverModel::l2}, {"dB", &DriverModel::sensitivity}};

// Builds the key shared by reading and writing, such as drivers/<window class>/<band key>. The
// lengths are passed along because a string view need not end in a zero.
QString groupOf(const CalculatorFormula &row, std::size_t band)
{
    const std::string_view name = bandKey(row.drivers[band]);
    return QStringLiteral("drivers/%1/%2")
        .arg(QString::fromLatin1(row.windowClass.data(), qsizetype(row.windowClass.size())),
             QString::fromLatin1(name.data(), qsizetype(name.size())));
}

// A number as text that reads back to the same number, with a decimal point.
QString numberText(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

// A missing key gives an invalid QVariant, whose text is empty and fails to parse, so absent and
// unreadable both come back as nullopt. Success does not promise a finite number; callers that
// need one test for it.
std::optional<double> numberOf(const QVariant &value)
{
    bool ok = false;
    const double number = value.toString().toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

} // namespace

std::vector<Driver> rememberedDrivers(const CalculatorFormula &row)
{
    std::vector<Driver> remembered(row.drivers.size());
    QSettings store(QString::fromLatin1(kSettingsName), QString::fromLatin1(kSettingsName));
    for (std::size_t band = 0; band < row.drivers.size(); ++band) {
        store.beginGroup(groupOf(row, band));
        Driver &driver = remembered[band];
        // Held apart from the driver, since a refusal resets the driver to Driver{} and would take
        // the note with it.
        std::string note;
        const QString kind = store.value(QStringLiteral("kind")).toString();
        if (kind == QLatin1String("model")) {
            driver.kind = Driver::Kind::Model;
            // A missing Re becomes 0 and is left to modelFault below to judge; the other numbers
            // stay unset when they are missing.
            driver.model.re = numberOf(store.value(QStringLiteral("Re"))).value_or(0);
            for (const auto &[key, number] : kNumbers)
                driver.model.*number = numberOf(store.value(QString::fromLatin1(key)));
            driver.compensated = store.value(QStringLiteral("compensated")).toBool();
            // The settings may have been edited by hand: the model obeys the panel's rule.
            if (const std::optional<ModelFault> fault = modelFault(driver.model)) {
                note = modelNote(row.drivers[band], fault->why);
                driver = Driver{};
            }
        } else if (kind == QLatin1String("measured")) {
            driver.kind = Driver::Kind::Measured;
            for (auto [key, file, fileKind] : {std::tuple("zma", &driver.zma, MeasurementKind::Impedance),
                                               std::tuple("frd", &driver.frd, MeasurementKind::Response)}) {
                const QString path = store.value(QString::fromLatin1(key)).toString();
                // An empty path means no such file was kept. Once the .zma is refused the .frd is
                // not read at all, so the note names the first refusal.
                if (path.isEmpty() || !note.empty())
                    continue;
                MeasurementChoice read = readMeasurementFile(path, fileKind);
                if (!read.file) {
                    note = nominalNote(bandName(row.drivers[band]), read.refusal.toStdString());
                    continue;
                }
                *file = std::move(read.file);
            }
            // One refused file drops both: a .zma that was read well is not kept beside a refused
            // .frd.
            if (!note.empty())
                driver = Driver{};
            else
                driver.compensated = store.value(QStringLiteral("compensated")).toBool();
        }
        // The driver's own rating, kept whatever became of the rest.
        if (const std::optional<double> pe = numberOf(store.value(QStringLiteral("Pe"))); pe && *pe > 0 && std::isfinite(*pe))
            driver.ratedPower = pe;
        // Where it stood, whatever it is; a depth edited by hand beyond the panel's reach is none.
        driver.depth = numberOf(store.value(QStringLiteral("depth"))).value_or(0);
        // Written as a negated comparison so that NaN, which compares false with everything, also
        // ends up as 0.
        if (!(std::abs(driver.depth) <= kLargestDepth))
            driver.depth = 0;
        // An absent key reads as false, which is why rememberDriver writes these three only when
        // they are on.
        driver.reversed = store.value(QStringLiteral("reversed")).toBool();
        driver.timeReference = store.value(QStringLiteral("timeReference")).toBool();
        driver.infiniteBaffle = store.value(QStringLiteral("infiniteBaffle")).toBool();
        for (std::size_t axis = 0; axis < 2; ++axis)
            if (const std::optional<double> mm = numberOf(store.value(QString::fromLatin1(axis == 0 ? "x" : "y")));
                mm && std::isfinite(*mm))
                driver.position[axis] = *mm;
        // The attenuator's choice for every kind; none stored is automatic.
        if (const QVariant attenuator = store.value(QStringLiteral("attenuator")); attenuator.isValid())
            driver.attenuator = attenuator.toBool();
        // Closed before the next band opens its own group; otherwise the groups would nest and the
        // next keys would not be found.
        store.endGroup();
        makeLoad(driver, row.drivers[band]);
        if (!note.empty())
            driver.note = note;
    }
    return remembered;
}

void rememberDriver(const CalculatorFormula &row, std::size_t band, const Driver &driver)
{
    QSettings store(QString::fromLatin1(kSettingsName), QString::fromLatin1(kSettingsName));
    // Cleared first, so that keys of an earlier choice do not linger: a model's Le must not
    // survive a change to nominal. It comes before beginGroup because the name is taken from the
    // store's root.
    store.remove(groupOf(row, band));
    store.beginGroup(groupOf(row, band));
    switch (driver.kind) {
    case Driver::Kind::Nominal:
        store.setValue(QStringLiteral("kind"), QStringLiteral("nominal"));
        break;
    case Driver::Kind::Model:
        store.setValue(QStringLiteral("kind"), QStringLiteral("model"));
        store.setValue(QStringLiteral("Re"), numberText(driver.model.re));
        for (const auto &[key, number] : kNumbers)
            if (const std::optional<double> &value = driver.model.*number)
                store.setValue(QString::fromLatin1(key), numberText(*value));
        store.setValue(QStringLiteral("compensated"), driver.compensated);
        break;
    case Driver::Kind::Measured:
        store.setValue(QStringLiteral("kind"), QStringLiteral("measured"));
        // A measurement without a path is not written, so that band comes back without this file.
        for (const auto &[key, file] : {std::pair("zma", &driver.zma), std::pair("frd", &driver.frd)})
            if (*file && !(*file)->path.empty())
                store.setValue(QString::fromLatin1(key), QString::fromStdString((*file)->path));
        store.setValue(QStringLiteral("compensated"), driver.compensated);
        break;
    }
    if (driver.ratedPower)
        store.setValue(QStringLiteral("Pe"), numberText(*driver.ratedPower));
    if (driver.depth != 0)
        store.setValue(QStringLiteral("depth"), numberText(driver.depth));
    for (auto [key, on] : {std::pair("reversed", driver.reversed), std::pair("timeReference", driver.timeReference),
                           std::pair("infiniteBaffle", driver.infiniteBaffle)})
        if (on)
            store.setValue(QString::fromLatin1(key), true);
    for (std::size_t axis = 0; axis < 2; ++axis)
        if (driver.position[axis] != 0)
            store.setValue(QString::fromLatin1(axis == 0 ? "x" : "y"), numberText(driver.position[axis]));
    // Three states in one key: absent is automatic, true is on, false is off. Writing false for
    // automatic would switch the attenuator off at the next start.
    if (driver.attenuator)
        store.setValue(QStringLiteral("attenuator"), *driver.attenuator);
    store.endGroup();
}

} // namespace zp
