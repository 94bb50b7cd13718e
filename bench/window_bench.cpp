// A keystroke in each real calculator window, from the key press to every
// result text set, beside the floor: a bare line edit whose change handler
// only copies its text into another line edit. Offscreen, in the same run.
// One iteration is two keystrokes: a digit typed into the last input field of
// the window's worked example, then taken back.
#include "application.h"
#include "calculator_window.h"
#include "calculators.h"
#include "platform.h"
#include "window_setup.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <string>

namespace {

void typeAndTakeBack(benchmark::State &state, QLineEdit *field)
{
    for (auto _ : state) {
        QTest::keyClick(field, Qt::Key_5);
        QTest::keyClick(field, Qt::Key_Backspace);
    }
}

void KeyPressToResults(benchmark::State &state, zp::CalculatorWindow *window, const zp::test::Calculator *calculator)
{
    window->show();
    const auto &inputs = window->inputFields();
    for (std::size_t i = 0; i < inputs.size(); ++i)
        inputs[i]->setText(QString::fromStdU16String(std::u16string(calculator->example[i])));
    inputs.back()->setFocus();
    typeAndTakeBack(state, inputs.back());
    if (window->resultFields().front()->text().isEmpty())
        state.SkipWithError("the window shows no results");
    window->hide();
}

void KeyPressToCopy_Floor(benchmark::State &state)
{
    QWidget window;
    auto *input = new QLineEdit(&window);
    auto *copy = new QLineEdit(&window);
    copy->move(0, 30);
    QObject::connect(input, &QLineEdit::textChanged, copy, &QLineEdit::setText);
    window.show();
    input->setText(QStringLiteral("300"));
    input->setFocus();
    typeAndTakeBack(state, input);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zp::prepareApplication();
    zp::Application program;

    benchmark::RegisterBenchmark("KeyPress/floor", KeyPressToCopy_Floor)->Unit(benchmark::kMicrosecond);
    for (QWidget *w : program.windows()) {
        auto *window = qobject_cast<zp::CalculatorWindow *>(w);
        if (!window)
            continue;
        const QString name = QString::fromLatin1(window->metaObject()->className()).section(QStringLiteral("::"), -1);
        for (const zp::test::Calculator &c : zp::test::calculators())
            if (QString::fromLatin1(c.windowClass.data(), qsizetype(c.windowClass.size())) == name)
                benchmark::RegisterBenchmark(("KeyPress/" + name.toStdString()).c_str(), KeyPressToResults, window, &c)
                    ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
