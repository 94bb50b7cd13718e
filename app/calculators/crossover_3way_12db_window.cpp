#include "app/calculators/crossover_3way_12db_window.h"

#include "app/calculators/window_factories.h"

#include "ui_crossover_3way_12db.h"

namespace zp {

Tzuvario4::Tzuvario4(const Calculator &calculator, QWidget *parent)
    : CalculatorWindow(calculator, parent), ui(std::make_unique<Ui::Tzuvario4>())
{
    ui->setupUi(this);
    // The fields are listed by name; on screen they stand L1, L2, L1s, L2s, C1, C2, C1s, C2s.
    setUpCalculator();
}

Tzuvario4::~Tzuvario4() = default;

void Tzuvario4::retranslateForm() { ui->retranslateUi(this); }

std::unique_ptr<CalculatorWindow> makeTzuvario4(const Calculator &calculator) { return std::make_unique<Tzuvario4>(calculator); }

} // namespace zp
