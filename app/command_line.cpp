#include "app/command_line.h"

#include "app/calculators/calculators.h"
#include "app/design_file.h"
#include "app/form_facts.h"
#include "app/sheet/sheet_drivers.h"
#include "calc/bands.h"
#include "core/numeric.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string_view>
#include <tuple>

namespace zp {

namespace {

// The command line's own words, Czech as written, in the run's language.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(zp::CommandLine)
};

CommandLine failure(const QString &message)
{
    CommandLine line;
    line.action = CommandLine::Action::Error;
    line.error = QStringLiteral("zuvario: ") + message;
    return line;
}

// An argument that names a design file: its suffix, or a path to a file by another name.
bool isDesignArgument(const QString &argument)
{
    return !argument.startsWith(QLatin1Char('-')) &&
           (argument.endsWith(QLatin1String(kDesignSuffix), Qt::CaseInsensitive) || argument.contains(QLatin1Char('/')));
}

// A text's UTF-8 bytes as a view, to look a name up in the calculators' table.
std::string_view utf8View(const QByteArray &bytes) { return {bytes.constData(), std::size_t(bytes.size())}; }

// "„basy“ a „vysky“": names quoted, the last one after "a".
QString quotedList(const QStringList &names)
{
    QStringList quoted;
    for (const QString &name : names)
        quoted << Words::tr("„%1“").arg(name);
    if (quoted.size() < 2)
        return quoted.join(QString());
    return Words::tr("%1 a %2").arg(quoted.mid(0, quoted.size() - 1).join(QStringLiteral(", ")), quoted.back());
}

// The bands a window's circuit has, for a refusal: "má „basy“ a „vysky“".
QString bandsOf(const Calculator &row)
{
    if (row.drivers.empty())
        return Words::tr("nemá žádné reproduktory");
    QStringList names;
    for (const network::Role band : row.drivers)
        names << nameText(bandKey(band));
    return Words::tr("má %1").arg(quotedList(names));
}

// Every band's key, for a refusal: „basy“, „stredy“, „vysky“ a „reproduktor“.
QStringList bandKeys()
{
    QStringList keys;
    for (const Band &band : kBands)
        keys << nameText(band.key);
    return keys;
}


// A model's number as a field takes it: digits and at most one decimal
// point, no sign and no exponent.
std::optional<double> modelNumber(const QString &text, QString &refusal, const QString &item)
{
    static const QRegularExpression digits(QStringLiteral("^(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    if (!digits.match(text).hasMatch()) {
        refusal = Words::tr("„%1“ není číslo zapsané číslicemi a desetinnou tečkou „.“").arg(item);
        for (const char32_t c : text.toUcs4())
            if (c >= 0x7f) {
                refusal += Words::tr("; je v něm znak %1").arg(characterName(c));
                break;
            }
        return std::nullopt;
    }
    const double value = text.toDouble();
    if (!std::isfinite(value)) {
        refusal = Words::tr("„%1“ je příliš velké číslo").arg(item);
        return std::nullopt;
    }
    return value;
}

// The coils after --coils: "ideal", "wound", or the typed wire (mm) of each
// coil in the circuit's order, "0.8,1.0" (0: as designed); why not, or empty.
QString readCoils(const QString &text, wound_coil::CoilChoice &coils)
{
    using Kind = wound_coil::CoilChoice::Kind;
    if (text == QLatin1String("ideal") || text == QLatin1String("wound")) {
        coils = {text == QLatin1String("ideal") ? Kind::Ideal : Kind::Wound, {}};
        return {};
    }
    wound_coil::CoilChoice typed{Kind::Typed, {}};
    for (const QString &wire : text.split(QLatin1Char(','))) {
        QString refusal;
        const std::optional<double> mm = modelNumber(wire, refusal, QStringLiteral("--coils ") + text);
        if (!mm)
            return refusal + Words::tr(" (zadejte ideal, wound nebo průměry drátů v mm oddělené čárkou)");
        if (*mm != 0 && !wound_coil::isTypedWire(*mm))
            return Words::tr("--coils %1: průměr drátu „%2“ musí být od %3 do %4 mm (0 = podle návrhu)")
                .arg(text, wire)
                .arg(wound_coil::kThinnestTypedWire)
                .arg(wound_coil::kThickestTypedWire);
        typed.wires.push_back(*mm);
    }
    coils = std::move(typed);
    return {};
}

// The numbers of a model after "BAND:", as a design file names them; why not, or empty.
QString readModel(const QString &text, DriverModel &model)
{
    static constexpr std::pair<const char *, std::optional<double> DriverModel::*> kOptional[] = {
        {"Le", &DriverModel::le}, {"fs", &DriverModel::fs}, {"Qms", &DriverModel::qms}, {"Qes", &DriverModel::qes},
        {"R2", &DriverModel::r2}, {"L2", &DriverModel::l2}, {"dB", &DriverModel::sensitivity}};
    // "Re=6,4" splits into "Re=6" and "4".
    static const QRegularExpression digitsOnly(QStringLiteral("^[0-9]+$"));
    std::optional<double> re;
    QStringList given;
    for (const QString &item : text.isEmpty() ? QStringList{} : text.split(QLatin1Char(','))) {
        if (item.isEmpty())
            return Words::tr("prázdný údaj (údaje se oddělují jednou čárkou: Re=6.4,Le=0.8)");
        const qsizetype equals = item.indexOf(QLatin1Char('='));
        const QString key = item.left(equals);
        const auto optional = std::ranges::find_if(kOptional, [&](const auto &k) { return key == QLatin1String(k.first); });
        if (equals < 0 && digitsOnly.match(item).hasMatch())
            return Words::tr("„%1“ není údaj: údaje odděluje čárka, desetinná tečka je „.“ (Re=6.4,Le=0.8)").arg(item);
        if (key != QLatin1String("Re") && optional == std::end(kOptional))
            return Words::tr("neznámý údaj „%1“ (zná Re, Le, fs, Qms, Qes, R2, L2 a dB)").arg(key);
        if (given.contains(key))
            return Words::tr("údaj „%1“ je zadán dvakrát").arg(key);
        given << key;
        if (equals < 0 || equals + 1 == item.size())
            return Words::tr("u údaje „%1“ chybí hodnota (%1=číslo)").arg(key);
        QString refusal;
        const std::optional<double> value = modelNumber(item.mid(equals + 1), refusal, item);
        if (!value)
            return refusal;
        (optional == std::end(kOptional) ? re : model.*(optional->second)) = value;
    }
    if (!re)
        return Words::tr("chybí Re (odpor kmitací cívky v Ohm)");
    model.re = *re;
    if (const std::optional<ModelFault> fault = modelFault(model))
        return QString::fromStdString(fault->why);
    return {};
}

// The tolerances after --tolerance, "L=2,C=5,R=5", over those given; why not, or empty.
QString readTolerances(const QString &text, PartTolerances &tolerances)
{
    static constexpr std::pair<const char *, double PartTolerances::*> kKinds[] = {
        {"L", &PartTolerances::coilPercent}, {"C", &PartTolerances::capacitorPercent}, {"R", &PartTolerances::resistorPercent}};
    QStringList given;
    for (const QString &item : text.split(QLatin1Char(','))) {
        if (item.isEmpty())
            return Words::tr("--tolerance: prázdný údaj (údaje se oddělují jednou čárkou: L=2,C=5,R=5)");
        const qsizetype equals = item.indexOf(QLatin1Char('='));
        const QString key = item.left(equals);
        const auto kind = std::ranges::find_if(kKinds, [&](const auto &k) { return key == QLatin1String(k.first); });
        if (kind == std::end(kKinds))
            return Words::tr("--tolerance: neznámá součástka „%1“ (zná L, C a R)").arg(key);
        if (given.contains(key))
            return Words::tr("--tolerance: tolerance „%1“ je zadána dvakrát").arg(key);
        given << key;
        if (equals < 0 || equals + 1 == item.size())
            return Words::tr("--tolerance: u „%1“ chybí hodnota (%1=procenta)").arg(key);
        QString refusal;
        const std::optional<double> percent = modelNumber(item.mid(equals + 1), refusal, QStringLiteral("--tolerance ") + item);
        if (!percent)
            return refusal;
        if (!(*percent < 100))
            return Words::tr("--tolerance %1: tolerance musí být nejméně 0 a menší než 100 %").arg(item);
        tolerances.*(kind->second) = *percent;
    }
    return {};
}

// Why an embedded measurement of a design's drivers is one the reader
// refuses, as --zma and --frd refuse its file: "reproduktor „basy“: Soubor
// „m.zma“, řádek 2: …"; empty when every one is read.
QString measurementRefusal(const Calculator &row, const std::vector<Driver> &drivers)
{
    for (std::size_t i = 0; i < drivers.size() && i < row.drivers.size(); ++i)
        for (const std::optional<MeasurementFile> *file : {&drivers[i].zma, &drivers[i].frd}) {
            if (drivers[i].kind != Driver::Kind::Measured || !*file)
                continue;
            // Read once, when the design was.
            if (!(*file)->measurement)
                return Words::tr("reproduktor „%1“: %2").arg(nameText(bandKey(row.drivers[i])), QString::fromStdString((*file)->refusal));
        }
    return {};
}

// Whether two paths name one file, their links followed: the file's own path
// where it exists, else its folder's with its name.
bool sameFile(const QString &first, const QString &second)
{
    const auto canonical = [](const QString &path) {
        QFileInfo file(path);
        // A link to a file not yet there leads to where the file will be.
        for (int hops = 0; file.isSymLink() && hops < 40; ++hops)
            file = QFileInfo(file.symLinkTarget());
        if (const QString existing = file.canonicalFilePath(); !existing.isEmpty())
            return existing;
        const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
        return (folder.isEmpty() ? file.absolutePath() : folder) + QLatin1Char('/') + file.fileName();
    };
    return canonical(first) == canonical(second);
}

bool isDriverOption(const QString &argument)
{
    return argument == QLatin1String("--model") || argument == QLatin1String("--zma") || argument == QLatin1String("--frd");
}

// What a driver option takes, for a refusal: "PÁSMO:Re=…", "PÁSMO:SOUBOR".
QString driverForm(const QString &option)
{
    return option == QLatin1String("--model") ? Words::tr("PÁSMO:Re=…") : Words::tr("PÁSMO:SOUBOR");
}

// One driver option and its value "BAND:…" into the row's drivers; `given`
// holds the options each band has had. Why not, or empty.
QString addDriver(const Calculator &row, const QString &window, const QString &option, const QString &value,
                  std::vector<Driver> &drivers, std::vector<QStringList> &given)
{
    const bool model = option == QLatin1String("--model");
    const qsizetype colon = value.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return Words::tr("%1 „%2“ nemá tvar %3").arg(option, value, driverForm(option));
    const QString band = value.left(colon), rest = value.mid(colon + 1);
    const QByteArray bandName = band.toUtf8();
    const std::optional<network::Role> role = roleOfBand(utf8View(bandName));
    if (!role)
        return Words::tr("%1: neznámé pásmo „%2“ (zná %3)").arg(option, band, quotedList(bandKeys()));
    const auto place = std::ranges::find(row.drivers, *role);
    if (place == row.drivers.end())
        return Words::tr("okno „%1“ nemá pásmo „%2“ (%3)").arg(window, band, bandsOf(row));
    const std::size_t index = std::size_t(place - row.drivers.begin());
    // A model is the whole driver; measurements are one file of each kind.
    QStringList &before = given[index];
    if (!before.isEmpty() && (model || before.contains(option) || before.contains(QLatin1String("--model"))))
        return Words::tr("reproduktor pásma „%1“ je zadán dvakrát (%2 a %3)").arg(band, before.front(), option);
    before << option;
    Driver &driver = drivers[index];
    if (model) {
        driver.kind = Driver::Kind::Model;
        const QString refusal = readModel(rest, driver.model);
        return refusal.isEmpty() ? QString() : QStringLiteral("--model %1: %2").arg(band, refusal);
    }
    if (rest.isEmpty())
        return Words::tr("%1 %2: chybí soubor (%1 %3)").arg(option, band, driverForm(option));
    const bool impedance = option == QLatin1String("--zma");
    MeasurementChoice choice = readMeasurementFile(rest, impedance ? MeasurementKind::Impedance : MeasurementKind::Response);
    if (!choice.file)
        return choice.refusal;
    driver.kind = Driver::Kind::Measured;
    (impedance ? driver.zma : driver.frd) = std::move(choice.file);
    return {};
}

bool isPlacementOption(const QString &argument)
{
    return argument == QLatin1String("--depth") || argument == QLatin1String("--polarity") ||
           argument == QLatin1String("--position");
}

// A place's number in mm: digits with a decimal point, a minus before them.
std::optional<double> signedNumber(const QString &text, QString &refusal, const QString &item)
{
    const bool negative = text.startsWith(QLatin1Char('-'));
    const std::optional<double> value = modelNumber(negative ? text.mid(1) : text, refusal, item);
    if (!value)
        refusal = Words::tr("„%1“ není číslo zapsané číslicemi, desetinnou tečkou „.“ a znaménkem „-“").arg(item);
    return value ? std::optional(negative ? -*value : *value) : std::nullopt;
}

// A pair "X,Y" of numbers (mm); `signs` lets them be negative.
std::optional<std::array<double, 2>> numberPair(const QString &text, QString &refusal, const QString &item, bool signs)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2) {
        refusal = Words::tr("„%1“ nejsou dvě čísla oddělená čárkou").arg(item);
        return std::nullopt;
    }
    std::array<double, 2> pair{};
    for (std::size_t i = 0; i < 2; ++i) {
        const std::optional<double> value =
            signs ? signedNumber(parts[qsizetype(i)], refusal, item) : modelNumber(parts[qsizetype(i)], refusal, item);
        if (!value)
            return std::nullopt;
        pair[i] = *value;
    }
    return pair;
}

