#include "calc/design.h"

#include "calc/bands.h"
#include "calc/calculator_table.h"

#include <algorithm>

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

void makeLoad(Driver &driver, network::Role role)
{
    driver.load.reset();
    driver.note.clear();
    switch (driver.kind) {
    case Driver::Kind::Nominal:
        return;
    case Driver::Kind::Model:
        if (const std::optional<ModelFault> fault = modelFault(driver.model))
            driver.note = modelNote(role, fault->why);
        else
            // The compensation is parts of the branch (calc/band_additions.h), not of the load.
            driver.load = DriverLoad::fromModel(driver.model);
        return;
    case Driver::Kind::Measured:
        break;
    }
    // The impedance's refusal first, as the files stand in the panel.
    std::string refusal;
    for (const std::optional<MeasurementFile> *file : {&driver.zma, &driver.frd})
        if (*file && !(*file)->measurement && refusal.empty())
            refusal = (*file)->refusal;
    if (!refusal.empty() || (!driver.zma && !driver.frd)) {
        driver.note = nominalNote(bandName(role), refusal.empty() ? std::string("měření nemá žádný soubor") : refusal);
        return;
    }
    const auto used = [](const std::optional<MeasurementFile> &file) {
        return file ? std::optional<NamedMeasurement>(*file->measurement) : std::nullopt;
    };
    driver.load = DriverLoad::fromMeasurements(used(driver.zma), used(driver.frd));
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

SheetDrivers sheetDriversOf(std::span<const network::Role> roles, std::span<const Driver> drivers)
{
    SheetDrivers sheet;
    for (std::size_t i = 0; i < roles.size() && i < drivers.size(); ++i) {
        sheet.loads[std::size_t(roles[i])] = drivers[i].load;
        sheet.additions[std::size_t(roles[i])] = {drivers[i].attenuator, drivers[i].compensated};
        if (!drivers[i].note.empty())
            sheet.notes.push_back(drivers[i].note);
    }
    return sheet;
}

SheetDrivers sheetDriversOf(const Design &design) { return sheetDriversOf(design.calculator->drivers, design.drivers); }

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
    return nominalNote(bandName(role), "model nelze použít: " + why);
}

std::string nominalNote(const std::string &band, std::string_view why)
{
    // "Soubor „…“: …" goes on inside the sentence.
    std::string text = band + ": " + std::string(why);
    if (why.starts_with("Soubor "))
        text[band.size() + 2] = 's';
    return text + "; počítá se s nominální zátěží.";
}

} // namespace zp
