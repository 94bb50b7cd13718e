#include "app/design_file.h"

#include "app/calculators/calculators.h"
#include "app/file_output.h"
#include "app/form_facts.h"
#include "app/qt_text.h"
#include "app/sheet/sheet_drivers.h"
#include "app/typing_rule.h"
#include "calc/bands.h"
#include "core/numeric.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#ifndef ZUVARIO_VERSION
#error "ZUVARIO_VERSION names the program's version (app/CMakeLists.txt)"
#endif

namespace zp {

namespace {

// This file's texts, translated under the context "zp::DesignFile".
struct DesignFile {
    Q_DECLARE_TR_FUNCTIONS(zp::DesignFile)
};

QString programName() { return QStringLiteral("Zuvario Points ") + QStringLiteral(ZUVARIO_VERSION); }

constexpr std::array kSeries = {Series::E6, Series::E12, Series::E24, Series::Exact};
constexpr std::array kCurveSets = {CurveSet::Computed, CurveSet::Corrected, CurveSet::Best};

struct KindName {
    Driver::Kind kind;
    const char *name;
};
constexpr KindName kKinds[] = {
    {Driver::Kind::Nominal, "nominal"},
    {Driver::Kind::Model, "model"},
    {Driver::Kind::Measured, "measured"},
};

// A model's numbers beyond Re, by their keys in the file; each may be left out.
struct ModelKey {
    const char *key;
    std::optional<double> DriverModel::*value;
};
constexpr ModelKey kModelKeys[] = {
    {"Le", &DriverModel::le}, {"fs", &DriverModel::fs}, {"Qms", &DriverModel::qms}, {"Qes", &DriverModel::qes},
    {"R2", &DriverModel::r2}, {"L2", &DriverModel::l2}, {"dB", &DriverModel::sensitivity},
};

struct MeasurementKey {
    const char *key;
    std::optional<MeasurementFile> Driver::*file;
    MeasurementKind kind;
};
constexpr MeasurementKey kMeasurementKeys[] = {{"zma", &Driver::zma, MeasurementKind::Impedance},
                                               {"frd", &Driver::frd, MeasurementKind::Response}};

QString latin1(const char *text) { return QString::fromLatin1(text); }

// A text as it is, with a U+FEFF it may begin with, which QString::fromUtf8
// and fromUtf16 would take for a byte-order mark and drop.
QString wholeText(const std::string &utf8)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
}
QString wholeText(const std::u16string &utf16) { return QString(reinterpret_cast<const QChar *>(utf16.data()), qsizetype(utf16.size())); }

QJsonObject driverObject(const Driver &driver)
{
    QJsonObject object;
    for (const KindName &kind : kKinds)
        if (kind.kind == driver.kind)
            object.insert(QStringLiteral("kind"), latin1(kind.name));
    if (driver.kind == Driver::Kind::Model) {
        object.insert(QStringLiteral("Re"), driver.model.re);
        for (const ModelKey &key : kModelKeys)
            if (const std::optional<double> &value = driver.model.*key.value)
                object.insert(latin1(key.key), *value);
        object.insert(QStringLiteral("compensated"), driver.compensated);
    }
    // A measured or nominal driver's compensation only where it is on; the
    // attenuator only where it is forced (missing: automatic).
    if (driver.kind != Driver::Kind::Model && driver.compensated)
        object.insert(QStringLiteral("compensated"), true);
    if (driver.attenuator)
        object.insert(QStringLiteral("attenuator"), *driver.attenuator);
    if (driver.kind == Driver::Kind::Measured)
        for (const MeasurementKey &key : kMeasurementKeys)
            if (const auto &file = driver.*key.file)
                object.insert(latin1(key.key), QJsonObject{{QStringLiteral("name"), wholeText(file->name)},
                                                           {QStringLiteral("text"), keptMeasurementText(QByteArray::fromStdString(file->bytes))}});
    // The driver's own rating, whatever its kind.
    if (driver.ratedPower)
        object.insert(QStringLiteral("Pe"), *driver.ratedPower);
    // Where the driver stands: each only where it is not the default.
    if (driver.depth != 0)
        object.insert(QStringLiteral("depth"), driver.depth);
    for (auto [key, on] : {std::pair("reversed", driver.reversed), std::pair("timeReference", driver.timeReference),
                           std::pair("infiniteBaffle", driver.infiniteBaffle)})
        if (on)
            object.insert(latin1(key), true);
    if (driver.position != std::array<double, 2>{0, 0})
        object.insert(QStringLiteral("position"), QJsonArray{driver.position[0], driver.position[1]});
    return object;
}

// A text from the file as a refusal quotes it: a file may hold megabytes
// where a name is expected, and a line of the window shows only a few words.
QString shown(const QString &text)
{
    constexpr qsizetype kLongest = 60;
    if (text.size() <= kLongest)
        return text;
    qsizetype end = kLongest;
    if (text[end - 1].isHighSurrogate())
        --end;
    return text.left(end) + QStringLiteral("…");
}

// What stands in the file where a text was expected, as JSON: 12, true, {…};
// nothing where nothing stands.
QString jsonText(const QJsonValue &value)
{
    if (value.isUndefined())
        return {};
    if (value.isString())
        return value.toString();
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// The line of a byte offset in the text, counted from 1.
qsizetype lineOf(const QByteArray &bytes, qsizetype offset)
{
    return 1 + std::count(bytes.constBegin(), bytes.constBegin() + std::clamp<qsizetype>(offset, 0, bytes.size()), '\n');
}

// A JSON string's text from its bytes between the quotes, escapes decoded.
QString decodedString(const char *begin, const char *end)
{
    QString text;
    const char *plain = begin;
    for (const char *c = begin; c < end; ++c) {
        if (*c != '\\')
            continue;
        text += QString::fromUtf8(plain, c - plain);
        if (++c == end)
            return text;
        const char escape = *c;
        switch (escape) {
        case 'b': text += QLatin1Char('\b'); break;
        case 'f': text += QLatin1Char('\f'); break;
        case 'n': text += QLatin1Char('\n'); break;
        case 'r': text += QLatin1Char('\r'); break;
        case 't': text += QLatin1Char('\t'); break;
        case 'u': {
            const qsizetype digits = std::min<qsizetype>(4, end - c - 1);
            text += QChar(char16_t(QByteArray(c + 1, digits).toUInt(nullptr, 16)));
            c += digits;
            break;
        }
        default: text += QLatin1Char(escape); break; // " \ /
        }
        plain = c + 1;
    }
    return text + QString::fromUtf8(plain, end - plain);
}

// A key given twice in one object, which QJsonDocument would pass over by
// keeping one of them; the bytes are JSON it has already read (the scan
// only stays within them whatever they hold). One pass.
struct RepeatedKey {
    QString key;
    qsizetype offset = -1;
};
std::optional<RepeatedKey> repeatedKey(const QByteArray &bytes)
{
    // Each open object's keys; an array stands as none.
    std::vector<std::optional<QSet<QString>>> open;
    bool keyNext = false; // after "{" or "," inside an object
    const char *const data = bytes.constData(), *const end = data + bytes.size();
    for (const char *c = data; c < end; ++c) {
        switch (*c) {
        case '{':
            open.emplace_back(QSet<QString>());
            keyNext = true;
            break;
        case '[':
            open.emplace_back(std::nullopt);
            keyNext = false;
            break;
        case '}':
        case ']':
            if (!open.empty())
                open.pop_back();
            keyNext = false;
            break;
        case ',':
            keyNext = !open.empty() && open.back().has_value();
            break;
        case '"': {
            const char *const first = c + 1;
            for (++c; c < end && *c != '"'; ++c)
                if (*c == '\\')
                    ++c;
            if (c >= end)
                return std::nullopt;
            if (keyNext && !open.empty() && open.back()) {
                const QString key = decodedString(first, c);
                if (open.back()->contains(key))
                    return RepeatedKey{key, first - data};
                open.back()->insert(key);
                keyNext = false;
            }
            break;
        }
        default:
            break;
        }
    }
    return std::nullopt;
}

// Reading where a driver stands, each key left out its default; returns the refusal.
template <typename Refused>
QString readPlacement(const QJsonObject &object, Driver &driver, const Refused &refused)
{
    if (const QJsonValue depth = object.value(QStringLiteral("depth")); !depth.isUndefined()) {
        if (!depth.isDouble() || !(std::abs(depth.toDouble()) <= kLargestDepth))
            return refused(DesignFile::tr("hloubka „depth“ „%1“ není číslo od −1000 do 1000 mm").arg(shown(jsonText(depth))));
        driver.depth = depth.toDouble();
    }
    for (auto [key, on] : {std::pair("reversed", &driver.reversed), std::pair("timeReference", &driver.timeReference),
                           std::pair("infiniteBaffle", &driver.infiniteBaffle)}) {
        const QJsonValue value = object.value(latin1(key));
        if (!value.isUndefined() && !value.isBool())
            return refused(DesignFile::tr("„%1“ musí být true nebo false").arg(latin1(key)));
        *on = value.toBool();
    }
    if (const QJsonValue position = object.value(QStringLiteral("position")); !position.isUndefined()) {
        const QJsonArray xy = position.toArray();
        if (!position.isArray() || xy.size() != 2 || !xy[0].isDouble() || !xy[1].isDouble() ||
            !std::isfinite(xy[0].toDouble()) || !std::isfinite(xy[1].toDouble()))
            return refused(DesignFile::tr("poloha „position“ musí být dvojice čísel [x, y] v mm"));
        driver.position = {xy[0].toDouble(), xy[1].toDouble()};
    }
    return {};
}

// Reading one driver; returns the refusal, empty when it is read.
QString readDriver(const QString &band, const QJsonValue &value, Driver &driver)
{
    const auto refused = [&](const QString &why) { return DesignFile::tr("reproduktor „%1“: %2").arg(band, why); };
    if (!value.isObject())
        return refused(DesignFile::tr("není to objekt JSON"));
    const QJsonObject object = value.toObject();
    const QString kind = object.value(QStringLiteral("kind")).toString();
    const auto found = std::ranges::find_if(kKinds, [&](const KindName &k) { return kind == latin1(k.name); });
    if (found == std::end(kKinds))
        return refused(DesignFile::tr("neznámý druh „%1“ (zná „nominal“, „model“ a „measured“)").arg(shown(jsonText(object.value(QStringLiteral("kind"))))));
    driver.kind = found->kind;
    if (driver.kind == Driver::Kind::Model) {
        const QJsonValue re = object.value(QStringLiteral("Re"));
        if (!re.isDouble() || !std::isfinite(re.toDouble()))
            return refused(DesignFile::tr("modelu chybí číslo „Re“"));
        driver.model.re = re.toDouble();
        for (const ModelKey &key : kModelKeys) {
            const QJsonValue number = object.value(latin1(key.key));
            if (number.isUndefined())
                continue;
            if (!number.isDouble() || !std::isfinite(number.toDouble()))
                return refused(DesignFile::tr("číslo modelu „%1“ není konečné číslo").arg(latin1(key.key)));
            driver.model.*key.value = number.toDouble();
        }
        if (const std::optional<ModelFault> fault = modelFault(driver.model))
            return refused(QString::fromStdString(fault->why));
    }
    const QJsonValue compensated = object.value(QStringLiteral("compensated"));
    if (!compensated.isUndefined() && !compensated.isBool())
        return refused(DesignFile::tr("„%1“ musí být true nebo false").arg(QStringLiteral("compensated")));
    driver.compensated = compensated.toBool();
    const QJsonValue attenuator = object.value(QStringLiteral("attenuator"));
    if (!attenuator.isUndefined() && !attenuator.isBool())
        return refused(DesignFile::tr("„%1“ musí být true nebo false").arg(QStringLiteral("attenuator")));
    driver.attenuator = attenuator.isBool() ? std::optional(attenuator.toBool()) : std::nullopt;
    if (driver.kind == Driver::Kind::Measured) {
        for (const MeasurementKey &key : kMeasurementKeys) {
            const QJsonValue file = object.value(latin1(key.key));
            if (file.isUndefined())
                continue;
            const QJsonValue name = file.toObject().value(QStringLiteral("name"));
            const QJsonValue text = file.toObject().value(QStringLiteral("text"));
            if (!name.isString() || !text.isString())
                return refused(DesignFile::tr("u souboru „%1“ chybí text „name“ nebo „text“").arg(latin1(key.key)));
            // No file has a longer name: a longer one was never chosen from a folder.
            if (const qsizetype length = name.toString().toUtf8().size(); length > kLongestFileName)
                return refused(DesignFile::tr("název souboru „%1“ má %2 bajtů, název souboru jich má nejvýše %3")
                                   .arg(latin1(key.key))
                                   .arg(length)
                                   .arg(kLongestFileName));
            driver.*key.file = measurementFile(name.toString().toStdString(), measurementBytes(text.toString()).toStdString(), key.kind);
        }
        if (!driver.zma && !driver.frd)
            return refused(DesignFile::tr("měření nemá soubor „zma“ ani „frd“"));
    }
    if (const QJsonValue pe = object.value(QStringLiteral("Pe")); !pe.isUndefined()) {
        if (!pe.isDouble() || !(pe.toDouble() > 0 && std::isfinite(pe.toDouble())))
            return refused(DesignFile::tr("Pe „%1“ není kladné konečné číslo (W)").arg(shown(jsonText(pe))));
        driver.ratedPower = pe.toDouble();
    }
    return readPlacement(object, driver, refused);
}

// The parts' tolerances by kind, as the file names them: "L", "C", "R" (per cent).
constexpr std::pair<const char *, double PartTolerances::*> kToleranceKeys[] = {
    {"L", &PartTolerances::coilPercent}, {"C", &PartTolerances::capacitorPercent}, {"R", &PartTolerances::resistorPercent}};

QJsonObject toleranceObject(const PartTolerances &tolerances)
{
    QJsonObject object;
    for (const auto &[key, percent] : kToleranceKeys)
        object.insert(QLatin1String(key), tolerances.*percent);
    return object;
}

// A kind left out keeps its usual tolerance; why not, or empty.
QString readTolerances(const QJsonValue &value, PartTolerances &tolerances)
{
    if (!value.isObject())
        return DesignFile::tr("tolerance součástek „%1“ nejsou objekt {\"L\": 2, \"C\": 5, \"R\": 5}").arg(shown(jsonText(value)));
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const auto key = std::ranges::find_if(kToleranceKeys, [&](const auto &k) { return it.key() == QLatin1String(k.first); });
        if (key == std::end(kToleranceKeys))
            return DesignFile::tr("neznámá tolerance „%1“ (zná „L“, „C“ a „R“)").arg(shown(it.key()));
        const double percent = it.value().toDouble();
        if (!it.value().isDouble() || !(percent >= 0 && percent < 100))
            return DesignFile::tr("tolerance „%1“: „%2“ není číslo od 0 do méně než 100 %")
                .arg(it.key(), shown(jsonText(it.value())));
        tolerances.*(key->second) = percent;
    }
    return {};
}

} // namespace

