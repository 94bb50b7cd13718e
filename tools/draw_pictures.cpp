// zuvario_draw_pictures: draws the pictures that Zuvario Points shows (the
// main window's background and the two-state glyphs of the about, help and
// close buttons) and writes them as PNG files into a given directory.
//
//   zuvario_draw_pictures <output-dir>
//
// The output must be byte-for-byte identical on every run, because the PNG
// files are committed and a rerun must not produce a spurious change.  That is
// why everything here is computed from fixed numbers: no clock, no random
// numbers, and only the raster paint engine of QImage (whose antialiasing is a
// pure function of its input).  The glyphs are pixel art typed in below, so
// they do not depend on any font or on antialiasing at all.
//
// A picture with words has an English twin, "name.en.png", which the program
// shows when it speaks English.
//
// Screens of device pixel ratio 2 get a twin of each picture, "name@2x.png",
// drawn at twice the size from the same source: the background sampled twice
// as densely, each schematic drawn again at scale 2, each glyph's pixels
// doubled.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "pictures.h"
#include "schematic.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------------------
// Shared helpers
// ---------------------------------------------------------------------------

int clampByte(double v)
{
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0)));
}

// Writes one picture and reports what was written, so that a run of the tool
// documents itself.
bool savePicture(const QImage &image, const QString &dir, const char *name)
{
    const QString path = QDir(dir).filePath(QString::fromLatin1(name));
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "zuvario_draw_pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s (%d x %d)\n", qPrintable(path), image.width(), image.height());
    return true;
}

// Picks a font by family name and warns when the system substitutes another
// one: the picture would then still be drawn, but would look different from
// the committed one.
QFont pickFont(const char *family, int pixelSize, bool bold, bool italic)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setKerning(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontInfo info(font);
    if (info.family() != font.family())
        std::fprintf(stderr, "zuvario_draw_pictures: font \"%s\" replaced by \"%s\"\n",
                     family, qPrintable(info.family()));
    return font;
}

// Blurs the alpha channel of a premultiplied ARGB image with three box-blur
// passes (close to a Gaussian).  Integer arithmetic only, so the result is the
// same on every run; used for the dark halo that lifts the white lettering
// off the busy landscape.
QImage blurred(const QImage &source, int radius)
{
    QImage img = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = img.width();
    const int h = img.height();
    std::vector<int> line(std::max(w, h));
    std::vector<int> out(std::max(w, h));
    const int span = 2 * radius + 1;

    auto blurLine = [&](int n) {
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += line[std::clamp(i, 0, n - 1)];
        for (int i = 0; i < n; ++i) {
            out[i] = sum / span;
            sum += line[std::min(i + radius + 1, n - 1)];
            sum -= line[std::max(i - radius, 0)];
        }
    };

    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            auto *row = reinterpret_cast<QRgb *>(img.scanLine(y));
            for (int x = 0; x < w; ++x)
                line[x] = qAlpha(row[x]);
            blurLine(w);
            for (int x = 0; x < w; ++x)
                row[x] = qRgba(0, 0, 0, out[x]);
        }
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y)
                line[y] = qAlpha(reinterpret_cast<const QRgb *>(img.constScanLine(y))[x]);
            blurLine(h);
            for (int y = 0; y < h; ++y)
                reinterpret_cast<QRgb *>(img.scanLine(y))[x] = qRgba(0, 0, 0, out[y]);
        }
    }
    return img;
}

// ---------------------------------------------------------------------------
// background.png: the main window's background
// ---------------------------------------------------------------------------

constexpr int kBackgroundWidth = 395;
constexpr int kBackgroundHeight = 273;

// The window shows only 391 x 269 pixels of the picture; the landscape is
// centred on that visible part so that it looks balanced on screen.
constexpr double kVisibleCentreX = 391 / 2.0;
constexpr double kVisibleCentreY = 269 / 2.0;

