#include <iostream>

#include <korvane/package/Package.h>
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/validation/Korvane.h>

int main(int argc, char** argv)
{
    korvane::RegisterPackageClasses();
    // The form's own class (TfrmSignup) is read as a TForm; its handlers stay the application's.
    std::unique_ptr<rtl::TComponent> Form = rtl::LoadFormFile(argc > 1 ? argv[1] : "examples/signup.dfm");
    auto& Validator = Form->Component<korvane::TKorvane>("Korvane1");

    // What the user typed: a name, and an age below the rule's minimum of 18.
    Form->Component<rtl::TEdit>("edtName").SetText("ada");
    Form->Component<rtl::TEdit>("edtAge").SetText("17");

    // Without a window system the message boxes are recorded by the headless backend.
    const bool Passed = Validator.Validate(korvane::TSeverity::svWarning);
    for (const korvane::TValidComp* Rule : *Validator.GetValidationList())
        if (!Rule->Valid) std::cout << "not valid: " << Rule->FieldName << "\n";
    std::cout << (Passed ? "passed" : "failed") << "\n";
    return Passed ? 0 : 1;
}
