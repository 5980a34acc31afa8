/*
 * Keeps menus as trees of items and publishes their properties to the form reader and writer. Each
 * menu holds one hidden root item, and the visible items hang below it, linked down through FItems
 * and up through FParentItem. Add and Remove change both links together, which lets destructors,
 * Menu() and the streaming overrides rely on them. Items read from a form arrive through
 * SetParentComponent, and GetChildren hands them out again for writing. An item and its action
 * also point at each other, so SetAction has to keep the action's client list in step.
 */
#include <korvane/platform/controls/Menus.h>

#include <algorithm>

#include <korvane/platform/components/Properties.h>
#include <korvane/platform/controls/ActnList.h>
#include <korvane/platform/controls/ControlParts.h>
#include <korvane/platform/controls/ImgList.h>

namespace rtl
{

namespace
{
// The stored number is the index into these arrays, so their order must match the defaults below:
// 2 in MenuAutoFlagNames is maParent for an item, 0 is maAutomatic for a menu.
constexpr const char* MenuBreakNames[] = {"mbNone", "mbBreak", "mbBarBreak"};
constexpr const char* MenuAutoFlagNames[] = {"maAutomatic", "maManual", "maParent"};
constexpr const char* PopupAlignmentNames[] = {"paLeft", "paRight", "paCenter"};
constexpr const char* MenuAnimationNames[] = {"maLeftToRight", "maRightToLeft", "maTopToBottom",
                                              "maBottomToTop", "maNone"};
constexpr const char* TrackButtonNames[] = {"tbLeftButton", "tbRightButton"};
} // namespace

RTL_IMPLEMENT_COMPONENT_PUBLISHED(TMenuItem, TComponent)
RTL_IMPLEMENT_ABSTRACT(TMenu, TComponent)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TPopupMenu, TMenu)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TMainMenu, TMenu)

TMenuItem::TMenuItem(TComponent* Owner) : TComponent(Owner)
{
}

TMenuItem::~TMenuItem()
{
    SetState(csDestroying);
    // Each deleted sub-item calls Remove on this item from its own destructor, which shortens
    // FItems and so ends the loop. A plain walk over the vector would break as it shrinks.
    while (!FItems.empty())
        delete FItems.back();
    // Takes this item out of the action's client list, which would otherwise keep a pointer to a
    // destroyed item.
    SetAction(nullptr);
    // A menu's root has no parent and skips this; a sub-item deleted on its own leaves no dangling
    // entry behind.
    if (FParentItem) FParentItem->Remove(this);
}

