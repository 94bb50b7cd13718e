// The window of the two-way 6 dB crossover.
#pragma once

#include "app/calculator_window.h"

#include <memory>

namespace Ui {
class Tzuvario1;
}

namespace zp {

class Tzuvario1 : public CalculatorWindow {
    Q_OBJECT
public:
    explicit Tzuvario1(const Calculator &calculator, QWidget *parent = nullptr);
    ~Tzuvario1() override;

protected:
    void retranslateForm() override;

private:
    std::unique_ptr<Ui::Tzuvario1> ui;
};

} // namespace zp
