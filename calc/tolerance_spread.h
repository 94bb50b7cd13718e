// How far a built crossover may lie from its sheet: every part drawn within
// its kind's tolerance, many builds of the circuit evaluated, and per
// frequency the levels between which nine builds in ten fall (the band drawn
// around each curve), and how closely the two crossovers of a pair of
// speakers built from such parts match each other.
#pragma once

#include "calc/network.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

namespace zp {

// A part's tolerance by its kind, in per cent either side of its value (each
// under 100). A built part's value is value·(1 + t·u), u uniform in [−1, 1];
// a wound coil's wire resistance stays as wound.
struct PartTolerances {
    double coilPercent = 2, capacitorPercent = 5, resistorPercent = 5;
    bool operator==(const PartTolerances &) const = default;
};

// The program's own generator, written out (splitmix64) so that the builds,
// and with them the bands, are the same on every machine and library.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // Uniform in [−1, 1): the top 53 bits of the next number.
    double symmetric();

private:
    std::uint64_t state_;
};

inline constexpr std::uint64_t kSpreadSeed = 1;

// What is spread: each branch's level and the sum's, or for a circuit whose
// aim is the impedance the amplifier sees (the impedance compensation) that
// impedance.
enum class SpreadOf { Levels, Impedance };

struct SpreadSettings {
    PartTolerances tolerances;
    std::size_t builds = 1000; // at least 2
    std::uint64_t seed = kSpreadSeed;
    SpreadOf of = SpreadOf::Levels;
};

// The band's edges and the pair's figure, as percentiles of the builds.
inline constexpr int kLowPercentile = 5, kHighPercentile = 95, kPairPercentile = 95;
// Where two crossovers of a pair are compared, 200 Hz to 10 kHz: the
// frequencies given within it.
inline constexpr double kPairLowest = 200, kPairHighest = 10000;

// The rank (1 to count) of the p-th percentile of `count` sorted values by
// the nearest-rank rule: the smallest rank r with r ≥ p·count/100 (count ≥ 1).
std::size_t nearestRank(int percent, std::size_t count);

// Per frequency k, the 5th and 95th percentile (nearest rank) of the builds'
// levels (dB, as the sheet's curves): branch b's at [b·n + k], the sum's at
// [k]; NaN where a measured driver has no value. The pair's figure: build 2j
// against build 2j + 1, the largest difference of their sums' levels (dB)
// over the frequencies from 200 Hz to 10 kHz, and of those the 95th
// percentile (nearest rank); none without such a frequency with a value.
// Spread of the impedance, the levels are empty and the impedance's
// percentiles (Ohm) stand in [k]; the pair's figure is then the largest
// difference of their impedances, in dB of its magnitude.
struct ToleranceSpread {
    std::size_t n = 0, branches = 0, builds = 0;
    std::vector<double> lowDecibels, highDecibels;
    std::vector<double> sumLowDecibels, sumHighDecibels;
    std::vector<double> lowOhms, highOhms;
    std::optional<double> pairMatchDb;
};

// The circuit's builds at the frequencies (Hz); none when stopped, or with
// fewer than two builds.
std::optional<ToleranceSpread> toleranceSpread(const network::Network &circuit, std::span<const double> frequencies,
                                               const SpreadSettings &settings = {}, std::stop_token stop = {});

} // namespace zp
