// The program's icon: a grey mounting plate carrying the parts of a crossover,
// a green ring (a toroidal coil), a red block, a magenta part and a large blue
// toothed disc with a grey hub (the calculation "machinery").
//
// One design, drawn afresh for every size rather than scaled:
//  - icon.png (32 x 32) and icon@2x.png (64 x 64): 16 colours from the
//    classic VGA palette plus one transparent entry, pixel by pixel without
//    antialiasing, shaded with light and dark bands along the edges;
//  - icon_48/64/128/256.png: full colour, antialiased, with gradients and
//    more detail the larger the icon is (bands, coil windings, holes).
// The geometry is given in units of the 32-pixel icon and scaled per size.
#include "pictures.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------------------
// Geometry, in units of the 32-pixel icon
// ---------------------------------------------------------------------------

const QRectF kPlate(1, 1, 30, 30);
constexpr double kPlateRadius = 3.0;

const QPointF kRingCentre(8.5, 8.5);
constexpr double kRingOuter = 6.0;
constexpr double kRingInner = 2.5;

const QRectF kBlock(17, 3, 12, 7);
const QRectF kPart(3, 17, 6, 12);

const QPointF kGearCentre(20, 20);
constexpr int kTeeth = 8;
constexpr double kGearTip = 10.4;
constexpr double kGearRoot = 7.3;
constexpr double kHub = 3.6;
constexpr double kShaft = 1.3;

