// The window of the sensitivity reduction (an L-pad).
#pragma once

#include "app/calculator_window.h"

#include <memory>

namespace Ui {
class Tzuvario6;
}

namespace zp {

class Tzuvario6 : public CalculatorWindow {
    Q_OBJECT
public:
    explicit Tzuvario6(const Calculator &calculator, QWidget *parent = nullptr);
    ~Tzuvario6() override;

protected:
    void retranslateForm() override;

private:
    std::unique_ptr<Ui::Tzuvario6> ui;
};

} // namespace zp
