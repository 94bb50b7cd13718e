#include "calc/parts_fit.h"

#include "calc/band_additions.h"
#include "calc/circuit_response.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <numbers>
#include <numeric>
#include <span>
#include <vector>

namespace zp {

namespace {

using network::Complex;

constexpr double kPointsPerOctave = 24;
constexpr double kLowestTargetDb = -30;
constexpr int kCandidatesEachSide = 2;
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

using network::namedParts;
using network::PartPlace;

bool sameShape(const network::Network &a, const network::Network &b)
{
    return std::ranges::equal(a.branches, b.branches, [](const network::Branch &x, const network::Branch &y) {
        return std::ranges::equal(x.sections, y.sections, [](const network::Section &s, const network::Section &t) {
            return s.placement == t.placement && s.parts[0].kind == t.parts[0].kind &&
                   s.parts[1].kind == t.parts[1].kind && s.parts[0].name == t.parts[0].name &&
                   s.parts[1].name == t.parts[1].name;
        });
    });
}

// The level of a band's target at f (Hz), dB, as the header writes it.
double lowPassDb(int order, double x) // x = f / corner
{
    const double x2 = x * x;
    switch (order) {
    case 1:
        return -10 * std::log10(1 + x2);
    case 2:
        return -20 * std::log10(1 + x2);
    default: // |L3|² = 1 / (1 + x⁶)
        return -10 * std::log10(1 + x2 * x2 * x2);
    }
}

double midrangeDb(int order, double f, double f1, double f2)
{
    // |M1|² = (ωB)² / ((ω0² − ω²)² + (ωB)²); the common 2π cancels.
    const double band = f * (f2 - f1), detune = f1 * f2 - f * f;
    return order * 10 * std::log10(band * band / (detune * detune + band * band));
}

// The values of a midrange's ladder that give exactly M1 (order 1: a coil and
// a capacitor in the line) or M2 (order 2: then a capacitor and a coil across
// the driver) into the resistance r, by matching the coefficients of the
// ladder's transfer: the coil in the line n·r/B, the capacitor in the line
// 1/(ω0²·that coil), the capacitor across 1/(2B·r), the coil across
// 1/(ω0²·that capacitor). In the units of the parts: mH and µF.
double idealMidrangePart(const network::Section &section, const network::Part &part, int order, double f1, double f2,
                         double r)
{
    const double band = 2 * std::numbers::pi * (f2 - f1), centreSquared = 4 * std::numbers::pi * std::numbers::pi * f1 * f2;
    const double seriesCoil = order * r / band, shuntCapacitor = 1 / (2 * band * r);
    const bool series = section.placement == network::Section::Placement::Series;
    switch (part.kind) {
    case network::PartKind::Coil:
        return (series ? seriesCoil : 1 / (centreSquared * shuntCapacitor)) * 1e3;
    case network::PartKind::Capacitor:
        return (series ? 1 / (centreSquared * seriesCoil) : shuntCapacitor) * 1e6;
    case network::PartKind::Resistor:
        break;
    }
    return part.value;
}

// One branch, the frequencies it is judged on, and its target there.
struct BranchTarget {
    std::size_t branch;
    network::Branch ladder;                       // the loaded branch
    std::vector<std::array<int, 2>> valueIndex;   // per section and slot: the part's index, −1 for none
    std::vector<std::size_t> parts;               // the indices of its parts with a positive value
    std::vector<network::PartSlot> slots;         // where each of `parts` stands in the ladder
    std::vector<double> omega;
    std::vector<double> admittanceRe, admittanceIm; // of the load, per frequency
    std::vector<double> transferDb, impedanceDb;  // per frequency; empty where it is not aimed at
    std::vector<unsigned char> stopSide;          // per frequency, acoustically: beyond the band's typed frequency
    std::vector<double> ideal;                    // per part of `parts`: the value that meets the target into
                                                  // the nominal resistance (the computed one but for a midrange)
};

constexpr std::size_t kMostPartsInABranch = 8;
constexpr std::size_t kMostSectionsFitted = 8;
constexpr double kDbPerNeper = 20 / std::numbers::ln10; // 20·log10(x) = kDbPerNeper·ln(x)

// How a deviation changes with the logarithm of each of the branch's parts.
using Slopes = std::array<double, kMostPartsInABranch>;

// The branch's ladder with `values` walked over its frequencies
// (network::walkLadder), with the slopes by its parts' logarithms when
// `withSlopes`; the walk is the thread's own, kept for the next call.
const network::LadderWalk &walkOf(const BranchTarget &t, std::span<const double> values, bool withSlopes)
{
    thread_local std::vector<network::Section> sections;
    thread_local network::LadderWalk walk;
    sections.assign(t.ladder.sections.begin(), t.ladder.sections.end());
    for (std::size_t s = 0; s < sections.size(); ++s)
        for (std::size_t p = 0; p < 2; ++p)
            if (const int index = t.valueIndex[s][p]; index >= 0)
                sections[s].parts[p].value = values[std::size_t(index)];
    network::walkLadder(sections, t.omega, t.admittanceRe.data(), t.admittanceIm.data(), walk,
                        withSlopes ? std::span<const network::PartSlot>(t.slots) : std::span<const network::PartSlot>{});
    return walk;
}

// The deviations from the target at frequency k: the transfer's and the
// impedance's, dB, each where it is aimed at, given to `out` with their
// slopes when `withSlopes` (from the walk's slopes of v and i: a level
// −20·log10|v| moves by −Re(dv/v), in nepers).
template <bool withSlopes, class Out>
void deviationsAt(const BranchTarget &t, const network::LadderWalk &w, std::size_t k, Out &&out)
{
    const double vr = w.vr[k], vi = w.vi[k], ir = w.ir[k], ii = w.ii[k];
    const double vv = vr * vr + vi * vi, iI = ir * ir + ii * ii;
    Slopes transferSlopes{}, impedanceSlopes{};
    if constexpr (withSlopes)
        for (std::size_t a = 0; a < t.parts.size(); ++a) {
            const std::size_t at = a * w.n + k;
            const double dLnV = (w.dvr[at] * vr + w.dvi[at] * vi) / vv, dLnI = (w.dir[at] * ir + w.dii[at] * ii) / iI;
            transferSlopes[a] = -kDbPerNeper * dLnV;
            impedanceSlopes[a] = kDbPerNeper * (dLnV - dLnI);
        }
    if (!t.transferDb.empty()) {
        const double d = -10 * std::log10(vv) - t.transferDb[k];
        if (!t.stopSide.empty() && t.stopSide[k] && d < 0)
            out(0.0, Slopes{});
        else
            out(d, transferSlopes);
    }
    if (!t.impedanceDb.empty())
        out(10 * std::log10(vv / iI) - t.impedanceDb[k], impedanceSlopes);
}

using Normal = std::array<std::array<double, kMostPartsInABranch>, kMostPartsInABranch>;

// The fit's own measure: the sum of the squared deviations over the branch's
// frequencies; with `normal` also the least squares' normal matrix JᵀJ and
// its descent −Jᵀr (J: the deviations' slopes by the parts' logarithms).
double squaresOf(const BranchTarget &t, std::span<const double> values, Normal *normal = nullptr,
                 Slopes *descent = nullptr)
{
    const network::LadderWalk &walk = walkOf(t, values, normal != nullptr);
    double sum = 0;
    if (!normal) {
        for (std::size_t k = 0; k < t.omega.size(); ++k)
            deviationsAt<false>(t, walk, k, [&](double d, const Slopes &) { sum += d * d; });
        return sum;
    }
    const std::size_t n = t.parts.size();
    *normal = {};
    *descent = {};
    for (std::size_t k = 0; k < t.omega.size(); ++k)
        deviationsAt<true>(t, walk, k, [&](double d, const Slopes &s) {
            sum += d * d;
            for (std::size_t a = 0; a < n; ++a) {
                (*descent)[a] -= s[a] * d;
                for (std::size_t b = 0; b <= a; ++b)
                    (*normal)[a][b] += s[a] * s[b];
            }
        });
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b)
            (*normal)[a][b] = (*normal)[b][a];
    return sum;
}

// The largest deviation over the branch's frequencies; it stops as soon as it
// passes `bound`, which it then returns a value above.
double largestDeviation(const BranchTarget &t, std::span<const double> values,
                        double bound = std::numeric_limits<double>::infinity())
{
    const network::LadderWalk &walk = walkOf(t, values, false);
    double largest = 0;
    for (std::size_t k = 0; k < t.omega.size() && largest <= bound; ++k)
        deviationsAt<false>(t, walk, k, [&](double d, const Slopes &) { largest = std::max(largest, std::abs(d)); });
    return largest;
}

// The targets of the circuit's branches that have one.
// Acoustically a band may be quieter than its target beyond its typed
// frequency, in its stop band: a driver's own roll-off there (a tweeter's
// resonance below the crossover) only adds to the filter's, and the sum of
// the bands judges the crossing. Louder counts there as anywhere.
bool beyondTypedFrequency(network::Role role, double hz, std::span<const double> crossovers)
{
    if (crossovers.empty())
        return false;
    const auto [f1, f2] = std::ranges::minmax(crossovers);
    switch (role) {
    case network::Role::Woofer:
        return hz > f1;
    case network::Role::Tweeter:
        return hz < f2;
    case network::Role::Midrange:
        return hz < f1 || hz > f2;
    case network::Role::Driver:
        break;
    }
    return false;
}

// The fit's frequencies: 1/24 octave over the sheet's axis.
std::vector<double> fitGrid()
{
    std::vector<double> grid;
    for (int k = 0;; ++k) {
        const double f = network::kLowestFrequency * std::exp2(k / kPointsPerOctave);
        if (f > network::kHighestFrequency)
            break;
        grid.push_back(f);
    }
    return grid;
}

// `offsetDb`, where given: per branch and frequency of fitGrid() what its
// transfer's target is moved by (dB; NaN where the band is not judged): the
// acoustic target's level less the driver's sound, or an attenuator's loss;
// `withinRegion`: a crossover's bands only within the crossover region.
std::vector<BranchTarget> targetsOf(const SheetModel &model, const network::Network &loaded,
                                    const std::vector<PartPlace> &places,
                                    const std::vector<std::vector<double>> *offsetDb = nullptr,
                                    bool withinRegion = false)
{
    const network::Network &nominal = *model.network;
    const std::vector<double> grid = fitGrid();
    std::vector<BranchTarget> targets;
    for (std::size_t b = 0; b < loaded.branches.size(); ++b) {
        const network::Branch &branch = loaded.branches[b];
        const network::Branch &nominalBranch = nominal.branches[b];
        const int sections = ownSections(branch);
        // The level aimed at for the transfer (dB) at f; empty for none.
        std::function<double(double)> transfer;
        std::optional<double> impedanceDb;
        switch (model.purpose) {
        case CircuitPurpose::Crossover: {
            if (model.crossovers.empty())
                break;
            const double f1 = model.crossovers.front(), f2 = model.crossovers.back();
            if (branch.role == network::Role::Woofer && sections >= 1 && sections <= 3)
                transfer = [=](double f) { return lowPassDb(sections, f / f1); };
            else if (branch.role == network::Role::Tweeter && sections >= 1 && sections <= 3)
                transfer = [=](double f) { return lowPassDb(sections, f2 / f); };
            else if (branch.role == network::Role::Midrange && (sections == 2 || sections == 4) && f2 > f1)
                transfer = [=](double f) { return midrangeDb(sections / 2, f, f1, f2); };
            break;
        }
        case CircuitPurpose::Attenuator: {
            // The calculator's own attenuation into its nominal load.
            std::vector<Complex> transfers(nominal.branches.size());
            Complex sum, input;
            network::evaluate(nominal, 1000.0, transfers, sum, input);
            const double attenuation = network::magnitudeDb(transfers[b]);
            transfer = [=](double) { return attenuation; };
            impedanceDb = 20 * std::log10(nominalBranch.load.resistance);
            break;
        }
        case CircuitPurpose::Compensation:
            impedanceDb = 20 * std::log10(nominalBranch.load.resistance);
            break;
        }
        if (!transfer && !impedanceDb)
            continue;

        BranchTarget t{b, branch, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
        t.valueIndex.assign(branch.sections.size(), {-1, -1});
        for (std::size_t i = 0; i < places.size(); ++i)
            if (places[i].branch == b) {
                t.valueIndex[places[i].section][places[i].slot] = int(i);
                if (branch.sections[places[i].section].parts[places[i].slot].value > 0) {
                    t.parts.push_back(i);
                    t.slots.push_back({places[i].section, places[i].slot});
                }
            }
        for (const std::size_t i : t.parts) {
            const network::Section &section = nominalBranch.sections[places[i].section];
            const network::Part &part = section.parts[places[i].slot];
            t.ideal.push_back(model.purpose == CircuitPurpose::Crossover && branch.role == network::Role::Midrange &&
                                      !isAddition(section)
                                  ? idealMidrangePart(section, part, sections / 2, model.crossovers.front(),
                                                      model.crossovers.back(), nominalBranch.load.resistance)
                                  : part.value);
        }
        // A compensation levels the coil's rise, which starts above the
        // driver's smallest impedance: below it lies the resonance, which a
        // resistor and a capacitor across the driver cannot level. (Into R
        // with L in series that is the lowest frequency: the whole axis.)
        double from = grid.front();
        if (model.purpose == CircuitPurpose::Compensation) {
            double smallest = std::numeric_limits<double>::infinity();
            for (const double f : grid)
                if (const double z = std::abs(network::impedance(branch.load, 2 * std::numbers::pi * f)); z < smallest) {
                    smallest = z;
                    from = f;
                }
        }
        for (std::size_t k = 0; k < grid.size(); ++k) {
            const double f = grid[k], omega = 2 * std::numbers::pi * f;
            const Complex z = network::impedance(branch.load, omega);
            const double level = transfer ? transfer(f) + (offsetDb ? (*offsetDb)[b][k] : 0.0) : kNone;
            // A crossover's band is judged where its target is above −30 dB.
            // Acoustically, within the crossover region (inCrossoverRegion).
            const bool outOfBand = model.purpose == CircuitPurpose::Crossover &&
                                   !(transfer(f) > kLowestTargetDb && !std::isnan(level) &&
                                     (!withinRegion || inCrossoverRegion(f, model.crossovers)));
            if (std::isnan(z.real()) || std::isnan(z.imag()) || outOfBand || f < from)
                continue;
            t.omega.push_back(omega);
            const double scale = 1.0 / (z.real() * z.real() + z.imag() * z.imag());
            t.admittanceRe.push_back(z.real() * scale);
            t.admittanceIm.push_back(-z.imag() * scale);
            if (transfer)
                t.transferDb.push_back(level);
            if (withinRegion)
                t.stopSide.push_back(beyondTypedFrequency(branch.role, f, model.crossovers));
            if (impedanceDb)
                t.impedanceDb.push_back(*impedanceDb);
        }
        if (!t.omega.empty())
            targets.push_back(std::move(t));
    }
    return targets;
}

// Solves the small symmetric positive definite system a·x = b in place (Cholesky).
template <std::size_t N>
bool solve(std::array<std::array<double, N>, N> a, std::array<double, N> &b, std::size_t n)
{
    for (std::size_t j = 0; j < n; ++j) {
        double d = a[j][j];
        for (std::size_t k = 0; k < j; ++k)
            d -= a[j][k] * a[j][k];
        if (!(d > 0))
            return false;
        a[j][j] = std::sqrt(d);
        for (std::size_t i = j + 1; i < n; ++i) {
            double s = a[i][j];
            for (std::size_t k = 0; k < j; ++k)
                s -= a[i][k] * a[j][k];
            a[i][j] = s / a[j][j];
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t k = 0; k < i; ++k)
            b[i] -= a[i][k] * b[k];
        b[i] /= a[i][i];
    }
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t k = i + 1; k < n; ++k)
            b[i] -= a[k][i] * b[k];
        b[i] /= a[i][i];
    }
    return true;
}

