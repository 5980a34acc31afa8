#pragma once
// `korvane run`: a form live as its end user meets it. The trigger button (the one named, else the
// form's default button) and F9 anywhere on the form run the validator with its message boxes; each
// run's report goes to OnRun. Enter presses the default button and Escape the cancel button. Works under any
// backend: the tool shows it in a real window, tests play the user headlessly.
#include <functional>
#include <memory>
#include <string>

#include "apps/korvane/Common.h"
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/validation/Feedback.h>

namespace korvane::tool
{

constexpr rtl::Word VK_F9 = 120;

struct TRunOptions
{
    std::string ValidateOn; // the button's name; empty: the form's default button
    std::string Component;  // the TKorvane's name; empty: the first one
    TSeverity Threshold = TSeverity::svError;
    // Marks at the failing controls instead of boxes (the expression's message still comes as a box),
    // and the first of them takes the focus.
    bool Inline = false;
    // Each control is checked by its rules when it loses the focus.
    bool Live = false;
};

class TRunSession
{
  public:
    // TUsageError when the root is no form or frame, has no such validator or no such button.
    TRunSession(std::unique_ptr<rtl::TComponent> Root, const TRunOptions& Options);
    ~TRunSession();
    TRunSession(const TRunSession&) = delete;
    TRunSession& operator=(const TRunSession&) = delete;

    // The window: the root, or a form holding the frame that the root is.
    rtl::TCustomForm& Form() const { return Host ? *Host : static_cast<rtl::TCustomForm&>(*FRoot); }
    rtl::TComponent& Root() const { return *FRoot; }
    TKorvane& Validator() const { return *FValidator; }
    // Null when the form has no default button and none was named: only F9 runs the validator then.
    rtl::TButton* Trigger() const { return FTrigger; }

    // One run, as the button and F9 do it.
    void Validate();
    // The backend tells the session of every box it shows; those of a run go into its report.
    void BoxShown(const rtl::TMessageRecord& Box);
    int Runs() const { return FRuns; }

    std::function<void(const TValidationRun&)> OnRun;

  private:
    void HookKeys(rtl::TWinControl& Control);
    // Declared first so that they go last, after the validator that refers to them.
    std::unique_ptr<TInlinePresenter> FInline;
    std::unique_ptr<TLiveValidation> FLive;
    // Declared before the root so that the root goes first: a parent frees its child controls.
    std::unique_ptr<rtl::TForm> Host;
    std::unique_ptr<rtl::TComponent> FRoot;
    TKorvane* FValidator = nullptr;
    rtl::TButton* FTrigger = nullptr;
    TRunOptions FOptions;
    TValidationRun* FCurrent = nullptr;         // the run in progress
    const rtl::TWinControl* FKeyFrom = nullptr; // the control that last told of FKey
    rtl::Word FKey = 0;
    int FRuns = 0;
};

// The form's button with Default = True, or null.
rtl::TButton* DefaultButton(rtl::TComponent& Root);

} // namespace korvane::tool
