#include "app/about_window.h"

#include "ui_about_window.h"
#include "app/window_setup.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace zp {

TAbout::TAbout(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ui(std::make_unique<Ui::TAbout>())
{
    ui->setupUi(this);
    setUpWindow(this);
}

TAbout::~TAbout() = default;

void TAbout::dress()
{
    dressWindow(this);
    fitTexts();
}

void TAbout::fitTexts()
{
    // The value labels take the width of their texts, so none is cut.
    for (QLabel *label : {ui->Label1, ui->Label2, ui->Label3, ui->Label4, ui->Label5, ui->Label6})
        label->adjustSize();
    // The title's letters are narrowed until it fits between the two icons.
    QFont title = ui->Label3D1->font();
    title.setStretch(QFont::AnyStretch); // as dressed, before any narrowing
    const int natural = QFontMetrics(title).horizontalAdvance(ui->Label3D1->caption());
    if (natural > ui->Label3D1->width())
        title.setStretch(std::max(50, 100 * (ui->Label3D1->width() - 2) / natural));
    ui->Label3D1->setFont(title);
}

void TAbout::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        if (dressed_)
            fitTexts();
    }
    QDialog::changeEvent(event);
}

void TAbout::showEvent(QShowEvent *event)
{
    if (!dressed_) {
        dress();
        dressed_ = true;
    }
    centreOnScreen(this);
    QDialog::showEvent(event);
}

} // namespace zp