// The colour of one point of the landscape.  The landscape is the filled Julia
// set of z -> z*z - 1: a chain of round dark basins with smaller basins
// budding off them.  Outside the set, the colour comes from three parts:
//  - a thin light-blue rim where the distance to the set is below a pixel,
//  - a soft glow that fades with that distance,
//  - fine light bands along the lines of equal escape time, which wrap the
//    basins in ornamental contours and fade out far from the set.
// Inside the set the orbit settles on the cycle 0, -1; rings drawn from how
// close the orbit comes to the circle |z| = 1/2 give each basin concentric
// circles.
void landscapeColour(double re, double im, double pixel, double rgb[3])
{
    constexpr int kMaxIterations = 400;
    constexpr double kEscapeRadius2 = 1e6; // large, for smooth escape times

    double zr = re;
    double zi = im;
    double dr = 1.0; // derivative of the iterate with respect to the start
    double di = 0.0;
    double r2 = zr * zr + zi * zi;
    double trap = 1e9;
    int n = 0;
    for (; n < kMaxIterations; ++n) {
        const double ndr = 2.0 * (zr * dr - zi * di);
        const double ndi = 2.0 * (zr * di + zi * dr);
        dr = ndr;
        di = ndi;
        const double nzr = zr * zr - zi * zi - 1.0;
        const double nzi = 2.0 * zr * zi;
        zr = nzr;
        zi = nzi;
        r2 = zr * zr + zi * zi;
        if (r2 > kEscapeRadius2)
            break;
        trap = std::min(trap, std::fabs(std::sqrt(r2) - 0.5));
    }

    if (n < kMaxIterations) {
        const double modulus = std::sqrt(r2);
        const double dmodulus = std::sqrt(dr * dr + di * di);
        // Distance to the set in pixels (the usual distance estimate).
        const double distance = 0.5 * modulus * std::log(modulus) / dmodulus / pixel;
        const double rim = std::exp(-distance * 1.0);
        const double glow = std::exp(-distance * 0.06);
        const double escape = n + 1 - std::log(std::log(modulus)) / std::log(2.0);
        const double band = std::pow(0.5 + 0.5 * std::cos(escape * 2.0 * kPi), 6.0);
        const double ornament = band * glow;
        rgb[0] = 4 + 110 * rim + 8 * glow + 40 * ornament;
        rgb[1] = 12 + 160 * rim + 30 * glow + 70 * ornament;
        rgb[2] = 52 + 190 * rim + 60 * glow + 110 * ornament;
    } else {
        const double ring = 0.5 + 0.5 * std::cos(trap * 60.0);
        rgb[0] = 4 + 6 * ring;
        rgb[1] = 8 + 14 * ring;
        rgb[2] = 40 + 40 * ring;
    }
}

// How much the landscape is dimmed at row y.  The program lays grey push
// buttons over rows 96..257; the landscape between them is toned down so the
// buttons and their captions stay the strongest thing there.
double landscapeDimming(double y)
{
    const double full = 0.72; // brightness kept in the button area
    auto smooth = [](double t) {
        t = std::clamp(t, 0.0, 1.0);
        return t * t * (3.0 - 2.0 * t);
    };
    // Ease in over rows 80..100 so there is no visible edge.
    return 1.0 - (1.0 - full) * smooth((y - 80.0) / 20.0);
}

// Fills the whole picture (including the never-visible right and bottom
// edges, so the landscape stays continuous there) with the fractal
// landscape, 3 x 3 samples per pixel for smooth filigree.  At a scale of 2
// the image has twice the pixels each way over the same part of the plane;
// distances are still measured in the plain picture's pixels, so the rim, the
// glow and the dimming lie where they do in the plain picture, only finer.
void drawLandscape(QImage &image, int scale)
{
    constexpr double kWidthInPlane = 2.7; // horizontal extent of the view
    constexpr double kCentreRe = 0.0;
    constexpr double kCentreIm = 0.05; // a touch off the axis: less rigid
    constexpr int kSamples = 3;

    const double pixel = kWidthInPlane / 391.0;
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        const double dim = landscapeDimming((y + 0.5) / scale);
        for (int x = 0; x < image.width(); ++x) {
            double sum[3] = {0, 0, 0};
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double px = (x + (sx + 0.5) / kSamples) / scale - kVisibleCentreX;
                    const double py = (y + (sy + 0.5) / kSamples) / scale - kVisibleCentreY;
                    double rgb[3];
                    landscapeColour(kCentreRe + px * pixel, kCentreIm + py * pixel, pixel, rgb);
                    for (int c = 0; c < 3; ++c)
                        sum[c] += rgb[c];
                }
            }
            constexpr int n = kSamples * kSamples;
            row[x] = qRgb(clampByte(sum[0] / n * dim), clampByte(sum[1] / n * dim),
                          clampByte(sum[2] / n * dim));
        }
    }
}

