// A keystroke in a real calculator window, from the key press to every result
// text set, beside the floor: a bare line edit whose change handler only copies
// its text into another line edit. Offscreen, in the same run.
#include "crossover_2way_6db.h"
#include "crossover_2way_6db_window.h"
#include "window_setup.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

void Tzuvario1Recalculation(benchmark::State &state)
{
    const std::u16string_view inputs[] = {u"3000", u"8", u"8"};
    for (auto _ : state)
        benchmark::DoNotOptimize(zp::crossover_2way_6db::recalculate(inputs));
}
BENCHMARK(Tzuvario1Recalculation);

// One iteration is two keystrokes: a digit typed, then taken back.
void typeAndTakeBack(benchmark::State &state, QLineEdit *field)
{
    for (auto _ : state) {
        QTest::keyClick(field, Qt::Key_5);
        QTest::keyClick(field, Qt::Key_Backspace);
    }
}

void KeyPressToResults_Tzuvario1(benchmark::State &state)
{
    zp::Tzuvario1 window;
    window.show();
    auto *fd = window.findChild<QLineEdit *>(QStringLiteral("fd"));
    window.findChild<QLineEdit *>(QStringLiteral("rv"))->setText(QStringLiteral("8"));
    window.findChild<QLineEdit *>(QStringLiteral("rh"))->setText(QStringLiteral("8"));
    fd->setText(QStringLiteral("300"));
    typeAndTakeBack(state, fd);
    if (window.findChild<QLineEdit *>(QStringLiteral("Edit2"))->text() != QStringLiteral("66.3146"))
        state.SkipWithError("the window did not compute");
}
BENCHMARK(KeyPressToResults_Tzuvario1)->Unit(benchmark::kMicrosecond);

void KeyPressToCopy_BareLineEdit(benchmark::State &state)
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
BENCHMARK(KeyPressToCopy_BareLineEdit)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zp::prepareApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
