// The three-way 12 dB crossover: three branches on the upper input line.
// "Hloubky": L1 in series, C1 across the woofer. Midrange: C1s and L2s in
// series, C2s and L1s across, an optional compensation network (dashed) and
// the midrange with its "+" on the return line (reversed polarity). "výšky":
// C2 in series, L2 across the tweeter. Its English twin names the branches
// by their drivers.
#include "pictures.h"
#include "schematic.h"

namespace {

using namespace schematic;

// The outer branches' names, lows and highs, the second's box left of L2's mark.
QImage drawNaming(const QString &lows, const QString &highs, const QRect &highsBox)
{
    QImage image = blank(180, 203);
    QPainter p(&image);
    begin(p);

    // Input terminals; the upper line feeds the three branches from the left,
    // the common return is a bus on the right down to the lower input line.
    terminal(p, 5, 14);
    terminal(p, 5, 197);
    wire(p, 8, 14, 12, 14);
    wire(p, 12, 14, 12, 156);
    junction(p, 12, 14);
    junction(p, 12, 82);
    wire(p, 8, 197, 172, 197);
    wire(p, 172, 56, 172, 197);

    // Bass: L1 in series, C1 across, the woofer's "+" on the upper line.
    wire(p, 12, 14, 26, 14);
    inductorHorizontal(p, 26, 14);
    mark(p, QRect(26, 0, 28, 10), QStringLiteral("L1"));
    wire(p, 54, 14, 130, 14);
    mark(p, QRect(14, 19, 44, 14), lows, 11);
    junction(p, 76, 14);
    wire(p, 76, 14, 76, 30);
    capacitorVertical(p, 76, 30);
    mark(p, QRect(84, 27, 14, 10), QStringLiteral("C1"));
    wire(p, 76, 34, 76, 56);
    wire(p, 130, 14, 130, 22);
    plus(p, 125, 18);
    loudspeaker(p, 125, 22, Driver::Cone);
    wire(p, 130, 42, 130, 56);
    junction(p, 130, 56);
    wire(p, 76, 56, 172, 56);

    // Midrange: C1s and L2s in series, then C2s and L1s across.
    wire(p, 12, 82, 20, 82);
    capacitorHorizontal(p, 20, 82);
    mark(p, QRect(10, 66, 24, 10), QStringLiteral("C1s"));
    wire(p, 24, 82, 34, 82);
    inductorHorizontal(p, 34, 82, 3);
    mark(p, QRect(34, 68, 22, 10), QStringLiteral("L2s"));
    wire(p, 55, 82, 140, 82);
    junction(p, 66, 82);
    wire(p, 66, 82, 66, 98);
    capacitorVertical(p, 66, 98);
    mark(p, QRect(42, 95, 18, 10), QStringLiteral("C2s"));
    wire(p, 66, 102, 66, 126);
    junction(p, 88, 82);
    wire(p, 88, 82, 88, 90);
    inductorVertical(p, 88, 90, 3);
    mark(p, QRect(93, 95, 16, 10), QStringLiteral("L1s"));
    wire(p, 88, 111, 88, 126);
    junction(p, 88, 126);

    // The optional compensation network across the midrange, dashed.
    junction(p, 116, 82);
    dashedWire(p, 116, 83, 116, 87);
    dashedResistorVertical(p, 116, 88);
    dashedWire(p, 116, 105, 116, 109);
    dashedCapacitorVertical(p, 116, 110);
    dashedWire(p, 116, 115, 116, 125);
    junction(p, 116, 126);

    // The midrange, reversed: its "+" on the return line.
    wire(p, 140, 82, 140, 92);
    loudspeaker(p, 135, 92, Driver::Cone);
    wire(p, 140, 112, 140, 126);
    plus(p, 135, 118);
    junction(p, 140, 126);
    wire(p, 66, 126, 172, 126);
    junction(p, 172, 126);

    // R: the midrange together with its compensation.
    braceBelow(p, 109, 159, 129);
    mark(p, QRect(128, 135, 12, 10), QStringLiteral("R"));

    // Treble: C2 in series, L2 across, the tweeter's "+" on the upper line.
    wire(p, 12, 156, 30, 156);
    capacitorHorizontal(p, 30, 156);
    mark(p, QRect(22, 140, 20, 10), QStringLiteral("C2"));
    wire(p, 34, 156, 110, 156);
    mark(p, highsBox, highs, 11);
    junction(p, 62, 156);
    wire(p, 62, 156, 62, 164);
    inductorVertical(p, 62, 164, 3);
    mark(p, QRect(46, 169, 14, 10), QStringLiteral("L2"));
    wire(p, 62, 185, 62, 197);
    junction(p, 62, 197);
    wire(p, 110, 156, 110, 166);
    plus(p, 105, 161);
    loudspeaker(p, 105, 166, Driver::Dome);
    wire(p, 110, 186, 110, 197);
    junction(p, 110, 197);

    p.end();
    return finished(image);
}

QImage draw() { return drawNaming(QStringLiteral("Hloubky"), QStringLiteral("výšky"), QRect(12, 164, 32, 14)); }
// "Tweeter" is wider than "výšky": its box starts further left, clear of L2.
QImage drawEnglish() { return drawNaming(QStringLiteral("Woofer"), QStringLiteral("Tweeter"), QRect(6, 164, 38, 14)); }

const bool registered = registerPicture("schematic_crossover_3way_12db.png", draw) &&
                        registerPicture("schematic_crossover_3way_12db.en.png", drawEnglish);

} // namespace
