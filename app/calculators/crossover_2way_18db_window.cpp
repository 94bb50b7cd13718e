#include "app/calculators/crossover_2way_18db_window.h"

#include "app/calculators/window_factories.h"

#include "ui_crossover_2way_18db.h"

namespace zp {

TZuvario5::TZuvario5(const Calculator &calculator, QWidget *parent)
    : CalculatorWindow(calculator, parent), ui(std::make_unique<Ui::TZuvario5>())
{
    ui->setupUi(this);
    // On screen the coils fill the first three rows, the capacitors the last three.
    setUpCalculator();
}

TZuvario5::~TZuvario5() = default;

void TZuvario5::retranslateForm() { ui->retranslateUi(this); }

std::unique_ptr<CalculatorWindow> makeTZuvario5(const Calculator &calculator) { return std::make_unique<TZuvario5>(calculator); }

} // namespace zp