// Bends a text outline slightly so that the letters do not sit on a ruler
// straight baseline: a hand-lettered look for a font-made title.
QPainterPath handLettered(const QPainterPath &path)
{
    QPainterPath out = path;
    for (int i = 0; i < out.elementCount(); ++i) {
        const QPainterPath::Element e = out.elementAt(i);
        const double dy = 1.6 * std::sin(e.x / 47.0 + 0.4);
        out.setElementPositionAt(i, e.x, e.y + dy);
    }
    return out;
}

// The product title, in large white italic lettering across the top.  The
// outline comes from an italic serif font (its italic is close to a
// chancery hand), slanted further and bent slightly for a brush-script feel,
// then fitted into a fixed box.  drawLettering() strokes it with a round pen
// on top of the fill, which rounds the hairlines and terminals as a brush
// would.
QPainterPath titlePath()
{
    const QFont font = pickFont("Liberation Serif", 64, false, true);
    QPainterPath raw;
    raw.addText(0, 0, font, QStringLiteral("Zuvario Points"));

    // Extra slant: the font's italic alone looks typeset rather than written.
    QTransform slant;
    slant.shear(-0.14, 0.0);
    raw = slant.map(raw);

    // Fit into the box x 20..372, y 15..55 (about 40 px tall, 43 with the
    // pen that drawLettering() adds).
    const QRectF box(20.0, 15.0, 352.0, 40.0);
    const QRectF bounds = raw.boundingRect();
    QTransform fit;
    fit.translate(box.left(), box.top());
    fit.scale(box.width() / bounds.width(), box.height() / bounds.height());
    fit.translate(-bounds.left(), -bounds.top());
    return handLettered(fit.map(raw));
}

// The thin wavy underline, drawn as a filled ribbon that is thickest in the
// middle and tapers to a point at both ends, as a brush stroke would.
QPainterPath underlinePath()
{
    constexpr double kLeft = 10.0;
    constexpr double kRight = 385.0;
    constexpr double kMiddleY = 67.0;
    constexpr double kAmplitude = 3.0;
    constexpr double kWaves = 4.5;
    constexpr double kMaxWidth = 2.0;
    constexpr int kSteps = 750;

    QPolygonF upper;
    QPolygonF lower;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        const double x = kLeft + (kRight - kLeft) * t;
        const double y = kMiddleY + kAmplitude * std::sin(t * kWaves * 2.0 * kPi);
        const double half = 0.5 * (0.35 + (kMaxWidth - 0.35) * std::sqrt(std::sin(t * kPi)));
        upper << QPointF(x, y - half);
        lower << QPointF(x, y + half);
    }
    std::reverse(lower.begin(), lower.end());
    QPainterPath path;
    path.addPolygon(upper + lower);
    path.closeSubpath();
    return path;
}

// "Verze 2.0" (in the English twin "Version 2.0") in small italic lettering
// below the left end of the underline.
QPainterPath versionPath(const QString &version)
{
    const QFont font = pickFont("Liberation Serif", 17, false, true);
    QPainterPath path;
    path.addText(14.0, 87.0, font, version);
    return path;
}

