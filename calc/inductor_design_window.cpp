#include "inductor_design_window.h"

#include "inductance_check_window.h"
#include "inductor_design.h"
#include "ui_inductor_design.h"

#include <QKeySequence>
#include <QWindow>

namespace zp {

Tzuvario8::Tzuvario8(QWidget *parent) : CalculatorWindow(parent), ui(std::make_unique<Ui::Tzuvario8>())
{
    ui->setupUi(this);
    setUpCalculator({ui->l, ui->rt}, {ui->y, ui->z, ui->x, ui->r, ui->n, ui->d}, &inductor_design::recalculate);
    // "&Kontrola" and "&Konec " share the accelerator K; Alt+K belongs to
    // "&Kontrola", the first of the two. Two buttons with one mnemonic would
    // only pass the focus between them, so the close button gives up its
    // shortcut while its caption keeps the underlined K.
    ui->BitBtn3->setShortcut(QKeySequence());
    connect(ui->BitBtn1, &QPushButton::clicked, this, &Tzuvario8::BitBtn1Click);
}

Tzuvario8::~Tzuvario8() = default;

void Tzuvario8::BitBtn1Click()
{
    if (!check_)
        return;
    // Over this window: the window system keeps the check above it.
    winId();
    check_->winId();
    check_->windowHandle()->setTransientParent(windowHandle());
    check_->exec();
}

} // namespace zp
