/*
 * Implements a status bar, the controls that hold a position in a range, a hot key box and an
 * animation box, with the property tables they publish. The setters return at once on an equal
 * value, else store it and call Changed. The range controls share one path: limits and steps end
 * in SetPosition, which clamps, notifies and lets TUpDown copy the number into its associate.
 * While a form loads, clamping and that copying wait, since values arrive one by one; Loaded then
 * applies the limits and places the up-down.
 */
#include <korvane/platform/controls/ComCtrlsBars.h>

#include <algorithm>

#include <korvane/platform/controls/CommonProps_p.h>
#include <korvane/platform/runtime/FormatSettings.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace rtl
{

RTL_IMPLEMENT_ABSTRACT_PUBLISHED(TStatusPanel, TCollectionItem)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TStatusBar, TWinControl)
RTL_IMPLEMENT_ABSTRACT(TRangeControl, TWinControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TProgressBar, TRangeControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TTrackBar, TRangeControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TUpDown, TRangeControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(THotKey, TWinControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TAnimate, TWinControl)

namespace
{
// What the simple windowed controls here publish besides their own properties.
void AddWinBasics(TPropertyTable& T, bool TabStopDefault)
{
    props::Align(T);
    props::CommonWin(T);
    props::Enabled(T);
    props::PopupMenu(T);
    props::TabOrder(T);
    props::TabStop(T, TabStopDefault);
    props::Visible(T);
    props::MouseEvents(T);
    props::FocusEvents(T);
}

// The limits and Position are added to each range control's table through here, because those
// tables start from TControl's. Only Max's default differs between them.
void AddRange(TPropertyTable& T, int MaxDefault)
{
    T.Integer("Max", &TRangeControl::Max, &TRangeControl::SetMax, MaxDefault)
        .Integer("Min", &TRangeControl::Min, &TRangeControl::SetMin, 0)
        .Integer("Position", &TRangeControl::Position, &TRangeControl::SetPosition, 0);
}
} // namespace

// ---- status bars ----

const TPropertyTable& TStatusPanel::Published()
{
    using C = TStatusPanel;
    // The panel's properties are plain members, so assigning one tells no one; SetPanelText is the
    // way to change a text and have the bar report it.
    static const TPropertyTable Table =
        TPropertyTable::Derive(TPersistent::Published())
            .Enum("Alignment", &C::Alignment, &C::Alignment, AlignmentNames, 0)
            .Enum("Bevel", &C::Bevel, &C::Bevel, StatusPanelBevelNames, 1)
            .Enum("Style", &C::Style, &C::Style, StatusPanelStyleNames, 0)
            .String("Text", &C::Text, &C::Text)
            .Integer("Width", &C::Width, &C::Width, 50);
    return Table;
}

TStatusBar::TStatusBar(TComponent* Owner) : TWinControl(Owner), FPanels(this)
{
    SetBoundsDefault(150, 19);
    // Agrees with the alBottom default that the table below gives Align; the two have to change
    // together.
    SetAlign(TAlign::alBottom);
    FPanels.OnChange = [this] { Changed(TChange::Panels); };
}

const TPropertyTable& TStatusBar::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TStatusBar;
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Align(T, TAlign::alBottom);
        T.Boolean("AutoHint", &C::AutoHint, &C::AutoHint, false);
        props::BorderWidth(T);
        props::Color(T, clBtnFace);
        props::Common(T);
        props::DoubleBuffered(T);
        props::Enabled(T);
        props::Font(T);
        props::ParentColor(T, false);
        props::ParentFont(T);
        props::PopupMenu(T);
        T.Boolean("SimplePanel", &C::SimplePanel, &C::SetSimplePanel, false)
            .String("SimpleText", &C::SimpleText, &C::SetSimpleText)
            .Boolean("SizeGrip", &C::SizeGrip, &C::SetSizeGrip, true)
            .Boolean("UseSystemFont", &C::UseSystemFont, &C::UseSystemFont, true);
        props::Visible(T);
        T.Event("OnHint", &C::OnHint)
            .Event("OnCreatePanelClass", &C::OnCreatePanelClass)
            .Event("OnDrawPanel", &C::OnDrawPanel);
        props::ParentDoubleBuffered(T);
        props::MouseEvents(T);
        return T;
    }();
    return Table;
}

void TStatusBar::SetSimplePanel(bool Value)
{
    if (FSimplePanel == Value) return;
    FSimplePanel = Value;
    Changed(TChange::SimplePanel);
}

