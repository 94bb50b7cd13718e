#include "calc/sheet_analysis.h"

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
    std::vector<network::Complex> transfers(circuit.branches.size());
    // Positive while the lower band is above the upper one.
    auto gapAt = [&](double f) {
        network::Complex sum, input;
        network::evaluate(circuit, f, transfers, sum, input);
        return std::norm(transfers[lower]) - std::norm(transfers[upper]);
    };
    const double lowest = std::min(network::kLowestFrequency, near / 1000);
    const double highest = std::max(network::kHighestFrequency, near * 1000);
    const int steps = int(std::ceil(50 * std::log10(highest / lowest)));
    const double ratio = std::pow(highest / lowest, 1.0 / steps);
    std::optional<double> best;
    double f = lowest, gap = gapAt(f);
    for (int k = 0; k < steps; ++k) {
        const double next = f * ratio, nextGap = gapAt(next);
        // A measured driver has no value beyond its file's range (NaN).
        const bool known = !std::isnan(gap) && !std::isnan(nextGap);
        if (known && gap > 0 && nextGap <= 0 && (!best || std::abs(std::log(f / near)) < std::abs(std::log(*best / near))))
            best = f;
        f = next;
        gap = nextGap;
    }
    if (!best)
        return std::nullopt;
    double low = *best, high = *best * ratio;
    for (int i = 0; i < 60; ++i) {
        const double middle = std::sqrt(low * high);
        (gapAt(middle) > 0 ? low : high) = middle;
    }
    const double at = std::sqrt(low * high);
    gapAt(at);
    return Crossing{at, network::magnitudeDb(transfers[lower])};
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

// One section of the ladder at every frequency: resistance r, a coil of l mH
// and a capacitor of c µF in series (each only where the template says so).
// In the line it adds its voltage drop i·z to v, across it its current v/z to i.
template <bool Coil, bool Capacitor, bool Series>
[[gnu::always_inline]] inline void step(std::size_t n, const double *__restrict omega, double r, double l, double c,
                                        double *__restrict vr, double *__restrict vi, double *__restrict ir,
                                        double *__restrict ii)
{
    for (std::size_t k = 0; k < n; ++k) {
        const double x = (Coil ? omega[k] * l * 1e-3 : 0.0) + (Capacitor ? -1e6 / (omega[k] * c) : 0.0);
        if constexpr (Series) {
            const double re = ir[k] * r - ii[k] * x, im = ir[k] * x + ii[k] * r;
            vr[k] += re;
            vi[k] += im;
        } else {
            const double scale = 1.0 / (r * r + x * x);
            const double yr = r * scale, yi = -x * scale;
            const double re = vr[k] * yr - vi[k] * yi, im = vr[k] * yi + vi[k] * yr;
            ir[k] += re;
            ii[k] += im;
        }
    }
}

template <bool Coil, bool Capacitor>
[[gnu::always_inline]] inline void step(bool series, std::size_t n, const double *omega, double r, double l, double c,
                                        double *vr, double *vi, double *ir, double *ii)
{
    if (series)
        step<Coil, Capacitor, true>(n, omega, r, l, c, vr, vi, ir, ii);
    else
        step<Coil, Capacitor, false>(n, omega, r, l, c, vr, vi, ir, ii);
}

// The end of a branch's walk at each frequency: its transfer H = polarity·conj(v)/|v|²
// replaces v and is added to the sum (sr, si), i·conj(v)/|v|² is added to the
// admittance (ar, ai), and |v|² goes to norms. Apart, so that the compiler knows
// the arrays do not overlap.
[[gnu::always_inline]] inline void collect(std::size_t n, double polarity, double gain, double *__restrict vr,
             double *__restrict vi, const double *__restrict ir, const double *__restrict ii, double *__restrict sr,
             double *__restrict si, double *__restrict ar, double *__restrict ai, double *__restrict norms)
{
    const double scale = polarity * gain, perGainSquared = 1.0 / (gain * gain);
    for (std::size_t k = 0; k < n; ++k) {
        const double norm = vr[k] * vr[k] + vi[k] * vi[k], perNorm = 1.0 / norm;
        const double hr = scale * perNorm * vr[k], hi = scale * perNorm * -vi[k];
        ar[k] += (ir[k] * vr[k] + ii[k] * vi[k]) * perNorm;
        ai[k] += (ii[k] * vr[k] - ir[k] * vi[k]) * perNorm;
        sr[k] += hr;
        si[k] += hi;
        norms[k] = norm * perGainSquared;
        vr[k] = hr;
        vi[k] = hi;
    }
}

