// Reading, writing and freeing generated forms of 5,000 to 40,000 edit controls and one validator
// with a rule line for each, as text and as binary, read as forms are run and read keeping what was read
// (as the tools and the designer read, to write back byte for byte), and the path `korvane validate`
// takes: read the file, validate, free.
// Each should cost about twice as much when the form doubles.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "tests/validation/GeneratedForm.h"
#include <korvane/package/Package.h>
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/Backend.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/validation/Korvane.h>

namespace
{

using namespace korvane;

// Each size is generated once and kept for the benchmarks that follow. The returned reference
// stays good when other sizes are added, because a std::map does not move its elements.
const std::string& FormText(int Count)
{
    static std::map<int, std::string> Texts;
    std::string& Text = Texts[Count];
    if (Text.empty()) Text = test::GeneratedFormText(Count);
    return Text;
}

std::unique_ptr<rtl::TComponent> ReadForm(const std::string& Text, bool Keep = false)
{
    RegisterPackageClasses();
    rtl::TReadOptions Options;
    Options.KeepUnknown = Keep;
    return rtl::ReadComponent(Text, Options);
}

// Built from the text form of the same size, so the text and binary benchmarks handle the same
// components. Cached like FormText, and called before the timed loops.
const std::string& BinaryForm(int Count)
{
    static std::map<int, std::string> Forms;
    std::string& Data = Forms[Count];
    if (Data.empty()) Data = rtl::WriteComponentBinary(*ReadForm(FormText(Count)));
    return Data;
}

// Bytes is the size of one form, multiplied here by the iterations. The added 1 counts the
// validator beside the edits: 5000 gives 5001 components.
void Report(benchmark::State& State, std::size_t Bytes)
{
    State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * Bytes));
    State.counters["components"] = static_cast<double>(State.range(0) + 1);
}

void BM_ReadForm(benchmark::State& State, bool Keep)
{
    const std::string& Text = FormText(static_cast<int>(State.range(0)));
    for (auto _ : State)
    {
        std::unique_ptr<rtl::TComponent> Form = ReadForm(Text, Keep);
        benchmark::DoNotOptimize(Form.get());
        State.PauseTiming();
        Form.reset();
        State.ResumeTiming();
    }
    Report(State, Text.size());
}

// Kept: written back as read, line for line.
void BM_WriteForm(benchmark::State& State, bool Keep)
{
    const std::string& Text = FormText(static_cast<int>(State.range(0)));
    std::unique_ptr<rtl::TComponent> Form = ReadForm(Text, Keep);
    std::size_t Bytes = 0;
    for (auto _ : State)
    {
        std::string Written = rtl::WriteComponentText(*Form);
        Bytes = Written.size();
        benchmark::DoNotOptimize(Written);
    }
    if (Keep && rtl::WriteComponentText(*Form) != Text) State.SkipWithError("not written back as read");
    Report(State, Bytes);
}

void BM_ReadBinaryForm(benchmark::State& State)
{
    const std::string& Data = BinaryForm(static_cast<int>(State.range(0)));
    for (auto _ : State)
    {
        std::unique_ptr<rtl::TComponent> Form = ReadForm(Data);
        benchmark::DoNotOptimize(Form.get());
        State.PauseTiming();
        Form.reset();
        State.ResumeTiming();
    }
    Report(State, Data.size());
}

// Reads its form from the binary data outside the loop, so only the writing is timed.
void BM_WriteBinaryForm(benchmark::State& State)
{
    std::unique_ptr<rtl::TComponent> Form = ReadForm(BinaryForm(static_cast<int>(State.range(0))));
    std::size_t Bytes = 0;
    for (auto _ : State)
    {
        std::string Written = rtl::WriteComponentBinary(*Form);
        Bytes = Written.size();
        benchmark::DoNotOptimize(Written);
    }
    Report(State, Bytes);
}

void BM_FreeForm(benchmark::State& State)
{
    const std::string& Text = FormText(static_cast<int>(State.range(0)));
    for (auto _ : State)
    {
        // The reverse of BM_ReadForm: reading happens with the clock stopped, and only the reset
        // is measured.
        State.PauseTiming();
        std::unique_ptr<rtl::TComponent> Form = ReadForm(Text);
        State.ResumeTiming();
        Form.reset();
    }
    Report(State, Text.size());
}

// As the tool does it: the file read into memory, the form read as a plain form, every rule run.
void BM_ValidateTool(benchmark::State& State)
{
    const std::string& Text = FormText(static_cast<int>(State.range(0)));
    // The size is part of the name, so each size has its own file; it is removed after the loop.
    const std::string Path = "/tmp/korvane-bench-" + std::to_string(State.range(0)) + ".dfm";
    // The stream is a temporary that closes at the end of this statement, so the whole text is
    // written before the first load. Binary mode keeps the line ends as generated.
    std::ofstream(Path, std::ios::binary) << Text;
    rtl::SetBackend(nullptr);
    RegisterPackageClasses();
    rtl::TReadOptions Options;
    // Accepts event handler names in the form that have no method behind them, as no application
    // code is linked here.
    Options.OnUnknownMethod = [](const std::string&) { return true; };
    for (auto _ : State)
    {
        // Root is freed at the end of each pass with the clock running, so this figure includes
        // loading, validating and freeing.
        std::unique_ptr<rtl::TComponent> Root = rtl::LoadFormFile(Path, Options);
        auto* Validator = dynamic_cast<TKorvane*>(Root->FindComponent("Korvane1"));
        if (!Validator || !Validator->Validate(TSeverity::svWarning))
            State.SkipWithError("the form did not pass");
    }
    std::remove(Path.c_str());
    Report(State, Text.size());
}

void Sizes(benchmark::internal::Benchmark* B)
{
    B->Unit(benchmark::kMillisecond)->Arg(5000)->Arg(10000)->Arg(20000)->Arg(40000)->Arg(80000);
}

BENCHMARK_CAPTURE(BM_ReadForm, plain, false)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_ReadForm, keep, true)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_WriteForm, plain, false)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_WriteForm, keep, true)->Apply(Sizes);
BENCHMARK(BM_ReadBinaryForm)->Apply(Sizes);
BENCHMARK(BM_WriteBinaryForm)->Apply(Sizes);
BENCHMARK(BM_FreeForm)->Apply(Sizes);
BENCHMARK(BM_ValidateTool)->Apply(Sizes);

} // namespace

BENCHMARK_MAIN();