// How far a corrected part may stray from its ideal value, as a factor either
// way: a driver whose own impedance does a part's work drives that part
// towards nothing (or an open circuit towards infinity), and a part ten times
// off is another circuit rather than a correction.
constexpr double kFarthestFactor = 10;

bool withinReach(double value, double ideal)
{
    constexpr double kSlack = 1e-12; // a value at the edge, by rounding on either side of it
    return value >= ideal / kFarthestFactor * (1 - kSlack) && value <= ideal * kFarthestFactor * (1 + kSlack);
}

// Levenberg–Marquardt on the logarithms of the branch's part values (they
// stay positive, and a step means the same for a coil of 0.1 mH and of 10 mH),
// from the values given, with the deviations' exact slopes. Each part stays
// within kFarthestFactor of its ideal value: one at its edge whose descent
// leads out is held there while the others go on, and a step that would
// leave the edge stops at it. The sum of the squared deviations it reached;
// none when stopped.
std::optional<double> leastSquares(const BranchTarget &t, std::vector<double> &values, std::stop_token stop)
{
    const std::size_t n = t.parts.size();
    std::array<double, kMostPartsInABranch> lowest{}, highest{};
    for (std::size_t j = 0; j < n; ++j) {
        lowest[j] = t.ideal[j] / kFarthestFactor;
        highest[j] = t.ideal[j] * kFarthestFactor;
        values[t.parts[j]] = std::clamp(values[t.parts[j]], lowest[j], highest[j]);
    }
    std::vector<double> trial = values;
    Normal normal, trialNormal;
    Slopes descent, trialDescent;
    double cost = squaresOf(t, values, &normal, &descent);
    double damping = 1e-3;
    for (int iteration = 0; iteration < 200 && cost > 1e-24; ++iteration) {
        if (stop.stop_requested())
            return std::nullopt;
        // The free parts: all but those at an edge that the descent pushes out.
        std::array<std::size_t, kMostPartsInABranch> free{};
        std::size_t nFree = 0;
        for (std::size_t j = 0; j < n; ++j) {
            const double value = values[t.parts[j]];
            if (!(value <= lowest[j] && descent[j] < 0) && !(value >= highest[j] && descent[j] > 0))
                free[nFree++] = j;
        }
        if (nFree == 0)
            break;
        Normal reduced{};
        Slopes gradient{};
        for (std::size_t a = 0; a < nFree; ++a) {
            gradient[a] = descent[free[a]];
            for (std::size_t b = 0; b < nFree; ++b)
                reduced[a][b] = normal[free[a]][free[b]];
        }
        bool improved = false, converged = false;
        while (!improved && damping < 1e12) {
            Normal damped = reduced;
            Slopes step = gradient;
            for (std::size_t a = 0; a < nFree; ++a)
                damped[a][a] += damping * std::max(reduced[a][a], 1e-12);
            if (!solve(damped, step, nFree)) {
                damping *= 4;
                continue;
            }
            double largestStep = 0;
            trial = values;
            for (std::size_t a = 0; a < nFree; ++a) {
                const std::size_t j = free[a];
                const double s = std::clamp(step[a], -1.0, 1.0); // at most a factor e at once
                const double moved = std::clamp(values[t.parts[j]] * std::exp(s), lowest[j], highest[j]);
                largestStep = std::max(largestStep, std::abs(std::log(moved / values[t.parts[j]])));
                trial[t.parts[j]] = moved;
            }
            const double trialCost = squaresOf(t, trial, &trialNormal, &trialDescent);
            if (trialCost < cost) { // (false for NaN)
                converged = largestStep < 1e-10 || cost - trialCost < 1e-10 * cost;
                values = trial;
                cost = trialCost;
                normal = trialNormal;
                descent = trialDescent;
                damping = std::max(damping / 3, 1e-9);
                improved = true;
            } else {
                damping *= 4;
            }
        }
        if (!improved || converged)
            break;
    }
    if (stop.stop_requested())
        return std::nullopt;
    return cost;
}

