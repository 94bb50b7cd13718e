// What every window of the program shares: fonts given in pixels, buttons that
// act by their kind, context help on F1.
#pragma once

#include "app/placement.h"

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
