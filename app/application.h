// Every window of the program, created once at start in a fixed order (the
// main window, the calculators in the order of their table, About) and kept
// until the end.
#pragma once

#include "app/main_window.h"

#include <memory>
#include <string_view>
#include <vector>

namespace zp {

class CalculatorWindow;
class TAbout;

class Application {
public:
    Application();
    ~Application();
    Tzuvariop &mainWindow() { return *main_; }
    // Every window, in the order of creation.
    std::vector<QWidget *> windows() const;
    // The calculator window of this class; nullptr when there is none.
    CalculatorWindow *calculator(std::string_view windowClass) const;

private:
    std::unique_ptr<Tzuvariop> main_;
    std::vector<std::unique_ptr<CalculatorWindow>> calculators_;
    std::unique_ptr<TAbout> about_;
};

} // namespace zp
