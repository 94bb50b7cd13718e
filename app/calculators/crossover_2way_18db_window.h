// The window of the two-way 18 dB crossover.
#pragma once

#include "app/calculator_window.h"

#include <memory>

namespace Ui {
class TZuvario5;
}

namespace zp {

class TZuvario5 : public CalculatorWindow {
    Q_OBJECT
public:
    explicit TZuvario5(const Calculator &calculator, QWidget *parent = nullptr);
    ~TZuvario5() override;

protected:
    void retranslateForm() override;

private:
    std::unique_ptr<Ui::TZuvario5> ui;
};

} // namespace zp
