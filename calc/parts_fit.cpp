#include "calc/parts_fit.h"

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

// Where a named part stands in the circuit.
struct PartPlace {
    std::size_t branch, section, slot;
};

std::vector<PartPlace> namedParts(const network::Network &circuit)
{
    std::vector<PartPlace> places;
    for (std::size_t b = 0; b < circuit.branches.size(); ++b)
        for (std::size_t s = 0; s < circuit.branches[b].sections.size(); ++s)
            for (std::size_t p = 0; p < 2; ++p)
                if (!circuit.branches[b].sections[s].parts[p].name.empty())
                    places.push_back({b, s, p});
    return places;
}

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
    std::vector<double> omega;
    std::vector<Complex> load;
    std::vector<double> transferDb, impedanceDb;  // per frequency; empty where it is not aimed at
    std::vector<double> ideal;                    // per part of `parts`: the value that meets the target into
                                                  // the nominal resistance (the computed one but for a midrange)
};

// A section's parts in series, as values for one evaluation.
struct Rung {
    bool series;
    double resistance, inductance, capacitance; // Ohm, mH, µF; capacitance 0: none
};

std::vector<Rung> rungsOf(const BranchTarget &t, std::span<const double> values)
{
    std::vector<Rung> rungs;
    rungs.reserve(t.ladder.sections.size());
    for (std::size_t s = 0; s < t.ladder.sections.size(); ++s) {
        const network::Section &section = t.ladder.sections[s];
        Rung rung{section.placement == network::Section::Placement::Series, 0, 0, 0};
        for (std::size_t p = 0; p < 2; ++p) {
            const int index = t.valueIndex[s][p];
            const double value = index < 0 ? section.parts[p].value : values[std::size_t(index)];
            switch (section.parts[p].kind) {
            case network::PartKind::Coil:
                rung.inductance += value;
                break;
            case network::PartKind::Capacitor:
                rung.capacitance = rung.capacitance > 0 ? rung.capacitance * value / (rung.capacitance + value) : value;
                break;
            case network::PartKind::Resistor:
                rung.resistance += value;
                break;
            }
        }
        rungs.push_back(rung);
    }
    return rungs;
}

// The deviations from the target at frequency k: the transfer's and the
// impedance's, dB, each where it is aimed at. Walks the ladder from the
// driver back with its voltage 1, as network::evaluate does.
template <class Out>
void deviationsAt(const BranchTarget &t, const std::vector<Rung> &rungs, std::size_t k, Out &&out)
{
    const double omega = t.omega[k];
    Complex v = 1.0, i = 1.0 / t.load[k];
    for (auto r = rungs.rbegin(); r != rungs.rend(); ++r) {
        double x = omega * r->inductance * 1e-3;
        if (r->capacitance > 0)
            x -= 1e6 / (omega * r->capacitance);
        const Complex z{r->resistance, x};
        if (r->series)
            v += i * z;
        else
            i += v / z;
    }
    if (!t.transferDb.empty())
        out(-10 * std::log10(std::norm(v)) - t.transferDb[k]);
    if (!t.impedanceDb.empty())
        out(10 * std::log10(std::norm(v) / std::norm(i)) - t.impedanceDb[k]);
}

void residuals(const BranchTarget &t, std::span<const double> values, std::vector<double> &out)
{
    out.clear();
    const std::vector<Rung> rungs = rungsOf(t, values);
    for (std::size_t k = 0; k < t.omega.size(); ++k)
        deviationsAt(t, rungs, k, [&](double d) { out.push_back(d); });
}

// The largest deviation over the branch's frequencies; it stops as soon as it
// passes `bound`, which it then returns a value above.
double largestDeviation(const BranchTarget &t, std::span<const double> values,
                        double bound = std::numeric_limits<double>::infinity())
{
    const std::vector<Rung> rungs = rungsOf(t, values);
    double largest = 0;
    for (std::size_t k = 0; k < t.omega.size() && largest <= bound; ++k)
        deviationsAt(t, rungs, k, [&](double d) { largest = std::max(largest, std::abs(d)); });
    return largest;
}

