#include <korvane/validation/FormControls.h>

#include <algorithm>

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

bool OwnsEditControl(const rtl::TComponent& Owner, std::string_view Name)
{
    // Names are unique ignoring case, so the one found ignoring case is the only one to compare.
    if (!Name.empty())
    {
        const rtl::TComponent* C = Owner.FindComponent(Name);
        return C && C->Name() == Name && dynamic_cast<const rtl::TCustomEdit*>(C);
    }
    const std::vector<rtl::TCustomEdit*> Edits = OwnedEditControls(Owner);
    return std::any_of(Edits.begin(), Edits.end(),
                       [Name](const rtl::TCustomEdit* E) { return E->Name() == Name; });
}

} // namespace korvane
