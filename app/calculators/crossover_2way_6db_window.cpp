#include "app/calculators/crossover_2way_6db_window.h"

#include "app/calculators/window_factories.h"

#include "ui_crossover_2way_6db.h"

namespace zp {

Tzuvario1::Tzuvario1(const Calculator &calculator, QWidget *parent)
    : CalculatorWindow(calculator, parent), ui(std::make_unique<Ui::Tzuvario1>())
{
    ui->setupUi(this);
    setUpCalculator();
}

Tzuvario1::~Tzuvario1() = default;

void Tzuvario1::retranslateForm() { ui->retranslateUi(this); }

std::unique_ptr<CalculatorWindow> makeTzuvario1(const Calculator &calculator) { return std::make_unique<Tzuvario1>(calculator); }

} // namespace zp
