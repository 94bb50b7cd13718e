// What every window of the program shares: fonts given in pixels, buttons that
// act by their kind, context help on F1.
#pragma once

#include <QList>
#include <QRect>

class QWidget;
class QIcon;
class QPixmap;
class QString;
class QSize;

namespace zp {

// Once, before any window exists: the title, the font faces, the arithmetic state.
void prepareApplication();

// The help number of a control: its own "HelpContext" when not 0, else that of
// the nearest enclosing widget that has one; 0 when none has.
int helpNumberOf(const QWidget *widget);

// The name of a picture's twin drawn at twice the density: "name@2x.png".
QString denseVariant(const QString &path);

// The picture at a resource path; on a screen of device pixel ratio above 1,
// its twin drawn at twice the density ("name@2x.png") where there is one.
QPixmap loadPicture(const QString &path);

// A button glyph: two 16 × 16 images side by side (normal, disabled) on an
// olive ground that is drawn transparent.
QIcon glyphIcon(const QString &resourcePath);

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

// Applies the shared behaviour to a window made from its form: button kinds
// ("Kind": bkHelp asks for its help topic, bkClose closes the window) and
// glyphs ("Glyph"), no default button, fields named by their captions, F1 help,
// and a fixed client size.
void setUpWindow(QWidget *window);

// Gives a window made from its form its looks: fonts ("PixelFont"), group box
// title colours ("TitleColor") and pictures ("Picture"). A window that starts
// hidden takes them when it is first shown, which keeps them off start-up.
void dressWindow(QWidget *window);

} // namespace zp