const TPropertyTable& TMenuItem::Published()
{
    static const TPropertyTable Table =
        TPropertyTable::Derive(TComponent::Published())
            .Component("Action", &TMenuItem::Action, &TMenuItem::SetAction)
            .String("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption)
            .StoredIf("Caption",
                      [](const TPersistent& P)
                      {
                          const auto& Item = static_cast<const TMenuItem&>(P);
                          // With an action captioned "Save", an item showing "Save" fails this
                          // test and one showing "Save all" passes; without an action the test
                          // holds for any caption.
                          return !Item.Action() || Item.Caption() != Item.Action()->Caption();
                      })
            .Boolean("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked, false)
            .Boolean("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled, true)
            .Boolean("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible, true)
            .Boolean("AutoCheck", &TMenuItem::AutoCheck, &TMenuItem::AutoCheck, false)
            .Enum("AutoHotkeys", &TMenuItem::AutoHotkeys, &TMenuItem::AutoHotkeys, MenuAutoFlagNames, 2)
            .Enum("AutoLineReduction", &TMenuItem::AutoLineReduction, &TMenuItem::AutoLineReduction,
                  MenuAutoFlagNames, 2)
            .Object("Bitmap", &TMenuItem::Bitmap)
            .Enum("Break", &TMenuItem::Break, &TMenuItem::Break, MenuBreakNames, 0)
            .Boolean("Default", &TMenuItem::Default, &TMenuItem::Default, false)
            .Integer("GroupIndex", &TMenuItem::GroupIndex, &TMenuItem::GroupIndex, 0)
            .Integer("HelpContext", &TMenuItem::HelpContext, &TMenuItem::HelpContext, 0)
            .String("Hint", &TMenuItem::Hint, &TMenuItem::Hint)
            .Integer("ImageIndex", &TMenuItem::ImageIndex, &TMenuItem::ImageIndex, -1)
            .String("ImageName", &TMenuItem::ImageName, &TMenuItem::ImageName)
            .Boolean("RadioItem", &TMenuItem::RadioItem, &TMenuItem::RadioItem, false)
            .Integer("ShortCut", &TMenuItem::ShortCut, &TMenuItem::ShortCut, 0)
            .Component("SubMenuImages", &TMenuItem::SubMenuImages, &TMenuItem::SetSubMenuImages)
            .Event("OnClick", &TMenuItem::OnClick)
            .Event("OnAdvancedDrawItem", &TMenuItem::OnAdvancedDrawItem)
            .Event("OnDrawItem", &TMenuItem::OnDrawItem)
            .Event("OnMeasureItem", &TMenuItem::OnMeasureItem);
    return Table;
}

void TMenuItem::SetSubMenuImages(TCustomImageList* Value)
{
    FSubMenuImages = Value;
}

void TMenuItem::SetAction(TCustomAction* Value)
{
    // Setting the same action again must stop here, or the item would enter the client list twice.
    if (FAction == Value) return;
    if (FAction)
    {
        // The old action is reachable only through FAction, so the item leaves its list before the
        // link is overwritten.
        auto& Clients = FAction->FClients;
        Clients.erase(std::remove(Clients.begin(), Clients.end(), this), Clients.end());
    }
    // Null just unlinks: the caption last taken from the action stays on the item.
    FAction = Value;
    if (FAction)
    {
        FAction->FClients.push_back(this);
        // A caption read from the form file stays, as the classic action link keeps it while loading.
        if (!IsLoading() || FCaption.empty()) FCaption = FAction->Caption();
    }
}

void TMenuItem::Add(TMenuItem* Item)
{
    // Adding an item to the parent it already has keeps its place; it does not move to the end.
    if (!Item || Item->FParentItem == this) return;
    // An item may sit in one FItems list only, since each parent deletes what its list holds.
    if (Item->FParentItem) Item->FParentItem->Remove(Item);
    FItems.push_back(Item);
    Item->FParentItem = this;
}

// Detaches without deleting, so after a direct call the item no longer dies with this one.
void TMenuItem::Remove(TMenuItem* Item)
{
    auto It = std::find(FItems.begin(), FItems.end(), Item);
    // An item that is not a direct sub-item, or null, is never dereferenced and changes nothing.
    if (It == FItems.end()) return;
    FItems.erase(It);
    Item->FParentItem = nullptr;
}

TMenu* TMenuItem::Menu() const
{
    // Only a root item has FMenu set, so the climb goes to the top; a tree not attached to a menu
    // ends at an item whose FMenu is null.
    const TMenuItem* Top = this;
    while (Top->FParentItem)
        Top = Top->FParentItem;
    return Top->FMenu;
}

void TMenuItem::Click()
{
    // Looks at this item's own flag only, not at those of its parents.
    if (!FEnabled) return;
    if (OnClick.Assigned())
        OnClick(this);
    else if (FAction)
        FAction->Execute();
}

TComponent* TMenuItem::GetParentComponent() const
{
    // The root stays hidden from streaming: a top-level item names the menu as its parent, a
    // deeper one names its parent item.
    if (FParentItem && FParentItem->FMenu) return FParentItem->FMenu;
    return FParentItem;
}

void TMenuItem::SetParentComponent(TComponent* Value)
{
    // Mirrors GetParentComponent, putting the item under the root when given a menu. A null or any
    // other component leaves the present parent as it is.
    if (auto* Menu = dynamic_cast<TMenu*>(Value))
        Menu->Items().Add(this);
    else if (auto* Item = dynamic_cast<TMenuItem*>(Value))
        Item->Add(this);
}

void TMenuItem::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root)
{
    // Reports direct sub-items only, and just those owned by Root. Proc must not add or remove
    // items here, as that would upset the running loop.
    for (TMenuItem* Item : FItems)
        if (Item->Owner() == Root) Proc(Item);
}

// The root gets no owner, so the menu's destructor is what frees it.
TMenu::TMenu(TComponent* Owner) : TComponent(Owner), FItems(new TMenuItem(nullptr))
{
    FItems->FMenu = this;
}

TMenu::~TMenu()
{
    // Frees the whole tree through the item destructors. An item deleted earlier has already
    // removed itself from its parent, so it is not freed twice.
    delete FItems;
}

void TMenu::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root)
{
    FItems->GetChildren(Proc, Root);
}

void TMenu::AddMenuProperties(TPropertyTable& T)
{
    // TMenu has no table of its own, so both concrete menus append these shared entries to theirs.
    T.Enum("AutoHotkeys", &TMenu::AutoHotkeys, &TMenu::AutoHotkeys, MenuAutoFlagNames, 0)
        .Enum("AutoLineReduction", &TMenu::AutoLineReduction, &TMenu::AutoLineReduction, MenuAutoFlagNames, 0)
        .Component("Images", &TMenu::Images, &TMenu::SetImages)
        .Boolean("OwnerDraw", &TMenu::OwnerDraw, &TMenu::OwnerDraw, false)
        .Enum("BiDiMode", &TMenu::BiDiMode, &TMenu::BiDiMode, BiDiModeNames, 0)
        .Boolean("ParentBiDiMode", &TMenu::ParentBiDiMode, &TMenu::ParentBiDiMode, true)
        .Event("OnChange", &TMenu::OnChange);
}

void TMenu::SetImages(TCustomImageList* Value)
{
    FImages = Value;
}

const TPropertyTable& TPopupMenu::Published()
{
    // The table is built in a local first, because AddMenuProperties needs one it can change; the
    // finished table is then kept for the life of the program.
    static const TPropertyTable Table = []
    {
        TPropertyTable T =
            TPropertyTable::Derive(TComponent::Published())
                .Enum("Alignment", &TPopupMenu::Alignment, &TPopupMenu::Alignment, PopupAlignmentNames, 0)
                .Boolean("AutoPopup", &TPopupMenu::AutoPopup, &TPopupMenu::AutoPopup, true)
                .Enum("TrackButton", &TPopupMenu::TrackButton, &TPopupMenu::TrackButton, TrackButtonNames, 1);
        AddMenuProperties(T);
        T.Integer("HelpContext", &TPopupMenu::HelpContext, &TPopupMenu::HelpContext, 0)
            .Set("MenuAnimation", &TPopupMenu::MenuAnimation, &TPopupMenu::MenuAnimation, MenuAnimationNames,
                 0)
            .Event("OnClose", &TPopupMenu::OnClose)
            .Event("OnPopup", &TPopupMenu::OnPopup);
        return T;
    }();
    return Table;
}

const TPropertyTable& TMainMenu::Published()
{
    static const TPropertyTable Table = []
    {
        TPropertyTable T = TPropertyTable::Derive(TComponent::Published());
        AddMenuProperties(T);
        T.Boolean("AutoMerge", &TMainMenu::AutoMerge, &TMainMenu::AutoMerge, false);
        return T;
    }();
    return Table;
}

void TPopupMenu::Popup(int /*X*/, int /*Y*/)
{
    // The coordinates play no part here. A caller whose handler reads PopupComponent must set it
    // before this call.
    OnPopup(this);
}

} // namespace rtl
