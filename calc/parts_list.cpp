/*
 * Turns a circuit into the list of parts to buy, as a table and as CSV text. boughtValue settles
 * what each part is bought as, and both the table and boughtCircuit take their values from it, so
 * the list and a circuit built from it agree. partsList takes its rows from the ratings, looks
 * each one up in the circuit by name, and winds coils for the bought value. The column order is
 * set once in partsListHeader, and each row has to follow it.
 */
#include "calc/parts_list.h"

#include "calc/phrase.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace zp {

namespace {

const std::string kNothing = "\u2013"; // "–": no value
const std::string kMinus = "\u2212";

// The shortest text that reads back as the value: "5", "2.5".
std::string shortestText(double value)
{
    // The shortest text of a double takes at most 24 characters, so the buffer cannot run out and
    // the error code is not read. to_chars writes no terminating zero, hence the string is cut at
    // its end pointer.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// A standard value with two significant digits, as the parts table writes it.
std::string standardText(double value)
{
    // Decimals follow from the decade: 0.47 gives 2, 4.7 gives 1, 47 gives 0, and from 100 up the
    // count is held at 0. The value must be above zero, as its logarithm is cast to int.
    return numberText(value, std::max(0, 1 - int(std::floor(std::log10(value)))));
}

// A coil's current as the ratings write it: two decimals, more where those
// would round it to nothing.
std::string currentText(double amperes)
{
    int decimals = 2;
    // 0.0004 A rounds to nothing at two and at three decimals and to 4 units at four, so it is
    // written with four. Zero keeps two decimals, and the limit of six ends the loop for still
    // smaller currents.
    while (amperes > 0 && decimals < 6 && std::round(amperes * std::pow(10.0, decimals)) < 1)
        ++decimals;
    return numberText(amperes, decimals);
}

std::string unitOf(network::PartKind kind)
{
    switch (kind) {
    case network::PartKind::Coil:
        return "mH";
    case network::PartKind::Capacitor:
        return "uF";
    case network::PartKind::Resistor:
        break;
    }
    return "Ohm";
}

double toleranceOf(network::PartKind kind, const PartTolerances &t)
{
    switch (kind) {
    case network::PartKind::Coil:
        return t.coilPercent;
    case network::PartKind::Capacitor:
        return t.capacitorPercent;
    case network::PartKind::Resistor:
        break;
    }
    return t.resistorPercent;
}

// A named part of the circuit: its value, its branch's nominal load, and for
// a coil its place among the circuit's coils (the typed wires' order).
struct CircuitPart {
    double value = 0, load = 0;
    std::size_t coil = 0;
};

std::optional<CircuitPart> partOf(const network::Network &circuit, std::string_view name)
{
    std::size_t coils = 0;
    for (const network::PartPlace &place : network::namedParts(circuit)) {
        const network::Branch &branch = circuit.branches[place.branch];
        const network::Part &part = branch.sections[place.section].parts[place.slot];
        if (part.name == name)
            return CircuitPart{part.value, branch.load.resistance, coils};
        // Counted only after the name is compared, so a coil gets the number of coils before it:
        // the third coil gets 2, its index in the typed wires.
        if (part.kind == network::PartKind::Coil)
            ++coils;
    }
    return std::nullopt;
}

std::string csvCell(std::string cell)
{
    // Spreadsheets read a number only with the ASCII hyphen as its sign.
    for (std::size_t at = cell.find(kMinus); at != std::string::npos; at = cell.find(kMinus, at))
        cell.replace(at, kMinus.size(), "-");
    if (cell.find_first_of(",\"\r\n") == std::string::npos)
        return cell;
    // A cell with a comma, quote or line break is enclosed in quotes and its own quotes are
    // doubled: a"b becomes "a""b".
    std::string quoted = "\"";
    for (const char c : cell)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

} // namespace

// A part found in the fit takes its value from there and the passed value is ignored; without a
// fit, or for a name it lacks, the passed value is used, rounded to the series unless that is
// Exact.
double boughtValue(std::string_view name, double value, const PartsFit *fit, Series series)
{
    const bool exact = series == Series::Exact;
    if (fit)
        if (const auto found = std::ranges::find(fit->parts, name, &FittedPart::name); found != fit->parts.end())
            return exact ? found->corrected : found->best;
    return exact ? value : nearestStandard(value, series).value;
}

network::Network boughtCircuit(network::Network circuit, const PartsFit *fit, Series series)
{
    for (const network::PartPlace &place : network::namedParts(circuit)) {
        network::Part &part = circuit.branches[place.branch].sections[place.section].parts[place.slot];
        // Only the value is replaced; a coil keeps the series resistance it came with.
        part.value = boughtValue(part.name, part.value, fit, series);
    }
    return circuit;
}

std::vector<std::string> partsListHeader()
{
    return {say(Phrase::HeaderPart),    say(Phrase::HeaderValue), say(Phrase::ListCount), say(Phrase::ListTolerance),
            say(Phrase::ListRating),    say(Phrase::ListWire),    say(Phrase::ListTurns), say(Phrase::HeaderWindingResistance)};
}

TextTable partsList(const network::Network &circuit, const PartsFit *fit, const PartRatings &ratings, Series series,
                    const wound_coil::CoilChoice &coils, const PartTolerances &tolerances)
{
    using Kind = wound_coil::CoilChoice::Kind;
    const bool exact = series == Series::Exact;
    TextTable list{partsListHeader(), {}};
    for (const PartRating &rating : ratings.parts) {
        const std::optional<CircuitPart> part = partOf(circuit, rating.name);
        if (!part)
            continue;
        const double value = boughtValue(rating.name, part->value, fit, series);
        const std::string unit = unitOf(rating.kind);
        std::vector<TextCell> row{{std::string(rating.name)},
                                  {exact ? numberText(value, 4) : standardText(value), unit},
                                  {std::to_string(kSpeakersOfAPair)},
                                  {shortestText(toleranceOf(rating.kind, tolerances)), "%"}};
        // A coil is listed with its worst current, the other kinds with the rating chosen for
        // them, if there is one.
        const bool coil = rating.kind == network::PartKind::Coil;
        if (coil)
            row.push_back({currentText(rating.worst), say(Phrase::UnitAmpsRms)});
        else if (rating.rating)
            row.push_back({shortestText(*rating.rating), rating.kind == network::PartKind::Resistor ? "W" : "V"});
        else
            row.push_back({kNothing}); // the ratings' note says that none suffices
        std::optional<wound_coil::WoundCoil> wound;
        if (coil && coils.kind != Kind::Ideal) {
            std::optional<double> typed;
            // A missing or zero entry leaves the wire untyped, and windCoil is then called without
            // a diameter.
            if (coils.kind == Kind::Typed && part->coil < coils.wires.size() && coils.wires[part->coil] > 0)
                typed = coils.wires[part->coil];
            wound = wound_coil::windCoil(value, part->load, rating.name, typed);
        }
        if (wound) {
            row.push_back({numberText(wound->wireDiameter, 3), "mm"});
            row.push_back({numberText(wound->turns, 1)});
            row.push_back({numberText(wound->resistance, 3), "Ohm"});
        } else {
            // Three dashes keep the row as long as the header for ideal coils and for parts that
            // are not coils.
            row.insert(row.end(), {{kNothing}, {kNothing}, {kNothing}});
        }
        list.rows.push_back(std::move(row));
    }
    return list;
}

TextTable partsListSearching(const std::vector<std::vector<TextCell>> &rows)
{
    TextTable list{partsListHeader(), {}};
    for (const std::vector<TextCell> &named : rows) {
        // Only the name is taken over, so each given row needs at least one cell; the other
        // columns show the searching text.
        std::vector<TextCell> row{named.front()};
        row.resize(list.header.size(), {std::string(kSearching)});
        list.rows.push_back(std::move(row));
    }
    return list;
}

std::string partsListCsv(const TextTable &list)
{
    std::string text;
    for (const std::vector<std::string> &line : copyRows(list)) {
        for (std::size_t c = 0; c < line.size(); ++c)
            text += (c ? "," : "") + csvCell(line[c]);
        text += "\r\n";
    }
    return text;
}

} // namespace zp
