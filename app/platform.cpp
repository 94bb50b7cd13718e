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

    void showHelpTopic(int helpNumber) override
    {
        if (!viewer().showTopic(helpNumber))
            QMessageBox::warning(QApplication::activeWindow(), QString::fromLatin1(kApplicationTitle),
                                 HelpViewer::missingDocumentText(viewer().documentPath()));
    }

    // Also frees the viewer: it is a window and must go before the application.
    void quitHelp() override { viewer_.reset(); }

private:
    // Made on the first request, so a run that asks for no help reads no file.
    HelpViewer &viewer()
    {
        if (!viewer_)
            viewer_ = std::make_unique<HelpViewer>(HelpViewer::installedDocumentPath());
        return *viewer_;
    }

    std::unique_ptr<HelpViewer> viewer_;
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
