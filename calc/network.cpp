/*
 * Turns the response arrays that respond fills into complex values for a single frequency. Beside
 * that it builds logarithmic frequency axes and lists a circuit's named parts. The only state kept
 * between calls is the sheet's axis.
 */
#include "calc/network.h"

#include "calc/circuit_response.h"

#include <cassert>
#include <cmath>
#include <numbers>
#include <vector>

namespace zp::network {

void evaluate(const Network &network, double frequency, std::span<Complex> transfers, Complex &sum, Complex &input)
{
    assert(transfers.size() >= network.branches.size());
    CircuitResponse r;
    respond(network, {&frequency, 1}, r);
    for (std::size_t b = 0; b < network.branches.size(); ++b)
        transfers[b] = {r.hr[b], r.hi[b]};
    sum = {r.sr[0], r.si[0]};
    // The input impedance is the reciprocal of a, taken as conjugate over squared magnitude: a =
    // 0.125 + 0i gives scale 64 and 8 Ohm.
    const double scale = 1.0 / (r.ar[0] * r.ar[0] + r.ai[0] * r.ai[0]);
    input = {r.ar[0] * scale, -r.ai[0] * scale};
}

double phaseDegrees(Complex h)
{
    const double degrees = std::arg(h) * (180.0 / std::numbers::pi);
    // arg gives −π for a negative real part with an imaginary part of −0.0; folding it keeps −180
    // out of the range.
    return degrees == -180.0 ? 180.0 : degrees;
}

void logFrequencies(std::span<double> out, double lowest, double highest)
{
    const std::size_t n = out.size();
    // Fewer than two points would make n - 1 zero below, or wrap for an empty span.
    if (n < 2) {
        for (double &f : out)
            f = lowest;
        return;
    }
    const double ratio = std::log(highest / lowest);
    for (std::size_t k = 0; k < n; ++k)
        out[k] = lowest * std::exp(ratio * double(k) / double(n - 1));
    out[n - 1] = highest; // exactly, whatever exp rounds to
}

std::vector<PartPlace> namedParts(const Network &circuit)
{
    std::vector<PartPlace> places;
    for (std::size_t b = 0; b < circuit.branches.size(); ++b)
        for (std::size_t s = 0; s < circuit.branches[b].sections.size(); ++s)
            for (std::size_t p = 0; p < 2; ++p)
                if (!circuit.branches[b].sections[s].parts[p].name.empty())
                    places.push_back({b, s, p});
    return places;
}

std::span<const double> sheetFrequencies()
{
    // Static, so the returned span stays valid after the call.
    static const std::vector<double> frequencies = [] {
        std::vector<double> f(kSheetPoints);
        logFrequencies(f);
        return f;
    }();
    return frequencies;
}

} // namespace zp::network
