#pragma once
// Forms, data modules, frames and the screen.
//
// Showing: Show makes a form visible (the backend shows it and creates its peers) and fires OnShow.
// ShowModal shows it and runs the backend's modal loop until the form closes: setting ModalResult (a
// button with a ModalResult, or Close, which sets mrCancel) asks to close; the loop then runs
// OnCloseQuery and OnClose, and a refused close (CanClose false or caNone) clears ModalResult again.
// Close on a modeless form runs OnCloseQuery, then OnClose with caHide, and acts on the close action
// (caHide hides, caFree frees the form at the next ProcessMessages, caNone keeps it open).
//
// Outer and client size: the frame around the client area is 8 pixels wide and 27 high for sizeable
// borders and tool windows, 29 high for dialog and single borders, nothing for bsNone; so a dialog
// whose outer height is 236 has a client height of 207.
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/Controls.h>
#include <korvane/platform/controls/Dialogs.h>
#include <korvane/platform/controls/Menus.h>
#include <korvane/platform/controls/Pictures.h>

namespace rtl
{

enum class TFormBorderStyle : std::uint8_t
{
    bsNone,
    bsSingle,
    bsSizeable,
    bsDialog,
    bsToolWindow,
    bsSizeToolWin
};
inline constexpr const char* FormBorderStyleNames[] = {"bsNone",   "bsSingle",     "bsSizeable",
                                                       "bsDialog", "bsToolWindow", "bsSizeToolWin"};

using TBorderIcons = std::uint8_t;
constexpr TBorderIcons biSystemMenu = 1 << 0;
constexpr TBorderIcons biMinimize = 1 << 1;
constexpr TBorderIcons biMaximize = 1 << 2;
constexpr TBorderIcons biHelp = 1 << 3;
inline constexpr const char* BorderIconNames[] = {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"};

enum class TPosition : std::uint8_t
{
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};
inline constexpr const char* PositionNames[] = {"poDesigned",        "poDefault",        "poDefaultPosOnly",
                                                "poDefaultSizeOnly", "poScreenCenter",   "poDesktopCenter",
                                                "poMainFormCenter",  "poOwnerFormCenter"};

enum class TCloseAction : std::uint8_t
{
    caNone,
    caHide,
    caFree,
    caMinimize
};

using TCloseEvent = TEvent<TObject*, TCloseAction&>;
using TCloseQueryEvent = TEvent<TObject*, bool&>;

class TCustomForm : public TWinControl
{
    RTL_CLASS(TCustomForm)
  public:
    explicit TCustomForm(TComponent* Owner);
    ~TCustomForm() override;
    static const TPropertyTable& Published();

    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value);
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons Value);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition Value);
    int ClientWidth() const { return Width() - FrameWidth(); }
    int ClientHeight() const { return Height() - FrameHeight(); }
    void SetClientWidth(int Value);
    void SetClientHeight(int Value);
    TRect ClientRect() const override { return {0, 0, ClientWidth(), ClientHeight()}; }
    int FrameWidth() const;
    int FrameHeight() const;

    // The control that has (or will get, when the form is shown) the focus.
    TWinControl* ActiveControl() const { return FActiveControl; }
    void SetActiveControl(TWinControl* Value);

    void SetVisible(bool Value) override;
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // EInvalidOperation for a form that is already visible.
    int ShowModal();
    void Close();
    // Runs OnCloseQuery; true when the form may close.
    virtual bool CloseQuery();
    // Frees the form at the next ProcessMessages, when none of its handlers is running any more.
    void Release();

    int ModalResult() const { return FModalResult; }
    void SetModalResult(int Value) { FModalResult = Value; }
    bool Modal() const { return FModal; }

    // Kept as read; the model does not act on them.
    bool AlphaBlend = false;
    int AlphaBlendValue = 255;
    bool DockSite = false;
    bool TransparentColor = false;
    TColor TransparentColorValue = clBlack;
    bool UseDockManager = false;
    bool AutoScroll = true;
    bool AutoSize = false;
    int DefaultMonitor = 3; // dmActiveForm
    int FormStyle = 0;      // fsNormal
    std::string HelpFile;
    bool KeyPreview = false;
    bool Scaled = true;
    bool ScreenSnap = false;
    int SnapBuffer = 10;
    int WindowState = 0;         // wsNormal
    std::uint8_t PopupMode = 0;  // pmNone
    std::uint8_t PrintScale = 1; // poProportional
    TGlassFrame GlassFrame;
    TControlScrollBar HorzScrollBar;
    TControlScrollBar VertScrollBar;
    TIcon Icon;
    TMainMenu* Menu() const { return FMenu; }
    // Kept as read: the menu items a child window list and embedded objects' verbs go under, and the
    // form a pop-up form stays above.
    TMenuItem* WindowMenu() const { return FWindowMenu; }
    void SetWindowMenu(TMenuItem* Value) { FWindowMenu = Value; }
    TMenuItem* ObjectMenuItem() const { return FObjectMenuItem; }
    void SetObjectMenuItem(TMenuItem* Value) { FObjectMenuItem = Value; }
    TCustomForm* PopupParent() const { return FPopupParent; }
    void SetPopupParent(TCustomForm* Value) { FPopupParent = Value; }
    void SetMenu(TMainMenu* Value);

    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnPaint;
    TNotifyEvent OnShortCut;
    TNotifyEvent OnHelp;
    TNotifyEvent OnAfterMonitorDpiChanged;
    TNotifyEvent OnBeforeMonitorDpiChanged;
    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

    // For backends' modal loops: processes a pending ModalResult (close query, OnClose); true when the
    // modal loop is over.
    bool ModalStep();
    bool ModalEnded() const { return FModalEnded; }

    // Focus moves inside the form: OnExit of the controls left, OnEnter of the controls entered.
    void FocusControl(TWinControl* Control);
    // A control leaves the form (removed or destroyed): it loses the focus without events.
    void ControlRemoving(TControl* Control);
    // The next control in tab order after Current that can take the focus and is a tab stop.
    TWinControl* FindNextControl(TWinControl* Current, bool Forward = true) const;

    void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;
    void DefineProperties(TFiler& Filer) override;
    void Loaded() override;

    bool OldCreateOrder() const { return FOldCreateOrder; }
    void SetOldCreateOrder(bool Value) { FOldCreateOrder = Value; }
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int Value)
    {
        FPixelsPerInch = Value;
        FPixelsPerInchStored = true;
    }

  protected:
    // Reads this form's layout from form file text embedded in the program, binding the events to the
    // methods registered with RegisterMethod, then fires OnCreate. EReadError when the text is wrong.
    void LoadLayout(std::string_view Text, const TReadOptions& Options = {});
    virtual void DoShow() { OnShow(this); }
    virtual void DoClose(TCloseAction& Action) { OnClose(this, Action); }

  private:
    friend class TScreen;
    void SetFormBounds(int AWidth, int AHeight);
    void ApplyPosition();
    void ShowCore();
    void HideCore();
    void CloseModal();

    TComponentLink<TMainMenu> FMenu;
    TComponentLink<TMenuItem> FWindowMenu;
    TComponentLink<TMenuItem> FObjectMenuItem;
    TComponentLink<TCustomForm> FPopupParent;
    TFormBorderStyle FBorderStyle = TFormBorderStyle::bsSizeable;
    TBorderIcons FBorderIcons = biSystemMenu | biMinimize | biMaximize;
    TPosition FPosition = TPosition::poDesigned;
    TComponentLink<TWinControl> FActiveControl;
    int FModalResult = mrNone;
    bool FModal = false;
    bool FModalEnded = false;
    bool FShown = false;
    bool FClientSizeStored = false;
    // The frame a form read by its outer size was designed with, as its aligned children show it
    // (-1: the border style's own).
    int FReadFrameWidth = -1;
    int FReadFrameHeight = -1;
    void TakeFrameFromChildren();
    bool FOuterSizeRead = false; // Width or Height came from a form file
    int OuterWidth() const { return Width(); }
    int OuterHeight() const { return Height(); }
    void ReadOuterWidth(int Value);
    void ReadOuterHeight(int Value);
    bool FVisibleAfterLoad = false;
    bool FOldCreateOrder = false;
    int FPixelsPerInch = 96;
    bool FPixelsPerInchStored = false;
    int FTextHeight = 0;
};

