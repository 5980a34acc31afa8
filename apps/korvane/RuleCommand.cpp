// korvane rule add|set|remove and korvane expression set: a validator's rules edited by script, as the
// Validation Editor, the control picker and the data type dialog would allow. Only the validator's own
// lines of the form file change; every other byte stays as it was.
//   korvane rule add signup.dfm edtAge --type integer --lower 18 --no-allow-negative
//   korvane expression set signup.dfm "chkAgree and cmbCountry" --message "Agree and pick a country."
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "apps/korvane/Commands.h"
#include "apps/korvane/Common.h"
#include <korvane/tooling/Diff.h>
#include <korvane/tooling/Lint.h>
#include <korvane/tooling/RuleEdit.h>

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
    TReadArgs Read;
};

// One edit, written or shown as a diff.
int RunEdit(const TEditArgs& A, bool MayCreate, const tooling::TValidatorEdit& Edit)
{
    // Only rule add passes true for MayCreate. The edit is handed to EditForm, whose result
    // carries both the old and the new text. Nothing is written here until that call has returned,
    // so an edit that throws never reaches WriteEdit.
    const tooling::TFormEdit Done =
        tooling::EditForm(A.Form, A.Component, MayCreate, Edit,
                          {A.Read.Ancestors, A.Read.Strict,
                           [&](const rtl::TKeptList& Kept) { ReportKept(Kept, A.Form, A.Read); }});
    const std::string Out = A.Output.empty() ? A.Form : A.Output;
    if (A.DryRun)
        std::cout << tooling::UnifiedDiff(Done.Text, Done.NewText, A.Form, Out);
    else
        tooling::WriteEdit(Done, A.Form, Out);
    return ExitPassed;
}

// CLI11 keeps references to A's fields and fills them while parsing, so A must outlive the parse;
// the callers hold it in a shared_ptr.
void AddEditOptions(CLI::App* Sub, TEditArgs& A)
{
    Sub->add_option("--component", A.Component, "the TKorvane to edit, when the form has several");
    Sub->add_option("-o,--output", A.Output, "write the edited form there (default: the form, in place)")
        ->type_name("OUT");
    Sub->add_flag("--dry-run", A.DryRun, "print a unified diff instead of writing");
    AddReadOptions(Sub, A.Read, true, false); // the edit reads no frames
}

// The rule options, each told to the library only when given.
struct TRuleArgs
{
    tooling::TRuleOptions Options;
    std::vector<std::pair<std::string, CLI::Option*>> Bound; // by long name, one per subcommand

    // A value alone cannot tell whether it was typed: --no-allow-negative stores false, which a
    // default could be too. So the names come from the options' counts: "--lower 18
    // --no-allow-negative" gives --lower and --allow-negative. Call it after parsing, when the
    // counts are set; Options itself is left unchanged.
    tooling::TRuleOptions Given() const
    {
        tooling::TRuleOptions O = Options;
        for (const auto& [Name, Option] : Bound)
            if (Option->count() > 0) O.Given.insert(Name);
        return O;
    }
};

// Binds each option to its field and records it in Bound. An option added without Add would still
// be parsed, but Given() would not name it. The function runs once for add and once for set on the
// same A, so each name is in Bound twice, and just the entry of the parsed subcommand can have a
// count.
void AddRuleOptions(CLI::App* Sub, TRuleArgs& A)
{
    tooling::TRuleOptions& O = A.Options;
    auto Add = [&](const char* Name, CLI::Option* Option) { A.Bound.push_back({Name, Option}); };
    // For std::string fields only. The value is kept as typed, with no check at parse time; Type
    // just names it in the help.
    auto Text = [&](const char* Name, std::string& Field, const char* Help, const char* Type = "TEXT")
    { Add(Name, Sub->add_option(Name, Field, Help)->type_name(Type)); };
    Text("--field-name", O.FieldName, "how messages name the control");
    Text("--severity", O.Severity, "none, warning or error", "SEVERITY");
    Text("--type", O.Type, "text, datetime, date, time, float or integer", "TYPE");
    Add("--min-length", Sub->add_option("--min-length", O.MinLength, "text: the minimum length"));
    Text("--case", O.Case, "text: none, upper, lower or nice", "CASE");
    Text("--mask", O.Mask, "text: the mask (stored, never checked)");
    Text("--date-format", O.DateFormat, "date: the format, or \"System Default\"");
    Text("--date-separator", O.DateSeparator, "date: the separator, or \"System Default\"");
    Text("--date-lower", O.DateLower, "date: the lower bound, or Today");
    Text("--date-upper", O.DateUpper, "date: the upper bound, or Today");
    Text("--time-format", O.TimeFormat, "time: the format, or \"System Default\"");
    Text("--time-separator", O.TimeSeparator, "time: the separator, or \"System Default\"");
    Text("--time-lower", O.TimeLower, "time: the lower bound, or Now");
    Text("--time-upper", O.TimeUpper, "time: the upper bound, or Now");
    // The "!" makes the second name store false on the same option, so both spellings are recorded
    // as --allow-negative.
    Add("--allow-negative", Sub->add_flag("--allow-negative,!--no-allow-negative", O.AllowNegative,
                                          "float, integer: whether negative values pass"));
    Add("--allow-zero",
        Sub->add_flag("--allow-zero,!--no-allow-zero", O.AllowZero, "float, integer: whether zero passes"));
    Add("--decimals", Sub->add_option("--decimals", O.Decimals, "float: the decimal places"));
    Text("--lower", O.Lower, "float, integer: the lower bound");
    Text("--upper", O.Upper, "float, integer: the upper bound");
}

