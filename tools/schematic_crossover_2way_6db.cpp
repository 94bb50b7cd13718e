// The two-way 6 dB crossover: the coil LX in series with the woofer, the
// capacitor CX in series with the tweeter, both drivers in the same polarity.
#include "pictures.h"
#include "schematic.h"

namespace {

using namespace schematic;

QImage draw()
{
    QImage image = blank(120, 128);
    QPainter p(&image);
    begin(p);

    // Input terminals: the upper line on top, the lower line along the bottom.
    terminal(p, 5, 14);
    terminal(p, 5, 120);
    wire(p, 8, 14, 40, 14);
    wire(p, 68, 14, 93, 14);
    wire(p, 8, 120, 93, 120);

    // Upper line: the coil LX to the woofer's "+".
    inductorHorizontal(p, 40, 14);
    mark(p, QRect(40, 0, 28, 10), QStringLiteral("LX"));
    wire(p, 93, 14, 93, 22);
    plus(p, 88, 18);
    loudspeaker(p, 88, 22, Driver::Cone);
    wire(p, 93, 42, 93, 120);
    junction(p, 93, 120);

    // From the junction ahead of the coil: the capacitor CX to the tweeter's "+".
    junction(p, 18, 14);
    wire(p, 18, 14, 18, 66);
    wire(p, 18, 66, 30, 66);
    capacitorHorizontal(p, 30, 66);
    mark(p, QRect(22, 49, 20, 10), QStringLiteral("CX"));
    wire(p, 34, 66, 52, 66);
    wire(p, 52, 66, 52, 70);
    plus(p, 44, 70);
    loudspeaker(p, 47, 70, Driver::Dome);
    // Its other terminal returns along the bottom to the lower line.
    wire(p, 52, 90, 52, 120);
    junction(p, 52, 120);

    p.end();
    return finished(image);
}

const bool registered = registerPicture("schematic_crossover_2way_6db.png", draw);

} // namespace
