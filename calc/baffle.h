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

// How finely a rectangle's edge is cut: into pieces of equal length along
// each side, at least this many to the full turn seen from the driver
// (about 2π/kEdgePieces each) and none longer than kLongestPiece, so that kr
// changes by less than one radian across a piece up to 40 kHz. The sum has
// then converged to within 0.01 dB from 20 Hz to 40 kHz on baffles from
// 10 cm to 1 m (acoustics_test: Baffle.edge_sum_converges).
inline constexpr std::size_t kEdgePieces = 2048;
inline constexpr double kLongestPiece = 0.002; // m
// The table the sum is interpolated from: up to 50 kHz, its points so close
// that the farthest point of the edge's echo turns by 1/32 of a turn from one
// to the next (within 0.005 dB of the sum: Baffle.edge_sum_converges).
inline constexpr double kTabulatedUpTo = 50000; // Hz
inline constexpr double kTablePointsPerTurn = 32;

// The edge diffraction H(f) = 1 − ½ Σₙ (Δθₙ/2π)·e^(−jk·rₙ), k = ω/c, over
// the pieces n of the edge at distance rₙ from the driver, each subtending
// the angle Δθₙ (Σ Δθₙ = 2π).
class Diffraction {
public:
    // A rectangle of width × height (m) with the driver at (x, y) from its
    // centre (m), strictly inside; the edge cut as kEdgePieces says, with
    // `pieces` to the full turn (a corner ends a piece, never lies inside one).
    static Diffraction rectangle(double width, double height, double x, double y,
                                 std::size_t pieces = kEdgePieces, double longestPiece = kLongestPiece);
    // A disc of the radius (m) with the driver at its centre: every point of
    // the edge at the same distance, H = 1 − ½e^(−jka).
    static Diffraction disc(double radius);

    // At the angular frequency ω (rad/s): up to kTabulatedUpTo from a table
    // made with the baffle; beyond it 1, the edge left out (half space).
    std::complex<double> at(double omega) const;
    // The sum itself, at every piece of the edge.
    std::complex<double> sum(double omega) const;

private:
    struct Piece {
        double weight;   // Δθ/2π
        double distance; // m
    };
    void tabulate();
    std::vector<Piece> pieces_;
    // The sum at ω = i·step_, from 0 to beyond kTabulatedUpTo, for a cubic
    // interpolation between: any frequency a sheet asks for costs four points.
    double step_ = 0;
    std::vector<double> re_, im_;
};

} // namespace zp::baffle
