#include "inductance_compensation_window.h"

#include "inductance_compensation.h"
#include "ui_inductance_compensation.h"

namespace zp {

TZuvario7::TZuvario7(QWidget *parent) : CalculatorWindow(parent), ui(std::make_unique<Ui::TZuvario7>())
{
    ui->setupUi(this);
    setUpCalculator({ui->fd, ui->rv}, {ui->Edit1, ui->Edit2}, &inductance_compensation::recalculate);
}

TZuvario7::~TZuvario7() = default;

} // namespace zp
