#pragma once
// The edit controls of a form, found one way for the validator, its run and the Validation Editor.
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
// Whether Owner owns an edit control named exactly Name (case-sensitive).
bool OwnsEditControl(const rtl::TComponent& Owner, std::string_view Name);

} // namespace korvane
