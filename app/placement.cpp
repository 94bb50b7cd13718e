/*
 * Centres a window on its screen, and works out where a second window goes beside the one that
 * asked for it. The placing is plain arithmetic on rectangles and moves nothing itself. It first
 * looks for a spot that covers no window at all, then falls back to the asker's side alone.
 */
#include "app/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace zp {

void centreOnScreen(QWidget *window)
{
    if (const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - QPoint(window->width() / 2, window->height() / 2));
}

QRect placeBeside(const QRect &asker, const QSize &preferred, const QRect &screen, int minimumWidth,
                  QList<QRect> others)
{
    constexpr int gap = kBesideGap;
    const int height = std::min(preferred.height(), screen.height());
    // The height was cut to the screen's first, so the upper bound can't fall below the lower one,
    // which std::clamp requires.
    const int top = std::clamp(asker.top(), screen.top(), screen.bottom() + 1 - height);
    if (!others.isEmpty()) {
        const auto coversNone = [&](const QRect &spot) {
            return !spot.intersects(asker) &&
                   std::none_of(others.begin(), others.end(), [&](const QRect &o) { return spot.intersects(o); });
        };
        std::sort(others.begin(), others.end(), [&](const QRect &a, const QRect &b) {
            return std::abs(a.center().x() - asker.center().x()) < std::abs(b.center().x() - asker.center().x());
        });
        QList<QRect> neighbours{asker};
        neighbours += others;
        // Full width is tried beside every neighbour before any narrowing, so a full-width spot by
        // a farther window beats a narrowed one by the asker.
        for (const int leastWidth : {preferred.width(), minimumWidth})
            for (const QRect &neighbour : neighbours) {
                // QRect::right() is the last pixel inside: with the asker's at 499 and the
                // screen's at 1919, 1412 pixels remain, from x = 508.
                const int rightRoom = screen.right() - neighbour.right() - gap;
                const int leftRoom = neighbour.left() - screen.left() - gap;
                // Narrowed, the roomier side comes first, as it does beside the asker alone.
                const bool rightFirst = leastWidth == preferred.width() || rightRoom >= leftRoom;
                for (const bool toTheRight : {rightFirst, !rightFirst}) {
                    const int room = toTheRight ? rightRoom : leftRoom;
                    if (room < leastWidth)
                        continue;
                    const int width = std::min(preferred.width(), room);
                    const QRect spot(toTheRight ? neighbour.right() + 1 + gap : neighbour.left() - gap - width, top,
                                     width, height);
                    if (coversNone(spot))
                        return spot;
                }
            }
    }

    const int rightRoom = screen.right() - asker.right() - gap;
    const int leftRoom = asker.left() - screen.left() - gap;
    const bool toTheRight = rightRoom >= preferred.width() || (leftRoom < preferred.width() && rightRoom >= leftRoom);
    const int room = toTheRight ? rightRoom : leftRoom;
    // Room may be negative when the asker reaches past the screen, hence the floor of 1.
    const int width = std::min(preferred.width(), std::max({room, minimumWidth, 1}));

    int x = toTheRight ? asker.right() + 1 + gap : asker.left() - gap - width;
    // Pulls a window wider than its room back onto the screen, over the asker if need be.
    x = std::clamp(x, screen.left(), std::max(screen.left(), screen.right() + 1 - width));
    return {x, top, width, height};
}

} // namespace zp