// The coarse grid's steps for a branch of n parts (none beyond four: too many points).
constexpr std::size_t kStepsForParts[kMostPartsInABranch + 1] = {0, 9, 9, 5, 4, 0, 0, 0, 0};

// The few best points of a coarse grid over the branch's reach, by the fit's
// measure: each part from a tenth of its ideal value to ten times it, evenly
// on the logarithm, in as many steps as keep the grid small (9 each for up to
// two parts, 5 for three, 4 for four). A valley the least squares would not
// find from the fixed starts (a driver's coil resonating with a capacitor of
// the circuit) shows on it. The best first, the grid's order among equals.
std::vector<std::vector<double>> bestOnACoarseGrid(const BranchTarget &t, const std::vector<double> &values,
                                                   std::stop_token stop)
{
    constexpr std::size_t kKept = 3;
    const std::size_t n = t.parts.size(), steps = kStepsForParts[n];
    std::vector<std::pair<double, std::vector<double>>> best; // ascending cost
    std::vector<double> point = values;
    std::array<std::size_t, kMostPartsInABranch> index{};
    for (;;) {
        if (stop.stop_requested())
            return {};
        for (std::size_t j = 0; j < n; ++j)
            point[t.parts[j]] = t.ideal[j] * std::pow(kFarthestFactor, -1 + 2 * double(index[j]) / double(steps - 1));
        const double cost = squaresOf(t, point);
        if (cost == cost && (best.size() < kKept || cost < best.back().first)) { // (false for NaN)
            const auto at = std::ranges::upper_bound(best, cost, {}, &std::pair<double, std::vector<double>>::first);
            best.insert(at, {cost, point});
            if (best.size() > kKept)
                best.pop_back();
        }
        std::size_t j = 0;
        while (j < n && ++index[j] == steps)
            index[j++] = 0;
        if (j == n)
            break;
    }
    std::vector<std::vector<double>> points;
    for (auto &[cost, p] : best)
        points.push_back(std::move(p));
    return points;
}

// The branch's corrected values: the least squares from several starts, the
// best of them by its own measure, since the deviations' landscape can have
// more than one valley (a midrange whose f2/f1 is small, a driver's impedance
// far from its nominal one): the calculator's values, the ideal ones into the
// nominal resistance, the ideal ones moved by √10 each way in four fixed
// patterns, and the best points of a coarse grid over the reach, all within
// reach. The calculator's own values where none does better. False when
// stopped.
bool fitBranch(const BranchTarget &t, std::vector<double> &values, std::stop_token stop)
{
    if (t.parts.empty() || t.parts.size() > kMostPartsInABranch || t.ladder.sections.size() > kMostSectionsFitted)
        return !stop.stop_requested();
    const std::size_t n = t.parts.size();
    double bestCost = squaresOf(t, values);
    const std::vector<double> computed = values;

    const double spread = std::sqrt(kFarthestFactor);
    std::vector<std::vector<double>> starts(2, computed);
    for (std::size_t j = 0; j < n; ++j)
        starts[1][t.parts[j]] = t.ideal[j];
    for (const int pattern : {0b1111, 0b0000, 0b0101, 0b1010}) {
        std::vector<double> start = computed;
        for (std::size_t j = 0; j < n; ++j)
            start[t.parts[j]] = t.ideal[j] * (pattern >> j & 1 ? spread : 1 / spread);
        starts.push_back(std::move(start));
    }
    constexpr double kMet = 1e-20; // dB²: the target met to rounding, nothing to look further for
    auto fitFrom = [&](std::span<const std::vector<double>> from) {
        for (std::size_t s = 0; s < from.size() && bestCost > kMet; ++s) {
            if (std::find(from.begin(), from.begin() + std::ptrdiff_t(s), from[s]) != from.begin() + std::ptrdiff_t(s))
                continue; // the same start again (the calculator's values are the ideal ones)
            std::vector<double> fitted = from[s];
            const std::optional<double> cost = leastSquares(t, fitted, stop);
            if (!cost)
                return false;
            if (*cost < bestCost) {
                bestCost = *cost;
                values = std::move(fitted);
            }
        }
        return !stop.stop_requested();
    };
    // The grid's points only where the fixed starts have not met the target,
    // and only for a branch of few parts, where the grid stays small.
    return fitFrom(starts) && (bestCost <= kMet || kStepsForParts[n] == 0 ||
                               fitFrom(bestOnACoarseGrid(t, computed, stop)));
}

