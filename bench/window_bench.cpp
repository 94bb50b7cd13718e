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
#include "worked_examples.h"
#include "app/window_setup.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRounds = 15;
constexpr int kBatch = 200;

// Microseconds per sample of a batch of samples on the field.
double timeBatch(QLineEdit *field)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kBatch; ++i) {
        QTest::keyClick(field, Qt::Key_5);
        QTest::keyClick(field, Qt::Key_Backspace);
    }
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / kBatch;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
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
    return 0;
}
