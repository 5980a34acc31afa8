#include <iostream>

#include <korvane/package/Package.h>
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/validation/Feedback.h>

int main(int argc, char** argv)
{
    korvane::RegisterPackageClasses();
    std::unique_ptr<rtl::TComponent> Form = rtl::LoadFormFile(argc > 1 ? argv[1] : "examples/signup.dfm");
    auto& Validator = Form->Component<korvane::TKorvane>("Korvane1");
    Form->Component<rtl::TEdit>("edtAge").SetText("17");

    // No boxes: the application shows the messages itself, beside the fields.
    korvane::TCollectingPresenter Quiet;
    Validator.SetPresenter(&Quiet);
    const bool Passed = Validator.Validate(korvane::TSeverity::svError);
    for (const korvane::TRuleReport& Rule : Validator.LastReport().Rules)
        if (Rule.MessageShown) std::cout << Rule.Name << ": " << Rule.Message << "\n";
    // The first failing control in the form's order takes the focus.
    korvane::FocusFirstFailure(Validator);
    Validator.SetPresenter(nullptr);
    return Passed ? 0 : 1;
}
