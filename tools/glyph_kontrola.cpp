// glyph_kontrola.png, the pictogram of "&Kontrola": a coil under a check mark.
// Two 16 × 16 images side by side, normal on the left and disabled (greyed)
// on the right, on olive RGB(128,128,0), which the program shows transparent.
// Every pixel is solid, so the colour key cuts the drawing out cleanly.
#include "pictures.h"

#include <QImage>

namespace {

const QRgb kOlive = qRgb(128, 128, 0);

QImage drawGlyphKontrola()
{
    static const char *const rows[16] = {
        "................",
        "............DD..",
        "...........DGGD.",
        "..........DGGD..",
        "..DD.....DGGD...",
        ".DGGD...DGGD....",
        "..DGGD.DGGD.....",
        "...DGGDGGD......",
        "....DGGGD.......",
        ".....DDD........",
        "................",
        "..kkkkkkkkkkkk..",
        ".kCkCkCkCkCkCkk.",
        "KkCkCkCkCkCkCkkK",
        ".kCkCkCkCkCkCkk.",
        "..kkkkkkkkkkkk..",
    };
    auto colour = [](char key) {
        switch (key) {
        case 'K': return qRgb(0, 0, 0);      // the coil's leads
        case 'C': return qRgb(232, 144, 56); // copper turns, lit
        case 'k': return qRgb(120, 56, 8);   // copper between the turns, in shade
        case 'G': return qRgb(0, 224, 0);    // the check mark
        case 'D': return qRgb(0, 80, 0);     // its outline
        default: return kOlive;
        }
    };
    QImage glyph(32, 16, QImage::Format_RGB32);
    glyph.fill(kOlive);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const QRgb c = colour(rows[y][x]);
            if (c == kOlive)
                continue;
            glyph.setPixel(x, y, c);
            // The disabled look: the same drawing in paler greys, brightness kept in order.
            const int luminance = (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000;
            const int grey = 80 + luminance * 140 / 255;
            glyph.setPixel(16 + x, y, qRgb(grey, grey, grey));
        }
    return glyph;
}

const bool registered = registerPicture("glyph_kontrola.png", drawGlyphKontrola);

} // namespace
