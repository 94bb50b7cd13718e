// The design sheet as texts: one formatter for the window, the printed page,
// the clipboard and the command line, so that each says every number the
// same way. UTF-8; numbers with a decimal point and a true minus sign (U+2212),
// whatever the desktop's language.
#pragma once

#include "calc/bands.h"
#include "calc/driver_load.h"
#include "calc/part_ratings.h"
#include "calc/parts_fit.h"
#include "calc/sheet_analysis.h"
#include "calc/tolerance_spread.h"
#include "calc/wound_coil.h"

#include <array>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zp {

// How far the real drivers may move a crossing from the typed frequency
// before the sheet warns: 10 %.
inline constexpr double kDriverCrossingTolerance = 0.10;
// How far the corrected design may stray from its target (its largest
// deviation, dB) before the sheet says the target is out of reach: 3 dB.
inline constexpr double kUnreachableTargetDb = 3;
// How low the impedance for the amplifier may fall, as a share of the
// smallest typed impedance, before the sheet warns: 80 %.
inline constexpr double kLowestImpedanceShare = 0.8;

// `value` with `decimals` decimals: "−3.01", never "−0.00".
std::string numberText(double value, int decimals);
// A frequency's number: with the decimals given, or where none are given,
// whole hertz from 100 Hz up and one decimal below; and with as many more as
// it takes to show three significant digits: "3000", "66.3", "1.23", "0.0456".
std::string frequencyNumber(double hz, std::optional<int> decimals = std::nullopt);
// The same with its unit: "3000 Hz", "46.3 Hz".
std::string frequencyText(double hz, std::optional<int> decimals = std::nullopt);
// The sheet's axis as the notes name it: "10 Hz – 40 kHz".
std::string axisRangeText();
// "E12", or "přesné hodnoty" (in the words installed, as every text here).
std::string seriesName(Series series);
// A curve's name with the set or the loads it is drawn for, in brackets
// after it, where the legend finds it: "Basy (E12)", "Součet (opraveno)".
std::string labelledCurveName(std::string_view name, std::string_view label);
// The name of a curve's reference into the nominal loads: "Basy (nominální zátěž)".
std::string referenceCurveName(std::string_view name);
// A measurement file as the drivers' list and the sheet's panel show it:
// "basy.zma: 289 bodů, 10.0 Hz – 40960 Hz", then what was left out of it or
// computed for it (", vynechán řádek 0 Hz", ", fáze dopočtena z amplitudy").
std::string measurementFileText(const NamedMeasurement &file);

// A table's cell: a text, and the unit after a number.
struct TextCell {
    std::string text;
    std::string unit = {};
    std::string shown() const { return unit.empty() ? text : text + ' ' + unit; }
};

struct TextTable {
    std::vector<std::string> header;
    std::vector<std::vector<TextCell>> rows;
};

// A table for the clipboard: its header, then a row of cells each; numbers
// stand alone, their unit in the header or in a column "Jednotka" of its own
// when it changes from row to row; "–" (nothing) is an empty cell. Empty for a
// table without rows.
std::vector<std::vector<std::string>> copyRows(const TextTable &table);

// The values a curve is drawn with: the calculator's (and their standard
// values, dashed), the corrected design, or the best combination of standard values.
enum class CurveSet { Computed, Corrected, Best };

struct TextCurve {
    std::string name; // the legend's text
    std::vector<double> values;
    int colour;       // into the plot's palette
    bool dashed;      // with standard parts
    bool thin = false; // a reference: into the nominal loads, where real drivers are chosen
    CurveSet set = CurveSet::Computed;
};

// Where a set's built parts put a curve (calc/tolerance_spread.h): between
// the values of the 5th and the 95th percentile of the builds, shaded in the
// curve's colour.
struct TextBand {
    std::vector<double> low, high;
    int colour;
    CurveSet set;
};

struct TextPlot {
    std::string title; // its tab's name
    std::string unit;
    std::optional<std::pair<double, double>> range; // fixed; none: follows the data
    std::vector<TextCurve> curves;
    bool shown = false;
    std::vector<TextBand> bands = {};
    std::string bandKey = {}; // what the legend calls the bands; empty where none come
};

// A result field that shows a part of the circuit: the part's name, the
// field's text as it stands (leading blanks dropped) and its unit.
struct PartField {
    std::string_view part;
    std::string text;
    std::string unit;
};

