// korvane edit: the form designer on one form file, with the package loaded for design.
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "apps/korvane/Commands.h"
#include "apps/korvane/Common.h"
#include "apps/korvane/EditWindow.h"
#include "apps/korvane/Gui.h"
#include <korvane/design/Registration.h>
#include <korvane/package/Package.h>
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/Backend.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/designer/DesignIntf.h>
#include <korvane/platform/designer/DesignerCommands.h>
#include <korvane/platform/designer/FormDesigner.h>
#include <korvane/platform/designer/PaletteGlyphs.h>

namespace korvane::tool
{

namespace
{

struct TEditArgs
{
    std::string Form;
    TReadArgs Read;
    std::string Screenshot;
};

// Lossless unless --strict: what the platform does not model is kept as read and written back in its place.
rtl::TReadOptions EditReadOptions(const TEditArgs& A, bool* MetUnknown = nullptr)
{
    return tooling::ToolReadOptions(A.Form, A.Read.Mode(), MetUnknown);
}

// The designer's box holds the reader's own text; on stderr the tool places the fault as its other
// commands do ("FILE:LINE: Error reading PATH: REASON"), so the file is read once more to learn where.
std::string ReadFailure(const TEditArgs& A, const std::string& Shown)
{
    bool MetUnknown = false;
    try
    {
        rtl::TReadOptions Options = EditReadOptions(A, &MetUnknown);
        for (const std::string& Ancestor : A.Read.Ancestors)
        {
            Options.Ancestors.push_back(rtl::ReadFormFileData(Ancestor));
            Options.AncestorNames.push_back(Ancestor);
        }
        Options.Frames = tooling::FrameSources(A.Read.Frames);
        rtl::LoadFormFile(A.Form, Options);
    }
    catch (const rtl::Exception& E)
    {
        return tooling::FailureText(E, A.Form) + (MetUnknown ? tooling::StrictHint : "");
    }
    return Shown;
}

int RunEdit(const TEditArgs& A)
{
    rtl::ClearDesignRegistry();
    rtl::RegisterStandardPalette();
    rtl::RegisterStandardEditors();
    korvane::Register(); // the package, loaded for design
    rtl::TFormDesigner Designer;
    Designer.BitmapSource = [](const rtl::TClassInfo& Class)
    {
        const auto Bytes = PaletteBitmap();
        return &Class == &TKorvane::StaticClass() ? std::string(Bytes.begin(), Bytes.end())
                                                  : rtl::StandardPaletteBitmap(Class);
    };
    // Read before any window opens: a file that cannot be read is the reader's message on stderr, with no
    // box that would wait for someone to close it before the tool could exit.
    std::string Failure;
    if (rtl::THeadlessBackend* Headless = rtl::HeadlessBackend())
        Headless->OnMessage = [&](const rtl::TMessageRecord& Box) { Failure = Box.Text; };
    rtl::TKeptList Kept;
    rtl::TReadOptions Options = EditReadOptions(A);
    Options.OnKept = Kept.Collector();
    try
    {
        Options.Frames = tooling::FrameSources(A.Read.Frames);
    }
    catch (const rtl::Exception& E)
    {
        throw TUsageError(tooling::FailureText(E, A.Form));
    }
    const bool Opened = Designer.Open(A.Form, A.Read.Ancestors, Options);
    const std::string Reported = Opened ? std::string() : ReadFailure(A, Failure);
    if (rtl::THeadlessBackend* Headless = rtl::HeadlessBackend()) Headless->OnMessage = nullptr;
    if (!Opened) throw TUsageError(Reported);
    ReportKept(Kept, A.Form, A.Read);
    const bool Gui = InstallGuiBackend(!A.Screenshot.empty());
    if (!Gui) throw TUsageError("edit: " + GuiProblem());
    // A picture is no use of the file; the path is kept whole, to be opened from anywhere.
    if (A.Screenshot.empty()) rtl::TRecentFiles().Add(std::filesystem::absolute(A.Form).lexically_normal());
    if (!RunEditWindows(Designer, A.Screenshot))
        throw TUsageError("edit: the designer's windows cannot be shown");
    return ExitPassed;
}

} // namespace

TCommand AddEditCommand(CLI::App& App)
{
    auto A = std::make_shared<TEditArgs>();
    CLI::App* Edit =
        App.add_subcommand("edit", "open a form file in the form designer, with TKorvane on its palette");
    Edit->add_option("FORM", A->Form, "the form file (text form format)")->required();
    Edit->add_option(
            "--ancestor", A->Read.Ancestors,
            "the form file of an ancestor form, read first (repeat for each, the base first); such a "
            "form is shown and edited but not saved")
        ->type_name("FILE");
    AddReadOptions(Edit, A->Read, false);
    Edit->add_option("--screenshot", A->Screenshot,
                     "open the Validation Editor on the first TKorvane, write a picture of the windows to a "
                     "PNG file and exit without saving")
        ->type_name("FILE");
    TCommandHelp Help(
        "0 when the designer was closed, 2 usage error, unreadable form file or no display",
        {"korvane edit examples/signup.dfm", "korvane edit real-form.dfm --verbose"},
        std::string("Click a palette button, then the form, to place a component; drag to move, Del deletes; "
                    "double-click a component for its editor. Ctrl+S saves; closing asks about unsaved "
                    "changes.\n") +
            ReadingNotes + " What was kept is saved back in its place.");
    return {Edit, [A] { return RunEdit(*A); }, std::move(Help)};
}

} // namespace korvane::tool
