// What one keystroke costs in the numeric core and in each calculator's whole
// recalculation, texts in and texts out.
#include "calc/calculator_table.h"
#include "core/numeric.h"
#include "probe_calculation.h"
#include "worked_examples.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void TextToValueTyped(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(zp::TextToValue(u"3000.25"));
}
BENCHMARK(TextToValueTyped);

void TextToValueExponent(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(zp::TextToValue(u"2.5E-2"));
}
BENCHMARK(TextToValueExponent);

void StoreReal48(benchmark::State &state)
{
    zp::Extended x = 0.42441318157852953L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(zp::StoreReal48(x));
    }
}
BENCHMARK(StoreReal48);

void FormatFixedTypical(benchmark::State &state)
{
    zp::Extended x = 6.631455962162306L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(zp::FormatFixed(x, 5, 4));
    }
}
BENCHMARK(FormatFixedTypical);

void FormatFixedLarge(benchmark::State &state)
{
    zp::Extended x = 15915494309199872.0L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(zp::FormatFixed(x, 5, 4));
    }
}
BENCHMARK(FormatFixedLarge);

void ProbeRecalculation(benchmark::State &state)
{
    const std::u16string_view inputs[] = {u"3000", u"8.5"};
    for (auto _ : state)
        benchmark::DoNotOptimize(zp::probe::recalculate(inputs));
}
BENCHMARK(ProbeRecalculation);

// Each calculator on its worked example.
void Recalculation(benchmark::State &state, const zp::CalculatorFormula *calculator)
{
    const zp::InputTexts example = zp::test::workedExample(calculator->windowClass);
    for (auto _ : state)
        benchmark::DoNotOptimize(calculator->recalculate(example));
}

} // namespace

int main(int argc, char **argv)
{
    for (const zp::CalculatorFormula &c : zp::calculatorFormulas())
        benchmark::RegisterBenchmark(("Recalculation/" + std::string(c.windowClass)).c_str(), Recalculation, &c);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
