#include "sensitivity_reduction_window.h"

#include "sensitivity_reduction.h"
#include "ui_sensitivity_reduction.h"

namespace zp {

Tzuvario6::Tzuvario6(QWidget *parent) : CalculatorWindow(parent), ui(std::make_unique<Ui::Tzuvario6>())
{
    ui->setupUi(this);
    setUpCalculator({ui->fd, ui->rv}, {ui->Edit1, ui->Edit2}, &sensitivity_reduction::recalculate);
}

Tzuvario6::~Tzuvario6() = default;

} // namespace zp
