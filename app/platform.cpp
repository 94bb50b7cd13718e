#include "app/platform.h"

#include "app/help_viewer.h"
#include "calc/measurement_file.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace zp {

namespace {

const QString kDesignFilter = QStringLiteral("Návrh Zuvario Points (*.zuv);;Všechny soubory (*)");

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
            return QFileDialog::getSaveFileName(over, QStringLiteral("Uložit jako PDF"), proposed,
                                                QStringLiteral("Dokument PDF (*.pdf)"));
        QFileDialog dialog(over, QStringLiteral("Uložit návrh"), proposed, kDesignFilter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QString::fromLatin1(kDesignSuffix + 1)); // a name typed without it gets it
        dialog.selectFile(proposed);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }

    QString askOpenFileName(QWidget *over, const QString &folder) override
    {
        return QFileDialog::getOpenFileName(over, QStringLiteral("Otevřít návrh"), folder, kDesignFilter);
    }

    QString askMeasurementFileName(QWidget *over, MeasurementKind kind, const QString &folder) override
    {
        const bool impedance = kind == MeasurementKind::Impedance;
        return QFileDialog::getOpenFileName(
            over, impedance ? QStringLiteral("Impedance reproduktoru") : QStringLiteral("Kmitočtová charakteristika reproduktoru"),
            folder,
            (impedance ? QStringLiteral("Impedance (*.zma)") : QStringLiteral("Kmitočtová charakteristika (*.frd)")) +
                QStringLiteral(";;Všechny soubory (*)"));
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
