#pragma once
// The controls of a form, found one way for the validator, its run, the Validation Editor, the control
// picker and the checker.
// An edit control is a TCustomEdit or a descendant (edits, mask edits, memos, rich edits, spin edits);
// combo boxes, check boxes and radio buttons are not. Only what the owner owns directly counts.
#include <string_view>
#include <vector>

namespace rtl
{
class TComponent;
class TCustomEdit;
} // namespace rtl

namespace korvane
{

// Owner's edit controls, in component order.
std::vector<rtl::TCustomEdit*> OwnedEditControls(const rtl::TComponent& Owner);
// The component Owner owns that is named exactly Name (case-sensitive); none for an empty name.
const rtl::TComponent* OwnedComponent(const rtl::TComponent& Owner, std::string_view Name);
// Whether Owner owns an edit control named exactly Name.
bool OwnsEditControl(const rtl::TComponent& Owner, std::string_view Name);
// The controls a rule can be made for, as the control picker offers them: edit controls, combo boxes,
// check boxes and radio buttons. The run checks no other kind.
bool PickerOffers(const rtl::TComponent& Control);

} // namespace korvane
