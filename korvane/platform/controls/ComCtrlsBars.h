#pragma once
// Bars and small common controls: the status bar with its panels, progress and track bars, the up-down
// arrows that step an associated edit, the hot-key box and the animation.
#include <string>

#include <korvane/platform/controls/Collections.h>
#include <korvane/platform/controls/StdCtrls.h>

namespace rtl
{

enum class TStatusPanelBevel : std::uint8_t
{
    pbNone,
    pbLowered,
    pbRaised
};
inline constexpr const char* StatusPanelBevelNames[] = {"pbNone", "pbLowered", "pbRaised"};
enum class TStatusPanelStyle : std::uint8_t
{
    psText,
    psOwnerDraw
};
inline constexpr const char* StatusPanelStyleNames[] = {"psText", "psOwnerDraw"};

class TStatusPanel : public TCollectionItem
{
    RTL_CLASS(TStatusPanel)
  public:
    static const TPropertyTable& Published();
    TAlignment Alignment = TAlignment::taLeftJustify;
    TStatusPanelBevel Bevel = TStatusPanelBevel::pbLowered;
    TStatusPanelStyle Style = TStatusPanelStyle::psText;
    std::string Text;
    int Width = 50;
};

class TStatusBar : public TWinControl
{
    RTL_CLASS(TStatusBar)
  public:
    explicit TStatusBar(TComponent* Owner);
    static const TPropertyTable& Published();
    TOwnedCollection<TStatusPanel>& Panels() { return FPanels; }
    const TOwnedCollection<TStatusPanel>& Panels() const { return FPanels; }
    // One text over the whole bar instead of the panels.
    bool SimplePanel() const { return FSimplePanel; }
    void SetSimplePanel(bool Value);
    const std::string& SimpleText() const { return FSimpleText; }
    void SetSimpleText(const std::string& Value);
    bool SizeGrip() const { return FSizeGrip; }
    void SetSizeGrip(bool Value);
    // Sets a panel's text and tells the peer (items do not tell by themselves).
    void SetPanelText(int Index, const std::string& Text);
    void DefineProperties(TFiler& Filer) override;

    bool AutoHint = false;
    bool UseSystemFont = true;
    TNotifyEvent OnHint;
    TNotifyEvent OnCreatePanelClass;
    TNotifyEvent OnDrawPanel;

  private:
    TOwnedCollection<TStatusPanel> FPanels;
    bool FSimplePanel = false;
    bool FSizeGrip = true;
    std::string FSimpleText;
};

enum class TProgressBarOrientation : std::uint8_t
{
    pbHorizontal,
    pbVertical
};
inline constexpr const char* ProgressBarOrientationNames[] = {"pbHorizontal", "pbVertical"};
enum class TProgressBarStyle : std::uint8_t
{
    pbstNormal,
    pbstMarquee
};
inline constexpr const char* ProgressBarStyleNames[] = {"pbstNormal", "pbstMarquee"};
enum class TProgressBarState : std::uint8_t
{
    pbsNormal,
    pbsError,
    pbsPaused
};
inline constexpr const char* ProgressBarStateNames[] = {"pbsNormal", "pbsError", "pbsPaused"};

// A range with a position, shared by progress bars, track bars and up-down arrows. Setting Min or Max
// keeps Position inside; while loading the values stand as read (Max may come after Position).
class TRangeControl : public TWinControl
{
    RTL_CLASS(TRangeControl)
  public:
    using TWinControl::TWinControl;
    int Min() const { return FMin; }
    void SetMin(int Value);
    int Max() const { return FMax; }
    void SetMax(int Value);
    int Position() const { return FPosition; }
    void SetPosition(int Value);
    TNotifyEvent OnChange;
    void Loaded() override;

  protected:
    void SetRangeDefault(int AMin, int AMax)
    {
        FMin = AMin;
        FMax = AMax;
    }
    virtual void PositionChanged() {}

  private:
    void Clamp();
    int FMin = 0;
    int FMax = 100;
    int FPosition = 0;
};

class TProgressBar : public TRangeControl
{
    RTL_CLASS(TProgressBar)
  public:
    explicit TProgressBar(TComponent* Owner);
    static const TPropertyTable& Published();
    void StepIt() { SetPosition(Position() + Step); }

    TProgressBarOrientation Orientation = TProgressBarOrientation::pbHorizontal;
    TProgressBarStyle Style = TProgressBarStyle::pbstNormal;
    TProgressBarState State = TProgressBarState::pbsNormal;
    bool Smooth = false;
    bool SmoothReverse = false;
    int Step = 10;
    int MarqueeInterval = 10;
    TColor BarColor = clDefault;
    TColor BackgroundColor = clDefault;
};

enum class TTrackBarOrientation : std::uint8_t
{
    trHorizontal,
    trVertical
};
inline constexpr const char* TrackBarOrientationNames[] = {"trHorizontal", "trVertical"};
enum class TTickMark : std::uint8_t
{
    tmBottomRight,
    tmTopLeft,
    tmBoth
};
inline constexpr const char* TickMarkNames[] = {"tmBottomRight", "tmTopLeft", "tmBoth"};
enum class TTickStyle : std::uint8_t
{
    tsNone,
    tsAuto,
    tsManual
};
inline constexpr const char* TickStyleNames[] = {"tsNone", "tsAuto", "tsManual"};

class TTrackBar : public TRangeControl
{
    RTL_CLASS(TTrackBar)
  public:
    explicit TTrackBar(TComponent* Owner);
    static const TPropertyTable& Published();
    std::uint8_t PositionToolTip = 0; // ptNone; kept as read
    TTrackBarOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TTrackBarOrientation Value);
    // The user moved the slider: Position changes and OnChange fires.
    void UserSetPosition(int Value);

