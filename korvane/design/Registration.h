#pragma once
// The package's side of the form designer: TKorvane on the "Quarnel" palette page, and the two ways
// into the Validation Editor: double-clicking the component (TValidationEditor) and the ellipsis
// button of its Components property (TValidationProperty). Both run EditValidation.
#include <string>
#include <vector>

#include <korvane/platform/designer/DesignIntf.h>

namespace korvane
{

class TKorvane;

// Fills the Validation Editor from the component, shows it modally and, however it was closed, copies
// the expression, its message and severity and the rules back; then tells the designer the form
// changed. A component whose owner is not a form gets an error box instead and is left unchanged;
// the designer is told all the same.
void EditValidation(TKorvane& Component, rtl::IFormDesigner* Designer);

// No verbs of its own, so a double-click runs Edit.
class TValidationEditor : public rtl::TComponentEditor
{
    RTL_CLASS(TValidationEditor)
  public:
    using rtl::TComponentEditor::TComponentEditor;
    void Edit() override;
};

// Shows "(Validate Components)" and an ellipsis button; offered for a single component only.
class TValidationProperty : public rtl::TPropertyEditor
{
    RTL_CLASS(TValidationProperty)
  public:
    using rtl::TPropertyEditor::TPropertyEditor;
    void Edit() override;
    rtl::TPropertyAttributes GetAttributes() override;
    std::string GetValue() override;
};

// Called by the form designer when it loads the package: the component editor, the property editor of
// Components, then the palette page.
void Register();

} // namespace korvane
