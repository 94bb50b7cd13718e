#include "app/calculators/crossover_3way_6db_window.h"

#include "app/calculators/window_factories.h"

#include "ui_crossover_3way_6db.h"

namespace zp {

Tzuvario2::Tzuvario2(const Calculator &calculator, QWidget *parent)
    : CalculatorWindow(calculator, parent), ui(std::make_unique<Ui::Tzuvario2>())
{
    ui->setupUi(this);
    setUpCalculator();
}

Tzuvario2::~Tzuvario2() = default;

void Tzuvario2::retranslateForm() { ui->retranslateUi(this); }

std::unique_ptr<CalculatorWindow> makeTzuvario2(const Calculator &calculator) { return std::make_unique<Tzuvario2>(calculator); }

} // namespace zp