// The series' values around `value`: kCandidatesEachSide below and as many
// at or above it, ascending; the nearest is among them.
std::vector<double> candidatesAround(double value, Series series)
{
    std::vector<double> all;
    const int decade = int(std::floor(std::log10(value)));
    for (int d = decade - 2; d <= decade + 2; ++d) {
        const double scale = std::pow(10.0, d < 0 ? -d : d);
        for (const double s : seriesValues(series))
            all.push_back(d >= 0 ? s * scale : s / scale); // as nearestStandard forms them
    }
    const auto firstAbove = std::ranges::lower_bound(all, value);
    const auto from = firstAbove - std::min<std::ptrdiff_t>(kCandidatesEachSide, firstAbove - all.begin());
    const auto to = firstAbove + std::min<std::ptrdiff_t>(kCandidatesEachSide, all.end() - firstAbove);
    std::vector<double> around(from, to);
    const double nearest = nearestStandard(value, series).value;
    if (std::ranges::find(around, nearest) == around.end())
        around.insert(std::ranges::upper_bound(around, nearest), nearest);
    return around;
}

// Every combination of the candidates of the branch's parts within reach of
// their ideal values (where none is, the nearest), each judged by its
// largest deviation, stopping a combination as soon as it does worse than
// the best so far; `best` comes in as the rounded values, the first to beat
// where they are within reach. False when stopped.
bool searchBranch(const BranchTarget &t, const std::vector<double> &corrected, Series series,
                  std::vector<double> &best, std::stop_token stop)
{
    const std::size_t n = t.parts.size();
    if (n == 0)
        return true;
    std::vector<std::vector<double>> candidates;
    for (std::size_t j = 0; j < n; ++j) {
        std::vector<double> around = candidatesAround(corrected[t.parts[j]], series);
        std::erase_if(around, [&](double v) { return !withinReach(v, t.ideal[j]); });
        if (around.empty())
            around.push_back(nearestStandard(corrected[t.parts[j]], series).value);
        candidates.push_back(std::move(around));
    }
    // Rounding is the bound to beat, where it keeps within reach itself.
    bool roundedWithinReach = true;
    for (std::size_t j = 0; j < n; ++j)
        roundedWithinReach = roundedWithinReach && withinReach(best[t.parts[j]], t.ideal[j]);
    double bound = roundedWithinReach ? largestDeviation(t, best) : std::numeric_limits<double>::infinity();
    std::vector<double> trial = best;
    std::vector<std::size_t> choice(n, 0);
    for (;;) {
        if (stop.stop_requested())
            return false;
        for (std::size_t j = 0; j < n; ++j)
            trial[t.parts[j]] = candidates[j][choice[j]];
        const double error = largestDeviation(t, trial, bound);
        if (error < bound) {
            bound = error;
            best = trial;
        }
        std::size_t j = 0;
        while (j < n && ++choice[j] == candidates[j].size())
            choice[j++] = 0;
        if (j == n)
            return true;
    }
}

// A band's attenuator, kept matched: R1 = Rv²/(R2 + Rv), so that
// R1 + R2‖Rv = Rv (with g = R2/(R2 + Rv) the L-pad calculator's R1 = Rv(1 − g),
// R2 = Rv·g/(1 − g)); its one free value is R2, and d ln R1 / d ln R2 = −g.
struct PadTie {
    std::size_t r1, r2; // part indices
    double rv;          // the band's nominal resistance
};

double matchedR1(const PadTie &pad, double r2) { return pad.rv * pad.rv / (r2 + pad.rv); }

// How far a pad's load strays from its match (dB, 20·log10(|R1 + R2‖Rv| / Rv)),
// weighted in the joint measure: the corrected pads sit on the match, and a
// pair of standard values off it by 10 % (0.83 dB) counts as 8.3 dB, more
// than a band strays by, so the search keeps to the pairs nearest the match.
constexpr double kPadMismatchWeight = 10;

double padMismatchDb(const PadTie &pad, std::span<const double> values)
{
    const double r2 = values[pad.r2];
    return kPadMismatchWeight * 20 * std::log10((values[pad.r1] + r2 * pad.rv / (r2 + pad.rv)) / pad.rv);
}

void matchPads(std::span<const struct JointBand> bands, std::span<double> values);

// The bands of a crossover judged together: each band's acoustic output H
// (the driver's voltage over the amplifier's, times what the evaluator makes
// of it: polarity, the driver's sound and level) against its target at the
// target level, and their sum against the sum of the targets, all on one
// grid, equal weights. For the electrical fit the same with H the voltage
// times the polarity, at 0 dB: then it only reports.
struct JointBand {
    std::size_t branch;
    network::Branch ladder;
    std::vector<std::array<int, 2>> valueIndex; // per section and slot: the part's index, −1 for none
    std::vector<std::size_t> parts;             // the indices of its parts with a positive value
    std::vector<network::PartSlot> slots;
    std::vector<std::size_t> additions;         // which of `parts` are additions (their positions)
    std::vector<double> yr, yi;                 // the load's admittance per frequency
    std::vector<double> pr, pi;                 // what the driver's voltage is multiplied by
    std::vector<double> targetDb;               // NaN where the band is not judged
    std::vector<unsigned char> stopSide;        // acoustically: may be quieter there (beyondTypedFrequency)
    std::optional<PadTie> pad;                  // its attenuator, where it has one
};

void matchPads(std::span<const JointBand> bands, std::span<double> values)
{
    for (const JointBand &band : bands)
        if (band.pad)
            values[band.pad->r1] = matchedR1(*band.pad, values[band.pad->r2]);
}

// A band at a typed frequency where it meets its neighbour: its output's
// level there against its target's (`at`: its place on the joint grid).
struct CrossingTerm {
    std::size_t band, at;
    double targetDb;
    double slopeDb; // the target's slope there, dB an octave
};

struct JointTarget {
    std::vector<double> omega;
    std::vector<JointBand> bands; // lowest band first
    std::vector<double> sumTargetDb; // NaN where the sum is not judged
    std::vector<CrossingTerm> crossings;
    std::vector<std::size_t> parts;  // every band's parts, in the bands' order
    std::vector<double> ideal;       // per part of `parts`
    std::vector<std::size_t> column; // per part index: its place in `parts`
};

// One band's output H = p·conj(v)/|v|² at every frequency, and with slopes
// the logarithmic slopes dv/v by each of its parts, [a·n + k].
struct BandOutput {
    std::vector<double> hr, hi, dr, di;
};

void outputOf(const JointBand &band, std::span<const double> omega, std::span<const double> values, bool withSlopes,
              BandOutput &out)
{
    thread_local std::vector<network::Section> sections;
    thread_local network::LadderWalk walk;
    sections.assign(band.ladder.sections.begin(), band.ladder.sections.end());
    for (std::size_t s = 0; s < sections.size(); ++s)
        for (std::size_t p = 0; p < 2; ++p)
            if (const int index = band.valueIndex[s][p]; index >= 0)
                sections[s].parts[p].value = values[std::size_t(index)];
    network::walkLadder(sections, omega, band.yr.data(), band.yi.data(), walk,
                        withSlopes ? std::span<const network::PartSlot>(band.slots) : std::span<const network::PartSlot>{});
    const std::size_t n = omega.size(), m = withSlopes ? band.parts.size() : 0;
    out.hr.resize(n);
    out.hi.resize(n);
    out.dr.resize(m * n);
    out.di.resize(m * n);
    for (std::size_t k = 0; k < n; ++k) {
        const double vr = walk.vr[k], vi = walk.vi[k], perNorm = 1 / (vr * vr + vi * vi);
        out.hr[k] = (band.pr[k] * vr + band.pi[k] * vi) * perNorm;
        out.hi[k] = (band.pi[k] * vr - band.pr[k] * vi) * perNorm;
        for (std::size_t a = 0; a < m; ++a) {
            const double dvr = walk.dvr[a * n + k], dvi = walk.dvi[a * n + k];
            out.dr[a * n + k] = (dvr * vr + dvi * vi) * perNorm;
            out.di[a * n + k] = (dvi * vr - dvr * vi) * perNorm;
        }
    }
}

double levelDb(double re, double im) { return 10 * std::log10(re * re + im * im); }

// The size of a band's deviation at k, none where it may be quieter (stopSide).
double bandDeviation(const JointBand &band, const BandOutput &o, std::size_t k)
{
    const double d = levelDb(o.hr[k], o.hi[k]) - band.targetDb[k];
    return band.stopSide[k] && d < 0 ? 0.0 : std::abs(d);
}

