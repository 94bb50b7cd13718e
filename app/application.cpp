#include "app/application.h"

#include "app/about_window.h"
#include "app/calculator_window.h"
#include "app/calculators/calculators.h"

namespace zp {

Application::Application() : main_(std::make_unique<Tzuvariop>())
{
    for (const Calculator &row : calculators())
        calculators_.push_back(row.makeWindow(row));
    about_ = std::make_unique<TAbout>();

    for (const auto &window : calculators_) {
        const Calculator &row = window->calculator();
        if (!row.mainButton.empty())
            main_->setCalculatorOf(nameText(row.mainButton), *window);
        if (!row.opens.empty())
            window->setOpenedCalculator(*calculator(row.opens));
    }
    main_->setAboutWindow(*about_);
}

Application::~Application()
{
    // In reverse order of creation, the main window last.
    about_.reset();
    while (!calculators_.empty())
        calculators_.pop_back();
}

std::vector<QWidget *> Application::windows() const
{
    std::vector<QWidget *> all{main_.get()};
    for (const auto &window : calculators_)
        all.push_back(window.get());
    all.push_back(about_.get());
    return all;
}

CalculatorWindow *Application::calculator(std::string_view windowClass) const
{
    for (const auto &window : calculators_)
        if (window->calculator().windowClass == windowClass)
            return window.get();
    return nullptr;
}

} // namespace zp
