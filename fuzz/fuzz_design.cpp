// The design-time dialogs on hostile rule data. The first line is the expression, each further line a
// rule line as a form file holds it. A rule whose name is a valid component name gets an edit control
// of that name on the edited form, so that the Validation Editor lists it. Then, as a developer would:
// open the Validation Editor, select each rule, open the data type dialog on it and close it, Evaluate,
// close the editor; write the form, read it back, write it again. A line that does not read as a rule
// is refused as the form reader refuses it; any other exception, a message box left unexplained, a
// dialog that cannot be closed or two writings that differ is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <korvane/design/DataTypeDialog.h>
#include <korvane/design/Registration.h>
#include <korvane/design/ValidationEditor.h>
#include <korvane/package/Package.h>
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/Backend.h>
#include <korvane/platform/controls/Buttons.h>
#include <korvane/platform/controls/ComCtrls.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/controls/UserActions.h>
#include <korvane/platform/runtime/DateUtils.h>
#include <korvane/platform/runtime/SysUtils.h>
#include <korvane/validation/Korvane.h>
#include <korvane/validation/RuleText.h>

namespace
{

namespace user = rtl::user;

[[noreturn]] void Fail(const std::string& What)
{
    std::fprintf(stderr, "fuzz_design: %s\n", What.c_str());
    std::abort();
}

bool Setup()
{
    korvane::RegisterPackageClasses();
    rtl::SetClock([] { return rtl::EncodeDate(2026, 3, 15) + rtl::EncodeTime(10, 30, 0, 0); });
    return true;
}

// The data type dialog, closed as the developer would. A refusal must say why in a message box; the
// developer then falls back to plain text, which always closes.
void CloseDataTypeDialog(korvane::TfrmProperties& Dialog)
{
    rtl::THeadlessBackend& Headless = *rtl::HeadlessBackend();
    const std::size_t Before = Headless.Transcript().size();
    user::CloseForm(Dialog);
    if (Dialog.ModalEnded()) return;
    if (Headless.Transcript().size() == Before)
        Fail("the data type dialog refused to close without a message");
    user::Pick(*Dialog.grpData, 0);
    user::CloseForm(Dialog);
    if (!Dialog.ModalEnded()) Fail("the data type dialog refused to close on plain text");
}

void WorkInEditor(korvane::TfrmValidationEditor& Editor)
{
    rtl::THeadlessBackend& Headless = *rtl::HeadlessBackend();
    for (int I = 0; I < Editor.lstComponent->Items().Count(); ++I)
    {
        user::Pick(*Editor.lstComponent, I);
        user::Click(*Editor.btnAdvanced); // does nothing for rules of other controls than edits
    }
    const std::size_t Before = Headless.Transcript().size();
    user::Click(*Editor.btnEvaluate);
    if (!Editor.rchExpression->Text().empty() && Headless.Transcript().size() == Before)
        Fail("Evaluate showed nothing");
    user::CloseForm(Editor);
    if (!Editor.ModalEnded()) Fail("the Validation Editor refused to close");
}

void OnModal(rtl::TCustomForm& Form)
{
    if (auto* Dialog = dynamic_cast<korvane::TfrmProperties*>(&Form))
        CloseDataTypeDialog(*Dialog);
    else if (auto* Editor = dynamic_cast<korvane::TfrmValidationEditor*>(&Form))
        WorkInEditor(*Editor);
    else
        Fail(std::string("an unexpected modal form ") + Form.ClassType().Name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    static const bool Ready = Setup();
    (void)Ready;
    std::string_view Input(reinterpret_cast<const char*>(Data), Size);
    rtl::THeadlessBackend& Headless = *rtl::HeadlessBackend();
    Headless.ClearTranscript();
    Headless.ModalHandler = OnModal;

    auto Form = std::make_unique<rtl::TForm>(nullptr);
    Form->SetName("frmFuzz");
    auto* Validator = new korvane::TKorvane(Form.get());
    Validator->SetName("valMain");

    const std::size_t Break = Input.find('\n');
    Validator->SetExpression(std::string(Input.substr(0, Break)));
    std::string_view Rest = Break == std::string_view::npos ? std::string_view() : Input.substr(Break + 1);
    int Rules = 0;
    while (!Rest.empty() && Rules < 32)
    {
        const std::size_t End = Rest.find('\n');
        const std::string Line(Rest.substr(0, End));
        Rest = End == std::string_view::npos ? std::string_view() : Rest.substr(End + 1);
        std::unique_ptr<korvane::TValidComp> Rule;
        try
        {
            Rule = korvane::ReadCompData(Line);
        }
        catch (const rtl::EConvertError&)
        {
            continue;
        }
        if (rtl::IsValidIdent(Rule->Name) && !rtl::SameText(Rule->Name, Form->Name()) &&
            !Form->FindComponent(Rule->Name))
        {
            auto* Edit = new rtl::TEdit(Form.get());
            Edit->SetName(Rule->Name);
            Edit->SetParent(Form.get());
        }
        Validator->GetValidationList()->Add(std::move(Rule));
        ++Rules;
    }

    try
    {
        korvane::EditValidation(*Validator, nullptr);
    }
    catch (const std::exception& E)
    {
        Fail(std::string("editing: ") + E.what());
    }

    std::string First;
    try
    {
        First = rtl::WriteComponentText(*Form);
    }
    catch (const rtl::EWriteError& E)
    {
        Fail(std::string("writing what the dialogs left: ") + E.what());
    }
    rtl::TReadOptions Options;
    try
    {
        std::unique_ptr<rtl::TComponent> Again = rtl::ReadComponentText(First, Options);
        if (rtl::WriteComponentText(*Again) != First) Fail("the second writing differs:\n" + First);
    }
    catch (const std::exception& E)
    {
        Fail(std::string("reading back: ") + E.what() + "\n" + First);
    }
    Headless.ModalHandler = nullptr;
    Headless.ClearTranscript();
    return 0;
}
