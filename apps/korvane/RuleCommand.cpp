// korvane rule add|set|remove and korvane expression set: a validator's rules edited by script, as the
// Validation Editor, the control picker and the data type dialog would allow. Only the validator's own
// lines of the form file change; every other byte stays as it was.
//   korvane rule add signup.dfm edtAge --type integer --lower 18 --no-allow-negative
//   korvane expression set signup.dfm "chkAgree and cmbCountry" --message "Agree and pick a country."
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "apps/korvane/Commands.h"
#include "apps/korvane/Common.h"
#include "apps/korvane/FormText.h"
#include "apps/korvane/Lint.h"
#include "apps/korvane/RuleOptions.h"
#include <korvane/design/DataTypeChecks.h>
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/runtime/FileReplace.h>
#include <korvane/platform/runtime/SysUtils.h>
#include <korvane/validation/RuleText.h>

namespace korvane::tool
{

namespace
{

// What every edit command takes besides its own arguments.
struct TEditArgs
{
    std::string Form;
    std::string Component;
    std::string Output;
    bool DryRun = false;
};

std::string ReadWhole(const std::string& Path)
{
    std::ifstream In(Path, std::ios::binary);
    if (!In) throw TUsageError(Path + ": cannot be opened");
    std::ostringstream S;
    S << In.rdbuf();
    return S.str();
}

// What the platform does not model is kept as read, a control of an unknown class standing in as a panel
// that keeps its class name; only the validator's lines are ever written back.
std::unique_ptr<rtl::TComponent> ReadForm(const std::string& Data, const std::string& Path)
{
    rtl::TReadOptions O;
    O.FileName = Path;
    O.KeepUnknown = true;
    O.OnUnknownMethod = [](const std::string&) { return true; };
    O.OnUnknownRootClass = [](const std::string&) -> const rtl::TClassInfo*
    { return &rtl::TForm::StaticClass(); };
    O.OnUnknownClass = [](const std::string&) -> const rtl::TClassInfo*
    { return &rtl::TPanel::StaticClass(); };
    try
    {
        return rtl::ReadComponent(Data, O);
    }
    catch (const rtl::Exception& E)
    {
        throw TUsageError(E.Message());
    }
}

// A form's bytes in the other format, through the tree of its objects and values.
std::string Converted(const std::string& Data, const std::string& Path, bool ToBinary)
{
    try
    {
        rtl::TFormObject Tree = rtl::ParseForm(Data, Path);
        return ToBinary ? rtl::WriteFormBinary(Tree) : rtl::WriteFormText(Tree);
    }
    catch (const rtl::Exception& E)
    {
        throw TUsageError(E.Message());
    }
}

TKorvane* FindOptionalValidator(rtl::TComponent& Root, const std::string& Name)
{
    for (int I = 0; I < Root.ComponentCount(); ++I)
        if (auto* K = dynamic_cast<TKorvane*>(Root.Components(I)); K && (Name.empty() || K->Name() == Name))
            return K;
    return nullptr;
}

// The lines of a validator as the writer writes it: the same text it would have in a saved form.
std::string ValidatorLines(TKorvane& Validator)
{
    try
    {
        return rtl::WriteComponentText(Validator);
    }
    catch (const rtl::Exception& E)
    {
        throw TUsageError(E.Message());
    }
}

std::string RulesText(TKorvane& K)
{
    std::string Text =
        K.Expression() + "\n" + K.ExpressionMessage() + "\n" + SeverityText(K.ExpressionSeverity());
    for (const TValidComp* Rule : *K.GetValidationList())
        Text += "\n" + WriteCompData(*Rule);
    return Text;
}

// One edit: the form read, the validator changed by Edit, its lines replaced in the file's text (or put
// before the root's end when the validator is new), the result read back to prove it, then written.
template <class F> int RunEdit(const TEditArgs& A, bool MayCreate, F&& Edit)
{
    const std::string Data = ReadWhole(A.Form);
    const bool Binary = rtl::IsBinaryForm(Data);
    // A binary form is edited as its text, which it converts to and back from losing nothing.
    const std::string Text = Binary ? Converted(Data, A.Form, false) : Data;
    if (!IsTextForm(Text)) throw TUsageError(A.Form + ": not a form file");
    std::unique_ptr<rtl::TComponent> Root = ReadForm(Text, A.Form);
    TKorvane* Validator = FindOptionalValidator(*Root, A.Component);
    const bool Created = !Validator;
    if (Created)
    {
        if (!MayCreate || !A.Component.empty()) (void)FindValidator(*Root, A.Component); // raises
        // Named as the palette names a new component: the first free Korvane1, Korvane2, ...
        std::string Name;
        for (int N = 1; Name.empty() || Root->FindComponent(Name); ++N)
            Name = "Korvane" + std::to_string(N);
        Validator = new TKorvane(Root.get());
        Validator->SetName(Name);
    }
    Edit(*Root, *Validator);

    const std::string Lines = ValidatorLines(*Validator);
    std::string NewText;
    if (Created)
    {
        auto At = RootEndLine(Text);
        if (!At) throw TUsageError(A.Form + ": the end of the form was not found");
        // One step in from the root's header, as the writer indents children.
        const std::size_t Header = Text.find_first_not_of(" \t\r\n");
        const std::size_t LineStart =
            Text.rfind('\n', Header) == std::string::npos ? 0 : Text.rfind('\n', Header) + 1;
        const std::string Indent = Text.substr(LineStart, Header - LineStart) + "  ";
        NewText = Text.substr(0, *At) + FitLines(Lines, Indent, Text) + Text.substr(*At);
    }
    else
    {
        auto Span = FindChildObject(Text, Validator->Name());
        if (!Span) throw TUsageError(A.Form + ": the lines of " + Validator->Name() + " were not found");
        // An inherited validator's lines hold only what differs from its ancestor's.
        if (Text.compare(Span->Begin + Span->Indent.size(), 7, "object ") != 0)
            throw TUsageError(A.Form + ": " + Validator->Name() +
                              " is inherited; edit the form it is inherited from");
        NewText = Text.substr(0, Span->Begin) + FitLines(Lines, Span->Indent, Text) + Text.substr(Span->End);
    }
    std::unique_ptr<rtl::TComponent> Check = ReadForm(NewText, A.Form);
    TKorvane* Reread = FindOptionalValidator(*Check, Validator->Name());
    if (!Reread || RulesText(*Reread) != RulesText(*Validator))
        throw TUsageError(A.Form + ": the edited form does not read back as edited; nothing was written");

    const std::string Out = A.Output.empty() ? A.Form : A.Output;
    if (A.DryRun)
        std::cout << UnifiedDiff(Text, NewText, A.Form, Out);
    else
        try
        {
            rtl::ReplaceFileContents(Out, Binary ? Converted(NewText, A.Form, true) : NewText);
        }
        catch (const rtl::Exception& E)
        {
            throw TUsageError(E.Message());
        }
    return ExitPassed;
}

void AddEditOptions(CLI::App* Sub, TEditArgs& A)
{
    Sub->add_option("--component", A.Component, "the TKorvane to edit, when the form has several");
    Sub->add_option("-o,--output", A.Output, "write the edited form there (default: the form, in place)")
        ->type_name("OUT");
    Sub->add_flag("--dry-run", A.DryRun, "print a unified diff instead of writing");
}

const char* const EditExitStatus = "0 written (or the diff printed), 2 usage error, unreadable form file or "
                                   "refused settings (the file is left unchanged)";

void SetHelp(CLI::App* Sub, const std::vector<std::string>& Examples)
{
    Sub->footer(HelpFooter({EditExitStatus, Examples}));
}

} // namespace

TCommand AddRuleCommand(CLI::App& App)
{
    struct TArgs
    {
        TEditArgs Edit;
        std::string Control;
        TRuleOptions Options;
    };
    auto A = std::make_shared<TArgs>();
    CLI::App* Rule = App.add_subcommand("rule", "add, change or remove a rule of the form's validator");
    Rule->require_subcommand(1);
    CLI::App* Add = Rule->add_subcommand("add", "add a rule for a control, as the control picker would");
    CLI::App* Set = Rule->add_subcommand("set", "change a control's rule, as the Validation Editor would");
    CLI::App* Remove = Rule->add_subcommand("remove", "remove a control's rules");
    for (CLI::App* Sub : {Add, Set, Remove})
    {
        Sub->add_option("FORM", A->Edit.Form, "the form file")->required();
        Sub->add_option("CONTROL", A->Control, "the control's name")->required();
        AddEditOptions(Sub, A->Edit);
    }
    AddRuleOptions(Add, A->Options);
    AddRuleOptions(Set, A->Options);
    const std::string AddExample =
        "korvane rule add signup.dfm edtAge --type integer --lower 18 --upper 120 --no-allow-negative";
    SetHelp(Add, {AddExample, "korvane rule add signup.dfm chkAgree --severity warning --dry-run"});
    SetHelp(Set, {"korvane rule set signup.dfm edtName --min-length 3 --case nice",
                  "korvane rule set signup.dfm edtAge --type float --decimals 2 -o out.dfm"});
    SetHelp(Remove, {"korvane rule remove signup.dfm edtAge --dry-run"});
    TCommandHelp Help{EditExitStatus, {AddExample, "korvane rule remove signup.dfm edtAge --dry-run"}};
    return {Rule,
            [A, Add, Set]
            {
                if (*Add)
                    return RunEdit(A->Edit, true,
                                   [&](rtl::TComponent& Root, TKorvane& K)
                                   { AddRule(Root, K, A->Control, A->Options); });
                if (*Set)
                    return RunEdit(A->Edit, false,
                                   [&](rtl::TComponent& Root, TKorvane& K)
                                   { SetRule(Root, K, A->Control, A->Options); });
                return RunEdit(A->Edit, false,
                               [&](rtl::TComponent&, TKorvane& K) { RemoveRule(K, A->Control); });
            },
            std::move(Help)};
}

TCommand AddExpressionCommand(CLI::App& App)
{
    struct TArgs
    {
        TEditArgs Edit;
        std::string Text, Message, Severity;
        bool Force = false;
    };
    auto A = std::make_shared<TArgs>();
    CLI::App* Expression = App.add_subcommand("expression", "change the expression of the form's validator");
    Expression->require_subcommand(1);
    CLI::App* Set = Expression->add_subcommand("set", "set the expression, compiled first");
    Set->add_option("FORM", A->Edit.Form, "the form file")->required();
    Set->add_option("TEXT", A->Text, "the expression, e.g. \"edtName and (chkAgree or cmbCountry)\"")
        ->required();
    CLI::Option* Message = Set->add_option("--message", A->Message, "the message when it fails");
    CLI::Option* Severity = Set->add_option("--severity", A->Severity, "none, warning or error");
    Set->add_flag("--force", A->Force, "store it even when it does not compile");
    AddEditOptions(Set, A->Edit);
    const std::string Example = "korvane expression set signup.dfm \"chkAgree and cmbCountry\" --message "
                                "\"Agree and pick a country.\"";
    SetHelp(Set, {Example});
    TCommandHelp ExpressionHelp{EditExitStatus, {Example}};
    return {Expression,
            [A, Message, Severity]
            {
                return RunEdit(A->Edit, false,
                               [&](rtl::TComponent&, TKorvane& K)
                               {
                                   std::vector<std::string> Names;
                                   for (const TValidComp* Rule : *K.GetValidationList())
                                       Names.push_back(Rule->Name);
                                   std::vector<std::string> Errors = CompilerMessages(A->Text, Names);
                                   if (!Errors.empty() && !A->Force) Refuse(Errors);
                                   for (const std::string& E : Errors)
                                       std::cerr << "korvane: warning: " << E << "\n";
                                   K.SetExpression(A->Text);
                                   if (Message->count() > 0) K.SetExpressionMessage(A->Message);
                                   if (Severity->count() > 0)
                                       K.SetExprSeverity(SeverityOf(A->Severity, "--severity"));
                               });
            },
            std::move(ExpressionHelp)};
}

} // namespace korvane::tool
