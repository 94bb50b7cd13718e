#include "application.h"

#include "about_window.h"
#include "crossover_2way_12db_window.h"
#include "crossover_2way_18db_window.h"
#include "crossover_2way_6db_window.h"
#include "crossover_3way_12db_window.h"
#include "crossover_3way_6db_window.h"
#include "inductance_check_window.h"
#include "inductance_compensation_window.h"
#include "inductor_design_window.h"
#include "sensitivity_reduction_window.h"

namespace zp {

Application::Application()
    : main_(std::make_unique<Tzuvariop>()), zuvario1_(std::make_unique<Tzuvario1>()),
      zuvario2_(std::make_unique<Tzuvario2>()), zuvario3_(std::make_unique<Tzuvario3>()),
      zuvario4_(std::make_unique<Tzuvario4>()), zuvario5_(std::make_unique<TZuvario5>()),
      zuvario6_(std::make_unique<Tzuvario6>()), zuvario7_(std::make_unique<TZuvario7>()),
      zuvario8_(std::make_unique<Tzuvario8>()), zuvario888_(std::make_unique<Tzuvario888>()),
      about_(std::make_unique<TAbout>())
{
    main_->setOpenedWindows({.zuvario1 = zuvario1_.get(),
                             .zuvario2 = zuvario2_.get(),
                             .zuvario3 = zuvario3_.get(),
                             .zuvario4 = zuvario4_.get(),
                             .zuvario5 = zuvario5_.get(),
                             .zuvario6 = zuvario6_.get(),
                             .zuvario7 = zuvario7_.get(),
                             .zuvario8 = zuvario8_.get(),
                             .about = about_.get()});
    zuvario8_->setCheckWindow(zuvario888_.get());
}

Application::~Application() = default;

std::vector<QWidget *> Application::windows() const
{
    return {main_.get(),     zuvario1_.get(), zuvario2_.get(), zuvario3_.get(),
            zuvario4_.get(),  zuvario5_.get(), zuvario6_.get(), zuvario7_.get(),
            zuvario8_.get(),  zuvario888_.get(), about_.get()};
}

} // namespace zp
