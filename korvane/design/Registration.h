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

// Rules follow their controls on a designed form: a control renamed renames the rules of that Name on
// every TKorvane of Root (and their field name while it is the control's name) and the name in the
// validator's Expression, as a whole word of it in any case ("edtAge>0" is one word and stays); a
// control deleted takes its rules with it.
void RuleControlRenamed(rtl::TComponent& Root, const std::string& OldName, const std::string& NewName);
void RuleControlDeleted(rtl::TComponent& Root, const std::string& Name);

// Called by the form designer when it loads the package: the component editor, the property editor of
// Components, the palette page, then the notifications that keep rules with their controls.
void Register();

} // namespace korvane