// The joint measure: the sum of the squared deviations and the largest
// deviation over the bands, the sum and the pads, with the number of those
// judged points; the squares of the crossing terms, each deviation
// kCrossingWeight times over (the least squares minimise squares + held:
// with the normal matrix JᵀJ and the descent −Jᵀr of both, m × m row by row,
// where asked for); and the largest shift of a crossing (largestShift).
struct JointMeasure {
    double squares = 0, largest = 0;
    std::size_t points = 0;
    double held = 0, shift = 0;
    double fitted() const { return squares + held; }
};

// How many times over a band's deviation at a typed frequency where it
// meets its neighbour counts in the least squares: its square as ten
// thousand points, against some seven hundred of the curves', so that the
// fit holds every band there on its target wherever its parts can reach it,
// and the bands cross where they were typed, at their alignment's level.
constexpr double kCrossingWeight = 100;

// A band's level at a typed frequency where it meets its neighbour less its target's (dB).
double crossingDeviation(const CrossingTerm &c, const BandOutput &o)
{
    return levelDb(o.hr[c.at], o.hi[c.at]) - c.targetDb;
}

// How far two bands' crossing lies from the typed frequency where they meet,
// in octaves, as their targets' slopes there tell it: the lower band's
// crossingDeviation less the upper's over the difference of the slopes (a
// dB of it moves two Linkwitz–Riley slopes' crossing by 1/12 octave, two
// first-order ones' by 1/6). The largest over the crossings; the output of
// band b is output(b).
template <class Output>
double largestShift(const JointTarget &j, Output &&output)
{
    double largest = 0;
    for (std::size_t c = 0; c + 1 < j.crossings.size(); ++c)
        if (const CrossingTerm &lower = j.crossings[c], &upper = j.crossings[c + 1]; lower.at == upper.at)
            largest = std::max(largest, std::abs((crossingDeviation(lower, output(lower.band)) -
                                                  crossingDeviation(upper, output(upper.band))) /
                                                 (upper.slopeDb - lower.slopeDb)));
    return largest;
}
JointMeasure jointMeasure(const JointTarget &j, std::span<const double> values, std::vector<double> *normal = nullptr,
                          std::vector<double> *descent = nullptr)
{
    thread_local std::vector<BandOutput> outputs;
    thread_local std::vector<double> row;
    const std::size_t n = j.omega.size(), m = j.parts.size();
    outputs.resize(j.bands.size());
    for (std::size_t b = 0; b < j.bands.size(); ++b)
        outputOf(j.bands[b], j.omega, values, normal != nullptr, outputs[b]);
    if (normal) {
        normal->assign(m * m, 0.0);
        descent->assign(m, 0.0);
        row.assign(m, 0.0);
    }
    JointMeasure measure;
    auto add = [&](double d, bool held = false) {
        if (held) {
            measure.held += d * d;
        } else {
            measure.squares += d * d;
            measure.largest = std::max(measure.largest, std::abs(d));
            ++measure.points;
        }
        if (!normal)
            return;
        // A pad's R1 follows its R2 (PadTie): its slope moves to R2's column.
        for (const JointBand &band : j.bands)
            if (band.pad) {
                const std::size_t c1 = j.column[band.pad->r1], c2 = j.column[band.pad->r2];
                const double r2 = values[band.pad->r2];
                row[c2] -= r2 / (r2 + band.pad->rv) * row[c1];
                row[c1] = 0;
            }
        for (std::size_t a = 0; a < m; ++a)
            if (row[a] != 0) {
                (*descent)[a] -= row[a] * d;
                for (std::size_t c = 0; c < m; ++c)
                    (*normal)[a * m + c] += row[a] * row[c];
            }
    };
    for (std::size_t b = 0; b < j.bands.size(); ++b) {
        const JointBand &band = j.bands[b];
        const BandOutput &o = outputs[b];
        for (std::size_t k = 0; k < n; ++k) {
            if (std::isnan(band.targetDb[k]))
                continue;
            const double d = levelDb(o.hr[k], o.hi[k]) - band.targetDb[k];
            const bool clipped = band.stopSide[k] && d < 0;
            if (normal) {
                std::ranges::fill(row, 0.0);
                for (std::size_t a = 0; a < band.parts.size() && !clipped; ++a)
                    row[j.column[band.parts[a]]] = -kDbPerNeper * o.dr[a * n + k];
            }
            add(clipped ? 0.0 : d);
        }
    }
    for (std::size_t k = 0; k < n; ++k) {
        if (std::isnan(j.sumTargetDb[k]))
            continue;
        double sr = 0, si = 0;
        for (const BandOutput &o : outputs)
            sr += o.hr[k], si += o.hi[k];
        if (normal) {
            // d ln|S| = Re(dS/S), dS = −H·dv/v for each of the band's parts.
            const double perNorm = 1 / (sr * sr + si * si);
            std::ranges::fill(row, 0.0);
            for (std::size_t b = 0; b < j.bands.size(); ++b) {
                const BandOutput &o = outputs[b];
                for (std::size_t a = 0; a < j.bands[b].parts.size(); ++a) {
                    const double dsr = -(o.hr[k] * o.dr[a * n + k] - o.hi[k] * o.di[a * n + k]);
                    const double dsi = -(o.hr[k] * o.di[a * n + k] + o.hi[k] * o.dr[a * n + k]);
                    row[j.column[j.bands[b].parts[a]]] = kDbPerNeper * (dsr * sr + dsi * si) * perNorm;
                }
            }
        }
        add(levelDb(sr, si) - j.sumTargetDb[k]);
    }
    for (const CrossingTerm &c : j.crossings) {
        const JointBand &band = j.bands[c.band];
        const BandOutput &o = outputs[c.band];
        if (normal) {
            std::ranges::fill(row, 0.0);
            for (std::size_t a = 0; a < band.parts.size(); ++a)
                row[j.column[band.parts[a]]] = -kCrossingWeight * kDbPerNeper * o.dr[a * n + c.at];
        }
        add(kCrossingWeight * crossingDeviation(c, o), true);
    }
    measure.shift = largestShift(j, [&](std::size_t b) -> const BandOutput & { return outputs[b]; });
    // Along the matched line a pad's mismatch stays nothing: no slope.
    if (normal)
        std::ranges::fill(row, 0.0);
    for (const JointBand &band : j.bands)
        if (band.pad)
            add(padMismatchDb(*band.pad, values));
    return measure;
}

// Solves the symmetric positive definite m × m system a·x = b in place (Cholesky).
bool solveDense(std::vector<double> &a, std::vector<double> &b, std::size_t m)
{
    for (std::size_t c = 0; c < m; ++c) {
        double d = a[c * m + c];
        for (std::size_t k = 0; k < c; ++k)
            d -= a[c * m + k] * a[c * m + k];
        if (!(d > 0))
            return false;
        a[c * m + c] = std::sqrt(d);
        for (std::size_t i = c + 1; i < m; ++i) {
            double s = a[i * m + c];
            for (std::size_t k = 0; k < c; ++k)
                s -= a[i * m + k] * a[c * m + k];
            a[i * m + c] = s / a[c * m + c];
        }
    }
    for (std::size_t i = 0; i < m; ++i) {
        for (std::size_t k = 0; k < i; ++k)
            b[i] -= a[i * m + k] * b[k];
        b[i] /= a[i * m + i];
    }
    for (std::size_t i = m; i-- > 0;) {
        for (std::size_t k = i + 1; k < m; ++k)
            b[i] -= a[k * m + i] * b[k];
        b[i] /= a[i * m + i];
    }
    return true;
}

