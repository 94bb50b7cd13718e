// The window of the three-way 12 dB crossover.
#pragma once

#include "app/calculator_window.h"

#include <memory>

namespace Ui {
class Tzuvario4;
}

namespace zp {

class Tzuvario4 : public CalculatorWindow {
    Q_OBJECT
public:
    explicit Tzuvario4(const Calculator &calculator, QWidget *parent = nullptr);
    ~Tzuvario4() override;

protected:
    void retranslateForm() override;

private:
    std::unique_ptr<Ui::Tzuvario4> ui;
};

} // namespace zp