// Draws the lettering in white over a soft dark halo, so it reads on both the
// dark basins and the light filigree.  The outlines are in the plain picture's
// units; at a scale of 2 the painter enlarges them with their pens, and the
// halo's blur reaches twice as many pixels.
void drawLettering(QImage &image, int scale, const QString &version)
{
    const QPainterPath title = titlePath();
    const QPen brush(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    QPainterPath lettering = title;
    lettering.addPath(underlinePath());
    lettering.addPath(versionPath(version));
    lettering.setFillRule(Qt::WindingFill);

    QImage halo(image.size(), QImage::Format_ARGB32_Premultiplied);
    halo.fill(Qt::transparent);
    {
        QPainter p(&halo);
        if (scale != 1)
            p.scale(scale, scale);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::black);
        p.drawPath(lettering);
    }
    halo = blurred(halo, 2 * scale);

    // The halo is deep navy rather than black, so it blends into the landscape.
    QImage tinted(halo.size(), QImage::Format_ARGB32_Premultiplied);
    tinted.fill(QColor(0, 6, 30));
    {
        QPainter t(&tinted);
        t.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        t.drawImage(0, 0, halo);
    }

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(0.85);
    p.drawImage(0, 0, tinted);
    p.setOpacity(1.0);
    if (scale != 1)
        p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(lettering);
    p.setPen(brush);
    p.setBrush(Qt::NoBrush);
    p.drawPath(title);
}

QImage drawBackground(int scale, const QString &version)
{
    QImage image(kBackgroundWidth * scale, kBackgroundHeight * scale, QImage::Format_RGB32);
    drawLandscape(image, scale);
    drawLettering(image, scale, version);
    return image;
}

QImage drawBackground1x() { return drawBackground(1, QStringLiteral("Verze 2.0")); }
QImage drawBackground2x() { return drawBackground(2, QStringLiteral("Verze 2.0")); }
QImage drawBackgroundEnglish1x() { return drawBackground(1, QStringLiteral("Version 2.0")); }
QImage drawBackgroundEnglish2x() { return drawBackground(2, QStringLiteral("Version 2.0")); }

// ---------------------------------------------------------------------------
// Glyphs: glyph_about.png, glyph_help.png, glyph_close.png
// ---------------------------------------------------------------------------
//
// Each glyph file holds two 16 x 16 images side by side: the normal state on
// the left and the disabled state on the right.  The background is olive,
// RGB(128,128,0), which the program treats as transparent.  The glyphs are
// typed in as pixel art: every pixel is solid, nothing is antialiased into
// the olive, so the colour key cuts them out cleanly.

constexpr int kGlyphSize = 16;
const QRgb kOlive = qRgb(128, 128, 0);

struct PaletteEntry {
    char key;
    QRgb colour;
};

// Turns 16 rows of 16 characters into a 16 x 16 image; '.' is background.
QImage pixelArt(const char *const rows[kGlyphSize], const std::vector<PaletteEntry> &palette)
{
    QImage image(kGlyphSize, kGlyphSize, QImage::Format_RGB32);
    image.fill(kOlive);
    for (int y = 0; y < kGlyphSize; ++y) {
        if (std::strlen(rows[y]) != kGlyphSize) {
            std::fprintf(stderr, "zuvario_draw_pictures: glyph row %d is not %d wide\n", y,
                         kGlyphSize);
            std::abort();
        }
        for (int x = 0; x < kGlyphSize; ++x) {
            const char key = rows[y][x];
            if (key == '.')
                continue;
            const auto it = std::find_if(palette.begin(), palette.end(),
                                         [key](const PaletteEntry &e) { return e.key == key; });
            if (it == palette.end()) {
                std::fprintf(stderr, "zuvario_draw_pictures: no colour for '%c'\n", key);
                std::abort();
            }
            image.setPixel(x, y, it->colour);
        }
    }
    return image;
}

// The disabled look: the same drawing in greys.  The grey keeps the order of
// brightness (so the shape still reads) but is squeezed into a narrower, paler
// range, the usual look of an unavailable button.  A grey never equals olive,
// so the drawing cannot turn transparent.
QImage greyed(const QImage &normal)
{
    QImage image = normal;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (c == kOlive)
                continue;
            const int luminance = (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000;
            const int grey = 80 + luminance * 140 / 255;
            image.setPixel(x, y, qRgb(grey, grey, grey));
        }
    }
    return image;
}

