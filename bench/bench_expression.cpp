// Compile plus Run of long and deep expressions.
#include <benchmark/benchmark.h>

#include <string>

#include <korvane/expression/Compiler.h>
#include <korvane/platform/controls/Backend.h>

namespace
{

using korvane::TCompiler;
using korvane::TKeyword;

// Both the expression text and the keywords take their names from here, so each name in the text
// finds its keyword.
std::string Name(int I)
{
    return "EDIT" + std::to_string(I);
}

// "Edit0 and Edit1 or Edit2 xor Edit3 ..." with one keyword a name.
void BM_FlatChain(benchmark::State& State)
{
    const int Count = static_cast<int>(State.range(0));
    const char* Operators[] = {" and ", " or ", " xor "};
    std::string Text;
    for (int I = 0; I < Count; ++I)
    {
        // The operator is picked by the name that follows it, so the text starts "EDIT0 or EDIT1
        // xor EDIT2 and EDIT3".
        if (I > 0) Text += Operators[I % 3];
        Text += Name(I);
    }
    for (auto _ : State)
    {
        // A new compiler each time makes adding the keywords part of the measured time, so the
        // cost covers the whole path from nothing to a result.
        TCompiler Compiler;
        for (int I = 0; I < Count; ++I)
            Compiler.AddKeyword(TKeyword{Name(I), 0, I % 3 != 0});
        benchmark::DoNotOptimize(Compiler.Compile(Text, true));
        benchmark::DoNotOptimize(Compiler.Run(Text));
    }
    State.SetComplexityN(Count);
}

// "Edit0 or (Edit1 and not (Edit2 or (... Edit0 ...)))" nested Depth deep.
void BM_Nested(benchmark::State& State)
{
    const int Depth = static_cast<int>(State.range(0));
    std::string Text;
    // Depth 3 gives "EDIT0 or (EDIT1 and not (EDIT2 or (EDIT0)))": each step opens one
    // parenthesis, and the line after the loop closes them all. Names repeat after 100, so the
    // keyword table keeps its size while only the nesting grows.
    for (int I = 0; I < Depth; ++I)
        Text += Name(I % 100) + (I % 2 ? " and not (" : " or (");
    Text += Name(0) + std::string(Depth, ')');
    for (auto _ : State)
    {
        TCompiler Compiler;
        for (int I = 0; I < 100; ++I)
            Compiler.AddKeyword(TKeyword{Name(I), 0, I % 2 == 0});
        benchmark::DoNotOptimize(Compiler.Compile(Text, true));
        benchmark::DoNotOptimize(Compiler.Run(Text));
    }
    State.SetComplexityN(Depth);
}

// The syntax check alone over a million operators and names, "edtName and edtAge or not chkAgree ...":
// the full size of the test that checks it on a small stack.
void BM_CheckMillionOperators(benchmark::State& State)
{
    std::string Text = "edtName";
    const char* Operators[] = {" and ", " or ", " xor ", " < ", " = "};
    for (int I = 0; I < 1'000'000; ++I)
        (Text += Operators[I % 5]) += (I % 7 ? "edtAge" : "not chkAgree");
    for (auto _ : State)
    {
        TCompiler Compiler;
        for (const char* Control : {"edtName", "edtAge", "chkAgree"})
            Compiler.AddKeyword(TKeyword{Control, 0, true});
        if (!Compiler.Compile(Text, true)) State.SkipWithError("the chain did not pass the check");
    }
}

BENCHMARK(BM_FlatChain)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_Nested)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_CheckMillionOperators)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
