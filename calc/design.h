// A design: what a builder made of one calculator, as one value. The
// calculator, its input texts and what the last recalculation gave, the
// design sheet's choices (the series, the curves drawn on top, whether it is
// open, the amplifier's power) and the driver of each band. The calculator window owns it; the
// sheet, the driver panel, the design file, the remembered choices, the page,
// the clipboard and the command line read it and change it, and nothing reads
// a design back out of widgets.
#pragma once

#include "calc/band_acoustics.h"
#include "calc/driver_load.h"
#include "calc/driver_model.h"
#include "calc/measurement_file.h"
#include "calc/network.h"
#include "calc/sheet_steps.h"
#include "calc/sheet_text.h"
#include "calc/standard_values.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zp {

struct CalculatorFormula;

// A measurement file as the builder chose it: its name and its bytes, read
// once when it was chosen or read from a design.
struct MeasurementFile {
    std::string name;  // without the folders, UTF-8
    std::string bytes; // as a design keeps them
    std::string path = {}; // where it was chosen, for the remembered choice; empty when it came from a design file, which keeps no path
    // What the reader made of the bytes: the measurement with its phase
    // (withPhase), or none and why not.
    std::shared_ptr<const NamedMeasurement> measurement = {};
    std::string refusal = {}; // UTF-8; empty when read

    // The same file, wherever it lay: what follows from the bytes is not compared.
    bool operator==(const MeasurementFile &other) const { return name == other.name && bytes == other.bytes; }
};

// Reads the bytes once into the file.
MeasurementFile measurementFile(std::string name, std::string bytes, MeasurementKind kind, std::string path = {});

// The driver of one band. Nominal: the resistance the calculator was given;
// a model; or measurements.
struct Driver {
    enum class Kind { Nominal, Model, Measured };
    Kind kind = Kind::Nominal;
    DriverModel model;                  // for Model (calc/driver_model.h)
    std::optional<MeasurementFile> zma; // for Measured: impedance
    std::optional<MeasurementFile> frd; // for Measured: response
    bool compensated = false;           // an impedance compensation across it (where it has an impedance)
    std::optional<double> ratedPower = {}; // W, the driver's own rating (Pe) where the builder gave one
    // Where the driver stands: its acoustic centre this deep behind the baffle
    // (mm; delayed by depth/343 m/s), connected the other way round than its
    // calculator does, its place on the baffle (mm from the baffle's centre,
    // x to the right, y up). For an .frd: whether its phase was measured
    // with a common time reference (the depth is then in the phase and not
    // applied again), and whether it was measured on an infinite baffle (only
    // then the baffle's edge acts on it; a model radiates into half space).
    double depth = 0;
    bool reversed = false;
    bool timeReference = false;
    bool infiniteBaffle = false;
    std::array<double, 2> position = {0, 0};
    std::optional<bool> attenuator = {}; // an L-pad before it forced on or off; none: automatic
    // Made from the choice once per change of it (makeLoad): the load at the
    // end of the band's branch, none for a nominal driver or one that cannot
    // be used; the note then says why ("Basy: …; počítá se s nominální zátěží.").
    std::shared_ptr<const DriverLoad> load = {};
    std::string note = {};
    // Made from the placement and the design's baffle (makeAcoustics).
    std::shared_ptr<const BandAcoustics> acoustics = {};

    // The same choice: what follows from it is not compared.
    bool operator==(const Driver &other) const
    {
        return kind == other.kind && model == other.model && zma == other.zma && frd == other.frd &&
               compensated == other.compensated && ratedPower == other.ratedPower && depth == other.depth &&
               reversed == other.reversed && timeReference == other.timeReference &&
               infiniteBaffle == other.infiniteBaffle && position == other.position &&
               attenuator == other.attenuator;
    }
};

// Makes the driver's load and note from its choice, for the band `role`.
void makeLoad(Driver &driver, network::Role role);

// The baffle the drivers stand on, mm.
struct Baffle {
    double width, height;
    bool operator==(const Baffle &) const = default;
};
// The largest depth a band takes, either way (mm).
inline constexpr double kLargestDepth = 1000;
// Why a driver's place cannot be used (UTF-8): a depth beyond ±1000 mm, a
// position not strictly inside the baffle; none when it can.
std::optional<std::string> placementFault(const Driver &driver, const std::optional<Baffle> &baffle);
// Why a baffle cannot be used: a side not from 10 to 10000 mm.
std::optional<std::string> baffleFault(const Baffle &baffle);
// Makes the driver's acoustics from its place and the baffle (after makeLoad:
// whether its .frd has a measured phase counts).
void makeAcoustics(Driver &driver, const std::optional<Baffle> &baffle);
void makeAcoustics(std::vector<Driver> &drivers, const std::optional<Baffle> &baffle);

struct Design {
    const CalculatorFormula *calculator = nullptr;
    std::vector<std::u16string> inputs; // the input texts, in the row's field order
    // The result texts as the last recalculation wrote them, in the row's
    // result order (empty where there is none), and the fault that stopped
    // it (empty when none did); a fault leaves the results before it.
    std::vector<std::string> results;
    std::string fault;
    Series series = Series::E12;          // the design sheet's standard series
    CurveSet curves = CurveSet::Computed; // the set whose curves the sheet's plots draw over the others
    bool sheetOpen = false;               // the sheet is open
    double amplifierPower = kDefaultAmplifierPower; // W, what the sheet rates the parts and drivers for
    wound_coil::CoilChoice coils;         // how the sheet takes the circuit's coils
    PartTolerances tolerances;            // the parts' tolerances, per cent
    std::optional<double> targetLevel = {}; // dB, the level the bands are aimed at; none: automatic
    std::vector<Driver> drivers;          // one per driver of the row, in its order
    std::optional<Baffle> baffle = {};    // none: the drivers' sound as it is, without a baffle's edge

    bool operator==(const Design &) const = default;
};

// A design of the calculator from its input texts, recalculated, with nominal drivers.
Design designOf(const CalculatorFormula &row, std::vector<std::u16string> inputs);

// Recalculates the design's results from its inputs (the guarded run).
void recalculate(Design &design);

// The results as a file or a reader takes them: none after a fault, where
// the fields still show the earlier ones.
std::vector<std::string> currentResults(const Design &design);

// The calculator's state as the sheet reads it.
CalculatorState stateOf(const Design &design);

// The sheet's choices of the design beside its series and drivers.
SheetChoices sheetChoicesOf(const Design &design);

// The drivers' loads and notes as the sheet's analysis takes them.
// With the baffle, where each stands is listed too (SheetDrivers::placement),
// and a note names the baffle.
SheetDrivers sheetDriversOf(std::span<const network::Role> roles, std::span<const Driver> drivers,
                            const std::optional<Baffle> &baffle = std::nullopt);
SheetDrivers sheetDriversOf(const Design &design);

// The sheet of the design, both steps.
SheetText sheetTextOf(const Design &design);

// The note of a band whose model breaks the rule (modelFault): "Basy: model
// nelze použít: Re musí být větší než 0 Ohm; počítá se s nominální zátěží."
std::string modelNote(network::Role role, const std::string &why);

// A band's note when its driver stays nominal, "Basy: soubor „…“: …; počítá
// se s nominální zátěží.", from why (a refusal or a reason of its own). UTF-8.
std::string nominalNote(const std::string &band, std::string_view why);

} // namespace zp
