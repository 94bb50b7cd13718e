// Every window of the program, created once at start in a fixed order and
// kept until the end.
#pragma once

#include "main_window.h"

#include <memory>
#include <vector>

namespace zp {

class TAbout;
class Tzuvario1;
class Tzuvario2;
class Tzuvario3;
class Tzuvario4;
class TZuvario5;
class Tzuvario6;
class TZuvario7;
class Tzuvario8;
class Tzuvario888;

class Application {
public:
    Application();
    ~Application();
    Tzuvariop &mainWindow() { return *main_; }
    // Every window, in the order of creation.
    std::vector<QWidget *> windows() const;

private:
    // Declared in creation order; destroyed in reverse, the main window last.
    std::unique_ptr<Tzuvariop> main_;
    std::unique_ptr<Tzuvario1> zuvario1_;
    std::unique_ptr<Tzuvario2> zuvario2_;
    std::unique_ptr<Tzuvario3> zuvario3_;
    std::unique_ptr<Tzuvario4> zuvario4_;
    std::unique_ptr<TZuvario5> zuvario5_;
    std::unique_ptr<Tzuvario6> zuvario6_;
    std::unique_ptr<TZuvario7> zuvario7_;
    std::unique_ptr<Tzuvario8> zuvario8_;
    std::unique_ptr<Tzuvario888> zuvario888_;
    std::unique_ptr<TAbout> about_;
};

} // namespace zp
