#pragma once
// Controls as a model that works without a window system. The model is the source of truth: setters
// change the model and tell the control's peer (Backend.h), if it has one; what the user does comes
// back through the User... methods, which change the model and fire the events.
//
// Alignment: a parent lays out its aligned children inside its client area, top ones first, then
// bottom, left, right and finally client ones; among controls of one alignment the one nearer the
// edge goes first (top: smaller Top; bottom: larger bottom edge; left: smaller Left; right: larger right
// edge; ties in child order). Hidden controls take no room and are not moved. In a 400 x 300 parent:
// a top control 50 high gets (0, 0, 400, 50), a bottom one 30 high (0, 270, 400, 30), a client one the rest.
//
// A parent destroys its child controls with itself (whoever owns them); a control destroyed first leaves
// its parent.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <korvane/platform/components/Classes.h>
#include <korvane/platform/components/ComponentLink.h>
#include <korvane/platform/controls/Backend.h>
#include <korvane/platform/controls/ControlParts.h>
#include <korvane/platform/controls/Graphics.h>
#include <korvane/platform/runtime/CompactString.h>

namespace rtl
{

class TWinControl;
class TCustomForm;
class TPopupMenu;
class TCustomAction;

enum class TAlign : std::uint8_t
{
    alNone,
    alTop,
    alBottom,
    alLeft,
    alRight,
    alClient,
    alCustom // placed by the parent's own code; the layout leaves it where it is
};
inline constexpr const char* AlignNames[] = {"alNone",  "alTop",    "alBottom", "alLeft",
                                             "alRight", "alClient", "alCustom"};

enum class TAlignment : std::uint8_t
{
    taLeftJustify,
    taRightJustify,
    taCenter
};
inline constexpr const char* AlignmentNames[] = {"taLeftJustify", "taRightJustify", "taCenter"};

struct TRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};

// Keys and shift states as the classic platform numbers them.
using Word = std::uint16_t;
using TShiftState = std::uint8_t;
constexpr TShiftState ssShift = 1 << 0;
constexpr TShiftState ssAlt = 1 << 1;
constexpr TShiftState ssCtrl = 1 << 2;
constexpr Word VK_BACK = 8;
constexpr Word VK_TAB = 9;
constexpr Word VK_RETURN = 13;
constexpr Word VK_ESCAPE = 27;
constexpr Word VK_SPACE = 32;
constexpr Word VK_END = 35;
constexpr Word VK_HOME = 36;
constexpr Word VK_LEFT = 37;
constexpr Word VK_UP = 38;
constexpr Word VK_RIGHT = 39;
constexpr Word VK_DOWN = 40;
constexpr Word VK_INSERT = 45;
constexpr Word VK_DELETE = 46;
constexpr Word VK_F1 = 112;

// A handler may change Key (e.g. to 0) to tell the control that the key was handled.
using TKeyEvent = TEvent<TObject*, Word&, TShiftState>;
using TKeyPressEvent = TEvent<TObject*, char32_t&>;

class TControl : public TComponent
{
    RTL_CLASS(TControl)
    // The byte-sized fields first, where they fill the tail of the component's own fields.
    TAlign FAlign = TAlign::alNone;
    bool FVisible = true;
    bool FEnabled = true;
    bool FParentFont = true;
    bool FSyncingFont = false;
    bool FParentColor = false;
    std::uint8_t FExplicitRead = 0; // which of the rare part's Explicit bounds the file gave
    bool FWindowed =
        false; // what a cast to a windowed control says now: from its constructor to its destructor

