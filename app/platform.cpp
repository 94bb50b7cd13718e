#include "app/platform.h"

#include "app/help_viewer.h"
#include "calc/measurement_file.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace zp {

namespace {

// Texts of the desktop's dialogs, in the language installed when each is asked for.
QString text(const char *czech) { return QCoreApplication::translate("zp::Platform", czech); }

QString designFilter() { return text(QT_TRANSLATE_NOOP("zp::Platform", "Návrh Zuvario Points (*.zuv);;Všechny soubory (*)")); }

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
        if (!proposed.endsWith(QLatin1String(kDesignSuffix)))
            return QFileDialog::getSaveFileName(over, text(QT_TRANSLATE_NOOP("zp::Platform", "Uložit jako PDF")), proposed,
                                                text(QT_TRANSLATE_NOOP("zp::Platform", "Dokument PDF (*.pdf)")));
        QFileDialog dialog(over, text(QT_TRANSLATE_NOOP("zp::Platform", "Uložit návrh")), proposed, designFilter());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QString::fromLatin1(kDesignSuffix + 1)); // a name typed without it gets it
        dialog.selectFile(proposed);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }

    QString askOpenFileName(QWidget *over, const QString &folder) override
    {
        return QFileDialog::getOpenFileName(over, text(QT_TRANSLATE_NOOP("zp::Platform", "Otevřít návrh")), folder, designFilter());
    }

    QString askMeasurementFileName(QWidget *over, MeasurementKind kind, const QString &folder) override
    {
        const bool impedance = kind == MeasurementKind::Impedance;
        return QFileDialog::getOpenFileName(
            over,
            impedance ? text(QT_TRANSLATE_NOOP("zp::Platform", "Impedance reproduktoru"))
                      : text(QT_TRANSLATE_NOOP("zp::Platform", "Kmitočtová charakteristika reproduktoru")),
            folder,
            impedance ? text(QT_TRANSLATE_NOOP("zp::Platform", "Impedance (*.zma);;Všechny soubory (*)"))
                      : text(QT_TRANSLATE_NOOP("zp::Platform", "Kmitočtová charakteristika (*.frd);;Všechny soubory (*)")));
    }

    void showNote(QWidget *over, const QString &message) override
    {
        QMessageBox box(QMessageBox::Information, QString::fromLatin1(kApplicationTitle), message, QMessageBox::Ok, over);
        box.exec();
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
            desk_ = std::make_unique<HelpDesk>(HelpDesk::installedDocumentPath(Language::Czech),
                                               HelpDesk::installedDocumentPath(Language::English));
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
