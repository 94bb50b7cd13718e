#include "calc/wound_coil.h"

#include "calc/calculator_table.h"
#include "calc/coil_figures.h"
#include "calc/inductance_check.h"
#include "calc/inductor_design.h"
#include "core/numeric.h"
#include "core/recalculation.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

namespace zp::wound_coil {

namespace {

constexpr int kDesignDecimals = 6; // the inductor design's results are written 5:6

// The most characters each input of a calculator takes, as its form states.
std::span<const int> inputLengthsOf(Recalculation recalculate)
{
    for (const CalculatorFormula &row : calculatorFormulas())
        if (row.recalculate == recalculate)
            return row.inputLengths;
    return {};
}

// The value as the user would type it into a field of `length` characters:
// through the core's fixed-point text, with as many decimals as fit, at most
// `mostDecimals`. None when not even its whole number fits, or the text is
// one the key filter would not let in (a scientific form).
std::optional<std::u16string> typed(double value, int length, int mostDecimals)
{
    for (int decimals = std::min(length - 2, mostDecimals); decimals >= 0; --decimals) {
        const std::string text = FormatFixed(Extended(value), 1, decimals);
        if (text.size() > std::size_t(length))
            continue;
        if (!std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || c == '.'; }))
            return std::nullopt;
        return std::u16string(text.begin(), text.end());
    }
    return std::nullopt;
}

template <std::size_t N>
std::optional<std::array<std::u16string, N>> typedAll(const std::array<double, N> &values, Recalculation recalculate,
                                                      int mostDecimals)
{
    const std::span<const int> lengths = inputLengthsOf(recalculate);
    if (lengths.size() < N)
        return std::nullopt;
    std::array<std::u16string, N> texts;
    for (std::size_t i = 0; i < N; ++i) {
        std::optional<std::u16string> text = typed(values[i], lengths[i], mostDecimals);
        if (!text)
            return std::nullopt;
        texts[i] = std::move(*text);
    }
    return texts;
}

// A recalculation's design from its texts, run as every recalculation is run
// (from the reset floating-point state); none for a fault or a failed check.
template <class Design, std::size_t N>
std::optional<Design> designOf(std::optional<Design> (*design)(InputTexts), const std::array<std::u16string, N> &texts)
{
    const std::array<std::u16string_view, N> views = [&] {
        std::array<std::u16string_view, N> v;
        std::ranges::copy(texts, v.begin());
        return v;
    }();
    return guarded([&] { return design(views); }).value.value_or(std::nullopt);
}

// The wire bought for a diameter: the thinnest not thinner, else the thickest.
template <class Wire>
Wire thickerOrThickest(const std::optional<Wire> &thicker, const std::optional<Wire> &thinner)
{
    assert(thicker || thinner);
    return thicker ? *thicker : *thinner;
}

} // namespace

std::optional<std::array<std::u16string, 2>> designInputs(double mh, double ohm)
{
    return typedAll(std::array{mh, ohm}, &inductor_design::recalculate, std::numeric_limits<int>::max());
}

std::optional<WoundCoil> windCoil(double mh, double ohm, std::string_view name, std::optional<double> typedWire)
{
    if (typedWire && !isTypedWire(*typedWire))
        return std::nullopt;
    const auto texts = designInputs(mh, ohm);
    if (!texts)
        return std::nullopt;
    const std::optional<inductor_design::Design> d = designOf(&inductor_design::design, *texts);
    if (!d)
        return std::nullopt;

    // The inductance check of the winding typed as the design writes it (six
    // decimals), or with as many as its field takes.
    const auto checkTexts = typedAll(std::array{double(d->y), double(d->z), double(d->x), double(d->n)},
                                     &inductance_check::recalculate, kDesignDecimals);
    const std::optional<inductance_check::Design> check =
        checkTexts ? designOf(&inductance_check::design, *checkTexts) : std::nullopt;
    if (!check)
        return std::nullopt;

    const double designed = double(d->d), turns = double(d->n), meanRadius = double(d->x);
    WoundCoil coil{name, mh, ohm, double(d->y), double(d->z), meanRadius, double(d->r), turns, designed,
                   designed, std::nullopt, 0, 0, 0, 0, double(check->l)};
    if (typedWire)
        coil.wireDiameter = *typedWire;
    else {
        // Any length gives the diameters; the resistances are not used.
        const WireNeighbours nominal = nearestNominalWires(designed, 1.0);
        const WireNeighbours awg = nearestAwgWires(designed, 1.0);
        coil.wireDiameter = thickerOrThickest(nominal.thicker, nominal.thinner).diameter;
        coil.gauge = thickerOrThickest(awg.thicker, awg.thinner).gauge;
    }
    const CoilFigures figures = coilFigures(turns, meanRadius, coil.wireDiameter, ohm);
    coil.wireLength = figures.wireLength;
    coil.mass = figures.mass;
    coil.resistance = figures.resistance;
    coil.fill = turns * std::numbers::pi / 4 * coil.wireDiameter * coil.wireDiameter / (coil.width * coil.depth);
    return coil;
}

std::vector<WoundCoil> windCoils(const network::Network &circuit) { return windCoils(circuit, CoilChoice{}); }

std::vector<WoundCoil> windCoils(const network::Network &circuit, const CoilChoice &choice)
{
    std::vector<WoundCoil> coils;
    std::size_t index = 0; // among the named coils
    for (const network::PartPlace &place : network::namedParts(circuit)) {
        const network::Branch &branch = circuit.branches[place.branch];
        const network::Part &part = branch.sections[place.section].parts[place.slot];
        if (part.kind != network::PartKind::Coil)
            continue;
        const double typedWire = choice.kind == CoilChoice::Kind::Typed && index < choice.wires.size() ? choice.wires[index] : 0;
        ++index;
        if (part.value > 0)
            if (std::optional<WoundCoil> coil = windCoil(part.value, branch.load.resistance, part.name,
                                                         typedWire > 0 ? std::optional(typedWire) : std::nullopt))
                coils.push_back(*coil);
    }
    return coils;
}

bool hasCoils(const network::Network &circuit)
{
    return std::ranges::any_of(network::namedParts(circuit), [&](const network::PartPlace &place) {
        return circuit.branches[place.branch].sections[place.section].parts[place.slot].kind == network::PartKind::Coil;
    });
}

network::Network withWoundCoils(network::Network circuit, std::span<const WoundCoil> coils)
{
    for (network::Branch &branch : circuit.branches)
        for (network::Section &section : branch.sections)
            for (network::Part &part : section.parts)
                if (part.kind == network::PartKind::Coil)
                    for (const WoundCoil &coil : coils)
                        if (coil.name == part.name)
                            part.seriesResistance = coil.resistance;
    return circuit;
}

} // namespace zp::wound_coil
