// What the edge of a baffle does to a driver radiating into half space from
// it: each point of the edge sends back half the wave that reached it,
// inverted, so that far below the baffle's size the driver radiates into
// the whole space (−6.02 dB) and above it into half space (0 dB) with a
// ripple where the edge's echoes come in or out of phase.
#pragma once

#include <complex>
#include <cstddef>
#include <vector>

namespace zp::baffle {

inline constexpr double kSpeedOfSound = 343.0; // m/s

// The edge's points seen from the driver on a rectangle, each edge piece
// subtending this many parts of the full turn (2π/kEdgePieces). The sum has
// converged there to within 0.01 dB up to 40 kHz on baffles from 10 cm to
// 1 m (baffle_test: edge_sum_converges).
inline constexpr std::size_t kEdgePieces = 2048;

// The edge diffraction H(f) = 1 − ½ Σₙ (Δθₙ/2π)·e^(−jk·rₙ), k = ω/c, over
// the pieces n of the edge at distance rₙ from the driver, each subtending
// the angle Δθₙ (Σ Δθₙ = 2π).
class Diffraction {
public:
    // A rectangle of width × height (m) with the driver at (x, y) from its
    // centre (m), strictly inside; the edge in about `pieces` pieces of equal
    // angle, those of each side within the side (a corner is no piece's middle).
    static Diffraction rectangle(double width, double height, double x, double y,
                                 std::size_t pieces = kEdgePieces);
    // A disc of the radius (m) with the driver at its centre: every point of
    // the edge at the same distance, H = 1 − ½e^(−jka).
    static Diffraction disc(double radius);

    // At the angular frequency ω (rad/s).
    std::complex<double> at(double omega) const;

private:
    struct Piece {
        double weight;   // Δθ/2π
        double distance; // m
    };
    std::vector<Piece> pieces_;
};

} // namespace zp::baffle