void TStatusBar::SetSimpleText(const std::string& Value)
{
    if (FSimpleText == Value) return;
    FSimpleText = Value;
    Changed(TChange::SimpleText);
}

void TStatusBar::SetSizeGrip(bool Value)
{
    if (FSizeGrip == Value) return;
    FSizeGrip = Value;
    Changed(TChange::SizeGrip);
}

void TStatusBar::SetPanelText(int Index, const std::string& Text)
{
    TStatusPanel& Panel = FPanels[Index];
    if (Panel.Text == Text) return;
    Panel.Text = Text;
    Changed(TChange::Panels);
}

void TStatusBar::DefineProperties(TFiler& Filer)
{
    TWinControl::DefineProperties(Filer);
    // Panels is not in the published table; it reaches the stream as a defined property, after
    // those of the base class.
    FPanels.DefineProperty(Filer, "Panels");
}

// ---- ranges ----

void TRangeControl::SetMin(int Value)
{
    if (FMin == Value) return;
    FMin = Value;
    // The position is brought into range before Min is reported, so listeners hear of Position
    // first. Raising Min from 0 to 10 with Position 5 and Max 100 moves Position to 10, then
    // announces Min.
    Clamp();
    Changed(TChange::Min);
}

void TRangeControl::SetMax(int Value)
{
    if (FMax == Value) return;
    FMax = Value;
    Clamp();
    Changed(TChange::Max);
}

void TRangeControl::SetPosition(int Value)
{
    // Ordering the limits lets a control whose Min exceeds its Max still clamp, as std::clamp
    // needs low not above high: Min 10, Max 0 and Value 15 give 10. While loading, the value is
    // kept raw because the limits may come later; 150 would otherwise be cut to 100 before a Max
    // of 200 is read.
    if (!IsLoading()) Value = std::clamp(Value, std::min(FMin, FMax), std::max(FMin, FMax));
    if (FPosition == Value) return;
    FPosition = Value;
    Changed(TChange::Position);
    // The up-down's associate is updated before OnChange runs, so a handler sees both in step.
    PositionChanged();
    if (EventsEnabled()) OnChange(this);
}

void TRangeControl::Clamp()
{
    if (IsLoading()) return;
    SetPosition(FPosition);
}

void TRangeControl::Loaded()
{
    TWinControl::Loaded();
    // Both limits are known now, so the raw position read from the form is clamped here.
    SetPosition(FPosition);
}

// ---- progress bars ----

TProgressBar::TProgressBar(TComponent* Owner) : TRangeControl(Owner)
{
    SetBoundsDefault(150, 16);
}

const TPropertyTable& TProgressBar::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TProgressBar;
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        T.Integer("BackgroundColor", &C::BackgroundColor, &C::BackgroundColor, clDefault)
            .Idents("BackgroundColor", ColorToIdent, IdentToColor)
            .Integer("BarColor", &C::BarColor, &C::BarColor, clDefault)
            .Idents("BarColor", ColorToIdent, IdentToColor)
            .Integer("MarqueeInterval", &C::MarqueeInterval, &C::MarqueeInterval, 10);
        AddRange(T, 100);
        T.Enum("Orientation", &C::Orientation, &C::Orientation, ProgressBarOrientationNames, 0)
            .Boolean("Smooth", &C::Smooth, &C::Smooth, false)
            .Boolean("SmoothReverse", &C::SmoothReverse, &C::SmoothReverse, false)
            .Enum("State", &C::State, &C::State, ProgressBarStateNames, 0)
            .Integer("Step", &C::Step, &C::Step, 10)
            .Enum("Style", &C::Style, &C::Style, ProgressBarStyleNames, 0);
        AddWinBasics(T, false);
        return T;
    }();
    return Table;
}

// ---- track bars ----

TTrackBar::TTrackBar(TComponent* Owner) : TRangeControl(Owner)
{
    // The same 10 is given to AddRange below; constructor and table have to state the same
    // default.
    SetRangeDefault(0, 10);
    SetBoundsDefault(150, 45);
    SetTabStopDefault(true);
}

