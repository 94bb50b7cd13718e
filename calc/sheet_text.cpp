#include "calc/sheet_text.h"

#include "calc/band_additions.h"
#include "calc/phrase.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

namespace zp {

namespace {

using network::Role;

const std::string kMinus = "\u2212";
const std::string kNothing = "\u2013"; // "–": no value

std::string replaceMinus(std::string text)
{
    if (!text.empty() && text.front() == '-')
        text.replace(0, 1, kMinus);
    return text;
}

// The shortest text that reads back as the value: "40", "0.5".
std::string shortestText(double value)
{
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return replaceMinus(std::string(buffer, end));
}

// A standard value: two significant digits, as the series write them.
std::string standardText(double value)
{
    return numberText(value, std::max(0, 1 - int(std::floor(std::log10(value)))));
}

std::string signedText(double percent) { return (percent > 0 ? "+" : "") + numberText(percent, 1); }

// "3091 Hz (−3.01 dB)", and where the bands cross off the plot, that too.
std::string crossingText(const std::optional<Crossing> &found, int decimals)
{
    if (!found)
        return say(Phrase::NoCrossing);
    std::string text = frequencyText(found->frequency, decimals) + " (" + numberText(found->levelDb, 2) + " dB";
    if (!onAxis(found->frequency))
        text = say(Phrase::CrossingOffAxis, {text, axisRangeText()});
    return text + ')';
}

// What the drivers receive, and with their own ratings their Pe and its share.
std::vector<std::string> driverPowerHeader(bool rated)
{
    std::vector<std::string> header{say(Phrase::HeaderDriver), say(Phrase::HeaderWorstSine), say(Phrase::HeaderAt),
                                    say(Phrase::HeaderProgram)};
    if (rated)
        header.insert(header.end(), {"Pe", say(Phrase::HeaderShareOfPe)});
    return header;
}

bool anyRated(const DriverRatedPowers &ratedPowers)
{
    return std::ranges::any_of(ratedPowers, [](const std::optional<double> &pe) { return pe.has_value(); });
}

std::vector<std::string> partsHeader(Series series)
{
    return {say(Phrase::HeaderPart), say(Phrase::HeaderCalculated),
            series == Series::Exact ? say(Phrase::HeaderExact) : say(Phrase::HeaderSeries, {seriesName(series)}),
            say(Phrase::HeaderDeviation)};
}

// Every table keeps its header while it has no rows, as its columns stay on screen.
SheetText withHeaders(Series series)
{
    SheetText sheet;
    sheet.parts.header = partsHeader(series);
    sheet.coil.header = {say(Phrase::HeaderCoilWire), say(Phrase::HeaderValue)};
    sheet.wires.header = {say(Phrase::HeaderStandardWire), say(Phrase::HeaderDiameter), say(Phrase::HeaderResistance)};
    sheet.drivers.header = {say(Phrase::HeaderDriver), say(Phrase::HeaderKind), say(Phrase::HeaderData)};
    sheet.sets.header = {say(Phrase::HeaderSet), say(Phrase::HeaderDeviationFromTarget), "RMS"};
    sheet.setFigures.header = {say(Phrase::HeaderQuantity)};
    sheet.ratings.header = {say(Phrase::HeaderPart), say(Phrase::HeaderWorstSine), say(Phrase::HeaderAt),
                            say(Phrase::HeaderProgram), say(Phrase::HeaderBuy)};
    sheet.driverPower.header = driverPowerHeader(false);
    sheet.plots = {TextPlot{say(Phrase::PlotMagnitude), "dB", std::nullopt, {}, false},
                   TextPlot{say(Phrase::PlotPhase), "°", std::pair(-180.0, 180.0), {}, false},
                   TextPlot{say(Phrase::PlotImpedance), "Ohm", std::nullopt, {}, false}};
    return sheet;
}

std::string pairName(const CrossoverNote &c) { return bandName(c.lower) + '/' + bandNameInText(c.upper); }

// Each set's figures beyond its error and crossings (setFigures): per band
// and for the sum the largest deviation, per crossing its level, the phase
// difference and the reversed null, the lowest impedance and where; a row
// each, a column per set, so that the sheet stays as wide as it was.
std::vector<std::string> figureRows(const CircuitAnalysis &a)
{
    std::vector<std::string> rows;
    if (!a.crossovers.empty()) {
        for (const std::size_t b : a.bands)
            rows.push_back(say(Phrase::FigureBandDeviation, {bandNameInText(a.exact.circuit.branches[b].role)}));
        rows.push_back(say(Phrase::FigureSumDeviation));
        for (const CrossoverNote &c : a.crossovers) {
            rows.push_back(say(Phrase::FigureCrossingLevel, {pairName(c)}));
            rows.push_back(say(Phrase::FigurePhaseDifference, {pairName(c)}));
            rows.push_back(say(Phrase::FigureReverseNull, {pairName(c)}));
        }
    }
    rows.push_back(say(Phrase::FigureLowestImpedance));
    rows.push_back(say(Phrase::FigureLowestImpedanceAt));
    return rows;
}

TextTable partsTable(const CircuitAnalysis &a, std::span<const PartField> fields)
{
    const bool rounded = a.series != Series::Exact;
    TextTable table{partsHeader(a.series), {}};
    for (const PartField &field : fields) {
        std::vector<TextCell> row{{std::string(field.part)}, {field.text, field.unit}};
        const PartValues *part = a.part(field.part);
        if (part && rounded) {
            row.push_back({standardText(part->standard.value), field.unit});
            row.push_back({signedText(part->standard.deviationPercent), "%"});
        } else {
            row.push_back({kNothing});
            row.push_back({kNothing});
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

// Where the real drivers move a crossing more than kDriverCrossingTolerance
// away from the typed frequency, or the bands no longer cross.
std::string driverCrossingWarning(const CrossoverNote &c)
{
    if (!c.driversChosen)
        return {};
    const std::string bands = pairName(c);
    if (!c.withDrivers)
        return say(Phrase::WarnDriversNoCrossing, {bands});
    const double change = c.withDrivers->frequency / c.typed - 1;
    if (std::abs(change) <= kDriverCrossingTolerance)
        return {};
    return say(Phrase::WarnDriversCrossingMoved,
               {bands, frequencyText(c.withDrivers->frequency, decimalsToShow(c.typed)),
                numberText(std::abs(change) * 100, 1), say(change < 0 ? Phrase::WordLower : Phrase::WordHigher)});
}

// A number of a model as it was given: "6.4", "0.8".
std::string modelNumber(double value) { return shortestText(value); }

std::string modelText(const DriverModel &m)
{
    std::string text = "Re " + modelNumber(m.re) + " Ohm";
    auto add = [&](const char *name, const std::optional<double> &value, const char *unit) {
        if (value)
            text += std::string(", ") + name + ' ' + modelNumber(*value) + unit;
    };
    add("Le", m.le, " mH");
    add("fs", m.fs, " Hz");
    add("Qms", m.qms, "");
    add("Qes", m.qes, "");
    add("R2", m.r2, " Ohm");
    add("L2", m.l2, " mH");
    add(say(Phrase::ModelSensitivity).c_str(), m.sensitivity, " dB (2.83 V / 1 m)");
    return text;
}

// The band's compensation (calc/band_additions.h) at its start values, as
// the panel offers it: "; kompenzace impedance 6.40 Ohm a 19.53 µF". (The
// attenuator's parts stand in the parts table.)
std::string additionsText(const network::Branch &branch)
{
    std::string text;
    for (const network::Section &section : branch.sections)
        if (isAddition(section) && !section.parts[1].name.empty())
            text += say(Phrase::DriverZobel, {numberText(section.parts[0].value, 2), numberText(section.parts[1].value, 2)});
    return text;
}

TextTable driversTable(const CircuitAnalysis &a)
{
    TextTable table;
    if (std::ranges::none_of(a.drivers, [](const BranchDriver &d) { return d.driver != nullptr; }))
        return table;
    for (std::size_t i = 0; i < a.drivers.size(); ++i) {
        const BranchDriver &d = a.drivers[i];
        const std::string added = i < a.bands.size() ? additionsText(a.exact.circuit.branches[a.bands[i]]) : std::string();
        if (!d.driver) {
            table.rows.push_back({{bandName(d.role)}, {say(Phrase::DriverNominal)}, {numberText(d.nominalResistance, 2) + " Ohm" + added}});
            continue;
        }
        const DriverLoad &driver = *d.driver;
        if (driver.kind() == DriverLoad::Kind::Model) {
            std::string text = modelText(driver.model());
            if (const auto &c = driver.compensation())
                text += say(Phrase::DriverZobel, {numberText(c->resistance, 2), numberText(c->capacitance, 2)});
            table.rows.push_back({{bandName(d.role)}, {say(Phrase::DriverModel)}, {text + added}});
        } else {
            std::string text;
            for (const auto *file : {&driver.impedanceFile(), &driver.responseFile()})
                if (*file)
                    text += (text.empty() ? "" : "; ") + measurementFileText(**file);
            if (!driver.impedanceFile())
                text += say(Phrase::DriverNominalImpedance, {numberText(d.nominalResistance, 2)});
            table.rows.push_back({{bandName(d.role)}, {say(Phrase::DriverMeasured)}, {text + added}});
        }
    }
    return table;
}

std::vector<std::string> circuitNotes(const CircuitAnalysis &a)
{
    std::vector<std::string> notes;
    for (const CrossoverNote &c : a.crossovers) {
        // Every frequency of a note with the decimals of the typed one, so that
        // the same number always reads the same.
        const int decimals = decimalsToShow(c.typed);
        std::string note = say(Phrase::CrossoverNote,
                               {pairName(c), frequencyText(c.typed, decimals), crossingText(c.computed, decimals)});
        if (a.standard)
            note += say(Phrase::CrossoverWithSeries, {seriesName(a.series), crossingText(c.standard, decimals)});
        if (c.driversChosen)
            note += say(Phrase::CrossoverWithDrivers, {crossingText(c.withDrivers, decimals)});
        notes.push_back(std::move(note));
    }
    for (const CrossoverNote &c : a.crossovers)
        if (const std::string warning = driverCrossingWarning(c); !warning.empty())
            notes.push_back(warning);
    for (const BranchDriver &d : a.drivers)
        if (d.driver && d.driver->covered()) {
            const FrequencyRange range = *d.driver->covered();
            // Files of one driver that share no frequency leave nothing to draw.
            if (!(range.lowest < range.highest))
                notes.push_back(say(Phrase::NoteNoCommonRange, {bandName(d.role)}));
            else if (range.lowest > network::kLowestFrequency || range.highest < network::kHighestFrequency)
                notes.push_back(say(Phrase::NoteMeasurementCovers,
                                    {bandName(d.role), frequencyText(range.lowest), frequencyText(range.highest)}));
        }
    // Each depth estimated from a measured .frd phase, for the builder to
    // check the typed depths against (and, with a common time reference, the
    // phase itself).
    std::string estimates;
    for (const BranchDriver &d : a.drivers)
        if (const std::optional<double> mm = d.driver ? estimatedDepthMm(*d.driver, d.role, a.markers) : std::nullopt)
            estimates += (estimates.empty() ? "" : ", ") + bandName(d.role) + " " + numberText(*mm, 0) + " mm";
    if (!estimates.empty())
        notes.push_back(say(Phrase::DepthEstimateNote, {estimates}));
    // The bands without a sound level of their own, at the level they were given.
    std::string assumed;
    std::optional<double> level;
    for (const std::size_t b : a.bands)
        if (const network::Load &load = a.exact.circuit.branches[b].load; load.assumedLevelDb) {
            const Role role = a.exact.circuit.branches[b].role;
            assumed = assumed.empty() ? bandName(role) : say(Phrase::BandsAnd, {assumed, bandNameInText(role)});
            level = load.assumedLevelDb;
        }
    if (level)
        notes.push_back(say(Phrase::NoteAssumedLevel, {assumed, numberText(*level, 2)}));
    if (a.targetLevel && !a.crossovers.empty())
        notes.push_back(say(Phrase::NoteTargetLevel,
                            {numberText(*a.targetLevel, 2), say(a.targetTyped ? Phrase::TargetLevelTyped : Phrase::TargetLevelLowest),
                             say(a.acoustic ? Phrase::TargetsAcoustic : Phrase::TargetsElectrical)}));
    if (a.attenuation) {
        notes.push_back(say(Phrase::NoteSourceResistance, {numberText(a.attenuation->sourceResistance, 4)}));
        notes.push_back(say(Phrase::NoteAmplifierImpedance, {numberText(a.attenuation->inputImpedance, 4)}));
    }
    return notes;
}

void circuitPlots(const CircuitAnalysis &a, SheetText &sheet)
{
    const std::size_t n = a.frequencies.size();
    const std::string suffix = labelledCurveName("", seriesName(a.series));
    auto slice = [n](const std::vector<double> &values, std::size_t b) {
        return std::vector<double>(values.begin() + std::ptrdiff_t(b * n), values.begin() + std::ptrdiff_t((b + 1) * n));
    };
    // Each branch from the lowest band up in its band's colour, then the sum;
    // the standard parts' curves dashed after the computed ones.
    auto branchCurves = [&](std::vector<double> CircuitCurves::*branches, std::vector<double> CircuitCurves::*sum) {
        std::vector<TextCurve> curves;
        for (const CircuitCurves *c : {&a.exact, a.standard ? &*a.standard : nullptr}) {
            if (!c)
                break;
            const bool dashed = c != &a.exact;
            for (const std::size_t b : a.bands) {
                const Role role = c->circuit.branches[b].role;
                curves.push_back({bandName(role) + (dashed ? suffix : ""), slice(c->*branches, b), int(role) % 3, dashed});
            }
            if (!(c->*sum).empty())
                curves.push_back({say(Phrase::CurveSum) + (dashed ? suffix : ""), c->*sum, 6, dashed});
        }
        return curves;
    };
    // Into the nominal loads, thin, after the real drivers' curves.
    auto reference = [](const std::string &name) { return referenceCurveName(name); };
    auto referenceCurves = [&](std::vector<double> CircuitCurves::*branches, std::vector<double> CircuitCurves::*sum,
                               std::vector<TextCurve> &curves) {
        if (!a.nominal)
            return;
        for (const std::size_t b : a.bands) {
            const Role role = a.nominal->circuit.branches[b].role;
            curves.push_back({reference(bandName(role)), slice(*a.nominal.*branches, b), int(role) % 3, false, true});
        }
        if (!(*a.nominal.*sum).empty())
            curves.push_back({reference(say(Phrase::CurveSum)), *a.nominal.*sum, 6, false, true});
    };
    TextPlot &magnitude = sheet.plots[0], &phase = sheet.plots[1], &impedance = sheet.plots[2];
    magnitude.shown = !a.exact.decibels.empty();
    // With a driver that has a level of its own, the magnitudes are its sound pressure at 2.83 V.
    const bool pressure = std::ranges::any_of(a.drivers, [](const BranchDriver &d) {
        return d.driver && d.driver->hasSoundLevel();
    });
    if (pressure) {
        magnitude.title = say(Phrase::PlotSoundPressure);
        magnitude.unit = "dB SPL";
    }
    if (magnitude.shown) {
        magnitude.curves = branchCurves(&CircuitCurves::decibels, &CircuitCurves::sumDecibels);
        referenceCurves(&CircuitCurves::decibels, &CircuitCurves::sumDecibels, magnitude.curves);
    }
    phase.shown = !a.exact.degrees.empty();
    if (phase.shown) {
        phase.curves = branchCurves(&CircuitCurves::degrees, &CircuitCurves::sumDegrees);
        referenceCurves(&CircuitCurves::degrees, &CircuitCurves::sumDegrees, phase.curves);
    }
    impedance.shown = true;
    const bool compensation = a.purpose == CircuitPurpose::Compensation;
    const std::string withNetwork = say(Phrase::CurveWithNetwork);
    if (compensation)
        impedance.curves.push_back({say(Phrase::CurveDriverAlone), a.driverOhms, 1, false});
    const std::string forAmplifier = compensation ? withNetwork : say(Phrase::CurveAmplifierImpedance);
    impedance.curves.push_back({forAmplifier, a.exact.ohms, 0, false});
    if (a.standard)
        impedance.curves.push_back({(compensation ? withNetwork : say(Phrase::CurveImpedance)) + suffix, a.standard->ohms, 0, true});
    if (a.nominal)
        impedance.curves.push_back({reference(forAmplifier), a.nominal->ohms, 0, false, true});
}

void coilTables(const CoilReport &r, SheetText &sheet)
{
    const CoilFigures &f = r.figures;
    sheet.coil.rows = {
        {{say(Phrase::CoilWireLength)}, {numberText(f.wireLength, 2), "m"}},
        {{say(Phrase::CoilWireDiameter)}, {numberText(r.coil.wireDiameter, 6), "mm"}},
        {{say(Phrase::CoilResistance)}, {numberText(f.resistance, 3), "Ohm"}},
        {{say(Phrase::CoilCopperMass)}, {numberText(f.mass, 0), "g"}},
    };
    if (r.coil.driverImpedance) {
        sheet.coil.rows.push_back({{say(Phrase::CoilShareOfDriver)}, {numberText(f.shareOfDriver, 2), "%"}});
        // A loss is said as a positive number: "Ztráta −0.41 dB" would read as a gain.
        sheet.coil.rows.push_back({{say(Phrase::CoilLoss)}, {numberText(-f.insertionLossDb, 2), "dB"}});
    }

    // Each table's neighbours, or where the diameter lies beyond its end.
    auto add = [&](const std::string &name, const std::optional<StandardWire> &wire, const std::string &beyond) {
        if (wire)
            sheet.wires.rows.push_back({{wire->gauge ? "AWG " + std::to_string(*wire->gauge) : name},
                                        {numberText(wire->diameter, 3), "mm"},
                                        {numberText(wire->resistance, 3), "Ohm"}});
        else
            sheet.wires.rows.push_back({{name}, {beyond}, {}});
    };
    const std::span<const double> nominal = nominalWireDiameters();
    add(say(Phrase::WireThinner, {"IEC 60317"}), r.nominal.thinner,
        say(Phrase::WireBelowTable, {numberText(nominal.front(), 3)}));
    add(say(Phrase::WireThicker, {"IEC 60317"}), r.nominal.thicker,
        say(Phrase::WireAboveTable, {numberText(nominal.back(), 3)}));
    add(say(Phrase::WireThinner, {"AWG"}), r.awg.thinner,
        say(Phrase::WireBelowAwg, {std::to_string(kThinnestGauge), numberText(awgDiameter(kThinnestGauge), 3)}));
    add(say(Phrase::WireThicker, {"AWG"}), r.awg.thicker,
        say(Phrase::WireAboveAwg, {std::to_string(kThickestGauge), numberText(awgDiameter(kThickestGauge), 3)}));

    if (!r.windable)
        sheet.notes.push_back(say(Phrase::NoteCoilUnwindable,
                                  {numberText(r.coil.wireDiameter, r.coil.wireDiameter < 1 ? 3 : 1),
                                   numberText(f.mass / 1000, 1)}));
}

// A rated figure: one decimal, and more where that would round it to nothing
// ("45.0", "0.5", "0.04").
std::string ratedNumber(double value, int decimals = 1)
{
    constexpr int kMostDecimals = 6;
    while (value > 0 && decimals < kMostDecimals && std::round(value * std::pow(10.0, decimals)) < 1)
        ++decimals;
    return numberText(value, decimals);
}

// A part's figures with their units: a resistor's watts, a capacitor's
// volts (the sine's peak, the program's RMS), a coil's amperes RMS.
TextCell worstCell(const PartRating &r)
{
    switch (r.kind) {
    case network::PartKind::Resistor:
        return {ratedNumber(r.worst), "W"};
    case network::PartKind::Capacitor:
        return {ratedNumber(r.worst), say(Phrase::UnitVoltsPeak)};
    case network::PartKind::Coil:
        break;
    }
    return {ratedNumber(r.worst, 2), say(Phrase::UnitAmpsRms)};
}

TextCell programCell(const PartRating &r)
{
    switch (r.kind) {
    case network::PartKind::Resistor:
        return {ratedNumber(r.program), "W"};
    case network::PartKind::Capacitor:
        return {ratedNumber(r.program), say(Phrase::UnitVoltsRms)};
    case network::PartKind::Coil:
        break;
    }
    return {ratedNumber(r.program, 2), say(Phrase::UnitAmpsRms)};
}

// Until the rating is done: a row "…" for each part and each driver.
void ratingsSearching(const CircuitAnalysis &a, double amplifierPower, const DriverRatedPowers &ratedPowers, SheetText &sheet)
{
    const std::string searching(kSearching);
    sheet.driverPower.header = driverPowerHeader(anyRated(ratedPowers));
    sheet.amplifier = say(Phrase::AmplifierSearching, {shortestText(amplifierPower), searching});
    for (const std::vector<TextCell> &part : sheet.parts.rows) {
        std::vector<TextCell> row{part.front()};
        row.resize(sheet.ratings.header.size(), {searching});
        sheet.ratings.rows.push_back(std::move(row));
    }
    for (const BranchDriver &d : a.drivers) {
        std::vector<TextCell> row{{bandName(d.role)}};
        row.resize(sheet.driverPower.header.size(), {searching});
        sheet.driverPower.rows.push_back(std::move(row));
    }
}

// The warning for a part no standard rating suffices for, named as `name`.
std::string beyondRatingsNote(const PartRating &r, const std::string &name)
{
    if (r.kind == network::PartKind::Resistor)
        return say(Phrase::WarnResistorBeyond, {name, ratedNumber(r.worst), shortestText(kResistorRatings.back())});
    return say(Phrase::WarnCapacitorBeyond, {name, ratedNumber(r.worst), shortestText(kCapacitorRatings.back())});
}

} // namespace

void addBoughtBeyondRatings(SheetText &sheet, const PartRatings &computed, const PartRatings &bought)
{
    for (const PartRating &r : bought.parts) {
        const auto same = std::ranges::find(computed.parts, r.name, &PartRating::name);
        if (r.beyondRatings && (same == computed.parts.end() || !same->beyondRatings))
            sheet.notes.push_back(beyondRatingsNote(r, say(Phrase::PartAsBought, {r.name})));
    }
}

PartRatings addRatings(SheetText &sheet, const network::Network &circuit, double amplifierPower,
                       const DriverRatedPowers &ratedPowers)
{
    sheet.ratings.rows.clear();
    sheet.driverPower.rows.clear();
    const bool rated = anyRated(ratedPowers);
    sheet.driverPower.header = driverPowerHeader(rated);
    PartRatings ratings = rateParts(circuit, amplifierPower);
    // In the parts table's order, which is the calculator's.
    auto placeOf = [&](const PartRating &r) {
        return std::ranges::find(sheet.parts.rows, r.name, [](const std::vector<TextCell> &row) {
                   return std::string_view(row.front().text);
               }) - sheet.parts.rows.begin();
    };
    std::ranges::stable_sort(ratings.parts, {}, placeOf);
    sheet.amplifier = say(Phrase::AmplifierLine, {shortestText(ratings.amplifierPower), numberText(ratings.smallestLoad, 2),
                                                  ratedNumber(ratings.voltage)});
    for (const PartRating &r : ratings.parts) {
        const std::string name(r.name);
        const bool resistor = r.kind == network::PartKind::Resistor;
        const char *unit = resistor ? "W" : "V";
        sheet.ratings.rows.push_back({{name}, worstCell(r), {frequencyNumber(r.worstFrequency), "Hz"}, programCell(r),
                                      r.rating ? TextCell{shortestText(*r.rating), unit} : TextCell{kNothing}});
        if (r.beyondRatings)
            sheet.notes.push_back(beyondRatingsNote(r, name));
    }
    for (const DriverPower &d : ratings.drivers) {
        sheet.driverPower.rows.push_back({{bandName(d.role)}, {ratedNumber(d.worst), "W"},
                                          {frequencyNumber(d.worstFrequency), "Hz"}, {ratedNumber(d.program), "W"}});
        if (!rated)
            continue;
        // Pe is a driver's rating for a program, not for a sine: the program's mean is held against it.
        const std::optional<double> pe = std::size_t(d.role) < ratedPowers.size() ? ratedPowers[std::size_t(d.role)] : std::nullopt;
        std::vector<TextCell> &row = sheet.driverPower.rows.back();
        if (!pe) {
            row.insert(row.end(), {{kNothing}, {kNothing}});
            continue;
        }
        const double share = d.program / *pe * 100;
        row.insert(row.end(), {{shortestText(*pe), "W"}, {ratedNumber(share), "%"}});
        if (d.program > *pe)
            sheet.notes.push_back(say(Phrase::WarnDriverBeyondPe,
                                      {bandName(d.role), ratedNumber(d.program), shortestText(*pe), ratedNumber(share)}));
    }
    if (ratings.incomplete)
        sheet.notes.push_back(say(Phrase::NoteRatingsIncomplete));
    return ratings;
}

namespace {

// The parts to buy: what each set is called, in the order of the sets table.
std::vector<std::string> setNames(Series series)
{
    if (series == Series::Exact)
        return {say(Phrase::SetCalculated), say(Phrase::SetCorrected)};
    return {say(Phrase::SetCalculated), say(Phrase::SetCorrected), say(Phrase::SetRounded, {seriesName(series)}),
            say(Phrase::SetBest, {seriesName(series)})};
}

// The figures' columns: the sets by short names, as narrow as the page needs them.
std::vector<std::string> figureHeader(Series series)
{
    if (series == Series::Exact)
        return {say(Phrase::HeaderQuantity), say(Phrase::SetCalculated), say(Phrase::SetCorrected)};
    return {say(Phrase::HeaderQuantity), say(Phrase::SetCalculated), say(Phrase::SetCorrected), say(Phrase::FiguresRounded),
            say(Phrase::ColumnBestOf, {seriesName(series)})};
}

// Takes back what addPartsSearching added, so that the parts to buy go in once.
void withoutPartsToBuy(SheetText &sheet)
{
    std::vector<std::string> &header = sheet.parts.header;
    if (sheet.partsToBuyColumns && header.size() >= 2) {
        header.resize(header.size() - 2);
        for (std::vector<TextCell> &row : sheet.parts.rows)
            row.resize(row.size() - 2);
    }
    sheet.partsToBuyColumns = false;
    sheet.sets.rows.clear();
    for (std::vector<TextCell> &row : sheet.setFigures.rows)
        row.resize(1);
    sheet.setFigures.header.resize(1);
}

void addFitHeader(SheetText &sheet, Series series)
{
    withoutPartsToBuy(sheet);
    sheet.parts.header.push_back(say(Phrase::ColumnCorrected));
    sheet.parts.header.push_back(series == Series::Exact ? say(Phrase::ColumnBest)
                                                         : say(Phrase::ColumnBestOf, {seriesName(series)}));
    sheet.partsToBuyColumns = true;
}

// The curves of the circuit with a set's values, as circuitPlots names and colours the computed ones,
// each name as `named` gives it.
template <typename Named>
void addSetCurves(SheetText &sheet, const network::Network &circuit, CircuitPurpose purpose, CurveSet set, Named named,
                  bool dashed)
{
    const CircuitCurves c = curvesOf(circuit, sheet.frequencies, purpose);
    const std::size_t n = sheet.frequencies.size();
    std::vector<std::size_t> bands(circuit.branches.size());
    std::iota(bands.begin(), bands.end(), std::size_t{0});
    std::ranges::stable_sort(bands, {}, [&](std::size_t b) { return int(circuit.branches[b].role); });
    auto add = [&](TextPlot &plot, const std::vector<double> &branches, const std::vector<double> &sum) {
        if (!plot.shown || branches.empty())
            return;
        for (const std::size_t b : bands) {
            const Role role = circuit.branches[b].role;
            plot.curves.push_back({named(bandName(role)),
                                   std::vector<double>(branches.begin() + std::ptrdiff_t(b * n),
                                                       branches.begin() + std::ptrdiff_t((b + 1) * n)),
                                   int(role) % 3, dashed, false, set});
        }
        if (!sum.empty())
            plot.curves.push_back({named(say(Phrase::CurveSum)), sum, 6, dashed, false, set});
    };
    add(sheet.plots[0], c.decibels, c.sumDecibels);
    add(sheet.plots[1], c.degrees, c.sumDegrees);
    const bool compensation = purpose == CircuitPurpose::Compensation;
    sheet.plots[2].curves.push_back({named(say(compensation ? Phrase::CurveWithNetwork : Phrase::CurveImpedance)), c.ohms, 0,
                                     dashed, false, set});
}

network::Network withFitted(network::Network circuit, const PartsFit &fit, double FittedPart::*which)
{
    for (network::Branch &branch : circuit.branches)
        for (network::Section &section : branch.sections)
            for (network::Part &part : section.parts)
                for (const FittedPart &fitted : fit.parts)
                    if (!part.name.empty() && part.name == fitted.name)
                        part.value = fitted.*which;
    return circuit;
}

} // namespace

std::string numberText(double value, int decimals)
{
    char buffer[400]; // DBL_MAX written out in full, with room for decimals
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc())
        return shortestText(value);
    std::string text(buffer, end);
    if (text.front() == '-' && text.find_first_of("123456789") == std::string::npos)
        text.erase(0, 1); // a value that rounds to zero has no sign
    return replaceMinus(std::move(text));
}

std::string frequencyNumber(double hz, std::optional<int> decimals)
{
    if (!decimals)
        decimals = std::round(hz * 10.0) / 10.0 < 100.0 ? 1 : 0;
    // Three significant digits as the number is rounded: 99.96 is "100", 0.9996 "1.00".
    constexpr int kMostDecimals = 12;
    int shown = std::max(*decimals, 0);
    while (hz > 0 && shown < kMostDecimals && std::round(hz * std::pow(10.0, shown)) < 100)
        ++shown;
    return numberText(hz, shown);
}

std::string labelledCurveName(std::string_view name, std::string_view label)
{
    return std::string(name) + " (" + std::string(label) + ')';
}

std::string referenceCurveName(std::string_view name) { return labelledCurveName(name, say(Phrase::CurveNominalLoad)); }

std::string frequencyText(double hz, std::optional<int> decimals) { return frequencyNumber(hz, decimals) + " Hz"; }

std::string axisRangeText()
{
    auto compact = [](double hz) {
        return hz >= 1000 ? shortestText(hz / 1000) + " kHz" : shortestText(hz) + " Hz";
    };
    return compact(network::kLowestFrequency) + " \u2013 " + compact(network::kHighestFrequency);
}

std::string seriesName(Series series)
{
    switch (series) {
    case Series::E6:
        return "E6";
    case Series::E12:
        return "E12";
    case Series::E24:
        return "E24";
    case Series::Exact:
        break;
    }
    return say(Phrase::SeriesExact);
}

std::string measurementFileText(const NamedMeasurement &file)
{
    const FrequencyRange range = coveredRange(file.measurement);
    std::string text = say(Phrase::FilePoints, {file.name, std::to_string(file.measurement.frequencies.size()),
                                                frequencyText(range.lowest), frequencyText(range.highest)});
    if (file.measurement.zeroHertzLeftOut)
        text += say(Phrase::FileZeroHertzLeftOut);
    if (file.minimumPhase)
        text += say(Phrase::FileMinimumPhase);
    return text;
}

std::vector<std::vector<std::string>> copyRows(const TextTable &table)
{
    if (table.rows.empty())
        return {};
    std::vector<std::string> header = table.header;
    // A column whose unit is the same in every row names it in its header;
    // where it changes from row to row (mH, uF, Ohm) it gets a column of its own.
    std::vector<bool> unitPerRow(header.size(), false);
    for (std::size_t c = 1; c < header.size(); ++c) {
        std::string unit;
        for (const std::vector<TextCell> &row : table.rows) {
            if (c >= row.size() || row[c].unit.empty())
                continue;
            if (!unit.empty() && row[c].unit != unit)
                unitPerRow[c] = true;
            unit = row[c].unit;
        }
        if (!unitPerRow[c] && !unit.empty())
            header[c] += " [" + unit + ']';
    }
    const bool unitColumn = std::ranges::find(unitPerRow, true) != unitPerRow.end();
    // One column "Jednotka" serves a row whose numbers share their unit; where
    // they do not (a capacitor's peak and RMS volts), each such column has its own.
    const bool unitBesideEach = std::ranges::any_of(table.rows, [&](const std::vector<TextCell> &row) {
        std::string unit;
        for (std::size_t c = 0; c < row.size() && c < unitPerRow.size(); ++c) {
            if (!unitPerRow[c] || row[c].unit.empty())
                continue;
            if (!unit.empty() && row[c].unit != unit)
                return true;
            unit = row[c].unit;
        }
        return false;
    });
    std::vector<std::vector<std::string>> copied;
    if (unitBesideEach) {
        std::vector<std::string> line;
        for (std::size_t c = 0; c < header.size(); ++c) {
            line.push_back(header[c]);
            if (unitPerRow[c])
                line.push_back(say(Phrase::HeaderUnit));
        }
        copied.push_back(std::move(line));
    } else {
        if (unitColumn)
            header.insert(header.begin() + 1, say(Phrase::HeaderUnit));
        copied.push_back(header);
    }
    for (const std::vector<TextCell> &row : table.rows) {
        std::vector<std::string> line;
        std::string rowUnit;
        for (std::size_t c = 0; c < row.size(); ++c) {
            // A number alone, as a spreadsheet reads it.
            line.push_back(row[c].text == kNothing ? std::string() : row[c].text);
            if (c < unitPerRow.size() && unitPerRow[c]) {
                if (unitBesideEach)
                    line.push_back(row[c].unit);
                else if (!row[c].unit.empty())
                    rowUnit = row[c].unit;
            }
        }
        if (unitColumn && !unitBesideEach)
            line.insert(line.begin() + 1, rowUnit);
        copied.push_back(std::move(line));
    }
    return copied;
}

SheetText sheetText(const SheetAnalysis &analysis, std::span<const PartField> fields, Series series,
                    double amplifierPower, const DriverRatedPowers &ratedPowers)
{
    SheetText sheet = withHeaders(series);
    if (analysis.circuit) {
        const CircuitAnalysis &a = *analysis.circuit;
        sheet.frequencies = a.frequencies;
        sheet.markers = a.markers;
        sheet.parts.rows = partsTable(a, fields).rows;
        sheet.notes = circuitNotes(a);
        sheet.crossoverNotes = a.crossovers.size();
        for (const CrossoverNote &c : a.crossovers)
            sheet.sets.header.push_back(pairName(c));
        // Which target the parts to buy are fitted to, where it is the sound.
        if (a.acoustic)
            sheet.sets.header[0] = say(Phrase::HeaderSetAcoustic);
        for (const std::string &name : figureRows(a))
            sheet.setFigures.rows.push_back({{name}});
        if (!a.crossovers.empty())
            for (const std::size_t b : a.bands)
                sheet.figureBands.push_back(a.exact.circuit.branches[b].role);
        sheet.drivers.rows = driversTable(a).rows;
        ratingsSearching(a, amplifierPower, ratedPowers, sheet);
        circuitPlots(a, sheet);
    } else if (analysis.coil) {
        coilTables(*analysis.coil, sheet);
    }
    return sheet;
}

std::string wireText(double mm)
{
    std::string text = numberText(mm, 3);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

void addCoils(SheetText &sheet, const network::Network &circuit, std::span<const wound_coil::WoundCoil> coils,
              const wound_coil::CoilChoice &choice)
{
    std::vector<std::string_view> namedCoils;
    for (const network::PartPlace &place : network::namedParts(circuit))
        if (const network::Part &part = circuit.branches[place.branch].sections[place.section].parts[place.slot];
            part.kind == network::PartKind::Coil)
            namedCoils.push_back(part.name);
    using Kind = wound_coil::CoilChoice::Kind;
    const bool ideal = choice.kind == Kind::Ideal, typed = choice.kind == Kind::Typed;
    // After the deviation, before the parts to buy, which go last.
    constexpr std::size_t kResistanceColumn = 4;
    if (sheet.parts.header.size() >= kResistanceColumn) {
        sheet.parts.header.insert(sheet.parts.header.begin() + kResistanceColumn, say(Phrase::HeaderWindingResistance));
        for (std::vector<TextCell> &row : sheet.parts.rows) {
            const auto coil = std::ranges::find(coils, row[0].text, &wound_coil::WoundCoil::name);
            const TextCell cell = ideal || coil == coils.end() ? TextCell{kNothing}
                                                               : TextCell{numberText(coil->resistance, 3), "Ohm"};
            row.insert(row.begin() + std::ptrdiff_t(std::min(kResistanceColumn, row.size())), cell);
        }
    }
    sheet.coils.header = {say(Phrase::CoilsCoil),       "L",
                          say(Phrase::CoilsTurns),      say(Phrase::CoilsWinding),
                          say(Phrase::CoilsRadius),     say(Phrase::CoilsDesignWire),
                          say(Phrase::CoilsIecWire),    "AWG"};
    if (typed)
        sheet.coils.header.push_back(say(Phrase::CoilsTypedWire));
    sheet.coils.header.insert(sheet.coils.header.end(), {say(Phrase::CoilsLength), say(Phrase::CoilsMass),
                                                         say(Phrase::HeaderWindingResistance), say(Phrase::CoilsFill)});
    for (const wound_coil::WoundCoil &coil : coils) {
        const bool own = !coil.gauge; // wound of a typed wire
        std::vector<TextCell> row{{std::string(coil.name)},
                                  {numberText(coil.inductance, 4), "mH"},
                                  {numberText(coil.turns, 1)},
                                  {numberText(coil.width, 2) + " × " + numberText(coil.depth, 2), "mm"},
                                  {numberText(coil.meanRadius, 2), "mm"},
                                  {numberText(coil.designedDiameter, 3), "mm"},
                                  own ? TextCell{kNothing} : TextCell{wireText(coil.wireDiameter), "mm"},
                                  own ? TextCell{kNothing} : TextCell{"AWG " + std::to_string(*coil.gauge)}};
        if (typed)
            row.push_back(own ? TextCell{wireText(coil.wireDiameter), "mm"} : TextCell{kNothing});
        row.insert(row.end(), {{numberText(coil.wireLength, 2), "m"},
                               {numberText(coil.mass, 0), "g"},
                               ideal ? TextCell{kNothing} : TextCell{numberText(coil.resistance, 3), "Ohm"},
                               {numberText(coil.fill, 2)}});
        sheet.coils.rows.push_back(std::move(row));
        SheetText::CoilRow shown{std::size_t(std::ranges::find(namedCoils, coil.name) - namedCoils.begin()), {}};
        if (const auto texts = wound_coil::designInputs(coil.inductance, coil.driverImpedance))
            for (std::size_t i = 0; i < shown.designInputs.size(); ++i)
                shown.designInputs[i].assign((*texts)[i].begin(), (*texts)[i].end());
        sheet.coilRows.push_back(std::move(shown));
    }
}

void addPartsToBuy(SheetText &sheet, const PartsFit &fit, const network::Network &loaded, CircuitPurpose purpose,
                   Series series)
{
    const bool exact = series == Series::Exact;
    addFitHeader(sheet, series);
    for (std::vector<TextCell> &row : sheet.parts.rows) {
        const auto part = std::ranges::find(fit.parts, row[0].text, &FittedPart::name);
        const std::string unit = row.size() > 1 ? row[1].unit : std::string();
        if (part == fit.parts.end()) {
            row.insert(row.end(), {{kNothing}, {kNothing}});
            continue;
        }
        row.push_back({numberText(part->corrected, 4), unit});
        row.push_back(exact ? TextCell{kNothing} : TextCell{standardText(part->best), unit});
    }

    // Each set: its errors (the largest and the root mean square), and where
    // its bands cross, with the typed frequency's decimals.
    const PartSet *sets[] = {&fit.computed, &fit.corrected, &fit.rounded, &fit.best};
    const std::vector<std::string> names = setNames(series);
    auto decimalsOf = [&](std::size_t i) {
        return sheet.markers.empty() ? 0 : decimalsToShow(sheet.markers[std::min(i, sheet.markers.size() - 1)]);
    };
    const std::size_t pairs = sheet.crossoverNotes;
    for (std::size_t s = 0; s < names.size(); ++s) {
        const PartSet &set = *sets[s];
        std::vector<TextCell> row{{names[s]}, {numberText(set.errorDb, 2), "dB"}, {numberText(set.rmsDb, 2), "dB"}};
        for (std::size_t i = 0; i < pairs; ++i) {
            const std::optional<Crossing> c = i < set.crossings.size() ? set.crossings[i] : std::nullopt;
            row.push_back(c ? TextCell{frequencyNumber(c->frequency, decimalsOf(i)), "Hz"} : TextCell{say(Phrase::NoCrossing)});
        }
        sheet.sets.rows.push_back(std::move(row));

        // The set's column of figures, row by row as sheetText named them.
        std::vector<TextCell> column;
        if (pairs > 0) {
            for (const Role role : sheet.figureBands) {
                const std::size_t b = std::size_t(std::ranges::find(fit.bands, role) - fit.bands.begin());
                column.push_back(b < set.bandErrorDb.size() ? TextCell{numberText(set.bandErrorDb[b], 2), "dB"}
                                                            : TextCell{kNothing});
            }
            column.push_back(set.sumErrorDb ? TextCell{numberText(*set.sumErrorDb, 2), "dB"} : TextCell{kNothing});
            for (std::size_t i = 0; i < pairs; ++i) {
                const std::optional<Crossing> c = i < set.crossings.size() ? set.crossings[i] : std::nullopt;
                const std::optional<CrossingFigures> f = i < set.crossingFigures.size() ? set.crossingFigures[i] : std::nullopt;
                column.push_back(c ? TextCell{numberText(c->levelDb, 2), "dB"} : TextCell{kNothing});
                column.push_back(f ? TextCell{numberText(f->phaseDifference, 1), "°"} : TextCell{kNothing});
                column.push_back(f ? TextCell{numberText(f->reverseNullDb, 1), "dB"} : TextCell{kNothing});
            }
        }
        column.push_back(set.lowestImpedance ? TextCell{numberText(set.lowestImpedance->ohms, 2), "Ohm"} : TextCell{kNothing});
        column.push_back(set.lowestImpedance ? TextCell{frequencyNumber(set.lowestImpedance->frequency), "Hz"}
                                             : TextCell{kNothing});
        for (std::size_t r = 0; r < sheet.setFigures.rows.size() && r < column.size(); ++r)
            sheet.setFigures.rows[r].push_back(column[r]);
    }
    sheet.setFigures.header = figureHeader(series);

    for (std::size_t i = 0; i < sheet.crossoverNotes && i < sheet.notes.size(); ++i) {
        auto crossingOf = [&](const PartSet &set) {
            return crossingText(i < set.crossings.size() ? set.crossings[i] : std::nullopt, decimalsOf(i));
        };
        sheet.notes[i] += say(Phrase::CrossoverWithCorrected, {crossingOf(fit.corrected)});
        if (!exact)
            sheet.notes[i] += say(Phrase::CrossoverWithBest, {seriesName(series), crossingOf(fit.best)});
        // Fitted to the sound: where the set to buy crosses acoustically.
        const PartSet &bought = exact ? fit.corrected : fit.best;
        if (fit.acoustic && i < bought.crossings.size() && bought.crossings[i])
            sheet.notes[i] += say(Phrase::CrossoverAcoustic, {frequencyText(bought.crossings[i]->frequency, decimalsOf(i))});
    }
    // An amplifier sees less than the drivers promised: the set to buy's lowest impedance.
    const PartSet &bought = exact ? fit.corrected : fit.best;
    if (bought.lowestImpedance && bought.lowestImpedance->ohms < kLowestImpedanceShare * fit.smallestTypedImpedance)
        sheet.notes.push_back(say(Phrase::WarnLowImpedance,
                                  {numberText(bought.lowestImpedance->ohms, 2), frequencyText(bought.lowestImpedance->frequency),
                                   numberText(fit.smallestTypedImpedance, 2)}));
    if (fit.corrected.errorDb > kUnreachableTargetDb)
        sheet.notes.push_back(say(Phrase::WarnUnreachable, {numberText(fit.corrected.errorDb, 1)}));

    if (sheet.frequencies.empty())
        return;
    addSetCurves(sheet, withFitted(loaded, fit, &FittedPart::corrected), purpose, CurveSet::Corrected,
                 [](const std::string &name) { return labelledCurveName(name, say(Phrase::CurveCorrected)); }, false);
    if (!exact)
        addSetCurves(sheet, withFitted(loaded, fit, &FittedPart::best), purpose, CurveSet::Best,
                     [&](const std::string &name) {
                         return labelledCurveName(name, say(Phrase::CurveBest, {seriesName(series)}));
                     },
                     true);
}

void addPartsSearching(SheetText &sheet, Series series)
{
    const std::string searching(kSearching);
    addFitHeader(sheet, series);
    for (std::vector<TextCell> &row : sheet.parts.rows)
        row.insert(row.end(), {{searching}, {searching}});
    sheet.setFigures.header = figureHeader(series);
    for (const std::string &name : setNames(series)) {
        std::vector<TextCell> row{{name}};
        row.resize(sheet.sets.header.size(), {searching});
        sheet.sets.rows.push_back(std::move(row));
        for (std::vector<TextCell> &figure : sheet.setFigures.rows)
            figure.push_back({searching});
    }
}

namespace {


// The spread's plot: the one that shows what the circuit is for.
TextPlot &spreadPlot(SheetText &sheet, CircuitPurpose purpose)
{
    return sheet.plots[purpose == CircuitPurpose::Compensation ? 2 : 0];
}

// "Párová shoda (tolerance L 2 %, C 5 %, R 5 %): " and the figures after it,
// in the place of the one before.
void putSpreadNote(SheetText &sheet, CircuitPurpose purpose, const PartTolerances &t, const std::string &figures)
{
    std::string note = say(purpose == CircuitPurpose::Compensation ? Phrase::SpreadNoteImpedance : Phrase::SpreadNote,
                           {shortestText(t.coilPercent), shortestText(t.capacitorPercent), shortestText(t.resistorPercent),
                            figures});
    const auto before = std::ranges::find_if(sheet.notes, isSpreadNote);
    if (before != sheet.notes.end())
        *before = std::move(note);
    else
        sheet.notes.push_back(std::move(note));
}

std::string pairText(const std::optional<double> &db)
{
    return db ? "±" + numberText(*db, 2) + " dB"
              : say(Phrase::SpreadUndetermined, {frequencyText(kPairLowest), frequencyText(kPairHighest)});
}

// The bands of one set's builds, around the curves it is drawn with.
void addBands(TextPlot &plot, const network::Network &circuit, const ToleranceSpread &spread, CurveSet set)
{
    const std::size_t n = spread.n;
    if (!spread.lowOhms.empty()) {
        plot.bands.push_back({spread.lowOhms, spread.highOhms, 0, set});
        return;
    }
    for (std::size_t b = 0; b < spread.branches; ++b)
        plot.bands.push_back({std::vector<double>(spread.lowDecibels.begin() + std::ptrdiff_t(b * n),
                                                  spread.lowDecibels.begin() + std::ptrdiff_t((b + 1) * n)),
                              std::vector<double>(spread.highDecibels.begin() + std::ptrdiff_t(b * n),
                                                  spread.highDecibels.begin() + std::ptrdiff_t((b + 1) * n)),
                              int(circuit.branches[b].role) % 3, set});
    // One branch has no sum curve: it is its own.
    if (spread.branches > 1)
        plot.bands.push_back({spread.sumLowDecibels, spread.sumHighDecibels, 6, set});
}

} // namespace

bool isSpreadNote(std::string_view note)
{
    // Its words up to the first fill, in the words installed: the note is made with them.
    return std::ranges::any_of(std::array{Phrase::SpreadNote, Phrase::SpreadNoteImpedance}, [&](Phrase phrase) {
        const std::string words = say(phrase);
        return note.starts_with(std::string_view(words).substr(0, words.find('%')));
    });
}

bool addSpread(SheetText &sheet, const network::Network &loaded, const PartsFit *fit, CircuitPurpose purpose,
               Series series, const PartTolerances &tolerances, std::stop_token stop)
{
    const SpreadSettings settings{tolerances, 1000, kSpreadSeed,
                                  purpose == CircuitPurpose::Compensation ? SpreadOf::Impedance : SpreadOf::Levels};
    const std::optional<ToleranceSpread> computed = toleranceSpread(loaded, sheet.frequencies, settings, stop);
    std::optional<network::Network> bestCircuit;
    std::optional<ToleranceSpread> best;
    if (computed && fit && series != Series::Exact) {
        bestCircuit = withFitted(loaded, *fit, &FittedPart::best);
        best = toleranceSpread(*bestCircuit, sheet.frequencies, settings, stop);
    }
    if (!computed || stop.stop_requested())
        return false;
    TextPlot &plot = spreadPlot(sheet, purpose);
    plot.bandKey = say(Phrase::ToleranceBandKey);
    plot.bands.clear();
    if (plot.shown) {
        addBands(plot, loaded, *computed, CurveSet::Computed);
        if (best)
            addBands(plot, *bestCircuit, *best, CurveSet::Best);
    }
    std::string figures = pairText(computed->pairMatchDb);
    if (best)
        figures += say(Phrase::SpreadWithBest, {pairText(best->pairMatchDb)});
    putSpreadNote(sheet, purpose, tolerances, figures);
    return true;
}

void addSpreadSearching(SheetText &sheet, CircuitPurpose purpose, const PartTolerances &tolerances)
{
    spreadPlot(sheet, purpose).bandKey = say(Phrase::ToleranceBandKey);
    putSpreadNote(sheet, purpose, tolerances, std::string(kSearching));
}

SheetText faultSheet(std::string_view fault, Series series)
{
    SheetText sheet = withHeaders(series);
    sheet.status = say(Phrase::StatusFault, {fault});
    return sheet;
}

SheetText emptySheet(Series series)
{
    SheetText sheet = withHeaders(series);
    sheet.status = say(Phrase::StatusEmpty);
    return sheet;
}

} // namespace zp
