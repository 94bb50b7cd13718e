#include "app/calculators/inductor_design_window.h"

#include "app/calculators/window_factories.h"

#include "ui_inductor_design.h"

#include <QKeySequence>

namespace zp {

Tzuvario8::Tzuvario8(const Calculator &calculator, QWidget *parent)
    : CalculatorWindow(calculator, parent), ui(std::make_unique<Ui::Tzuvario8>())
{
    ui->setupUi(this);
    setUpCalculator();
    keepOneButtonPerMnemonic();
    connect(ui->BitBtn1, &QPushButton::clicked, this, &Tzuvario8::BitBtn1Click);
}

Tzuvario8::~Tzuvario8() = default;

void Tzuvario8::keepOneButtonPerMnemonic()
{
    // "&Kontrola" and "&Konec " share the accelerator K; Alt+K belongs to
    // "&Kontrola", the first of the two. Two buttons with one mnemonic would
    // only pass the focus between them, so the close button gives up its
    // shortcut while its caption keeps the underlined K. A caption that
    // changes language takes its own mnemonic again: the rule is applied anew.
    if (QKeySequence::mnemonic(ui->BitBtn3->text()) == QKeySequence::mnemonic(ui->BitBtn1->text()))
        ui->BitBtn3->setShortcut(QKeySequence());
}

void Tzuvario8::retranslateForm()
{
    ui->retranslateUi(this);
    keepOneButtonPerMnemonic();
}

std::unique_ptr<CalculatorWindow> makeTzuvario8(const Calculator &calculator) { return std::make_unique<Tzuvario8>(calculator); }

} // namespace zp