// ParseFooter in ManPage.cpp reads an exit status from a single line, so this text must hold no
// newline.
const char* const EditExitStatus = "0 written (or the diff printed), 2 usage error, unreadable form file or "
                                   "refused settings (the file is left unchanged)";

// An inherited form is edited over its ancestors, and only its own file is written.
const std::string EditNotes =
    std::string("With --ancestor (the oldest first) a rule can be made for a control the form inherits; only "
                "the form's own file changes, and only the validator's lines in it.\n") +
    ReadingNotes;

// The footer is set on the subcommand itself, where its help and ManPage read it; the parent
// command's help is returned in the TCommand instead.
void SetHelp(CLI::App* Sub, const std::vector<std::string>& Examples)
{
    Sub->footer(HelpFooter({EditExitStatus, Examples, EditNotes}));
}

} // namespace

// Registers the commands and returns the parent command, its help and the action. The action must
// run after parsing, since it reads the parsed arguments and asks which subcommand was given.
TCommand AddRuleCommand(CLI::App& App)
{
    struct TArgs
    {
        TEditArgs Edit;
        std::string Control;
        TRuleArgs Options;
    };
    // Shared because the options hold references into it and the action reads it after this
    // function has returned; the action's copy of the pointer keeps it alive.
    auto A = std::make_shared<TArgs>();
    CLI::App* Rule = App.add_subcommand("rule", "add, change or remove a rule of the form's validator");
    // Exactly one subcommand must be given. The action relies on this: whatever is neither add nor
    // set is taken as remove.
    Rule->require_subcommand(1);
    CLI::App* Add = Rule->add_subcommand("add", "add a rule for a control, as the control picker would");
    CLI::App* Set = Rule->add_subcommand("set", "change a control's rule, as the Validation Editor would");
    CLI::App* Remove = Rule->add_subcommand("remove", "remove a control's rules");
    // All three fill the same fields, which works because one of them is parsed per run.
    // Positionals are filled in the order they are added, so in "rule add signup.dfm edtAge" the
    // form comes first and the control second.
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
    SetHelp(Add, {AddExample, "korvane rule add signup.dfm chkAgree --severity warning --dry-run",
                  "korvane rule add child.dfm edtName --ancestor base.dfm --min-length 2"});
    SetHelp(Set, {"korvane rule set signup.dfm edtName --min-length 3 --case nice",
                  "korvane rule set signup.dfm edtAge --type float --decimals 2 -o out.dfm"});
    SetHelp(Remove, {"korvane rule remove signup.dfm edtAge --dry-run"});
    TCommandHelp Help{EditExitStatus,
                      {AddExample, "korvane rule remove signup.dfm edtAge --dry-run",
                       "korvane rule add child.dfm edtName --ancestor base.dfm --min-length 2"},
                      EditNotes};
    return {Rule,
            [A, Add, Set]
            {
                // A CLI::App tests true once it has been parsed. Add and Set are raw pointers to
                // commands that App owns, so App must outlive the action.
                if (*Add)
                    return RunEdit(A->Edit, true,
                                   [&](rtl::TComponent& Root, TKorvane& K)
                                   { tooling::AddRule(Root, K, A->Control, A->Options.Given()); });
                if (*Set)
                    return RunEdit(A->Edit, false,
                                   [&](rtl::TComponent& Root, TKorvane& K)
                                   { tooling::SetRule(Root, K, A->Control, A->Options.Given()); });
                return RunEdit(A->Edit, false,
                               [&](rtl::TComponent&, TKorvane& K) { tooling::RemoveRule(K, A->Control); });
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
    // The option pointers are kept so that the action can ask for their counts: an omitted option
    // leaves the validator's message or severity as it was, which an empty string alone could not
    // tell.
    CLI::Option* Message = Set->add_option("--message", A->Message, "the message when it fails");
    CLI::Option* Severity = Set->add_option("--severity", A->Severity, "none, warning or error");
    Set->add_flag("--force", A->Force, "store it even when it does not compile");
    AddEditOptions(Set, A->Edit);
    const std::string Example = "korvane expression set signup.dfm \"chkAgree and cmbCountry\" --message "
                                "\"Agree and pick a country.\"";
    SetHelp(Set, {Example});
    TCommandHelp ExpressionHelp{EditExitStatus, {Example}, EditNotes};
    return {Expression,
            [A, Message, Severity]
            {
                return RunEdit(A->Edit, false,
                               [&](rtl::TComponent&, TKorvane& K)
                               {
                                   // The rule names are known only once the form has been read, so
                                   // they are gathered inside the edit.
                                   std::vector<std::string> Names;
                                   for (const TValidComp* Rule : *K.GetValidationList())
                                       Names.push_back(Rule->Name);
                                   std::vector<std::string> Errors =
                                       tooling::CompilerMessages(A->Text, Names);
                                   // Tested before K is changed. With --force the same messages
                                   // become warnings on stderr, apart from the diff that --dry-run
                                   // prints on stdout.
                                   if (!Errors.empty() && !A->Force) tooling::Refuse(Errors);
                                   for (const std::string& E : Errors)
                                       std::cerr << "korvane: warning: " << E << "\n";
                                   K.SetExpression(A->Text);
                                   if (Message->count() > 0) K.SetExpressionMessage(A->Message);
                                   // The word is converted only here, with K's expression already
                                   // set. If the conversion throws, that change stays in memory,
                                   // as RunEdit writes only after EditForm has returned.
                                   if (Severity->count() > 0)
                                       K.SetExprSeverity(tooling::SeverityOf(A->Severity, "--severity"));
                               });
            },
            std::move(ExpressionHelp)};
}

} // namespace korvane::tool
