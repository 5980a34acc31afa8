#include <korvane/validation/FormControls.h>

#include <korvane/platform/controls/StdCtrls.h>

namespace korvane
{

std::vector<rtl::TCustomEdit*> OwnedEditControls(const rtl::TComponent& Owner)
{
    std::vector<rtl::TCustomEdit*> Result;
    for (int I = 0; I < Owner.ComponentCount(); ++I)
        if (auto* Edit = dynamic_cast<rtl::TCustomEdit*>(Owner.Components(I))) Result.push_back(Edit);
    return Result;
}

const rtl::TComponent* OwnedComponent(const rtl::TComponent& Owner, std::string_view Name)
{
    // Names are unique ignoring case, so the one found ignoring case is the only one to compare. An empty
    // name names nothing, as FindComponent finds nothing for it: an unnamed control made in code is not
    // the control of a rule with no name, which the run skips as having no control.
    const rtl::TComponent* C = Owner.FindComponent(Name);
    return C && C->Name() == Name ? C : nullptr;
}

bool OwnsEditControl(const rtl::TComponent& Owner, std::string_view Name)
{
    return dynamic_cast<const rtl::TCustomEdit*>(OwnedComponent(Owner, Name));
}

bool PickerOffers(const rtl::TComponent& C)
{
    return dynamic_cast<const rtl::TCustomEdit*>(&C) || dynamic_cast<const rtl::TCustomComboBox*>(&C) ||
           dynamic_cast<const rtl::TCheckBox*>(&C) || dynamic_cast<const rtl::TRadioButton*>(&C);
}

} // namespace korvane
