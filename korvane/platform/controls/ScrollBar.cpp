/*
 * Holds a scroll bar's range and position and tells the rest of the program when they change.
 * Setters store the value, announce it through Changed, and after loading pass the position
 * through SetPosition again so that it fits the range.
 */
#include <korvane/platform/controls/ScrollBar.h>

#include <algorithm>

#include <korvane/platform/controls/CommonProps_p.h>

namespace rtl
{

RTL_IMPLEMENT_COMPONENT_PUBLISHED(TScrollBar, TWinControl)

TScrollBar::TScrollBar(TComponent* Owner) : TWinControl(Owner)
{
    SetBoundsDefault(121, 17);
    // Matches the true default given to props::TabStop below; the two must change together.
    SetTabStopDefault(true);
}

const TPropertyTable& TScrollBar::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TScrollBar;
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Align(T);
        props::CommonWin(T);
        props::Enabled(T);
        T.Enum("Kind", &C::Kind, &C::SetKind, ScrollBarKindNames, 0)
            .Integer("LargeChange", &C::LargeChange, &C::LargeChange, 1)
            .Integer("Max", &C::Max, &C::SetMax, 100)
            .Integer("Min", &C::Min, &C::SetMin, 0)
            .Integer("PageSize", &C::PageSize, &C::PageSize, 0);
        props::PopupMenu(T);
        T.Integer("Position", &C::Position, &C::SetPosition, 0)
            .Integer("SmallChange", &C::SmallChange, &C::SmallChange, 1);
        props::TabOrder(T);
        props::TabStop(T, true);
        props::Visible(T);
        T.Event("OnChange", &C::OnChange).Event("OnScroll", &C::OnScroll);
        props::FocusEvents(T);
        return T;
    }();
    return Table;
}

void TScrollBar::SetKind(TScrollBarKind Value)
{
    if (FKind == Value) return;
    FKind = Value;
    Changed(TChange::Kind);
}

void TScrollBar::SetMin(int Value)
{
    if (FMin == Value) return;
    FMin = Value;
    Changed(TChange::Min);
    if (!IsLoading()) SetPosition(FPosition);
}

void TScrollBar::SetMax(int Value)
{
    if (FMax == Value) return;
    FMax = Value;
    Changed(TChange::Max);
    // With Position 80, lowering Max to 50 moves the position to 50 and can fire OnChange.
    if (!IsLoading()) SetPosition(FPosition);
}

void TScrollBar::SetPosition(int Value)
{
    // std::clamp needs its bounds in order, so Min 10 with Max 5 still gives the range 5 to 10.
    if (!IsLoading()) Value = std::clamp(Value, std::min(FMin, FMax), std::max(FMin, FMax));
    if (FPosition == Value) return;
    FPosition = Value;
    Changed(TChange::Position);
    if (EventsEnabled()) OnChange(this);
}

void TScrollBar::UserScroll(TScrollCode Code, int Pos)
{
    OnScroll(this, Code, Pos);
    // Uses Pos as the handler left it, clamped as usual; an unchanged position fires no OnChange.
    SetPosition(Pos);
}

} // namespace rtl
