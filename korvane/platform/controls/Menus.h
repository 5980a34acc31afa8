#pragma once
// Menus: items nested in items, written nested in the form file. A menu item linked to an action shows
// the action's caption (and is not written with a caption of its own while it shows it); a click runs
// the item's OnClick, or else the action.
#include <string>
#include <vector>

#include <korvane/platform/components/Classes.h>
#include <korvane/platform/components/ComponentLink.h>
#include <korvane/platform/controls/Graphics.h>

namespace rtl
{

class TCustomAction;
class TMenu;
class TCustomImageList;

class TMenuItem : public TComponent
{
    RTL_CLASS(TMenuItem)
  public:
    explicit TMenuItem(TComponent* Owner);
    ~TMenuItem() override; // destroys its sub-items
    static const TPropertyTable& Published();

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value) { FCaption = Value; }
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value) { FChecked = Value; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }
    TCustomAction* Action() const { return FAction; }
    void SetAction(TCustomAction* Value);

    int Count() const { return static_cast<int>(FItems.size()); }
    TMenuItem* Items(int Index) const { return FItems.at(static_cast<std::size_t>(Index)); }
    TMenuItem* ParentItem() const { return FParentItem; }
    void Add(TMenuItem* Item); // a sub-item; this item destroys it with itself
    void Remove(TMenuItem* Item);
    // The menu this item belongs to (through its parents), or null.
    TMenu* Menu() const;
    // The image list of the sub-items' ImageIndex (the menu's when not set); cleared when it goes.
    TCustomImageList* SubMenuImages() const { return FSubMenuImages; }
    void SetSubMenuImages(TCustomImageList* Value);

    // Kept as read; short cuts are classic key codes (scCtrl + 'S' is 16467).
    bool AutoCheck = false;
    std::uint8_t AutoHotkeys = 2;       // maParent
    std::uint8_t AutoLineReduction = 2; // maParent
    int HelpContext = 0;
    TBitmap Bitmap;
    std::uint8_t Break = 0; // mbNone
    bool Default = false;
    int GroupIndex = 0;
    std::string Hint;
    int ImageIndex = -1;
    std::string ImageName;
    bool RadioItem = false;
    int ShortCut = 0;
    TNotifyEvent OnAdvancedDrawItem;
    TNotifyEvent OnDrawItem;
    TNotifyEvent OnMeasureItem;

    TNotifyEvent OnClick;
    // The user chose the item: nothing when disabled.
    void Click();

    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* Value) override;
    void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;

  private:
    friend class TMenu;
    std::string FCaption;
    bool FChecked = false;
    bool FEnabled = true;
    bool FVisible = true;
    TComponentLink<TCustomAction> FAction;
    TComponentLink<TCustomImageList> FSubMenuImages;
    std::vector<TMenuItem*> FItems; // destroyed with this item
    TMenuItem* FParentItem = nullptr;
    TMenu* FMenu = nullptr; // set on a menu's root item
};

class TMenu : public TComponent
{
    RTL_CLASS(TMenu)
  public:
    explicit TMenu(TComponent* Owner);
    ~TMenu() override;
    // The invisible root item; the menu's items are its sub-items.
    TMenuItem& Items() { return *FItems; }
    const TMenuItem& Items() const { return *FItems; }
    void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;
    // The pictures of the items' ImageIndex; cleared when the list goes.
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);

    // Kept as read.
    std::uint8_t AutoHotkeys = 0;       // maAutomatic
    std::uint8_t AutoLineReduction = 0; // maAutomatic
    bool OwnerDraw = false;
    std::uint8_t BiDiMode = 0; // bdLeftToRight
    bool ParentBiDiMode = true;
    TNotifyEvent OnChange;

  protected:
    static void AddMenuProperties(TPropertyTable& T);

  private:
    TMenuItem* FItems;
    TComponentLink<TCustomImageList> FImages;
};

class TPopupMenu : public TMenu
{
    RTL_CLASS(TPopupMenu)
  public:
    using TMenu::TMenu;
    static const TPropertyTable& Published();
    std::uint8_t Alignment = 0; // paLeft
    bool AutoPopup = true;
    std::uint8_t TrackButton = 1; // tbRightButton
    int HelpContext = 0;
    std::uint8_t MenuAnimation = 0; // []
    TNotifyEvent OnClose;
    // The control the menu was last opened on.
    TComponent* PopupComponent() const { return FPopupComponent; }
    void SetPopupComponent(TComponent* Value) { FPopupComponent = Value; }
    TNotifyEvent OnPopup;
    // The menu opens (the user asked for it on PopupComponent); fires OnPopup.
    void Popup(int X, int Y);

  private:
    TComponent* FPopupComponent = nullptr;
};

class TMainMenu : public TMenu
{
    RTL_CLASS(TMainMenu)
  public:
    using TMenu::TMenu;
    static const TPropertyTable& Published();
    // Kept as read: whether a child form's menu merges into this one.
    bool AutoMerge = false;
};

} // namespace rtl
