// The window of the inductance compensation.
#pragma once

#include "app/calculator_window.h"

#include <memory>

namespace Ui {
class TZuvario7;
}

namespace zp {

class TZuvario7 : public CalculatorWindow {
    Q_OBJECT
public:
    explicit TZuvario7(const Calculator &calculator, QWidget *parent = nullptr);
    // Defined in the source file, where Ui::TZuvario7 is complete: std::unique_ptr cannot delete a
    // form that is only forward-declared here.
    ~TZuvario7() override;

protected:
    void retranslateForm() override;

private:
    std::unique_ptr<Ui::TZuvario7> ui;
};

} // namespace zp
