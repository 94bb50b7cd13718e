// The sensitivity reduction (L-pad): R1 in series in the upper line, R2 across
// both lines behind it, in parallel with the driver.
#include "pictures.h"
#include "schematic.h"

namespace {

using namespace schematic;

QImage draw()
{
    QImage image = blank(134, 80);
    QPainter p(&image);
    begin(p);

    // Input terminals: the upper line on top, the lower line along the bottom.
    terminal(p, 5, 14);
    terminal(p, 5, 70);
    wire(p, 8, 70, 105, 70);

    // R1 in series in the upper line.
    wire(p, 8, 14, 30, 14);
    resistorHorizontal(p, 30, 14);
    mark(p, QRect(28, 1, 20, 10), QStringLiteral("R1"));
    wire(p, 46, 14, 105, 14);

    // R2 across the lines behind R1.
    junction(p, 70, 14);
    wire(p, 70, 14, 70, 34);
    resistorVertical(p, 70, 34);
    mark(p, QRect(75, 37, 16, 10), QStringLiteral("R2"));
    wire(p, 70, 50, 70, 70);
    junction(p, 70, 70);

    // The driver, "+" on the upper line.
    wire(p, 105, 14, 105, 32);
    plus(p, 98, 27);
    loudspeaker(p, 100, 32, Driver::Cone);
    wire(p, 105, 52, 105, 70);

    p.end();
    return finished(image);
}

const bool registered = registerPicture("schematic_sensitivity_reduction.png", draw);

} // namespace
