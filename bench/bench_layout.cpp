// Reading forms of many aligned panels, one above the other: the parent aligns them once when they are
// all loaded, so each doubling should cost about twice as much.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include <korvane/package/Package.h>
#include <korvane/platform/components/Streaming.h>

namespace
{

const std::string& AlignedForm(int Count)
{
    static std::map<int, std::string> Texts;
    std::string& Text = Texts[Count];
    if (!Text.empty()) return Text;
    Text = "object Form1: TForm\n  ClientHeight = 600\n  ClientWidth = 800\n";
    for (int I = 0; I < Count; ++I)
        Text += "  object pnl" + std::to_string(I) + ": TPanel\n    Top = " + std::to_string(I * 20) +
                "\n    Width = 800\n    Height = 20\n    Align = alTop\n    TabOrder = " + std::to_string(I) +
                "\n  end\n";
    Text += "end\n";
    return Text;
}

void BM_ReadAlignedForm(benchmark::State& State)
{
    korvane::RegisterPackageClasses();
    const std::string& Text = AlignedForm(static_cast<int>(State.range(0)));
    for (auto _ : State)
    {
        std::unique_ptr<rtl::TComponent> Form = rtl::ReadComponent(Text);
        benchmark::DoNotOptimize(Form.get());
    }
    State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * Text.size()));
}

BENCHMARK(BM_ReadAlignedForm)->Unit(benchmark::kMillisecond)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(16000);

} // namespace

BENCHMARK_MAIN();
