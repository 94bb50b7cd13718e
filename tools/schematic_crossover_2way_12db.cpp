// The two-way 12 dB crossover: the woofer behind the series coil L with the
// capacitor C across it (and an optional compensation network, dashed); the
// tweeter behind the series capacitor C1 with the coil L1 across it, its "+"
// on the return line (reversed polarity).
#include "pictures.h"
#include "schematic.h"

namespace {

using namespace schematic;

QImage draw()
{
    QImage image = blank(165, 144);
    QPainter p(&image);
    begin(p);

    // Input terminals: the upper line on top, the common return along the bottom.
    terminal(p, 5, 14);
    terminal(p, 5, 138);
    wire(p, 8, 138, 156, 138);

    // Woofer branch: L in series on the upper line, C across behind it.
    wire(p, 8, 14, 34, 14);
    inductorHorizontal(p, 34, 14);
    mark(p, QRect(34, 1, 28, 10), QStringLiteral("L"));
    wire(p, 62, 14, 130, 14);
    junction(p, 76, 14);
    wire(p, 76, 14, 76, 37);
    capacitorVertical(p, 76, 37);
    mark(p, QRect(58, 34, 12, 10), QStringLiteral("C"));
    wire(p, 76, 41, 76, 64);
    wire(p, 76, 64, 156, 64);

    // The optional compensation network across the woofer, dashed.
    junction(p, 100, 14);
    dashedWire(p, 100, 15, 100, 19);
    dashedResistorVertical(p, 100, 20);
    dashedWire(p, 100, 37, 100, 43);
    dashedCapacitorVertical(p, 100, 44);
    dashedWire(p, 100, 49, 100, 63);
    junction(p, 100, 64);

    // The woofer, "+" on the upper line.
    wire(p, 130, 14, 130, 28);
    plus(p, 125, 24);
    loudspeaker(p, 125, 28, Driver::Cone);
    wire(p, 130, 48, 130, 64);
    junction(p, 130, 64);

    // R: the woofer together with its compensation.
    braceBelow(p, 93, 149, 68);
    mark(p, QRect(115, 74, 12, 10), QStringLiteral("R"));

    // The woofer's return joins the common return at the right.
    wire(p, 156, 64, 156, 138);
    junction(p, 156, 138);

    // Tweeter branch, fed from the upper line ahead of L: C1 in series, L1 across.
    junction(p, 14, 14);
    wire(p, 14, 14, 14, 96);
    wire(p, 14, 96, 36, 96);
    capacitorHorizontal(p, 36, 96);
    mark(p, QRect(28, 80, 20, 10), QStringLiteral("C1"));
    wire(p, 40, 96, 100, 96);
    junction(p, 64, 96);
    wire(p, 64, 96, 64, 104);
    inductorVertical(p, 64, 104);
    mark(p, QRect(46, 112, 14, 10), QStringLiteral("L1"));
    wire(p, 64, 132, 64, 138);
    junction(p, 64, 138);

    // The tweeter, reversed: its "+" on the return line.
    wire(p, 100, 96, 100, 106);
    loudspeaker(p, 95, 106, Driver::Dome);
    wire(p, 100, 126, 100, 138);
    plus(p, 95, 131);
    junction(p, 100, 138);

    p.end();
    return finished(image);
}

const bool registered = registerPicture("schematic_crossover_2way_12db.png", draw);

} // namespace
