/*
 * Holds the settings and event slots of a tray icon as public data, with no drawing or window
 * system call in the class body. The icon is a member held by value, while the image list and the
 * popup menu are separate components, kept in TComponentLink members and set through their Set
 * methods.
 */
#pragma once
// The tray icon: an icon in the notification area, with its hint, balloon and popup menu.
#include <string>

#include <korvane/platform/controls/ImgList.h>
#include <korvane/platform/controls/Menus.h>
#include <korvane/platform/controls/Pictures.h>

namespace rtl
{

enum class TBalloonFlags : std::uint8_t
{
    bfNone,
    bfInfo,
    bfWarning,
    bfError
};
// Entries stand in the order of the TBalloonFlags enumerators, so a value can index its own name:
// bfWarning is 2 and entry 2 is "bfWarning".
inline constexpr const char* BalloonFlagsNames[] = {"bfNone", "bfInfo", "bfWarning", "bfError"};

class TTrayIcon : public TComponent
{
    RTL_CLASS(TTrayIcon)
  public:
    using TComponent::TComponent;
    static const TPropertyTable& Published();
    TIcon& Icon() { return FIcon; }
    TCustomImageList* Icons() const { return FIcons; }
    void SetIcons(TCustomImageList* Value);
    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* Value);

    bool Animate = false;
    int AnimateInterval = 1000;
    TBalloonFlags BalloonFlags = TBalloonFlags::bfNone;
    std::string BalloonHint;
    int BalloonTimeout = 3000;
    std::string BalloonTitle;
    std::string Hint;
    int IconIndex = 0;
    bool Visible = false;
    TNotifyEvent OnBalloonClick;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnAnimate;

  private:
    TIcon FIcon;
    TComponentLink<TCustomImageList> FIcons;
    TComponentLink<TPopupMenu> FPopupMenu;
};

} // namespace rtl
