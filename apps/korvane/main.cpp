// korvane: an application's validation run on a real form file, without a display.
//   korvane validate signup.dfm --set edtAge=17 --threshold warning
//   korvane rules signup.dfm --json
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "apps/korvane/Gui.h"
#include "package/Package.h"
#include "platform/controls/Backend.h"
#include "platform/controls/Controls.h"
#include "platform/runtime/DateUtils.h"
#include "platform/controls/ExtCtrls.h"
#include "platform/runtime/FormatSettings.h"
#include "platform/controls/Forms.h"
#include "platform/controls/StdCtrls.h"
#include "platform/components/Streaming.h"
#include "platform/runtime/SysUtils.h"
#include "validation/Korvane.h"
#include "validation/Summary.h"

namespace
{

using korvane::TKorvane;
using korvane::TSeverity;
using json = nlohmann::ordered_json;

constexpr int ExitPassed = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

// A usage error or an unreadable form: reported on stderr, exit status 2.
struct TUsageError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

std::pair<std::string, std::string> SplitAssignment(const std::string& Arg, const char* Option)
{
    auto Eq = Arg.find('=');
    if (Eq == std::string::npos || Eq == 0)
        throw TUsageError(std::string("--") + Option + " expects NAME=VALUE, got '" + Arg + "'");
    return {Arg.substr(0, Eq), Arg.substr(Eq + 1)};
}

// With SkipUnknown, what a real application's form holds beyond this platform's classes (a third-party
// control, a property no check needs) is read as far as it goes and reported on stderr instead of failing.
std::unique_ptr<rtl::TComponent> LoadForm(const std::string& Path, bool SkipUnknown)
{
    rtl::TReadOptions Options;
    if (SkipUnknown)
    {
        Options.OnUnknownProperty = [](const std::string& Message) {
            std::cerr << "korvane: skipped " << Message << "\n";
            return true;
        };
        Options.OnUnknownClass = [](const std::string& ClassName) -> const rtl::TClassInfo* {
            std::cerr << "korvane: read class " << ClassName << " as TPanel\n";
            return &rtl::TPanel::StaticClass();
        };
    }
    Options.FileName = Path;
    // Handlers live in the application, not here: keep their names, bind nothing.
    Options.OnUnknownMethod = [](const std::string&) { return true; };
    // An application's own form class (TForm1) is read as a plain form.
    Options.OnUnknownRootClass = [](const std::string&) -> const rtl::TClassInfo* {
        return &rtl::TForm::StaticClass();
    };
    try
    {
        return rtl::LoadFormFile(Path, Options);
    }
    catch (const rtl::Exception& E)
    {
        throw TUsageError(E.Message());
    }
}

TKorvane& FindValidator(rtl::TComponent& Root, const std::string& Name)
{
    for (int I = 0; I < Root.ComponentCount(); ++I)
        if (auto* K = dynamic_cast<TKorvane*>(Root.Components(I)); K && (Name.empty() || K->Name() == Name)) return *K;
    if (Name.empty()) throw TUsageError("the form holds no TKorvane component");
    throw TUsageError("the form holds no TKorvane component named " + Name);
}

rtl::TControl& FindControl(rtl::TComponent& Root, const std::string& Name)
{
    auto* Control = dynamic_cast<rtl::TControl*>(Root.FindComponent(Name));
    if (!Control || Control->Name() != Name) throw TUsageError("the form holds no control named " + Name);
    return *Control;
}

TSeverity ParseThreshold(const std::string& Text)
{
    if (Text == "none") return TSeverity::svNone;
    if (Text == "warning") return TSeverity::svWarning;
    if (Text == "error") return TSeverity::svError;
    throw TUsageError("--threshold expects none, warning or error, got '" + Text + "'");
}

const char* SeverityText(TSeverity Severity)
{
    switch (Severity)
    {
    case TSeverity::svNone: return "none";
    case TSeverity::svWarning: return "warning";
    case TSeverity::svError: return "error";
    }
    return "none";
}

const char* DataTypeText(korvane::TDataType Type)
{
    static const char* Names[] = {"text", "date and time", "date", "time", "float", "integer", "none"};
    auto I = static_cast<std::size_t>(Type);
    return I < std::size(Names) ? Names[I] : "none";
}

// "2024-12-31T14:30:00" or with ".250" milliseconds.
rtl::TDateTime ParseMoment(const std::string& Text)
{
    // Exactly these digits: no signs, blanks or anything after them ("...T12:00:00Z" is refused).
    static const std::regex Pattern(R"((\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(?:\.(\d{3}))?)");
    std::smatch M;
    if (!std::regex_match(Text, M, Pattern))
        throw TUsageError("--now expects YYYY-MM-DDTHH:MM:SS[.zzz], got '" + Text + "'");
    auto Part = [&](std::size_t I) { return M[I].matched ? std::stoi(M[I].str()) : 0; };
    try
    {
        return rtl::EncodeDate(Part(1), Part(2), Part(3)) +
               rtl::EncodeTime(Part(4), Part(5), Part(6), Part(7));
    }
    catch (const rtl::Exception&)
    {
        throw TUsageError("--now: '" + Text + "' is not a valid moment");
    }
}

void ApplySetting(const std::string& Arg)
{
    // Plain names rather than a structured binding: the lambda below uses them.
    const auto Assignment = SplitAssignment(Arg, "setting");
    const std::string& Name = Assignment.first;
    const std::string& Value = Assignment.second;
    rtl::TFormatSettings& S = rtl::FormatSettings();
    auto OneChar = [&](char& Field) {
        if (Value.size() != 1) throw TUsageError("--setting " + Name + " expects one character");
        Field = Value[0];
    };
    if (Name == "ShortDateFormat") S.ShortDateFormat = Value;
    else if (Name == "ShortTimeFormat") S.ShortTimeFormat = Value;
    else if (Name == "LongTimeFormat") S.LongTimeFormat = Value;
    else if (Name == "DateSeparator") OneChar(S.DateSeparator);
    else if (Name == "TimeSeparator") OneChar(S.TimeSeparator);
    else if (Name == "DecimalSeparator") OneChar(S.DecimalSeparator);
    else
        throw TUsageError("--setting: unknown setting " + Name +
                          " (ShortDateFormat, DateSeparator, ShortTimeFormat, LongTimeFormat, TimeSeparator, "
                          "DecimalSeparator)");
}

struct TValidateArgs
{
    std::string Form;
    std::vector<std::string> Set, Check, Uncheck, Select, Hide, Disable, Settings;
    std::string Threshold = "error";
    std::string Component;
    std::string Now;
    bool Json = false;
    bool Gui = false;
    bool SkipUnknown = false;
};

// Sets the controls as a user would have left them before the application validates.
void ApplyInput(rtl::TComponent& Root, const TValidateArgs& A)
{
    for (const auto& Arg : A.Set)
    {
        auto [Name, Text] = SplitAssignment(Arg, "set");
        rtl::TControl& Control = FindControl(Root, Name);
        if (auto* Edit = dynamic_cast<rtl::TCustomEdit*>(&Control)) Edit->SetText(Text);
        // Typing into an editable combo box picks the item of that text, as it does for a user.
        else if (auto* Combo = dynamic_cast<rtl::TCustomComboBox*>(&Control))
        {
            if (Combo->IsListStyle()) Combo->SetText(Text);
            else Combo->UserSetText(Text);
        }
        else throw TUsageError("--set: " + Name + " is not an edit control or a combo box");
    }
    auto SetChecked = [&](const std::vector<std::string>& Names, bool Value, const char* Option) {
        for (const auto& Name : Names)
        {
            rtl::TControl& Control = FindControl(Root, Name);
            if (auto* Box = dynamic_cast<rtl::TCheckBox*>(&Control)) Box->SetChecked(Value);
            else if (auto* Radio = dynamic_cast<rtl::TRadioButton*>(&Control)) Radio->SetChecked(Value);
            else throw TUsageError(std::string("--") + Option + ": " + Name + " is not a check box or radio button");
        }
    };
    SetChecked(A.Check, true, "check");
    SetChecked(A.Uncheck, false, "uncheck");
    for (const auto& Arg : A.Select)
    {
        const auto Assignment = SplitAssignment(Arg, "select");
        const std::string& Name = Assignment.first;
        const std::string& IndexText = Assignment.second;
        int Index = 0;
        if (!rtl::TryStrToInt(IndexText, Index) || Index < -1)
            throw TUsageError("--select " + Name + " expects an item index, got '" + IndexText + "'");
        rtl::TControl& Control = FindControl(Root, Name);
        auto CheckRange = [&](int Count) {
            if (Index >= Count) throw TUsageError("--select: " + Name + " has " + std::to_string(Count) + " items");
        };
        if (auto* Combo = dynamic_cast<rtl::TCustomComboBox*>(&Control))
        {
            CheckRange(Combo->Items().Count());
            Combo->SetItemIndex(Index);
        }
        else if (auto* List = dynamic_cast<rtl::TListBox*>(&Control))
        {
            CheckRange(List->Items().Count());
            List->SetItemIndex(Index);
        }
        else if (auto* Group = dynamic_cast<rtl::TRadioGroup*>(&Control))
        {
            CheckRange(Group->Items().Count());
            Group->SetItemIndex(Index);
        }
        else throw TUsageError("--select: " + Name + " is not a combo box, list box or radio group");
    }
    for (const auto& Name : A.Hide) FindControl(Root, Name).SetVisible(false);
    for (const auto& Name : A.Disable) FindControl(Root, Name).SetEnabled(false);
}

std::map<std::string, std::string> EditTexts(rtl::TComponent& Root)
{
    std::map<std::string, std::string> Texts;
    for (int I = 0; I < Root.ComponentCount(); ++I)
        if (auto* Edit = dynamic_cast<rtl::TCustomEdit*>(Root.Components(I))) Texts[Edit->Name()] = Edit->Text();
    return Texts;
}

// Box texts end every message with CR LF; shown as one message a line.
void PrintBox(std::ostream& Out, const rtl::TMessageRecord& Box)
{
    Out << rtl::MsgDlgTypeName(Box.DlgType) << ":\n";
    std::string Text = rtl::StringReplace(Box.Text, "\r\n", "\n", rtl::rfReplaceAll);
    std::size_t Start = 0;
    while (Start < Text.size())
    {
        std::size_t End = Text.find('\n', Start);
        if (End == std::string::npos) End = Text.size();
        Out << "  " << Text.substr(Start, End - Start) << "\n";
        Start = End + 1;
    }
}

int RunValidate(const TValidateArgs& A)
{
    const TSeverity Threshold = ParseThreshold(A.Threshold);
    for (const auto& S : A.Settings) ApplySetting(S);
    if (!A.Now.empty())
    {
        rtl::TDateTime Moment = ParseMoment(A.Now);
        rtl::SetClock([Moment] { return Moment; });
    }
    // Declared before the root so that the root goes first: a parent frees its child controls.
    std::unique_ptr<rtl::TForm> Host;
    std::unique_ptr<rtl::TComponent> Root = LoadForm(A.Form, A.SkipUnknown);
    // In an application a frame sits on a form; alone, none of its controls could take the focus
    // and a run would check nothing.
    if (auto* Frame = dynamic_cast<rtl::TCustomFrame*>(Root.get()))
    {
        Host = std::make_unique<rtl::TForm>(nullptr);
        Frame->SetParent(Host.get());
    }
    TKorvane& Validator = FindValidator(*Root, A.Component);
    ApplyInput(*Root, A);

    std::vector<rtl::TMessageRecord> Boxes;
    if (A.Gui)
    {
        if (!korvane::tool::InstallGuiBackend())
            throw TUsageError("--gui: no display to show message boxes on (or this build has no Qt backend)");
        korvane::tool::SetMessageObserver([&](const rtl::TMessageRecord& Box) { Boxes.push_back(Box); });
    }
    else if (rtl::THeadlessBackend* Headless = rtl::HeadlessBackend())
    {
        Headless->OnMessage = [&](const rtl::TMessageRecord& Box) {
            Boxes.push_back(Box);
            if (!A.Json) PrintBox(std::cout, Box);
        };
    }

    const auto Before = EditTexts(*Root);
    const bool Passed = Validator.Validate(Threshold);
    const auto After = EditTexts(*Root);
    std::map<std::string, std::string> Rewritten;
    for (const auto& [Name, Text] : After)
        if (auto It = Before.find(Name); It != Before.end() && It->second != Text) Rewritten[Name] = Text;

    if (A.Json)
    {
        json Doc;
        Doc["passed"] = Passed;
        Doc["boxes"] = json::array();
        for (const auto& Box : Boxes) Doc["boxes"].push_back({{"type", rtl::MsgDlgTypeName(Box.DlgType)}, {"text", Box.Text}});
        Doc["rules"] = json::array();
        for (const korvane::TValidComp* Rule : *Validator.GetValidationList())
            Doc["rules"].push_back({{"name", Rule->Name}, {"valid", Rule->Valid}});
        Doc["rewritten"] = json::object();
        for (const auto& [Name, Text] : Rewritten) Doc["rewritten"][Name] = Text;
        std::cout << Doc.dump(2, ' ', false, json::error_handler_t::replace) << "\n";
    }
    else
    {
        if (A.Gui)
            for (const auto& Box : Boxes) PrintBox(std::cout, Box);
        for (const auto& [Name, Text] : Rewritten) std::cout << "rewritten: " << Name << " = '" << Text << "'\n";
        std::cout << (Passed ? "passed" : "failed") << "\n";
    }
    return Passed ? ExitPassed : ExitFailed;
}

int RunRules(const std::string& Form, const std::string& Component, bool Json, bool SkipUnknown)
{
    std::unique_ptr<rtl::TComponent> Root = LoadForm(Form, SkipUnknown);
    TKorvane& Validator = FindValidator(*Root, Component);
    if (Json)
    {
        json Doc;
        Doc["rules"] = json::array();
        for (const korvane::TValidComp* R : *Validator.GetValidationList())
            Doc["rules"].push_back({{"name", R->Name},
                                    {"className", R->ClassName},
                                    {"fieldName", R->FieldName},
                                    {"severity", SeverityText(R->Severity)},
                                    {"dataType", DataTypeText(R->DataTypeRec.DataType)},
                                    {"summary", korvane::Summary(R->DataTypeRec)}});
        Doc["expression"] = {{"text", Validator.Expression()},
                             {"message", Validator.ExpressionMessage()},
                             {"severity", SeverityText(Validator.ExpressionSeverity())}};
        std::cout << Doc.dump(2, ' ', false, json::error_handler_t::replace) << "\n";
        return ExitPassed;
    }
    for (const korvane::TValidComp* R : *Validator.GetValidationList())
    {
        std::cout << R->Name << " : " << R->ClassName << "\n"
                  << "  field name: " << R->FieldName << "\n"
                  << "  severity:   " << SeverityText(R->Severity) << "\n"
                  << "  data type:  " << DataTypeText(R->DataTypeRec.DataType) << "\n";
        std::string Summary = korvane::Summary(R->DataTypeRec);
        if (!Summary.empty()) std::cout << "  summary:    " << Summary << "\n";
    }
    std::cout << "expression: " << Validator.Expression() << "\n"
              << "  message:  " << Validator.ExpressionMessage() << "\n"
              << "  severity: " << SeverityText(Validator.ExpressionSeverity()) << "\n";
    return ExitPassed;
}

} // namespace

