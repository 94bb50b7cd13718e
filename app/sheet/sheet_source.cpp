#include "app/sheet/sheet_source.h"

#include "app/calculator_window.h"
#include "app/calculators/calculators.h"
#include "app/form_facts.h"
#include "app/sheet/sheet_drivers.h"
#include "app/sheet/plot_widget.h"
#include "core/numeric.h"

#include <QLineEdit>

#include <algorithm>
#include <optional>

namespace zp {

namespace {

std::string withoutLeadingBlanks(std::string text)
{
    text.erase(0, std::min(text.size(), text.find_first_not_of(' ')));
    return text;
}

std::vector<std::u16string_view> views(const std::vector<std::u16string> &texts)
{
    return {texts.begin(), texts.end()};
}

} // namespace

CalculatorState CalculatorState::of(const CalculatorWindow &window)
{
    CalculatorState state;
    for (const QLineEdit *field : window.inputFields())
        state.inputs.push_back(field->text().toStdU16String());
    for (const QLineEdit *field : window.resultFields())
        state.results.push_back(withoutLeadingBlanks(field->text().toStdString()));
    state.fault = window.lastFault().toStdString();
    return state;
}

CalculatorState CalculatorState::recalculated(const Calculator &row, std::vector<std::u16string> inputs)
{
    CalculatorState state{std::move(inputs), std::vector<std::string>(row.results.size()), {}};
    const std::vector<std::u16string_view> texts = views(state.inputs);
    ResetFloatingPoint();
    try {
        const Outcome outcome = row.recalculate(texts);
        if (outcome.kind == Outcome::Kind::Results)
            for (int i = 0; i < outcome.count && std::size_t(i) < state.results.size(); ++i)
                state.results[std::size_t(i)] = withoutLeadingBlanks(outcome.texts[std::size_t(i)]);
    } catch (const ArithmeticFault &fault) {
        // As the window says it: the message and a full stop.
        state.fault = std::string(fault.what()) + '.';
    }
    ResetFloatingPoint();
    return state;
}

SheetText sheetTextOf(const Calculator &row, const CalculatorState &state, Series series)
{
    return sheetTextOf(row, state, series, SheetDrivers{});
}

SheetSteps sheetStepsOf(const Calculator &row, const CalculatorState &state, Series series, const SheetDrivers &drivers)
{
    if (!state.fault.empty())
        return {faultSheet(state.fault, series), std::nullopt};
    const std::vector<std::u16string_view> inputs = views(state.inputs);
    std::optional<SheetModel> model;
    ResetFloatingPoint();
    try {
        model = row.sheetModel(inputs);
    } catch (const ArithmeticFault &) {
        model.reset();
    }
    ResetFloatingPoint();
    if (!model)
        return {emptySheet(series), std::nullopt};
    const std::vector<FieldFacts> &facts = formFacts(row).results;
    std::vector<PartField> fields;
    for (std::size_t i = 0; i < row.parts.size(); ++i)
        fields.push_back({row.parts[i].part, i < state.results.size() ? state.results[i] : std::string(),
                          i < facts.size() ? facts[i].unit.toStdString() : std::string()});
    const SheetAnalysis analysis = analyse(*model, series, drivers.loads);
    SheetSteps steps{sheetText(analysis, fields, series), std::nullopt};
    steps.quick.notes.insert(steps.quick.notes.end(), drivers.notes.begin(), drivers.notes.end());
    if (analysis.circuit && model->network)
        steps.partsToBuy = PartsToBuyInput{*model, analysis.circuit->exact.circuit, model->purpose, series};
    return steps;
}

std::optional<SheetText> withPartsToBuy(SheetText quick, const PartsToBuyInput &input, std::stop_token stop)
{
    const std::optional<PartsFit> fit = fitParts(input.model, input.loaded, input.series, stop);
    if (stop.stop_requested())
        return std::nullopt;
    if (fit)
        addPartsToBuy(quick, *fit, input.loaded, input.purpose, input.series);
    return quick;
}

SheetText sheetTextOf(const Calculator &row, const CalculatorState &state, Series series, const SheetDrivers &drivers)
{
    SheetSteps steps = sheetStepsOf(row, state, series, drivers);
    if (!steps.partsToBuy)
        return std::move(steps.quick);
    return *withPartsToBuy(std::move(steps.quick), *steps.partsToBuy);
}

SheetPage sheetPage(const Calculator &row, const CalculatorState &state, Series series)
{
    return sheetPage(row, state, series, SheetDrivers{});
}

SheetPage sheetPage(const Calculator &row, const CalculatorState &state, Series series, const SheetDrivers &drivers)
{
    return sheetPage(row, state, sheetTextOf(row, state, series, drivers));
}

SheetPage sheetPage(const Calculator &row, const CalculatorState &state, SheetText sheet)
{
    const FormFacts &form = formFacts(row);
    SheetPage page{form.caption, form.picture, {}, {}, std::move(sheet)};
    // Each field by its place in the row's lists, then in the window's order.
    auto rows = [](const std::vector<FieldFacts> &fields, auto textOf) {
        std::vector<QStringList> shown;
        for (const FieldFacts &field : sortedOnScreen(fields)) {
            const auto index = std::size_t(std::ranges::find(fields, field.name, &FieldFacts::name) - fields.begin());
            shown.push_back({field.caption, textOf(index), field.unit});
        }
        return shown;
    };
    page.inputs = rows(form.inputs, [&](std::size_t i) {
        const std::u16string text = i < state.inputs.size() ? state.inputs[i] : std::u16string();
        return QString::fromStdU16String(text.substr(std::min(text.size(), text.find_first_not_of(u' '))));
    });
    // After a fault the fields still show the results of the inputs before it.
    if (!state.fault.empty())
        page.results = {{QStringLiteral("Výsledky nejsou uvedeny: k zadání nepatří, výpočet zastavila chyba „%1“")
                             .arg(qtText(state.fault))}};
    else
        page.results = rows(form.results, [&](std::size_t i) {
            return i < state.results.size() ? qtText(state.results[i]) : QString();
        });
    return page;
}

PlotData plotData(const SheetText &sheet, const TextPlot &plot, CurveSet over)
{
    if (std::ranges::none_of(plot.curves, [over](const TextCurve &c) { return c.set == over; }))
        over = CurveSet::Computed;
    PlotData data{qtText(plot.unit), plot.range, sheet.frequencies, {}, sheet.markers};
    // The other sets first, so that the chosen one is drawn over them.
    for (const bool chosen : {false, true})
        for (const TextCurve &c : plot.curves)
            if ((c.set == over) == chosen)
                data.curves.push_back({chosen ? qtText(c.name) : QString(), c.values, c.colour,
                                       c.dashed ? Qt::DashLine : Qt::SolidLine, c.thin || !chosen});
    return data;
}

QStringList qtTexts(const std::vector<std::string> &texts)
{
    QStringList list;
    for (const std::string &text : texts)
        list << qtText(text);
    return list;
}

} // namespace zp
