// Checking a window against its layout table: each control by name, its
// kind, place and size (relative to its parent), caption and settings.
#pragma once

#include "controls/lrsbmp32.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <initializer_list>
#include <vector>

namespace zp::test {

struct Control {
    const char *name;
    QRect geometry;
    QString caption = {}; // label or button text, group box title
    int maxLength = 0;    // input fields
};

inline QString captionOf(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (auto *box = qobject_cast<const QGroupBox *>(w))
        return box->title();
    return {};
}

// Every control stands where the table puts it, with its caption; returns
// false (with a test failure) at the first difference.
inline bool matchesLayout(const QWidget *window, const std::vector<Control> &controls)
{
    for (const Control &c : controls) {
        const auto *w = window->findChild<const QWidget *>(QString::fromLatin1(c.name));
        if (!w) {
            QTest::qFail(qPrintable(QStringLiteral("no control %1").arg(c.name)), __FILE__, __LINE__);
            return false;
        }
        if (w->geometry() != c.geometry || captionOf(w) != c.caption) {
            QTest::qFail(qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 \"%6\"")
                                        .arg(c.name)
                                        .arg(w->x())
                                        .arg(w->y())
                                        .arg(w->width())
                                        .arg(w->height())
                                        .arg(captionOf(w))),
                         __FILE__, __LINE__);
            return false;
        }
        if (c.maxLength > 0 && qobject_cast<const QLineEdit *>(w)->maxLength() != c.maxLength) {
            QTest::qFail(qPrintable(QStringLiteral("%1 maxLength").arg(c.name)), __FILE__, __LINE__);
            return false;
        }
    }
    return true;
}

inline bool failed(const QString &what)
{
    QTest::qFail(qPrintable(what), __FILE__, __LINE__);
    return false;
}

// The result fields only show text: read-only and disabled.
inline bool showOnly(const QWidget *window, std::initializer_list<const char *> results)
{
    for (const char *name : results) {
        const auto *field = window->findChild<const QLineEdit *>(QString::fromLatin1(name));
        if (!field || !field->isReadOnly() || field->isEnabled())
            return failed(QStringLiteral("%1 is not a read-only, disabled field").arg(name));
    }
    return true;
}

// Each named control carries the help number.
inline bool carryHelpNumber(const QWidget *window, std::initializer_list<const char *> controls, int number)
{
    for (const char *name : controls) {
        const auto *w = window->findChild<const QWidget *>(QString::fromLatin1(name));
        if (!w || w->property("HelpContext").toInt() != number)
            return failed(QStringLiteral("%1 does not carry help number %2").arg(name).arg(number));
    }
    return true;
}

// The schematic: a picture of the given size whose white is transparent.
inline bool isSchematic(const QWidget *window, const char *name, QSize size)
{
    const auto *bitmap = window->findChild<const TLrsBmp *>(QString::fromLatin1(name));
    if (!bitmap || bitmap->bitMap().size() != size || bitmap->transparentColor() != 0xFFFFFF)
        return failed(QStringLiteral("%1 is not a %2 x %3 schematic on the window's face")
                          .arg(name).arg(size.width()).arg(size.height()));
    return true;
}

// The names of the widgets that Tab visits from `first`, until it returns.
inline QStringList tabOrder(QWidget *first)
{
    QStringList names;
    first->setFocus(Qt::TabFocusReason);
    QWidget *w = first;
    do {
        names << w->objectName();
        QTest::keyClick(w, Qt::Key_Tab);
        w = QApplication::focusWidget();
    } while (w && w != first && names.size() < 50);
    return names;
}

} // namespace zp::test