// Levenberg–Marquardt on the logarithms of every band's parts at once, as
// leastSquares does for one branch (the same reach, the same edges, the same
// steps), on the joint measure. Its sum of squares; none when stopped.
std::optional<double> jointLeastSquares(const JointTarget &j, std::vector<double> &values, std::stop_token stop)
{
    const std::size_t m = j.parts.size();
    std::vector<double> lowest(m), highest(m);
    for (std::size_t a = 0; a < m; ++a) {
        lowest[a] = j.ideal[a] / kFarthestFactor;
        highest[a] = j.ideal[a] * kFarthestFactor;
        values[j.parts[a]] = std::clamp(values[j.parts[a]], lowest[a], highest[a]);
    }
    matchPads(j.bands, values);
    std::vector<bool> tied(m, false);
    for (const JointBand &band : j.bands)
        if (band.pad)
            tied[j.column[band.pad->r1]] = true;
    std::vector<double> normal, descent, trialNormal, trialDescent, reduced, step;
    std::vector<double> trial = values;
    std::vector<std::size_t> free;
    double cost = jointMeasure(j, values, &normal, &descent).fitted();
    double damping = 1e-3;
    for (int iteration = 0; iteration < 100 && cost > 1e-24; ++iteration) {
        if (stop.stop_requested())
            return std::nullopt;
        free.clear();
        for (std::size_t a = 0; a < m; ++a) {
            const double value = values[j.parts[a]];
            if (!tied[a] && !(value <= lowest[a] && descent[a] < 0) && !(value >= highest[a] && descent[a] > 0))
                free.push_back(a);
        }
        const std::size_t f = free.size();
        if (f == 0)
            break;
        bool improved = false, converged = false;
        while (!improved && damping < 1e12) {
            reduced.assign(f * f, 0.0);
            step.assign(f, 0.0);
            for (std::size_t a = 0; a < f; ++a) {
                step[a] = descent[free[a]];
                for (std::size_t c = 0; c < f; ++c)
                    reduced[a * f + c] = normal[free[a] * m + free[c]];
                reduced[a * f + a] += damping * std::max(normal[free[a] * m + free[a]], 1e-12);
            }
            if (!solveDense(reduced, step, f)) {
                damping *= 4;
                continue;
            }
            double largestStep = 0;
            trial = values;
            for (std::size_t a = 0; a < f; ++a) {
                const std::size_t p = free[a];
                const double s = std::clamp(step[a], -1.0, 1.0);
                const double moved = std::clamp(values[j.parts[p]] * std::exp(s), lowest[p], highest[p]);
                largestStep = std::max(largestStep, std::abs(std::log(moved / values[j.parts[p]])));
                trial[j.parts[p]] = moved;
            }
            matchPads(j.bands, trial);
            const double trialCost = jointMeasure(j, trial, &trialNormal, &trialDescent).fitted();
            if (trialCost < cost) { // (false for NaN)
                converged = largestStep < 1e-10 || cost - trialCost < 1e-10 * cost;
                values = trial;
                cost = trialCost;
                std::swap(normal, trialNormal);
                std::swap(descent, trialDescent);
                damping = std::max(damping / 3, 1e-9);
                improved = true;
            } else {
                damping *= 4;
            }
        }
        if (!improved || converged)
            break;
    }
    if (stop.stop_requested())
        return std::nullopt;
    return cost;
}