QString seriesKey(Series series)
{
    switch (series) {
    case Series::E6:
        return QStringLiteral("E6");
    case Series::E12:
        return QStringLiteral("E12");
    case Series::E24:
        return QStringLiteral("E24");
    case Series::Exact:
        break;
    }
    return QStringLiteral("exact");
}

QString curvesKey(CurveSet curves)
{
    switch (curves) {
    case CurveSet::Corrected:
        return QStringLiteral("corrected");
    case CurveSet::Best:
        return QStringLiteral("best");
    case CurveSet::Computed:
        break;
    }
    return QStringLiteral("computed");
}

namespace {

QString coilKindKey(wound_coil::CoilChoice::Kind kind)
{
    switch (kind) {
    case wound_coil::CoilChoice::Kind::Ideal:
        return QStringLiteral("ideal");
    case wound_coil::CoilChoice::Kind::Typed:
        return QStringLiteral("typed");
    case wound_coil::CoilChoice::Kind::Wound:
        break;
    }
    return QStringLiteral("wound");
}

QJsonObject coilsObject(const wound_coil::CoilChoice &coils)
{
    QJsonArray wires;
    for (const double mm : coils.wires)
        wires.append(mm);
    return {{QStringLiteral("kind"), coilKindKey(coils.kind)}, {QStringLiteral("wires"), wires}};
}

// The sheet's coils from a file, or why not: {"kind": "ideal"|"wound"|"typed", "wires": [mm…]}.
std::optional<wound_coil::CoilChoice> coilsFromFile(const QJsonValue &value, QString &refusal)
{
    using Kind = wound_coil::CoilChoice::Kind;
    const QJsonObject object = value.toObject();
    const QString kind = object.value(QStringLiteral("kind")).toString();
    const QJsonValue wires = object.value(QStringLiteral("wires"));
    const auto isKey = [](const QString &key) { return key == QLatin1String("kind") || key == QLatin1String("wires"); };
    constexpr Kind kinds[] = {Kind::Ideal, Kind::Wound, Kind::Typed};
    const auto found = std::ranges::find(kinds, kind, coilKindKey);
    if (!value.isObject() || found == std::end(kinds) || !wires.isArray() || !std::ranges::all_of(object.keys(), isKey)) {
        refusal = DesignFile::tr("volba cívek „%1“ není {\"kind\": \"ideal\", \"wound\" nebo \"typed\", \"wires\": [průměry drátů v mm]}")
                      .arg(shown(jsonText(value)));
        return std::nullopt;
    }
    wound_coil::CoilChoice coils{*found, {}};
    for (const QJsonValue wire : wires.toArray()) {
        // 0: as designed; a wire is never thinner than nothing.
        if (!wire.isDouble() || !(wire.toDouble() == 0 || wound_coil::isTypedWire(wire.toDouble()))) {
            refusal = DesignFile::tr("průměr drátu cívky „%1“ není číslo 0 (podle návrhu) nebo od %2 do %3 mm")
                          .arg(shown(jsonText(wire)))
                          .arg(wound_coil::kThinnestTypedWire)
                          .arg(wound_coil::kThickestTypedWire);
            return std::nullopt;
        }
        coils.wires.push_back(wire.toDouble());
    }
    return coils;
}

} // namespace

