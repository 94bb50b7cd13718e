#include "crossover_2way_12db_window.h"

#include "crossover_2way_12db.h"
#include "ui_crossover_2way_12db.h"

namespace zp {

Tzuvario3::Tzuvario3(QWidget *parent) : CalculatorWindow(parent), ui(std::make_unique<Ui::Tzuvario3>())
{
    ui->setupUi(this);
    // Edit3 (L1) sits above Edit2 (C) on screen; the fields are listed by name.
    setUpCalculator({ui->fd, ui->rv, ui->rh},
                    {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4},
                    &crossover_2way_12db::recalculate);
}

Tzuvario3::~Tzuvario3() = default;

} // namespace zp
