#include "crossover_2way_18db_window.h"

#include "crossover_2way_18db.h"
#include "ui_crossover_2way_18db.h"

namespace zp {

TZuvario5::TZuvario5(QWidget *parent) : CalculatorWindow(parent), ui(std::make_unique<Ui::TZuvario5>())
{
    ui->setupUi(this);
    // On screen the coils fill the first three rows, the capacitors the last three.
    setUpCalculator({ui->fd, ui->rv, ui->rh},
                    {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5, ui->Edit6},
                    &crossover_2way_18db::recalculate);
}

TZuvario5::~TZuvario5() = default;

} // namespace zp
