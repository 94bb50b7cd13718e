// Any bytes read as a measurement file (the first byte's lowest bit chooses
// .zma or .frd) give a measurement or a one-line refusal naming the file: never
// a crash; UTF-16 as its text in UTF-8 would. A measurement has at least ten
// strictly ascending, positive frequencies up to 1 MHz and a finite value for
// each; interpolated, it gives nothing outside its range and, inside, a value
// between the two points either side.
// As a driver (its minimum phase where it has none) it has nothing outside
// its range on the sheet's frequencies and, for levels and impedances of any
// sense, a value inside.
#include "calc/driver_load.h"
#include "calc/measurement_file.h"
#include "calc/network.h"
#include "fuzz_support.h"

#include <algorithm>
#include <optional>
#include <string>
#include <cmath>
#include <string_view>
#include <vector>

namespace {

bool isOneLineOfUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = s[i];
        if (c == '\n' || c == '\r')
            return false;
        const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > s.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2)
                return false;
        i += length;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto kind = (data[0] & 1) ? zp::MeasurementKind::Impedance : zp::MeasurementKind::Response;
    const std::string_view bytes(reinterpret_cast<const char *>(data + 1), size - 1);
    const zp::MeasurementReading reading = zp::readMeasurement("f.zma", bytes, kind);
    fuzz::require(reading.measurement.has_value() == reading.refusal.empty(), "a measurement, or else a refusal");
    // UTF-16 reads as its text in UTF-8 does, the text a design keeps.
    if (const std::optional<std::string> text = zp::utf16Text(bytes)) {
        const zp::MeasurementReading again = zp::readMeasurement("f.zma", *text, kind);
        fuzz::require(again.refusal == reading.refusal, "UTF-16 refused as its text is");
        fuzz::require(!again.measurement || (again.measurement->frequencies == reading.measurement->frequencies &&
                                             again.measurement->magnitudes == reading.measurement->magnitudes &&
                                             again.measurement->phasesDegrees == reading.measurement->phasesDegrees),
                      "UTF-16 read as its text is");
    }
    if (!reading.measurement) {
        fuzz::require(reading.refusal.starts_with("Soubor „f.zma“"), "a refusal names the file");
        fuzz::require(isOneLineOfUtf8(reading.refusal), "a refusal is one line of UTF-8");
        return 0;
    }
    const zp::Measurement &m = *reading.measurement;
    const std::vector<double> &f = m.frequencies;
    fuzz::require(f.size() >= zp::kMinimumMeasurementPoints, "at least ten points");
    fuzz::require(m.magnitudes.size() == f.size(), "a magnitude for each frequency");
    fuzz::require(m.phasesDegrees.empty() || m.phasesDegrees.size() == f.size(), "a phase for each, or none");
    for (std::size_t i = 0; i < f.size(); ++i) {
        fuzz::require(std::isfinite(f[i]) && f[i] > 0 && f[i] <= zp::kMaximumMeasurementFrequency,
                      "a positive frequency, at most 1 MHz");
        fuzz::require(i == 0 || f[i] > f[i - 1], "strictly ascending frequencies");
        fuzz::require(std::isfinite(m.magnitudes[i]), "a finite magnitude");
        fuzz::require(kind == zp::MeasurementKind::Response || m.magnitudes[i] > 0, "a positive impedance");
        fuzz::require(!m.hasPhase() || std::isfinite(m.phasesDegrees[i]), "a finite phase");
    }
    fuzz::require(!m.hasPhase() || std::any_of(m.phasesDegrees.begin(), m.phasesDegrees.end(), [](double p) { return p != 0; }),
                  "a phase that is all zero is none");

    // Each point, the geometric middle of each pair, and beyond either end.
    std::vector<double> at{f.front() / 2, std::nextafter(f.back(), INFINITY)};
    for (std::size_t i = 0; i < f.size(); ++i) {
        at.push_back(f[i]);
        if (i + 1 < f.size())
            at.push_back(std::clamp(std::sqrt(f[i]) * std::sqrt(f[i + 1]), f[i], f[i + 1]));
    }
    std::vector<double> magnitudes(at.size()), phases(at.size());
    zp::resample(m, at, magnitudes, phases);
    fuzz::require(std::isnan(magnitudes[0]) && std::isnan(magnitudes[1]) && std::isnan(phases[0]) && std::isnan(phases[1]),
                  "nothing outside the range");
    for (std::size_t k = 2; k < at.size(); ++k) {
        const std::size_t i = (k - 2) / 2;
        const bool point = (k - 2) % 2 == 0;
        const std::size_t j = point ? i : i + 1;
        const auto within = [](double v, double a, double b) {
            const double slack = 1e-9 * std::max(std::abs(a), std::abs(b));
            return v >= std::min(a, b) - slack && v <= std::max(a, b) + slack;
        };
        if (point)
            fuzz::require(magnitudes[k] == m.magnitudes[i], "a measured frequency gives its own magnitude");
        fuzz::require(within(magnitudes[k], m.magnitudes[i], m.magnitudes[j]), "a magnitude between its neighbours");
        if (m.hasPhase())
            fuzz::require(within(phases[k], m.phasesDegrees[i], m.phasesDegrees[j]), "a phase between its neighbours");
        else
            fuzz::require(std::isnan(phases[k]), "no phase from a measurement without one");
    }

    const bool sensible = std::all_of(m.magnitudes.begin(), m.magnitudes.end(), [kind](double v) {
        return kind == zp::MeasurementKind::Impedance ? v >= 1e-100 && v <= 1e100 : std::abs(v) <= 300;
    });
    zp::NamedMeasurement named = zp::withPhase("f.zma", m);
    fuzz::require(named.measurement.phasesDegrees.size() == f.size(), "a phase for each point, measured or computed");
    const bool impedance = kind == zp::MeasurementKind::Impedance;
    const auto driver = impedance ? zp::DriverLoad::fromMeasurements(std::move(named), std::nullopt)
                                  : zp::DriverLoad::fromMeasurements(std::nullopt, std::move(named));
    const zp::DriverLoad::OnGrid &grid = driver->onGrid();
    const std::vector<double> &re = impedance ? grid.impedanceRe : grid.responseRe;
    const std::vector<double> &im = impedance ? grid.impedanceIm : grid.responseIm;
    const std::span<const double> sheet = zp::network::sheetFrequencies();
    fuzz::require(re.size() == sheet.size() && im.size() == sheet.size(), "a value for each of the sheet's frequencies");
    for (std::size_t k = 0; k < sheet.size(); ++k) {
        const bool inside = sheet[k] >= f.front() && sheet[k] <= f.back();
        if (!inside)
            fuzz::require(std::isnan(re[k]) && std::isnan(im[k]), "nothing outside the range on the sheet");
        else if (sensible)
            fuzz::require(!std::isnan(re[k]) && !std::isnan(im[k]), "a value inside the range on the sheet");
    }
    return 0;
}
