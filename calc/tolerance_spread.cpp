#include "calc/tolerance_spread.h"

#include "calc/circuit_response.h"
#include "calc/fast_math.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace zp {

std::uint64_t SplitMix64::next()
{
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

double SplitMix64::symmetric() { return double(next() >> 11) * 0x1p-52 - 1.0; }

std::size_t nearestRank(int percent, std::size_t count)
{
    const std::size_t rank = (std::size_t(percent) * count + 99) / 100;
    return std::clamp<std::size_t>(rank, 1, count);
}

namespace {

constexpr double kDecibelsPerNeper = 10.0 / std::numbers::ln10; // of a squared magnitude
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// A part of the working copy, its value as designed and its tolerance.
struct VariedPart {
    network::Part *part;
    double value, fraction;
};

double fractionOf(network::PartKind kind, const PartTolerances &t)
{
    switch (kind) {
    case network::PartKind::Coil:
        return t.coilPercent / 100;
    case network::PartKind::Capacitor:
        return t.capacitorPercent / 100;
    case network::PartKind::Resistor:
        break;
    }
    return t.resistorPercent / 100;
}

// The a-th and b-th smallest (0-based, a ≤ b) of the values, which it reorders.
std::pair<double, double> ranked(std::span<double> values, std::size_t a, std::size_t b)
{
    std::nth_element(values.begin(), values.begin() + a, values.end());
    const double atA = values[a]; // before the second pick reorders what follows it
    std::nth_element(values.begin() + a, values.begin() + b, values.end());
    return {atA, values[b]};
}

} // namespace

std::optional<ToleranceSpread> toleranceSpread(const network::Network &circuit, std::span<const double> frequencies,
                                               const SpreadSettings &settings, std::stop_token stop)
{
    const std::size_t n = frequencies.size(), branches = circuit.branches.size(), builds = settings.builds;
    if (builds < 2)
        return std::nullopt;

    // The builds change the parts of a copy in place, the unnamed fillers of a
    // section (0 Ohm) aside; the response keeps its arrays between them.
    network::Network build = circuit;
    std::vector<VariedPart> parts;
    for (network::Branch &branch : build.branches)
        for (network::Section &section : branch.sections)
            for (network::Part &part : section.parts)
                if (!part.name.empty())
                    parts.push_back({&part, part.value, fractionOf(part.kind, settings.tolerances)});

    std::vector<std::size_t> pairRange;
    for (std::size_t k = 0; k < n; ++k)
        if (frequencies[k] >= kPairLowest && frequencies[k] <= kPairHighest)
            pairRange.push_back(k);

    // Per row (a branch's frequency, then the sum's) the builds side by side,
    // for picking their percentiles: a branch's 1/|H|², the sum's |S|². Both
    // are picked without a logarithm, which keeps their order (reversed for
    // 1/|H|²).
    const std::size_t rows = (branches + 1) * n;
    std::vector<double> values(rows * builds);
    std::vector<double> previousSum(n);
    std::vector<double> pairFigures; // the largest ratio of the sums' |S|² per pair, as its natural logarithm
    pairFigures.reserve(builds / 2);
    network::CircuitResponse r;
    SplitMix64 random(settings.seed);

    for (std::size_t j = 0; j < builds; ++j) {
        if (stop.stop_requested())
            return std::nullopt;
        for (const VariedPart &p : parts)
            p.part->value = p.value * (1.0 + p.fraction * random.symmetric());
        network::respond(build, frequencies, r);

        for (std::size_t i = 0; i < branches * n; ++i)
            values[i * builds + j] = r.oneOverNorm[i];
        double *const sums = values.data() + branches * n * builds;
        for (std::size_t k = 0; k < n; ++k)
            sums[k * builds + j] = r.sr[k] * r.sr[k] + r.si[k] * r.si[k];

        if (j % 2 == 0) {
            for (const std::size_t k : pairRange)
                previousSum[k] = sums[k * builds + j];
        } else {
            double largest = 1.0, smallest = 1.0;
            bool any = false;
            for (const std::size_t k : pairRange) {
                const double ratio = sums[k * builds + j] / previousSum[k];
                if (std::isnan(ratio))
                    continue;
                largest = std::max(largest, ratio);
                smallest = std::min(smallest, ratio);
                any = true;
            }
            if (any)
                pairFigures.push_back(std::max(std::log(largest), -std::log(smallest)));
        }
    }

    ToleranceSpread s;
    s.n = n;
    s.branches = branches;
    s.builds = builds;
    s.lowDecibels.resize(branches * n);
    s.highDecibels.resize(branches * n);
    s.sumLowDecibels.resize(n);
    s.sumHighDecibels.resize(n);
    // 0-based positions of the percentiles among the sorted levels; a
    // branch's 1/|H|² runs the other way, so its low level is high in them.
    const std::size_t low = nearestRank(kLowPercentile, builds) - 1, high = nearestRank(kHighPercentile, builds) - 1;
    const auto isMissing = [&](std::size_t i) { return !r.missing.empty() && r.missing[i]; };
    for (std::size_t i = 0; i < branches * n; ++i) {
        if (isMissing(i)) {
            s.lowDecibels[i] = s.highDecibels[i] = kNone;
            continue;
        }
        const auto [atHigh, atLow] = ranked({values.data() + i * builds, builds}, builds - 1 - high, builds - 1 - low);
        s.lowDecibels[i] = -kDecibelsPerNeper * fast::ln(atLow);
        s.highDecibels[i] = -kDecibelsPerNeper * fast::ln(atHigh);
    }
    for (std::size_t k = 0; k < n; ++k) {
        bool missing = false;
        for (std::size_t b = 0; b < branches; ++b)
            missing |= isMissing(b * n + k);
        if (missing) {
            s.sumLowDecibels[k] = s.sumHighDecibels[k] = kNone;
            continue;
        }
        const auto [atLow, atHigh] = ranked({values.data() + (branches * n + k) * builds, builds}, low, high);
        s.sumLowDecibels[k] = kDecibelsPerNeper * fast::ln(atLow);
        s.sumHighDecibels[k] = kDecibelsPerNeper * fast::ln(atHigh);
    }
    if (!pairFigures.empty()) {
        const std::size_t rank = nearestRank(kPairPercentile, pairFigures.size()) - 1;
        std::nth_element(pairFigures.begin(), pairFigures.begin() + rank, pairFigures.end());
        s.pairMatchDb = kDecibelsPerNeper * pairFigures[rank];
    }
    return s;
}

} // namespace zp
