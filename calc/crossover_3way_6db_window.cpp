#include "crossover_3way_6db_window.h"

#include "crossover_3way_6db.h"
#include "ui_crossover_3way_6db.h"

namespace zp {

Tzuvario2::Tzuvario2(QWidget *parent) : CalculatorWindow(parent), ui(std::make_unique<Ui::Tzuvario2>())
{
    ui->setupUi(this);
    setUpCalculator({ui->fd1, ui->fd2, ui->rv, ui->rs, ui->rh},
                    {ui->edit1, ui->Edit2, ui->Edit3, ui->Edit4},
                    &crossover_3way_6db::recalculate);
}

Tzuvario2::~Tzuvario2() = default;

} // namespace zp
