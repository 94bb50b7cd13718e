// The window of the inductor design, whose button "&Kontrola" opens the
// inductance check over it.
#pragma once

#include "app/calculator_window.h"

#include <memory>

namespace Ui {
class Tzuvario8;
}

namespace zp {

class Tzuvario8 : public CalculatorWindow {
    Q_OBJECT
public:
    explicit Tzuvario8(const Calculator &calculator, QWidget *parent = nullptr);
    ~Tzuvario8() override;

    // "&Kontrola": the inductance check, modally over this window.
    void BitBtn1Click() { openOpenedCalculator(); }

protected:
    void retranslateForm() override;

private:
    // The close button gives up a mnemonic the check button has.
    void keepOneButtonPerMnemonic();
    std::unique_ptr<Ui::Tzuvario8> ui;
};

} // namespace zp
