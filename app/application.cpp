#include "app/application.h"

#include "app/about_window.h"
#include "app/calculator_window.h"
#include "app/calculators/calculators.h"
#include "app/recent_designs.h"
#include "app/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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
        // A crossover's coil opens the inductor design.
        if (CalculatorWindow *designer = calculator("Tzuvario8"); designer && !row.parts.empty())
            window->setCoilDesigner(*designer);
    }
    main_->setAboutWindow(*about_);

    QObject::connect(main_.get(), &Tzuvariop::openDesignAsked, main_.get(), [this] { askAndOpenDesign(main_.get()); });
    QObject::connect(main_.get(), &Tzuvariop::recentDesignChosen, main_.get(), [this](const QString &path) { openRecentDesign(path); });
    for (const auto &window : calculators_)
        QObject::connect(window.get(), &CalculatorWindow::openDesignAsked, window.get(), [this, asker = window.get()] {
            askAndOpenDesign(asker);
        });
}

void Application::askAndOpenDesign(QWidget *over)
{
    // The folder of the last design, else the home folder.
    const QStringList recent = recentDesigns();
    const QString folder = recent.isEmpty() ? QDir::homePath() : QFileInfo(recent.front()).absolutePath();
    if (const QString path = platform().askOpenFileName(over, folder); !path.isEmpty())
        openDesign(path, over);
}

void Application::openRecentDesign(const QString &path)
{
    if (!QFileInfo::exists(path)) {
        forgetDesign(path);
        platform().showNote(main_.get(), QCoreApplication::translate("zp::Application", "Návrh „%1“ už neexistuje; byl odebrán ze seznamu nedávných návrhů.").arg(path));
        return;
    }
    openDesign(path, main_.get());
}

void Application::openDesign(const QString &path, QWidget *over)
{
    const DesignReading reading = readDesignFile(path);
    if (!reading.design) {
        platform().showFault(over, reading.refusal);
        return;
    }
    CalculatorWindow *target = calculator(reading.design->calculator->windowClass);
    target->openDesign(*reading.design, reading.written, path);
    rememberDesign(path);
    if (target->isVisible()) {
        target->raise();
        target->activateWindow();
        return;
    }
    std::vector<CalculatorWindow *> running;
    for (const auto &window : calculators_)
        if (window->isVisible())
            running.push_back(window.get());
    if (running.empty()) {
        main_->runCalculator(*target);
        return;
    }
    // Closing the running calculators ends their modal runs; the main window then runs this one.
    main_->setNextCalculator(*target);
    for (auto it = running.rbegin(); it != running.rend(); ++it)
        (*it)->done(QDialog::Rejected);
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
