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

    // Per row (a branch's frequency, then the sum's; or the impedance's) the
    // builds side by side, for picking their percentiles: a branch's 1/|H|²,
    // the sum's |S|², the admittance's |A|². Each is picked without a
    // logarithm or a root, which keep their order (reversed for 1/|H|² and
    // |A|²). The pair compares the last rows: the sums, or the admittances.
    const bool impedance = settings.of == SpreadOf::Impedance;
    const std::size_t levelRows = impedance ? 0 : branches * n;
    std::vector<double> values((levelRows + n) * builds);
    double *const compared = values.data() + levelRows * builds;
    std::vector<double> previous(n);
    std::vector<double> pairFigures; // the largest ratio of the compared squares per pair, as its natural logarithm
    pairFigures.reserve(builds / 2);
    network::CircuitResponse r;
    SplitMix64 random(settings.seed);

    for (std::size_t j = 0; j < builds; ++j) {
        if (stop.stop_requested())
            return std::nullopt;
        for (const VariedPart &p : parts)
            p.part->value = p.value * (1.0 + p.fraction * random.symmetric());
        network::respond(build, frequencies, r);

        for (std::size_t i = 0; i < levelRows; ++i)
            values[i * builds + j] = r.oneOverNorm[i];
        const std::vector<double> &re = impedance ? r.ar : r.sr, &im = impedance ? r.ai : r.si;
        for (std::size_t k = 0; k < n; ++k)
            compared[k * builds + j] = re[k] * re[k] + im[k] * im[k];

        if (j % 2 == 0) {
            for (const std::size_t k : pairRange)
                previous[k] = compared[k * builds + j];
        } else {
            double largest = 1.0, smallest = 1.0;
            bool any = false;
            for (const std::size_t k : pairRange) {
                const double ratio = compared[k * builds + j] / previous[k];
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
    // 0-based positions of the percentiles among the sorted values; 1/|H|²
    // and |A|² run the other way, so their low level is high in them.
    const std::size_t low = nearestRank(kLowPercentile, builds) - 1, high = nearestRank(kHighPercentile, builds) - 1;
    const auto isMissing = [&](std::size_t i) { return !r.missing.empty() && r.missing[i]; };
    const auto anyMissing = [&](std::size_t k) {
        bool missing = false;
        for (std::size_t b = 0; b < branches; ++b)
            missing |= isMissing(b * n + k);
        return missing;
    };
    s.lowDecibels.resize(levelRows);
    s.highDecibels.resize(levelRows);
    for (std::size_t i = 0; i < levelRows; ++i) {
        if (isMissing(i)) {
            s.lowDecibels[i] = s.highDecibels[i] = kNone;
            continue;
        }
        const auto [atHigh, atLow] = ranked({values.data() + i * builds, builds}, builds - 1 - high, builds - 1 - low);
        s.lowDecibels[i] = -kDecibelsPerNeper * fast::ln(atLow);
        s.highDecibels[i] = -kDecibelsPerNeper * fast::ln(atHigh);
    }
    std::vector<double> &lows = impedance ? s.lowOhms : s.sumLowDecibels, &highs = impedance ? s.highOhms : s.sumHighDecibels;
    lows.resize(n);
    highs.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        if (anyMissing(k)) {
            lows[k] = highs[k] = kNone;
            continue;
        }
        const std::span<double> row{compared + k * builds, builds};
        if (impedance) {
            const auto [atHigh, atLow] = ranked(row, builds - 1 - high, builds - 1 - low);
            lows[k] = 1 / std::sqrt(atLow);
            highs[k] = 1 / std::sqrt(atHigh);
        } else {
            const auto [atLow, atHigh] = ranked(row, low, high);
            lows[k] = kDecibelsPerNeper * fast::ln(atLow);
            highs[k] = kDecibelsPerNeper * fast::ln(atHigh);
        }
    }
    if (!pairFigures.empty()) {
        const std::size_t rank = nearestRank(kPairPercentile, pairFigures.size()) - 1;
        std::nth_element(pairFigures.begin(), pairFigures.begin() + rank, pairFigures.end());
        s.pairMatchDb = kDecibelsPerNeper * pairFigures[rank];
    }
    return s;
}

} // namespace zp