  public:
    explicit TControl(TComponent* Owner);
    ~TControl() override;
    static const TPropertyTable& Published(); // Left, Top, Width, Height

    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* Value);
    // The form this control sits on (the top-most parent, when it is a form), or null.
    TCustomForm* ParentForm() const;

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
    void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
    void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
    void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    TRect BoundsRect() const { return {FLeft, FTop, FLeft + FWidth, FTop + FHeight}; }
    // The area children are laid out in, in this control's coordinates.
    virtual TRect ClientRect() const { return {0, 0, FWidth, FHeight}; }

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign Value);
    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool Value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool Value);
    // Visible and enabled, and so is every parent up to the top.
    bool Showing() const;

    // Caption and Text are one string, as on the classic platform; classes publish one of the names.
    virtual std::string Text() const { return FText.str(); }
    virtual void SetText(const std::string& Value);
    std::string Caption() const { return Text(); }
    void SetCaption(const std::string& Value) { SetText(Value); }

    // Font and colour follow the parent's while ParentFont / ParentColor are true; setting them clears that.
    // Controls whose font is the default share one; taking the font to change it gives the control its own.
    TFont& Font() { return FFont ? *FFont : OwnFont(); }
    const TFont& Font() const { return FFont ? *FFont : DefaultFont(); }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool Value);

    TPopupMenu* PopupMenu() const { return FRare ? FRare->PopupMenu.Get() : nullptr; }
    void SetPopupMenu(TPopupMenu* Value);
    const std::string& Hint() const { return FRare ? FRare->Hint : NoText(); }
    void SetHint(const std::string& Value);

    // A validation message shown at the control (the Qt backend draws a red frame with the message as
    // its tooltip); empty for none. Not published. It goes when the control's content changes (text,
    // check state, chosen item), by the user or in code.
    const std::string& Mark() const { return FRare ? FRare->Mark : NoText(); }
    void SetMark(const std::string& Value);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnResize;
    // Mouse, drag and context events are kept by method name; the model does not raise them. Few
    // controls bind any, so they live out of line in the rare part, made when one is taken to be set.
    struct TPointerEvents
    {
        TNotifyEvent OnMouseDown;
        TNotifyEvent OnMouseMove;
        TNotifyEvent OnMouseUp;
        TNotifyEvent OnMouseEnter;
        TNotifyEvent OnMouseLeave;
        TNotifyEvent OnMouseWheel;
        TNotifyEvent OnContextPopup;
        TNotifyEvent OnDragDrop;
        TNotifyEvent OnDragOver;
        TNotifyEvent OnStartDrag;
        TNotifyEvent OnEndDrag;
        // Kept as read: docking, activation by the mouse, the wheel's directions, gestures, and what
        // windowed containers tell of their own layout.
        TNotifyEvent OnStartDock;
        TNotifyEvent OnEndDock;
        TNotifyEvent OnMouseActivate;
        TNotifyEvent OnMouseWheelDown;
        TNotifyEvent OnMouseWheelUp;
        TNotifyEvent OnGesture;
        TNotifyEvent OnDockDrop;
        TNotifyEvent OnDockOver;
        TNotifyEvent OnGetSiteInfo;
        TNotifyEvent OnUnDock;
        TNotifyEvent OnCanResize;
        TNotifyEvent OnConstrainedResize;
        TNotifyEvent OnAlignInsertBefore;
        TNotifyEvent OnAlignPosition;
    };
    // The events as they are, unassigned when never taken.
    const TPointerEvents& PointerEvents() const;
    TPointerEvents& PointerEvents();

    // Kept as read and written back (ControlParts.h); layout goes by Align, Margins and Padding. Most
    // controls keep every default, so the settings live out of line once one differs.
    TAnchors Anchors() const { return Parts().Anchors; }
    void SetAnchors(TAnchors Value) { SetPart(&TControlParts::Anchors, Value); }
    // Taking one of the part objects to change it gives the control its rare part; until then every
    // part is at its default and the objects are not written (HasOwnParts).
    TSizeConstraints& Constraints() { return Rare().Constraints; }
    TMargins& Margins() { return Rare().Margins; }
    TPadding& Padding() { return Rare().Padding; }
    // The parts as they are, without making them (the defaults when never taken).
    const TMargins& MarginsOrDefault() const;
    const TPadding& PaddingOrDefault() const;
    TTouchManager& Touch() { return Rare().Touch; }
    bool HasOwnParts() const { return FRare && FRare->PartsTaken; }
    const TControlParts& Parts() const { return FRare ? FRare->Parts : DefaultParts(); }
    TCursor Cursor() const { return Parts().Cursor; }
    void SetCursor(TCursor Value) { SetPart(&TControlParts::Cursor, Value); }
    bool ShowHint() const { return Parts().ShowHint; }
    void SetShowHint(bool Value)
    {
        SetPart(&TControlParts::ShowHint, Value);
        SetPart(&TControlParts::ParentShowHint, false);
    }
    bool ParentShowHint() const { return Parts().ParentShowHint; }
    void SetParentShowHint(bool Value) { SetPart(&TControlParts::ParentShowHint, Value); }
    bool AlignWithMargins() const { return Parts().AlignWithMargins; }
    void SetAlignWithMargins(bool Value) { SetPart(&TControlParts::AlignWithMargins, Value); }
    bool Ctl3D() const { return Parts().Ctl3D; }
    void SetCtl3D(bool Value) { SetPart(&TControlParts::Ctl3D, Value); }
    bool ParentCtl3D() const { return Parts().ParentCtl3D; }
    void SetParentCtl3D(bool Value) { SetPart(&TControlParts::ParentCtl3D, Value); }
    bool DoubleBuffered() const { return Parts().DoubleBuffered; }
    void SetDoubleBuffered(bool Value) { SetPart(&TControlParts::DoubleBuffered, Value); }
    bool ParentDoubleBuffered() const { return Parts().ParentDoubleBuffered; }
    void SetParentDoubleBuffered(bool Value) { SetPart(&TControlParts::ParentDoubleBuffered, Value); }
    bool ParentBackground() const { return Parts().ParentBackground; }
    void SetParentBackground(bool Value) { SetPart(&TControlParts::ParentBackground, Value); }
    int BorderWidth() const { return Parts().BorderWidth; }
    void SetBorderWidth(int Value) { SetPart(&TControlParts::BorderWidth, Value); }
    TBiDiMode BiDiMode() const { return Parts().BiDiMode; }
    void SetBiDiMode(TBiDiMode Value) { SetPart(&TControlParts::BiDiMode, Value); }
    bool ParentBiDiMode() const { return Parts().ParentBiDiMode; }
    void SetParentBiDiMode(bool Value) { SetPart(&TControlParts::ParentBiDiMode, Value); }
    TCursor DragCursor() const { return Parts().DragCursor; }
    void SetDragCursor(TCursor Value) { SetPart(&TControlParts::DragCursor, Value); }
    TDragKind DragKind() const { return Parts().DragKind; }
    void SetDragKind(TDragKind Value) { SetPart(&TControlParts::DragKind, Value); }
    TDragMode DragMode() const { return Parts().DragMode; }
    void SetDragMode(TDragMode Value) { SetPart(&TControlParts::DragMode, Value); }
    TStyleElements StyleElements() const { return Parts().StyleElements; }
    void SetStyleElements(TStyleElements Value) { SetPart(&TControlParts::StyleElements, Value); }
    int HelpContext() const { return Parts().HelpContext; }
    void SetHelpContext(int Value) { SetPart(&TControlParts::HelpContext, Value); }
    const std::string& HelpKeyword() const { return Parts().HelpKeyword; }
    void SetHelpKeyword(const std::string& Value) { SetPart(&TControlParts::HelpKeyword, Value); }
    // The action whose caption, hint and state the control shows; cleared when the action goes.
    TCustomAction* Action() const { return FRare ? FRare->Action.Get() : nullptr; }
    void SetAction(TCustomAction* Value);
    // What the file left out of the linked action's caption and hint comes from the action (once loaded).
    void ActionLoaded();
    // Bounds before alignment or scaling moved the control, as newer form files record them.
    void DefineProperties(TFiler& Filer) override;

    // What the user did (reported by a peer or the test helpers). Click fires OnClick.
    virtual void UserClick();
    virtual void UserDblClick();
    virtual void Click();
    void DblClick() { OnDblClick(this); }

    // The window system's side of the control; null under the headless backend or before its form is shown.
    TControlPeer* Peer() const { return FPeer.get(); }
    // Asks the active backend for peers for this control (and its children) where they are missing.
    virtual void CreatePeers();

    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* Value) override;
    void Loaded() override;

  protected:
    // Tells the peer that a published property changed.
    void Changed(TChange What);
    // A setter's whole work for a plain field: stores a different value and tells the peer. False, with
    // nothing done, when the value is the same.
    template <class TField, class TValue> bool SetAndNotify(TField& Field, TValue&& Value, TChange What)
    {
        if (Field == Value) return false;
        Field = std::forward<TValue>(Value);
        Changed(What);
        return true;
    }
    // Events fire only once the control is loaded and not going away.
    bool EventsEnabled() const { return !(ComponentState() & (csLoading | csReading | csDestroying)); }
    // The parent lays its aligned children out again.
    void RequestAlign();
    virtual void TextChanged() {}
    // The content changed: a mark about the old content no longer holds.
    void ContentChanged()
    {
        if (FRare && !FRare->Mark.empty()) SetMark(std::string());
    }
    void SetTextField(std::string_view Value) { FText = Value; }
    void SetColorDefault(TColor Value, bool ParentColorDefault)
    {
        FColor = Value;
        FParentColor = ParentColorDefault;
    }
    void SetBoundsDefault(int AWidth, int AHeight)
    {
        FWidth = AWidth;
        FHeight = AHeight;
    }
    friend class TWinControl;
    void ParentFontChanged();
    void ParentColorChanged();
    void SetBoundsCore(int ALeft, int ATop, int AWidth, int AHeight); // no realignment of the parent
    virtual void BoundsChanged() {}

  private:
    TWinControl* FParent = nullptr;
    TShortText FText;             // short texts in place: edits' texts are mostly short and each their own
    std::unique_ptr<TFont> FFont; // null while the font is the default
    std::unique_ptr<TControlPeer> FPeer;
    // What few controls set: a form of thousands of edits keeps none of it.
    struct TRare
    {
        std::string Hint;
        std::string Mark;
        TControlParts Parts;
        TComponentLink<TCustomAction> Action;
        TComponentLink<TPopupMenu> PopupMenu;
        int Explicit[4] = {0, 0, 0, 0};
        std::vector<int> DesignSize; // of windowed controls
        TSizeConstraints Constraints;
        TMargins Margins;
        TPadding Padding;
        TTouchManager Touch;
        TPointerEvents Events;
        // Made for more than the popup menu and the pointer events, which leave the parts unwritten.
        bool PartsTaken = false;
        bool IsControl = false; // the designer's flag, read and written back only
    };
    std::unique_ptr<TRare> FRare;
    // Last: the windowed control's first fields can share the alignment of these.
    int FParentSlot = -1; // in the parent's list of controls
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    TColor FColor = clBtnFace;

    TRare& Rare();
    TRare& RareBlock(); // without counting as parts taken
    TFont& OwnFont();
    static const TFont& DefaultFont();
    static const std::string& NoText();
    static const TControlParts& DefaultParts();
    // A part set to its default needs no rare part.
    template <class V, class A> void SetPart(V TControlParts::*Field, A&& Value)
    {
        if (!FRare && DefaultParts().*Field == Value) return;
        Rare().Parts.*Field = std::forward<A>(Value);
    }
};

