// The window of the inductance check, opened from the inductor design window.
#pragma once

#include "app/calculator_window.h"

#include <memory>

namespace Ui {
class Tzuvario888;
}

namespace zp {

class Tzuvario888 : public CalculatorWindow {
    Q_OBJECT
public:
    explicit Tzuvario888(const Calculator &calculator, QWidget *parent = nullptr);
    ~Tzuvario888() override;

protected:
    void retranslateForm() override;

private:
    std::unique_ptr<Ui::Tzuvario888> ui;
};

} // namespace zp