// The bands judged together, from the loaded circuit with the computed
// values. Acoustic: each band's target is its alignment at `level` dB, its
// output what the evaluator (network::respond) makes of 1 V on its driver;
// electrical: the alignment at 0 dB less an attenuator's loss (`offsetDb`),
// the output the voltage times the polarity. The sum is judged from a quarter
// of the lowest to four times the highest typed frequency where every band
// has a value.
JointTarget jointTargetOf(const SheetModel &model, const network::Network &loaded, const std::vector<PartPlace> &places,
                          const std::vector<BranchTarget> &targets, bool acoustic, double level,
                          const std::vector<std::vector<double>> &offsetDb)
{
    JointTarget j;
    if (model.purpose != CircuitPurpose::Crossover || model.crossovers.empty())
        return j;
    // The fit's grid, and acoustically the typed frequencies after it for the crossing terms.
    std::vector<double> grid = fitGrid();
    const std::size_t onGrid = grid.size();
    if (acoustic)
        for (const double f : model.crossovers)
            if (std::ranges::find(grid.begin() + std::ptrdiff_t(onGrid), grid.end(), f) == grid.end())
                grid.push_back(f);
    const std::size_t n = grid.size();
    for (const double f : grid)
        j.omega.push_back(2 * std::numbers::pi * f);
    // What the evaluator makes of 1 V on each driver: the branches without their parts.
    network::Network bare = loaded;
    for (network::Branch &branch : bare.branches)
        branch.sections.clear();
    network::CircuitResponse sound;
    network::respond(bare, grid, sound);

    std::vector<std::size_t> order(loaded.branches.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, {}, [&](std::size_t b) { return int(loaded.branches[b].role); });
    const auto [f1, f2] = std::ranges::minmax(model.crossovers);
    std::vector<double> sumRe(n, 0.0), sumIm(n, 0.0);
    std::vector<unsigned char> everyBand(n, 1);
    j.column.assign(places.size(), 0);
    for (const std::size_t b : order) {
        const network::Branch &branch = loaded.branches[b];
        const auto fitted = std::ranges::find(targets, b, &BranchTarget::branch);
        JointBand band{b, branch, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
        band.valueIndex.assign(branch.sections.size(), {-1, -1});
        for (std::size_t i = 0; i < places.size(); ++i)
            if (places[i].branch == b) {
                band.valueIndex[places[i].section][places[i].slot] = int(i);
                if (branch.sections[places[i].section].parts[places[i].slot].value > 0) {
                    if (isAddition(branch.sections[places[i].section]))
                        band.additions.push_back(band.parts.size());
                    band.parts.push_back(i);
                    band.slots.push_back({places[i].section, places[i].slot});
                }
            }
        // Its attenuator: the additions' resistors alone in a section, in the line and across.
        std::optional<std::size_t> r1, r2;
        for (const std::size_t a : band.additions) {
            const network::Section &section = branch.sections[band.slots[a].section];
            if (section.parts[1].name.empty())
                (section.placement == network::Section::Placement::Series ? r1 : r2) = band.parts[a];
        }
        if (r1 && r2)
            band.pad = PadTie{*r1, *r2, model.network->branches[b].load.resistance};
        const int sections = ownSections(branch);
        for (std::size_t k = 0; k < n; ++k) {
            const Complex z = network::impedance(branch.load, j.omega[k]);
            const double scale = 1 / std::norm(z);
            band.yr.push_back(z.real() * scale);
            band.yi.push_back(-z.imag() * scale);
            const Complex p = acoustic ? Complex{sound.hr[b * n + k], sound.hi[b * n + k]} : Complex(branch.polarity);
            band.pr.push_back(p.real());
            band.pi.push_back(p.imag());
            const std::optional<Complex> target = alignmentTarget(branch.role, sections, model.crossovers, grid[k]);
            const bool known = !std::isnan(z.real() + z.imag() + p.real() + p.imag());
            const double targetDb = target ? network::magnitudeDb(*target) : kNone;
            const bool judged = k < onGrid && known && targetDb > kLowestTargetDb &&
                                (!acoustic || inCrossoverRegion(grid[k], model.crossovers));
            // Electrically an attenuator's loss moves the target; acoustically the output has the driver's sound.
            band.targetDb.push_back(judged ? targetDb + level + (acoustic ? 0.0 : offsetDb[b][k]) : kNone);
            band.stopSide.push_back(acoustic && beyondTypedFrequency(branch.role, grid[k], model.crossovers));
            // Where it meets a neighbour: the woofer at the lowest typed frequency,
            // the tweeter at the highest, a midrange at both.
            const bool meets = k >= onGrid && ((grid[k] == f1 && branch.role != network::Role::Tweeter) ||
                                               (grid[k] == f2 && branch.role != network::Role::Woofer));
            if (meets && known && target) {
                // The slope by the level's own form, over a 1/100 octave either side.
                const double step = std::exp2(1.0 / 100);
                const auto above = alignmentTarget(branch.role, sections, model.crossovers, grid[k] * step);
                const auto below = alignmentTarget(branch.role, sections, model.crossovers, grid[k] / step);
                const double slope = (network::magnitudeDb(*above) - network::magnitudeDb(*below)) * 50;
                j.crossings.push_back({j.bands.size(), k, targetDb + level, slope});
            }
            if (!known) {
                band.yr.back() = 1, band.yi.back() = 0, band.pr.back() = 1, band.pi.back() = 0;
                everyBand[k] = 0;
            }
            if (target) {
                const double moved = level + (acoustic ? 0.0 : offsetDb[b][k]);
                const Complex t = *target * double(branch.polarity) * std::pow(10.0, moved / 20);
                sumRe[k] += t.real();
                sumIm[k] += t.imag();
            } else {
                everyBand[k] = 0;
            }
        }
        for (std::size_t a = 0; a < band.parts.size(); ++a) {
            j.column[band.parts[a]] = j.parts.size();
            j.parts.push_back(band.parts[a]);
            // The branch's own fit knows each part's ideal value; where it has none, the value itself.
            double ideal = loaded.branches[b].sections[band.slots[a].section].parts[band.slots[a].slot].value;
            if (fitted != targets.end())
                if (const auto p = std::ranges::find(fitted->parts, band.parts[a]); p != fitted->parts.end())
                    ideal = fitted->ideal[std::size_t(p - fitted->parts.begin())];
            j.ideal.push_back(ideal);
        }
        j.bands.push_back(std::move(band));
    }
    for (std::size_t k = 0; k < n; ++k) {
        const bool inRegion = k < onGrid && grid[k] >= f1 / 4 && grid[k] <= f2 * 4;
        const double sumDb = levelDb(sumRe[k], sumIm[k]);
        j.sumTargetDb.push_back(inRegion && everyBand[k] && j.bands.size() > 1 && std::isfinite(sumDb) ? sumDb : kNone);
    }
    return j;
}

// The corrected values of every band at once: the joint least squares from
// the calculator's values and from each band's own best (fitBranch on its
// acoustic target alone, itself from several spread starts), the better by
// the joint measure; the calculator's own where neither does better. False when stopped.
bool fitJoint(const JointTarget &j, const std::vector<double> &computed, std::vector<double> &values,
              std::stop_token stop)
{
    double bestCost = jointMeasure(j, computed).fitted();
    std::vector<double> best = computed;
    for (const std::vector<double> *from : std::array<const std::vector<double> *, 2>{&values, &computed}) {
        std::vector<double> fitted = *from;
        const std::optional<double> cost = jointLeastSquares(j, fitted, stop);
        if (!cost)
            return false;
        if (*cost < bestCost) {
            bestCost = *cost;
            best = std::move(fitted);
        }
    }
    values = std::move(best);
    return true;
}

// The best combination by the joint measure's largest deviation: from the
// rounded values, block by block (each band's filter, each band's
// additions), every combination of the block's candidates with the others
// held, the best kept, round after round until none improves. Never worse
// than the rounded values it starts from. False when stopped.
bool searchJoint(const JointTarget &j, const std::vector<double> &corrected, Series series, std::vector<double> &best,
                 std::stop_token stop)
{
    const std::size_t n = j.omega.size();
    std::vector<BandOutput> outputs(j.bands.size());
    std::vector<double> ownLargest(j.bands.size(), 0.0);
    auto bandLargest = [&](const JointBand &band, const BandOutput &o, std::span<const double> values, double bound) {
        double largest = band.pad ? std::abs(padMismatchDb(*band.pad, values)) : 0.0;
        for (std::size_t k = 0; k < n && largest <= bound; ++k)
            if (!std::isnan(band.targetDb[k]))
                largest = std::max(largest, bandDeviation(band, o, k));
        return largest;
    };
    // The largest deviation with band `changed`'s output `trial` in place of its own.
    auto measureWith = [&](std::size_t changed, const BandOutput &trial, std::span<const double> values, double bound) {
        double largest = 0;
        for (std::size_t b = 0; b < j.bands.size(); ++b)
            if (b != changed)
                largest = std::max(largest, ownLargest[b]);
        if (largest > bound)
            return largest;
        largest = std::max(largest, bandLargest(j.bands[changed], trial, values, bound));
        largest = std::max(largest, kShiftWeight * largestShift(j, [&](std::size_t b) -> const BandOutput & {
                                        return b == changed ? trial : outputs[b];
                                    }));
        for (std::size_t k = 0; k < n && largest <= bound; ++k) {
            if (std::isnan(j.sumTargetDb[k]))
                continue;
            double sr = trial.hr[k], si = trial.hi[k];
            for (std::size_t b = 0; b < j.bands.size(); ++b)
                if (b != changed)
                    sr += outputs[b].hr[k], si += outputs[b].hi[k];
            largest = std::max(largest, std::abs(levelDb(sr, si) - j.sumTargetDb[k]));
        }
        return largest;
    };
    for (std::size_t b = 0; b < j.bands.size(); ++b) {
        outputOf(j.bands[b], j.omega, best, false, outputs[b]);
        ownLargest[b] = bandLargest(j.bands[b], outputs[b], best, std::numeric_limits<double>::infinity());
    }
    double bound = j.bands.empty() ? 0 : measureWith(0, outputs[0], best, std::numeric_limits<double>::infinity());

    // The blocks: per band its filter's parts, then its additions'.
    struct Block {
        std::size_t band;
        std::vector<std::size_t> parts;             // part indices
        std::vector<std::vector<double>> candidates; // per part
    };
    std::vector<Block> blocks;
    for (std::size_t b = 0; b < j.bands.size(); ++b) {
        const JointBand &band = j.bands[b];
        Block own{b, {}, {}}, added{b, {}, {}};
        for (std::size_t a = 0; a < band.parts.size(); ++a) {
            const std::size_t i = band.parts[a];
            const double ideal = j.ideal[j.column[i]];
            std::vector<double> around = candidatesAround(corrected[i], series);
            std::erase_if(around, [&](double v) { return !withinReach(v, ideal); });
            if (around.empty())
                around.push_back(nearestStandard(corrected[i], series).value);
            Block &block = std::ranges::find(band.additions, a) != band.additions.end() ? added : own;
            block.parts.push_back(i);
            block.candidates.push_back(std::move(around));
        }
        for (Block *block : {&own, &added})
            if (!block->parts.empty())
                blocks.push_back(std::move(*block));
    }
    BandOutput trialOutput;
    std::vector<double> trial = best;
    for (int round = 0; round < 6; ++round) {
        bool improved = false;
        for (const Block &block : blocks) {
            const JointBand &band = j.bands[block.band];
            trial = best;
            std::vector<double> blockBest;
            std::vector<std::size_t> choice(block.parts.size(), 0);
            for (;;) {
                if (stop.stop_requested())
                    return false;
                for (std::size_t p = 0; p < block.parts.size(); ++p)
                    trial[block.parts[p]] = block.candidates[p][choice[p]];
                outputOf(band, j.omega, trial, false, trialOutput);
                if (const double error = measureWith(block.band, trialOutput, trial, bound); error < bound) {
                    bound = error;
                    blockBest.clear();
                    for (const std::size_t i : block.parts)
                        blockBest.push_back(trial[i]);
                }
                std::size_t p = 0;
                while (p < choice.size() && ++choice[p] == block.candidates[p].size())
                    choice[p++] = 0;
                if (p == choice.size())
                    break;
            }
            if (blockBest.empty())
                continue;
            for (std::size_t p = 0; p < block.parts.size(); ++p)
                best[block.parts[p]] = blockBest[p];
            outputOf(band, j.omega, best, false, outputs[block.band]);
            ownLargest[block.band] = bandLargest(band, outputs[block.band], best, std::numeric_limits<double>::infinity());
            improved = true;
        }
        if (!improved)
            break;
    }
    return true;
}

network::Network withValues(network::Network circuit, const std::vector<PartPlace> &places,
                            std::span<const double> values)
{
    for (std::size_t i = 0; i < places.size(); ++i)
        circuit.branches[places[i].branch].sections[places[i].section].parts[places[i].slot].value = values[i];
    return circuit;
}

// The crossing's phase difference and the null of the pair with the upper
// band's polarity reversed (crossingFigures).
CrossingFigures figuresAt(const network::Network &circuit, std::size_t lower, std::size_t upper, double at)
{
    constexpr std::size_t kPoints = 81; // an octave either side, the crossing in the middle
    std::vector<double> frequencies(kPoints);
    network::logFrequencies(frequencies, at / 2, at * 2);
    frequencies[kPoints / 2] = at;
    network::CircuitResponse r;
    network::respond(circuit, frequencies, r);
    auto output = [&](std::size_t b, std::size_t k) { return Complex{r.hr[b * r.n + k], r.hi[b * r.n + k]}; };
    const Complex l = output(lower, kPoints / 2), u = output(upper, kPoints / 2);
    double deepest = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < kPoints; ++k)
        if (const double norm = std::norm(output(lower, k) - output(upper, k)); norm == norm)
            deepest = std::min(deepest, norm);
    const double reference = std::norm(l + u);
    const double nullDb = 10 * std::log10(deepest / reference);
    return {network::phaseDegrees(l / u), std::max(std::isnan(nullDb) ? 0.0 : nullDb, kDeepestNullDb)};
}

