// The About window's portrait: a drawn, friendly head-and-shoulders figure
// (oval head, short hair, jacket, shirt collar and tie) before a soft studio
// backdrop.  It is a generic figure, not anybody in particular.
//
// portrait.png is 100 x 129 pixels, portrait@2x.png 200 x 258; both are drawn
// afresh at their size (the larger one gets finer detail: strands of hair,
// the iris and its highlight, the stripes of the tie, the lapels' stitching)
// and saved with 256 colours, chosen for the picture by a median cut.
#include "pictures.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The geometry is given in units of the 100 x 129 picture.
constexpr double kWidth = 100.0;
constexpr double kHeight = 129.0;

const QPointF kHeadCentre(50, 50);
constexpr double kHeadHalfWidth = 18.5;
constexpr double kHeadHalfHeight = 24.0;

// The head: an ellipse whose lower half narrows towards the chin.
QPainterPath headPath()
{
    QPolygonF outline;
    constexpr int steps = 120;
    for (int i = 0; i < steps; ++i) {
        const double t = 2.0 * kPi * i / steps;
        const double down = -std::cos(t); // -1 at the crown, 1 at the chin
        const double narrowing = down > 0 ? 1.0 - 0.22 * down * down : 1.0;
        outline << kHeadCentre + QPointF(kHeadHalfWidth * std::sin(t) * narrowing,
                                         kHeadHalfHeight * down);
    }
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

// Short hair with a side parting: a cap a little larger than the head,
// cut off by the hairline, which sweeps across the forehead from the parting
// on the left down to the temples.
QPainterPath hairPath()
{
    QPainterPath cap;
    cap.addEllipse(kHeadCentre + QPointF(0, -2.5), kHeadHalfWidth + 2.6, kHeadHalfHeight + 3.0);

    QPainterPath above;
    above.moveTo(0, 0);
    above.lineTo(kWidth, 0);
    above.lineTo(kWidth, 50);
    above.lineTo(69.5, 50);
    above.cubicTo(68.5, 40, 64, 35, 56, 36);   // right temple up to the fringe
    above.cubicTo(49, 37, 43, 35, 40, 31);     // the fringe, swept to the parting
    above.cubicTo(37, 35, 33, 40, 32.5, 50);   // the parting down to the left temple
    above.lineTo(0, 50);
    above.closeSubpath();
    return cap.intersected(above);
}

QPainterPath earPath(double x, double tilt)
{
    QPainterPath path;
    path.addEllipse(QPointF(x, 54), 3.4, 6.0);
    QTransform turn;
    turn.translate(x, 54);
    turn.rotate(tilt);
    turn.translate(-x, -54);
    return turn.map(path);
}

// The jacket: both shoulders and the chest.  Its collar rises behind the
// neck; the shirt is drawn over it in the V of the lapels.
QPainterPath jacketPath()
{
    QPainterPath body;
    body.moveTo(-2, kHeight + 2);
    body.lineTo(-2, 112);
    body.cubicTo(1, 100, 10, 94, 24, 91);   // the left shoulder
    body.cubicTo(32, 89, 38, 86, 40, 83);   // up to the neck
    body.cubicTo(44, 79, 56, 79, 60, 83);
    body.cubicTo(62, 86, 68, 89, 76, 91);   // the right shoulder
    body.cubicTo(90, 94, 99, 100, 102, 112);
    body.lineTo(102, kHeight + 2);
    body.closeSubpath();
    return body;
}

// Where the shirt shows between the lapels.
QPainterPath openingPath()
{
    QPainterPath path;
    path.moveTo(39, 84);
    path.lineTo(61, 84);
    path.lineTo(52, kHeight + 2);
    path.lineTo(48, kHeight + 2);
    path.closeSubpath();
    return path;
}

// The neck: a little narrower below the jaw, reaching down under the collar.
QPainterPath neckPath()
{
    QPainterPath path;
    path.moveTo(41, 62);
    path.lineTo(59, 62);
    path.cubicTo(58.5, 72, 59, 80, 61, 90);
    path.lineTo(39, 90);
    path.cubicTo(41, 80, 41.5, 72, 41, 62);
    path.closeSubpath();
    return path;
}

// The lapels, folded back from the opening: a light strip along each side.
QPainterPath lapelPath(bool left)
{
    const double m = left ? 1.0 : -1.0; // mirrors about x = 50
    auto at = [m](double x, double y) { return QPointF(50 + m * (x - 50), y); };
    QPainterPath path;
    path.moveTo(at(39, 84));
    path.lineTo(at(48, kHeight + 2));
    path.lineTo(at(44, kHeight + 2));
    path.lineTo(at(37, 104));
    path.lineTo(at(31, 99));   // the notch of the lapel
    path.lineTo(at(35, 94));
    path.closeSubpath();
    return path;
}

// One wing of the shirt collar, pointing down towards the tie.
QPainterPath collarPath(bool left)
{
    const double m = left ? 1.0 : -1.0;
    auto at = [m](double x, double y) { return QPointF(50 + m * (x - 50), y); };
    QPainterPath path;
    path.moveTo(at(40.5, 80));
    path.lineTo(at(49.5, 90));
    path.lineTo(at(44, 101));
    path.lineTo(at(38.5, 88));
    path.closeSubpath();
    return path;
}

QPainterPath tiePath()
{
    QPainterPath path;
    // The knot, then the blade widening downwards.
    path.moveTo(47, 89);
    path.lineTo(53, 89);
    path.lineTo(52, 95);
    path.lineTo(48, 95);
    path.closeSubpath();
    path.moveTo(48, 95);
    path.lineTo(52, 95);
    path.lineTo(55, kHeight + 2);
    path.lineTo(45, kHeight + 2);
    path.closeSubpath();
    return path;
}

void drawBackdrop(QPainter &p)
{
    // A studio backdrop: lit behind the head, falling off to the edges.
    QRadialGradient light(QPointF(42, 42), 92, QPointF(38, 36));
    light.setColorAt(0.0, QColor(226, 234, 240));
    light.setColorAt(0.45, QColor(160, 180, 198));
    light.setColorAt(1.0, QColor(78, 96, 124));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), light);
}