    int Frequency = 1;
    int LineSize = 1;
    int PageSize = 2;
    int SelEnd = 0;
    int SelStart = 0;
    bool ShowSelRange = true;
    bool SliderVisible = true;
    int ThumbLength = 20;
    TTickMark TickMarks = TTickMark::tmBottomRight;
    TTickStyle TickStyle = TTickStyle::tsAuto;

  private:
    TTrackBarOrientation FOrientation = TTrackBarOrientation::trHorizontal;
};

enum class TUDAlignButton : std::uint8_t
{
    udLeft,
    udRight
};
inline constexpr const char* UDAlignButtonNames[] = {"udLeft", "udRight"};
enum class TUDOrientation : std::uint8_t
{
    udHorizontal,
    udVertical
};
inline constexpr const char* UDOrientationNames[] = {"udHorizontal", "udVertical"};
enum class TUDBtnType : std::uint8_t
{
    btNext,
    btPrev
};

// Arrows that step Position between Min and Max by Increment (Wrap: past one end to the other). With an
// Associate (an edit) the arrows sit at its side, and each step writes the position into the edit's
// text, read back first when the user typed a number there. A read-only or disabled edit is stepped
// too, as the classic control does.
class TUpDown : public TRangeControl
{
    RTL_CLASS(TUpDown)
  public:
    explicit TUpDown(TComponent* Owner);
    static const TPropertyTable& Published();
    TWinControl* Associate() const { return FAssociate; }
    void SetAssociate(TWinControl* Value);
    TUDOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TUDOrientation Value);
    // The position as the associate shows it ("1,234" with Thousands).
    std::string PositionText() const;
    // The user pressed an arrow (Up: towards Max): OnChanging may refuse, then OnClick fires.
    void UserStep(bool Up);
    void Loaded() override;

    TUDAlignButton AlignButton = TUDAlignButton::udRight;
    bool ArrowKeys = true;
    int Increment = 1;
    bool Thousands = true;
    bool Wrap = false;
    TEvent<TObject*, TUDBtnType> OnClickButton; // published as OnClick
    TEvent<TObject*, bool&> OnChanging;

  protected:
    void PositionChanged() override;

  private:
    void UpdateAssociate();
    void PlaceBesideAssociate();
    TComponentLink<TWinControl> FAssociate;
    TUDOrientation FOrientation = TUDOrientation::udVertical;
};

using THKModifiers = std::uint8_t;
inline constexpr const char* HKModifierNames[] = {"hkShift", "hkCtrl", "hkAlt", "hkExt"};
using THKInvalidKeys = std::uint8_t;
inline constexpr const char* HKInvalidKeyNames[] = {
    "hcNone", "hcShift", "hcCtrl", "hcAlt", "hcShiftCtrl", "hcShiftAlt", "hcCtrlAlt", "hcShiftCtrlAlt"};

// A box that shows a key combination; HotKey is a classic short cut (key plus scShift/scCtrl/scAlt).
class THotKey : public TWinControl
{
    RTL_CLASS(THotKey)
  public:
    explicit THotKey(TComponent* Owner);
    static const TPropertyTable& Published();
    int HotKey() const { return FHotKey; }
    void SetHotKey(int Value);

    bool AutoSize = true;
    THKInvalidKeys InvalidKeys = 0x3; // [hcNone, hcShift]
    THKModifiers Modifiers = 0x4;     // [hkAlt]
    TNotifyEvent OnChange;

  private:
    int FHotKey = 0x8041; // Alt+A
};

enum class TCommonAVI : std::uint8_t
{
    aviNone,
    aviFindFolder,
    aviFindFile,
    aviFindComputer,
    aviCopyFiles,
    aviCopyFile,
    aviRecycleFile,
    aviEmptyRecycle,
    aviDeleteFile
};
inline constexpr const char* CommonAVINames[] = {"aviNone",         "aviFindFolder",   "aviFindFile",
                                                 "aviFindComputer", "aviCopyFiles",    "aviCopyFile",
                                                 "aviRecycleFile",  "aviEmptyRecycle", "aviDeleteFile"};

class TAnimate : public TWinControl
{
    RTL_CLASS(TAnimate)
  public:
    explicit TAnimate(TComponent* Owner);
    static const TPropertyTable& Published();
    bool Active = false;
    bool AutoSize = true;
    bool Center = true;
    TCommonAVI CommonAVI = TCommonAVI::aviNone;
    std::string FileName;
    int Repetitions = 0;
    int StartFrame = 1;
    int StopFrame = 0;
    bool Timers = false;
    bool Transparent = true;
    TNotifyEvent OnOpen;
    TNotifyEvent OnClose;
    TNotifyEvent OnStart;
    TNotifyEvent OnStop;
};

} // namespace rtl
