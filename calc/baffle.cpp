#include "calc/baffle.h"

#include <algorithm>
#include <array>
#include <cmath>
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
        const auto [x0, y0] = corners[side];
        const auto [x1, y1] = corners[side + 1];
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
    return d;
}

Diffraction Diffraction::disc(double radius)
{
    Diffraction d;
    d.pieces_.push_back({1.0, radius});
    return d;
}

std::complex<double> Diffraction::at(double omega) const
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
