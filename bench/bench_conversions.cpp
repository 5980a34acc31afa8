#include <benchmark/benchmark.h>

#include <korvane/platform/runtime/SysUtils.h>

namespace
{

void BM_StrToFloat(benchmark::State& State)
{
    for (auto _ : State)
        benchmark::DoNotOptimize(rtl::StrToFloat(" 3.14159265358979 "));
}
BENCHMARK(BM_StrToFloat);

// Digits after the separator: the check rewrites with 2; the exact expansion costs grow with the
// binary fraction, so a tiny value is the slow end.
void BM_FormatFixed(benchmark::State& State)
{
    const int Digits = static_cast<int>(State.range(0));
    for (auto _ : State)
        benchmark::DoNotOptimize(rtl::FormatFixed(3.14159, Digits));
}
BENCHMARK(BM_FormatFixed)->Arg(2)->Arg(100);

void BM_FormatFixedSubnormal(benchmark::State& State)
{
    for (auto _ : State)
        benchmark::DoNotOptimize(rtl::FormatFixed(5e-324, 2));
}
BENCHMARK(BM_FormatFixedSubnormal);

void BM_FormatMessage(benchmark::State& State)
{
    for (auto _ : State)
        benchmark::DoNotOptimize(
            rtl::Format("The value %s for %s is less than the minimum value of %s.", {"-5", "Age", "1"}));
}
BENCHMARK(BM_FormatMessage);

} // namespace

BENCHMARK_MAIN();
