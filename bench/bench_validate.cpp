// One validation run on generated forms of 1,000, 2,000 and 4,000 rules: every data type, combo boxes,
// check boxes and radio buttons, one control in five failing, and an expression naming a tenth of the
// rules. A run should cost about twice as much when the rules double.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <korvane/platform/controls/Backend.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/runtime/DateUtils.h>
#include <korvane/validation/Korvane.h>

namespace
{

using namespace korvane;

// Form owns the validator and all controls; Validator only points into it and is valid as long as
// Form lives. The form is on the heap, so moving a TGenerated does not move it.
struct TGenerated
{
    std::unique_ptr<rtl::TForm> Form = std::make_unique<rtl::TForm>(nullptr);
    TKorvane* Validator = nullptr;
};

// The new control is owned by Form through its constructor, so the returned pointer must not be
// deleted.
template <class T> T* AddControl(rtl::TForm& Form, const std::string& Name)
{
    auto* C = new T(&Form);
    C->SetName(Name);
    C->SetParent(&Form);
    return C;
}

// Builds the form, one control and one rule for each index, then hands the finished list and
// expression to the validator.
TGenerated MakeForm(int Rules, bool WithExpression)
{
    TGenerated G;
    rtl::TForm& Form = *G.Form;
    G.Validator = new TKorvane(&Form);
    G.Validator->SetName("Korvane1");
    auto List = std::make_unique<TValidationList>();
    std::string Expression;
    for (int I = 0; I < Rules; ++I)
    {
        // Five and nine share no factor, so every kind of control gets its failing cases: index 4
        // is a float holding "-1.5", index 9 a text holding "a".
        const bool Bad = I % 5 == 4;
        const std::string N = std::to_string(I);
        std::unique_ptr<TValidComp> Rule;
        // Sets Rule in the enclosing loop, so it must run before a case fills in the type's
        // settings.
        auto EditRule = [&](const std::string& Name, TDataType Type, const std::string& Text)
        {
            AddControl<rtl::TEdit>(Form, Name)->SetText(Text);
            Rule = NewValidComp(Name, "TEdit");
            Rule->DataTypeRec.DataType = Type;
        };
        switch (I % 9)
        {
        case 0:
            EditRule("edtText" + N, TDataType::dtText, Bad ? "a" : "some text");
            // The minimum length is 3: "a" is too short and "some text" is long enough.
            Rule->DataTypeRec.Text = {TCaseConversion::ccNice, 3, ""};
            break;
        case 1:
            EditRule("edtDate" + N, TDataType::dtDate, Bad ? "31/02/2020" : "1/2/2020");
            // "Today" depends on the clock, which Run fixes before it calls MakeForm.
            Rule->DataTypeRec.Date = {"dd/mm/yyyy", "/", "01/01/1900", "Today"};
            break;
        case 2:
            EditRule("edtTime" + N, TDataType::dtTime, Bad ? "25:00" : "9:30");
            Rule->DataTypeRec.Time = {"hh:nn", ":", "08:00", ""};
            break;
        case 3:
            EditRule("edtStamp" + N, TDataType::dtDateTime, Bad ? "never" : "1/2/2020 9:30");
            Rule->DataTypeRec.Date.Format = "dd/mm/yyyy";
            Rule->DataTypeRec.Time.Format = "hh:nn";
            break;
        case 4:
            EditRule("edtFloat" + N, TDataType::dtFloat, Bad ? "-1.5" : "12.345");
            // Negative and zero are not allowed, with two decimals and bounds of 0.5 and 1000, so
            // "-1.5" breaks both the sign rule and the lower bound.
            Rule->DataTypeRec.Float = {false, false, 2, "0.5", "1000"};
            break;
        case 5:
            EditRule("edtInt" + N, TDataType::dtInteger, Bad ? "x" : "42");
            Rule->DataTypeRec.Integer = {false, true, "1", "100"};
            break;
        case 6:
        {
            auto* Combo = AddControl<rtl::TComboBox>(Form, "cmbPick" + N);
            Combo->Items().Add("one");
            Combo->Items().Add("two");
            // A failing combo box has its items but is given no selection.
            if (!Bad) Combo->SetItemIndex(1);
            Rule = NewValidComp(Combo->Name(), "TComboBox");
            break;
        }
        case 7:
            AddControl<rtl::TCheckBox>(Form, "chkTick" + N)->SetChecked(!Bad);
            Rule = NewValidComp("chkTick" + N, "TCheckBox");
            break;
        default:
            AddControl<rtl::TRadioButton>(Form, "rbOption" + N)->SetChecked(!Bad);
            Rule = NewValidComp("rbOption" + N, "TRadioButton");
            break;
        }
        // Nine kinds are a multiple of three severities, so a kind keeps the same severity
        // throughout: dates, at 1, 10, 19, always get 1.
        Rule->Severity = static_cast<TSeverity>(I % 3);
        if (WithExpression && I % 10 == 0)
        {
            // Index 10 is joined with "and", 20 with "or", 30 with "and", so the operators
            // alternate after the first name.
            if (!Expression.empty()) Expression += I % 20 == 0 ? " or " : " and ";
            Expression += Rule->Name;
        }
        // Rule is empty after the move, so its name had to be read for the expression first.
        List->Add(std::move(Rule));
    }
    G.Validator->SetValidationList(std::move(List));
    G.Validator->SetExpression(Expression);
    G.Validator->SetExprSeverity(TSeverity::svWarning);
    G.Validator->SetExpressionMessage("The form is not complete.");
    return G;
}

void Run(benchmark::State& State, bool WithExpression)
{
    rtl::SetBackend(nullptr);
    const rtl::TDateTime Fixed = rtl::EncodeDate(2024, 6, 15) + rtl::EncodeTime(12, 0, 0, 0);
    // The clock is shared by the whole process. The lambda holds its own copy of Fixed, and the
    // last line of Run takes it out again so that it does not reach the next benchmark.
    rtl::SetClock([Fixed] { return Fixed; });
    TGenerated G = MakeForm(static_cast<int>(State.range(0)), WithExpression);
    rtl::THeadlessBackend* Headless = rtl::HeadlessBackend();
    int Entries = 0;
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(G.Validator->Validate(TSeverity::svWarning));
        Entries = G.Validator->ErrorList().Count();
        // Emptied on every pass, or the transcript would pile up over the iterations; this is
        // inside the measured time.
        Headless->ClearTranscript();
    }
    State.counters["rules"] = static_cast<double>(State.range(0));
    State.counters["messages"] = Entries;
    // Time per rule: stays flat while the run grows linearly.
    State.counters["per_rule"] =
        benchmark::Counter(static_cast<double>(State.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // Complexity() fits its curve against this number.
    State.SetComplexityN(State.range(0));
    rtl::SetClock({});
}

void BM_Validate(benchmark::State& State)
{
    Run(State, true);
}
void BM_ValidateWithoutExpression(benchmark::State& State)
{
    Run(State, false);
}

BENCHMARK(BM_Validate)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ValidateWithoutExpression)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace

BENCHMARK_MAIN();
