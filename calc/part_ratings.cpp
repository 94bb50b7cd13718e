#include "calc/part_ratings.h"

#include "calc/circuit_response.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zp {

namespace {

using network::PartKind;

constexpr std::size_t kProgramPointsPerDecade = 100;
// Points between the neighbours of the grid's worst one, where a figure
// peaks between two of the grid's frequencies.
constexpr std::size_t kRefinementPoints = 16;
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// Each figure per volt of the amplifier squared at every frequency, at
// [j·n + k] for the j-th named part and after them each branch's driver: a
// resistor's dissipation (W), a capacitor's voltage squared (V²), a coil's
// current squared (A²), a driver's power (W).
void figuresAt(const network::Network &circuit, std::span<const network::PartPlace> places,
               std::span<const double> frequencies, network::CircuitCurrents &c, std::vector<double> &figures)
{
    network::sectionCurrents(circuit, frequencies, c);
    const std::size_t n = c.n;
    figures.resize((places.size() + c.branches) * n);
    for (std::size_t j = 0; j < places.size(); ++j) {
        const network::PartPlace &place = places[j];
        const network::Part &part = circuit.branches[place.branch].sections[place.section].parts[place.slot];
        const std::size_t at = (c.firstSection[place.branch] + place.section) * n;
        double *const out = figures.data() + j * n;
        for (std::size_t k = 0; k < n; ++k) {
            const double current = c.cr[at + k] * c.cr[at + k] + c.ci[at + k] * c.ci[at + k];
            switch (part.kind) {
            case PartKind::Resistor:
                out[k] = current * part.value;
                break;
            case PartKind::Coil:
                out[k] = current;
                break;
            case PartKind::Capacitor:
                out[k] = current * std::norm(network::impedance(part, c.omega[k]));
                break;
            }
        }
    }
    for (std::size_t b = 0; b < c.branches; ++b) {
        double *const out = figures.data() + (places.size() + b) * n;
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t i = b * n + k;
            out[k] = (c.ur[i] * c.ur[i] + c.ui[i] * c.ui[i]) * c.yr[i];
        }
    }
}

struct Worst {
    double figure = -std::numeric_limits<double>::infinity(), frequency = kNone;
    std::size_t at = 0;
};

// The worst of each figure over the frequencies, kept where it is larger
// than the one already found (a missing value, NaN, never is).
void takeWorst(std::span<const double> figures, std::span<const double> frequencies, std::vector<Worst> &worst)
{
    const std::size_t n = frequencies.size();
    for (std::size_t j = 0; j < worst.size(); ++j)
        for (std::size_t k = 0; k < n; ++k)
            if (figures[j * n + k] > worst[j].figure)
                worst[j] = {figures[j * n + k], frequencies[k], k};
}

std::optional<double> ratingFor(double figure, std::span<const double> ratings)
{
    for (const double rating : ratings)
        if (figure <= rating)
            return rating;
    return std::nullopt;
}

} // namespace

PartRatings rateParts(const network::Network &circuit, double amplifierPower, std::span<const double> frequencies)
{
    PartRatings r{amplifierPower, kNone, kNone, {}, {}, false};
    if (circuit.branches.empty() || frequencies.empty())
        return r;
    r.smallestLoad = std::ranges::min(circuit.branches, {}, [](const network::Branch &b) {
                         return b.load.resistance;
                     }).load.resistance;
    r.voltage = std::sqrt(amplifierPower * r.smallestLoad);

    const std::vector<network::PartPlace> places = network::namedParts(circuit);
    const std::size_t items = places.size() + circuit.branches.size();
    // Kept from call to call (one set per thread): freed, their pages would go
    // back to the system and be faulted in again on the next keystroke, which
    // took as long as the rest of the ratings.
    thread_local network::CircuitCurrents c;
    thread_local std::vector<double> figures;
    std::vector<Worst> worst(items);

    figuresAt(circuit, places, frequencies, c, figures);
    r.incomplete |= !c.missing.empty();
    takeWorst(figures, frequencies, worst);

    // Finer between the neighbours of each worst point inside the grid: all
    // of it lies within the frequencies, so the worst over it counts too.
    std::vector<std::size_t> around;
    for (const Worst &w : worst)
        if (w.at > 0 && w.at + 1 < frequencies.size() && std::ranges::find(around, w.at) == around.end())
            around.push_back(w.at);
    if (!around.empty()) {
        std::vector<double> finer;
        for (const std::size_t k : around) {
            std::vector<double> between(kRefinementPoints + 2);
            network::logFrequencies(between, frequencies[k - 1], frequencies[k + 1]);
            finer.insert(finer.end(), between.begin() + 1, between.end() - 1);
        }
        figuresAt(circuit, places, finer, c, figures);
        r.incomplete |= !c.missing.empty();
        takeWorst(figures, finer, worst);
    }

    // The program's mean over ln f by the trapezoid rule, over the points
    // that have a value.
    const double decades = std::log10(kHighestProgramFrequency / kLowestProgramFrequency);
    std::vector<double> program(std::size_t(std::lround(decades * kProgramPointsPerDecade)) + 1);
    network::logFrequencies(program, kLowestProgramFrequency, kHighestProgramFrequency);
    figuresAt(circuit, places, program, c, figures);
    r.incomplete |= !c.missing.empty();
    const std::size_t m = program.size();
    std::vector<double> mean(items);
    for (std::size_t j = 0; j < items; ++j) {
        double sum = 0, weights = 0;
        for (std::size_t k = 0; k < m; ++k) {
            const double figure = figures[j * m + k];
            if (std::isnan(figure))
                continue;
            const double weight = k == 0 || k + 1 == m ? 0.5 : 1.0;
            sum += weight * figure;
            weights += weight;
        }
        mean[j] = weights > 0 ? sum / weights : kNone;
    }

    const double u = r.voltage, u2 = u * u;
    auto found = [](const Worst &w) { return std::isnan(w.frequency) ? kNone : w.figure; };
    for (std::size_t j = 0; j < places.size(); ++j) {
        const network::PartPlace &place = places[j];
        const network::Part &part = circuit.branches[place.branch].sections[place.section].parts[place.slot];
        PartRating rating{part.name, part.kind, kNone, worst[j].frequency, kNone, std::nullopt, false};
        const double figure = found(worst[j]);
        std::span<const double> ratings;
        switch (part.kind) {
        case PartKind::Resistor:
            rating.worst = u2 * figure;
            rating.program = u2 * mean[j];
            ratings = kResistorRatings;
            break;
        case PartKind::Capacitor:
            rating.worst = std::sqrt(2.0) * u * std::sqrt(figure);
            rating.program = u * std::sqrt(mean[j]);
            ratings = kCapacitorRatings;
            break;
        case PartKind::Coil:
            rating.worst = u * std::sqrt(figure);
            rating.program = u * std::sqrt(mean[j]);
            break;
        }
        if (!ratings.empty()) {
            rating.rating = ratingFor(rating.worst, ratings);
            rating.beyondRatings = rating.worst > ratings.back();
        }
        r.parts.push_back(rating);
    }
    for (std::size_t b = 0; b < circuit.branches.size(); ++b) {
        const std::size_t j = places.size() + b;
        r.drivers.push_back({b, circuit.branches[b].role, u2 * found(worst[j]), worst[j].frequency, u2 * mean[j]});
    }
    return r;
}

} // namespace zp
