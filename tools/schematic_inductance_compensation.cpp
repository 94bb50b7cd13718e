// The inductance compensation: the branch of R and C in series across the
// driver.
#include "pictures.h"
#include "schematic.h"

namespace {

using namespace schematic;

QImage draw()
{
    QImage image = blank(116, 89);
    QPainter p(&image);
    begin(p);

    // Input terminals: the upper line on top, the lower line along the bottom.
    terminal(p, 5, 12);
    terminal(p, 5, 80);
    wire(p, 8, 12, 92, 12);
    wire(p, 8, 80, 92, 80);

    // The branch: R, then C, from the upper line down to the lower line.
    junction(p, 45, 12);
    wire(p, 45, 12, 45, 22);
    resistorVertical(p, 45, 22);
    mark(p, QRect(29, 25, 10, 10), QStringLiteral("R"));
    wire(p, 45, 38, 45, 54);
    capacitorVertical(p, 45, 54);
    mark(p, QRect(29, 51, 10, 10), QStringLiteral("C"));
    wire(p, 45, 58, 45, 80);
    junction(p, 45, 80);

    // The driver, "+" on the upper line, in parallel with the branch.
    wire(p, 92, 12, 92, 36);
    plus(p, 85, 31);
    loudspeaker(p, 87, 36, Driver::Cone);
    wire(p, 92, 56, 92, 80);

    p.end();
    return finished(image);
}

const bool registered = registerPicture("schematic_inductance_compensation.png", draw);

} // namespace
