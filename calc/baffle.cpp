#include "calc/baffle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zp::baffle {

Diffraction Diffraction::rectangle(double width, double height, double x, double y, std::size_t pieces)
{
    Diffraction d;
    // The corners from the driver, anticlockwise; each side between two.
    const double left = -width / 2 - x, right = width / 2 - x, bottom = -height / 2 - y, top = height / 2 - y;
    const std::array<std::array<double, 2>, 5> corners{{{right, bottom}, {right, top}, {left, top}, {left, bottom}, {right, bottom}}};
    for (std::size_t side = 0; side < 4; ++side) {
        const auto [x0, y0] = corners[side];
        const auto [x1, y1] = corners[side + 1];
        // The angle the side subtends, and where along it each piece's middle ray meets it.
        const double start = std::atan2(y0, x0);
        double span = std::atan2(y1, x1) - start;
        if (span < 0)
            span += 2 * std::numbers::pi;
        const std::size_t count = std::max<std::size_t>(1, std::size_t(std::ceil(double(pieces) * span / (2 * std::numbers::pi))));
        const double step = span / double(count);
        // The side's line: n·p = distance from the driver along its normal n.
        const double nx = y1 - y0, ny = x0 - x1, length = std::hypot(nx, ny);
        const double normal = std::abs((x0 * nx + y0 * ny) / length);
        const double ux = nx / length, uy = ny / length;
        for (std::size_t i = 0; i < count; ++i) {
            const double angle = start + (double(i) + 0.5) * step;
            const double along = std::abs(std::cos(angle) * ux + std::sin(angle) * uy);
            d.pieces_.push_back({step / (2 * std::numbers::pi), normal / along});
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
