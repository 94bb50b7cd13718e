// Every window of the program, created once at start in a fixed order and
// kept until the end.
#pragma once

#include "main_window.h"

#include <memory>

namespace zp {

class Application {
public:
    Application();
    Tzuvariop &mainWindow() { return *main_; }

private:
    // Declared in creation order; destroyed in reverse, the main window last.
    std::unique_ptr<Tzuvariop> main_;
};

} // namespace zp
