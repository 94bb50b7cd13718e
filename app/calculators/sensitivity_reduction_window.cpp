#include "app/calculators/sensitivity_reduction_window.h"

#include "app/calculators/window_factories.h"

#include "ui_sensitivity_reduction.h"

namespace zp {

Tzuvario6::Tzuvario6(const Calculator &calculator, QWidget *parent)
    : CalculatorWindow(calculator, parent), ui(std::make_unique<Ui::Tzuvario6>())
{
    ui->setupUi(this);
    setUpCalculator();
}

Tzuvario6::~Tzuvario6() = default;

void Tzuvario6::retranslateForm() { ui->retranslateUi(this); }

std::unique_ptr<CalculatorWindow> makeTzuvario6(const Calculator &calculator) { return std::make_unique<Tzuvario6>(calculator); }

} // namespace zp
