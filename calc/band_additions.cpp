#include "calc/band_additions.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

namespace zp {

namespace {

using network::Role;
using Complex = std::complex<double>;

// The additions' names per band, as the schematic marks a band's parts: R1
// and R2 of the attenuator, R and C of the compensation.
struct AdditionNames {
    std::string_view r1, r2, r, c;
};
constexpr AdditionNames kNames[] = {
    {"Ra1b", "Ra2b", "Rkb", "Ckb"},
    {"Ra1s", "Ra2s", "Rks", "Cks"},
    {"Ra1v", "Ra2v", "Rkv", "Ckv"},
    {"Ra1", "Ra2", "Rk", "Ck"},
};

bool namedAddition(std::string_view name)
{
    return std::ranges::any_of(kNames, [&](const AdditionNames &n) {
        return name == n.r1 || name == n.r2 || name == n.r || name == n.c;
    });
}

} // namespace

bool isAddition(const network::Section &section)
{
    return !section.parts[0].name.empty() && namedAddition(section.parts[0].name);
}

int ownSections(const network::Branch &branch)
{
    return int(std::ranges::count_if(branch.sections, [](const network::Section &s) { return !isAddition(s); }));
}

std::optional<Complex> alignmentTarget(Role role, int order, std::span<const double> crossovers, double hz)
{
    if (crossovers.empty())
        return std::nullopt;
    const double f1 = crossovers.front(), f2 = crossovers.back();
    // The denominators of the first-order, Linkwitz–Riley and Butterworth alignments at s = jx.
    auto denominator = [order](double x) {
        const Complex s{0, x};
        switch (order) {
        case 1:
            return 1.0 + s;
        case 2:
            return (1.0 + s) * (1.0 + s);
        default:
            return 1.0 + 2.0 * s + 2.0 * s * s + s * s * s;
        }
    };
    if (role == Role::Woofer && order >= 1 && order <= 3)
        return 1.0 / denominator(hz / f1);
    if (role == Role::Tweeter && order >= 1 && order <= 3) {
        const Complex s{0, hz / f2};
        return std::pow(s, order) / denominator(hz / f2);
    }
    if (role == Role::Midrange && (order == 2 || order == 4) && f2 > f1) {
        // M1 = sB / (s² + sB + ω0²), the common 2π cancelled; M2 = M1².
        const Complex s{0, hz};
        const Complex m1 = s * (f2 - f1) / (s * s + s * (f2 - f1) + f1 * f2);
        return order == 2 ? m1 : m1 * m1;
    }
    return std::nullopt;
}

namespace {

// The level of the band's alignment target at f (dB), as alignmentTarget's
// magnitude, from the magnitudes' own forms; none where the band has no target.
std::optional<double> alignmentDb(Role role, int order, std::span<const double> crossovers, double hz)
{
    if (crossovers.empty())
        return std::nullopt;
    const double f1 = crossovers.front(), f2 = crossovers.back();
    auto lowPassDb = [order](double x) { // |L1|² = 1/(1 + x²), |L2|² = its square, |L3|² = 1/(1 + x⁶)
        const double x2 = x * x;
        return order == 1 ? -10 * std::log10(1 + x2) : order == 2 ? -20 * std::log10(1 + x2) : -10 * std::log10(1 + x2 * x2 * x2);
    };
    if (role == Role::Woofer && order >= 1 && order <= 3)
        return lowPassDb(hz / f1);
    if (role == Role::Tweeter && order >= 1 && order <= 3)
        return lowPassDb(f2 / hz);
    if (role == Role::Midrange && (order == 2 || order == 4) && f2 > f1) {
        const double band = hz * (f2 - f1), detune = f1 * f2 - hz * hz;
        return order / 2 * 10 * std::log10(band * band / (detune * detune + band * band));
    }
    return std::nullopt;
}

} // namespace

std::optional<double> passbandLevel(const DriverLoad &driver, const network::Branch &branch,
                                    std::span<const double> crossovers)
{
    const std::span<const double> frequencies = network::sheetFrequencies();
    const DriverLoad::OnGrid &grid = driver.onGrid();
    if (grid.responseRe.empty())
        return std::nullopt;
    const int order = ownSections(branch);
    double sum = 0;
    std::size_t count = 0;
    const bool hasTarget = alignmentDb(branch.role, order, crossovers, network::kLowestFrequency).has_value();
    for (std::size_t k = 0; k < frequencies.size(); ++k) {
        if (hasTarget && (!inCrossoverRegion(frequencies[k], crossovers) ||
                          !(*alignmentDb(branch.role, order, crossovers, frequencies[k]) > kPassbandDb)))
            continue;
        if (const double level = network::magnitudeDb({grid.responseRe[k], grid.responseIm[k]}); !std::isnan(level))
            sum += level, ++count;
    }
    return count > 0 ? std::optional(sum / double(count)) : std::nullopt;
}

BandLevels bandLevels(const network::Network &circuit, const CircuitDrivers &drivers, std::span<const double> crossovers)
{
    BandLevels levels{};
    for (const network::Branch &branch : circuit.branches)
        if (const auto &driver = drivers[std::size_t(branch.role)]; driver && driver->hasSoundLevel())
            levels[std::size_t(branch.role)] = passbandLevel(*driver, branch, crossovers);
    return levels;
}

std::optional<double> targetLevelOf(const BandLevels &levels, std::optional<double> typed)
{
    if (typed)
        return typed;
    std::optional<double> lowest;
    for (const std::optional<double> &level : levels)
        if (level)
            lowest = std::min(lowest.value_or(*level), *level);
    return lowest;
}

std::optional<double> targetLevelOf(const network::Network &circuit, const CircuitDrivers &drivers,
                                    std::span<const double> crossovers, std::optional<double> typed)
{
    return typed ? typed : targetLevelOf(bandLevels(circuit, drivers, crossovers), std::nullopt);
}

bool everyBandSounds(const network::Network &circuit, const CircuitDrivers &drivers)
{
    return !circuit.branches.empty() && std::ranges::all_of(circuit.branches, [&](const network::Branch &b) {
        const auto &driver = drivers[std::size_t(b.role)];
        return driver && driver->hasSoundLevel();
    });
}

std::optional<ImpedanceCompensation> compensationStart(const DriverLoad &driver)
{
    if (driver.kind() == DriverLoad::Kind::Model)
        return compensationFor(driver.model());
    if (!driver.hasImpedance())
        return std::nullopt;
    // The smallest impedance above the resonance's peak (its first local
    // maximum below 1 kHz; none for a driver without one), then the coil's
    // rise at the highest frequency up to 20 kHz the file has: |Z|² = R² + (ωL)².
    const std::span<const double> frequencies = network::sheetFrequencies();
    const DriverLoad::OnGrid &grid = driver.onGrid();
    auto ohmsAt = [&](std::size_t k) { return std::hypot(grid.impedanceRe[k], grid.impedanceIm[k]); };
    std::vector<std::size_t> known;
    for (std::size_t k = 0; k < frequencies.size(); ++k)
        if (!std::isnan(ohmsAt(k)) && frequencies[k] <= 20000)
            known.push_back(k);
    if (known.size() < 3)
        return std::nullopt;
    std::size_t from = 0;
    for (std::size_t i = 1; i + 1 < known.size() && frequencies[known[i]] < 1000; ++i)
        if (ohmsAt(known[i]) > ohmsAt(known[i - 1]) && ohmsAt(known[i]) >= ohmsAt(known[i + 1])) {
            from = i;
            break;
        }
    std::size_t smallest = known[from];
    for (std::size_t i = from; i < known.size(); ++i)
        if (ohmsAt(known[i]) < ohmsAt(smallest))
            smallest = known[i];
    const std::size_t top = known.back();
    const double r = ohmsAt(smallest), z = ohmsAt(top);
    if (!(z > r * 1.05) || !(r > 0))
        return std::nullopt;
    const double inductance = std::sqrt(z * z - r * r) / (2 * std::numbers::pi * frequencies[top]); // H
    return ImpedanceCompensation{r, inductance * 1e6 / (r * r)};
}

std::array<double, 2> lPad(double decibels, double rv)
{
    const double g = std::pow(10.0, -decibels / 20);
    return {rv * (1 - g), rv * g / (1 - g)};
}

network::Network withoutAdditions(network::Network circuit)
{
    for (network::Branch &branch : circuit.branches)
        std::erase_if(branch.sections, isAddition);
    return circuit;
}

network::Network withAdditions(network::Network circuit, bool crossover, const CircuitDrivers &drivers,
                               const CircuitAdditions &additions, std::span<const double> crossovers,
                               std::optional<double> targetLevel, const BandLevels *levels)
{
    for (network::Branch &branch : circuit.branches) {
        const std::size_t role = std::size_t(branch.role);
        const BandAdditions &chosen = additions[role];
        const AdditionNames &names = kNames[role];
        const std::shared_ptr<const DriverLoad> &driver = drivers[role];
        if (crossover && chosen.attenuator.value_or(true)) {
            std::optional<double> above;
            if (driver && driver->hasSoundLevel() && targetLevel)
                if (const std::optional<double> level = levels ? (*levels)[role] : passbandLevel(*driver, branch, crossovers))
                    above = *level - *targetLevel;
            const bool on = chosen.attenuator ? *chosen.attenuator : above && *above >= kAttenuatorFromDb;
            if (on) {
                const auto [r1, r2] = lPad(std::max(above.value_or(0), kAttenuatorFromDb), branch.load.resistance);
                branch.sections.push_back(network::Section::series(network::resistor(r1, names.r1)));
                branch.sections.push_back(network::Section::shunt(network::resistor(r2, names.r2)));
            }
        }
        if (chosen.compensated && driver)
            if (const std::optional<ImpedanceCompensation> start = compensationStart(*driver))
                branch.sections.push_back(network::Section::shunt(network::resistor(start->resistance, names.r),
                                                                  network::capacitor(start->capacitance, names.c)));
    }
    return circuit;
}

} // namespace zp
