// Drawing a schematic: black lines and marks on white, two colours only (no
// antialiasing), at exactly the picture's size.
//
// A schematic is always described in the pixels of its plain picture. Drawn at
// a scale s (2 for the twin shown on screens of device pixel ratio 2), every
// pixel of the plain picture becomes an s × s block, so a one-pixel line stays
// a crisp line s pixels wide; only text is set afresh at s times its size.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QRectF>

namespace schematic {

// The scale the next drawing is made at: 1 for the plain picture.
inline int &drawingScale()
{
    static int scale = 1;
    return scale;
}

// A blank picture of width × height plain pixels, at the drawing scale.
inline QImage blank(int width, int height)
{
    const int s = drawingScale();
    QImage image(width * s, height * s, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Two colours, as saved.
inline QImage finished(const QImage &image)
{
    return image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::AvoidDither);
}

inline void begin(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    // When the pen is scaled, mitred joins keep the corners of boxes square;
    // the short limit (half the pen's width) cuts off the spike a mitre would
    // put on the loudspeaker cone's sharp corners.
    QPen pen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    pen.setMiterLimit(0.5);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (const int s = drawingScale(); s > 1) {
        // A line through pixel x of the plain picture runs along x + 0.5, and
        // the pen, 1 wide and scaled with the drawing, then covers device
        // pixels s·x .. s·x + s - 1: exactly the block of the plain pixel.
        p.scale(s, s);
        p.translate(0.5, 0.5);
    }
}

// Fills the plain pixels x .. x + w - 1, y .. y + h - 1. Fills are not pens:
// they cover the area itself, so the half-pixel shift begin() makes for the
// pen of a scaled drawing is taken back here.
inline void fillPixels(QPainter &p, int x, int y, int w, int h)
{
    if (drawingScale() == 1)
        p.fillRect(x, y, w, h, Qt::black);
    else
        p.fillRect(QRectF(x - 0.5, y - 0.5, w, h), Qt::black);
}

// A line from pixel (x1, y1) to pixel (x2, y2), both drawn. A line of one
// pixel is drawn as a point: the scaled pen would stroke a zero-length line
// wider than the pixel.
inline void wire(QPainter &p, int x1, int y1, int x2, int y2)
{
    if (x1 == x2 && y1 == y2)
        p.drawPoint(x1, y1);
    else
        p.drawLine(x1, y1, x2, y2);
}

// A filled junction dot.
inline void junction(QPainter &p, int x, int y)
{
    fillPixels(p, x - 1, y - 1, 3, 3);
}

// An input terminal: a small open circle centred on (x, y).
inline void terminal(QPainter &p, int x, int y) { p.drawEllipse(x - 2, y - 2, 4, 4); }

inline void plus(QPainter &p, int x, int y)
{
    p.drawLine(x - 2, y, x + 2, y);
    p.drawLine(x, y - 2, x, y + 2);
}

inline QFont markFont(int pixelSize = 9, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Text centred in a box. A scaled drawing sets the text at the scaled size in
// device pixels, so its letters are drawn for that size rather than enlarged.
inline void mark(QPainter &p, const QRect &box, const QString &text, int pixelSize = 9, bool bold = false)
{
    const int s = drawingScale();
    if (s == 1) {
        p.setFont(markFont(pixelSize, bold));
        p.drawText(box, Qt::AlignCenter, text);
        return;
    }
    p.save();
    p.resetTransform();
    p.setFont(markFont(pixelSize * s, bold));
    p.drawText(QRect(box.topLeft() * s, box.size() * s), Qt::AlignCenter, text);
    p.restore();
}

// A coil along a horizontal wire from x to x + 7·turns: half-circle humps above the wire.
inline void inductorHorizontal(QPainter &p, int x, int y, int turns = 4)
{
    for (int i = 0; i < turns; ++i)
        p.drawArc(x + 7 * i, y - 3, 7, 7, 0, 180 * 16);
}

// A coil along a vertical wire from y to y + 7·turns: humps to the right.
inline void inductorVertical(QPainter &p, int x, int y, int turns = 4)
{
    for (int i = 0; i < turns; ++i)
        p.drawArc(x - 3, y + 7 * i, 7, 7, -90 * 16, 180 * 16);
}

// A capacitor across a horizontal wire: two plates at x and x + 4.
inline void capacitorHorizontal(QPainter &p, int x, int y)
{
    p.drawLine(x, y - 6, x, y + 6);
    p.drawLine(x + 4, y - 6, x + 4, y + 6);
}

// A capacitor across a vertical wire: two plates at y and y + 4.
inline void capacitorVertical(QPainter &p, int x, int y)
{
    p.drawLine(x - 6, y, x + 6, y);
    p.drawLine(x - 6, y + 4, x + 6, y + 4);
}

// A resistor across a vertical wire: a 6 × 16 box from y down.
inline void resistorVertical(QPainter &p, int x, int y) { p.drawRect(x - 3, y, 6, 16); }

// A resistor across a horizontal wire: a 16 × 6 box from x right.
inline void resistorHorizontal(QPainter &p, int x, int y) { p.drawRect(x, y - 3, 16, 6); }

// A loudspeaker: a 10 × 20 box marked "R" whose top-left corner is (x, y),
// leads leaving at the middle of its top (+) and bottom, and the radiator to
// the right: a cone for a woofer or midrange, a dome for a tweeter.
enum class Driver { Cone, Dome };

inline void loudspeaker(QPainter &p, int x, int y, Driver kind)
{
    p.drawRect(x, y, 10, 20);
    mark(p, QRect(x + 1, y + 1, 9, 19), QStringLiteral("R"));
    if (kind == Driver::Cone) {
        p.drawPolyline(QPolygon({QPoint(x + 10, y), QPoint(x + 20, y - 10), QPoint(x + 20, y + 30),
                                 QPoint(x + 10, y + 20)}));
    } else {
        p.drawArc(x + 3, y + 3, 14, 14, -90 * 16, 180 * 16);
    }
}

// --- Optional parts, drawn dashed, and braces -------------------------------

// A dashed horizontal or vertical wire: 2 pixels drawn, 2 left out.
inline void dashedWire(QPainter &p, int x1, int y1, int x2, int y2)
{
    const int dx = (x2 > x1) - (x2 < x1), dy = (y2 > y1) - (y2 < y1);
    const int steps = dx != 0 ? (x2 - x1) * dx : (y2 - y1) * dy;
    for (int i = 0; i <= steps; ++i)
        if (i % 4 < 2)
            p.drawPoint(x1 + dx * i, y1 + dy * i);
}

// resistorVertical, dashed.
inline void dashedResistorVertical(QPainter &p, int x, int y)
{
    dashedWire(p, x - 3, y, x + 3, y);
    dashedWire(p, x - 3, y + 16, x + 3, y + 16);
    dashedWire(p, x - 3, y, x - 3, y + 16);
    dashedWire(p, x + 3, y, x + 3, y + 16);
}

// capacitorVertical, dashed.
inline void dashedCapacitorVertical(QPainter &p, int x, int y)
{
    dashedWire(p, x - 6, y, x + 6, y);
    dashedWire(p, x - 6, y + 4, x + 6, y + 4);
}

// A brace under a span from x1 to x2 whose top is at y, its tip 5 pixels
// lower at the middle: it gathers the parts above it under one mark.
inline void braceBelow(QPainter &p, int x1, int x2, int y)
{
    const int mid = (x1 + x2) / 2;
    p.drawPolyline(QPolygon({QPoint(x1, y), QPoint(x1 + 2, y + 2), QPoint(mid - 3, y + 2), QPoint(mid, y + 5)}));
    p.drawPolyline(QPolygon({QPoint(x2, y), QPoint(x2 - 2, y + 2), QPoint(mid + 3, y + 2), QPoint(mid, y + 5)}));
}

} // namespace schematic
