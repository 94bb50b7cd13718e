#include "application.h"

#include "about_window.h"
#include "crossover_2way_6db_window.h"

namespace zp {

Application::Application()
    : main_(std::make_unique<Tzuvariop>()), zuvario1_(std::make_unique<Tzuvario1>()),
      about_(std::make_unique<TAbout>())
{
    main_->setOpenedWindows({.zuvario1 = zuvario1_.get(), .about = about_.get()});
}

Application::~Application() = default;

std::vector<QWidget *> Application::windows() const { return {main_.get(), zuvario1_.get(), about_.get()}; }

} // namespace zp
