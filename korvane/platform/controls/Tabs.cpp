/*
 * Runs a row of tabs whose current index is kept in step with the list of captions. Changes to the
 * list arrive through its OnChange callback, and SetTabIndex limits values set by code. UserSelect
 * adds what a click needs: it asks the OnChange event for permission, then moves the index and
 * raises the click.
 */
#include <korvane/platform/controls/Tabs.h>

#include <algorithm>

#include <korvane/platform/controls/CommonProps_p.h>

namespace rtl
{

RTL_IMPLEMENT_COMPONENT_PUBLISHED(TTabSet, TCustomControl)

TTabSet::TTabSet(TComponent* Owner) : TCustomControl(Owner)
{
    SetBoundsDefault(185, 21);
    FTabs.OnChange = [this]
    {
        // With 3 tabs and index 2, removing one moves the index to 1, and an emptied list gives
        // -1. The check is skipped during loading because TabIndex precedes Tabs in the table, so
        // the index may be set before its tabs exist.
        if (!IsLoading() && FTabIndex >= FTabs.Count()) FTabIndex = FTabs.Count() - 1;
        Changed(TChange::Tabs);
    };
}

const TPropertyTable& TTabSet::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TTabSet;
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Align(T);
        T.Boolean("AutoScroll", &C::AutoScroll, &C::AutoScroll, true)
            .Integer("BackgroundColor", &C::BackgroundColor, &C::BackgroundColor, clBtnFace)
            .Idents("BackgroundColor", ColorToIdent, IdentToColor);
        props::Common(T);
        T.Boolean("DitherBackground", &C::DitherBackground, &C::DitherBackground, true);
        props::Enabled(T);
        T.Integer("EndMargin", &C::EndMargin, &C::EndMargin, 5);
        props::Font(T);
        T.Component("Images", &C::Images, &C::SetImages);
        props::ParentFont(T);
        props::PopupMenu(T);
        T.Integer("SelectedColor", &C::SelectedColor, &C::SelectedColor, clBtnFace)
            .Idents("SelectedColor", ColorToIdent, IdentToColor)
            .Boolean("SoftTop", &C::SoftTop, &C::SoftTop, false)
            .Integer("StartMargin", &C::StartMargin, &C::StartMargin, 5)
            .Enum("Style", &C::Style, &C::Style, TabSetStyleNames, 0)
            .Integer("TabHeight", &C::TabHeight, &C::TabHeight, 20)
            .Integer("TabIndex", &C::TabIndex, &C::SetTabIndex, -1);
        props::TabOrder(T);
        T.Enum("TabPosition", &C::TabPosition, &C::TabPosition, TabPositionNames,
               static_cast<int>(TTabPosition::tpBottom))
            .Strings("Tabs", &C::Tabs);
        props::TabStop(T, false);
        T.Integer("UnselectedColor", &C::UnselectedColor, &C::UnselectedColor, clWindow)
            .Idents("UnselectedColor", ColorToIdent, IdentToColor);
        props::Visible(T);
        T.Event("OnChange", &C::OnChange)
            .Event("OnDrawTab", &C::OnDrawTab)
            .Event("OnMeasureTab", &C::OnMeasureTab);
        props::MouseEvents(T);
        props::FocusEvents(T);
        return T;
    }();
    return Table;
}

void TTabSet::SetTabIndex(int Value)
{
    // With 3 tabs, 7 becomes 2 and -4 becomes -1. An empty list makes both bounds -1, which
    // std::clamp still accepts.
    if (!IsLoading()) Value = std::clamp(Value, -1, FTabs.Count() - 1);
    SetAndNotify(FTabIndex, Value, TChange::TabIndex);
}

void TTabSet::SetImages(TCustomImageList* Value)
{
    FImages = Value;
}

void TTabSet::UserSelect(int Index)
{
    // A click on the current tab or outside the row is ignored, without an event or an exception.
    if (Index < 0 || Index >= FTabs.Count() || Index == FTabIndex) return;
    bool Allow = true;
    // Asked before the change, so the handler finds the old tab in TabIndex and the new one in its
    // argument. Allow starts as true, so the change goes ahead unless a handler clears it.
    OnChange(this, Index, Allow);
    if (!Allow) return;
    SetTabIndex(Index);
    Click();
}

} // namespace rtl
