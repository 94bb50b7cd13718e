#include "calc/sheet_analysis.h"

#include "calc/band_additions.h"
#include "calc/circuit_response.h"
#include "calc/fast_math.h"

#include <algorithm>
#include <limits>
#include <cmath>
#include <numbers>
#include <memory>
#include <numeric>
#include <vector>

namespace zp {

network::Network standardised(network::Network circuit, Series series)
{
    for (network::Branch &branch : circuit.branches)
        for (network::Section &section : branch.sections)
            for (network::Part &part : section.parts)
                if (!part.name.empty())
                    part.value = nearestStandard(part.value, series).value;
    return circuit;
}

std::optional<Crossing> crossing(const network::Network &circuit, std::size_t lower, std::size_t upper, double near)
{
    network::CircuitResponse r;
    const auto normAt = [&](std::size_t b, std::size_t k) {
        const std::size_t i = b * r.n + k;
        return r.hr[i] * r.hr[i] + r.hi[i] * r.hi[i];
    };
    // Positive while the lower band is above the upper one.
    const auto gapAt = [&](std::size_t k) { return normAt(lower, k) - normAt(upper, k); };
    const double lowest = std::min(network::kLowestFrequency, near / 1000);
    const double highest = std::max(network::kHighestFrequency, near * 1000);
    const int steps = int(std::ceil(50 * std::log10(highest / lowest)));
    const double ratio = std::pow(highest / lowest, 1.0 / steps);
    // The scan's frequencies all at once.
    std::vector<double> scan(std::size_t(steps) + 1);
    scan[0] = lowest;
    for (std::size_t k = 1; k < scan.size(); ++k)
        scan[k] = scan[k - 1] * ratio;
    network::respond(circuit, scan, r);
    std::optional<double> best;
    for (std::size_t k = 0; k + 1 < scan.size(); ++k) {
        const double f = scan[k], gap = gapAt(k), nextGap = gapAt(k + 1);
        // A measured driver has no value beyond its file's range (NaN).
        const bool known = !std::isnan(gap) && !std::isnan(nextGap);
        if (known && gap > 0 && nextGap <= 0 && (!best || std::abs(std::log(f / near)) < std::abs(std::log(*best / near))))
            best = f;
    }
    if (!best)
        return std::nullopt;
    double low = *best, high = *best * ratio;
    // 40 halvings leave the scan's step of 4.7 % at 4·10⁻¹⁴ of the frequency,
    // far below any digit the sheet writes.
    for (int i = 0; i < 40; ++i) {
        const double middle = std::sqrt(low * high);
        network::respond(circuit, {&middle, 1}, r);
        (gapAt(0) > 0 ? low : high) = middle;
    }
    const double at = std::sqrt(low * high);
    network::respond(circuit, {&at, 1}, r);
    return Crossing{at, (10.0 / std::numbers::ln10) * std::log(normAt(lower, 0))};
}

int decimalsToShow(double typedHz)
{
    // A typed frequency comes stored as a 6-byte real, some twelve digits: nine
    // decimals tell every typed text. The stored 0.0001 lies a hair below 10⁻⁴,
    // so its decade is read with a margin.
    int decimals = std::clamp(2 - int(std::floor(std::log10(typedHz) + 1e-9)), 0, 9);
    const auto off = [&](int d) {
        const double scale = std::pow(10.0, d);
        return std::abs(std::round(typedHz * scale) / scale - typedHz);
    };
    while (decimals < 9 && off(decimals) > 1e-9 * typedHz)
        ++decimals;
    return decimals;
}

namespace {

// The angle of (x, y) in degrees, in (−180, 180] as network::phaseDegrees gives it.
[[gnu::always_inline]] inline double degreesOf(double y, double x)
{
    const double degrees = fast::atan2(y, x) * (180.0 / std::numbers::pi);
    return degrees == -180.0 ? 180.0 : degrees;
}

} // namespace

// The circuit's response (network::respond), turned into levels, phases and
// ohms over all frequencies at once, so that the loops compile to SIMD code;
// fast_math.h gives the logarithm and the angle. On x86-64 it is built twice,
// for the baseline and for AVX2, as the response is.
#if defined(__x86_64__) && !defined(ZUVARIO_NO_TARGET_CLONES)
[[gnu::target_clones("avx2", "default")]]
#endif
CircuitCurves curvesOf(network::Network circuit, std::span<const double> frequencies, CircuitPurpose purpose)
{
    const std::size_t n = frequencies.size(), branches = circuit.branches.size();
    const bool magnitudes = purpose != CircuitPurpose::Compensation, phases = branches > 1;
    CircuitCurves c{std::move(circuit), {}, {}, {}, {}, std::vector<double>(n)};
    if (magnitudes)
        c.decibels.resize(branches * n);
    if (phases) {
        c.degrees.resize(branches * n);
        c.sumDecibels.resize(n);
        c.sumDegrees.resize(n);
    }
    constexpr double kDecibelsPerNeper = 10.0 / std::numbers::ln10; // of |h|²

    thread_local network::CircuitResponse r; // its arrays kept from one keystroke to the next
    network::respond(c.circuit, frequencies, r);
    if (magnitudes)
        for (std::size_t i = 0; i < branches * n; ++i)
            c.decibels[i] = -kDecibelsPerNeper * fast::ln(r.oneOverNorm[i]);
    if (phases)
        for (std::size_t i = 0; i < branches * n; ++i)
            c.degrees[i] = degreesOf(r.hi[i], r.hr[i]);
    for (std::size_t k = 0; k < n; ++k)
        c.ohms[k] = 1.0 / std::sqrt(r.ar[k] * r.ar[k] + r.ai[k] * r.ai[k]);
    if (phases)
        for (std::size_t k = 0; k < n; ++k) {
            c.sumDecibels[k] = kDecibelsPerNeper * fast::ln(r.sr[k] * r.sr[k] + r.si[k] * r.si[k]);
            c.sumDegrees[k] = degreesOf(r.si[k], r.sr[k]);
        }
    // Where a branch has no value, neither has the sum nor the impedance; the
    // fast functions do not take NaN, so the curves are given it here.
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    for (std::size_t i = 0; i < r.missing.size(); ++i)
        if (r.missing[i]) {
            const std::size_t k = i % n;
            for (std::vector<double> *values : {&c.decibels, &c.degrees})
                if (!values->empty())
                    (*values)[i] = kNone;
            for (std::vector<double> *values : {&c.sumDecibels, &c.sumDegrees, &c.ohms})
                if (!values->empty())
                    (*values)[k] = kNone;
        }
    return c;
}

namespace {

std::vector<PartValues> partValues(const network::Network &circuit, Series series)
{
    std::vector<PartValues> parts;
    for (const network::Branch &branch : circuit.branches)
        for (const network::Section &section : branch.sections)
            for (const network::Part &part : section.parts)
                if (!part.name.empty())
                    parts.push_back({part.name, part.value, nearestStandard(part.value, series)});
    return parts;
}

CircuitAnalysis analyseCircuit(const SheetModel &model, Series series, const CircuitDrivers &drivers,
                               const CircuitAcoustics &acoustics, std::optional<double> typedLevel)
{
    const network::Network &circuit = *model.network;
    const std::span<const double> frequencies = network::sheetFrequencies();
    CircuitAnalysis a;
    a.purpose = model.purpose;
    a.series = series;
    a.frequencies.assign(frequencies.begin(), frequencies.end());
    a.markers = model.crossovers;
    const bool real = std::ranges::any_of(drivers, [](const auto &d) { return d != nullptr; });
    a.targetLevel = real ? targetLevelOf(circuit, drivers, model.crossovers, typedLevel) : std::nullopt;
    const network::Network loaded =
        withAcoustics(real ? withDrivers(circuit, drivers, model.crossovers, a.targetLevel) : circuit, acoustics);
    a.targetTyped = typedLevel.has_value();
    a.acoustic = model.purpose == CircuitPurpose::Crossover && everyBandSounds(circuit, drivers) && a.targetLevel;

    a.bands.resize(circuit.branches.size());
    std::iota(a.bands.begin(), a.bands.end(), std::size_t{0});
    std::ranges::stable_sort(a.bands, {}, [&](std::size_t b) { return int(circuit.branches[b].role); });

    for (const std::size_t b : a.bands) {
        const network::Branch &branch = circuit.branches[b];
        a.drivers.push_back({branch.role, branch.load.resistance, drivers[std::size_t(branch.role)]});
    }

    a.exact = curvesOf(loaded, frequencies, model.purpose);
    if (series != Series::Exact)
        a.standard = curvesOf(standardised(loaded, series), frequencies, model.purpose);
    if (real) {
        // The reference: each driver's sound, where it has one, on the nominal resistance.
        network::Network reference = loaded;
        for (network::Branch &branch : reference.branches)
            branch.load.driverImpedance = false;
        a.nominal = curvesOf(std::move(reference), frequencies, model.purpose);
    }
    a.parts = partValues(circuit, series);

    switch (model.purpose) {
    case CircuitPurpose::Crossover:
        for (std::size_t i = 0; i + 1 < a.bands.size() && !model.crossovers.empty(); ++i) {
            const std::size_t lower = a.bands[i], upper = a.bands[i + 1];
            // The i-th pair of bands was typed as the i-th crossover frequency.
            const double typed = model.crossovers[std::min(i, model.crossovers.size() - 1)];
            // The calculator's own values and their standard ones, without what the bands gained.
            const network::Network own = withoutAdditions(circuit);
            a.crossovers.push_back({circuit.branches[lower].role, circuit.branches[upper].role, typed,
                                    crossing(own, lower, upper, typed),
                                    a.standard ? crossing(standardised(own, series), lower, upper, typed)
                                               : std::nullopt,
                                    real ? crossing(loaded, lower, upper, typed) : std::nullopt, real});
        }
        break;
    case CircuitPurpose::Attenuator: {
        // R1 in the line, R2 across the driver.
        const double r1 = circuit.branches[0].sections.at(0).parts[0].value;
        const double r2 = circuit.branches[0].sections.at(1).parts[0].value;
        a.attenuation = Attenuation{r1 * r2 / (r1 + r2), (a.nominal ? *a.nominal : a.exact).ohms.front()};
        break;
    }
    case CircuitPurpose::Compensation:
        a.driverOhms.resize(a.frequencies.size());
        std::ranges::transform(a.frequencies, a.driverOhms.begin(), [&](double f) {
            return std::abs(network::impedance(loaded.branches[0].load, 2.0 * std::numbers::pi * f));
        });
        break;
    }
    return a;
}

CoilReport coilReport(const CoilModel &coil)
{
    const CoilFigures figures = coilFigures(coil.turns, coil.meanRadius, coil.wireDiameter,
                                            coil.driverImpedance.value_or(kAssumedDriverImpedance));
    CoilReport report{coil, figures, nearestNominalWires(coil.wireDiameter, figures.wireLength),
                      nearestAwgWires(coil.wireDiameter, figures.wireLength), true};
    // A wire beyond every table, or a coil heavier than a builder can handle, is no coil to wind.
    report.windable = report.awg.thinner && report.awg.thicker && figures.mass <= kHeaviestSensibleCoil;
    return report;
}

} // namespace

const PartValues *CircuitAnalysis::part(std::string_view name) const
{
    const auto found = std::ranges::find(parts, name, &PartValues::name);
    return found == parts.end() ? nullptr : &*found;
}

FrequencyRange passband(network::Role role, std::span<const double> crossovers)
{
    double low = network::kLowestFrequency, high = network::kHighestFrequency;
    if (!crossovers.empty()) {
        const auto [first, last] = std::ranges::minmax(crossovers);
        if (role == network::Role::Woofer)
            high = first;
        else if (role == network::Role::Midrange)
            low = first, high = last;
        else if (role == network::Role::Tweeter)
            low = last;
    }
    return {low, high};
}

std::optional<double> estimatedDepthMm(const DriverLoad &driver, network::Role role, std::span<const double> crossovers)
{
    if (!driver.responseExcess())
        return std::nullopt;
    const FrequencyRange range = passband(role, crossovers);
    return estimatedDepthMm(*driver.responseExcess(), range.lowest, range.highest);
}

network::Network withDrivers(network::Network circuit, const CircuitDrivers &drivers, std::span<const double> crossovers,
                             std::optional<double> typedLevel)
{
    const std::optional<double> level = targetLevelOf(circuit, drivers, crossovers, typedLevel);
    const bool anyLevel = std::ranges::any_of(circuit.branches, [&](const network::Branch &b) {
        const auto &driver = drivers[std::size_t(b.role)];
        return driver && driver->hasSoundLevel();
    });
    for (network::Branch &branch : circuit.branches) {
        branch.load.driver = drivers[std::size_t(branch.role)];
        if (anyLevel && level && (!branch.load.driver || !branch.load.driver->hasSoundLevel()))
            branch.load.assumedLevelDb = level;
    }
    return circuit;
}

network::Network withAcoustics(network::Network circuit, const CircuitAcoustics &acoustics)
{
    for (network::Branch &branch : circuit.branches)
        if (const auto &placed = acoustics[std::size_t(branch.role)])
            branch.load.acoustics = placed;
    return circuit;
}

SheetAnalysis analyse(const SheetModel &model, Series series, const CircuitDrivers &drivers,
                      const CircuitAcoustics &acoustics, std::optional<double> typedLevel)
{
    SheetAnalysis analysis;
    if (model.network)
        analysis.circuit = analyseCircuit(model, series, drivers, acoustics, typedLevel);
    else if (model.coil)
        analysis.coil = coilReport(*model.coil);
    return analysis;
}

} // namespace zp