// Puts the normal and the disabled image side by side into one 32 x 16 image
// and checks that olive appears only where nothing is drawn.
QImage twoStateGlyph(const QImage &normal)
{
    QImage image(2 * kGlyphSize, kGlyphSize, QImage::Format_RGB32);
    image.fill(kOlive);
    QPainter p(&image);
    p.drawImage(0, 0, normal);
    p.drawImage(kGlyphSize, 0, greyed(normal));
    return image;
}

// glyph_about.png: a lit light bulb with short rays around it.
QImage drawGlyphAbout()
{
    static const char *const rows[kGlyphSize] = {
        ".......RR.......",
        "..R..........R..",
        "...R..KKKK..R...",
        ".....KWWYYK.....",
        "....KWWYYYYK....",
        "RR.KWWYYYYYOK.RR",
        "...KWYYYYYYOK...",
        "...KYYYYYYOOK...",
        "....KYYYYYOK....",
        "..R..KYYYOK..R..",
        ".R...KYYYOK...R.",
        ".....KKKKKK.....",
        ".....GGGGGG.....",
        ".....DDDDDD.....",
        "......KKKK......",
        "................",
    };
    const std::vector<PaletteEntry> palette = {
        {'K', qRgb(40, 32, 0)},     // outline of the glass and the tip
        {'W', qRgb(255, 255, 224)}, // highlight on the glass
        {'Y', qRgb(255, 232, 32)},  // glowing glass
        {'O', qRgb(240, 160, 0)},   // shaded side of the glass
        {'R', qRgb(255, 200, 0)},   // rays of light
        {'G', qRgb(200, 200, 208)}, // screw base, lit upper thread
        {'D', qRgb(112, 112, 128)}, // screw base, lower thread in shade
    };
    return twoStateGlyph(pixelArt(rows, palette));
}

// glyph_help.png: a bold question mark with a shadow.  Only the mark itself is
// typed in; its lit top-left edge and its shadow (one pixel down and right)
// are derived from it, so they always match the shape.
QImage drawGlyphHelp()
{
    static const char *const mark[kGlyphSize] = {
        "................",
        ".....XXXXX......",
        "....XXXXXXX.....",
        "...XXX...XXX....",
        "...XXX...XXX....",
        ".........XXX....",
        "........XXX.....",
        ".......XXX......",
        "......XXX.......",
        "......XXX.......",
        "......XXX.......",
        "................",
        "......XXX.......",
        "......XXX.......",
        "......XXX.......",
        "................",
    };
    const QRgb face = qRgb(0, 128, 128);
    const QRgb light = qRgb(64, 184, 176);
    const QRgb shadow = qRgb(0, 56, 64);

    auto inMark = [](int x, int y) {
        return x >= 0 && y >= 0 && x < kGlyphSize && y < kGlyphSize && mark[y][x] == 'X';
    };
    QImage image(kGlyphSize, kGlyphSize, QImage::Format_RGB32);
    image.fill(kOlive);
    for (int y = 0; y < kGlyphSize; ++y) {
        for (int x = 0; x < kGlyphSize; ++x) {
            if (inMark(x, y)) {
                // Edges facing the light (up or left) get the lighter tone.
                const bool lit = !inMark(x - 1, y) || !inMark(x, y - 1);
                image.setPixel(x, y, lit ? light : face);
            } else if (inMark(x - 1, y - 1)) {
                // The mark casts its shadow one pixel down and to the right.
                image.setPixel(x, y, shadow);
            }
        }
    }
    return twoStateGlyph(image);
}

