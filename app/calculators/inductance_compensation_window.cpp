#include "app/calculators/inductance_compensation_window.h"

#include "app/calculators/window_factories.h"

#include "ui_inductance_compensation.h"

namespace zp {

TZuvario7::TZuvario7(const Calculator &calculator, QWidget *parent)
    : CalculatorWindow(calculator, parent), ui(std::make_unique<Ui::TZuvario7>())
{
    ui->setupUi(this);
    setUpCalculator();
}

TZuvario7::~TZuvario7() = default;

void TZuvario7::retranslateForm() { ui->retranslateUi(this); }

std::unique_ptr<CalculatorWindow> makeTZuvario7(const Calculator &calculator) { return std::make_unique<TZuvario7>(calculator); }

} // namespace zp