const TPropertyTable& TTrackBar::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TTrackBar;
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        T.Integer("Frequency", &C::Frequency, &C::Frequency, 1)
            .Integer("LineSize", &C::LineSize, &C::LineSize, 1);
        AddRange(T, 10);
        T.Enum("Orientation", &C::Orientation, &C::SetOrientation, TrackBarOrientationNames, 0)
            .Integer("PageSize", &C::PageSize, &C::PageSize, 2)
            .Integer("SelEnd", &C::SelEnd, &C::SelEnd, 0)
            .Integer("SelStart", &C::SelStart, &C::SelStart, 0)
            .Boolean("ShowSelRange", &C::ShowSelRange, &C::ShowSelRange, true)
            .Boolean("SliderVisible", &C::SliderVisible, &C::SliderVisible, true)
            .Integer("ThumbLength", &C::ThumbLength, &C::ThumbLength, 20)
            .Enum("TickMarks", &C::TickMarks, &C::TickMarks, TickMarkNames, 0)
            .Enum("TickStyle", &C::TickStyle, &C::TickStyle, TickStyleNames, 1);
        // Static, so the names outlast the lambda that builds the table. Their order has to follow
        // the enum, as a name's place is its ordinal.
        static constexpr const char* PositionToolTipNames[] = {"ptNone", "ptTop", "ptLeft", "ptBottom",
                                                               "ptRight"};
        T.Enum("PositionToolTip", &C::PositionToolTip, &C::PositionToolTip, PositionToolTipNames, 0);
        AddWinBasics(T, true);
        T.Event("OnChange", &C::OnChange);
        return T;
    }();
    return Table;
}

void TTrackBar::SetOrientation(TTrackBarOrientation Value)
{
    if (FOrientation == Value) return;
    FOrientation = Value;
    Changed(TChange::Orientation);
}

void TTrackBar::UserSetPosition(int Value)
{
    SetPosition(Value);
}

// ---- up-down arrows ----

TUpDown::TUpDown(TComponent* Owner) : TRangeControl(Owner)
{
    SetBoundsDefault(17, 25);
}

const TPropertyTable& TUpDown::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TUpDown;
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        T.Enum("AlignButton", &C::AlignButton, &C::AlignButton, UDAlignButtonNames, 1)
            .Boolean("ArrowKeys", &C::ArrowKeys, &C::ArrowKeys, true)
            .Component("Associate", &C::Associate, &C::SetAssociate)
            .Integer("Increment", &C::Increment, &C::Increment, 1);
        AddRange(T, 100);
        T.Enum("Orientation", &C::Orientation, &C::SetOrientation, UDOrientationNames, 1)
            .Boolean("Thousands", &C::Thousands, &C::Thousands, true)
            .Boolean("Wrap", &C::Wrap, &C::Wrap, false);
        AddWinBasics(T, false);
        T.Event("OnChanging", &C::OnChanging).Event("OnClick", &C::OnClickButton);
        return T;
    }();
    return Table;
}

void TUpDown::SetAssociate(TWinControl* Value)
{
    if (FAssociate == Value) return;
    // Otherwise UpdateAssociate would write the position into the control's own text.
    if (Value == this) throw EInvalidOperation("An up-down control cannot be its own associate");
    FAssociate = Value;
    Changed(TChange::Associate);
    // During loading the associate's bounds and parent may not be set yet; Loaded does the
    // placing.
    if (!IsLoading())
    {
        PlaceBesideAssociate();
        UpdateAssociate();
    }
}

void TUpDown::SetOrientation(TUDOrientation Value)
{
    if (FOrientation == Value) return;
    FOrientation = Value;
    Changed(TChange::Orientation);
}

std::string TUpDown::PositionText() const
{
    // Widened to 64 bits before the sign is dropped, because the smallest 32-bit value has no
    // positive counterpart in 32 bits. The sign goes back on at the end, so no separator can
    // follow it directly.
    std::string Digits = IntToStr(Position() < 0 ? -static_cast<std::int64_t>(Position()) : Position());
    // Works from the right, so inserted separators do not shift the places still to come. With a
    // comma, 1234567 gets one at 4 and then at 1, giving 1,234,567; 123 starts at 0 and gets none.
    if (Thousands)
        for (int I = static_cast<int>(Digits.size()) - 3; I > 0; I -= 3)
            Digits.insert(static_cast<std::size_t>(I), 1, FormatSettings().ThousandSeparator);
    return Position() < 0 ? "-" + Digits : Digits;
}

