// Reading and writing a generated form of 10,000 components and 10,000 list lines.
#include <benchmark/benchmark.h>

#include <string>

#include "tests/platform/components/StreamingFixtures.h"
#include <korvane/platform/components/Streaming.h>

namespace
{

using namespace rtl;
using namespace rtl::test;

// A root with 10,000 components in 100 boxes, and one component holding 10,000 rule lines.
std::unique_ptr<TComponent> MakeForm()
{
    // BM_ReadForm registers nothing itself and relies on this call when it builds its text.
    RegisterSampleClasses();
    auto Root = std::make_unique<TSampleRoot>(nullptr);
    Root->SetName("Form1");
    auto* Rules = new TSample(Root.get());
    Rules->SetName("Korvane1");
    // Each line differs by its number, as in "edt7;TEdit;Field number 7;...".
    for (int I = 0; I < 10000; ++I)
        Rules->Rules.push_back("edt" + std::to_string(I) + ";TEdit;Field number " + std::to_string(I) +
                               ";2;4;0;1;2;0.5;250;");
    TSampleBox* Box = nullptr;
    for (int I = 0; I < 9999; ++I)
    {
        // Indexes 0, 100, ... 9900 become boxes, 100 in all, and the other 9,899 become samples;
        // with Rules that makes 10,000. Index 0 is a box, so Box is set before the first sample
        // needs a parent.
        if (I % 100 == 0)
        {
            Box = new TSampleBox(Root.get());
            Box->SetName("Box" + std::to_string(I / 100));
            continue;
        }
        auto* S = new TSample(Root.get());
        S->SetName("Item" + std::to_string(I));
        S->SetParentComponent(Box);
        S->Caption = "Caption of item " + std::to_string(I);
        S->Count = I;
        S->Colour = TColour::clBlue;
        S->Lines.Add("a");
        // Every sample refers to the same component, so the text holds a reference from each of
        // them to Korvane1.
        S->Buddy = Rules;
        S->OnClick = TNotifyEvent(nullptr, "btnClick");
    }
    return Root;
}

void BM_WriteForm(benchmark::State& State)
{
    std::unique_ptr<TComponent> Form = MakeForm();
    std::size_t Bytes = 0;
    for (auto _ : State)
    {
        std::string Text = WriteComponentText(*Form);
        Bytes = Text.size();
        benchmark::DoNotOptimize(Text);
    }
    State.counters["bytes"] = static_cast<double>(Bytes);
    State.counters["components"] = Form->ComponentCount();
}
BENCHMARK(BM_WriteForm)->Unit(benchmark::kMillisecond);

void BM_ReadForm(benchmark::State& State)
{
    // The form made here is freed at the end of the statement; only its text is kept.
    const std::string Text = WriteComponentText(*MakeForm());
    for (auto _ : State)
    {
        // Form dies at the end of each pass, so the time includes freeing the components as well
        // as reading them.
        std::unique_ptr<TComponent> Form = ReadComponentText(Text);
        benchmark::DoNotOptimize(Form.get());
    }
    State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * Text.size()));
}
BENCHMARK(BM_ReadForm)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
