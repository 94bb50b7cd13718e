// A real driver at the end of a branch of the sheet's circuit, in place of
// the resistance its calculator was given: a model, or measurement files. It
// gives the load's impedance and the driver's acoustic response at any
// frequency, and has both ready on the sheet's frequencies, computed once
// when the driver is chosen, so that a keystroke only walks the ladder.
#pragma once

#include "calc/depth_estimate.h"
#include "calc/driver_model.h"
#include "calc/measurement_file.h"

#include <array>
#include <complex>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zp {

// A measurement file as the sheet uses it. A file without phase has the
// minimum phase of its magnitude put in its place.
struct NamedMeasurement {
    std::string name; // the file's name as the sheet shows it, UTF-8
    Measurement measurement;
    bool minimumPhase = false; // the phase was computed from the magnitude
};

// The network that flattens a coil's rising impedance: R = Re in series with
// C = Le/Re², across the driver.
struct ImpedanceCompensation {
    double resistance;  // Ohm
    double capacitance; // µF
};
// The compensation of a model with Le; none without it.
std::optional<ImpedanceCompensation> compensationFor(const DriverModel &model);

class DriverLoad {
public:
    enum class Kind { Model, Measured };
    using Complex = std::complex<double>;

    // A model (its Re positive), with its impedance compensated across it
    // when `compensated` and the model has Le.
    static std::shared_ptr<const DriverLoad> fromModel(const DriverModel &model, bool compensated = false);
    // Measurements, at least one of the two: without an impedance file the
    // branch keeps its nominal resistance as the load; without a response
    // file the driver has no acoustic response of its own.
    static std::shared_ptr<const DriverLoad> fromMeasurements(std::optional<NamedMeasurement> impedance,
                                                             std::optional<NamedMeasurement> response);

    Kind kind() const { return kind_; }
    const DriverModel &model() const { return model_; }
    const std::optional<NamedMeasurement> &impedanceFile() const { return impedanceFile_; }
    const std::optional<NamedMeasurement> &responseFile() const { return responseFile_; }
    // The response file's excess phase (excessPhaseOf), found once with the
    // load: its minimum phase costs far more than a keystroke's sheet.
    const std::optional<ExcessPhase> &responseExcess() const { return responseExcess_; }
    // The compensation in the circuit; none when it is not switched on.
    const std::optional<ImpedanceCompensation> &compensation() const { return compensation_; }

    // Whether it replaces the nominal resistance, and whether it has a sound of its own.
    bool hasImpedance() const { return kind_ == Kind::Model || impedanceFile_.has_value(); }
    bool hasAcousticResponse() const { return kind_ == Kind::Model || responseFile_.has_value(); }
    // Whether that sound has a level of its own (a response file, or a model's
    // sensitivity), rather than 0 dB for want of one.
    bool hasSoundLevel() const
    {
        return responseFile_.has_value() || (kind_ == Kind::Model && model_.sensitivity.has_value());
    }

    // At the angular frequency ω (rad/s): the load's impedance (with the
    // compensation), and the acoustic response (linear, 1 for 0 dB; 1 when it
    // has none). NaN outside a measurement's range.
    Complex impedance(double omega) const;
    Complex acousticResponse(double omega) const;

    // The same on the sheet's frequencies (network::sheetFrequencies()),
    // real and imaginary parts apart; each empty where the driver has none.
    struct OnGrid {
        std::vector<double> impedanceRe, impedanceIm, responseRe, responseIm;
    };
    const OnGrid &onGrid() const { return grid_; }

    // The frequencies its measurements cover together; none for a model.
    std::optional<FrequencyRange> covered() const;

private:
    DriverLoad() = default;
    void sample();

    Kind kind_ = Kind::Model;
    DriverModel model_;
    std::optional<NamedMeasurement> impedanceFile_, responseFile_;
    std::optional<ExcessPhase> responseExcess_;
    std::optional<ImpedanceCompensation> compensation_;
    OnGrid grid_;
};

// A measurement read for the sheet: the phase filled in with the minimum
// phase when the file had none.
NamedMeasurement withPhase(std::string name, Measurement measurement);

// The drivers of a circuit, one per role (network::Role as index); none is
// the nominal resistance.
using CircuitDrivers = std::array<std::shared_ptr<const DriverLoad>, 4>;

} // namespace zp
