// The inductor design: a half section through the coil. The axis runs along
// the bottom; above it the former, broken off below, carries the winding,
// a grid of turns. Dimension arrows: Y (width along the axis), Z (depth),
// r (inner radius, axis to the winding's underside) and X (mean radius, axis
// to the middle of the winding's depth).
#include "pictures.h"
#include "schematic.h"

#include <algorithm>

namespace {

using namespace schematic;

// The winding, in pixels: Y wide, Z deep, its underside r above the axis.
constexpr int kAxis = 120;
constexpr int kLeft = 30, kRight = 74;  // Y = 44
constexpr int kTop = 32, kBottom = 72;  // Z = 40, r = 48
constexpr int kMiddle = (kTop + kBottom) / 2;

// A dash-dot line (long dash, gap, dot, gap), horizontal. Drawn with wire(),
// which keeps the one-pixel dots (and arrow tips) one pixel at every scale.
void dashDot(QPainter &p, int x1, int x2, int y)
{
    constexpr int pattern[] = {7, 2, 1, 2}; // on, off, on, off
    int x = x1;
    for (int i = 0; x <= x2; i = (i + 1) % 4) {
        if (i % 2 == 0)
            wire(p, x, y, std::min(x + pattern[i] - 1, x2), y);
        x += pattern[i];
    }
}

// Arrowheads, filled, with the tip at (x, y).
void arrowUp(QPainter &p, int x, int y)
{
    for (int i = 0; i < 4; ++i)
        wire(p, x - i / 2 - (i == 3), y + i, x + i / 2 + (i == 3), y + i);
}
void arrowDown(QPainter &p, int x, int y)
{
    for (int i = 0; i < 4; ++i)
        wire(p, x - i / 2 - (i == 3), y - i, x + i / 2 + (i == 3), y - i);
}
void arrowLeft(QPainter &p, int x, int y)
{
    for (int i = 0; i < 4; ++i)
        wire(p, x + i, y - i / 2 - (i == 3), x + i, y + i / 2 + (i == 3));
}
void arrowRight(QPainter &p, int x, int y)
{
    for (int i = 0; i < 4; ++i)
        wire(p, x - i, y - i / 2 - (i == 3), x - i, y + i / 2 + (i == 3));
}

// A vertical dimension arrow between y1 (top) and y2 (bottom).
void dimensionVertical(QPainter &p, int x, int y1, int y2)
{
    p.drawLine(x, y1, x, y2);
    arrowUp(p, x, y1);
    arrowDown(p, x, y2);
}

QImage draw()
{
    QImage image = blank(95, 125);
    QPainter p(&image);
    begin(p);

    // The coil's axis.
    dashDot(p, 2, 92, kAxis);

    // The former under the winding, its lower end broken off.
    constexpr int kBreak = 100;
    p.drawLine(kLeft, kBottom, kLeft, kBreak);
    p.drawLine(kRight, kBottom, kRight, kBreak);
    p.drawPolyline(QPolygon({QPoint(kLeft, kBreak), QPoint(kLeft + 11, kBreak - 3), QPoint(kLeft + 22, kBreak + 3),
                             QPoint(kLeft + 33, kBreak - 3), QPoint(kRight, kBreak)}));

    // The winding: its outline and a grid of turns.
    p.drawRect(kLeft, kTop, kRight - kLeft, kBottom - kTop);
    for (int x = kLeft + 4; x < kRight; x += 4)
        p.drawLine(x, kTop, x, kBottom);
    for (int y = kTop + 4; y < kBottom; y += 4)
        p.drawLine(kLeft, y, kRight, y);

    // Y along the top edge.
    p.drawLine(kLeft, kTop - 2, kLeft, kTop - 12);
    p.drawLine(kRight, kTop - 2, kRight, kTop - 12);
    p.drawLine(kLeft, kTop - 8, kRight, kTop - 8);
    arrowLeft(p, kLeft + 1, kTop - 8);
    arrowRight(p, kRight - 1, kTop - 8);
    mark(p, QRect(kLeft, kTop - 22, kRight - kLeft, 12), QStringLiteral("Y"), 11);

    // Z down the left edge, r below it from the axis to the winding's underside.
    p.drawLine(kLeft - 2, kTop, kLeft - 14, kTop);
    p.drawLine(kLeft - 2, kBottom, kLeft - 14, kBottom);
    dimensionVertical(p, kLeft - 10, kTop + 1, kBottom - 1);
    mark(p, QRect(1, kTop + 14, 12, 12), QStringLiteral("Z"), 11);
    dimensionVertical(p, kLeft - 10, kBottom + 1, kAxis - 1);
    mark(p, QRect(1, kBottom + 16, 12, 12), QStringLiteral("r"), 11);

    // X from the axis up to a short dash-dot line at half the winding's depth.
    dashDot(p, kRight + 2, 90, kMiddle);
    dimensionVertical(p, kRight + 9, kMiddle + 1, kAxis - 1);
    mark(p, QRect(kRight + 10, kMiddle + 22, 11, 12), QStringLiteral("X"), 11);

    p.end();
    return finished(image);
}

const bool registered = registerPicture("schematic_inductor_design.png", draw);

} // namespace
