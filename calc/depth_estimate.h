// How deep a driver's acoustic centre lies behind the baffle, from a
// response measured with its phase: what the phase holds beyond the minimum
// phase of its magnitude (the excess phase) is a delay, −ωτ, and the depth
// is the speed of sound times τ.
#pragma once

#include <optional>
#include <vector>

namespace zp {

struct NamedMeasurement; // calc/driver_load.h

// The measured phase less the minimum phase of the magnitude, unwrapped from
// the lowest frequency up (radians), at the file's own frequencies. None for
// an impedance and for a response whose phase was computed from its
// magnitude (it has no excess).
struct ExcessPhase {
    std::vector<double> frequencies; // Hz
    std::vector<double> radians;
};
std::optional<ExcessPhase> excessPhaseOf(const NamedMeasurement &response);

// The depth (mm, positive behind the baffle) as 343 m/s · τ, τ the least
// squares slope of the excess phase against ω (with an offset of its own)
// over the file's points from `lowest` to `highest` Hz, each weighted by the
// stretch of ω it stands for; none where fewer than three points lie there.
std::optional<double> estimatedDepthMm(const ExcessPhase &excess, double lowest, double highest);

} // namespace zp
