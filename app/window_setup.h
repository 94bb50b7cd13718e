// What every window of the program shares: fonts given in pixels, buttons that
// act by their kind, context help on F1.
#pragma once

#include "app/language.h"
#include "app/placement.h"

#include <optional>

class QWidget;
class QIcon;
class QPixmap;
class QString;
class QSize;

namespace zp {

// Once, before any window exists: the title, the font faces, the arithmetic
// state, and the language: `given` (--lang), else the one chosen in the main
// window's menu, else the desktop session's (app/language.h).
void prepareApplication(std::optional<Language> given = std::nullopt);

// The help number of a control: its own "HelpContext" when not 0, else that of
// the nearest enclosing widget that has one; 0 when none has.
int helpNumberOf(const QWidget *widget);

// The name of a picture's twin drawn at twice the density: "name@2x.png".
QString denseVariant(const QString &path);

// A picture's twin with English words ("name.en.png") while the program
// speaks English and one is drawn; else the picture itself.
QString spokenVariant(const QString &path);

// The picture at a resource path, in the language spoken (spokenVariant); on
// a screen of device pixel ratio above 1, its twin drawn at twice the density
// ("name@2x.png") where there is one.
QPixmap loadPicture(const QString &path);

// Pictures are named in the forms by the dynamic property "Picture" (a
// resource path), so that each is loaded in the variant for the screen and
// the language; again when the language changes.
void loadPictures(QWidget *window);

// A button glyph: two 16 × 16 images side by side (normal, disabled) on an
// olive ground that is drawn transparent.
QIcon glyphIcon(const QString &resourcePath);

// Applies the shared behaviour to a window made from its form: button kinds
// ("Kind": bkHelp asks for its help topic, bkClose closes the window) and
// glyphs ("Glyph"), no default button, fields named by their captions, F1 help,
// and a fixed client size.
void setUpWindow(QWidget *window);

// A field's caption is the label the form makes its buddy: its text becomes
// the field's accessible name, so a screen reader says "Dělící frekvence :"
// and then the unit the form gives as the field's accessible description.
// Again whenever the captions change language.
void nameFieldsByTheirCaptions(QWidget *window);

// Gives a window made from its form its looks: fonts ("PixelFont"), group box
// title colours ("TitleColor") and pictures ("Picture"). A window that starts
// hidden takes them when it is first shown, which keeps them off start-up.
void dressWindow(QWidget *window);

} // namespace zp
