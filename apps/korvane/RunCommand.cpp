// korvane run: the form in a real window, its validator behind the default button and F9.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "apps/korvane/Cli.h"
#include "apps/korvane/Commands.h"
#include "apps/korvane/Common.h"
#include "apps/korvane/Gui.h"
#include "apps/korvane/RunSession.h"

namespace korvane::tool
{

namespace
{

// Option values of one `run` call, filled by CLI11 during parsing and read by RunForm afterwards.
// Threshold stays a word here and becomes a severity only in RunForm.
struct TRunArgs
{
    std::string Form;
    std::string ValidateOn;
    std::string Component;
    std::string Threshold = "error";
    std::string Now;
    std::vector<std::string> Settings;
    std::string Screenshot;
    bool Json = false;
    TReadArgs Read;
    bool Inline = false;
    bool Live = false;
};

// Called through Session.OnRun after each finished validation, so three presses of the button
// print three reports.
void PrintRun(const TValidationRun& Run, const TKorvane& Validator, bool Json, const rtl::TKeptList& Kept)
{
    if (Json)
    {
        nlohmann::ordered_json Doc = ReportJson(Run, Validator);
        Doc["kept"] = KeptJson(Kept); // each document whole in itself
        // The indent of -1 keeps the document on one line, and the replace handler puts a
        // substitute for invalid UTF-8, on which dump would otherwise throw.
        std::cout << Doc.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                  << std::endl; // JSON Lines: one compact document a run
    }
    else
    {
        for (const auto& Box : Run.Boxes)
            PrintBox(std::cout, Box);
        for (const auto& [Name, Text] : Run.Rewritten)
            std::cout << "rewritten: " << Name << " = '" << Text << "'\n";
        std::cout << (Run.Passed ? "passed" : "failed") << "\n";
    }
    // The text branch ends in a plain '\n'; with output going to a pipe, a report could otherwise
    // sit in the buffer while the window stays open.
    std::cout.flush();
}

// Sets the process-wide state first, then loads the form into a session, connects the session to
// the GUI backend and shows the window. The status tells nothing of the validation: a run that
// printed "failed" still ends in ExitPassed.
int RunForm(const TRunArgs& A)
{
    TRunOptions Options;
    Options.ValidateOn = A.ValidateOn;
    Options.Component = A.Component;
    Options.Threshold = ParseThreshold(A.Threshold);
    Options.Inline = A.Inline;
    Options.Live = A.Live;
    for (const auto& S : A.Settings)
        ApplySetting(S);
    if (!A.Now.empty())
    {
        rtl::TDateTime Moment = ParseMoment(A.Now);
        // The clock returns the captured moment at each call, so time stands still for the whole
        // session and a later run sees the same Now as the first.
        rtl::SetClock([Moment] { return Moment; });
    }
    // Outlives the session, whose OnRun handler refers to it for each JSON report.
    rtl::TKeptList Kept;
    TRunSession Session(LoadForm(A.Form, A.Read, &Kept), Options);
    if (!InstallGuiBackend(!A.Screenshot.empty())) throw TUsageError("run: " + GuiProblem());
    // The observer holds a reference to the local Session, so it is cleared before each return
    // below. BoxShown ignores a box that comes while no run is in progress.
    SetMessageObserver([&](const rtl::TMessageRecord& Box) { Session.BoxShown(Box); });
    Session.OnRun = [&](const TValidationRun& Run) { PrintRun(Run, Session.Validator(), A.Json, Kept); };
    // Only a hint, since the session has hooked F9 on the form's controls whether or not there is
    // a button.
    if (!Session.Trigger())
        std::cerr << "korvane: the form has no default button; press F9 to validate (or name one with "
                     "--validate-on)\n";

    Session.Form().Show();
    if (!A.Screenshot.empty())
    {
        // The window has to be showing while it is grabbed. Hiding it and clearing the observer
        // come before the check of Written, so a failed write leaves by the same steps. Nothing
        // triggers a validation on this path.
        const bool Written = GrabWindow(Session.Form(), A.Screenshot);
        Session.Form().Hide();
        SetMessageObserver(nullptr);
        if (!Written) throw TUsageError("--screenshot: cannot write " + A.Screenshot);
        return ExitPassed;
    }
    RunGuiLoop();
    SetMessageObserver(nullptr);
    return ExitPassed;
}

} // namespace

TCommand AddRunCommand(CLI::App& App)
{
    // Parsing writes into the struct after this function has returned, so the lambda in the
    // returned command shares its ownership.
    auto A = std::make_shared<TRunArgs>();
    CLI::App* Run = App.add_subcommand("run", "show the form in a window and validate it as its user would");
    Run->add_option("FORM", A->Form, "the form file (text form format)")->required();
    Run->add_option("--validate-on", A->ValidateOn,
                    "the button that runs the validator (default: the form's "
                    "default button); F9 runs it too")
        ->type_name("NAME");
    Run->add_option("--component", A->Component, "the TKorvane to run, when the form has several");
    // CLI11 refuses a word outside SeverityWords while parsing, before RunForm loads a form.
    Run->add_option("--threshold", A->Threshold, "the least severity that fails a run")
        ->check(OneOf(std::vector<std::string>(std::begin(SeverityWords), std::end(SeverityWords))))
        ->capture_default_str();
    Run->add_option("--now", A->Now, "fix the current moment for Today and Now")
        ->type_name("YYYY-MM-DDTHH:MM:SS[.zzz]");
    Run->add_option("--setting", A->Settings, "set a process-wide format setting")->type_name("NAME=VALUE");
    Run->add_flag("--json", A->Json, "print each run's report as one JSON document");
    AddReadOptions(Run, A->Read);
    Run->add_flag("--inline", A->Inline,
                  "mark the failing controls (a red frame, the message as tooltip) instead of the boxes, and "
                  "focus the first");
    Run->add_flag("--live", A->Live, "check each control by its rules when it loses the focus");
    Run->add_option("--screenshot", A->Screenshot, "write a picture of the window to a PNG file and exit")
        ->type_name("FILE");
    TCommandHelp Help(
        "0 when the window was closed, 2 usage error, unreadable form file or no display",
        {"korvane run examples/signup.dfm",
         "korvane run examples/signup.dfm --validate-on btnSignUp --threshold warning --json",
         "korvane run examples/signup.dfm --inline --live", "korvane run child.dfm --ancestor base.dfm"},
        std::string("Each run prints what `korvane validate` prints. Closing the window ends the "
                    "program.\n") +
            ReadingNotes);
    return {Run, [A] { return RunForm(*A); }, std::move(Help)};
}

} // namespace korvane::tool