PartSet setOf(const SheetModel &model, const network::Network &loaded, const std::vector<PartPlace> &places,
              const std::vector<BranchTarget> &targets, const JointTarget &joint, bool acoustic,
              std::span<const double> values)
{
    PartSet set{0, {}};
    double squares = 0;
    std::size_t points = 0;
    for (const BranchTarget &t : targets) {
        set.errorDb = std::max(set.errorDb, largestDeviation(t, values));
        squares += squaresOf(t, values);
        points += t.omega.size() * ((t.transferDb.empty() ? 0 : 1) + (t.impedanceDb.empty() ? 0 : 1));
    }
    set.rmsDb = points > 0 ? std::sqrt(squares / double(points)) : 0;
    if (!joint.bands.empty()) {
        // Each band's and the sum's own largest deviation, from one output of each band.
        std::vector<BandOutput> outputs(joint.bands.size());
        for (std::size_t b = 0; b < joint.bands.size(); ++b) {
            outputOf(joint.bands[b], joint.omega, values, false, outputs[b]);
            double largest = 0;
            for (std::size_t k = 0; k < joint.omega.size(); ++k)
                if (!std::isnan(joint.bands[b].targetDb[k]))
                    largest = std::max(largest, bandDeviation(joint.bands[b], outputs[b], k));
            set.bandErrorDb.push_back(largest);

        }
        std::optional<double> sum;
        for (std::size_t k = 0; k < joint.omega.size(); ++k)
            if (!std::isnan(joint.sumTargetDb[k])) {
                double sr = 0, si = 0;
                for (const BandOutput &o : outputs)
                    sr += o.hr[k], si += o.hi[k];
                sum = std::max(sum.value_or(0), std::abs(levelDb(sr, si) - joint.sumTargetDb[k]));
            }
        set.sumErrorDb = sum;
        if (acoustic) {
            const JointMeasure measure = jointMeasure(joint, values);
            set.errorDb = measure.largest;
            set.rmsDb = measure.points > 0 ? std::sqrt(measure.squares / double(measure.points)) : 0;
            set.crossingShift = measure.shift;
        }
    }
    const network::Network circuit = withValues(loaded, places, values);
    // The lowest impedance the amplifier sees on the sheet's axis.
    network::CircuitResponse r;
    network::respond(circuit, network::sheetFrequencies(), r);
    for (std::size_t k = 0; k < r.n; ++k)
        if (const double ohms = 1 / std::hypot(r.ar[k], r.ai[k]); ohms == ohms)
            if (!set.lowestImpedance || ohms < set.lowestImpedance->ohms)
                set.lowestImpedance = LowestImpedance{ohms, network::sheetFrequencies()[k]};
    if (model.purpose != CircuitPurpose::Crossover || model.crossovers.empty())
        return set;
    std::vector<std::size_t> bands(circuit.branches.size());
    std::iota(bands.begin(), bands.end(), std::size_t{0});
    std::ranges::stable_sort(bands, {}, [&](std::size_t b) { return int(circuit.branches[b].role); });
    for (std::size_t i = 0; i + 1 < bands.size(); ++i) {
        const std::optional<Crossing> c = crossing(circuit, bands[i], bands[i + 1],
                                                   model.crossovers[std::min(i, model.crossovers.size() - 1)]);
        set.crossings.push_back(c);
        set.crossingFigures.push_back(c ? std::optional(figuresAt(circuit, bands[i], bands[i + 1], c->frequency))
                                        : std::nullopt);
    }
    return set;
}

} // namespace

std::optional<PartsFit> fitParts(const SheetModel &model, const network::Network &loaded, Series series,
                                 std::stop_token stop, std::optional<double> targetLevel)
{
    if (!model.network || !sameShape(*model.network, loaded))
        return std::nullopt;
    const std::vector<PartPlace> places = namedParts(*model.network);
    std::vector<double> computed;
    for (const PartPlace &p : places)
        computed.push_back(model.network->branches[p.branch].sections[p.section].parts[p.slot].value);
    const network::Network start = withValues(loaded, places, computed);
    const bool acoustic = model.purpose == CircuitPurpose::Crossover && targetLevel &&
                          std::ranges::all_of(loaded.branches, [](const network::Branch &b) {
                              return b.load.driver && b.load.driver->hasSoundLevel();
                          });

    // What each band's transfer target is moved by: acoustic, the target level
    // less the driver's sound (what the evaluator makes of 1 V on it);
    // electrical, an attenuator's loss at its start values into the nominal resistance.
    const std::vector<double> grid = fitGrid();
    std::vector<std::vector<double>> offsetDb(loaded.branches.size(), std::vector<double>(grid.size(), 0.0));
    if (acoustic) {
        network::Network bare = start;
        for (network::Branch &branch : bare.branches)
            branch.sections.clear();
        network::CircuitResponse sound;
        network::respond(bare, grid, sound);
        for (std::size_t b = 0; b < loaded.branches.size(); ++b)
            for (std::size_t k = 0; k < grid.size(); ++k)
                offsetDb[b][k] = *targetLevel - network::magnitudeDb({sound.hr[b * grid.size() + k], sound.hi[b * grid.size() + k]});
    } else {
        for (std::size_t b = 0; b < loaded.branches.size(); ++b) {
            const network::Branch &branch = model.network->branches[b];
            double r1 = 0, r2 = std::numeric_limits<double>::infinity();
            for (const network::Section &section : branch.sections)
                if (isAddition(section) && section.parts[1].name.empty())
                    (section.placement == network::Section::Placement::Series ? r1 : r2) = section.parts[0].value;
            const double across = r2 * branch.load.resistance / (r2 + branch.load.resistance);
            if (r1 > 0)
                std::ranges::fill(offsetDb[b], 20 * std::log10(across / (r1 + across)));
        }
    }
    const std::vector<BranchTarget> targets = targetsOf(model, start, places, &offsetDb, acoustic);
    const JointTarget joint = jointTargetOf(model, start, places, targets, acoustic, acoustic ? *targetLevel : 0.0,
                                            offsetDb);

    std::vector<double> corrected = computed;
    for (const BranchTarget &t : targets)
        if (!fitBranch(t, corrected, stop))
            return std::nullopt;
    if (acoustic && !fitJoint(joint, computed, corrected, stop))
        return std::nullopt;

    std::vector<double> rounded(corrected.size());
    std::ranges::transform(corrected, rounded.begin(), [&](double v) { return nearestStandard(v, series).value; });
    // Judged electrically, a branch's response depends on its own parts alone,
    // and a set's error is the largest of its branches': the best set is each
    // branch's best. Acoustically the sum ties the bands together.
    std::vector<double> best = rounded;
    if (series != Series::Exact) {
        if (acoustic) {
            if (!searchJoint(joint, corrected, series, best, stop))
                return std::nullopt;
        } else {
            for (const BranchTarget &t : targets)
                if (!searchBranch(t, corrected, series, best, stop))
                    return std::nullopt;
        }
    }

    PartsFit fit;
    fit.acoustic = acoustic;
    fit.smallestTypedImpedance = std::numeric_limits<double>::infinity();
    for (const network::Branch &branch : model.network->branches)
        fit.smallestTypedImpedance = std::min(fit.smallestTypedImpedance, branch.load.resistance);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const PartPlace &p = places[i];
        fit.parts.push_back({model.network->branches[p.branch].sections[p.section].parts[p.slot].name, computed[i],
                             corrected[i], nearestStandard(corrected[i], series), best[i]});
    }
    for (const JointBand &band : joint.bands)
        fit.bands.push_back(loaded.branches[band.branch].role);
    fit.computed = setOf(model, loaded, places, targets, joint, acoustic, computed);
    fit.corrected = setOf(model, loaded, places, targets, joint, acoustic, corrected);
    fit.rounded = setOf(model, loaded, places, targets, joint, acoustic, rounded);
    fit.best = setOf(model, loaded, places, targets, joint, acoustic, best);
    // A stop asked for while the sets were judged leaves nothing behind either.
    if (stop.stop_requested())
        return std::nullopt;
    return fit;
}

} // namespace zp