// The same for a driver with an acoustic response p: H is the electrical
// transfer times p, and norms gets |v|²/|p|², so that −ln(norms) is ln|H|².
[[gnu::always_inline]] inline void collect(std::size_t n, double polarity, double gain, double *__restrict vr,
             double *__restrict vi, const double *__restrict ir, const double *__restrict ii,
             const double *__restrict pr, const double *__restrict pi, double *__restrict sr, double *__restrict si,
             double *__restrict ar, double *__restrict ai, double *__restrict norms)
{
    const double scale = polarity * gain, perGainSquared = 1.0 / (gain * gain);
    for (std::size_t k = 0; k < n; ++k) {
        const double norm = vr[k] * vr[k] + vi[k] * vi[k], perNorm = 1.0 / norm;
        const double er = scale * perNorm * vr[k], ei = scale * perNorm * -vi[k];
        const double hr = er * pr[k] - ei * pi[k], hi = er * pi[k] + ei * pr[k];
        ar[k] += (ir[k] * vr[k] + ii[k] * vi[k]) * perNorm;
        ai[k] += (ii[k] * vr[k] - ir[k] * vi[k]) * perNorm;
        sr[k] += hr;
        si[k] += hi;
        norms[k] = norm / (pr[k] * pr[k] + pi[k] * pi[k]) * perGainSquared;
        vr[k] = hr;
        vi[k] = hi;
    }
}

// Whether the frequencies are the sheet's own, on which a driver has its values ready.
bool onSheetFrequencies(std::span<const double> frequencies)
{
    const std::span<const double> sheet = network::sheetFrequencies();
    return frequencies.size() == sheet.size() && std::ranges::equal(frequencies, sheet);
}

} // namespace

