#include "crossover_3way_12db_window.h"

#include "crossover_3way_12db.h"
#include "ui_crossover_3way_12db.h"

namespace zp {

Tzuvario4::Tzuvario4(QWidget *parent) : CalculatorWindow(parent), ui(std::make_unique<Ui::Tzuvario4>())
{
    ui->setupUi(this);
    // The fields are listed by name; on screen they stand L1, L2, L1s, L2s, C1, C2, C1s, C2s.
    setUpCalculator({ui->fd1, ui->fd2, ui->rv, ui->rs, ui->rh},
                    {ui->edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5, ui->Edit6, ui->Edit7, ui->Edit8},
                    &crossover_3way_12db::recalculate);
}

Tzuvario4::~Tzuvario4() = default;

} // namespace zp
