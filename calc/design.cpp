#include "calc/design.h"

#include "calc/bands.h"
#include "calc/calculator_table.h"
#include "calc/phrase.h"

#include <algorithm>
#include <cmath>

namespace zp {

MeasurementFile measurementFile(std::string name, std::string bytes, MeasurementKind kind, std::string path)
{
    MeasurementFile file{std::move(name), std::move(bytes), std::move(path), nullptr, {}};
    MeasurementReading reading = readMeasurement(file.name, file.bytes, kind);
    if (reading.measurement)
        file.measurement = std::make_shared<const NamedMeasurement>(withPhase(file.name, std::move(*reading.measurement)));
    else
        file.refusal = std::move(reading.refusal);
    return file;
}

namespace {

// Why a model or measured driver cannot be used, in the words installed;
// empty when it can. (A nominal driver's note says why it was left nominal
// when it was chosen: kept as it was made.)
std::string unusableNote(const Driver &driver, network::Role role)
{
    switch (driver.kind) {
    case Driver::Kind::Nominal:
        return driver.note;
    case Driver::Kind::Model:
        if (const std::optional<ModelFault> fault = modelFault(driver.model))
            return modelNote(role, fault->why);
        return {};
    case Driver::Kind::Measured:
        break;
    }
    // The impedance's refusal first, as the files stand in the panel.
    std::string refusal;
    for (const std::optional<MeasurementFile> *file : {&driver.zma, &driver.frd})
        if (*file && !(*file)->measurement && refusal.empty())
            refusal = (*file)->refusal;
    if (!refusal.empty() || (!driver.zma && !driver.frd))
        return nominalNote(bandName(role), refusal.empty() ? say(Phrase::DesignNoFile) : refusal);
    return {};
}

} // namespace

void makeLoad(Driver &driver, network::Role role)
{
    driver.load.reset();
    driver.note.clear();
    driver.note = unusableNote(driver, role);
    if (!driver.note.empty() || driver.kind == Driver::Kind::Nominal)
        return;
    if (driver.kind == Driver::Kind::Model) {
        // The compensation is parts of the branch (calc/band_additions.h), not of the load.
        driver.load = DriverLoad::fromModel(driver.model);
        return;
    }
    const auto used = [](const std::optional<MeasurementFile> &file) {
        return file ? std::optional<NamedMeasurement>(*file->measurement) : std::nullopt;
    };
    driver.load = DriverLoad::fromMeasurements(used(driver.zma), used(driver.frd));
}

std::optional<std::string> placementFault(const Driver &driver, const std::optional<Baffle> &baffle)
{
    if (!(std::abs(driver.depth) <= kLargestDepth))
        return say(Phrase::DesignDepthRange);
    if (baffle && !(std::abs(driver.position[0]) < baffle->width / 2 && std::abs(driver.position[1]) < baffle->height / 2))
        return say(Phrase::DesignPositionInside, {numberText(baffle->width / 2, 0), numberText(baffle->height / 2, 0)});
    if (!std::isfinite(driver.position[0]) || !std::isfinite(driver.position[1]))
        return say(Phrase::DesignPositionNumber);
    return std::nullopt;
}

std::optional<std::string> baffleFault(const Baffle &baffle)
{
    for (const double side : {baffle.width, baffle.height})
        if (!(side >= 10 && side <= 10000))
            return say(Phrase::DesignBaffleRange);
    return std::nullopt;
}

void makeAcoustics(Driver &driver, const std::optional<Baffle> &baffle)
{
    // An .frd holds its driver's sound as it was measured: with its depth where
    // its phase kept a common time reference, and in its box unless measured
    // on an infinite baffle.
    const std::shared_ptr<const DriverLoad> &load = driver.load;
    const bool measuredSound = load && load->responseFile().has_value();
    const bool measuredPhase = measuredSound && !load->responseFile()->minimumPhase;
    BandAcoustics::Placement placement;
    placement.delay = measuredPhase && driver.timeReference ? 0.0 : driver.depth * 1e-3 / baffle::kSpeedOfSound;
    placement.reversed = driver.reversed;
    if (baffle && (!measuredSound || driver.infiniteBaffle) && !placementFault(driver, baffle))
        placement.diffraction = baffle::Diffraction::rectangle(baffle->width * 1e-3, baffle->height * 1e-3,
                                                              driver.position[0] * 1e-3, driver.position[1] * 1e-3);
    driver.acoustics = BandAcoustics::make(std::move(placement));
}

void makeAcoustics(std::vector<Driver> &drivers, const std::optional<Baffle> &baffle)
{
    for (Driver &driver : drivers)
        makeAcoustics(driver, baffle);
}

Design designOf(const CalculatorFormula &row, std::vector<std::u16string> inputs)
{
    Design design;
    design.calculator = &row;
    design.inputs = std::move(inputs);
    design.inputs.resize(row.inputs.size());
    design.results.resize(row.results.size());
    design.drivers.resize(row.drivers.size());
    recalculate(design);
    return design;
}

void recalculate(Design &design)
{
    const CalculatorFormula &row = *design.calculator;
    const std::vector<std::u16string_view> texts(design.inputs.begin(), design.inputs.end());
    const Guarded<Outcome> run = guarded(row.recalculate, texts);
    design.fault = run.fault;
    if (!run.value)
        return; // the results keep their texts, as the fields do
    design.results.resize(row.results.size());
    for (std::size_t i = 0; i < design.results.size(); ++i) {
        const bool shown = run.value->kind == Outcome::Kind::Results && int(i) < run.value->count;
        design.results[i] = shown ? run.value->texts[i] : std::string();
    }
}

std::vector<std::string> currentResults(const Design &design)
{
    if (!design.fault.empty())
        return std::vector<std::string>(design.results.size());
    return design.results;
}

CalculatorState stateOf(const Design &design)
{
    CalculatorState state{design.inputs, {}, design.fault};
    for (const std::string &text : design.results)
        state.results.push_back(withoutLeadingBlanks(text));
    return state;
}

namespace {

// Whether the driver's .frd holds a phase measured with a common time reference, its depth in it.
bool depthInPhase(const Driver &driver)
{
    return driver.timeReference && driver.load && driver.load->responseFile() && !driver.load->responseFile()->minimumPhase;
}

bool standsOff(const Driver &driver)
{
    return driver.depth != 0 || driver.reversed || driver.position != std::array<double, 2>{0, 0} || depthInPhase(driver);
}

TextTable placementTable(std::span<const network::Role> roles, std::span<const Driver> drivers,
                         const std::optional<Baffle> &baffle)
{
    TextTable table{{say(Phrase::HeaderDriver), say(Phrase::DepthsDepth), say(Phrase::DepthsPolarity),
                     say(Phrase::DepthsPositionX), say(Phrase::DepthsPositionY), say(Phrase::DepthsBaffle)},
                    {}};
    if (!baffle && std::ranges::none_of(drivers, standsOff))
        return table;
    for (std::size_t i = 0; i < roles.size() && i < drivers.size(); ++i) {
        const Driver &d = drivers[i];
        const bool measuredSound = d.load && d.load->responseFile();
        const auto mm = [&](double value) { return baffle ? TextCell{numberText(value, 1), "mm"} : TextCell{"–"}; };
        table.rows.push_back({TextCell{bandName(roles[i])},
                              depthInPhase(d) ? TextCell{say(Phrase::DepthsInFrdPhase)} : TextCell{numberText(d.depth, 1), "mm"},
                              TextCell{say(d.reversed ? Phrase::DepthsReversed : Phrase::DepthsAsCalculated)},
                              mm(d.position[0]), mm(d.position[1]),
                              TextCell{!baffle                              ? std::string("–")
                                       : measuredSound && !d.infiniteBaffle ? say(Phrase::DepthsInFrd)
                                                                            : say(Phrase::DepthsEdgeDiffraction)}});
    }
    return table;
}

} // namespace

SheetDrivers sheetDriversOf(std::span<const network::Role> roles, std::span<const Driver> drivers,
                            const std::optional<Baffle> &baffle)
{
    SheetDrivers sheet;
    sheet.placement = placementTable(roles, drivers, baffle);
    if (baffle)
        sheet.notes.push_back(say(Phrase::BaffleNote, {numberText(baffle->width, 0), numberText(baffle->height, 0)}));
    for (std::size_t i = 0; i < roles.size() && i < drivers.size(); ++i) {
        sheet.loads[std::size_t(roles[i])] = drivers[i].load;
        sheet.ratedPowers[std::size_t(roles[i])] = drivers[i].ratedPower;
        sheet.acoustics[std::size_t(roles[i])] = drivers[i].acoustics;
        sheet.additions[std::size_t(roles[i])] = {drivers[i].attenuator, drivers[i].compensated};
        // Said again, so that a change of language reaches it.
        if (const std::string note = unusableNote(drivers[i], roles[i]); !note.empty())
            sheet.notes.push_back(note);
    }
    return sheet;
}

SheetDrivers sheetDriversOf(const Design &design)
{
    return sheetDriversOf(design.calculator->drivers, design.drivers, design.baffle);
}

SheetChoices sheetChoicesOf(const Design &design)
{
    return {design.amplifierPower, design.coils, design.tolerances, design.targetLevel};
}

SheetText sheetTextOf(const Design &design)
{
    return sheetTextOf(*design.calculator, stateOf(design), design.series, sheetDriversOf(design), sheetChoicesOf(design));
}

std::string modelNote(network::Role role, const std::string &why)
{
    return nominalNote(bandName(role), say(Phrase::ModelUnusable, {why}));
}

std::string nominalNote(const std::string &band, std::string_view why)
{
    // A refusal that starts a sentence of its own ("Soubor „…“: …") goes on
    // inside this one: a capital before a small letter becomes small.
    std::string reason(why);
    if (reason.size() > 1 && reason[0] >= 'A' && reason[0] <= 'Z' && reason[1] >= 'a' && reason[1] <= 'z')
        reason[0] = char(reason[0] - 'A' + 'a');
    return say(Phrase::NominalNote, {band, reason});
}

} // namespace zp