struct SheetText {
    std::string status; // why the sheet shows nothing; empty when it shows results
    TextTable parts, coil, wires;
    TextTable drivers; // rows only where a real driver is chosen
    // Where each band's driver stands (its depth, polarity and place on the
    // baffle); rows only where one stands off the defaults or on a baffle.
    TextTable placement;
    // The parts to buy (addPartsToBuy): each set of values, its errors (the
    // largest and the root mean square) and where its bands cross; rows only
    // once they are added (or searched for).
    TextTable sets;
    // Each set's figures (calc/parts_fit.h PartSet): a row each (each band's
    // and the sum's deviation, each crossing's level, phase difference and
    // reversed null, the lowest impedance and where), a column per set; the
    // rows' names come with the quick sheet, the columns with the sets.
    TextTable setFigures;
    std::vector<network::Role> figureBands; // whose deviation each of setFigures' first rows gives
    bool partsToBuyColumns = false;         // the parts table ends in the corrected and the best value
    // What each part must stand and each driver receives from the amplifier
    // (calc/part_ratings.h), under the line that says the amplifier's power,
    // load and voltage; empty for a coil.
    std::string amplifier;
    TextTable ratings, driverPower;
    // What to buy for a pair of speakers (calc/parts_list.h): the slow step
    // too, its cells "…" until it is done.
    TextTable partsList;
    // The circuit's coils as wound (addCoils): a row each, and per row its
    // place among the circuit's named coils (as CoilChoice::wires counts) and
    // the inductor design's input texts (L, Rt) that wind it. Empty without coils.
    TextTable coils;
    struct CoilRow {
        std::size_t coil;
        std::array<std::string, 2> designInputs;
        bool operator==(const CoilRow &) const = default;
    };
    std::vector<CoilRow> coilRows;
    std::vector<std::string> notes; // under the tables, a line each
    std::size_t crossoverNotes = 0; // the first notes: one per pair of bands, lowest first
    std::vector<double> frequencies, markers;
    std::array<TextPlot, 3> plots;  // magnitude, phase, impedance
};

// Each driver's own rating (Pe, W) where the builder gave one, by its band
// (network::Role as the index, as CircuitDrivers).
using DriverRatedPowers = std::array<std::optional<double>, 4>;

// The sheet of an analysis for the series it was made for; the parts table
// lists `fields` in their order, and the parts and the drivers are rated for
// an amplifier of `amplifierPower` W (the drivers also against their own
// `ratedPowers`). Every table has its header, also without rows.
SheetText sheetText(const SheetAnalysis &analysis, std::span<const PartField> fields, Series series,
                    double amplifierPower = kDefaultAmplifierPower, const DriverRatedPowers &ratedPowers = {});

// The circuit's coils as the sheet takes them (`choice`), wound as `coils`
// (wound_coil::windCoils): the parts table gains the column "Odpor vinutí"
// after the deviation (a coil's wire resistance; "–" for an ideal coil and
// every other part) and the coils table its rows. For a circuit with coils;
// without, the sheet stays as it was.
void addCoils(SheetText &sheet, const network::Network &circuit, std::span<const wound_coil::WoundCoil> coils,
              const wound_coil::CoilChoice &choice);
// A wire's diameter as the coils table and the typed cell show it: up to three
// decimals, without trailing zeros ("0.8", "1.25", "0.315").
std::string wireText(double mm);

// The parts to buy, the second step of a circuit's sheet (the first, sheetText,
// is quick; the search behind this one is not): the parts table gains the
// corrected value and the best standard value of each part, the sets table its
// rows (computed, corrected, the corrected rounded each to its nearest value,
// the best combination; for Exact the first two), each crossover note the
// crossings of the corrected and the best set after whatever it ends with, the
// notes a warning where the corrected design strays more than
// kUnreachableTargetDb from its target, and the plots the curves of those two sets. For the series the sheet was made
// for, into the loads `loaded` of the fit (the sheet's circuit, with real
// drivers where any is chosen).
void addPartsToBuy(SheetText &sheet, const PartsFit &fit, const network::Network &loaded, CircuitPurpose purpose,
                   Series series);
// What each part must stand and each driver receives from an amplifier of
// `amplifierPower` W into `circuit` (the sheet's, into the loads it uses): the
// slow step too, with the parts to buy. Until it is added, sheetText gives the
// ratings' rows with each figure "…". Where a driver has its own rating
// (`ratedPowers`), what it receives gains its Pe and the program's share of
// it, and a note where the program gives it more. Returns the ratings, in
// the parts table's order.
PartRatings addRatings(SheetText &sheet, const network::Network &circuit, double amplifierPower,
                       const DriverRatedPowers &ratedPowers = {});
// The parts as bought (the parts list's values) rated apart: a warning for
// each that no standard rating suffices for where the calculator's value
// had one ("Pozor: R1 k nákupu ztrácí …").
void addBoughtBeyondRatings(SheetText &sheet, const PartRatings &computed, const PartRatings &bought);
// While the search runs: the same columns and rows, each of their cells "…".
// Either of the two replaces what the other added.
void addPartsSearching(SheetText &sheet, Series series);
// The spread of the built parts, with the parts to buy (calc/tolerance_spread.h):
// around the curves of the computed set, and of the best combination where
// `fit` is given and the series is not Exact, the bands of their builds
// within `tolerances`, in the plot that shows the circuit's aim (the levels;
// the impedance for the compensation); and a note with the pair's figure of
// both sets, which replaces the one addSpreadSearching put in. Into the loads
// `loaded`, as addPartsToBuy. False, with nothing added, when `stop` was
// requested before the end.
bool addSpread(SheetText &sheet, const network::Network &loaded, const PartsFit *fit, CircuitPurpose purpose,
               Series series, const PartTolerances &tolerances, std::stop_token stop = {});
// Until it is added: the note with the figure "…", and the legend's room for the bands.
void addSpreadSearching(SheetText &sheet, CircuitPurpose purpose, const PartTolerances &tolerances);
// Whether a note is the one with the pair's figure.
bool isSpreadNote(std::string_view note);
// The text of a cell still searched for.
inline constexpr std::string_view kSearching = "\u2026";

// The sheet when the calculator stopped on a fault (its message), or gave no results.
SheetText faultSheet(std::string_view fault, Series series);
SheetText emptySheet(Series series);

} // namespace zp
