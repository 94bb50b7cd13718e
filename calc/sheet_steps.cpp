#include "calc/sheet_steps.h"

#include "calc/calculator_table.h"
#include "calc/parts_list.h"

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
    // The parts list keeps its columns on a sheet that shows nothing, as every table does.
    auto withPartsListHeader = [](SheetText sheet) {
        sheet.partsList.header = partsListHeader();
        return sheet;
    };
    if (!state.fault.empty())
        return {withPartsListHeader(faultSheet(state.fault, series)), std::nullopt};
    const std::vector<std::u16string_view> inputs = views(state.inputs);
    // A fault here is the recalculation's, which the state already tells.
    std::optional<SheetModel> model = guarded([&] { return row.sheetModel(inputs); }).value.value_or(std::nullopt);
    if (!model)
        return {withPartsListHeader(emptySheet(series)), std::nullopt};
    std::vector<PartField> fields;
    for (std::size_t i = 0; i < row.parts.size(); ++i)
        fields.push_back({row.parts[i].part, i < state.results.size() ? state.results[i] : std::string(),
                          std::string(row.resultUnits[i])});
    // The coils wound as chosen before anything is evaluated: every curve,
    // crossing, fit and rating then sees each wire's resistance.
    SheetModel wound = *model;
    std::vector<wound_coil::WoundCoil> coils;
    const bool withCoils = model->network && wound_coil::hasCoils(*model->network);
    if (withCoils) {
        coils = wound_coil::windCoils(*model->network, choices.coils);
        if (choices.coils.kind != wound_coil::CoilChoice::Kind::Ideal)
            wound.network = wound_coil::withWoundCoils(*model->network, coils);
    }
    // Each band's attenuator and compensation join its branch with their
    // start values, and the parts table after the calculator's parts.
    // The target level found once (the additions leave the bands' own levels
    // as they are): the analysis takes it as given, and says whether it was typed.
    const BandLevels levels = wound.network ? bandLevels(*wound.network, drivers.loads, wound.crossovers) : BandLevels{};
    const std::optional<double> level = targetLevelOf(levels, choices.targetLevel);
    if (wound.network) {
        wound.network = withAdditions(std::move(*wound.network), wound.purpose == CircuitPurpose::Crossover,
                                      drivers.loads, drivers.additions, wound.crossovers, level, &levels);
        for (const network::PartPlace &p : network::namedParts(*wound.network)) {
            const network::Section &section = wound.network->branches[p.branch].sections[p.section];
            if (!isAddition(section))
                continue;
            const network::Part &part = section.parts[p.slot];
            const bool capacitor = part.kind == network::PartKind::Capacitor;
            fields.push_back({part.name, numberText(part.value, 2), capacitor ? "uF" : "Ohm"});
        }
    }
    SheetAnalysis analysis = analyse(wound, series, drivers.loads, drivers.acoustics, level);
    if (analysis.circuit)
        analysis.circuit->targetTyped = choices.targetLevel.has_value();
    SheetSteps steps{sheetText(analysis, fields, series, choices.amplifierPower, drivers.ratedPowers), std::nullopt};
    if (withCoils && analysis.circuit)
        addCoils(steps.quick, *model->network, coils, choices.coils);
    // Listed with the ratings it takes its figures from.
    steps.quick.partsList = partsListSearching(steps.quick.ratings.rows);
    steps.quick.notes.insert(steps.quick.notes.end(), drivers.notes.begin(), drivers.notes.end());
    if (analysis.circuit)
        steps.quick.placement = drivers.placement;
    if (analysis.circuit && wound.network)
        steps.partsToBuy = PartsToBuyInput{wound, analysis.circuit->exact.circuit, model->purpose, series, choices,
                                           drivers.ratedPowers, analysis.circuit->targetLevel};
    return steps;
}

std::optional<SheetText> withPartsToBuy(SheetText quick, const PartsToBuyInput &input, std::stop_token stop)
{
    // The pair's figure stands where the quick sheet has it, searched for, in the window as on the page.
    addSpreadSearching(quick, input.purpose, input.choices.tolerances);
    const std::optional<PartsFit> fit = fitParts(input.model, input.loaded, input.series, stop, input.targetLevel);
    if (stop.stop_requested())
        return std::nullopt;
    if (fit)
        addPartsToBuy(quick, *fit, input.loaded, input.purpose, input.series);
    // Rating every part sweeps the circuit as often as a keystroke's plots do:
    // here, off the keystroke.
    const PartRatings ratings = addRatings(quick, input.loaded, input.choices.amplifierPower, input.ratedPowers);
    // What to buy, from the values just found, rated as bought, in the ratings' order.
    const PartsFit *found = fit ? &*fit : nullptr;
    PartRatings bought = rateParts(boughtCircuit(input.loaded, found, input.series), input.choices.amplifierPower);
    std::ranges::stable_sort(bought.parts, {}, [&](const PartRating &part) {
        return std::ranges::find(ratings.parts, part.name, &PartRating::name) - ratings.parts.begin();
    });
    quick.partsList = partsList(input.loaded, found, bought, input.series, input.choices.coils, input.choices.tolerances);
    addBoughtBeyondRatings(quick, ratings, bought);
    // A thousand builds of the computed set, and of the best combination.
    if (!addSpread(quick, input.loaded, found, input.purpose, input.series, input.choices.tolerances, stop))
        return std::nullopt;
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