QPainterPath circle(QPointF centre, double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath platePath()
{
    QPainterPath path;
    path.addRoundedRect(kPlate, kPlateRadius, kPlateRadius);
    return path;
}

QPainterPath ringPath()
{
    QPainterPath path = circle(kRingCentre, kRingOuter);
    path.addPath(circle(kRingCentre, kRingInner));
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

QPainterPath blockPath(double radius)
{
    QPainterPath path;
    path.addRoundedRect(kBlock, radius, radius);
    return path;
}

QPainterPath partPath(double radius)
{
    QPainterPath path;
    path.addRoundedRect(kPart, radius, radius);
    return path;
}

// The toothed disc: trapezoid teeth, narrower at the tip, with the root
// circle followed in small steps between them.  The teeth stand half a pitch
// off the axes: then all eight meet the pixel grid alike, mirror images of
// each other, and even the 32-pixel disc looks regular.
QPainterPath gearPath()
{
    constexpr double pitch = 2.0 * kPi / kTeeth;
    constexpr double halfRoot = 0.25;  // half the tooth's angle at the root
    constexpr double halfTip = 0.16;   // half the tooth's angle at the tip
    QPolygonF outline;
    auto at = [](double radius, double angle) {
        return kGearCentre + QPointF(radius * std::sin(angle), -radius * std::cos(angle));
    };
    for (int i = 0; i < kTeeth; ++i) {
        const double a = (i + 0.5) * pitch;
        outline << at(kGearRoot, a - halfRoot) << at(kGearTip, a - halfTip)
                << at(kGearTip, a + halfTip) << at(kGearRoot, a + halfRoot);
        constexpr int steps = 4;
        for (int s = 1; s < steps; ++s)
            outline << at(kGearRoot, a + halfRoot + (pitch - 2 * halfRoot) * s / steps);
    }
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

// ---------------------------------------------------------------------------
// The 16-colour icons
// ---------------------------------------------------------------------------

// The classic 16-colour VGA palette; the icons use only these colours.
namespace vga {
const QRgb black = qRgb(0, 0, 0);
const QRgb darkRed = qRgb(128, 0, 0);
const QRgb darkGreen = qRgb(0, 128, 0);
const QRgb olive = qRgb(128, 128, 0);
const QRgb navy = qRgb(0, 0, 128);
const QRgb purple = qRgb(128, 0, 128);
const QRgb teal = qRgb(0, 128, 128);
const QRgb silver = qRgb(192, 192, 192);
const QRgb grey = qRgb(128, 128, 128);
const QRgb red = qRgb(255, 0, 0);
const QRgb lime = qRgb(0, 255, 0);
const QRgb yellow = qRgb(255, 255, 0);
const QRgb blue = qRgb(0, 0, 255);
const QRgb magenta = qRgb(255, 0, 255);
const QRgb cyan = qRgb(0, 255, 255);
const QRgb white = qRgb(255, 255, 255);
} // namespace vga

const QRgb kTransparent = qRgba(0, 0, 0, 0);
constexpr QRgb kNone = 1; // "no such band": a value no pixel ever takes

// One part as drawn in pixels: which pixels it covers, then its colours.
// The outline is the part's outermost pixels; inside it, a band `band`
// pixels deep takes the light colour where the edge faces up or left and
// the shade colour where it faces down or right.
struct PixelPart {
    QPainterPath shape;
    QRgb outline;
    QRgb light;
    QRgb face;
    QRgb shade;
    int band;
};

class PixelCanvas {
public:
    explicit PixelCanvas(int size) : size_(size), scale_(size / 32.0), pixels_(size * size, kTransparent) {}

    // Which pixels the shape covers: those whose centre lies inside it.
    std::vector<char> cover(const QPainterPath &shape) const
    {
        std::vector<char> mask(size_ * size_, 0);
        for (int y = 0; y < size_; ++y)
            for (int x = 0; x < size_; ++x)
                mask[y * size_ + x] =
                    shape.contains(QPointF((x + 0.5) / scale_, (y + 0.5) / scale_)) ? 1 : 0;
        return mask;
    }

    bool in(const std::vector<char> &mask, int x, int y) const
    {
        return x >= 0 && y >= 0 && x < size_ && y < size_ && mask[y * size_ + x];
    }

    void draw(const PixelPart &part)
    {
        const std::vector<char> mask = cover(part.shape);
        for (int y = 0; y < size_; ++y) {
            for (int x = 0; x < size_; ++x) {
                if (!in(mask, x, y))
                    continue;
                QRgb colour = part.face;
                const bool edge = !in(mask, x - 1, y) || !in(mask, x + 1, y) ||
                                  !in(mask, x, y - 1) || !in(mask, x, y + 1);
                if (edge && part.outline != kNone) {
                    colour = part.outline;
                } else {
                    // Distance to the outside towards the light and away from it.
                    const int reach = part.band + (part.outline != kNone ? 1 : 0);
                    bool lit = false;
                    bool dark = false;
                    for (int k = 1; k <= reach; ++k) {
                        lit = lit || !in(mask, x - k, y) || !in(mask, x, y - k);
                        dark = dark || !in(mask, x + k, y) || !in(mask, x, y + k);
                    }
                    if (lit && !dark && part.light != kNone)
                        colour = part.light;
                    else if (dark && !lit && part.shade != kNone)
                        colour = part.shade;
                }
                pixels_[y * size_ + x] = colour;
            }
        }
    }

    // Darkens the plate where a part, shifted down and right, would lie.
    void shadow(const QPainterPath &shape, int offset, QRgb onColour, QRgb shadowColour)
    {
        const std::vector<char> mask = cover(shape);
        std::vector<QRgb> next = pixels_;
        for (int y = 0; y < size_; ++y)
            for (int x = 0; x < size_; ++x)
                if (in(mask, x - offset, y - offset) && !in(mask, x, y) &&
                    pixels_[y * size_ + x] == onColour)
                    next[y * size_ + x] = shadowColour;
        pixels_ = next;
    }

    // An 8-bit indexed image: entry 0 transparent, then the VGA colours used,
    // in palette order.  Stops if a pixel is not a palette colour.
    QImage indexed() const
    {
        static const QRgb palette[] = {
            vga::black, vga::darkRed, vga::darkGreen, vga::olive, vga::navy, vga::purple,
            vga::teal,  vga::silver,  vga::grey,      vga::red,   vga::lime, vga::yellow,
            vga::blue,  vga::magenta, vga::cyan,      vga::white};
        QList<QRgb> table{kTransparent};
        for (QRgb colour : palette)
            if (std::find(pixels_.begin(), pixels_.end(), colour) != pixels_.end())
                table << colour;
        if (table.size() > 16) {
            std::fprintf(stderr, "zuvario_draw_pictures: icon uses more than 15 colours\n");
            std::abort();
        }
        QImage image(size_, size_, QImage::Format_Indexed8);
        image.setColorTable(table);
        for (int y = 0; y < size_; ++y) {
            uchar *row = image.scanLine(y);
            for (int x = 0; x < size_; ++x) {
                const auto it = std::find(table.begin(), table.end(), pixels_[y * size_ + x]);
                if (it == table.end()) {
                    std::fprintf(stderr, "zuvario_draw_pictures: icon colour not in palette\n");
                    std::abort();
                }
                row[x] = static_cast<uchar>(it - table.begin());
            }
        }
        return image;
    }

private:
    int size_;
    double scale_;
    std::vector<QRgb> pixels_;
};

QImage pixelIcon(int size)
{
    PixelCanvas canvas(size);
    const int band = size >= 64 ? 2 : 1;

    canvas.draw({platePath(), vga::black, vga::white, vga::silver, vga::grey, band});

    const QPainterPath ring = ringPath();
    const QPainterPath block = blockPath(1.0);
    const QPainterPath part = partPath(1.5);
    const QPainterPath gear = gearPath();
    QPainterPath all = ring;
    all.addPath(block);
    all.addPath(part);
    all.addPath(gear);
    all.setFillRule(Qt::WindingFill);
    canvas.shadow(all, band, vga::silver, vga::grey);

    canvas.draw({ring, vga::black, vga::lime, vga::lime, vga::darkGreen, band});
    canvas.draw({block, vga::black, vga::red, vga::red, vga::darkRed, band});
    canvas.draw({part, vga::black, vga::magenta, vga::magenta, vga::purple, band});
    canvas.draw({gear, vga::navy, vga::blue, vga::blue, vga::navy, band});
    canvas.draw({circle(kGearCentre, kHub), vga::black, vga::white, vga::silver, vga::grey, band});
    // At 32 pixels a shaft hole would turn the hub into an eye; the plain
    // grey centre reads better there.
    if (size >= 64)
        canvas.draw({circle(kGearCentre, kShaft), kNone, kNone, vga::black, kNone, band});
    return canvas.indexed();
}

QImage drawIcon() { return pixelIcon(32); }
QImage drawIcon2x() { return pixelIcon(64); }

// ---------------------------------------------------------------------------
// The full-colour icons
// ---------------------------------------------------------------------------

QImage smoothIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double k = size / 32.0;
    p.scale(k, k);
    // Hairlines of about one screen pixel, a little more on big icons.
    const double line = std::max(1.0, size / 96.0) / k;

    // The plate: brushed grey, lighter towards the top left, with a bevel.
    QLinearGradient plateFill(kPlate.topLeft(), kPlate.bottomRight());
    plateFill.setColorAt(0, QColor(232, 234, 238));
    plateFill.setColorAt(1, QColor(160, 163, 170));
    p.setPen(QPen(QColor(70, 72, 78), line));
    p.setBrush(plateFill);
    p.drawPath(platePath());
    p.setPen(QPen(QColor(255, 255, 255, 150), line));
    p.setBrush(Qt::NoBrush);
    const double inset = 1.5 * line;
    p.drawRoundedRect(kPlate.adjusted(inset, inset, -inset, -inset), kPlateRadius - inset,
                      kPlateRadius - inset);

    const QPainterPath ring = ringPath();
    const QPainterPath block = blockPath(1.2);
    const QPainterPath part = partPath(2.0);
    const QPainterPath gear = gearPath();

    // Soft shadows: the parts' outlines, shifted down and right, in a few
    // faint layers that spread out.
    p.setPen(Qt::NoPen);
    for (int i = 3; i >= 1; --i) {
        const double d = 0.45 * i;
        QTransform shift;
        shift.translate(d, d);
        p.setBrush(QColor(0, 0, 0, 38));
        for (const QPainterPath *path : {&ring, &block, &part, &gear})
            p.drawPath(shift.map(*path));
    }

    const QPen outline(QColor(20, 24, 36), line);

    // The ring: a green torus, lit from the top left.
    {
        QRadialGradient torus(kRingCentre, kRingOuter);
        const double inner = kRingInner / kRingOuter;
        torus.setColorAt(inner, QColor(0, 90, 20));
        torus.setColorAt((inner + 1) / 2, QColor(40, 200, 70));
        torus.setColorAt(1, QColor(0, 100, 25));
        p.setPen(QPen(QColor(0, 50, 10), line));
        p.setBrush(torus);
        p.drawPath(ring);
        // The winding of the coil, from 128 pixels up.
        if (size >= 128) {
            p.setPen(QPen(QColor(0, 70, 15, 170), line * 0.8));
            constexpr int turns = 28;
            for (int i = 0; i < turns; ++i) {
                const double a = 2.0 * kPi * i / turns;
                const QPointF dir(std::cos(a), std::sin(a));
                p.drawLine(kRingCentre + dir * (kRingInner + 0.25),
                           kRingCentre + dir * (kRingOuter - 0.25));
            }
        }
        // A highlight along the upper left of the torus.
        const double mid = (kRingOuter + kRingInner) / 2;
        p.setPen(QPen(QColor(220, 255, 220, 170), 0.9, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(kRingCentre - QPointF(mid, mid), QSizeF(2 * mid, 2 * mid)), 100 * 16,
                  70 * 16);
    }

    // The red block: a box lit from above.
    {
        QLinearGradient fill(kBlock.topLeft(), kBlock.bottomLeft());
        fill.setColorAt(0, QColor(255, 110, 100));
        fill.setColorAt(0.35, QColor(225, 30, 30));
        fill.setColorAt(1, QColor(130, 0, 0));
        p.setPen(outline);
        p.setBrush(fill);
        p.drawPath(block);
        if (size >= 64) {
            // A light top face, as on a moulded case.
            p.setPen(QPen(QColor(255, 200, 190, 200), line));
            p.drawLine(QPointF(kBlock.left() + 1.2, kBlock.top() + 0.9),
                       QPointF(kBlock.right() - 1.2, kBlock.top() + 0.9));
        }
    }

    // The magenta part: a cylinder standing upright, lit from the left.
    {
        QLinearGradient fill(kPart.topLeft(), kPart.topRight());
        fill.setColorAt(0, QColor(170, 0, 160));
        fill.setColorAt(0.3, QColor(255, 120, 255));
        fill.setColorAt(0.6, QColor(220, 20, 210));
        fill.setColorAt(1, QColor(110, 0, 100));
        p.setPen(outline);
        p.setBrush(fill);
        p.drawPath(part);
        if (size >= 64) {
            // Bands round the cylinder, as on a wound part.
            p.setPen(QPen(QColor(90, 0, 80, 150), line));
            for (double y : {kPart.top() + 3.0, kPart.bottom() - 3.0})
                p.drawLine(QPointF(kPart.left() + 0.3, y), QPointF(kPart.right() - 0.3, y));
        }
    }

    // The toothed disc: blue, lit from the top left, with a raised rim.
    {
        QRadialGradient fill(kGearCentre - QPointF(4, 4), kGearTip * 1.6);
        fill.setColorAt(0, QColor(110, 150, 255));
        fill.setColorAt(0.5, QColor(20, 60, 230));
        fill.setColorAt(1, QColor(0, 10, 120));
        p.setPen(QPen(QColor(0, 10, 80), line));
        p.setBrush(fill);
        p.drawPath(gear);

        // The web inside the rim, slightly recessed.
        const double web = kGearRoot - 1.3;
        QRadialGradient recess(kGearCentre + QPointF(2, 2), web * 1.5);
        recess.setColorAt(0, QColor(60, 100, 245));
        recess.setColorAt(1, QColor(0, 20, 150));
        p.setPen(QPen(QColor(0, 10, 90, 200), line));
        p.setBrush(recess);
        p.drawEllipse(kGearCentre, web, web);
        // Four holes in the web, from 128 pixels up.
        if (size >= 128) {
            const double r = (web + kHub) / 2 + 0.1;
            for (int i = 0; i < 4; ++i) {
                const double a = kPi / 4 + i * kPi / 2;
                const QPointF c = kGearCentre + QPointF(r * std::cos(a), r * std::sin(a));
                p.setPen(QPen(QColor(0, 10, 80), line));
                p.setBrush(QColor(0, 12, 70));
                p.drawEllipse(c, 0.85, 0.85);
            }
        }

        // The grey hub with the shaft.
        QRadialGradient hub(kGearCentre - QPointF(1.2, 1.2), kHub * 1.4);
        hub.setColorAt(0, QColor(245, 245, 248));
        hub.setColorAt(1, QColor(110, 112, 120));
        p.setPen(QPen(QColor(40, 42, 50), line));
        p.setBrush(hub);
        p.drawEllipse(kGearCentre, kHub, kHub);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 30, 36));
        p.drawEllipse(kGearCentre, kShaft, kShaft);
    }

    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage drawIcon48() { return smoothIcon(48); }
QImage drawIcon64() { return smoothIcon(64); }
QImage drawIcon128() { return smoothIcon(128); }
QImage drawIcon256() { return smoothIcon(256); }

const bool registered = registerPicture("icon.png", drawIcon) &&
                        registerPicture("icon@2x.png", drawIcon2x) &&
                        registerPicture("icon_48.png", drawIcon48) &&
                        registerPicture("icon_64.png", drawIcon64) &&
                        registerPicture("icon_128.png", drawIcon128) &&
                        registerPicture("icon_256.png", drawIcon256);

} // namespace
