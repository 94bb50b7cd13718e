#include "app/sheet/sheet_source.h"

#include "app/calculators/calculators.h"
#include "app/form_facts.h"
#include "app/sheet/plot_widget.h"

#include <QCoreApplication>

#include <algorithm>

namespace zp {

SheetPage sheetPage(const Calculator &row, const CalculatorState &state, Series series)
{
    return sheetPage(row, state, series, SheetDrivers{});
}

SheetPage sheetPage(const Calculator &row, const CalculatorState &state, Series series, const SheetDrivers &drivers,
                    const SheetChoices &choices)
{
    return sheetPage(row, state, sheetTextOf(row, state, series, drivers, choices));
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
        page.results = {{QCoreApplication::translate("zp::SheetPage",
                                                     "Výsledky nejsou uvedeny: k zadání nepatří, výpočet zastavila chyba „%1“")
                             .arg(qtText(state.fault))}};
    else
        page.results = rows(form.results, [&](std::size_t i) {
            return i < state.results.size() ? qtText(state.results[i]) : QString();
        });
    return page;
}

namespace {

// What a set's thin lines are called in the legend: what its curves' names
// end with in brackets ("opraveno", "nejlepší E12", "E12"), else "vypočteno".
QString setLabel(const TextCurve &curve)
{
    const QString name = qtText(curve.name);
    const qsizetype open = name.lastIndexOf(QStringLiteral(" ("));
    if (open < 0 || !name.endsWith(QLatin1Char(')')))
        return QCoreApplication::translate("zp::SheetPage", "vypočteno");
    return name.mid(open + 2, name.size() - open - 3);
}

// Beneath the chosen set each set has a dash of its own, so that its thin
// lines are told apart from the references (thin and solid) and from each
// other; the calculator's keep theirs (the standard values dashed).
Qt::PenStyle styleBeneath(const TextCurve &curve)
{
    switch (curve.set) {
    case CurveSet::Corrected:
        return Qt::DotLine;
    case CurveSet::Best:
        return Qt::DashDotLine;
    case CurveSet::Computed:
        break;
    }
    return curve.dashed ? Qt::DashLine : Qt::SolidLine;
}

// The legend's samples of the lines beneath stand for every colour: thin
// black, which draws grey.
constexpr int kBeneathColour = 6;

} // namespace

PlotData plotData(const SheetText &sheet, const TextPlot &plot, CurveSet over)
{
    if (std::ranges::none_of(plot.curves, [over](const TextCurve &c) { return c.set == over; }))
        over = CurveSet::Computed;
    PlotData data{qtText(plot.unit), plot.range, sheet.frequencies, {}, sheet.markers, {}, {}, {}};
    // The other sets first, so that the chosen one is drawn over them; their
    // references into the nominal loads would be one thin line more of a colour.
    std::vector<std::pair<QString, Qt::PenStyle>> beneath;
    for (const TextCurve &c : plot.curves)
        if (c.set != over && !c.thin) {
            data.curves.push_back({QString(), c.values, c.colour, styleBeneath(c), true});
            if (const std::pair entry(setLabel(c), styleBeneath(c)); std::ranges::find(beneath, entry) == beneath.end())
                beneath.push_back(entry);
        }
    for (const TextCurve &c : plot.curves)
        if (c.set == over)
            data.curves.push_back({qtText(c.name), c.values, c.colour, c.dashed ? Qt::DashLine : Qt::SolidLine, c.thin});
    // The legend says what the lines beneath are.
    for (const auto &[label, style] : beneath)
        data.keys.push_back({label, {}, kBeneathColour, style, true});
    // The spread of the set on top, under its curves: the corrected design,
    // which no one builds as it stands, has none.
    for (const TextBand &band : plot.bands)
        if (band.set == over)
            data.bands.push_back({band.low, band.high, band.colour});
    if (!data.bands.empty())
        data.keys.push_back({qtText(plot.bandKey), {}, kBeneathColour, Qt::SolidLine, true, true});

    // Room for what joins the legend as the sheet is used, in the order it
    // would stand, so that the plot does not move: the references, once a
    // real driver is chosen, and the sets still searched for (named as the
    // parts table's columns for them).
    QStringList &room = data.legendRoom;
    for (const TextCurve &c : plot.curves)
        if (c.set == over && !c.thin)
            room << qtText(c.name);
    const bool referenced = std::ranges::any_of(plot.curves, [over](const TextCurve &c) { return c.set == over && c.thin; });
    for (const TextCurve &c : plot.curves)
        if (c.set == over && (referenced ? c.thin : over == CurveSet::Computed && !c.dashed))
            room << qtText(referenced ? c.name : referenceCurveName(c.name));
    for (const auto &[label, style] : beneath)
        room << label;
    // The parts table's last two columns, once the search has added them.
    const std::vector<std::string> &header = sheet.parts.header;
    if (beneath.empty() && over == CurveSet::Computed && sheet.partsToBuyColumns && header.size() >= 2)
        for (auto column = header.end() - 2; column != header.end(); ++column)
            if (const QString name = qtText(*column); !name.isEmpty())
                room << name.front().toLower() + name.mid(1);
    if (!plot.bandKey.empty())
        room << qtText(plot.bandKey);
    return data;
}

} // namespace zp
