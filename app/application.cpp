#include "application.h"

#include "crossover_2way_6db_window.h"

namespace zp {

Application::Application()
    : main_(std::make_unique<Tzuvariop>()), zuvario1_(std::make_unique<Tzuvario1>())
{
    main_->setOpenedWindows({.zuvario1 = zuvario1_.get()});
}

Application::~Application() = default;

std::vector<QWidget *> Application::windows() const { return {main_.get(), zuvario1_.get()}; }

} // namespace zp
