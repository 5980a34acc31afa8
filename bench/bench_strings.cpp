// Writing a form whose caption is 1 to 8 MB of text, with a quote now and then and a line break in
// each paragraph: from the components, and from a tree read without classes.
// Each should cost about twice as much when the caption doubles.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/StdCtrls.h>

namespace
{

std::string Caption(std::size_t Bytes)
{
    std::string Text;
    Text.reserve(Bytes);
    for (std::size_t I = 0; Text.size() < Bytes; ++I)
        Text +=
            I % 20 == 19 ? "the end of a paragraph isn't far.\r\n" : "a line of plain words in a caption ";
    Text.resize(Bytes);
    return Text;
}

std::size_t Megabytes(const benchmark::State& State)
{
    return static_cast<std::size_t>(State.range(0)) << 20;
}

void BM_WriteLongCaption(benchmark::State& State)
{
    rtl::TForm Form(nullptr);
    Form.SetName("Form1");
    auto* Label = new rtl::TLabel(&Form); // owned by the form
    Label->SetName("Label1");
    Label->SetParent(&Form);
    Label->SetCaption(Caption(Megabytes(State)));
    for (auto _ : State)
    {
        std::string Text = rtl::WriteComponentText(Form);
        benchmark::DoNotOptimize(Text);
    }
    State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * Megabytes(State)));
}

void BM_WriteLongCaptionTree(benchmark::State& State)
{
    rtl::TFormObject Root;
    Root.Name = "Form1";
    Root.ClassName = "TForm";
    rtl::TFormProperty Property;
    Property.Name = "Caption";
    rtl::TValueItem Value;
    Value.Type = rtl::TValueType::vaUTF8String;
    Value.Text = Caption(Megabytes(State));
    Property.Values.push_back(std::move(Value));
    Root.Properties.push_back(std::move(Property));
    for (auto _ : State)
    {
        std::string Text = rtl::WriteFormText(Root);
        benchmark::DoNotOptimize(Text);
    }
    State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * Megabytes(State)));
}

} // namespace

BENCHMARK(BM_WriteLongCaption)->RangeMultiplier(2)->Range(1, 8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteLongCaptionTree)->RangeMultiplier(2)->Range(1, 8)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
