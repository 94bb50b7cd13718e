// The parts list: what to buy for a pair of speakers, a row per part of the
// circuit, as the builder takes it to the shop or into a spreadsheet. Each
// part's value in the chosen series (the best combination's; for exact
// values the corrected design's), two of it (one per speaker), its kind's
// tolerance, the rating to buy (a resistor's W, a capacitor's V, a coil's
// RMS current at the sine's worst), and for a coil the wire it is wound of,
// its turns and its DC resistance, as the inductor design winds it for that
// value and its branch's nominal load (or of the typed wire; none for ideal
// coils). Made on the sheet's slow step, after the ratings.
#pragma once

#include "calc/part_ratings.h"
#include "calc/parts_fit.h"
#include "calc/sheet_text.h"
#include "calc/tolerance_spread.h"
#include "calc/wound_coil.h"

#include <string>
#include <vector>

namespace zp {

// One set of parts for each of a pair of speakers.
inline constexpr int kSpeakersOfAPair = 2;

std::vector<std::string> partsListHeader();

// The value bought of a part of value `value` named `name`: the best
// combination's, or for exact values the corrected design's; without a fit
// its own, rounded to the series.
double boughtValue(std::string_view name, double value, const PartsFit *fit, Series series);

// The circuit with each named part at its value bought, for rating what is
// bought: a value the fit moved far carries another current than the
// calculator's. A coil keeps the wire it has.
network::Network boughtCircuit(network::Network circuit, const PartsFit *fit, Series series);

// The list of the circuit's parts (in the ratings' order, which is the parts
// table's), their values from `fit` (none: the circuit's own, rounded to the
// series), their ratings from `ratings` (for those values: boughtCircuit).
TextTable partsList(const network::Network &circuit, const PartsFit *fit, const PartRatings &ratings, Series series,
                    const wound_coil::CoilChoice &coils, const PartTolerances &tolerances);

// Until the slow step is done: a row for each part named in the first
// column of `rows`, each other cell "…".
TextTable partsListSearching(const std::vector<std::vector<TextCell>> &rows);

// The list as CSV (RFC 4180): UTF-8, comma-separated, lines ended by CR LF,
// the header with the units as copyRows gives them, numbers alone with a
// decimal point and an ASCII minus, a cell quoted where it holds a comma, a
// quote or a line break. Empty for a list without rows.
std::string partsListCsv(const TextTable &list);

} // namespace zp
