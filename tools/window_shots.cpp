// Saves a picture of every window of the program, as each is laid out on
// opening, of every calculator's design sheet on a worked example, and of the
// right-click menus, into a folder: zuvario_window_shots OUT-DIR
#include "app/application.h"
#include "app/calculator_window.h"
#include "app/calculators/calculators.h"
#include "app/sheet/design_sheet.h"
#include "app/sheet/sheet_drivers.h"
#include "app/window_setup.h"
#include "worked_examples.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <string_view>

namespace {

// A measured driver from the program's example files.
zp::Driver measured(const char *band, bool withResponse)
{
    const QDir examples(QStringLiteral(ZUVARIO_DRIVERS_DIR));
    zp::Driver driver;
    driver.kind = zp::Driver::Kind::Measured;
    driver.zma = zp::readMeasurementFile(examples.filePath(QString::fromLatin1(band) + ".zma"), zp::MeasurementKind::Impedance).file;
    if (withResponse)
        driver.frd = zp::readMeasurementFile(examples.filePath(QString::fromLatin1(band) + ".frd"), zp::MeasurementKind::Response).file;
    return driver;
}

zp::Driver model(zp::DriverModel numbers, bool compensated)
{
    zp::Driver driver;
    driver.kind = zp::Driver::Kind::Model;
    driver.model = numbers;
    driver.compensated = compensated;
    return driver;
}

// The same driver with its own rating Pe (W).
zp::Driver rated(zp::Driver driver, double watts)
{
    driver.ratedPower = watts;
    return driver;
}

// The same driver standing at a depth, at a place on the baffle, reversed or not.
zp::Driver placed(zp::Driver driver, double depth, double x, double y, bool reversed = false)
{
    driver.depth = depth;
    driver.position = {x, y};
    driver.reversed = reversed;
    return driver;
}

} // namespace

