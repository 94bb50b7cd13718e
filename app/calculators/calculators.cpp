#include "app/calculators/calculators.h"

#include "app/calculators/crossover_2way_12db_window.h"
#include "app/calculators/crossover_2way_18db_window.h"
#include "app/calculators/crossover_2way_6db_window.h"
#include "app/calculators/crossover_3way_12db_window.h"
#include "app/calculators/crossover_3way_6db_window.h"
#include "app/calculators/inductance_check_window.h"
#include "app/calculators/inductance_compensation_window.h"
#include "app/calculators/inductor_design_window.h"
#include "app/calculators/sensitivity_reduction_window.h"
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

template <class Window>
std::unique_ptr<CalculatorWindow> make(const Calculator &calculator)
{
    return std::make_unique<Window>(calculator);
}

// Result fields are listed by name, which is also the order the formulas
// write them; on screen some stand in another order.
constexpr std::string_view k2way[] = {"fd", "rv", "rh"};
constexpr std::string_view k3way[] = {"fd1", "fd2", "rv", "rs", "rh"};
constexpr std::string_view kTwoResults[] = {"Edit1", "Edit2"};
constexpr std::string_view kFourResults[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
constexpr std::string_view k3way6dbResults[] = {"edit1", "Edit2", "Edit3", "Edit4"};
constexpr std::string_view k3way12dbResults[] = {"edit1", "Edit2", "Edit3", "Edit4",
                                                 "Edit5", "Edit6", "Edit7", "Edit8"};
constexpr std::string_view k18dbResults[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"};
constexpr std::string_view kDriver[] = {"fd", "rv"};
constexpr std::string_view kDesignInputs[] = {"l", "rt"};
constexpr std::string_view kDesignResults[] = {"y", "z", "x", "r", "n", "d"};
constexpr std::string_view kCheckInputs[] = {"y", "z", "x", "n"};

// The drivers of each kind of circuit, from the lowest band up.
constexpr std::string_view k2wayDrivers[] = {"basy", "vysky"};
constexpr std::string_view k3wayDrivers[] = {"basy", "stredy", "vysky"};
constexpr std::string_view kOneDriver[] = {"reproduktor"};

// The design sheet of a circuit, from the values behind its results: its
// network, what it is for, and the crossover frequencies among its design's values.
template <CircuitPurpose purpose, auto design, auto network, auto... crossovers>
std::optional<SheetModel> circuit(InputTexts in)
{
    const auto d = design(in);
    if (!d)
        return std::nullopt;
    return SheetModel{network(*d), purpose, {double((*d).*crossovers)...}, std::nullopt};
}

std::optional<SheetModel> sheetInductorDesign(InputTexts in)
{
    const auto d = inductor_design::design(in);
    if (!d)
        return std::nullopt;
    return SheetModel{std::nullopt, {}, {}, CoilModel{double(d->l), double(d->n), double(d->x), double(d->d), double(d->rt)}};
}

std::optional<SheetModel> sheetInductanceCheck(InputTexts in)
{
    const auto d = inductance_check::design(in);
    if (!d)
        return std::nullopt;
    return SheetModel{std::nullopt, {}, {}, CoilModel{double(d->l), double(d->n), double(d->x), double(d->d), std::nullopt}};
}

// The part each result field shows, in the results' order.
constexpr FieldPart k2way6dbParts[] = {{"Edit1", "Lx"}, {"Edit2", "Cx"}};
constexpr FieldPart k3way6dbParts[] = {{"edit1", "L1"}, {"Edit2", "L2"}, {"Edit3", "C1"}, {"Edit4", "C2"}};
constexpr FieldPart k2way12dbParts[] = {{"Edit1", "L"}, {"Edit2", "C"}, {"Edit3", "L1"}, {"Edit4", "C1"}};
constexpr FieldPart k3way12dbParts[] = {{"edit1", "L1"}, {"Edit2", "L2"}, {"Edit3", "C1"}, {"Edit4", "C2"},
                                        {"Edit5", "L1s"}, {"Edit6", "L2s"}, {"Edit7", "C1s"}, {"Edit8", "C2s"}};
constexpr FieldPart k18dbParts[] = {{"Edit1", "L"},  {"Edit2", "C"},  {"Edit3", "L1"},
                                    {"Edit4", "C1"}, {"Edit5", "L2"}, {"Edit6", "C2"}};
constexpr FieldPart kAttenuatorParts[] = {{"Edit1", "R1"}, {"Edit2", "R2"}};
constexpr FieldPart kCompensationParts[] = {{"Edit1", "R"}, {"Edit2", "C"}};

constexpr std::array kTable = {
    Calculator{"Tzuvario1", "crossover_2way_6db", &crossover_2way_6db::recalculate, 1, "Button2",
               k2way, kTwoResults, {},
               &circuit<CircuitPurpose::Crossover, &crossover_2way_6db::design, &crossover_2way_6db::network, &crossover_2way_6db::Design::f>, k2way6dbParts, k2wayDrivers, &make<Tzuvario1>},
    Calculator{"Tzuvario2", "crossover_3way_6db", &crossover_3way_6db::recalculate, 2, "Button1",
               k3way, k3way6dbResults, {},
               &circuit<CircuitPurpose::Crossover, &crossover_3way_6db::design, &crossover_3way_6db::network, &crossover_3way_6db::Design::f1,
                        &crossover_3way_6db::Design::f2>, k3way6dbParts, k3wayDrivers, &make<Tzuvario2>},
    Calculator{"Tzuvario3", "crossover_2way_12db", &crossover_2way_12db::recalculate, 3, "Button3",
               k2way, kFourResults, {},
               &circuit<CircuitPurpose::Crossover, &crossover_2way_12db::design, &crossover_2way_12db::network, &crossover_2way_12db::Design::f>, k2way12dbParts, k2wayDrivers, &make<Tzuvario3>},
    Calculator{"Tzuvario4", "crossover_3way_12db", &crossover_3way_12db::recalculate, 4, "Button4",
               k3way, k3way12dbResults, {},
               &circuit<CircuitPurpose::Crossover, &crossover_3way_12db::design, &crossover_3way_12db::network, &crossover_3way_12db::Design::f1,
                        &crossover_3way_12db::Design::f2>, k3way12dbParts, k3wayDrivers, &make<Tzuvario4>},
    Calculator{"TZuvario5", "crossover_2way_18db", &crossover_2way_18db::recalculate, 5, "Button5",
               k2way, k18dbResults, {},
               &circuit<CircuitPurpose::Crossover, &crossover_2way_18db::design, &crossover_2way_18db::network, &crossover_2way_18db::Design::f>, k18dbParts, k2wayDrivers, &make<TZuvario5>},
    Calculator{"Tzuvario6", "sensitivity_reduction", &sensitivity_reduction::recalculate, 7, "Button7",
               kDriver, kTwoResults, {},
               &circuit<CircuitPurpose::Attenuator, &sensitivity_reduction::design, &sensitivity_reduction::network>, kAttenuatorParts, kOneDriver, &make<Tzuvario6>},
    Calculator{"TZuvario7", "inductance_compensation", &inductance_compensation::recalculate, 6, "Button6",
               kDriver, kTwoResults, {},
               &circuit<CircuitPurpose::Compensation, &inductance_compensation::design, &inductance_compensation::network>, kCompensationParts, kOneDriver, &make<TZuvario7>},
    Calculator{"Tzuvario8", "inductor_design", &inductor_design::recalculate, 8, "Button8",
               kDesignInputs, kDesignResults, "Tzuvario888",
               &sheetInductorDesign, {}, {}, &make<Tzuvario8>},
    Calculator{"Tzuvario888", "inductance_check", &inductance_check::recalculate, 8, "",
               kCheckInputs, kTwoResults, {},
               &sheetInductanceCheck, {}, {}, &make<Tzuvario888>},
};

// A recalculation hands its texts over in fixed arrays: no calculator may
// have more fields than they hold.
static_assert(std::ranges::all_of(kTable, [](const Calculator &c) {
    return c.inputs.size() <= std::size_t(kMaxInputs) && c.results.size() <= std::size_t(kMaxResults);
}));
// A circuit names the part behind every result field, in the results' order.
static_assert(std::ranges::all_of(kTable, [](const Calculator &c) {
    return c.parts.empty() || std::ranges::equal(c.parts, c.results, {}, &FieldPart::field);
}));

} // namespace

std::span<const Calculator> calculators() { return kTable; }

const Calculator *calculatorOfClass(std::string_view windowClass)
{
    const auto found = std::ranges::find(kTable, windowClass, &Calculator::windowClass);
    return found == kTable.end() ? nullptr : &*found;
}

} // namespace zp