// One place option and its value "BAND:…" into the row's drivers; `given`
// holds the options each band has had. Why not, or empty.
QString addPlacement(const Calculator &row, const QString &window, const QString &option, const QString &value,
                     std::vector<Driver> &drivers, std::vector<QStringList> &given)
{
    const qsizetype colon = value.indexOf(QLatin1Char(':'));
    const QString form = option == QLatin1String("--depth")      ? Words::tr("PÁSMO:MM")
                       : option == QLatin1String("--polarity") ? Words::tr("PÁSMO:+|-")
                                                                : Words::tr("PÁSMO:X,Y");
    if (colon < 0)
        return Words::tr("%1 „%2“ nemá tvar %3").arg(option, value, form);
    const QString band = value.left(colon), rest = value.mid(colon + 1);
    const QByteArray bandName = band.toUtf8();
    const std::optional<network::Role> role = roleOfBand(utf8View(bandName));
    if (!role)
        return Words::tr("%1: neznámé pásmo „%2“ (zná %3)").arg(option, band, quotedList(bandKeys()));
    const auto place = std::ranges::find(row.drivers, *role);
    if (place == row.drivers.end())
        return Words::tr("okno „%1“ nemá pásmo „%2“ (%3)").arg(window, band, bandsOf(row));
    const std::size_t index = std::size_t(place - row.drivers.begin());
    if (given[index].contains(option))
        return Words::tr("%1 pro pásmo „%2“ je zadáno dvakrát").arg(option, band);
    given[index] << option;
    Driver &driver = drivers[index];
    QString refusal;
    const QString item = option + QLatin1Char(' ') + value;
    if (option == QLatin1String("--polarity")) {
        if (rest != QLatin1String("+") && rest != QLatin1String("-"))
            return Words::tr("%1: polarita je „+“ (jak zapojuje kalkulačka) nebo „-“ (obráceně)").arg(item);
        driver.reversed = rest == QLatin1String("-");
    } else if (option == QLatin1String("--depth")) {
        const std::optional<double> depth = signedNumber(rest, refusal, item);
        if (!depth)
            return refusal;
        if (!(std::abs(*depth) <= kLargestDepth))
            return Words::tr("%1: hloubka musí být od −1000 do 1000 mm").arg(item);
        driver.depth = *depth;
    } else {
        const std::optional<std::array<double, 2>> position = numberPair(rest, refusal, item, true);
        if (!position)
            return refusal;
        driver.position = *position;
    }
    return {};
}

