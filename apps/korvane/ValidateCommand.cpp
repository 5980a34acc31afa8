// korvane validate: the form's validator run on what a user typed, its boxes printed.
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "apps/korvane/Cli.h"
#include "apps/korvane/Commands.h"
#include "apps/korvane/Common.h"
#include "apps/korvane/Gui.h"
#include <korvane/platform/controls/Backend.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/tooling/JsonText.h>

namespace korvane::tool
{

namespace
{

// Option values of one `validate` call. Input gathers what the simulated user does to the
// controls; it is kept as given until the form is loaded, as the names in it refer to that form's
// controls.
struct TValidateArgs
{
    std::string Form;
    tooling::TUserInput Input;
    std::vector<std::string> Settings;
    std::string Threshold = "error";
    std::string Component;
    std::string Now;
    bool Json = false;
    bool Gui = false;
    TReadArgs Read;
};

// Loads the form, applies the user's input, runs the validator once while collecting its message
// boxes, then prints the report. The outcome becomes the exit status, unlike in `run`, where a
// failed validation still ends in ExitPassed.
int RunValidate(const TValidateArgs& A)
{
    const TSeverity Threshold = ParseThreshold(A.Threshold);
    for (const auto& S : A.Settings)
        ApplySetting(S);
    if (!A.Now.empty())
    {
        rtl::TDateTime Moment = ParseMoment(A.Now);
        // Set before the form is loaded and fixed for the process: with --now 2024-06-15T12:00:00,
        // each reading of the clock gives noon of that day.
        rtl::SetClock([Moment] { return Moment; });
    }
    // Declared before the root so that the root goes first: a parent frees its child controls.
    std::unique_ptr<rtl::TForm> Host;
    rtl::TKeptList Kept;
    std::unique_ptr<rtl::TComponent> Root = LoadForm(A.Form, A.Read, &Kept);
    // In an application a frame sits on a form; alone, none of its controls could take the focus
    // and a run would check nothing.
    if (auto* Frame = dynamic_cast<rtl::TCustomFrame*>(Root.get()))
    {
        Host = std::make_unique<rtl::TForm>(nullptr);
        Frame->SetParent(Host.get());
    }
    // A reference into the tree that Root owns, so Root has to stay alive until the report is
    // written.
    TKorvane& Validator = FindValidator(*Root, A.Component);
    // Comes before the run so that the rules see the typed texts, ticks and hidden or disabled
    // controls rather than the form's stored state.
    tooling::ApplyInput(*Root, A.Input);

    // Filled by the handlers below while the validator runs, and moved into Run only afterwards.
    std::vector<rtl::TMessageRecord> Boxes;
    if (A.Gui)
    {
        if (!korvane::tool::InstallGuiBackend())
            throw TUsageError("--gui: " + korvane::tool::GuiProblem() +
                              "; leave out --gui to print the boxes");
        // With --gui the boxes are only collected here; their text is printed after the run.
        korvane::tool::SetMessageObserver([&](const rtl::TMessageRecord& Box) { Boxes.push_back(Box); });
    }
    else if (rtl::THeadlessBackend* Headless = rtl::HeadlessBackend())
    {
        Headless->OnMessage = [&](const rtl::TMessageRecord& Box)
        {
            Boxes.push_back(Box);
            // With --json the boxes stay off standard output, which then carries the one document
            // alone.
            if (!A.Json) PrintBox(std::cout, Box);
        };
    }

    TValidationRun Run;
    RunValidation(Validator, *Root, Threshold, Run);
    // Has to come before the output below, which reads the boxes from Run.
    Run.Boxes = std::move(Boxes);
    const bool Passed = Run.Passed;
    const auto& Rewritten = Run.Rewritten;

    if (A.Json)
    {
        tooling::TJsonText J(2, &std::cout);
        J.BeginObject();
        tooling::WriteRunReport(J, Validator, Run.Boxes, Rewritten);
        J.Key("kept").Value(KeptJson(Kept));
        J.EndObject();
        // The newline goes into the writer's own text, not straight to std::cout, so that it
        // follows the document; Flush then sends out what is still held.
        J.Text() += '\n';
        J.Flush();
    }
    else
    {
        // The headless handler has already printed each box as it came, so printing them here
        // without --gui would show them twice.
        if (A.Gui)
            for (const auto& Box : Run.Boxes)
                PrintBox(std::cout, Box);
        for (const auto& [Name, Text] : Rewritten)
            std::cout << "rewritten: " << Name << " = '" << Text << "'\n";
        std::cout << (Passed ? "passed" : "failed") << "\n";
    }
    // Root is handed over before Host, the same order in which the two would be destroyed. With
    // --gui both are freed normally on return.
    if (!A.Gui)
    {
        LeaveToExit(Root);
        LeaveToExit(Host);
    }
    return Passed ? ExitPassed : ExitFailed;
}

} // namespace

// The subcommand name has to equal this function's entry in CommandAdders in main.cpp;
// AddAllCommands aborts when the two differ.
TCommand AddValidateCommand(CLI::App& App)
{
    // Shared with the returned lambda, because CLI11 fills the fields only when main parses, after
    // this function has ended.
    auto A = std::make_shared<TValidateArgs>();
    CLI::App* Validate = App.add_subcommand("validate", "run the form's validator on what a user typed");
    Validate->add_option("FORM", A->Form, "the form file ('-': standard input)")->required();
    Validate->add_option("--set", A->Input.Set, "type TEXT into the edit control or combo box NAME")
        ->type_name("NAME=TEXT");
    Validate->add_option("--check", A->Input.Check, "tick the check box or radio button NAME")
        ->type_name("NAME");
    Validate->add_option("--uncheck", A->Input.Uncheck, "untick the check box or radio button NAME")
        ->type_name("NAME");
    Validate
        ->add_option("--select", A->Input.Select,
                     "choose item INDEX (-1: none) of a combo box, list box or radio group")
        ->type_name("NAME=INDEX");
    Validate->add_option("--hide", A->Input.Hide, "hide the control NAME")->type_name("NAME");
    Validate->add_option("--disable", A->Input.Disable, "disable the control NAME")->type_name("NAME");
    // The check limits the word to SeverityWords, so a misspelt one ends as a usage error before
    // RunValidate starts.
    Validate->add_option("--threshold", A->Threshold, "the least severity that fails the run")
        ->check(OneOf(std::vector<std::string>(std::begin(SeverityWords), std::end(SeverityWords))))
        ->capture_default_str();
    Validate->add_option("--component", A->Component, "the TKorvane to run, when the form has several");
    Validate->add_option("--now", A->Now, "fix the current moment for Today and Now")
        ->type_name("YYYY-MM-DDTHH:MM:SS[.zzz]");
    Validate->add_option("--setting", A->Settings, "set a process-wide format setting before the run")
        ->type_name("NAME=VALUE");
    Validate->add_flag("--json", A->Json, "print one JSON document");
    Validate->add_flag("--gui", A->Gui, "show real message boxes");
    AddReadOptions(Validate, A->Read);
    TCommandHelp Help{"0 passed, 1 failed, 2 usage error, unreadable form file or (--gui) no display",
                      {"korvane validate signup.dfm --set edtName=ada --set edtAge=17 --threshold warning",
                       "korvane validate signup.dfm --now 2024-06-15T12:00:00 --check chkAgree --json",
                       "korvane validate child.dfm --ancestor base.dfm --set edtAge=17",
                       "korvane validate real-form.dfm --verbose", "korvane validate - < signup.dfm"},
                      std::string("Each message box is printed as it is shown, then the controls the run "
                                  "rewrote.\n") +
                          ReadingNotes};
    return {Validate, [A] { return RunValidate(*A); }, std::move(Help)};
}

} // namespace korvane::tool
