#include "app/calculators/inductance_check_window.h"

#include "app/calculators/window_factories.h"

#include "ui_inductance_check.h"

#include <QPalette>

namespace zp {

Tzuvario888::Tzuvario888(const Calculator &calculator, QWidget *parent)
    : CalculatorWindow(calculator, parent), ui(std::make_unique<Ui::Tzuvario888>())
{
    ui->setupUi(this);
    // Unlike the other calculators, this window's input fields ask for a white
    // ground whatever the desktop's colours; they keep their sunken frame.
    for (QLineEdit *input : {ui->y, ui->z, ui->x, ui->n}) {
        QPalette palette = input->palette();
        palette.setColor(QPalette::Base, Qt::white);
        input->setPalette(palette);
    }
    setUpCalculator();
}

Tzuvario888::~Tzuvario888() = default;

void Tzuvario888::retranslateForm() { ui->retranslateUi(this); }

std::unique_ptr<CalculatorWindow> makeTzuvario888(const Calculator &calculator) { return std::make_unique<Tzuvario888>(calculator); }

} // namespace zp
