// The coils of a circuit wound as the inductor design winds them: each coil's
// winding from the inductor design's own recalculation, as if its value and
// its branch's nominal load were typed into the calculator, the wire bought
// for it, and what that wire's resistance does in the circuit.
#pragma once

#include "calc/network.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zp::wound_coil {

// A wire a builder may type, mm: magnet wire is made from hundredths of a
// millimetre to a few millimetres; outside this no coil is wound of it.
inline constexpr double kThinnestTypedWire = 0.01, kThickestTypedWire = 10;
inline bool isTypedWire(double mm) { return mm >= kThinnestTypedWire && mm <= kThickestTypedWire; }

// How the sheet takes the coils of its circuit: ideal (no resistance), wound
// as the inductor design winds them, or wound of the wires the builder typed.
struct CoilChoice {
    enum class Kind { Ideal, Wound, Typed };
    Kind kind = Kind::Wound;
    // For Typed: the wire's diameter (mm) of each coil, in the circuit's order
    // of named coils; 0 (or a coil beyond the list) where wound as designed.
    std::vector<double> wires = {};
    bool operator==(const CoilChoice &) const = default;
};

struct WoundCoil {
    std::string_view name;  // as the schematic marks it
    double inductance;      // mH, the circuit's value
    double driverImpedance; // Ohm, its branch's nominal load (the design's Rt)
    // The winding, digit for digit the inductor design's: width Y, depth Z,
    // mean radius X, inner radius r (mm) and the turns N.
    double width, depth, meanRadius, innerRadius, turns;
    double designedDiameter; // mm, the design's wire
    // The wire wound: the IEC 60317 nominal diameter, or the one typed, mm.
    double wireDiameter;
    std::optional<int> gauge; // the AWG wire by the same rule; none for a typed wire
    double wireLength;        // m, N turns of 2πX
    double mass;              // g of copper
    double resistance;        // Ohm, DC at 20 °C, of that wire
    double fill;              // the copper's share of the winding's section Y·Z (the design's is 0.6)
    // The inductance check's L of the winding typed as the design writes it
    // (six decimals, fewer where its field is shorter), mH: its Wheeler
    // factor puts it 0.11 % above the design's L, for every coil alike.
    double checkedInductance;
};

// A coil of `mh` mH serving a driver of `ohm` Ohm. The wire: the thinnest
// IEC 60317 nominal diameter not thinner than the design's, so that the
// resistance stays within the design's budget (five per cent of Rt); the
// design fills its section at 0.6, a neighbouring thicker wire (at most
// 7.2 % thicker) at no more than 0.69, which a layered winding holds, so the
// winding and its inductance stay as designed. Beyond the table's thickest
// wire, the thickest (over the budget); below its thinnest, the thinnest
// (its fill stated). The AWG wire by the same rule. With `typedWire` (mm,
// positive), that wire in the same winding:
// its length as designed, its resistance from its own diameter, its fill
// stated (beyond about 0.9 it does not go in): an approximation, since a
// wire much thicker or thinner than the design's would be wound into another
// section. None when the calculator would give no results for these values
// (a value no field can hold, a failed check or a fault).
std::optional<WoundCoil> windCoil(double mh, double ohm, std::string_view name = {},
                                  std::optional<double> typedWire = std::nullopt);

// Every coil of the circuit (every part a coil, of a positive value), wound
// for its branch's nominal load, in the circuit's order of named parts; a
// coil that cannot be wound is left out.
std::vector<WoundCoil> windCoils(const network::Network &circuit);

// Every coil of the circuit wound as `choice` says: as designed (for Ideal
// too, whose circuit takes none of them), or of the typed wire of the coil
// in its place among the circuit's named coils (0 or beyond the list: as
// designed). In the circuit's order of named parts; a coil that cannot be
// wound is left out.
std::vector<WoundCoil> windCoils(const network::Network &circuit, const CoilChoice &choice);

// Whether the circuit holds a named coil.
bool hasCoils(const network::Network &circuit);

// The inductor design's input texts (L, Rt) that wind the coil: its value and
// its branch's load typed as a user would type them into its fields.
std::optional<std::array<std::u16string, 2>> designInputs(double mh, double ohm);

// The circuit with each coil's wire resistance beside it, matched by name;
// a coil without a wound one stays ideal.
network::Network withWoundCoils(network::Network circuit, std::span<const WoundCoil> coils);

} // namespace zp::wound_coil
