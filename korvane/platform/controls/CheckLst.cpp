/*
 * Keeps a tick per item beside the list's own items and publishes the control's properties. Reads
 * treat an item beyond the stored ticks as clear, and writes extend the store only when such an
 * item gets ticked. A user's click goes through the same setter as code does, so the change
 * notification comes before OnClickCheck.
 */
#include <korvane/platform/controls/CheckLst.h>

#include <korvane/platform/controls/CommonProps_p.h>

namespace rtl
{

RTL_IMPLEMENT_COMPONENT_PUBLISHED(TCheckListBox, TCustomListBox)

TCheckListBox::TCheckListBox(TComponent* Owner) : TCustomListBox(Owner)
{
}

const TPropertyTable& TCheckListBox::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TCheckListBox;
        TPropertyTable T = TPropertyTable::Derive(TListBox::Published());
        T.Boolean("AllowGrayed", &C::AllowGrayed, &C::AllowGrayed, false)
            .Boolean("Flat", &C::Flat, &C::Flat, true)
            .Integer("HeaderColor", &C::HeaderColor, &C::HeaderColor, clInfoText)
            .Idents("HeaderColor", ColorToIdent, IdentToColor)
            .Integer("HeaderBackgroundColor", &C::HeaderBackgroundColor, &C::HeaderBackgroundColor, clInfoBk)
            .Idents("HeaderBackgroundColor", ColorToIdent, IdentToColor)
            .Event("OnClickCheck", &C::OnClickCheck);
        return T;
    }();
    return Table;
}

bool TCheckListBox::Checked(int Index) const
{
    if (Index < 0 || Index >= Items().Count())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    return Index < static_cast<int>(FChecked.size()) && FChecked[static_cast<std::size_t>(Index)];
}

void TCheckListBox::SetChecked(int Index, bool Value)
{
    // Checked throws for a bad index, so the casts below never see a negative one. With five items
    // and no ticks, SetChecked(3, true) grows FChecked to 4, while SetChecked(3, false) returns
    // here.
    if (Checked(Index) == Value) return;
    if (FChecked.size() <= static_cast<std::size_t>(Index))
        FChecked.resize(static_cast<std::size_t>(Index) + 1);
    FChecked[static_cast<std::size_t>(Index)] = Value;
    Changed(TChange::Checked);
}

void TCheckListBox::UserToggle(int Index)
{
    SetChecked(Index, !Checked(Index));
    OnClickCheck(this);
}

} // namespace rtl
