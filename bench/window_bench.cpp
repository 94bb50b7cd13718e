// A keystroke in each real calculator window, from the key press to every
// result text set, beside the floor: a bare line edit whose change handler
// only copies its text into another line edit. Offscreen.
//
// The two are timed in turns (a batch on the floor, then the same batch on
// the window, fifteen rounds), so that both see the same machine; the medians
// of the two times and of the per-round ratios are printed:
//   KeyPress/<window> <window µs> <floor µs> <ratio>
// One sample is two keystrokes: a digit typed into the last input field of
// the window's worked example, then taken back.
#include "app/application.h"
#include "app/calculator_window.h"
#include "app/calculators/calculators.h"
#include "app/sheet/design_sheet.h"
#include "app/sheet/sheet_drivers.h"
#include "app/window_setup.h"
#include "worked_examples.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRounds = 15;
constexpr int kBatch = 200;

// Microseconds per sample of a batch of samples on the field; `after` runs
// after each keystroke.
template <class After = void (*)()>
double timeBatch(QLineEdit *field, After after = [] {})
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kBatch; ++i) {
        QTest::keyClick(field, Qt::Key_5);
        after();
        QTest::keyClick(field, Qt::Key_Backspace);
        after();
    }
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / kBatch;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A driver measured by the example files of its band.
zp::Driver measured(const char *band)
{
    const QDir examples(QStringLiteral(ZUVARIO_DRIVERS_DIR));
    zp::Driver driver;
    driver.kind = zp::Driver::Kind::Measured;
    driver.zma = zp::readMeasurementFile(examples.filePath(QString::fromLatin1(band) + ".zma"), zp::MeasurementKind::Impedance).file;
    driver.frd = zp::readMeasurementFile(examples.filePath(QString::fromLatin1(band) + ".frd"), zp::MeasurementKind::Response).file;
    return driver;
}

// Per keystroke: KeyPressWithSheet/<window>[Measured] <with µs> <without µs> <ratio>
void keyPressWithSheet(zp::Application &program, const char *windowClass, const std::vector<zp::Driver> &drivers)
{
    zp::CalculatorWindow *window = program.calculator(windowClass);
    const zp::InputTexts example = zp::test::workedExample(windowClass);
    for (std::size_t i = 0; i < example.size(); ++i)
        window->inputFields()[i]->setText(QString::fromStdU16String(std::u16string(example[i])));
    window->show();
    window->showDesignSheet();
    zp::DesignSheet *sheet = window->designSheet();
    window->setDrivers(drivers);
    QLineEdit *field = window->inputFields().back();
    auto repaintSheet = [sheet] { sheet->repaint(); };
    timeBatch(field, repaintSheet);
    std::vector<double> withSheet, without, ratios;
    for (int round = 0; round < kRounds; ++round) {
        sheet->show();
        withSheet.push_back(timeBatch(field, repaintSheet) / 2);
        sheet->hide();
        without.push_back(timeBatch(field) / 2);
        ratios.push_back(withSheet.back() / without.back());
    }
    std::printf("KeyPressWithSheet/%s%s %.1f %.1f %.2f\n", windowClass, drivers.empty() ? "" : "Measured",
                median(withSheet), median(without), median(ratios));
    window->hide();
}

} // namespace

int main(int argc, char **argv)
{
    // The drivers chosen on this machine stay out of the figures.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zp::prepareApplication();
    zp::Application program;

    QWidget floorWindow;
    auto *floorInput = new QLineEdit(&floorWindow);
    auto *floorCopy = new QLineEdit(&floorWindow);
    floorCopy->move(0, 30);
    QObject::connect(floorInput, &QLineEdit::textChanged, floorCopy, &QLineEdit::setText);
    floorWindow.show();
    floorInput->setText(QStringLiteral("300"));

    for (QWidget *w : program.windows()) {
        auto *window = qobject_cast<zp::CalculatorWindow *>(w);
        if (!window)
            continue;
        const zp::Calculator *calculator = &window->calculator();
        const zp::InputTexts example = zp::test::workedExample(calculator->windowClass);
        window->show();
        const auto &inputs = window->inputFields();
        for (std::size_t i = 0; i < inputs.size(); ++i)
            inputs[i]->setText(QString::fromStdU16String(std::u16string(example[i])));
        QLineEdit *field = inputs.back();
        timeBatch(field); // warm both up
        timeBatch(floorInput);
        std::vector<double> windowTimes, floorTimes, ratios;
        for (int round = 0; round < kRounds; ++round) {
            floorTimes.push_back(timeBatch(floorInput));
            windowTimes.push_back(timeBatch(field));
            ratios.push_back(windowTimes.back() / floorTimes.back());
        }
        if (window->resultFields().front()->text().isEmpty()) {
            std::fprintf(stderr, "%s shows no results\n", calculator->windowClass.data());
            return 1;
        }
        std::printf("KeyPress/%s %.1f %.1f %.2f\n", calculator->windowClass.data(), median(windowTimes),
                    median(floorTimes), median(ratios));
        window->hide();
    }

    // A keystroke with the design sheet open, to the sheet repainted, beside
    // the same keystroke with the sheet closed: the two-way 12 dB window into
    // its nominal loads, and the three-way 12 dB window into three measured
    // drivers (the example drivers' .zma and .frd).
    keyPressWithSheet(program, "Tzuvario3", {});
    keyPressWithSheet(program, "Tzuvario4", {measured("basy"), measured("stredy"), measured("vysky")});
    return 0;
}