class TForm : public TCustomForm
{
    RTL_CLASS(TForm)
  public:
    using TCustomForm::TCustomForm;
};

// An owner of non-visual components that is not a form.
class TDataModule : public TComponent
{
    RTL_CLASS(TDataModule)
  public:
    using TComponent::TComponent;
    static const TPropertyTable& Published();
    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    bool OldCreateOrder() const { return FOldCreateOrder; }
    void SetOldCreateOrder(bool Value) { FOldCreateOrder = Value; }
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int Value) { FPixelsPerInch = Value, FPixelsPerInchStored = true; }
    void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;
    // The designer's size and scroll offsets of the module's window, kept as read.
    void DefineProperties(TFiler& Filer) override;

  protected:
    void LoadLayout(std::string_view Text, const TReadOptions& Options = {});

  private:
    bool FOldCreateOrder = false;
    bool FPixelsPerInchStored = false;
    int FPixelsPerInch = 96;
    int FDesign[4] = {0, 0, 0, 0}; // Height, HorizontalOffset, VerticalOffset, Width
    std::uint8_t FDesignRead = 0;
};

// A windowed control that owns controls of its own; not a form.
class TCustomFrame : public TWinControl
{
    RTL_CLASS(TCustomFrame)
  public:
    explicit TCustomFrame(TComponent* Owner);
    void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;
    // Kept as read.
    bool AutoScroll = true;
    bool AutoSize = false;
    bool DockSite = false;
    TControlScrollBar HorzScrollBar;
    TControlScrollBar VertScrollBar;
};

