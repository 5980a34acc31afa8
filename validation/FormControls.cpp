#include "validation/FormControls.h"

#include <algorithm>

#include "platform/controls/StdCtrls.h"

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
    const std::vector<rtl::TCustomEdit*> Edits = OwnedEditControls(Owner);
    return std::any_of(Edits.begin(), Edits.end(),
                       [Name](const rtl::TCustomEdit* E) { return E->Name() == Name; });
}

} // namespace korvane
