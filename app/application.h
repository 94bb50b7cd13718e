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

    // Opens the design file in its calculator's window, filled as if typed
    // (CalculatorWindow::openDesign): over whichever window asked, the calculator
    // running then closes and the design's runs in its place; a calculator
    // already on the screen is filled where it is. A file that cannot be
    // opened changes nothing and its message is shown over `over`.
    void openDesign(const QString &path, QWidget *over);
    // "Otevřít návrh…": asks for the file over `over`, then opens it.
    void askAndOpenDesign(QWidget *over);
    // A design from "Nedávné návrhy": one that is gone is dropped from the list with a note.
    void openRecentDesign(const QString &path);

private:
    std::unique_ptr<Tzuvariop> main_;
    std::vector<std::unique_ptr<CalculatorWindow>> calculators_;
    std::unique_ptr<TAbout> about_;
};

} // namespace zp