WrittenBy writtenNow(const Design &design) { return {currentResults(design), programName(), QDate::currentDate()}; }

Design designFromTexts(const Calculator &calculator, const std::vector<QString> &inputs, Series series, bool sheetOpen)
{
    std::vector<std::u16string> texts;
    for (const QString &text : inputs)
        texts.push_back(text.toStdU16String());
    Design design = designOf(calculator, std::move(texts));
    design.series = series;
    design.sheetOpen = sheetOpen;
    return design;
}

QByteArray designBytes(const Design &design) { return designBytes(design, writtenNow(design)); }

QByteArray designBytes(const Design &design, const WrittenBy &written)
{
    const CalculatorFormula &row = *design.calculator;
    QJsonObject inputs;
    for (std::size_t i = 0; i < row.inputs.size() && i < design.inputs.size(); ++i)
        inputs.insert(nameText(row.inputs[i]), wholeText(design.inputs[i]));
    QJsonObject results;
    if (written.results && std::ranges::any_of(*written.results, [](const std::string &text) { return !text.empty(); }))
        for (std::size_t i = 0; i < row.results.size() && i < written.results->size(); ++i)
            results.insert(nameText(row.results[i]), wholeText((*written.results)[i]));
    QJsonObject drivers;
    for (std::size_t i = 0; i < row.drivers.size() && i < design.drivers.size(); ++i)
        drivers.insert(nameText(bandKey(row.drivers[i])), driverObject(design.drivers[i]));

    QJsonObject file;
    file.insert(QStringLiteral("format"), latin1(kDesignFormat));
    file.insert(QStringLiteral("version"), kDesignVersion);
    file.insert(QStringLiteral("program"), written.program);
    file.insert(QStringLiteral("date"), written.date.toString(Qt::ISODate));
    file.insert(QStringLiteral("calculator"), nameText(row.windowClass));
    file.insert(QStringLiteral("inputs"), inputs);
    if (written.results)
        file.insert(QStringLiteral("results"), results);
    QJsonObject sheet{{QStringLiteral("series"), seriesKey(design.series)},
                      {QStringLiteral("open"), design.sheetOpen},
                      {QStringLiteral("curves"), curvesKey(design.curves)},
                      {QStringLiteral("power"), design.amplifierPower},
                      {QStringLiteral("coils"), coilsObject(design.coils)},
                      {QStringLiteral("tolerance"), toleranceObject(design.tolerances)}};
    // The target level only where it was typed: missing is automatic.
    if (design.targetLevel)
        sheet.insert(QStringLiteral("targetLevel"), *design.targetLevel);
    file.insert(QStringLiteral("sheet"), sheet);
    file.insert(QStringLiteral("drivers"), drivers);
    if (design.baffle)
        file.insert(QStringLiteral("baffle"), QJsonObject{{QStringLiteral("width"), design.baffle->width},
                                                          {QStringLiteral("height"), design.baffle->height}});
    // A text that begins with U+FEFF would lose it when read, since the
    // reader takes a byte-order mark opening a string as no character: it
    // is written escaped. A raw quote always delimits a string (one inside
    // is escaped) and none is followed by the mark but an opening one.
    return QJsonDocument(file).toJson(QJsonDocument::Indented).replace("\"\xEF\xBB\xBF", "\"\\ufeff");
}

