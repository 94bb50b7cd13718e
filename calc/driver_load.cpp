#include "calc/driver_load.h"

#include "calc/network.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace zp {

namespace {

using Complex = DriverLoad::Complex;
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// A measured value at one frequency: the magnitude (Ohm, or dB for a
// response) and the phase, as a complex number; NaN outside the range.
Complex measuredAt(const Measurement &m, double hz)
{
    double magnitude = kNan, degrees = kNan;
    resample(m, std::span(&hz, 1), std::span(&magnitude, 1), std::span(&degrees, 1));
    if (std::isnan(magnitude) || std::isnan(degrees))
        return {kNan, kNan};
    const double linear = m.kind == MeasurementKind::Impedance ? magnitude : std::pow(10.0, magnitude / 20);
    return std::polar(linear, degrees * std::numbers::pi / 180);
}

} // namespace

std::optional<ImpedanceCompensation> compensationFor(const DriverModel &model)
{
    if (!(model.re > 0) || !model.le || !(*model.le > 0))
        return std::nullopt;
    // C = Le/Re² in farads from henries; here mH in, µF out.
    return ImpedanceCompensation{model.re, *model.le * 1e3 / (model.re * model.re)};
}

NamedMeasurement withPhase(std::string name, Measurement measurement)
{
    NamedMeasurement named{std::move(name), std::move(measurement), false};
    Measurement &m = named.measurement;
    if (!m.hasPhase()) {
        std::vector<double> levels = m.magnitudes;
        const bool impedance = m.kind == MeasurementKind::Impedance;
        if (impedance)
            for (double &level : levels)
                level = 20 * std::log10(level);
        m.phasesDegrees = minimumPhaseDegrees(m.frequencies, levels,
                                              impedance ? MagnitudeEnds::Impedance : MagnitudeEnds::Slopes);
        named.minimumPhase = true;
    }
    return named;
}

std::shared_ptr<const DriverLoad> DriverLoad::fromModel(const DriverModel &model, bool compensated)
{
    std::shared_ptr<DriverLoad> load(new DriverLoad);
    load->kind_ = Kind::Model;
    load->model_ = model;
    if (compensated)
        load->compensation_ = compensationFor(model);
    load->sample();
    return load;
}

std::shared_ptr<const DriverLoad> DriverLoad::fromMeasurements(std::optional<NamedMeasurement> impedance,
                                                              std::optional<NamedMeasurement> response)
{
    std::shared_ptr<DriverLoad> load(new DriverLoad);
    load->kind_ = Kind::Measured;
    load->impedanceFile_ = std::move(impedance);
    load->responseFile_ = std::move(response);
    if (load->responseFile_)
        load->responseExcess_ = excessPhaseOf(*load->responseFile_);
    load->sample();
    return load;
}

Complex DriverLoad::impedance(double omega) const
{
    Complex z = kind_ == Kind::Model ? zp::impedance(model_, omega)
              : impedanceFile_      ? measuredAt(impedanceFile_->measurement, omega / (2 * std::numbers::pi))
                                    : Complex{kNan, kNan};
    if (compensation_) {
        const Complex rc{compensation_->resistance, -1e6 / (omega * compensation_->capacitance)};
        z = z * rc / (z + rc);
    }
    return z;
}

Complex DriverLoad::acousticResponse(double omega) const
{
    if (kind_ == Kind::Model)
        return zp::acousticResponse(model_, omega);
    if (responseFile_)
        return measuredAt(responseFile_->measurement, omega / (2 * std::numbers::pi));
    return 1.0;
}

std::optional<FrequencyRange> DriverLoad::covered() const
{
    std::optional<FrequencyRange> range;
    for (const auto *file : {&impedanceFile_, &responseFile_})
        if (*file) {
            const FrequencyRange r = coveredRange((*file)->measurement);
            range = range ? FrequencyRange{std::max(range->lowest, r.lowest), std::min(range->highest, r.highest)} : r;
        }
    return range;
}

void DriverLoad::sample()
{
    const std::span<const double> frequencies = network::sheetFrequencies();
    const std::size_t n = frequencies.size();
    auto fill = [&](std::vector<double> &re, std::vector<double> &im, auto valueAt) {
        re.resize(n);
        im.resize(n);
        for (std::size_t k = 0; k < n; ++k) {
            const Complex v = valueAt(2 * std::numbers::pi * frequencies[k]);
            re[k] = v.real();
            im[k] = v.imag();
        }
    };
    if (hasImpedance())
        fill(grid_.impedanceRe, grid_.impedanceIm, [this](double omega) { return impedance(omega); });
    if (hasAcousticResponse())
        fill(grid_.responseRe, grid_.responseIm, [this](double omega) { return acousticResponse(omega); });
}

} // namespace zp