// The ladder is walked from the driver back, with the driver's voltage 1: the
// source voltage v that gives it is 1/H, so the branch's level is
// −10·log10|v|² and its phase that of polarity·conj(v). Each step runs over
// all frequencies at once, on separate real and imaginary arrays, so that the
// loops compile to SIMD code; fast_math.h gives the logarithm and the angle.
// On x86-64 it is built twice, for the baseline (two doubles a step) and for
// AVX2 (four), and the loader picks what the processor runs. Neither fuses a
// multiply with an add (-ffp-contract=off), so both give the same bits.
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

    // The source's voltage v and current i per frequency, |v|², the sum of the
    // transfers and the admittance the amplifier sees.
    const std::unique_ptr<double[]> scratch(new double[10 * n]);
    double *const omega = scratch.get(), *const vr = omega + n, *const vi = vr + n, *const ir = vi + n,
                  *const ii = ir + n, *const norms = ii + n, *const sr = norms + n, *const si = sr + n,
                  *const ar = si + n, *const ai = ar + n;
    std::fill(sr, sr + 4 * n, 0.0);
    for (std::size_t k = 0; k < n; ++k)
        omega[k] = 2.0 * std::numbers::pi * frequencies[k];

    // A real driver's values on these frequencies: its own where they are the
    // sheet's, else computed here. Where a measurement has no value (NaN),
    // the walk goes on with a harmless 1 Ohm and 0 dB, and the branch, the sum
    // and the impedance are NaN there afterwards: nothing is drawn.
    const bool sheetGrid = onSheetFrequencies(frequencies);
    std::vector<double> zr, zi, pr, pi;
    std::vector<unsigned char> missing; // [b·n + k]: branch b has no value at k
    auto driverValues = [&](std::size_t b, const network::Branch &branch, bool acoustic, std::vector<double> &re,
                            std::vector<double> &im) {
        const DriverLoad &driver = *branch.load.driver;
        if (sheetGrid) {
            const DriverLoad::OnGrid &grid = driver.onGrid();
            re = acoustic ? grid.responseRe : grid.impedanceRe;
            im = acoustic ? grid.responseIm : grid.impedanceIm;
        } else {
            re.resize(n);
            im.resize(n);
            for (std::size_t k = 0; k < n; ++k) {
                const network::Complex v = acoustic ? driver.acousticResponse(omega[k]) : driver.impedance(omega[k]);
                re[k] = v.real();
                im[k] = v.imag();
            }
        }
        for (std::size_t k = 0; k < n; ++k)
            if (std::isnan(re[k]) || std::isnan(im[k])) {
                re[k] = 1.0;
                im[k] = 0.0;
                missing.resize(branches * n);
                missing[b * n + k] = 1;
            }
    };

    for (std::size_t b = 0; b < branches; ++b) {
        const network::Branch &branch = c.circuit.branches[b];
        if (branch.load.nominal()) {
            const double resistance = branch.load.resistance, inductance = branch.load.inductance;
            for (std::size_t k = 0; k < n; ++k) {
                const double reactance = omega[k] * inductance * 1e-3;
                const double scale = 1.0 / (resistance * resistance + reactance * reactance);
                vr[k] = 1.0;
                vi[k] = 0.0;
                ir[k] = resistance * scale;
                ii[k] = -reactance * scale;
            }
        } else {
            driverValues(b, branch, false, zr, zi);
            for (std::size_t k = 0; k < n; ++k) {
                const double scale = 1.0 / (zr[k] * zr[k] + zi[k] * zi[k]);
                vr[k] = 1.0;
                vi[k] = 0.0;
                ir[k] = zr[k] * scale;
                ii[k] = -zi[k] * scale;
            }
        }
        for (auto s = branch.sections.rbegin(); s != branch.sections.rend(); ++s) {
            // The section's parts in series: resistances and inductances add,
            // capacitances combine by their reciprocals.
            double r = 0.0, l = 0.0, capacitance = 0.0;
            bool coils = false, capacitors = false;
            for (const network::Part &part : s->parts)
                switch (part.kind) {
                case network::PartKind::Coil:
                    l += part.value;
                    coils = true;
                    break;
                case network::PartKind::Capacitor:
                    capacitance = capacitors ? capacitance * part.value / (capacitance + part.value) : part.value;
                    capacitors = true;
                    break;
                case network::PartKind::Resistor:
                    r += part.value;
                    break;
                }
            const bool series = s->placement == network::Section::Placement::Series;
            if (coils && capacitors)
                step<true, true>(series, n, omega, r, l, capacitance, vr, vi, ir, ii);
            else if (coils)
                step<true, false>(series, n, omega, r, l, capacitance, vr, vi, ir, ii);
            else if (capacitors)
                step<false, true>(series, n, omega, r, l, capacitance, vr, vi, ir, ii);
            else
                step<false, false>(series, n, omega, r, l, capacitance, vr, vi, ir, ii);
        }
        const double gain = branch.load.assumedGain();
        double *decibels = magnitudes ? c.decibels.data() + b * n : nullptr;
        double *degrees = phases ? c.degrees.data() + b * n : nullptr;
        if (branch.load.driver && branch.load.driver->hasAcousticResponse()) {
            driverValues(b, branch, true, pr, pi);
            collect(n, double(branch.polarity), gain, vr, vi, ir, ii, pr.data(), pi.data(), sr, si, ar, ai, norms);
        } else {
            collect(n, double(branch.polarity), gain, vr, vi, ir, ii, sr, si, ar, ai, norms);
        }
        if (decibels)
            for (std::size_t k = 0; k < n; ++k)
                decibels[k] = -kDecibelsPerNeper * fast::ln(norms[k]);
        if (degrees)
            for (std::size_t k = 0; k < n; ++k)
                degrees[k] = degreesOf(vi[k], vr[k]);
    }
    for (std::size_t k = 0; k < n; ++k)
        c.ohms[k] = 1.0 / std::sqrt(ar[k] * ar[k] + ai[k] * ai[k]);
    if (phases)
        for (std::size_t k = 0; k < n; ++k) {
            c.sumDecibels[k] = kDecibelsPerNeper * fast::ln(sr[k] * sr[k] + si[k] * si[k]);
            c.sumDegrees[k] = degreesOf(si[k], sr[k]);
        }
    // Where a branch has no value, neither has the sum nor the impedance.
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    for (std::size_t i = 0; i < missing.size(); ++i)
        if (missing[i]) {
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

CircuitAnalysis analyseCircuit(const SheetModel &model, Series series, const CircuitDrivers &drivers)
{
    const network::Network &circuit = *model.network;
    const std::span<const double> frequencies = network::sheetFrequencies();
    CircuitAnalysis a;
    a.purpose = model.purpose;
    a.series = series;
    a.frequencies.assign(frequencies.begin(), frequencies.end());
    a.markers = model.crossovers;
    const bool real = std::ranges::any_of(drivers, [](const auto &d) { return d != nullptr; });
    const network::Network loaded = real ? withDrivers(circuit, drivers, model.crossovers) : circuit;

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
            a.crossovers.push_back({circuit.branches[lower].role, circuit.branches[upper].role, typed,
                                    crossing(circuit, lower, upper, typed),
                                    a.standard ? crossing(standardised(circuit, series), lower, upper, typed)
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

namespace {

// A driver's own level over a band's passband (withDrivers); none where it
// has no value there.
std::optional<double> passbandLevel(const DriverLoad &driver, network::Role role, std::span<const double> crossovers)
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
    const std::span<const double> frequencies = network::sheetFrequencies();
    const DriverLoad::OnGrid &grid = driver.onGrid();
    auto levelAt = [&](std::size_t k) {
        return network::magnitudeDb({grid.responseRe[k], grid.responseIm[k]});
    };
    double sum = 0;
    std::size_t count = 0, inside = 0;
    for (std::size_t k = 0; k < frequencies.size(); ++k)
        if (frequencies[k] >= low && frequencies[k] <= high) {
            ++inside;
            if (const double level = levelAt(k); !std::isnan(level))
                sum += level, ++count;
        }
    if (count > 0)
        return sum / double(count);
    if (inside > 0)
        return std::nullopt;
    const double middle = std::sqrt(low * high);
    const auto nearest = std::ranges::min_element(
        frequencies, {}, [&](double f) { return std::abs(std::log(f / middle)); });
    const double level = levelAt(std::size_t(nearest - frequencies.begin()));
    return std::isnan(level) ? std::nullopt : std::optional(level);
}

} // namespace

network::Network withDrivers(network::Network circuit, const CircuitDrivers &drivers, std::span<const double> crossovers)
{
    double sum = 0;
    int bands = 0;
    for (network::Branch &branch : circuit.branches) {
        branch.load.driver = drivers[std::size_t(branch.role)];
        if (branch.load.driver && branch.load.driver->hasSoundLevel())
            if (const auto level = passbandLevel(*branch.load.driver, branch.role, crossovers)) {
                sum += *level;
                ++bands;
            }
    }
    if (bands > 0)
        for (network::Branch &branch : circuit.branches)
            if (!branch.load.driver || !branch.load.driver->hasSoundLevel())
                branch.load.assumedLevelDb = sum / bands;
    return circuit;
}

SheetAnalysis analyse(const SheetModel &model, Series series, const CircuitDrivers &drivers)
{
    SheetAnalysis analysis;
    if (model.network)
        analysis.circuit = analyseCircuit(model, series, drivers);
    else if (model.coil)
        analysis.coil = coilReport(*model.coil);
    return analysis;
}

} // namespace zp