// A control that does not take the focus (labels, splitters).
class TGraphicControl : public TControl
{
    RTL_CLASS(TGraphicControl)
  public:
    using TControl::TControl;
};

// A control that can hold child controls and take the focus.
class TWinControl : public TControl
{
    RTL_CLASS(TWinControl)
  public:
    explicit TWinControl(TComponent* Owner);
    ~TWinControl() override;

    int ControlCount() const { return FChildren ? FChildren->Controls.Count() : 0; }
    TControl* Controls(int Index) const;
    // Only SetParent calls these.
    void InsertControl(TControl* Control);
    void RemoveControl(TControl* Control);
    bool ContainsControl(const TControl* Control) const; // Control is this or inside it

    // Lays the aligned children out (skipped while loading; done again once loaded).
    void Realign();

    // Can take the focus: sits on a form, and it and every parent below that form are visible and
    // enabled. The form need not be shown.
    bool CanFocus() const;
    // EInvalidOperation when the control cannot take the focus.
    void SetFocus();
    bool Focused() const;
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool Value);
    // Position among the parent's windowed children in tab order; -1 without a parent.
    int TabOrder() const;
    void SetTabOrder(int Value);
    // This control's windowed descendants in tab order, depth first.
    void GetTabOrderList(std::vector<TWinControl*>& List) const;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;
    // The client size the anchored children were designed for, kept as read (the defined DesignSize).
    void DefineProperties(TFiler& Filer) override;

    // Key presses and focus changes as the user causes them.
    virtual void UserKeyDown(Word Key, TShiftState Shift);
    virtual void UserKeyUp(Word Key, TShiftState Shift);
    virtual void DoEnter();
    virtual void DoExit();

    void CreatePeers() override;
    // Children owned by Root, in child order; a form adds its non-visual components after them.
    void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;
    void Loaded() override;

  protected:
    void BoundsChanged() override { Realign(); }
    void SetTabStopDefault(bool Value) { FTabStop = Value; }
    void FixupTabList();
    void AlignControls();

  private:
    friend class TControl;
    // Children in insertion order and the windowed ones in tab order; most controls have none.
    struct TChildren;
    std::unique_ptr<TChildren> FChildren;
    int FTabSlot = -1;          // in the parent's tab list
    int FTabOrder = -1;         // while loading: the value read, applied once loaded
    bool FTabOrderRead = false; // the form file gave it
    bool FTabStop = false;
    bool FAligning = false;
    struct TChildren
    {
        TSlotList<TControl, &TControl::FParentSlot> Controls;
        TSlotList<TWinControl, &TWinControl::FTabSlot> TabList;
        // Children read with this control whose Loaded is still to come: it aligns them once, after the last.
        int Loading = 0;
    };
    const TChildren& Kids() const;
    TChildren& EnsureKids();
};

// A windowed control that draws itself (the base of group boxes and panels).
class TCustomControl : public TWinControl
{
    RTL_CLASS(TCustomControl)
  public:
    using TWinControl::TWinControl;
};

class EInvalidOperation : public Exception
{
    using Exception::Exception;
};

} // namespace rtl
