#pragma once
// TfrmAvailableComponent: the modeless control picker of the Validation Editor. It offers the edit
// controls, combo boxes, check boxes and radio buttons of the edited form that the editor does not list
// yet ("edtAge : TEdit"), each with a new rule made for it, and moves the chosen rules into the editor.
//
// The picker owns the rules it offers until they move; whatever is left is released with the picker,
// whether it was closed or destroyed with the editor that owns it. Two pickers may offer the same
// control: the first move lists it, the second only takes it out of the second picker.
#include <korvane/platform/controls/Forms.h>
#include <korvane/validation/Korvane.h>

namespace rtl
{
class TListBox;
} // namespace rtl

namespace korvane
{

class TfrmValidationEditor;

class TfrmAvailableComponent : public rtl::TForm
{
    RTL_CLASS(TfrmAvailableComponent)
  public:
    // Owned by the editor, which it opens beside: left of it with the top edges level, but never beyond
    // the screen's top or left edge.
    TfrmAvailableComponent(TfrmValidationEditor* Owner, rtl::TComponent* Form);
    ~TfrmAvailableComponent() override;

    rtl::TListBox* lstComponent = nullptr;

    // Handlers bound by the layout.
    void FormShow(rtl::TObject* Sender);
    void FormClose(rtl::TObject* Sender, rtl::TCloseAction& Action);
    // Moves the selected rules into the editor; the picker stays open. Enter does the same.
    void lstComponentDblClick(rtl::TObject* Sender);
    // Enter moves, Escape closes.
    void lstComponentKeyUp(rtl::TObject* Sender, rtl::Word& Key, rtl::TShiftState Shift);

  private:
    rtl::TComponent* FForm;        // not owned
    TfrmValidationEditor* FEditor; // not owned: it owns the picker
    TValidationList FRules;        // the rules offered; the items refer to them
    bool FFilled = false;          // filled once, when first shown
};

// The picker that the editor's Add action created last; cleared when that picker goes.
extern TfrmAvailableComponent* frmAvailableComponent;

} // namespace korvane
