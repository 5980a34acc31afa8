/*
 * Implements the tab row with its two controls, one with plain text tabs and one with pages, and
 * the sectioned header control. A tab sheet and its page control point at each other:
 * TTabSheet::SetParent calls InsertPage and RemovePage, which keep FPages and the sheet's
 * FPageControl in step. Switching from one sheet to another goes through ChangeActivePage, which
 * shows, hides and fires the sheets' own events. The UserSelect methods wrap a selection in
 * OnChanging, which may refuse it, and OnChange.
 */
#include <korvane/platform/controls/ComCtrlsPages.h>

#include <algorithm>

#include <korvane/platform/controls/CommonProps_p.h>

namespace rtl
{

RTL_IMPLEMENT_ABSTRACT(TCustomTabControl, TWinControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TTabControl, TCustomTabControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TTabSheet, TWinControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TPageControl, TCustomTabControl)
RTL_IMPLEMENT_ABSTRACT_PUBLISHED(THeaderSection, TCollectionItem)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(THeaderControl, TWinControl)

// ---- the tab row ----

TCustomTabControl::TCustomTabControl(TComponent* Owner) : TWinControl(Owner)
{
    SetTabStopDefault(true);
    SetBoundsDefault(289, 193);
}

TRect TCustomTabControl::ClientRect() const
{
    // The tab row takes one line on its side; the page area has a frame of 4. A tab is its text
    // height and 7 high, as the classic tabs: 20 for the default font, so a 400x300 page control holds
    // its sheets at 4,24 in 392x272.
    const int Row = (FTabHeight > 0 ? FTabHeight : Font().TextHeight() + 7) + 2;
    TRect R{4, 4, Width() - 4, Height() - 4};
    switch (FTabPosition)
    {
    case TTabPosition::tpTop:
        R.Top = Row + 2;
        break;
    case TTabPosition::tpBottom:
        // For a control 300 high with a Row of 22 the lower edge is 276, so the page area is 272
        // high, the same as with the tabs on top.
        R.Bottom = Height() - Row - 2;
        break;
    case TTabPosition::tpLeft:
        R.Left = Row + 2;
        break;
    case TTabPosition::tpRight:
        R.Right = Width() - Row - 2;
        break;
    }
    // A control smaller than its tab row gets an empty area, not a negative one: at height 20 with
    // Row 22 on top, Top is 24 and Bottom is raised from 16 to 24.
    R.Right = std::max(R.Left, R.Right);
    R.Bottom = std::max(R.Top, R.Bottom);
    return R;
}

void TCustomTabControl::SetImages(TCustomImageList* Value)
{
    if (FImages == Value) return;
    FImages = Value;
    Changed(TChange::Images);
}

void TCustomTabControl::SetStyle(TTabStyle Value)
{
    if (FStyle == Value) return;
    FStyle = Value;
    Changed(TChange::Style);
}

void TCustomTabControl::SetTabPosition(TTabPosition Value)
{
    if (FTabPosition == Value) return;
    FTabPosition = Value;
    Changed(TChange::TabPosition);
    // The tab row has moved to another side, so ClientRect differs although the bounds are the
    // same, and the children need a new layout.
    Realign();
}

// The part of the property table that TTabControl and TPageControl have in common. Each calls it
// on a table already derived from TControl::Published() and adds its own entries around it.
void TCustomTabControl::AddTabProperties(TPropertyTable& T)
{
    using C = TCustomTabControl;
    props::Align(T);
    props::CommonWin(T);
    props::Enabled(T);
    props::Font(T);
    T.Boolean("HotTrack", &C::HotTrack, &C::SetHotTrack, false)
        .Component("Images", &C::Images, &C::SetImages)
        .Boolean("MultiLine", &C::MultiLine, &C::SetMultiLine, false)
        .Boolean("OwnerDraw", &C::OwnerDraw, &C::SetOwnerDraw, false);
    props::ParentFont(T);
    props::PopupMenu(T);
    T.Boolean("RaggedRight", &C::RaggedRight, &C::SetRaggedRight, false)
        .Boolean("ScrollOpposite", &C::ScrollOpposite, &C::SetScrollOpposite, false)
        .Enum("Style", &C::Style, &C::SetStyle, TabStyleNames, 0)
        .Integer("TabHeight", &C::TabHeight, &C::SetTabHeight, 0);
    props::TabOrder(T);
    T.Enum("TabPosition", &C::TabPosition, &C::SetTabPosition, TabPositionNames, 0);
    props::TabStop(T, true);
    T.Integer("TabWidth", &C::TabWidth, &C::SetTabWidth, 0);
    props::Visible(T);
    T.Event("OnChange", &C::OnChange)
        .Event("OnChanging", &C::OnChanging)
        .Event("OnDrawTab", &C::OnDrawTab)
        .Event("OnGetImageIndex", &C::OnGetImageIndex);
    props::MouseEvents(T);
    props::FocusEvents(T);
    props::DockSite<C>(T);
}

// ---- tab controls ----

TTabControl::TTabControl(TComponent* Owner) : TCustomTabControl(Owner)
{
    FTabs.OnChange = [this]
    {
        // Keeps the index on an existing tab when the list shrinks: with three tabs and index 2,
        // deleting one gives 1, and an empty list gives -1. Only the Tabs change is sent, so
        // whoever handles it must read TabIndex again too.
        if (!IsLoading() && FTabIndex >= FTabs.Count()) FTabIndex = FTabs.Count() - 1;
        Changed(TChange::Tabs);
    };
}

const TPropertyTable& TTabControl::Published()
{
    static const TPropertyTable Table = []
    {
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        AddTabProperties(T);
        T.Integer("TabIndex", &TTabControl::TabIndex, &TTabControl::SetTabIndex, -1)
            .Strings("Tabs", &TTabControl::Tabs)
            .Boolean("MultiSelect", &TTabControl::MultiSelect, &TTabControl::MultiSelect, false);
        return T;
    }();
    return Table;
}

// Once loaded, an index out of range is clamped, not refused: with three tabs 7 becomes 2 and -5
// becomes -1. With no tabs the result is -1. OnChange is left to UserSelect.
void TTabControl::SetTabIndex(int Value)
{
    // While loading the tabs may come later in the file; the index stands as read.
    if (!IsLoading()) Value = std::clamp(Value, -1, FTabs.Count() - 1);
    if (FTabIndex == Value) return;
    FTabIndex = Value;
    Changed(TChange::TabIndex);
}

// A bad index throws here, where SetTabIndex would clamp it. Choosing the current tab again
// returns before any handler runs.
void TTabControl::UserSelect(int Index)
{
    if (Index < 0 || Index >= FTabs.Count())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    if (Index == FTabIndex) return;
    bool Allow = true;
    OnChanging(this, Allow);
    if (!Allow) return;
    // SetTabIndex clamps against the count as it is now, so an OnChanging handler that deleted
    // tabs cannot leave the index past the end.
    SetTabIndex(Index);
    OnChange(this);
}

// ---- tab sheets ----

TTabSheet::TTabSheet(TComponent* Owner) : TWinControl(Owner)
{
    // Hidden until its page control shows it.
    TControl::SetVisible(false);
    SetBoundsDefault(281, 165);
}

TTabSheet::~TTabSheet()
{
    // While the sheet is still whole: the page control shows the next one and forgets this one.
    SetState(csDestroying);
    // csDestroying has to be set before this call: RemovePage may lead to ChangeActivePage, which
    // skips OnHide for a sheet so marked.
    if (FPageControl) FPageControl->RemovePage(this);
}

const TPropertyTable& TTabSheet::Published()
{
    static const TPropertyTable Table = []
    {
        // The bounds come from the page control's ClientRect and PageIndex from the order of
        // insertion, so neither is stored.
        auto Never = [](const TPersistent&) { return false; };
        TPropertyTable T = TPropertyTable::Derive(TControl::Published())
                               .StoredIf("Left", Never)
                               .StoredIf("Top", Never)
                               .StoredIf("Width", Never)
                               .StoredIf("Height", Never);
        props::BorderWidth(T);
        props::Caption(T);
        props::Common(T);
        props::DoubleBuffered(T);
        props::Enabled(T);
        props::Font(T);
        T.Boolean("Highlighted", &TTabSheet::Highlighted, &TTabSheet::SetHighlighted, false)
            .Integer("ImageIndex", &TTabSheet::ImageIndex, &TTabSheet::SetImageIndex, 0)
            .String("ImageName", &TTabSheet::ImageName, &TTabSheet::ImageName)
            .Integer("PageIndex", &TTabSheet::PageIndex, &TTabSheet::SetPageIndex)
            .StoredIf("PageIndex", Never);
        props::Padding(T);
        props::ParentDoubleBuffered(T);
        props::ParentFont(T);
        props::PopupMenu(T);
        T.Boolean("TabVisible", &TTabSheet::TabVisible, &TTabSheet::SetTabVisible, true)
            .Event("OnShow", &TTabSheet::OnShow)
            .Event("OnHide", &TTabSheet::OnHide);
        props::MouseEvents(T);
        props::FocusEvents(T);
        return T;
    }();
    return Table;
}

// Goes through SetParent so that the parent and the place in the page list change together. Null
// takes the sheet off its page control.
void TTabSheet::SetPageControl(TPageControl* Value)
{
    SetParent(Value);
}

// The sheet leaves the old list first, then changes parent, then joins the new list. With a parent
// that is not a page control, or with null, FPageControl stays null. The early return matters:
// without it, setting the same parent again would move the sheet to the end of the list.
void TTabSheet::SetParent(TWinControl* Value)
{
    if (Value == Parent()) return;
    if (FPageControl) FPageControl->RemovePage(this);
    TWinControl::SetParent(Value);
    if (auto* Pages = dynamic_cast<TPageControl*>(Value)) Pages->InsertPage(this);
}

// The position among all sheets, those with hidden tabs included, or -1 without a page control.
// TPageControl::TabIndex counts visible tabs only.
int TTabSheet::PageIndex() const
{
    if (!FPageControl) return -1;
    auto& List = FPageControl->FPages;
    return static_cast<int>(std::find(List.begin(), List.end(), this) - List.begin());
}

void TTabSheet::SetPageIndex(int Value)
{
    if (!FPageControl) return;
    auto& List = FPageControl->FPages;
    Value = std::clamp(Value, 0, static_cast<int>(List.size()) - 1);
    // Value is the final position, counted after the sheet is taken out: moving A to 2 in A, B, C
    // leaves B, C and then inserts at 2, giving B, C, A. The clamp to size - 1 keeps the insert
    // position at or before the end of the shortened list.
    List.erase(std::find(List.begin(), List.end(), this));
    List.insert(List.begin() + Value, this);
    FPageControl->Changed(TChange::Pages);
}

void TTabSheet::SetTabVisible(bool Value)
{
    if (FTabVisible == Value) return;
    FTabVisible = Value;
    if (!FPageControl) return;
    FPageControl->Changed(TChange::Pages);
    // FTabVisible is already false here, so FindNextPage cannot return this sheet. With no other
    // visible tab it returns null and no sheet is active. While loading, the active page stands as
    // read.
    if (!Value && FPageControl->ActivePage() == this && !IsLoading())
        FPageControl->ChangeActivePage(FPageControl->FindNextPage(this, true));
}

void TTabSheet::SetImageIndex(int Value)
{
    if (FImageIndex == Value) return;
    FImageIndex = Value;
    if (FPageControl) FPageControl->Changed(TChange::Pages);
}

// ---- page controls ----

TPageControl::TPageControl(TComponent* Owner) : TCustomTabControl(Owner)
{
}

TPageControl::~TPageControl()
{
    // The sheets go with the base's children, after the page list: they find no page control to leave.
    for (TTabSheet* Page : FPages)
        Page->FPageControl = nullptr;
    FPages.clear();
    FActivePage = nullptr;
}

const TPropertyTable& TPageControl::Published()
{
    static const TPropertyTable Table = []
    {
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        T.Component("ActivePage", &TPageControl::ActivePage, &TPageControl::SetActivePage);
        AddTabProperties(T);
        // TabIndex is worked out from ActivePage, which this table already publishes, so it is not
        // stored.
        T.Integer("TabIndex", &TPageControl::TabIndex, &TPageControl::SetTabIndex)
            .StoredIf("TabIndex", [](const TPersistent&) { return false; });
        return T;
    }();
    return Table;
}

TTabSheet* TPageControl::Pages(int Index) const
{
    if (Index < 0 || Index >= PageCount())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    return FPages[static_cast<std::size_t>(Index)];
}

// Expects the sheet to be on no list yet, which TTabSheet::SetParent ensures, and does not check
// for duplicates. The sheet is appended but not activated, so it stays hidden until
// ChangeActivePage shows it.
void TPageControl::InsertPage(TTabSheet* Page)
{
    FPages.push_back(Page);
    Page->FPageControl = this;
    PlacePage(Page);
    Changed(TChange::Pages);
}

void TPageControl::RemovePage(TTabSheet* Page)
{
    // The next sheet shows when the active one goes; not while the page control or the form goes, when
    // no sheet is to be shown and no handler may run on what is half gone.
    auto Going = [](const TComponent* C) { return C && (C->ComponentState() & csDestroying); };
    const bool Teardown = Going(this) || Going(Owner()) || Going(Page->Owner());
    // Done while the sheet is still in FPages, since FindNextPage starts its search from the
    // sheet's place in that list.
    if (FActivePage == Page && !Teardown) ChangeActivePage(FindNextPage(Page, true));
    // Still the active page in two cases: during teardown, and when this sheet has the only
    // visible tab, because FindNextPage then returns the sheet itself and ChangeActivePage does
    // nothing. The pointer must not outlive the sheet's membership.
    if (FActivePage == Page) FActivePage = nullptr;
    FPages.erase(std::remove(FPages.begin(), FPages.end(), Page), FPages.end());
    Page->FPageControl = nullptr;
    if (!Teardown) Changed(TChange::Pages);
}

void TPageControl::PlacePage(TTabSheet* Page)
{
    Page->Place(ClientRect());
}

// Hidden sheets are resized as well, so ChangeActivePage can show any of them without placing it
// first.
void TPageControl::BoundsChanged()
{
    for (TTabSheet* Page : FPages)
        PlacePage(Page);
    TCustomTabControl::BoundsChanged();
}

// Null is allowed and leaves no sheet active; a sheet of another page control throws. A sheet
// whose tab is hidden is accepted, and TabIndex is then -1.
void TPageControl::SetActivePage(TTabSheet* Value)
{
    if (Value && Value->FPageControl != this)
        throw EInvalidOperation("Tab sheet " + Value->Name() + " is not on page control " + Name());
    ChangeActivePage(Value);
}

void TPageControl::ChangeActivePage(TTabSheet* Page)
{
    if (FActivePage == Page) return;
    TTabSheet* Old = FActivePage;
    // Set before anything is shown or fired, so that handlers reading ActivePage already see the
    // new sheet.
    FActivePage = Page;
    // The new sheet is shown before the old one is hidden, so the page area is not left empty in
    // between. The qualified call goes straight to TControl::SetVisible, past any override.
    if (Page) Page->TControl::SetVisible(true);
    if (Old && Old->FPageControl == this) Old->TControl::SetVisible(false);
    Changed(TChange::ActivePage);
    if (EventsEnabled())
    {
        // A sheet in its destructor gets no OnHide, as its handler would run on an object that is
        // half gone.
        if (Old && !(Old->ComponentState() & csDestroying)) Old->OnHide(Old);
        if (Page) Page->OnShow(Page);
    }
}

// Counts visible tabs only. With A, B and C, where B's tab is hidden and C is active, TabIndex is
// 1 while C's PageIndex is 2. No active page, or an active page with a hidden tab, gives -1.
int TPageControl::TabIndex() const
{
    int Index = 0;
    for (TTabSheet* Page : FPages)
    {
        if (Page == FActivePage) return Page->TabVisible() ? Index : -1;
        if (Page->TabVisible()) ++Index;
    }
    return -1;
}

void TPageControl::SetTabIndex(int Value)
{
    int Index = 0;
    // The count goes up only for visible tabs, because && skips Index++ for the others. With B
    // hidden in A, B, C, the value 1 picks C. A value that matches no tab falls through and leaves
    // no page active.
    for (TTabSheet* Page : FPages)
        if (Page->TabVisible() && Index++ == Value) return ChangeActivePage(Page);
    ChangeActivePage(nullptr);
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* Current, bool GoForward) const
{
    const int Count = PageCount();
    if (Count == 0) return nullptr;
    auto It = std::find(FPages.begin(), FPages.end(), Current);
    // If Current is null or not on the list, the start is chosen so that the first step lands on
    // the first page going forward and on the last going back.
    int Start = It == FPages.end() ? (GoForward ? Count - 1 : 0) : static_cast<int>(It - FPages.begin());
    for (int Step = 1; Step <= Count; ++Step)
    {
        // Walks the list as a ring. Adding Count before the second % handles negative results:
        // from 0 backwards among three pages, -1 % 3 is -1, which becomes 2.
        const int I = ((Start + (GoForward ? Step : -Step)) % Count + Count) % Count;
        TTabSheet* Page = FPages[static_cast<std::size_t>(I)];
        // Current is accepted only on the last step, when the ring is back at its start, so it is
        // returned only if it has the sole visible tab. Callers must expect to get Current back.
        if (Page->TabVisible() && (Page != Current || Step == Count)) return Page;
    }
    return nullptr;
}

// Steps as the user would, so OnChanging can refuse. Nothing happens when no other tab is visible.
void TPageControl::SelectNextPage(bool GoForward)
{
    if (TTabSheet* Page = FindNextPage(FActivePage, GoForward); Page && Page != FActivePage) UserSelect(Page);
}

// A sheet that cannot be chosen is ignored without an error. The events run in the order
// OnChanging, OnHide of the old sheet, OnShow of the new one, OnChange.
void TPageControl::UserSelect(TTabSheet* Page)
{
    if (!Page || Page->FPageControl != this || !Page->TabVisible() || Page == FActivePage) return;
    bool Allow = true;
    OnChanging(this, Allow);
    if (!Allow) return;
    ChangeActivePage(Page);
    OnChange(this);
}

// Sheets are first placed as they are inserted, when the font, tab height or tab position may not
// have been read yet. They are placed again now that ClientRect has its final values.
void TPageControl::Loaded()
{
    TCustomTabControl::Loaded();
    for (TTabSheet* Page : FPages)
        PlacePage(Page);
}

// ---- header controls ----

const TPropertyTable& THeaderSection::Published()
{
    using C = THeaderSection;
    static const TPropertyTable Table =
        TPropertyTable::Derive(TPersistent::Published())
            .Enum("Alignment", &C::Alignment, &C::Alignment, AlignmentNames, 0)
            .Boolean("AllowClick", &C::AllowClick, &C::AllowClick, true)
            .Boolean("AutoSize", &C::AutoSize, &C::AutoSize, false)
            .Integer("ImageIndex", &C::ImageIndex, &C::ImageIndex, -1)
            .Integer("MaxWidth", &C::MaxWidth, &C::MaxWidth, 10000)
            .Integer("MinWidth", &C::MinWidth, &C::MinWidth, 0)
            .Enum("Style", &C::Style, &C::Style, HeaderSectionStyleNames, 0)
            .String("Text", &C::Text, &C::Text)
            .Integer("Width", &C::Width, &C::Width, 50);
    return Table;
}

THeaderControl::THeaderControl(TComponent* Owner) : TWinControl(Owner), FSections(this)
{
    SetBoundsDefault(170, 17);
    // The table in Published() names alTop as the default of Align, so the two must stay the same.
    SetAlign(TAlign::alTop);
    FSections.OnChange = [this] { Changed(TChange::Sections); };
}

const TPropertyTable& THeaderControl::Published()
{
    static const TPropertyTable Table = []
    {
        using C = THeaderControl;
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Align(T, TAlign::alTop);
        props::Common(T);
        props::BorderWidth(T);
        props::DoubleBuffered(T);
        props::Enabled(T);
        props::Font(T);
        T.Boolean("HotTrack", &C::HotTrack, &C::SetHotTrack, false)
            .Component("Images", &C::Images, &C::SetImages);
        props::ParentFont(T);
        props::PopupMenu(T);
        T.Enum("Style", &C::Style, &C::SetStyle, HeaderStyleNames, 0);
        props::Visible(T);
        T.Event("OnSectionClick", &C::OnSectionClick);
        props::MouseEvents(T);
        return T;
    }();
    return Table;
}

void THeaderControl::SetImages(TCustomImageList* Value)
{
    FImages = Value;
}

// The sections are a collection with no entry in Published(), so they are read and written here,
// after what the base class defines.
void THeaderControl::DefineProperties(TFiler& Filer)
{
    TWinControl::DefineProperties(Filer);
    FSections.DefineProperty(Filer, "Sections");
}

} // namespace rtl
