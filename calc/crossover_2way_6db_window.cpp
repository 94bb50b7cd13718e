#include "crossover_2way_6db_window.h"

#include "crossover_2way_6db.h"
#include "ui_crossover_2way_6db.h"

namespace zp {

Tzuvario1::Tzuvario1(QWidget *parent) : CalculatorWindow(parent), ui(std::make_unique<Ui::Tzuvario1>())
{
    ui->setupUi(this);
    setUpCalculator({ui->fd, ui->rv, ui->rh}, {ui->Edit1, ui->Edit2}, &crossover_2way_6db::recalculate);
}

Tzuvario1::~Tzuvario1() = default;

} // namespace zp
