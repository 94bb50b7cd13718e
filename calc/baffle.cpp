#include "calc/baffle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace zp::baffle {

Diffraction Diffraction::rectangle(double width, double height, double x, double y, std::size_t pieces,
                                   double longestPiece)
{
    Diffraction d;
    // The corners from the driver, anticlockwise; each side between two.
    const double left = -width / 2 - x, right = width / 2 - x, bottom = -height / 2 - y, top = height / 2 - y;
    const std::array<std::array<double, 2>, 5> corners{{{right, bottom}, {right, top}, {left, top}, {left, bottom}, {right, bottom}}};
    for (std::size_t side = 0; side < 4; ++side) {
        const double x0 = corners[side][0], y0 = corners[side][1];
        const double x1 = corners[side + 1][0], y1 = corners[side + 1][1];
        const double span = std::atan2(x0 * y1 - y0 * x1, x0 * x1 + y0 * y1); // the angle the side subtends
        const double length = std::hypot(x1 - x0, y1 - y0);
        const std::size_t count = std::max({std::size_t(1), std::size_t(std::ceil(double(pieces) * span / (2 * std::numbers::pi))),
                                            std::size_t(std::ceil(length / longestPiece))});
        // Pieces of equal length: each subtends its own angle, the angles of a side adding up to the side's.
        const auto at = [&](std::size_t i) {
            const double t = double(i) / double(count);
            return std::array<double, 2>{x0 + (x1 - x0) * t, y0 + (y1 - y0) * t};
        };
        for (std::size_t i = 0; i < count; ++i) {
            const auto [ax, ay] = at(i);
            const auto [bx, by] = at(i + 1);
            const double angle = std::atan2(ax * by - ay * bx, ax * bx + ay * by);
            d.pieces_.push_back({angle / (2 * std::numbers::pi), std::hypot((ax + bx) / 2, (ay + by) / 2)});
        }
    }
    d.tabulate();
    return d;
}

Diffraction Diffraction::disc(double radius)
{
    Diffraction d;
    d.pieces_.push_back({1.0, radius});
    d.tabulate();
    return d;
}

void Diffraction::tabulate()
{
    double farthest = 0;
    for (const Piece &piece : pieces_)
        farthest = std::max(farthest, piece.distance);
    step_ = 2 * std::numbers::pi * kSpeedOfSound / (kTablePointsPerTurn * farthest);
    const std::size_t points = std::size_t(std::ceil(2 * std::numbers::pi * kTabulatedUpTo / step_)) + 3;
    re_.resize(points);
    im_.resize(points);
    // Each piece's e^(−jkr) turned on by its own step from one point to the
    // next: multiplications only, no sine or cosine but one per piece.
    const std::size_t n = pieces_.size();
    std::vector<double> zr(n, 1.0), zi(n, 0.0), wr(n), wi(n), weight(n);
    for (std::size_t p = 0; p < n; ++p) {
        const double turn = step_ / kSpeedOfSound * pieces_[p].distance;
        wr[p] = std::cos(turn);
        wi[p] = -std::sin(turn);
        weight[p] = pieces_[p].weight;
    }
    for (std::size_t i = 0; i < points; ++i) {
        double sr = 0, si = 0;
        for (std::size_t p = 0; p < n; ++p) {
            sr += weight[p] * zr[p];
            si += weight[p] * zi[p];
        }
        re_[i] = 1.0 - 0.5 * sr;
        im_[i] = -0.5 * si;
        for (std::size_t p = 0; p < n; ++p) {
            const double r = zr[p] * wr[p] - zi[p] * wi[p], m = zr[p] * wi[p] + zi[p] * wr[p];
            zr[p] = r;
            zi[p] = m;
        }
    }
}

std::complex<double> Diffraction::at(double omega) const
{
    const double x = std::abs(omega) / step_;
    const std::size_t i = std::size_t(x);
    // Beyond the table, beyond any sheet's axis, the edge is left out: a
    // crossing's search reaches far up, where no one listens and the echoes' ripple has faded.
    if (!(i + 2 < re_.size()))
        return 1.0;
    // Four points round ω (the one below 0 the conjugate of the one above:
    // H(−ω) is the conjugate of H(ω)), by Lagrange's cubic.
    const double t = x - double(i);
    const auto point = [&](std::ptrdiff_t j) {
        return j < 0 ? std::complex<double>(re_[std::size_t(-j)], -im_[std::size_t(-j)])
                     : std::complex<double>(re_[std::size_t(j)], im_[std::size_t(j)]);
    };
    const std::ptrdiff_t at = std::ptrdiff_t(i);
    const std::complex<double> h = -t * (t - 1) * (t - 2) / 6 * point(at - 1) + (t + 1) * (t - 1) * (t - 2) / 2 * point(at) -
                                   (t + 1) * t * (t - 2) / 2 * point(at + 1) + (t + 1) * t * (t - 1) / 6 * point(at + 2);
    return omega < 0 ? std::conj(h) : h;
}

std::complex<double> Diffraction::sum(double omega) const
{
    const double k = omega / kSpeedOfSound;
    double re = 0, im = 0;
    for (const Piece &piece : pieces_) {
        re += piece.weight * std::cos(k * piece.distance);
        im -= piece.weight * std::sin(k * piece.distance);
    }
    return {1.0 - 0.5 * re, -0.5 * im};
}

} // namespace zp::baffle
