#include "app/sheet/sheet_source.h"

#include "app/calculators/calculators.h"
#include "app/form_facts.h"
#include "app/sheet/plot_widget.h"

#include <QLineEdit>

#include <algorithm>

namespace zp {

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

} // namespace zp
