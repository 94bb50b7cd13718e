#include "calc/sheet_steps.h"

#include "calc/calculator_table.h"

#include <algorithm>

namespace zp {

namespace {

std::vector<std::u16string_view> views(const std::vector<std::u16string> &texts)
{
    return {texts.begin(), texts.end()};
}

} // namespace

std::string withoutLeadingBlanks(std::string text)
{
    text.erase(0, std::min(text.size(), text.find_first_not_of(' ')));
    return text;
}

CalculatorState CalculatorState::recalculated(const CalculatorFormula &row, std::vector<std::u16string> inputs)
{
    CalculatorState state{std::move(inputs), std::vector<std::string>(row.results.size()), {}};
    const std::vector<std::u16string_view> texts = views(state.inputs);
    const Guarded<Outcome> run = guarded(row.recalculate, texts);
    if (run.value && run.value->kind == Outcome::Kind::Results)
        for (int i = 0; i < run.value->count && std::size_t(i) < state.results.size(); ++i)
            state.results[std::size_t(i)] = withoutLeadingBlanks(run.value->texts[std::size_t(i)]);
    state.fault = run.fault;
    return state;
}

SheetText sheetTextOf(const CalculatorFormula &row, const CalculatorState &state, Series series)
{
    return sheetTextOf(row, state, series, SheetDrivers{});
}

SheetSteps sheetStepsOf(const CalculatorFormula &row, const CalculatorState &state, Series series, const SheetDrivers &drivers,
                        const SheetChoices &choices)
{
    if (!state.fault.empty())
        return {faultSheet(state.fault, series), std::nullopt};
    const std::vector<std::u16string_view> inputs = views(state.inputs);
    // A fault here is the recalculation's, which the state already tells.
    std::optional<SheetModel> model = guarded([&] { return row.sheetModel(inputs); }).value.value_or(std::nullopt);
    if (!model)
        return {emptySheet(series), std::nullopt};
    std::vector<PartField> fields;
    for (std::size_t i = 0; i < row.parts.size(); ++i)
        fields.push_back({row.parts[i].part, i < state.results.size() ? state.results[i] : std::string(),
                          std::string(row.resultUnits[i])});
    // Each band's attenuator and compensation join its branch with their
    // start values, and the parts table after the calculator's parts.
    // The target level found once (the additions leave the bands' own levels
    // as they are): the analysis takes it as given, and says whether it was typed.
    const BandLevels levels = model->network ? bandLevels(*model->network, drivers.loads, model->crossovers) : BandLevels{};
    const std::optional<double> level = targetLevelOf(levels, choices.targetLevel);
    if (model->network) {
        model->network = withAdditions(std::move(*model->network), model->purpose == CircuitPurpose::Crossover,
                                       drivers.loads, drivers.additions, model->crossovers, level, &levels);
        for (const network::PartPlace &p : network::namedParts(*model->network)) {
            const network::Section &section = model->network->branches[p.branch].sections[p.section];
            if (!isAddition(section))
                continue;
            const network::Part &part = section.parts[p.slot];
            const bool capacitor = part.kind == network::PartKind::Capacitor;
            fields.push_back({part.name, numberText(part.value, 2), capacitor ? "uF" : "Ohm"});
        }
    }
    SheetAnalysis analysis = analyse(*model, series, drivers.loads, level);
    if (analysis.circuit)
        analysis.circuit->targetTyped = choices.targetLevel.has_value();
    SheetSteps steps{sheetText(analysis, fields, series, choices.amplifierPower), std::nullopt};
    steps.quick.notes.insert(steps.quick.notes.end(), drivers.notes.begin(), drivers.notes.end());
    if (analysis.circuit && model->network)
        steps.partsToBuy = PartsToBuyInput{*model, analysis.circuit->exact.circuit, model->purpose, series, choices,
                                           analysis.circuit->targetLevel};
    return steps;
}

std::optional<SheetText> withPartsToBuy(SheetText quick, const PartsToBuyInput &input, std::stop_token stop)
{
    const std::optional<PartsFit> fit = fitParts(input.model, input.loaded, input.series, stop, input.targetLevel);
    if (stop.stop_requested())
        return std::nullopt;
    if (fit)
        addPartsToBuy(quick, *fit, input.loaded, input.purpose, input.series);
    // Rating every part sweeps the circuit as often as a keystroke's plots do:
    // here, off the keystroke.
    addRatings(quick, input.loaded, input.choices.amplifierPower);
    return quick;
}

SheetText sheetTextOf(const CalculatorFormula &row, const CalculatorState &state, Series series, const SheetDrivers &drivers,
                      const SheetChoices &choices)
{
    SheetSteps steps = sheetStepsOf(row, state, series, drivers, choices);
    if (!steps.partsToBuy)
        return std::move(steps.quick);
    return *withPartsToBuy(std::move(steps.quick), *steps.partsToBuy);
}

} // namespace zp