int main(int argc, char** argv)
{
    korvane::RegisterPackageClasses();
    korvane::tool::SetArguments(argc, argv);

    CLI::App App{"korvane: validate a form file as its application would"};
    App.set_version_flag("--version", "korvane 1.0.0");
    App.require_subcommand(1);

    TValidateArgs V;
    CLI::App* Validate = App.add_subcommand("validate", "run the form's validator on what a user typed");
    Validate->add_option("FORM", V.Form, "the form file (text form format)")->required();
    Validate->add_option("--set", V.Set, "type TEXT into the edit control or combo box NAME")->type_name("NAME=TEXT");
    Validate->add_option("--check", V.Check, "tick the check box or radio button NAME")->type_name("NAME");
    Validate->add_option("--uncheck", V.Uncheck, "untick the check box or radio button NAME")->type_name("NAME");
    Validate->add_option("--select", V.Select, "choose item INDEX (-1: none) of a combo box, list box or radio group")
        ->type_name("NAME=INDEX");
    Validate->add_option("--hide", V.Hide, "hide the control NAME")->type_name("NAME");
    Validate->add_option("--disable", V.Disable, "disable the control NAME")->type_name("NAME");
    Validate->add_option("--threshold", V.Threshold, "the least severity that fails the run")
        ->check(CLI::IsMember({"none", "warning", "error"}))
        ->capture_default_str();
    Validate->add_option("--component", V.Component, "the TKorvane to run, when the form has several");
    Validate->add_option("--now", V.Now, "fix the current moment for Today and Now")->type_name("YYYY-MM-DDTHH:MM:SS[.zzz]");
    Validate->add_option("--setting", V.Settings, "set a process-wide format setting before the run")
        ->type_name("NAME=VALUE");
    Validate->add_flag("--json", V.Json, "print one JSON document");
    Validate->add_flag("--gui", V.Gui, "show real message boxes");
    const char* SkipHelp = "read unknown properties and classes as far as possible (skipped, or read as panels), "
                           "reporting each on stderr";
    Validate->add_flag("--skip-unknown", V.SkipUnknown, SkipHelp);

    std::string RulesForm, RulesComponent;
    bool RulesJson = false;
    bool RulesSkipUnknown = false;
    CLI::App* Rules = App.add_subcommand("rules", "list the rules of the form's validator");
    Rules->add_option("FORM", RulesForm, "the form file")->required();
    Rules->add_option("--component", RulesComponent, "the TKorvane to list, when the form has several");
    Rules->add_flag("--json", RulesJson, "print one JSON document");
    Rules->add_flag("--skip-unknown", RulesSkipUnknown, SkipHelp);

    try
    {
        App.parse(argc, argv);
    }
    catch (const CLI::ParseError& E)
    {
        int Code = App.exit(E);
        return Code == 0 ? 0 : ExitUsage;
    }
    try
    {
        if (*Validate) return RunValidate(V);
        return RunRules(RulesForm, RulesComponent, RulesJson, RulesSkipUnknown);
    }
    catch (const TUsageError& E)
    {
        std::cerr << "korvane: " << E.what() << "\n";
        return ExitUsage;
    }
}