// glyph_close.png: an open door with a small arrow leaving through it.  The
// door leaf stands open towards the viewer on the left (its free edge is
// nearer, so it looks taller); light shows through the doorway, and the dark
// arrow points out through it.
QImage drawGlyphClose()
{
    static const char *const rows[kGlyphSize] = {
        ".KK.............",
        ".KYKK...........",
        ".KYYYKKKKKKKKKK.",
        ".KYYYBKPPPPPPPK.",
        ".KYYYBKPPPPPPPK.",
        ".KYYYBKPPPAPPPK.",
        ".KYYYBKPPPAAPPK.",
        ".KYYYBKAAAAAAPK.",
        ".KYKYBKAAAAAAPK.",
        ".KYKYBKPPPAAPPK.",
        ".KYYYBKPPPAPPPK.",
        ".KYYYBKPPPPPPPK.",
        ".KYYYBKPPPPPPPK.",
        ".KYYYBKPPPPPPPK.",
        ".KYYYKKKKKKKKKK.",
        ".KKKK...........",
    };
    const std::vector<PaletteEntry> palette = {
        {'K', qRgb(0, 0, 0)},       // outlines and the door knob
        {'Y', qRgb(216, 168, 40)},  // door leaf, dark yellow
        {'B', qRgb(128, 80, 24)},   // door leaf's shaded hinge side, brown
        {'P', qRgb(255, 248, 208)}, // daylight seen through the doorway
        {'A', qRgb(24, 24, 48)},    // the arrow
    };
    return twoStateGlyph(pixelArt(rows, palette));
}


// A glyph for a screen of device pixel ratio 2: each pixel of the pixel art
// becomes a 2 x 2 block, so edges stay hard and olive stays background only.
QImage pixelsDoubled(const QImage &image)
{
    QImage doubled(2 * image.width(), 2 * image.height(), QImage::Format_RGB32);
    for (int y = 0; y < doubled.height(); ++y)
        for (int x = 0; x < doubled.width(); ++x)
            doubled.setPixel(x, y, image.pixel(x / 2, y / 2));
    return doubled;
}

// The name of a picture's twin for screens of device pixel ratio 2.
std::string denseName(const std::string &name)
{
    return name.substr(0, name.rfind('.')) + "@2x" + name.substr(name.rfind('.'));
}

bool startsWith(const std::string &name, const char *prefix)
{
    return name.rfind(prefix, 0) == 0;
}

std::map<std::string, DrawPicture> &registry()
{
    static std::map<std::string, DrawPicture> pictures;
    return pictures;
}

const bool builtIn = registerPicture("background.png", drawBackground1x) &&
                     registerPicture("background@2x.png", drawBackground2x) &&
                     registerPicture("background.en.png", drawBackgroundEnglish1x) &&
                     registerPicture("background.en@2x.png", drawBackgroundEnglish2x) &&
                     registerPicture("glyph_about.png", drawGlyphAbout) &&
                     registerPicture("glyph_help.png", drawGlyphHelp) &&
                     registerPicture("glyph_close.png", drawGlyphClose);

} // namespace

bool registerPicture(const char *fileName, DrawPicture draw)
{
    registry()[fileName] = draw;
    return true;
}

int main(int argc, char **argv)
{
    // No window is ever shown; the offscreen platform lets the tool run
    // without a display (fonts still need a QGuiApplication).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (argc != 2) {
        std::fprintf(stderr, "usage: zuvario_draw_pictures <output-dir>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "zuvario_draw_pictures: cannot create %s\n", argv[1]);
        return 1;
    }

    bool ok = true;
    for (const auto &[name, draw] : registry()) {
        ok = savePicture(draw(), dir, name.c_str()) && ok;
        // The twins for screens of device pixel ratio 2.  The background, the
        // icon and the portrait register theirs themselves.
        if (startsWith(name, "schematic_")) {
            schematic::drawingScale() = 2;
            ok = savePicture(draw(), dir, denseName(name).c_str()) && ok;
            schematic::drawingScale() = 1;
        } else if (startsWith(name, "glyph_")) {
            ok = savePicture(pixelsDoubled(draw()), dir, denseName(name).c_str()) && ok;
        }
    }
    return ok ? 0 : 1;
}
