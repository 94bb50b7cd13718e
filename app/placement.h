// Where the program's windows go on the screen.
#pragma once

#include <QList>
#include <QRect>

class QSize;
class QWidget;

namespace zp {

void centreOnScreen(QWidget *window);

// Where a window beside `asker` goes (frame rectangles): to its right when
// there is room on the screen, else to its left, narrowed down to
// `minimumWidth` to fit; over the asker only when the screen is too small.
// It keeps clear of `others` too (the program's other windows, such as a
// calculator's design sheet) where the screen has room: beside the asker or,
// failing that, beside the nearest of them that leaves all uncovered, at full
// width before narrowed; where it has none, it goes as if they were not there.
// The room left between a window and the one it stands beside.
constexpr int kBesideGap = 8;
QRect placeBeside(const QRect &asker, const QSize &preferred, const QRect &screen, int minimumWidth = 300,
                  QList<QRect> others = {});

} // namespace zp
