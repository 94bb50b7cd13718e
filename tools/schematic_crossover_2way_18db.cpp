// The two-way 18 dB crossover: the tweeter behind C1, L across and C2, its
// "+" on the return line (reversed polarity); the woofer behind L1, C across
// and L2, its "+" on the L2 side.
#include "pictures.h"
#include "schematic.h"

namespace {

using namespace schematic;

QImage draw()
{
    QImage image = blank(161, 172);
    QPainter p(&image);
    begin(p);

    // Input terminals: the upper line on top, the common return along the bottom.
    terminal(p, 5, 16);
    terminal(p, 5, 164);
    wire(p, 8, 164, 154, 164);

    // Tweeter section: C1 in series, L to the return, C2 in series.
    wire(p, 8, 16, 34, 16);
    capacitorHorizontal(p, 34, 16);
    mark(p, QRect(26, 0, 20, 10), QStringLiteral("C1"));
    wire(p, 38, 16, 84, 16);
    junction(p, 60, 16);
    wire(p, 60, 16, 60, 24);
    inductorVertical(p, 60, 24);
    mark(p, QRect(45, 32, 12, 10), QStringLiteral("L"));
    wire(p, 60, 52, 60, 70);
    capacitorHorizontal(p, 84, 16);
    mark(p, QRect(76, 0, 20, 10), QStringLiteral("C2"));
    wire(p, 88, 16, 120, 16);
    wire(p, 120, 16, 120, 30);
    loudspeaker(p, 115, 30, Driver::Dome);
    wire(p, 120, 50, 120, 70);
    plus(p, 115, 55);
    junction(p, 120, 70);
    wire(p, 60, 70, 154, 70);

    // The tweeter's return joins the common return at the right.
    wire(p, 154, 70, 154, 164);
    junction(p, 154, 164);

    // Woofer section, fed from the upper line ahead of C1: L1 in series, C to
    // the return, L2 in series.
    junction(p, 14, 16);
    wire(p, 14, 16, 14, 104);
    wire(p, 14, 104, 24, 104);
    inductorHorizontal(p, 24, 104);
    mark(p, QRect(24, 90, 28, 10), QStringLiteral("L1"));
    wire(p, 52, 104, 82, 104);
    junction(p, 66, 104);
    wire(p, 66, 104, 66, 130);
    capacitorVertical(p, 66, 130);
    mark(p, QRect(48, 127, 12, 10), QStringLiteral("C"));
    wire(p, 66, 134, 66, 164);
    junction(p, 66, 164);
    inductorHorizontal(p, 82, 104);
    mark(p, QRect(82, 90, 28, 10), QStringLiteral("L2"));
    wire(p, 110, 104, 126, 104);
    wire(p, 126, 104, 126, 120);
    plus(p, 121, 115);
    loudspeaker(p, 121, 120, Driver::Cone);
    wire(p, 126, 140, 126, 164);
    junction(p, 126, 164);

    p.end();
    return finished(image);
}

const bool registered = registerPicture("schematic_crossover_2way_18db.png", draw);

} // namespace
