// The window of the inductor design, whose button "&Kontrola" opens the
// inductance check over it.
#pragma once

#include "calculator_window.h"

#include <memory>

namespace Ui {
class Tzuvario8;
}

namespace zp {

class Tzuvario888;

class Tzuvario8 : public CalculatorWindow {
    Q_OBJECT
public:
    explicit Tzuvario8(QWidget *parent = nullptr);
    ~Tzuvario8() override;

    // The inductance check window that "&Kontrola" opens. It is created after
    // this window and outlives every click; without one the button does nothing.
    void setCheckWindow(Tzuvario888 *check) { check_ = check; }

    // Shows the inductance check modally over this window; returns when it closes.
    void BitBtn1Click();

private:
    std::unique_ptr<Ui::Tzuvario8> ui;
    Tzuvario888 *check_ = nullptr;
};

} // namespace zp