// The band of --pad or --zobel: its index in the row's drivers, or why not.
std::optional<std::size_t> additionBand(const Calculator &row, const QString &window, const QString &option,
                                        const QString &band, QString &refusal)
{
    const QByteArray bandName = band.toUtf8();
    const std::optional<network::Role> role = roleOfBand(utf8View(bandName));
    if (!role) {
        refusal = Words::tr("%1: neznámé pásmo „%2“ (zná %3)").arg(option, band, quotedList(bandKeys()));
        return std::nullopt;
    }
    const auto place = std::ranges::find(row.drivers, *role);
    if (place == row.drivers.end()) {
        refusal = Words::tr("okno „%1“ nemá pásmo „%2“ (%3)").arg(window, band, bandsOf(row));
        return std::nullopt;
    }
    return std::size_t(place - row.drivers.begin());
}

} // namespace

static CommandLine parseOwnArguments(const QStringList &arguments)
{
    CommandLine line;
    if (arguments.isEmpty())
        return line;
    if (arguments.front() == QLatin1String("--help") || arguments.front() == QLatin1String("-h")) {
        if (arguments.size() > 1)
            return failure(Words::tr("--help nečeká další argumenty"));
        line.action = CommandLine::Action::Help;
        return line;
    }
    if (isDesignArgument(arguments.front())) {
        if (arguments.size() > 1)
            return failure(Words::tr("za souborem návrhu nečeká další argumenty"));
        line.action = CommandLine::Action::Open;
        line.openPath = arguments.front();
        return line;
    }
    if (arguments.front() != QLatin1String("--sheet"))
        return failure(Words::tr("neznámá volba „%1“ (viz zuvario --help)").arg(arguments.front()));
    if (arguments.size() < 2 || arguments[1].startsWith(QLatin1String("--")))
        return failure(Words::tr("za --sheet chybí okno (viz zuvario --help)"));

    const QByteArray windowClass = arguments[1].toUtf8();
    line.calculator = calculatorOfClass(std::string_view(windowClass.constData(), std::size_t(windowClass.size())));
    // A saved design stands for the window and every field.
    const bool fromDesign = !line.calculator && isDesignArgument(arguments[1]);
    if (fromDesign) {
        const DesignReading reading = readDesignFile(arguments[1]);
        if (!reading.design)
            return failure(reading.refusal);
        line.calculator = calculatorOfClass(reading.design->calculator->windowClass);
        for (std::size_t i = 0; i < reading.design->inputs.size(); ++i)
            line.fields.emplace_back(nameText(line.calculator->inputs[i]), QString::fromStdU16String(reading.design->inputs[i]));
        line.series = reading.design->series;
        line.amplifierPower = reading.design->amplifierPower;
        line.coils = reading.design->coils;
        line.tolerances = reading.design->tolerances;
        line.targetLevel = reading.design->targetLevel;
        line.drivers = reading.design->drivers;
        line.baffle = reading.design->baffle;
        if (const QString refusal = measurementRefusal(*line.calculator, line.drivers); !refusal.isEmpty())
            return failure(Words::tr("návrh „%1“, %2").arg(arguments[1], refusal));
    }
    if (!line.calculator)
        return failure(Words::tr("neznámé okno „%1“").arg(arguments[1]));
    const auto &inputs = line.calculator->inputs;
    if (!fromDesign)
        line.drivers.resize(line.calculator->drivers.size());
    std::vector<QStringList> driverOptions(line.calculator->drivers.size());

    std::vector<QStringList> placementOptions(line.calculator->drivers.size());
    bool pdfGiven = false, designGiven = false, powerGiven = false, csvGiven = false, coilsGiven = false,
         toleranceGiven = false, baffleGiven = false, levelGiven = false;
    // Each band's --pad and --zobel, put on its driver once every driver is read.
    std::vector<std::optional<bool>> pads(line.calculator->drivers.size());
    std::vector<bool> zobels(line.calculator->drivers.size(), false);
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // The value of an option given once: it, or none with `refusal` saying
        // why (the option twice, or nothing after it, where `what` should be).
        QString refusal;
        auto valueOf = [&](bool &given, const QString &what) -> std::optional<QString> {
            if (given)
                refusal = Words::tr("%1 je zadáno dvakrát").arg(argument);
            else if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty())
                refusal = Words::tr("za %1 chybí %2").arg(argument, what);
            else {
                given = true;
                return arguments[++i];
            }
            return std::nullopt;
        };
        if (argument == QLatin1String("--csv")) {
            const std::optional<QString> path = valueOf(csvGiven, Words::tr("soubor"));
            if (!path)
                return failure(refusal);
            line.csvPath = *path;
            continue;
        }
        if (argument == QLatin1String("--pdf") || argument == QLatin1String("--design")) {
            const bool pdf = argument == QLatin1String("--pdf");
            if (pdf ? pdfGiven : designGiven)
                return failure(Words::tr("%1 je zadáno dvakrát").arg(argument));
            if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty())
                return failure(Words::tr("za %1 chybí soubor").arg(argument));
            (pdf ? pdfGiven : designGiven) = true;
            (pdf ? line.pdfPath : line.designPath) = arguments[++i];
            continue;
        }
        if (argument == QLatin1String("--power")) {
            const std::optional<QString> given = valueOf(powerGiven, Words::tr("výkon zesilovače ve W"));
            if (!given)
                return failure(refusal);
            const QString &text = *given;
            const std::optional<double> power = modelNumber(text, refusal, QStringLiteral("--power ") + text);
            if (!power)
                return failure(refusal);
            if (!(*power > 0 && *power <= kHighestAmplifierPower))
                return failure(Words::tr("--power %1: výkon zesilovače musí být větší než 0 a nejvýše %2 W")
                                   .arg(text)
                                   .arg(kHighestAmplifierPower));
            line.amplifierPower = *power;
            continue;
        }
        if (argument == QLatin1String("--coils")) {
            const std::optional<QString> text = valueOf(coilsGiven, Words::tr("ideal, wound nebo průměry drátů v mm"));
            if (!text)
                return failure(refusal);
            if (const QString why = readCoils(*text, line.coils); !why.isEmpty())
                return failure(why);
            continue;
        }
        if (argument == QLatin1String("--tolerance")) {
            const std::optional<QString> text = valueOf(toleranceGiven, Words::tr("tolerance součástek v procentech (L=2,C=5,R=5)"));
            if (!text)
                return failure(refusal);
            if (const QString why = readTolerances(*text, line.tolerances); !why.isEmpty())
                return failure(why);
            continue;
        }
        if (argument == QLatin1String("--baffle")) {
            const std::optional<QString> given = valueOf(baffleGiven, Words::tr("rozměry ozvučnice ŠÍŘKA,VÝŠKA v mm"));
            if (!given)
                return failure(refusal);
            const QString &text = *given;
            const std::optional<std::array<double, 2>> sides = numberPair(text, refusal, QStringLiteral("--baffle ") + text, false);
            if (!sides)
                return failure(refusal);
            if (const auto fault = baffleFault({(*sides)[0], (*sides)[1]}))
                return failure(QStringLiteral("--baffle %1: %2").arg(text, QString::fromStdString(*fault)));
            line.baffle = Baffle{(*sides)[0], (*sides)[1]};
            continue;
        }
        if (isPlacementOption(argument)) {
            if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty())
                return failure(Words::tr("za %1 chybí PÁSMO:…").arg(argument));
            if (const QString refusal = addPlacement(*line.calculator, arguments[1], argument, arguments[++i], line.drivers,
                                                     placementOptions);
                !refusal.isEmpty())
                return failure(refusal);
            continue;
        }
        if (argument == QLatin1String("--level")) {
            const std::optional<QString> given = valueOf(levelGiven, Words::tr("cílová úroveň v dB"));
            if (!given)
                return failure(refusal);
            const QString &text = *given;
            const std::optional<double> level = modelNumber(text, refusal, QStringLiteral("--level ") + text);
            if (!level)
                return failure(refusal);
            if (!(*level >= kLowestTargetLevel && *level <= kHighestTargetLevel))
                return failure(Words::tr("--level %1: cílová úroveň musí být od %2 do %3 dB")
                                   .arg(text)
                                   .arg(kLowestTargetLevel)
                                   .arg(kHighestTargetLevel));
            line.targetLevel = *level;
            continue;
        }
        if (argument == QLatin1String("--pad") || argument == QLatin1String("--zobel")) {
            const bool pad = argument == QLatin1String("--pad");
            if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty())
                return failure(Words::tr("za %1 chybí pásmo (%1 %2)")
                                   .arg(argument, pad ? Words::tr("PÁSMO[:off]") : Words::tr("PÁSMO")));
            const QString value = arguments[++i];
            const qsizetype colon = pad ? value.indexOf(QLatin1Char(':')) : -1;
            const QString band = colon < 0 ? value : value.left(colon);
            if (colon >= 0 && value.mid(colon + 1) != QLatin1String("off"))
                return failure(Words::tr("--pad „%1“ nemá tvar PÁSMO nebo PÁSMO:off").arg(value));
            QString refusal;
            const std::optional<std::size_t> index = additionBand(*line.calculator, arguments[1], argument, band, refusal);
            if (!index)
                return failure(refusal);
            if (pad ? pads[*index].has_value() : bool(zobels[*index]))
                return failure(Words::tr("%1 pro pásmo „%2“ je zadáno dvakrát").arg(argument, band));
            if (pad)
                pads[*index] = colon < 0;
            else
                zobels[*index] = true;
            continue;
        }
        if (isDriverOption(argument)) {
            if (fromDesign)
                return failure(Words::tr("%1: reproduktory dává soubor návrhu „%2“, na příkazovém řádku se nezadávají")
                                   .arg(argument, arguments[1]));
            if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty())
                return failure(Words::tr("za %1 chybí %2").arg(argument, driverForm(argument)));
            if (const QString refusal = addDriver(*line.calculator, arguments[1], argument, arguments[++i], line.drivers, driverOptions);
                !refusal.isEmpty())
                return failure(refusal);
            continue;
        }
        if (argument.startsWith(QLatin1String("-")))
            return failure(Words::tr("neznámá volba „%1“ (viz zuvario --help)").arg(argument));
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (fromDesign)
            return failure(Words::tr("pole „%1“: pole dává soubor návrhu „%2“, na příkazovém řádku se nezadávají")
                               .arg(argument.left(equals), arguments[1]));
        const QString name = argument.left(equals);
        const QByteArray key = name.toUtf8();
        const auto input = std::ranges::find(inputs, std::string_view(key.constData(), std::size_t(key.size())));
        if (input == inputs.end())
            return failure(Words::tr("okno „%1“ nemá pole „%2“").arg(arguments[1], name));
        if (equals < 0)
            return failure(Words::tr("u pole „%1“ chybí hodnota (pole=text)").arg(name));
        if (std::ranges::any_of(line.fields, [&](const auto &field) { return field.first == name; }))
            return failure(Words::tr("pole „%1“ je zadáno dvakrát").arg(name));
        const QString text = argument.mid(equals + 1);
        if (text.isEmpty())
            return failure(Words::tr("pole „%1“ je prázdné").arg(name));
        if (const QString refusal = typingRefusal(name, text, formFacts(*line.calculator).inputs[std::size_t(input - inputs.begin())].maxLength);
            !refusal.isEmpty())
            return failure(refusal);
        line.fields.emplace_back(name, text);
    }
    for (const std::string_view input : inputs)
        if (std::ranges::none_of(line.fields, [&](const auto &field) { return field.first == nameText(input); }))
            return failure(Words::tr("chybí pole „%1“ (pole=text)").arg(nameText(input)));
    for (std::size_t b = 0; b < line.drivers.size(); ++b) {
        Driver &driver = line.drivers[b];
        if (pads[b])
            driver.attenuator = pads[b];
        if (!zobels[b])
            continue;
        // A compensation starts from the driver's impedance: a model's Le or a .zma.
        const bool impedance = (driver.kind == Driver::Kind::Model && compensationFor(driver.model)) ||
                               (driver.kind == Driver::Kind::Measured && driver.zma);
        if (!impedance)
            return failure(Words::tr("--zobel %1: kompenzace potřebuje model s Le nebo soubor .zma")
                               .arg(nameText(bandKey(line.calculator->drivers[b]))));
        driver.compensated = true;
    }
    // A place on the baffle only with a baffle, and inside it.
    for (std::size_t band = 0; band < line.drivers.size(); ++band) {
        const QString key = nameText(bandKey(line.calculator->drivers[band]));
        if (placementOptions[band].contains(QLatin1String("--position")) && !line.baffle)
            return failure(Words::tr("--position %1: poloha platí jen na ozvučnici (--baffle ŠÍŘKA,VÝŠKA)").arg(key));
        if (const auto fault = placementFault(line.drivers[band], line.baffle))
            return failure(Words::tr("reproduktor pásma „%1“: %2").arg(key, QString::fromStdString(*fault)));
    }
    // A coil's sheet has no circuit and so no parts to list.
    if (csvGiven && line.calculator->parts.empty())
        return failure(Words::tr("--csv: okno „%1“ nemá seznam součástek (mají ho výhybky, snížení citlivosti "
                                      "a kompenzace indukčnosti)").arg(nameText(line.calculator->windowClass)));
    if (!pdfGiven && !designGiven && !csvGiven)
        return failure(Words::tr("chybí --pdf SOUBOR, --csv SOUBOR nebo --design SOUBOR"));
    // Each file into one of its own, and none over the design the sheet is read from.
    for (const auto &[other, otherGiven, path] : {std::tuple(QStringLiteral("--pdf"), pdfGiven, line.pdfPath),
                                                  std::tuple(QStringLiteral("--design"), designGiven, line.designPath)})
        if (csvGiven && otherGiven && sameFile(line.csvPath, path))
            return failure(Words::tr("--csv a %1 míří na tentýž soubor „%2“; každý se ukládá do svého").arg(other, line.csvPath));
    if (fromDesign && csvGiven && sameFile(line.csvPath, arguments[1]))
        return failure(Words::tr("--csv míří na soubor návrhu „%1“, ze kterého se čte").arg(arguments[1]));
    // The second file written would replace the first.
    if (pdfGiven && designGiven && sameFile(line.pdfPath, line.designPath))
        return failure(Words::tr("--pdf a --design míří na tentýž soubor „%1“; každý se ukládá do svého").arg(line.designPath));
    // The page over the design it is made from would leave neither.
    if (fromDesign && pdfGiven && sameFile(line.pdfPath, arguments[1]))
        return failure(Words::tr("--pdf míří na soubor návrhu „%1“, ze kterého se čte").arg(arguments[1]));
    line.action = CommandLine::Action::Sheet;
    return line;
}