DesignReading parseDesign(const QByteArray &bytes)
{
    const auto refused = [](const QString &why) { return DesignReading{std::nullopt, {}, why}; };
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return refused(DesignFile::tr("není to text JSON (chyba na řádku %1)").arg(lineOf(bytes, error.offset)));
    if (const std::optional<RepeatedKey> repeated = repeatedKey(bytes))
        return refused(DesignFile::tr("klíč „%1“ je v jednom objektu dvakrát (řádek %2)")
                           .arg(shown(repeated->key))
                           .arg(lineOf(bytes, repeated->offset)));
    const QJsonObject file = document.object();
    if (!document.isObject() || file.value(QStringLiteral("format")).toString() != latin1(kDesignFormat))
        return refused(DesignFile::tr("není to návrh programu Zuvario Points (chybí „format“: „%1“)").arg(latin1(kDesignFormat)));
    const QJsonValue version = file.value(QStringLiteral("version"));
    const double number = version.toDouble(-1);
    if (!version.isDouble() || number < 1 || number != std::floor(number))
        return refused(DesignFile::tr("chybí verze formátu („version“: celé číslo od 1)"));
    if (number > kDesignVersion)
        return refused(DesignFile::tr("návrh je ve formátu verze %1, tento program zná nejvýše verzi %2; "
                                      "otevřete ho novější verzí programu")
                           .arg(number, 0, 'f', 0)
                           .arg(kDesignVersion));

    const QString windowClass = file.value(QStringLiteral("calculator")).toString();
    const QByteArray windowName = windowClass.toUtf8();
    const Calculator *calculator = calculatorOfClass(std::string_view(windowName.constData(), std::size_t(windowName.size())));
    if (!calculator)
        return refused(windowClass.isEmpty() ? DesignFile::tr("chybí okno („calculator“)")
                                             : DesignFile::tr("neznámé okno „%1“").arg(shown(windowClass)));
    const Calculator &row = *calculator;
    std::vector<std::u16string> texts;
    WrittenBy written;

    const QJsonValue inputsValue = file.value(QStringLiteral("inputs"));
    if (!inputsValue.isObject())
        return refused(DesignFile::tr("chybí pole okna („inputs“)"));
    const QJsonObject inputs = inputsValue.toObject();
    for (auto it = inputs.begin(); it != inputs.end(); ++it)
        if (std::ranges::none_of(row.inputs, [&](std::string_view name) { return nameText(name) == it.key(); }))
            return refused(DesignFile::tr("okno „%1“ nemá pole „%2“").arg(windowClass, shown(it.key())));
    for (std::size_t i = 0; i < row.inputs.size(); ++i) {
        const QString name = nameText(row.inputs[i]);
        const QJsonValue text = inputs.value(name);
        if (text.isUndefined())
            return refused(DesignFile::tr("chybí pole „%1“").arg(name));
        if (!text.isString())
            return refused(DesignFile::tr("pole „%1“ nemá text (hodnota musí být v uvozovkách)").arg(name));
        if (const QString refusal = typingRefusal(name, text.toString(), formFacts(row).inputs[i].maxLength); !refusal.isEmpty())
            return refused(refusal);
        texts.push_back(text.toString().toStdU16String());
    }
    Design design = designOf(row, std::move(texts));

    // Only for a reader of the file and for comparing: results are never taken from it.
    if (const QJsonValue results = file.value(QStringLiteral("results")); results.isObject()) {
        written.results.emplace();
        for (const std::string_view name : row.results)
            written.results->push_back(results.toObject().value(nameText(name)).toString().toStdString());
    }

    const QJsonObject sheet = file.value(QStringLiteral("sheet")).toObject();
    if (const QJsonValue series = sheet.value(QStringLiteral("series")); !series.isUndefined()) {
        const auto found = std::ranges::find(kSeries, series.toString(), seriesKey);
        if (found == kSeries.end())
            return refused(DesignFile::tr("neznámá řada hodnot „%1“ (zná „E6“, „E12“, „E24“ a „exact“)").arg(shown(jsonText(series))));
        design.series = *found;
    }
    design.sheetOpen = sheet.value(QStringLiteral("open")).toBool();
    // A file written before the sheet kept its choice of curves draws the calculator's on top.
    if (const QJsonValue curves = sheet.value(QStringLiteral("curves")); !curves.isUndefined()) {
        const auto found = std::ranges::find(kCurveSets, curves.toString(), curvesKey);
        if (found == kCurveSets.end())
            return refused(DesignFile::tr("neznámá volba křivek „%1“ (zná „computed“, „corrected“ a „best“)")
                               .arg(shown(jsonText(curves))));
        design.curves = *found;
    }

    // A file written before the sheet rated its parts rates them for the usual amplifier.
    if (const QJsonValue power = sheet.value(QStringLiteral("power")); !power.isUndefined()) {
        if (!power.isDouble() || !(power.toDouble() > 0 && power.toDouble() <= kHighestAmplifierPower))
            return refused(DesignFile::tr("výkon zesilovače „%1“ není číslo větší než 0 a nejvýše %2 W")
                               .arg(shown(jsonText(power)))
                               .arg(kHighestAmplifierPower));
        design.amplifierPower = power.toDouble();
    }

    // A file written before the sheet wound its coils winds them as designed.
    if (const QJsonValue coils = sheet.value(QStringLiteral("coils")); !coils.isUndefined()) {
        QString refusal;
        const std::optional<wound_coil::CoilChoice> choice = coilsFromFile(coils, refusal);
        if (!choice)
            return refused(refusal);
        design.coils = *choice;
    }
    // A file written before the sheet spread its parts takes the usual tolerances.
    if (const QJsonValue tolerance = sheet.value(QStringLiteral("tolerance")); !tolerance.isUndefined())
        if (const QString refusal = readTolerances(tolerance, design.tolerances); !refusal.isEmpty())
            return refused(refusal);
    // A file written before the drivers stood on a baffle has none.
    if (const QJsonValue baffle = file.value(QStringLiteral("baffle")); !baffle.isUndefined()) {
        const QJsonValue width = baffle.toObject().value(QStringLiteral("width"));
        const QJsonValue height = baffle.toObject().value(QStringLiteral("height"));
        const Baffle read{width.toDouble(-1), height.toDouble(-1)};
        if (!baffle.isObject() || !width.isDouble() || !height.isDouble() || baffleFault(read))
            return refused(DesignFile::tr("ozvučnice „baffle“ musí mít „width“ a „height“ od 10 do 10000 mm"));
        design.baffle = read;
    }
    if (const QJsonValue level = sheet.value(QStringLiteral("targetLevel")); !level.isUndefined()) {
        if (!level.isDouble() || !(level.toDouble() >= kLowestTargetLevel && level.toDouble() <= kHighestTargetLevel))
            return refused(DesignFile::tr("cílová úroveň „%1“ není číslo od %2 do %3 dB")
                               .arg(shown(jsonText(level)))
                               .arg(kLowestTargetLevel)
                               .arg(kHighestTargetLevel));
        design.targetLevel = level.toDouble();
    }

    const QJsonObject drivers = file.value(QStringLiteral("drivers")).toObject();
    for (auto it = drivers.begin(); it != drivers.end(); ++it) {
        const auto band = std::ranges::find_if(row.drivers, [&](network::Role role) { return nameText(bandKey(role)) == it.key(); });
        if (band == row.drivers.end())
            return refused(DesignFile::tr("okno „%1“ nemá reproduktor „%2“").arg(windowClass, shown(it.key())));
        if (const QString refusal = readDriver(it.key(), it.value(), design.drivers[std::size_t(band - row.drivers.begin())]);
            !refusal.isEmpty())
            return refused(refusal);
        if (const auto fault = placementFault(design.drivers[std::size_t(band - row.drivers.begin())], design.baffle))
            return refused(DesignFile::tr("reproduktor „%1“: %2").arg(it.key(), QString::fromStdString(*fault)));
    }

    written.program = file.value(QStringLiteral("program")).toString();
    written.date = QDate::fromString(file.value(QStringLiteral("date")).toString(), Qt::ISODate);
    return {std::move(design), std::move(written), {}};
}

DesignReading readDesignFile(const QString &path)
{
    QByteArray bytes;
    if (const QString error = readWholeFile(path, kDesignSizeLimit, bytes); !error.isEmpty())
        return {std::nullopt, {}, error};
    DesignReading reading = parseDesign(bytes);
    if (!reading.design)
        reading.refusal = DesignFile::tr("Soubor „%1“ nelze otevřít: %2").arg(path, reading.refusal);
    return reading;
}

QString saveDesignFile(const QString &path, const Design &design) { return saveWholeFile(path, designBytes(design)); }


} // namespace zp
