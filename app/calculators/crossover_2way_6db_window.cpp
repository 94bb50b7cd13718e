#include "app/calculators/crossover_2way_6db_window.h"

#include "ui_crossover_2way_6db.h"

namespace zp {

Tzuvario1::Tzuvario1(const Calculator &calculator, QWidget *parent)
    : CalculatorWindow(calculator, parent), ui(std::make_unique<Ui::Tzuvario1>())
{
    ui->setupUi(this);
    setUpCalculator();
}

Tzuvario1::~Tzuvario1() = default;

} // namespace zp