class TFrame : public TCustomFrame
{
    RTL_CLASS(TFrame)
  public:
    using TCustomFrame::TCustomFrame;
    static const TPropertyTable& Published();
    // A frame's own file has it as its root, without a parent: the tab order written there is kept as
    // read; in a parent it is the parent's tab order.
    int FrameTabOrder() const { return Parent() ? TabOrder() : FRootTabOrder; }
    void SetFrameTabOrder(int Value)
    {
        if (!Parent()) FRootTabOrder = Value;
        SetTabOrder(Value);
    }

  private:
    int FRootTabOrder = -1;
};

// The screen forms are placed on, and the forms that exist. Backends may set the size.
// Every form of the process. The list is locked, since forms may be made and freed on several threads
// at once (each its own forms); walking it while other threads do so is for the user-interface thread
// to arrange.
class TScreen
{
  public:
    int Width = 1280;
    int Height = 1024;
    int FormCount() const
    {
        const std::lock_guard<std::mutex> Hold(FLock);
        return static_cast<int>(FForms.size());
    }
    TCustomForm* Forms(int Index) const
    {
        const std::lock_guard<std::mutex> Hold(FLock);
        return FForms.at(static_cast<std::size_t>(Index));
    }

  private:
    friend class TCustomForm;
    mutable std::mutex FLock;
    std::vector<TCustomForm*> FForms;
};
TScreen& Screen();

// Does what the message loop does between events: ends the innermost modal loop whose ModalResult was
// set, and frees released forms. The test helpers call it after every user action. Modal forms and
// Release belong to one thread, the user-interface thread.
void ProcessMessages();

} // namespace rtl
