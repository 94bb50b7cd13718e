#include "application.h"

namespace zp {

Application::Application() : main_(std::make_unique<Tzuvariop>())
{
    main_->setOpenedWindows({});
}

} // namespace zp
