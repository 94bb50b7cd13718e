// A calculator's design sheet from its texts: its input texts, its result
// texts and its state, through the analysis and the formatter, with the
// units and parts of its row in the formulas' table. The window, the page,
// the clipboard and the command line all come here; none needs a widget.
#pragma once

#include "calc/band_additions.h"
#include "calc/driver_load.h"
#include "calc/sheet_text.h"
#include "calc/tolerance_spread.h"
#include "calc/wound_coil.h"
#include "core/recalculation.h"

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace zp {

struct CalculatorFormula;

// The state of a calculator as the sheet reads it.
struct CalculatorState {
    std::vector<std::u16string> inputs; // each input field's text, in field order
    std::vector<std::string> results;   // each result field's text, leading blanks dropped, in writing order
    std::string fault;                  // the message that stopped the last recalculation; empty when none did

    // From the input texts alone, as a recalculation would leave the fields
    // of a new window (a fault leaves them empty).
    static CalculatorState recalculated(const CalculatorFormula &row, std::vector<std::u16string> inputs);
};

// A result text as the state keeps it: without the blanks that pad it to its
// field's width.
std::string withoutLeadingBlanks(std::string text);

// The drivers in the analysis's terms, and what could not be used: each such
// driver stays nominal and the sheet says why in a note of its own.
struct SheetDrivers {
    CircuitDrivers loads;
    std::vector<std::string> notes; // UTF-8
    DriverRatedPowers ratedPowers = {}; // each driver's own Pe, W, by band as the loads
    CircuitAcoustics acoustics = {}; // where each band's driver stands
    TextTable placement = {};        // the same as the sheet lists it (SheetText::placement)
    CircuitAdditions additions = {}; // what each band's branch gains (calc/band_additions.h)
};

// What the builder chose for the sheet beside the series and the drivers.
struct SheetChoices {
    double amplifierPower = kDefaultAmplifierPower; // W, what the parts and drivers are rated for
    wound_coil::CoilChoice coils = {};              // the coils' wire
    PartTolerances tolerances = {};                 // the parts' tolerances, per cent
    std::optional<double> targetLevel = {};         // dB, the bands' level; none: the lowest of theirs
    bool operator==(const SheetChoices &) const = default;
};

// What the parts to buy are found from: copies of what the sheet's analysis
// used, so that another thread can work on them (nothing in them is shared
// but the drivers' loads, which no one changes).
struct PartsToBuyInput {
    SheetModel model;
    network::Network loaded; // the model's circuit into the loads the sheet uses
    CircuitPurpose purpose;
    Series series;
    SheetChoices choices;
    DriverRatedPowers ratedPowers = {}; // the drivers' own Pe, as SheetDrivers
    std::optional<double> targetLevel = {}; // dB, as the analysis found it
};

// A calculator's sheet in two steps: the quick one, without the parts to buy,
// fast enough for every keystroke, and what the slow one needs (none where
// there is nothing to fit: a coil, a fault, no results).
struct SheetSteps {
    SheetText quick;
    std::optional<PartsToBuyInput> partsToBuy;
};
SheetSteps sheetStepsOf(const CalculatorFormula &row, const CalculatorState &state, Series series, const SheetDrivers &drivers,
                        const SheetChoices &choices = {});

// The second step: the quick sheet with the parts to buy added
// (addPartsToBuy), its parts and drivers rated (addRatings), its parts
// list made (calc/parts_list.h) and the spread of its builds within the
// parts' tolerances (addSpread); none when
// `stop` was requested before the end.
std::optional<SheetText> withPartsToBuy(SheetText quick, const PartsToBuyInput &input, std::stop_token stop = {});

// The sheet of a calculator in its state, into the real drivers where any are
// chosen, with the parts to buy: both steps at once.
SheetText sheetTextOf(const CalculatorFormula &row, const CalculatorState &state, Series series, const SheetDrivers &drivers,
                      const SheetChoices &choices = {});
SheetText sheetTextOf(const CalculatorFormula &row, const CalculatorState &state, Series series);

} // namespace zp
