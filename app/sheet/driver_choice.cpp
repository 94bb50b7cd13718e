#include "app/sheet/driver_choice.h"

#include "app/calculators/calculators.h"
#include "app/platform.h"
#include "app/sheet/sheet_drivers.h"
#include "calc/bands.h"
#include "calc/sheet_text.h"

#include <QLocale>
#include <QSettings>

#include <optional>
#include <tuple>
#include <utility>

namespace zp {

namespace {

// The model's numbers under the names a design file gives them.
constexpr std::pair<const char *, std::optional<double> DriverModel::*> kNumbers[] = {
    {"Le", &DriverModel::le}, {"fs", &DriverModel::fs}, {"Qms", &DriverModel::qms}, {"Qes", &DriverModel::qes},
    {"R2", &DriverModel::r2}, {"L2", &DriverModel::l2}, {"dB", &DriverModel::sensitivity}};

QString groupOf(const Calculator &row, std::size_t band)
{
    const std::string_view name = bandKey(row.drivers[band]);
    return QStringLiteral("drivers/%1/%2")
        .arg(QString::fromLatin1(row.windowClass.data(), qsizetype(row.windowClass.size())),
             QString::fromLatin1(name.data(), qsizetype(name.size())));
}

// A number as text that reads back to the same number, with a decimal point.
QString numberText(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

std::optional<double> numberOf(const QVariant &value)
{
    bool ok = false;
    const double number = value.toString().toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

} // namespace

std::vector<Driver> driversOf(const std::vector<DriverChoice> &choices)
{
    std::vector<Driver> drivers;
    for (const DriverChoice &choice : choices)
        drivers.push_back(choice.driver);
    return drivers;
}

RememberedDrivers rememberedDrivers(const Calculator &row)
{
    RememberedDrivers remembered{std::vector<DriverChoice>(row.drivers.size()), std::vector<std::string>(row.drivers.size())};
    QSettings store(QString::fromLatin1(kSettingsName), QString::fromLatin1(kSettingsName));
    for (std::size_t band = 0; band < row.drivers.size(); ++band) {
        store.beginGroup(groupOf(row, band));
        DriverChoice &choice = remembered.choices[band];
        const QString kind = store.value(QStringLiteral("kind")).toString();
        if (kind == QLatin1String("model")) {
            choice.driver.kind = Driver::Kind::Model;
            choice.driver.model.re = numberOf(store.value(QStringLiteral("Re"))).value_or(0);
            for (const auto &[key, number] : kNumbers)
                choice.driver.model.*number = numberOf(store.value(QString::fromLatin1(key)));
            choice.driver.compensated = store.value(QStringLiteral("compensated")).toBool();
            // The settings may have been edited by hand: the model obeys the panel's rule.
            if (const std::optional<ModelFault> fault = modelFault(choice.driver.model)) {
                remembered.notes[band] = modelNote(row.drivers[band], fault->why);
                choice = DriverChoice{};
            }
        } else if (kind == QLatin1String("measured")) {
            choice.driver.kind = Driver::Kind::Measured;
            choice.zmaPath = store.value(QStringLiteral("zma")).toString();
            choice.frdPath = store.value(QStringLiteral("frd")).toString();
            for (auto [path, file, fileKind] : {std::tuple(&choice.zmaPath, &choice.driver.zma, MeasurementKind::Impedance),
                                                std::tuple(&choice.frdPath, &choice.driver.frd, MeasurementKind::Response)}) {
                if (path->isEmpty() || !remembered.notes[band].empty())
                    continue;
                MeasurementChoice read = readMeasurementFile(*path, fileKind);
                if (!read.file) {
                    remembered.notes[band] = nominalNote(bandName(row.drivers[band]), read.refusal.toStdString());
                    continue;
                }
                *file = std::move(read.file);
            }
            if (!remembered.notes[band].empty())
                choice = DriverChoice{};
        }
        store.endGroup();
    }
    return remembered;
}

void rememberDriver(const Calculator &row, std::size_t band, const DriverChoice &choice)
{
    QSettings store(QString::fromLatin1(kSettingsName), QString::fromLatin1(kSettingsName));
    store.remove(groupOf(row, band));
    store.beginGroup(groupOf(row, band));
    const Driver &driver = choice.driver;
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
        if (!choice.zmaPath.isEmpty())
            store.setValue(QStringLiteral("zma"), choice.zmaPath);
        if (!choice.frdPath.isEmpty())
            store.setValue(QStringLiteral("frd"), choice.frdPath);
        break;
    }
    store.endGroup();
}

} // namespace zp