// ---- the run's language: --lang cs|en ----

namespace {

// The arguments without --lang and its language; the refusal when --lang
// is given twice, without a language or with one the program does not speak.
QString takeLanguage(QStringList &arguments, std::optional<Language> &language)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--lang"));
    if (at < 0)
        return {};
    if (at + 1 >= arguments.size())
        return Words::tr("za --lang chybí jazyk (cs nebo en)");
    language = languageOfCode(arguments[at + 1]);
    if (!language)
        return Words::tr("neznámý jazyk „%1“ (--lang cs nebo --lang en)").arg(arguments[at + 1]);
    arguments.remove(at, 2);
    if (arguments.contains(QStringLiteral("--lang")))
        return Words::tr("--lang je zadáno dvakrát");
    return {};
}

} // namespace

std::optional<Language> languageOption(const QStringList &arguments)
{
    QStringList rest = arguments;
    std::optional<Language> language;
    return takeLanguage(rest, language).isEmpty() ? language : std::nullopt;
}

CommandLine parseCommandLine(const QStringList &arguments)
{
    QStringList rest = arguments;
    std::optional<Language> language;
    if (const QString refusal = takeLanguage(rest, language); !refusal.isEmpty())
        return failure(refusal);
    return parseOwnArguments(rest);
}


bool hasOwnArguments(int argc, const char *const *argv)
{
    // The run's language in front: what follows decides.
    if (argc >= 3 && argv[1] == std::string_view("--lang") && languageOfCode(QString::fromLocal8Bit(argv[2]))) {
        argc -= 2;
        argv += 2;
    }
    if (argc < 2)
        return false;
    // The options QGuiApplication and QApplication take, with one dash or two.
    static constexpr std::string_view qtOptions[] = {
        "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "qwindowgeometry",
        "qwindowicon", "qwindowtitle", "reverse", "session", "display", "geometry", "style", "stylesheet",
        "widgetcount", "nograb", "dograb", "sync", "name", "title", "visual", "ncols", "cmap", "icon"};
    std::string_view first = argv[1];
    if (!first.starts_with('-'))
        return !isDesignArgument(QString::fromLocal8Bit(argv[1]));
    first.remove_prefix(first.starts_with("--") ? 2 : 1);
    first = first.substr(0, first.find('='));
    return std::ranges::find(qtOptions, first) == std::end(qtOptions);
}

