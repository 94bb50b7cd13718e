#include "app/window_setup.h"

#include "controls/lrsbmp32.h"
#include "core/numeric.h"
#include "app/language.h"
#include "app/platform.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QBitmap>
#include <QFile>
#include <QFont>
#include <QGroupBox>
#include <QHash>
#include <QPointer>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QVariant>

#include <algorithm>
#include <cstdlib>

namespace zp {

void prepareApplication(std::optional<Language> given)
{
    ResetFloatingPoint();
    QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
    // QGuiApplication's own: the command line paints its page without QApplication.
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png"))); // with icon@2x.png
    // The windows name Windows faces; these are their metric twins here.
    QFont::insertSubstitution(QStringLiteral("Arial CE"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    // Every window's own font, also that of the message boxes and help.
    QFont windowFont(QStringLiteral("MS Sans Serif"));
    windowFont.setPixelSize(11);
    QGuiApplication::setFont(windowFont);
    // The program's texts and Qt's own in the run's language, before any window.
    installLanguage(startingLanguage(given));
    // A calculator closes while the main window is hidden; only closing the
    // main window ends the program.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

int helpNumberOf(const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget()) {
        const int number = widget->property("HelpContext").toInt();
        if (number != 0)
            return number;
    }
    return 0;
}

QString denseVariant(const QString &path)
{
    QString dense = path;
    dense.insert(path.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
    return dense;
}

QString spokenVariant(const QString &path)
{
    if (installedLanguage() != Language::English)
        return path;
    QString english = path;
    english.insert(path.lastIndexOf(QLatin1Char('.')), QStringLiteral(".en"));
    return QFile::exists(english) ? english : path;
}

QPixmap loadPicture(const QString &path)
{
    const QString spoken = spokenVariant(path);
    if (qApp->devicePixelRatio() > 1.0) {
        QPixmap dense;
        if (dense.load(denseVariant(spoken))) {
            dense.setDevicePixelRatio(2.0);
            return dense;
        }
    }
    return QPixmap(spoken);
}

QIcon glyphIcon(const QString &resourcePath)
{
    // Many buttons share a glyph: each strip is read once. The icons are kept
    // by the application object, so they go while the application still lives.
    struct Glyphs : QObject {
        using QObject::QObject;
        QHash<QString, QIcon> icons;
    };
    static QPointer<Glyphs> glyphs;
    if (!glyphs)
        glyphs = new Glyphs(qApp);
    if (const auto found = glyphs->icons.constFind(resourcePath); found != glyphs->icons.constEnd())
        return *found;
    QIcon &icon = glyphs->icons[resourcePath];
    const QColor olive(128, 128, 0);
    // The strip as drawn, and on a denser screen its twin drawn at twice the
    // density where there is one.
    for (const int ratio : {1, 2}) {
        if (ratio > 1 && qApp->devicePixelRatio() <= 1.0)
            break;
        const QImage strip(ratio == 1 ? resourcePath : denseVariant(resourcePath));
        if (strip.isNull())
            continue;
        const int side = 16 * ratio;
        auto transparentOlive = [&](int left, QIcon::Mode mode) {
            QPixmap half = QPixmap::fromImage(strip.copy(left, 0, side, side));
            half.setMask(half.createMaskFromColor(olive, Qt::MaskInColor));
            half.setDevicePixelRatio(ratio);
            icon.addPixmap(half, mode);
        };
        transparentOlive(0, QIcon::Normal);
        transparentOlive(side, QIcon::Disabled);
    }
    return icon;
}

namespace {

// The forms' dynamic properties ("PixelFont", "TitleColor", "Picture",
// "Glyph", "Kind", "HelpContext") carry what a form cannot express; the
// README's layout section lists them.

// The forms give each control's font as "PixelFont", for example
// "bold 11px Arial CE": the windows were drawn on a pixel grid, and a form's
// own font entry only carries point sizes.
QFont pixelFont(const QString &text)
{
    QString rest = text.trimmed();
    QFont font;
    // Set either way, so that a regular control inside a bold group box stays regular.
    const bool bold = rest.startsWith(QLatin1String("bold "));
    font.setBold(bold);
    if (bold)
        rest = rest.mid(5);
    const qsizetype px = rest.indexOf(QLatin1String("px "));
    font.setPixelSize(rest.left(px).toInt());
    font.setFamily(rest.mid(px + 3));
    return font;
}

void applyPixelFonts(QWidget *window)
{
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : widgets) {
        const QString text = w->property("PixelFont").toString();
        if (!text.isEmpty())
            w->setFont(pixelFont(text));
    }
}

// A group box's title takes its colour from "TitleColor"; the controls in
// the box keep the window's text colour.
void colourGroupTitles(QWidget *window)
{
    const QColor text = window->palette().color(QPalette::WindowText);
    for (QGroupBox *box : window->findChildren<QGroupBox *>()) {
        const QColor title(box->property("TitleColor").toString());
        if (!title.isValid())
            continue;
        QPalette palette = box->palette();
        palette.setColor(QPalette::WindowText, title);
        box->setPalette(palette);
        for (QWidget *child : box->findChildren<QWidget *>()) {
            QPalette own = child->palette();
            own.setColor(QPalette::WindowText, text);
            child->setPalette(own);
        }
    }
}

} // namespace

void loadPictures(QWidget *window)
{
    for (QWidget *w : window->findChildren<QWidget *>()) {
        const QString path = w->property("Picture").toString();
        if (path.isEmpty())
            continue;
        if (auto *bitmap = qobject_cast<TLrsBmp *>(w))
            bitmap->setBitMap(loadPicture(path));
        else if (auto *label = qobject_cast<QLabel *>(w))
            label->setPixmap(loadPicture(path));
    }
}

namespace {

void wireButtons(QWidget *window)
{
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        // No default button: Enter and Escape click nothing.
        button->setAutoDefault(false);
        button->setDefault(false);

        const QString kind = button->property("Kind").toString();
        QString glyph = button->property("Glyph").toString();
        if (kind == QLatin1String("bkHelp")) {
            QObject::connect(button, &QPushButton::clicked, button,
                             [button] { platform().showHelpTopic(button, helpNumberOf(button)); });
            if (glyph.isEmpty())
                glyph = QStringLiteral(":/pictures/glyph_help.png");
        } else if (kind == QLatin1String("bkClose")) {
            QObject::connect(button, &QPushButton::clicked, window, &QWidget::close);
            if (glyph.isEmpty())
                glyph = QStringLiteral(":/pictures/glyph_close.png");
        }
        if (!glyph.isEmpty()) {
            button->setIcon(glyphIcon(glyph));
            button->setIconSize(QSize(16, 16));
        }
    }
}

} // namespace

void nameFieldsByTheirCaptions(QWidget *window)
{
    // Only the window's own: a design sheet, a window of its own among its children, names its fields itself.
    for (QLabel *label : window->findChildren<QLabel *>())
        if (QWidget *field = label->buddy(); field && label->window() == window)
            field->setAccessibleName(label->text());
}

void dressWindow(QWidget *window)
{
    applyPixelFonts(window);
    colourGroupTitles(window);
    loadPictures(window);
}

void setUpWindow(QWidget *window)
{
    wireButtons(window);
    nameFieldsByTheirCaptions(window);
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), window);
    QObject::connect(help, &QShortcut::activated, window, [window] {
        const int number = helpNumberOf(window->focusWidget() ? window->focusWidget() : window);
        if (number != 0)
            platform().showHelpTopic(window, number);
    });
    window->setFixedSize(window->size());
}

} // namespace zp