// The targets of the circuit's branches that have one.
std::vector<BranchTarget> targetsOf(const SheetModel &model, const network::Network &loaded,
                                    const std::vector<PartPlace> &places)
{
    const network::Network &nominal = *model.network;
    std::vector<double> grid;
    for (int k = 0;; ++k) {
        const double f = network::kLowestFrequency * std::exp2(k / kPointsPerOctave);
        if (f > network::kHighestFrequency)
            break;
        grid.push_back(f);
    }

    std::vector<BranchTarget> targets;
    for (std::size_t b = 0; b < loaded.branches.size(); ++b) {
        const network::Branch &branch = loaded.branches[b];
        const network::Branch &nominalBranch = nominal.branches[b];
        const int sections = int(branch.sections.size());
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

        BranchTarget t{b, branch, {}, {}, {}, {}, {}, {}, {}};
        t.valueIndex.assign(branch.sections.size(), {-1, -1});
        for (std::size_t i = 0; i < places.size(); ++i)
            if (places[i].branch == b) {
                t.valueIndex[places[i].section][places[i].slot] = int(i);
                if (branch.sections[places[i].section].parts[places[i].slot].value > 0)
                    t.parts.push_back(i);
            }
        for (const std::size_t i : t.parts) {
            const network::Section &section = nominalBranch.sections[places[i].section];
            const network::Part &part = section.parts[places[i].slot];
            t.ideal.push_back(model.purpose == CircuitPurpose::Crossover && branch.role == network::Role::Midrange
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
        for (const double f : grid) {
            const double omega = 2 * std::numbers::pi * f;
            const Complex z = network::impedance(branch.load, omega);
            const double level = transfer ? transfer(f) : kNone;
            // A crossover's band is judged where its target is above −30 dB.
            const bool outOfBand = model.purpose == CircuitPurpose::Crossover && !(level > kLowestTargetDb);
            if (std::isnan(z.real()) || std::isnan(z.imag()) || outOfBand || f < from)
                continue;
            t.omega.push_back(omega);
            t.load.push_back(z);
            if (transfer)
                t.transferDb.push_back(level);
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

constexpr std::size_t kMostPartsInABranch = 4;

// How far a corrected part may stray from its ideal value, as a factor either
// way: a driver whose own impedance does a part's work drives that part
// towards nothing (or an open circuit towards infinity), and a part ten times
// off is another circuit rather than a correction.
constexpr double kFarthestFactor = 10;

// Levenberg–Marquardt on the logarithms of the branch's part values (they
// stay positive, and a step means the same for a coil of 0.1 mH and of 10 mH),
// from the values given, with a forward-difference Jacobian; a step that
// would leave kFarthestFactor is cut at its edge. The sum of the squared
// deviations it reached; none when stopped.
std::optional<double> leastSquares(const BranchTarget &t, std::vector<double> &values, std::stop_token stop)
{
    const std::size_t n = t.parts.size();
    auto withinReach = [&](std::size_t j, double value) {
        return std::clamp(value, t.ideal[j] / kFarthestFactor, t.ideal[j] * kFarthestFactor);
    };
    for (std::size_t j = 0; j < n; ++j)
        values[t.parts[j]] = withinReach(j, values[t.parts[j]]);
    std::vector<double> trial = values, r, shifted;
    auto costOf = [&](const std::vector<double> &v) {
        residuals(t, v, r);
        return std::inner_product(r.begin(), r.end(), r.begin(), 0.0);
    };
    double cost = costOf(values);
    double damping = 1e-3;
    constexpr double kStep = 1e-6;
    std::vector<std::vector<double>> jacobian(n);
    for (int iteration = 0; iteration < 200 && cost > 1e-24; ++iteration) {
        if (stop.stop_requested())
            return std::nullopt;
        residuals(t, values, r);
        const std::vector<double> base = r;
        for (std::size_t j = 0; j < n; ++j) {
            trial = values;
            trial[t.parts[j]] *= std::exp(kStep);
            residuals(t, trial, shifted);
            jacobian[j].resize(base.size());
            for (std::size_t k = 0; k < base.size(); ++k)
                jacobian[j][k] = (shifted[k] - base[k]) / kStep;
        }
        std::array<std::array<double, kMostPartsInABranch>, kMostPartsInABranch> normal{};
        std::array<double, kMostPartsInABranch> gradient{};
        for (std::size_t i = 0; i < n; ++i) {
            gradient[i] = -std::inner_product(jacobian[i].begin(), jacobian[i].end(), base.begin(), 0.0);
            for (std::size_t j = 0; j < n; ++j)
                normal[i][j] = std::inner_product(jacobian[i].begin(), jacobian[i].end(), jacobian[j].begin(), 0.0);
        }
        bool improved = false, converged = false;
        while (!improved && damping < 1e12) {
            auto damped = normal;
            std::array<double, kMostPartsInABranch> step = gradient;
            for (std::size_t i = 0; i < n; ++i)
                damped[i][i] += damping * std::max(normal[i][i], 1e-12);
            if (!solve(damped, step, n)) {
                damping *= 4;
                continue;
            }
            double largestStep = 0;
            trial = values;
            for (std::size_t i = 0; i < n; ++i) {
                const double s = std::clamp(step[i], -1.0, 1.0); // at most a factor e at once
                const double moved = withinReach(i, values[t.parts[i]] * std::exp(s));
                largestStep = std::max(largestStep, std::abs(std::log(moved / values[t.parts[i]])));
                trial[t.parts[i]] = moved;
            }
            const double trialCost = costOf(trial);
            if (trialCost < cost) { // (false for NaN)
                converged = largestStep < 1e-10 || cost - trialCost < 1e-15 * cost;
                values = trial;
                cost = trialCost;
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

// The branch's corrected values: least squares from the calculator's values,
// and where they differ (a midrange) also from the ideal ones into the nominal
// resistance (far from the calculator's when f2/f1 is small, where the
// deviations' landscape has more than one valley); the better of the two.
// False when stopped.
bool fitBranch(const BranchTarget &t, std::vector<double> &values, std::stop_token stop)
{
    if (t.parts.empty() || t.parts.size() > kMostPartsInABranch)
        return !stop.stop_requested();
    std::vector<double> fromIdeal = values;
    for (std::size_t j = 0; j < t.parts.size(); ++j)
        fromIdeal[t.parts[j]] = t.ideal[j];
    const bool twoStarts = fromIdeal != values;
    const std::optional<double> cost = leastSquares(t, values, stop);
    if (!cost)
        return false;
    if (!twoStarts)
        return true;
    const std::optional<double> idealCost = leastSquares(t, fromIdeal, stop);
    if (!idealCost)
        return false;
    if (*idealCost < *cost)
        values = fromIdeal;
    return true;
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

// Every combination of the candidates of the branch's parts, each judged by
// its largest deviation, stopping a combination as soon as it does worse than
// the best so far; `best` comes in as the rounded values. False when stopped.
bool searchBranch(const BranchTarget &t, const std::vector<double> &corrected, Series series,
                  std::vector<double> &best, std::stop_token stop)
{
    const std::size_t n = t.parts.size();
    if (n == 0)
        return true;
    std::vector<std::vector<double>> candidates;
    for (const std::size_t i : t.parts)
        candidates.push_back(candidatesAround(corrected[i], series));
    double bound = largestDeviation(t, best);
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

network::Network withValues(network::Network circuit, const std::vector<PartPlace> &places,
                            std::span<const double> values)
{
    for (std::size_t i = 0; i < places.size(); ++i)
        circuit.branches[places[i].branch].sections[places[i].section].parts[places[i].slot].value = values[i];
    return circuit;
}

PartSet setOf(const SheetModel &model, const network::Network &loaded, const std::vector<PartPlace> &places,
              const std::vector<BranchTarget> &targets, std::span<const double> values)
{
    PartSet set{0, {}};
    for (const BranchTarget &t : targets)
        set.errorDb = std::max(set.errorDb, largestDeviation(t, values));
    if (model.purpose != CircuitPurpose::Crossover || model.crossovers.empty())
        return set;
    const network::Network circuit = withValues(loaded, places, values);
    std::vector<std::size_t> bands(circuit.branches.size());
    std::iota(bands.begin(), bands.end(), std::size_t{0});
    std::ranges::stable_sort(bands, {}, [&](std::size_t b) { return int(circuit.branches[b].role); });
    for (std::size_t i = 0; i + 1 < bands.size(); ++i)
        set.crossings.push_back(crossing(circuit, bands[i], bands[i + 1],
                                         model.crossovers[std::min(i, model.crossovers.size() - 1)]));
    return set;
}

} // namespace

std::optional<PartsFit> fitParts(const SheetModel &model, const network::Network &loaded, Series series,
                                 std::stop_token stop)
{
    if (!model.network || !sameShape(*model.network, loaded))
        return std::nullopt;
    const std::vector<PartPlace> places = namedParts(*model.network);
    std::vector<double> computed;
    for (const PartPlace &p : places)
        computed.push_back(model.network->branches[p.branch].sections[p.section].parts[p.slot].value);
    const std::vector<BranchTarget> targets = targetsOf(model, withValues(loaded, places, computed), places);

    std::vector<double> corrected = computed;
    for (const BranchTarget &t : targets)
        if (!fitBranch(t, corrected, stop))
            return std::nullopt;

    std::vector<double> rounded(corrected.size());
    std::ranges::transform(corrected, rounded.begin(), [&](double v) { return nearestStandard(v, series).value; });
    // A branch's response depends on its own parts alone, and a set's error
    // is the largest of its branches': the best set is each branch's best.
    std::vector<double> best = rounded;
    if (series != Series::Exact)
        for (const BranchTarget &t : targets)
            if (!searchBranch(t, corrected, series, best, stop))
                return std::nullopt;

    PartsFit fit;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const PartPlace &p = places[i];
        fit.parts.push_back({model.network->branches[p.branch].sections[p.section].parts[p.slot].name, computed[i],
                             corrected[i], nearestStandard(corrected[i], series), best[i]});
    }
    fit.computed = setOf(model, loaded, places, targets, computed);
    fit.corrected = setOf(model, loaded, places, targets, corrected);
    fit.rounded = setOf(model, loaded, places, targets, rounded);
    fit.best = setOf(model, loaded, places, targets, best);
    // A stop asked for while the sets were judged leaves nothing behind either.
    if (stop.stop_requested())
        return std::nullopt;
    return fit;
}

} // namespace zp