bool lacksDisplay(const QStringList &arguments, const QProcessEnvironment &environment)
{
    // Qt takes -platform over QT_QPA_PLATFORM; either may list platforms to
    // try in turn, each with its options after ':'.
    QString platforms = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i)
        if (arguments[i] == QLatin1String("-platform") || arguments[i] == QLatin1String("--platform"))
            platforms = arguments[i + 1];
    for (const QString &platform : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = platform.section(QLatin1Char(':'), 0, 0);
        if (name != QLatin1String("xcb") && !name.startsWith(QLatin1String("wayland")))
            return false;
    }
    if (!environment.value(QStringLiteral("DISPLAY")).isEmpty() ||
        !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty())
        return false;
    // Wayland's client library finds a compositor there without WAYLAND_DISPLAY.
    const QString runtimeDir = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    return runtimeDir.isEmpty() || !QFileInfo::exists(QDir(runtimeDir).filePath(QStringLiteral("wayland-0")));
}

QString lacksDisplayLine()
{
    return Words::tr("zuvario: nebyl nalezen žádný displej "
                          "(není nastavena proměnná DISPLAY ani WAYLAND_DISPLAY); "
                          "bez displeje lze návrhový list uložit jako PDF: "
                          "zuvario --sheet OKNO POLE=TEXT… --pdf SOUBOR (popis vypíše zuvario --help)");
}

} // namespace zp
