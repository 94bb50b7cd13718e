// The window of the three-way 6 dB crossover.
#pragma once

#include "app/calculator_window.h"

#include <memory>

namespace Ui {
class Tzuvario2;
}

namespace zp {

class Tzuvario2 : public CalculatorWindow {
    Q_OBJECT
public:
    explicit Tzuvario2(const Calculator &calculator, QWidget *parent = nullptr);
    ~Tzuvario2() override;

protected:
    void retranslateForm() override;

private:
    std::unique_ptr<Ui::Tzuvario2> ui;
};

} // namespace zp
