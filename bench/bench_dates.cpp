/*
 * Times reading and writing dates and times as text, each benchmark looping over fixed inputs so
 * that runs compare.
 */
#include <benchmark/benchmark.h>

#include <korvane/platform/runtime/DateUtils.h>

namespace
{

// A date check reads and rewrites each edit's text once; these are the two halves of that.
void BM_StrToDate(benchmark::State& State)
{
    // The last text names a day that 2023 lacks, so the Try form is used: a refused text is a
    // result here and part of the cost.
    const char* Texts[] = {"31/12/2024", " 5/3/24 ", "29/02/2024", "5/3", "1/1/0999", "29/02/2023"};
    for (auto _ : State)
        for (const char* Text : Texts)
        {
            // A new Value for each text, so a refused one cannot show the date read before it.
            rtl::TDateTime Value = 0;
            benchmark::DoNotOptimize(rtl::TryStrToDate(Text, Value));
            benchmark::DoNotOptimize(Value);
        }
    // Six is the length of Texts; change both together or the rate is wrong.
    State.SetItemsProcessed(State.iterations() * 6);
}
BENCHMARK(BM_StrToDate);

void BM_StrToDateTime(benchmark::State& State)
{
    for (auto _ : State)
        benchmark::DoNotOptimize(rtl::StrToDateTime("31/12/2024 2:30:15.250 PM"));
    State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_StrToDateTime);

void BM_FormatDateTime(benchmark::State& State)
{
    const char* Formats[] = {"dd/mm/yyyy", "c", "dddd d mmmm yyyy", "hh:mm:ss am/pm",
                             "yyyy-mm-dd'T'hh:nn:ss.zzz"};
    const rtl::TDateTime Value = rtl::EncodeDate(2024, 12, 31) + rtl::EncodeTime(14, 30, 15, 250);
    for (auto _ : State)
        for (const char* Format : Formats)
            benchmark::DoNotOptimize(rtl::FormatDateTime(Format, Value));
    State.SetItemsProcessed(State.iterations() * 5);
}
BENCHMARK(BM_FormatDateTime);

} // namespace

BENCHMARK_MAIN();
