// The window of the three-way 6 dB crossover.
#pragma once

#include "calculator_window.h"

#include <memory>

namespace Ui {
class Tzuvario2;
}

namespace zp {

class Tzuvario2 : public CalculatorWindow {
    Q_OBJECT
public:
    explicit Tzuvario2(QWidget *parent = nullptr);
    ~Tzuvario2() override;

private:
    std::unique_ptr<Ui::Tzuvario2> ui;
};

} // namespace zp
