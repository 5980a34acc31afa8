#include "apps/korvane/RunSession.h"

#include "apps/korvane/Common.h"

namespace korvane::tool
{

// Searches only the components Root itself holds; the first match in their order wins.
rtl::TButton* DefaultButton(rtl::TComponent& Root)
{
    for (int I = 0; I < Root.ComponentCount(); ++I)
        if (auto* Button = dynamic_cast<rtl::TButton*>(Root.Components(I)); Button && Button->Default())
            return Button;
    return nullptr;
}

TRunSession::TRunSession(std::unique_ptr<rtl::TComponent> ARoot, const TRunOptions& Options)
    : FRoot(std::move(ARoot)), FOptions(Options)
{
    if (auto* Frame = dynamic_cast<rtl::TCustomFrame*>(FRoot.get()))
    {
        // A frame lives on a form in its application; alone it could not take the focus.
        Host = std::make_unique<rtl::TForm>(nullptr);
        Host->SetBounds(Frame->Left(), Frame->Top(), Frame->Width() + 16, Frame->Height() + 36);
        Host->SetCaption(Frame->Name());
        Frame->SetParent(Host.get());
    }
    else if (!dynamic_cast<rtl::TCustomForm*>(FRoot.get()))
        throw TUsageError("the file holds a " + FRoot->ClassName() + ", not a form that can be shown");
    FValidator = &FindValidator(*FRoot, Options.Component);
    if (!Options.ValidateOn.empty())
    {
        FTrigger = dynamic_cast<rtl::TButton*>(FRoot->FindComponent(Options.ValidateOn));
        if (!FTrigger || FTrigger->Name() != Options.ValidateOn)
            throw TUsageError("--validate-on: the form holds no button named " +
                              tooling::Quoted(Options.ValidateOn));
    }
    else
        FTrigger = DefaultButton(*FRoot);
    // The form's own handlers live in its application; in their place the button runs the validator.
    if (FTrigger) FTrigger->OnClick = [this](rtl::TObject*) { Validate(); };
    HookKeys(Form());
    if (Options.Inline)
    {
        FInline = std::make_unique<TInlinePresenter>(*FValidator);
        FValidator->SetPresenter(FInline.get());
    }
    if (Options.Live) FLive = std::make_unique<TLiveValidation>(*FValidator, Options.Threshold);
}

TRunSession::~TRunSession() = default;

namespace
{
rtl::TButton* CancelButton(rtl::TComponent& Root)
{
    for (int I = 0; I < Root.ComponentCount(); ++I)
        if (auto* Button = dynamic_cast<rtl::TButton*>(Root.Components(I)); Button && Button->Cancel())
            return Button;
    return nullptr;
}

bool Usable(const rtl::TButton* Button)
{
    return Button && Button->Visible() && Button->Enabled();
}
} // namespace

void TRunSession::HookKeys(rtl::TWinControl& Control)
{
    Control.OnKeyDown = [this, &Control](rtl::TObject*, rtl::Word& Key, rtl::TShiftState Shift)
    {
        if (Shift != 0 || (Key != VK_F9 && Key != rtl::VK_RETURN && Key != rtl::VK_ESCAPE)) return;
        // A window system hands a key that a control leaves to its parents too: one press, told by
        // each container around the control, is acted on once.
        bool Passed = false;
        if (FKeyFrom && Key == FKey)
            for (const rtl::TControl* C = FKeyFrom->Parent(); C && !Passed; C = C->Parent())
                Passed = C == &Control;
        FKeyFrom = &Control;
        FKey = Key;
        if (Passed) return;
        if (Key == VK_F9)
        {
            Key = 0;
            Validate();
            return;
        }
        // Enter and Escape press the default and the cancel button, but a button pressed or a memo
        // typed in keeps them.
        if (dynamic_cast<rtl::TButton*>(&Control) || dynamic_cast<rtl::TCustomMemo*>(&Control)) return;
        rtl::TButton* Button = Key == rtl::VK_RETURN ? DefaultButton(*FRoot) : CancelButton(*FRoot);
        if (!Usable(Button)) return;
        Key = 0;
        Button->UserClick();
    };
    for (int I = 0; I < Control.ControlCount(); ++I)
        if (auto* Child = dynamic_cast<rtl::TWinControl*>(Control.Controls(I))) HookKeys(*Child);
}

void TRunSession::Validate()
{
    if (FCurrent) return; // F9 pressed again while a box of the run is open
    TValidationRun Run;
    // Run is a local, so the pointer must be cleared on both exits. Left set, it would dangle and
    // block every later run.
    FCurrent = &Run;
    try
    {
        RunValidation(*FValidator, *FRoot, FOptions.Threshold, Run);
    }
    catch (...)
    {
        FCurrent = nullptr;
        throw;
    }
    FCurrent = nullptr;
    if (FInline) FocusFirstFailure(*FValidator);
    // Counted before OnRun, so Runs() called there includes this run.
    ++FRuns;
    if (OnRun) OnRun(Run);
}

void TRunSession::BoxShown(const rtl::TMessageRecord& Box)
{
    if (FCurrent) FCurrent->Boxes.push_back(Box);
}

} // namespace korvane::tool
