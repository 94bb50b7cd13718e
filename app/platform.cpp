#include "app/platform.h"

#include "app/help_viewer.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace zp {

namespace {

class DesktopPlatform final : public Platform {
public:
    void beep() override { QApplication::beep(); }

    void showFault(QWidget *over, const QString &message) override
    {
        QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kApplicationTitle), message,
                        QMessageBox::Ok, over);
        box.exec();
    }

    void showHelpTopic(QWidget *asker, int helpNumber) override { desk().showTopic(asker, helpNumber); }

    QString askSaveFileName(QWidget *over, const QString &proposed) override
    {
        return QFileDialog::getSaveFileName(over, QStringLiteral("Uložit jako PDF"), proposed,
                                            QStringLiteral("Dokument PDF (*.pdf)"));
    }

    bool askPrinter(QWidget *over, QPrinter &printer) override
    {
        QPrintDialog dialog(&printer, over);
        return dialog.exec() == QDialog::Accepted;
    }

    // Also frees the viewer: it is a window and must go before the application.
    void quitHelp() override
    {
        if (desk_)
            desk_->quit();
    }

private:
    // Made on the first request, so a run that asks for no help reads no file.
    HelpDesk &desk()
    {
        if (!desk_)
            desk_ = std::make_unique<HelpDesk>(HelpDesk::installedDocumentPath());
        return *desk_;
    }

    std::unique_ptr<HelpDesk> desk_;
};

Platform *replacementPlatform = nullptr;

} // namespace

Platform &platform()
{
    if (replacementPlatform)
        return *replacementPlatform;
    static DesktopPlatform desktop;
    return desktop;
}

void setPlatform(Platform *replacement) { replacementPlatform = replacement; }

} // namespace zp
