// What the windows ask of the desktop: the beep, the fault message box and the
// help viewer. Tests put a recording stand-in in place of the desktop.
#pragma once

#include "app/program_names.h"

#include <QString>

class QPrinter;
class QWidget;

namespace zp {


enum class MeasurementKind;

class Platform {
public:
    virtual ~Platform() = default;
    virtual void beep() = 0;
    // A modal box over `over`: the message, the application title as caption,
    // an OK button and the stop icon.
    virtual void showFault(QWidget *over, const QString &message) = 0;
    // Shows the help topic with this context number beside the window of
    // `asker` (the control or window that asked; may be null).
    virtual void showHelpTopic(QWidget *asker, int helpNumber) = 0;
    // Closes the help viewer if it is open.
    virtual void quitHelp() = 0;
    // The file to save to, asked over `over` with `proposed` as the offered
    // path (the dialog confirms overwriting); empty when the user cancels.
    // The proposed name's suffix says what is saved: a design (.zuv) or a PDF.
    virtual QString askSaveFileName(QWidget *over, const QString &proposed) = 0;
    // The design file to open, asked over `over`, starting in `folder`;
    // empty when the user cancels.
    virtual QString askOpenFileName(QWidget *over, const QString &folder)
    {
        (void)over, (void)folder;
        return {};
    }
    // A driver's measurement file to open, asked over `over`, starting in
    // `folder`: impedance (*.zma) or response (*.frd), as `kind` says; empty
    // when the user cancels.
    virtual QString askMeasurementFileName(QWidget *over, MeasurementKind kind, const QString &folder)
    {
        (void)over, (void)kind, (void)folder;
        return {};
    }
    // A modal box over `over` that tells something without a fault: the
    // message, the application title as caption, an OK button and the
    // information icon. By default (nobody at the desktop) it stays unsaid.
    virtual void showNote(QWidget *over, const QString &message) { (void)over, (void)message; }
    // Lets the user choose and set up the printer; false when cancelled.
    virtual bool askPrinter(QWidget *over, QPrinter &printer) = 0;
};

Platform &platform();
// Replaces the desktop (tests); nullptr puts the desktop back.
void setPlatform(Platform *replacement);

} // namespace zp