void TUpDown::UserStep(bool Up)
{
    // A number the user typed into the associate is where the step starts.
    if (FAssociate)
    {
        // Separators are removed first so that 1,500 reads as 1500. Text that is no number leaves
        // Position alone, and a number outside the range is clamped.
        std::string Text = FAssociate->Text();
        Text.erase(std::remove(Text.begin(), Text.end(), FormatSettings().ThousandSeparator), Text.end());
        std::int32_t Typed = 0;
        if (TryStrToInt(Text, Typed)) SetPosition(Typed);
    }
    bool Allow = true;
    // Asked after the typed number is taken over, so a refusal stops the step but keeps that
    // number.
    OnChanging(this, Allow);
    if (!Allow) return;
    int Next = Position() + (Up ? Increment : -Increment);
    // With limits 0 and 100 and a step of 1, going up from 100 gives 101 and wraps to 0, and going
    // down from 0 gives -1 and wraps to 100. Without Wrap, SetPosition holds the value at the
    // limit.
    if (Wrap && Next > Max()) Next = Min();
    if (Wrap && Next < Min()) Next = Max();
    SetPosition(Next);
    // Needed even after SetPosition, which does nothing when the position stays the same. With
    // Wrap off, Position and Max at 100 and 250 typed, a step up changes nothing, and this line
    // puts 100 back in the text.
    UpdateAssociate();
    OnClickButton(this, Up ? TUDBtnType::btNext : TUDBtnType::btPrev);
}

void TUpDown::PositionChanged()
{
    if (!IsLoading()) UpdateAssociate();
}

void TUpDown::UpdateAssociate()
{
    if (FAssociate) FAssociate->SetText(PositionText());
}

void TUpDown::PlaceBesideAssociate()
{
    // Left and Top count from the parent, so they can be borrowed only from a control with the
    // same parent.
    if (!FAssociate || FAssociate->Parent() != Parent()) return;
    // For an associate at Left 40 with Width 100 and an up-down 17 wide, the right side gives 140
    // and the left side 23.
    const int L = AlignButton == TUDAlignButton::udRight ? FAssociate->Left() + FAssociate->Width()
                                                         : FAssociate->Left() - Width();
    SetBounds(L, FAssociate->Top(), Width(), FAssociate->Height());
}

void TUpDown::Loaded()
{
    // The associate's text stays as read: only a later change of Position writes it.
    TRangeControl::Loaded();
    PlaceBesideAssociate();
}

// ---- hot keys ----

THotKey::THotKey(TComponent* Owner) : TWinControl(Owner)
{
    SetBoundsDefault(121, 19);
    SetTabStopDefault(true);
}

const TPropertyTable& THotKey::Published()
{
    static const TPropertyTable Table = []
    {
        using C = THotKey;
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        // Set defaults are masks over the name lists: 0x3 is the first two invalid-key names and
        // 0x4 the third modifier name.
        T.Boolean("AutoSize", &C::AutoSize, &C::AutoSize, true)
            .Integer("HotKey", &C::HotKey, &C::SetHotKey, 0x8041)
            .Set("InvalidKeys", &C::InvalidKeys, &C::InvalidKeys, HKInvalidKeyNames, 0x3)
            .Set("Modifiers", &C::Modifiers, &C::Modifiers, HKModifierNames, 0x4);
        AddWinBasics(T, true);
        T.Event("OnChange", &C::OnChange);
        return T;
    }();
    return Table;
}

void THotKey::SetHotKey(int Value)
{
    if (FHotKey == Value) return;
    FHotKey = Value;
    // Only Changed is called; OnChange is not raised from here.
    Changed(TChange::HotKey);
}

// ---- animations ----

TAnimate::TAnimate(TComponent* Owner) : TWinControl(Owner)
{
    SetBoundsDefault(100, 80);
}

const TPropertyTable& TAnimate::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TAnimate;
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        // Properties given the same member twice are read and written directly, so assigning
        // Active, for instance, calls no Changed.
        T.Boolean("Active", &C::Active, &C::Active, false)
            .Boolean("AutoSize", &C::AutoSize, &C::AutoSize, true)
            .Boolean("Center", &C::Center, &C::Center, true);
        props::Color(T, clBtnFace);
        T.Enum("CommonAVI", &C::CommonAVI, &C::CommonAVI, CommonAVINames, 0)
            .String("FileName", &C::FileName, &C::FileName);
        props::ParentColor(T, true);
        T.Integer("Repetitions", &C::Repetitions, &C::Repetitions, 0)
            .Integer("StartFrame", &C::StartFrame, &C::StartFrame, 1)
            .Integer("StopFrame", &C::StopFrame, &C::StopFrame, 0)
            .Boolean("Timers", &C::Timers, &C::Timers, false)
            .Boolean("Transparent", &C::Transparent, &C::Transparent, true);
        AddWinBasics(T, false);
        T.Event("OnOpen", &C::OnOpen)
            .Event("OnClose", &C::OnClose)
            .Event("OnStart", &C::OnStart)
            .Event("OnStop", &C::OnStop);
        return T;
    }();
    return Table;
}

} // namespace rtl
