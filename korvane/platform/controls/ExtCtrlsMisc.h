#pragma once
// The timer, the tray icon, the balloon hint and the link label. The model runs no timer: a backend
// or a test calls UserTimer to play one interval.
#include <string>

#include <korvane/platform/controls/ImgList.h>
#include <korvane/platform/controls/Menus.h>
#include <korvane/platform/controls/Pictures.h>
#include <korvane/platform/controls/StdCtrls.h>

namespace rtl
{

class TTimer : public TComponent
{
    RTL_CLASS(TTimer)
  public:
    using TComponent::TComponent;
    static const TPropertyTable& Published();
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }
    int Interval() const { return FInterval; }
    void SetInterval(int Value) { FInterval = Value; }
    // One interval passed: OnTimer fires when enabled.
    void UserTimer();
    TNotifyEvent OnTimer;

  private:
    bool FEnabled = true;
    int FInterval = 1000;
};

enum class TBalloonFlags : std::uint8_t
{
    bfNone,
    bfInfo,
    bfWarning,
    bfError
};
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

enum class TBalloonHintStyle : std::uint8_t
{
    bhsBalloon,
    bhsStandard
};
inline constexpr const char* BalloonHintStyleNames[] = {"bhsBalloon", "bhsStandard"};

class TBalloonHint : public TComponent
{
    RTL_CLASS(TBalloonHint)
  public:
    using TComponent::TComponent;
    static const TPropertyTable& Published();
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);

    int Delay = 500;
    std::string Description;
    int HideAfter = -1;
    int ImageIndex = -1;
    TBalloonHintStyle Style = TBalloonHintStyle::bhsBalloon;
    std::string Title;

  private:
    TComponentLink<TCustomImageList> FImages;
};

// A label whose caption holds links as <a href="...">text</a>; the model keeps the markup.
class TLinkLabel : public TWinControl
{
    RTL_CLASS(TLinkLabel)
  public:
    explicit TLinkLabel(TComponent* Owner);
    static const TPropertyTable& Published();
    // The caption as shown, without the link markup.
    std::string PlainCaption() const;

    TAlignment Alignment = TAlignment::taLeftJustify;
    bool AutoSize = true;
    bool UseVisualStyle = false;
    TEvent<TObject*, const std::string&> OnLinkClick;
};

} // namespace rtl
