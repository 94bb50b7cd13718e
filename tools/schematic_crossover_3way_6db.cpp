// The three-way 6 dB crossover: three branches on the upper input line, each
// a series filter ahead of its driver, every driver's "+" towards its filter:
// "Hloubky" L1 to the woofer, "Středy" L2 and C1 to the midrange, "Výšky" C2
// to the tweeter. Its English twin names the branches by their drivers.
#include "pictures.h"
#include "schematic.h"

namespace {

using namespace schematic;

// A driver at the end of a branch line at y: "+" on top, its return running
// right to the common return bus.
void driverAt(QPainter &p, int y, Driver kind)
{
    wire(p, 110, y, 110, y + 10);
    plus(p, 105, y + 6);
    loudspeaker(p, 105, y + 10, kind);
    wire(p, 110, y + 30, 110, y + 45);
    wire(p, 110, y + 45, 152, y + 45);
}

// The branches' names: lows, mids, highs.
QImage drawNaming(const QString &lows, const QString &mids, const QString &highs)
{
    QImage image = blank(163, 229);
    QPainter p(&image);
    begin(p);

    // Input terminals; the upper line feeds the three branches from the left.
    terminal(p, 5, 20);
    terminal(p, 5, 222);
    wire(p, 8, 20, 14, 20);
    wire(p, 14, 20, 14, 160);
    junction(p, 14, 20);
    junction(p, 14, 90);

    // Bass: L1 in series.
    wire(p, 14, 20, 40, 20);
    inductorHorizontal(p, 40, 20);
    mark(p, QRect(40, 6, 28, 10), QStringLiteral("L1"));
    wire(p, 68, 20, 110, 20);
    mark(p, QRect(18, 27, 50, 14), lows, 11);
    driverAt(p, 20, Driver::Cone);

    // Midrange: L2 on the input side, then C1.
    wire(p, 14, 90, 30, 90);
    inductorHorizontal(p, 30, 90);
    mark(p, QRect(30, 76, 28, 10), QStringLiteral("L2"));
    wire(p, 58, 90, 72, 90);
    capacitorHorizontal(p, 72, 90);
    mark(p, QRect(64, 74, 20, 10), QStringLiteral("C1"));
    wire(p, 76, 90, 110, 90);
    mark(p, QRect(18, 97, 50, 14), mids, 11);
    driverAt(p, 90, Driver::Cone);

    // Treble: C2 in series.
    wire(p, 14, 160, 50, 160);
    capacitorHorizontal(p, 50, 160);
    mark(p, QRect(42, 144, 20, 10), QStringLiteral("C2"));
    wire(p, 54, 160, 110, 160);
    mark(p, QRect(18, 167, 50, 14), highs, 11);
    driverAt(p, 160, Driver::Dome);

    // The common return: a bus on the right down to the lower input line.
    wire(p, 152, 65, 152, 222);
    junction(p, 152, 135);
    junction(p, 152, 205);
    wire(p, 8, 222, 152, 222);

    p.end();
    return finished(image);
}

QImage draw() { return drawNaming(QStringLiteral("Hloubky"), QStringLiteral("Středy"), QStringLiteral("Výšky")); }
QImage drawEnglish() { return drawNaming(QStringLiteral("Woofer"), QStringLiteral("Midrange"), QStringLiteral("Tweeter")); }

const bool registered = registerPicture("schematic_crossover_3way_6db.png", draw) &&
                        registerPicture("schematic_crossover_3way_6db.en.png", drawEnglish);

} // namespace
