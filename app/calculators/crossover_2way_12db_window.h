// The window of the two-way 12 dB crossover.
#pragma once

#include "app/calculator_window.h"

#include <memory>

namespace Ui {
class Tzuvario3;
}

namespace zp {

class Tzuvario3 : public CalculatorWindow {
    Q_OBJECT
public:
    explicit Tzuvario3(const Calculator &calculator, QWidget *parent = nullptr);
    ~Tzuvario3() override;

protected:
    void retranslateForm() override;

private:
    std::unique_ptr<Ui::Tzuvario3> ui;
};

} // namespace zp
