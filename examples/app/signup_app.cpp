// An application's side of a validation: load the form with its validator, let the user fill it in,
// validate before using what was typed. Run from the repository root:
//   build/dev/examples/signup_app
#include <iostream>

#include <korvane/package/Package.h>
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/Backend.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/validation/Korvane.h>

int main()
{
    korvane::RegisterPackageClasses();

    // The form's own class (TfrmSignup) is the application's; here it is read as a plain form, and
    // its handler names are kept unbound.
    rtl::TReadOptions Options;
    Options.OnUnknownRootClass = [](const std::string&) -> const rtl::TClassInfo*
    { return &rtl::TForm::StaticClass(); };
    Options.OnUnknownMethod = [](const std::string&) { return true; };
    std::unique_ptr<rtl::TComponent> Form = rtl::LoadFormFile(KORVANE_EXAMPLES "/signup.dfm", Options);
    auto& Validator = dynamic_cast<korvane::TKorvane&>(*Form->FindComponent("Korvane1"));

    // What the user typed and chose.
    auto Type = [&](const char* Name, const char* Text)
    { dynamic_cast<rtl::TCustomEdit&>(*Form->FindComponent(Name)).SetText(Text); };
    Type("edtName", "ada lovelace");
    Type("edtBirth", "10/12/1985");
    Type("edtStart", "24/12/2099 9:30");
    Type("edtAlarm", "7:05");
    Type("edtBudget", "1500");
    Type("edtAge", "36");
    dynamic_cast<rtl::TComboBox&>(*Form->FindComponent("cmbCountry")).SetItemIndex(3);
    dynamic_cast<rtl::TRadioButton&>(*Form->FindComponent("rbEmail")).SetChecked(true);
    dynamic_cast<rtl::TCheckBox&>(*Form->FindComponent("chkAgree")).SetChecked(true);

    // Without a window system the message boxes go to the headless backend's transcript.
    rtl::HeadlessBackend()->OnMessage = [](const rtl::TMessageRecord& Box) {
        std::cout << rtl::MsgDlgTypeName(Box.DlgType) << " box:\n" << Box.Text;
    };
    Validator.SetAfterValidate([](rtl::TObject*) { std::cout << "validation done\n"; });

    const bool Passed = Validator.Validate(korvane::TSeverity::svError);
    // The run normalised what it checked.
    for (const char* Name : {"edtName", "edtStart", "edtAlarm", "edtBudget"})
        std::cout << Name << " = '" << dynamic_cast<rtl::TCustomEdit&>(*Form->FindComponent(Name)).Text()
                  << "'\n";
    std::cout << (Passed ? "passed" : "failed") << "\n";
    return Passed ? 0 : 1;
}
