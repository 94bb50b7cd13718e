#include "app/calculators/crossover_2way_12db_window.h"

#include "app/calculators/window_factories.h"

#include "ui_crossover_2way_12db.h"

namespace zp {

Tzuvario3::Tzuvario3(const Calculator &calculator, QWidget *parent)
    : CalculatorWindow(calculator, parent), ui(std::make_unique<Ui::Tzuvario3>())
{
    ui->setupUi(this);
    // Edit3 (L1) sits above Edit2 (C) on screen; the fields are listed by name.
    setUpCalculator();
}

Tzuvario3::~Tzuvario3() = default;

void Tzuvario3::retranslateForm() { ui->retranslateUi(this); }

std::unique_ptr<CalculatorWindow> makeTzuvario3(const Calculator &calculator) { return std::make_unique<Tzuvario3>(calculator); }

} // namespace zp