void drawFigure(QPainter &p, bool fine)
{
    const QPainterPath head = headPath();
    const QColor outlineSkin(150, 95, 70);
    const double line = fine ? 0.55 : 0.8;

    // The shadow the figure casts on the backdrop, down and to the right.
    {
        QPainterPath shape = jacketPath();
        shape.addPath(head);
        shape.setFillRule(Qt::WindingFill);
        p.save();
        p.translate(3.5, 2.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 50, 70, 45));
        p.drawPath(shape);
        p.restore();
    }

    // The jacket: navy-grey, lit on the left shoulder.
    const QPen seam(QColor(22, 28, 42), line);
    {
        QLinearGradient cloth(QPointF(8, 90), QPointF(96, 126));
        cloth.setColorAt(0, QColor(92, 108, 140));
        cloth.setColorAt(0.5, QColor(58, 70, 98));
        cloth.setColorAt(1, QColor(34, 42, 62));
        p.setPen(seam);
        p.setBrush(cloth);
        p.drawPath(jacketPath());
    }

    // The neck, shaded under the chin.
    {
        QLinearGradient skin(QPointF(0, 66), QPointF(0, 90));
        skin.setColorAt(0.0, QColor(170, 112, 88));
        skin.setColorAt(0.45, QColor(214, 160, 128));
        skin.setColorAt(1.0, QColor(222, 170, 138));
        p.setPen(QPen(outlineSkin, line));
        p.setBrush(skin);
        p.drawPath(neckPath());
    }

    // The shirt in the opening of the jacket.
    {
        QLinearGradient shirt(QPointF(40, 0), QPointF(60, 0));
        shirt.setColorAt(0, QColor(246, 248, 252));
        shirt.setColorAt(1, QColor(196, 208, 226));
        p.setPen(Qt::NoPen);
        p.setBrush(shirt);
        p.drawPath(openingPath());
    }

    // The tie: a deep red, lighter on the left where the light falls.
    {
        QLinearGradient tie(QPointF(45, 0), QPointF(55, 0));
        tie.setColorAt(0, QColor(196, 62, 72));
        tie.setColorAt(1, QColor(112, 24, 38));
        p.setPen(QPen(QColor(80, 16, 28), line));
        p.setBrush(tie);
        p.drawPath(tiePath());
        if (fine) {
            // Diagonal stripes.
            p.save();
            p.setClipPath(tiePath());
            p.setPen(QPen(QColor(230, 150, 150, 110), 0.7));
            for (double y = 96; y < kHeight + 10; y += 5)
                p.drawLine(QPointF(44, y), QPointF(56, y - 5));
            p.restore();
        }
    }

    // The lapels, folded back along the opening.
    for (bool left : {true, false}) {
        QLinearGradient lapel(QPointF(34, 90), QPointF(66, 125));
        lapel.setColorAt(0, QColor(104, 120, 152));
        lapel.setColorAt(1, QColor(46, 56, 80));
        p.setPen(seam);
        p.setBrush(lapel);
        p.drawPath(lapelPath(left));
    }
    if (fine) {
        // Stitching along the lapels.
        p.setPen(QPen(QColor(150, 165, 195, 120), 0.45, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(38.2, 95.5), QPointF(44.6, 125));
        p.drawLine(QPointF(61.8, 95.5), QPointF(55.4, 125));
    }

    // The shirt collar over the jacket's neckline.
    for (bool left : {true, false}) {
        QLinearGradient collar(QPointF(38, 80), QPointF(48, 100));
        collar.setColorAt(0, QColor(255, 255, 255));
        collar.setColorAt(1, left ? QColor(222, 230, 242) : QColor(196, 206, 224));
        p.setPen(QPen(QColor(120, 132, 156), line));
        p.setBrush(collar);
        p.drawPath(collarPath(left));
    }

    // The ears, then the head over them.
    for (const auto &[x, tilt] : {std::pair{32.0, -8.0}, std::pair{68.0, 8.0}}) {
        QRadialGradient ear(QPointF(x, 53), 6);
        ear.setColorAt(0, QColor(206, 142, 114));
        ear.setColorAt(1, QColor(232, 178, 146));
        p.setPen(QPen(outlineSkin, line));
        p.setBrush(ear);
        p.drawPath(earPath(x, tilt));
    }
    {
        // Lit from the upper left: light on the forehead and cheek, shade
        // along the right side of the face.
        QRadialGradient skin(kHeadCentre + QPointF(-5, -6), 30, kHeadCentre + QPointF(-7, -9));
        skin.setColorAt(0.0, QColor(252, 222, 196));
        skin.setColorAt(0.55, QColor(238, 190, 158));
        skin.setColorAt(1.0, QColor(196, 136, 106));
        p.setPen(QPen(outlineSkin, line));
        p.setBrush(skin);
        p.drawPath(head);
    }

    // The hair, darker towards the back, with a sheen on the crown.
    {
        const QPainterPath hair = hairPath();
        QLinearGradient brown(QPointF(36, 24), QPointF(66, 50));
        brown.setColorAt(0, QColor(128, 86, 54));
        brown.setColorAt(1, QColor(66, 42, 28));
        p.setPen(QPen(QColor(48, 30, 20), line));
        p.setBrush(brown);
        p.drawPath(hair);

        p.save();
        p.setClipPath(hair);
        p.setPen(QPen(QColor(186, 140, 100, fine ? 90 : 130), fine ? 2.0 : 1.6, Qt::SolidLine,
                      Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(36, 28, 26, 16), 60 * 16, 70 * 16);
        if (fine) {
            // Strands combed from the parting to the right and back.
            p.setPen(QPen(QColor(50, 32, 22, 140), 0.4));
            for (int i = 0; i < 7; ++i) {
                const double dy = 1.6 * i;
                QPainterPath strand;
                strand.moveTo(40.5, 29 + dy * 0.4);
                strand.cubicTo(48, 26 + dy, 60, 27 + dy, 68, 36 + dy);
                p.drawPath(strand);
            }
            // And a few down the short side of the parting.
            for (int i = 0; i < 3; ++i) {
                QPainterPath strand;
                strand.moveTo(39.5 - 1.2 * i, 30 + 0.6 * i);
                strand.cubicTo(36 - 1.2 * i, 33, 34 - 1.0 * i, 38, 33.5 - 0.8 * i, 44);
                p.drawPath(strand);
            }
        }
        p.restore();
    }

    // The face: brows, eyes, nose, rosy cheeks and a smile.
    const QColor brow(70, 45, 30);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(brow, fine ? 1.2 : 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(38.5, 44.5, 8, 4), 25 * 16, 130 * 16);
    p.drawArc(QRectF(53.5, 44.5, 8, 4), 25 * 16, 130 * 16);

    for (const double x : {42.5, 57.5}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(QPointF(x, 52), 3.0, 2.0);
        p.setBrush(QColor(74, 52, 36));
        p.drawEllipse(QPointF(x, 52), 1.7, 1.9);
        if (fine) {
            p.setBrush(QColor(20, 14, 10));
            p.drawEllipse(QPointF(x, 52), 0.8, 0.8);
            p.setBrush(QColor(255, 255, 255, 230));
            p.drawEllipse(QPointF(x - 0.6, 51.3), 0.45, 0.45);
        }
        // The upper lid.
        p.setPen(QPen(QColor(60, 38, 28), fine ? 0.6 : 0.8, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(x - 3.1, 50, 6.2, 4.2), 15 * 16, 150 * 16);
    }

    // A soft shadow along the right of the nose, and the nostril line.
    p.setPen(QPen(QColor(190, 128, 100), fine ? 0.8 : 1.0, Qt::SolidLine, Qt::RoundCap));
    QPainterPath nose;
    nose.moveTo(51, 53);
    nose.cubicTo(52, 57, 53, 60, 52, 61.5);
    nose.cubicTo(51, 62.5, 49, 62.5, 48, 61.5);
    p.drawPath(nose);

    p.setPen(Qt::NoPen);
    for (const double x : {40.0, 60.0}) {
        QRadialGradient blush(QPointF(x, 62), 4.5);
        blush.setColorAt(0, QColor(236, 130, 120, 90));
        blush.setColorAt(1, QColor(236, 130, 120, 0));
        p.setBrush(blush);
        p.drawEllipse(QPointF(x, 62), 4.5, 4.5);
    }

    p.setPen(QPen(QColor(160, 70, 66), fine ? 1.0 : 1.3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath smile;
    smile.moveTo(44, 66);
    smile.cubicTo(47, 69.5, 53, 69.5, 56, 66);
    p.drawPath(smile);
}

// ---------------------------------------------------------------------------
// 256 colours: a median cut over the picture's colours
// ---------------------------------------------------------------------------

struct Box {
    std::vector<std::pair<QRgb, int>> colours; // colour and how many pixels have it
    int pixels = 0;
    int range[3] = {0, 0, 0};
    int widest = 0;

    void measure()
    {
        pixels = 0;
        int lo[3] = {255, 255, 255};
        int hi[3] = {0, 0, 0};
        for (const auto &[c, n] : colours) {
            pixels += n;
            const int v[3] = {qRed(c), qGreen(c), qBlue(c)};
            for (int i = 0; i < 3; ++i) {
                lo[i] = std::min(lo[i], v[i]);
                hi[i] = std::max(hi[i], v[i]);
            }
        }
        for (int i = 0; i < 3; ++i)
            range[i] = hi[i] - lo[i];
        widest = static_cast<int>(std::max_element(range, range + 3) - range);
    }

    // How much splitting this box helps: many pixels over a wide range.
    long long priority() const
    {
        return colours.size() < 2 ? -1 : static_cast<long long>(pixels) * range[widest];
    }
};

int channel(QRgb c, int i) { return i == 0 ? qRed(c) : i == 1 ? qGreen(c) : qBlue(c); }

// Splits the colour space into 256 boxes, each time halving (by pixel
// count) the box that matters most along its widest channel; the palette
// is the mean colour of each box.  Everything is integer arithmetic over
// sorted containers, so the same picture always gives the same palette.
QList<QRgb> medianCutPalette(const QImage &image)
{
    std::map<QRgb, int> histogram;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++histogram[row[x] | 0xff000000u];
    }
    std::vector<Box> boxes(1);
    boxes[0].colours.assign(histogram.begin(), histogram.end());
    boxes[0].measure();

    while (boxes.size() < 256) {
        auto best = std::max_element(boxes.begin(), boxes.end(), [](const Box &a, const Box &b) {
            return a.priority() < b.priority();
        });
        if (best->priority() < 0)
            break; // every box holds a single colour
        const int ch = best->widest;
        std::stable_sort(best->colours.begin(), best->colours.end(),
                         [ch](const auto &a, const auto &b) {
                             return channel(a.first, ch) < channel(b.first, ch);
                         });
        int count = 0;
        std::size_t cut = 1;
        for (; cut < best->colours.size(); ++cut) {
            count += best->colours[cut - 1].second;
            if (2 * count >= best->pixels)
                break;
        }
        cut = std::min(cut, best->colours.size() - 1);
        Box upper;
        upper.colours.assign(best->colours.begin() + static_cast<std::ptrdiff_t>(cut),
                             best->colours.end());
        best->colours.resize(cut);
        best->measure();
        upper.measure();
        boxes.push_back(std::move(upper));
    }

    QList<QRgb> palette;
    for (const Box &box : boxes) {
        long long sum[3] = {0, 0, 0};
        for (const auto &[c, n] : box.colours)
            for (int i = 0; i < 3; ++i)
                sum[i] += static_cast<long long>(channel(c, i)) * n;
        const long long half = box.pixels / 2;
        palette << qRgb(static_cast<int>((sum[0] + half) / box.pixels),
                        static_cast<int>((sum[1] + half) / box.pixels),
                        static_cast<int>((sum[2] + half) / box.pixels));
    }
    return palette;
}

QImage to256Colours(const QImage &source)
{
    const QImage rgb = source.convertToFormat(QImage::Format_RGB32);
    const QList<QRgb> palette = medianCutPalette(rgb);
    QImage image(rgb.size(), QImage::Format_Indexed8);
    image.setColorTable(palette);
    std::map<QRgb, uchar> nearest;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *out = image.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = in[x];
            auto it = nearest.find(c);
            if (it == nearest.end()) {
                int best = 0;
                int bestDistance = 1 << 30;
                for (int i = 0; i < palette.size(); ++i) {
                    const int dr = qRed(c) - qRed(palette[i]);
                    const int dg = qGreen(c) - qGreen(palette[i]);
                    const int db = qBlue(c) - qBlue(palette[i]);
                    const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                    if (d < bestDistance) {
                        bestDistance = d;
                        best = i;
                    }
                }
                it = nearest.emplace(c, static_cast<uchar>(best)).first;
            }
            out[x] = it->second;
        }
    }
    return image;
}

QImage portrait(int scale)
{
    QImage image(100 * scale, 129 * scale, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    drawBackdrop(p);
    drawFigure(p, scale >= 2);
    p.end();
    return to256Colours(image);
}

QImage drawPortrait() { return portrait(1); }
QImage drawPortrait2x() { return portrait(2); }

const bool registered = registerPicture("portrait.png", drawPortrait) &&
                        registerPicture("portrait@2x.png", drawPortrait2x);

} // namespace
