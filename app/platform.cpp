#include "app/platform.h"

#include "app/help_viewer.h"

#include <QApplication>
#include <QMessageBox>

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