int main(int argc, char *argv[])
{
    // The pictures show the program as it first starts, not the drivers chosen on this machine.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT-DIR\n", argv[0]);
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    zp::prepareApplication();
    zp::Application program;
    for (QWidget *window : program.windows()) {
        window->show();
        QTest::qWait(200);
        const QString name = QString::fromLatin1(window->metaObject()->className()).section(QStringLiteral("::"), -1);
        const QString path = out.filePath(name + QStringLiteral(".png"));
        if (!window->grab().save(path))
            return 1;
        std::printf("%s %dx%d\n", qPrintable(path), window->width(), window->height());
        window->hide();
    }
    for (const zp::Calculator &row : zp::calculators()) {
        zp::CalculatorWindow *window = program.calculator(row.windowClass);
        const zp::InputTexts example = zp::test::workedExample(row.windowClass);
        for (std::size_t i = 0; i < example.size(); ++i)
            window->inputFields()[i]->setText(QString::fromStdU16String(std::u16string(example[i])));
        window->show();
        window->showDesignSheet();
        // With the parts to buy found.
        if (!QTest::qWaitFor([&] { return !window->designSheet()->searchingParts(); }, 10000))
            return 1;
        QTest::qWait(300);
        const QString path = out.filePath(QString::fromLatin1(row.windowClass.data()) + QStringLiteral("_sheet.png"));
        if (!window->designSheet()->grab().save(path))
            return 1;
        std::printf("%s\n", qPrintable(path));
        window->hide();
    }

    // Sheets with real drivers: a woofer model with its compensation and a
    // measured tweeter; a three-way with each kind of driver.
    const std::pair<const char *, std::vector<zp::Driver>> withDrivers[] = {
        {"Tzuvario1", {model({6.4, 0.8, 32, 3.5, 0.45, {}, {}, 88}, true), measured("vysky", true)}},
        {"Tzuvario2", {model({6.4, 0.8, {}, {}, {}, {}, {}, {}}, false), zp::Driver{}, measured("vysky", false)}},
        {"Tzuvario4", {rated(model({6.4, 0.8, 32, 3.5, 0.45, 2.5, 0.3, 88}, false), 60), rated(measured("stredy", true), 40),
                       measured("vysky", true)}},
        {"Tzuvario4", {placed(model({6.4, 0.8, 32, 3.5, 0.45, 2.5, 0.3, 88}, false), 30, 0, -110),
                       placed(measured("stredy", true), 12, 0, 40), placed(measured("vysky", true), 0, 0, 140, true)}},
    };
    for (const auto &[windowClass, drivers] : withDrivers) {
        zp::CalculatorWindow *window = program.calculator(windowClass);
        window->show();
        window->showDesignSheet();
        // The three-way on a baffle, each driver at its place.
        if (std::string_view(windowClass) == "Tzuvario4")
            window->setBaffle(zp::Baffle{250, 400});
        window->setDrivers(drivers);
        // A resonance typed in part: its field marked, the model computed without it.
        if (auto *fs = window->designSheet()->findChild<QLineEdit *>(QStringLiteral("Basyfs")); fs && fs->text().isEmpty())
            QTest::keyClicks(fs, QStringLiteral("32"));
        if (auto *lower = window->designSheet()->findChild<QTabWidget *>(QStringLiteral("lowerTabs")))
            lower->setCurrentIndex(1);
        QTest::qWait(300);
        const QString path = out.filePath(QString::fromLatin1(windowClass) + QStringLiteral("_sheet_drivers.png"));
        if (!window->designSheet()->grab().save(path))
            return 1;
        std::printf("%s %dx%d, at least %dx%d\n", qPrintable(path), window->designSheet()->width(),
                    window->designSheet()->height(), window->designSheet()->minimumSizeHint().width(),
                    window->designSheet()->minimumSizeHint().height());
        // The impedance into the drivers, with its references into the nominal loads.
        if (auto *plots = window->designSheet()->findChild<QTabWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            plots->setCurrentIndex(2);
            QTest::qWait(100);
            const QString impedance = out.filePath(QString::fromLatin1(windowClass) + QStringLiteral("_sheet_drivers_impedance.png"));
            if (!window->designSheet()->grab().save(impedance))
                return 1;
            std::printf("%s\n", qPrintable(impedance));
            plots->setCurrentIndex(0);
        }
        // What the parts must stand and the drivers receive, once the worker has rated them.
        if (auto *lower = window->designSheet()->findChild<QTabWidget *>(QStringLiteral("lowerTabs"))) {
            lower->setCurrentIndex(2);
            QTest::qWait(1000);
            const QString ratings = out.filePath(QString::fromLatin1(windowClass) + QStringLiteral("_sheet_ratings.png"));
            if (!window->designSheet()->grab().save(ratings))
                return 1;
            std::printf("%s\n", qPrintable(ratings));
            // The coils as wound, the first of a wire typed by hand.
            window->setCoils({zp::wound_coil::CoilChoice::Kind::Typed, {0.8}});
            lower->setCurrentIndex(3);
            QTest::qWait(1000);
            const QString coils = out.filePath(QString::fromLatin1(windowClass) + QStringLiteral("_sheet_coils.png"));
            if (!window->designSheet()->grab().save(coils))
                return 1;
            std::printf("%s %dx%d, at least %dx%d\n", qPrintable(coils), window->designSheet()->width(),
                        window->designSheet()->height(), window->designSheet()->minimumSizeHint().width(),
                        window->designSheet()->minimumSizeHint().height());
            // What to buy for a pair of speakers.
            lower->setCurrentIndex(4);
            QTest::qWait(100);
            const QString list = out.filePath(QString::fromLatin1(windowClass) + QStringLiteral("_sheet_parts_list.png"));
            if (!window->designSheet()->grab().save(list))
                return 1;
            std::printf("%s\n", qPrintable(list));
            // Each set's deviations, phases, nulls and lowest impedance, and the target level.
            lower->setCurrentIndex(5);
            QTest::qWait(100);
            const QString figures = out.filePath(QString::fromLatin1(windowClass) + QStringLiteral("_sheet_set_figures.png"));
            if (!window->designSheet()->grab().save(figures))
                return 1;
            std::printf("%s\n", qPrintable(figures));
        }
        window->hide();
    }

    // The right-click menus, as the screen shows them over their windows:
    // the main window's (designs), a calculator's and its sheet's.
    zp::CalculatorWindow *calculator = program.calculator("Tzuvario1");
    const std::pair<const char *, QWidget *> menus[] = {
        {"menu_main", &program.mainWindow()}, {"menu_Tzuvario1", calculator}, {"menu_Tzuvario1_sheet", nullptr}};
    for (auto [name, widget] : menus) {
        if (!widget) {
            calculator->show();
            calculator->showDesignSheet();
            widget = calculator->designSheet();
        }
        widget->show();
        widget->activateWindow();
        QTest::qWait(300);
        const QPoint at = widget->mapToGlobal(QPoint(widget->width() / 3, widget->height() / 3));
        bool saved = false;
        QTimer::singleShot(400, widget, [&, name = name, widget = widget] {
            QWidget *menu = QApplication::activePopupWidget();
            if (menu) {
                const QRect area = widget->frameGeometry().united(menu->geometry());
                const QString path = out.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
                saved = widget->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(path);
                std::printf("%s\n", qPrintable(path));
                menu->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, widget->mapFromGlobal(at), at);
        QApplication::sendEvent(widget, &event);
        if (!saved)
            return 1;
        widget->hide();
    }
    return 0;
}
