/*
 * Builds the constant table that joins each calculator's formula functions to its form's fields,
 * lengths, units and circuit parts. A row only points into the arrays above it, and these belong
 * together by position: the third result name goes with the third unit and the third part. A row's
 * sheet function runs the calculator's design step on the input texts and turns its values into a
 * model, either a network with its purpose or a coil. The checks after the table stop the build
 * when a row's lists disagree, and the functions at the end hand out the whole table or one row of
 * it.
 */
#include "calc/calculator_table.h"

#include "calc/crossover_2way_12db.h"
#include "calc/crossover_2way_18db.h"
#include "calc/crossover_2way_6db.h"
#include "calc/crossover_3way_12db.h"
#include "calc/crossover_3way_6db.h"
#include "calc/inductance_check.h"
#include "calc/inductance_compensation.h"
#include "calc/inductor_design.h"
#include "calc/sensitivity_reduction.h"

#include <algorithm>
#include <array>

namespace zp {

namespace {

using network::Role;

// Result fields are listed by name, which is also the order the formulas
// write them; on screen some stand in another order.
constexpr std::string_view k2way[] = {"fd", "rv", "rh"};
constexpr std::string_view k3way[] = {"fd1", "fd2", "rv", "rs", "rh"};
// Shared by four rows (the 6 dB two-way, the attenuator, the compensation and the inductance
// check), so a changed name here changes all four; their units are separate lists.
constexpr std::string_view kTwoResults[] = {"Edit1", "Edit2"};
constexpr std::string_view kFourResults[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
// The first name starts with a small letter, unlike the others. The parts list must spell it the
// same way, since names are compared exactly.
constexpr std::string_view k3way6dbResults[] = {"edit1", "Edit2", "Edit3", "Edit4"};
constexpr std::string_view k3way12dbResults[] = {"edit1", "Edit2", "Edit3", "Edit4",
                                                 "Edit5", "Edit6", "Edit7", "Edit8"};
constexpr std::string_view k18dbResults[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"};
constexpr std::string_view kDriver[] = {"fd", "rv"};
constexpr std::string_view kDesignInputs[] = {"l", "rt"};
constexpr std::string_view kDesignResults[] = {"y", "z", "x", "r", "n", "d"};
constexpr std::string_view kCheckInputs[] = {"y", "z", "x", "n"};

// The most characters each input field takes, in field order.
constexpr int k2wayLengths[] = {9, 6, 6};
constexpr int k3way6dbLengths[] = {8, 8, 6, 6, 6};
// Both three-way calculators share the names in k3way but not their lengths: fd1 takes 7
// characters here and 8 in the 6 dB one.
constexpr int k3way12dbLengths[] = {7, 7, 5, 5, 5};
constexpr int kDriverLengths[] = {6, 6};
constexpr int kDesignLengths[] = {9, 6};
constexpr int kCheckLengths[] = {11, 11, 11, 9};

// Each result's unit, in the results' order.
constexpr std::string_view k2way6dbUnits[] = {"mH", "uF"};
constexpr std::string_view k3way6dbUnits[] = {"mH", "mH", "uF", "uF"};
constexpr std::string_view k2way12dbUnits[] = {"mH", "uF", "mH", "uF"};
constexpr std::string_view k3way12dbUnits[] = {"mH", "mH", "uF", "uF", "mH", "mH", "uF", "uF"};
constexpr std::string_view k18dbUnits[] = {"mH", "uF", "mH", "uF", "mH", "uF"};
constexpr std::string_view kAttenuatorUnits[] = {"Ohm", "Ohm"};
constexpr std::string_view kCompensationUnits[] = {"Ohm", "uF"};
// Follows kDesignResults (y, z, x, r, n, d), so "ot" is the unit of n, the fifth.
constexpr std::string_view kDesignUnits[] = {"mm", "mm", "mm", "mm", "ot", "mm"};
constexpr std::string_view kCheckUnits[] = {"mH", "mm"};

// The drivers of each kind of circuit, from the lowest band up.
constexpr Role k2wayDrivers[] = {Role::Woofer, Role::Tweeter};
constexpr Role k3wayDrivers[] = {Role::Woofer, Role::Midrange, Role::Tweeter};
constexpr Role kOneDriver[] = {Role::Driver};

// The design sheet of a circuit, from the values behind its results: its
// network, what it is for, and the crossover frequencies among its design's values.
template <CircuitPurpose purpose, auto design, auto network, auto... crossovers>
std::optional<SheetModel> circuit(InputTexts in)
{
    // Inside this template `network` is the parameter, a calculator's own function, and hides the
    // namespace of that name. Every set of template arguments makes a separate function with the
    // same signature, which is why a plain function pointer in the table can hold any of them.
    const auto d = design(in);
    if (!d)
        return std::nullopt;
    // The pack of member pointers becomes the list of frequencies in the order the table names
    // them: f1 = 500 and f2 = 5000 give {500, 5000}, and a row that names none gives an empty
    // list. The last member stays empty because a circuit has no coil model.
    return SheetModel{network(*d), purpose, {double((*d).*crossovers)...}, std::nullopt};
}

std::optional<SheetModel> sheetInductorDesign(InputTexts in)
{
    const auto d = inductor_design::design(in);
    if (!d)
        return std::nullopt;
    // A coil has no network, purpose or frequencies, so only the last member is filled. Its values
    // go in by position: l, n, x, d, rt.
    return SheetModel{std::nullopt, {}, {}, CoilModel{double(d->l), double(d->n), double(d->x), double(d->d), double(d->rt)}};
}

std::optional<SheetModel> sheetInductanceCheck(InputTexts in)
{
    const auto d = inductance_check::design(in);
    if (!d)
        return std::nullopt;
    // The same order as in sheetInductorDesign, but with no rt, which is not among this
    // calculator's inputs.
    return SheetModel{std::nullopt, {}, {}, CoilModel{double(d->l), double(d->n), double(d->x), double(d->d), std::nullopt}};
}

// The part each result field shows, in the results' order.
constexpr FieldPart k2way6dbParts[] = {{"Edit1", "Lx"}, {"Edit2", "Cx"}};
constexpr FieldPart k3way6dbParts[] = {{"edit1", "L1"}, {"Edit2", "L2"}, {"Edit3", "C1"}, {"Edit4", "C2"}};
constexpr FieldPart k2way12dbParts[] = {{"Edit1", "L"}, {"Edit2", "C"}, {"Edit3", "L1"}, {"Edit4", "C1"}};
// Coils and capacitors come in pairs here, not alternating as in the 12 dB two-way, and
// k3way12dbUnits follows the same pattern.
constexpr FieldPart k3way12dbParts[] = {{"edit1", "L1"}, {"Edit2", "L2"}, {"Edit3", "C1"}, {"Edit4", "C2"},
                                        {"Edit5", "L1s"}, {"Edit6", "L2s"}, {"Edit7", "C1s"}, {"Edit8", "C2s"}};
constexpr FieldPart k18dbParts[] = {{"Edit1", "L"},  {"Edit2", "C"},  {"Edit3", "L1"},
                                    {"Edit4", "C1"}, {"Edit5", "L2"}, {"Edit6", "C2"}};
constexpr FieldPart kAttenuatorParts[] = {{"Edit1", "R1"}, {"Edit2", "R2"}};
constexpr FieldPart kCompensationParts[] = {{"Edit1", "R"}, {"Edit2", "C"}};

// The spans in a row refer to the constant arrays above, which live as long as the program, so
// copying a row is cheap and leaves nothing dangling. Window classes are matched letter by letter:
// "TZuvario5" and "TZuvario7" have a capital Z where the other rows have a small one.
constexpr std::array kTable = {
    CalculatorFormula{"Tzuvario1", "crossover_2way_6db", &crossover_2way_6db::recalculate,
                      k2way, k2wayLengths, kTwoResults, k2way6dbUnits,
                      &circuit<CircuitPurpose::Crossover, &crossover_2way_6db::design, &crossover_2way_6db::network, &crossover_2way_6db::Design::f>, k2way6dbParts, k2wayDrivers},
    CalculatorFormula{"Tzuvario2", "crossover_3way_6db", &crossover_3way_6db::recalculate,
                      k3way, k3way6dbLengths, k3way6dbResults, k3way6dbUnits,
                      &circuit<CircuitPurpose::Crossover, &crossover_3way_6db::design, &crossover_3way_6db::network, &crossover_3way_6db::Design::f1,
                               &crossover_3way_6db::Design::f2>, k3way6dbParts, k3wayDrivers},
    CalculatorFormula{"Tzuvario3", "crossover_2way_12db", &crossover_2way_12db::recalculate,
                      k2way, k2wayLengths, kFourResults, k2way12dbUnits,
                      &circuit<CircuitPurpose::Crossover, &crossover_2way_12db::design, &crossover_2way_12db::network, &crossover_2way_12db::Design::f>, k2way12dbParts, k2wayDrivers},
    CalculatorFormula{"Tzuvario4", "crossover_3way_12db", &crossover_3way_12db::recalculate,
                      k3way, k3way12dbLengths, k3way12dbResults, k3way12dbUnits,
                      &circuit<CircuitPurpose::Crossover, &crossover_3way_12db::design, &crossover_3way_12db::network, &crossover_3way_12db::Design::f1,
                               &crossover_3way_12db::Design::f2>, k3way12dbParts, k3wayDrivers},
    CalculatorFormula{"TZuvario5", "crossover_2way_18db", &crossover_2way_18db::recalculate,
                      k2way, k2wayLengths, k18dbResults, k18dbUnits,
                      &circuit<CircuitPurpose::Crossover, &crossover_2way_18db::design, &crossover_2way_18db::network, &crossover_2way_18db::Design::f>, k18dbParts, k2wayDrivers},
    CalculatorFormula{"Tzuvario6", "sensitivity_reduction", &sensitivity_reduction::recalculate,
                      kDriver, kDriverLengths, kTwoResults, kAttenuatorUnits,
                      &circuit<CircuitPurpose::Attenuator, &sensitivity_reduction::design, &sensitivity_reduction::network>, kAttenuatorParts, kOneDriver},
    CalculatorFormula{"TZuvario7", "inductance_compensation", &inductance_compensation::recalculate,
                      kDriver, kDriverLengths, kTwoResults, kCompensationUnits,
                      &circuit<CircuitPurpose::Compensation, &inductance_compensation::design, &inductance_compensation::network>, kCompensationParts, kOneDriver},
    CalculatorFormula{"Tzuvario8", "inductor_design", &inductor_design::recalculate,
                      kDesignInputs, kDesignLengths, kDesignResults, kDesignUnits,
                      &sheetInductorDesign, {}, {}},
    CalculatorFormula{"Tzuvario888", "inductance_check", &inductance_check::recalculate,
                      kCheckInputs, kCheckLengths, kTwoResults, kCheckUnits,
                      &sheetInductanceCheck, {}, {}},
};

// A recalculation hands its texts over in fixed arrays: no calculator may
// have more fields than they hold.
static_assert(std::ranges::all_of(kTable, [](const CalculatorFormula &c) {
    // The largest rows at present have five inputs (the three-way crossovers) and eight results
    // (the 12 dB three-way).
    return c.inputs.size() <= std::size_t(kMaxInputs) && c.results.size() <= std::size_t(kMaxResults);
}));
// Every field has its length or its unit.
static_assert(std::ranges::all_of(kTable, [](const CalculatorFormula &c) {
    return c.inputLengths.size() == c.inputs.size() && c.resultUnits.size() == c.results.size();
}));
// A circuit names the part behind every result field, in the results' order.
static_assert(std::ranges::all_of(kTable, [](const CalculatorFormula &c) {
    // The coils pass by their empty list. For the others the number and order of the field names
    // must agree, so "Edit1" in place of "edit1" in a three-way list stops the build; the part
    // names themselves are not compared.
    return c.parts.empty() || std::ranges::equal(c.parts, c.results, {}, &FieldPart::field);
}));

} // namespace

std::span<const CalculatorFormula> calculatorFormulas() { return kTable; }

const CalculatorFormula *formulaOfClass(std::string_view windowClass)
{
    // The whole name must match, so "Tzuvario8" does not find "Tzuvario888". The pointer returned
    // leads into the constant table: it stays valid and is not the caller's to free.
    const auto found = std::ranges::find(kTable, windowClass, &CalculatorFormula::windowClass);
    return found == kTable.end() ? nullptr : &*found;
}

} // namespace zp
