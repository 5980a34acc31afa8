/*
 * Holds the state and change rules of edits, memos, buttons, check boxes, radio buttons, labels
 * and group boxes, and the tables of their published properties. Setters such as SetReadOnly store
 * a value and send a change notice for the peer. The edit's User methods go the other way: they
 * record what the peer reports and notify it only when a text had to be cut. A new text passes
 * through StoreText, which memos replace with their own, and ends in TextChanged, which puts the
 * selection in range before Change runs.
 */
#include <korvane/platform/controls/StdCtrls.h>

#include <algorithm>

#include <korvane/platform/controls/CommonProps_p.h>
#include <korvane/platform/controls/ControlProps_p.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace rtl
{

namespace
{
// A name's position stands for the enumerator's value, so the order has to follow the enum; the
// published default 0 is epNone.
constexpr const char* EllipsisPositionNames[] = {"epNone", "epPathEllipsis", "epEndEllipsis",
                                                 "epWordEllipsis"};
} // namespace

RTL_IMPLEMENT_ABSTRACT(TCustomEdit, TWinControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TEdit, TCustomEdit)
RTL_IMPLEMENT_ABSTRACT(TCustomMemo, TCustomEdit)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TMemo, TCustomMemo)
RTL_IMPLEMENT_ABSTRACT(TButtonControl, TWinControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TButton, TButtonControl)
RTL_IMPLEMENT_ABSTRACT_PUBLISHED(TImageMargins, TPersistent)
RTL_IMPLEMENT_ABSTRACT(TCustomCheckBox, TButtonControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TCheckBox, TCustomCheckBox)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TRadioButton, TButtonControl)
RTL_IMPLEMENT_ABSTRACT(TCustomLabel, TGraphicControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TLabel, TCustomLabel)
RTL_IMPLEMENT_ABSTRACT(TCustomGroupBox, TCustomControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TGroupBox, TCustomGroupBox)

namespace
{
// Returns int so that lengths mix with the int selection and limit fields without signed and
// unsigned comparisons. It counts the bytes of the string, and the selection uses the same unit.
int Length(const std::string& S)
{
    return static_cast<int>(S.size());
}
} // namespace

// ---- TCustomEdit ----

TCustomEdit::TCustomEdit(TComponent* Owner) : TWinControl(Owner)
{
    SetColorDefault(clWindow, false);
    SetTabStopDefault(true);
    SetBoundsDefault(121, 21);
}

const std::string& TCustomEdit::NoText()
{
    // A static, so that a caller may hold the returned reference after the call; a local string
    // would be gone.
    static const std::string None;
    return None;
}

void TCustomEdit::SetKeptText(std::string TKeptTexts::*Field, const std::string& Value)
{
    // Field chooses which of the rarely needed strings to set. The block holding them is created
    // with the first value that is not empty, so clearing a string that was never set costs no
    // allocation; once the block exists, an empty value is stored like any other.
    if (!FTexts && Value.empty()) return;
    if (!FTexts) FTexts = std::make_unique<TKeptTexts>();
    (*FTexts).*Field = Value;
}

void TCustomEdit::SetText(const std::string& Value)
{
    // Setting the same text again ends here, so it sends no notice and does not call Change.
    if (Text() == Value) return;
    // The text is stored before anything is told about it, so whoever reacts to the steps below
    // reads the new value. TextChanged comes last because it may run application code.
    StoreText(Value);
    ContentChanged();
    Changed(TChange::Text);
    TextChanged();
}

void TCustomEdit::TextChanged()
{
    // Done even when events are off, and before Change, so that a handler which reads SelText
    // after the text got shorter has a range within the new text.
    ClampSelection();
    if (EventsEnabled()) Change();
}

void TCustomEdit::ClampSelection()
{
    const int Len = Length(Text());
    // The start is limited first because the room left for the length depends on it. For "hello"
    // with start 4 and length 3, the start stays 4 and the length becomes 1. As the start never
    // exceeds Len, the upper bound for the length is never negative.
    FSelStart = std::clamp(FSelStart, 0, Len);
    FSelLength = std::clamp(FSelLength, 0, Len - FSelStart);
}

void TCustomEdit::SetSelStart(int Value)
{
    // Moving the start drops the selected length, so code that selects a range has to set SelStart
    // first and SelLength after it.
    FSelStart = Value;
    FSelLength = 0;
    ClampSelection();
    Changed(TChange::SelStart);
}

void TCustomEdit::SetSelLength(int Value)
{
    FSelLength = Value;
    ClampSelection();
    // The SelStart notice stands for the whole selection, start and length alike.
    Changed(TChange::SelStart);
}

std::string TCustomEdit::SelText() const
{
    // substr throws when the start lies past the end of the text, so this relies on ClampSelection
    // having run since the text last got shorter.
    return Text().substr(static_cast<std::size_t>(FSelStart), static_cast<std::size_t>(FSelLength));
}

void TCustomEdit::SetMaxLength(int Value)
{
    SetAndNotify(FMaxLength, Value, TChange::MaxLength);
}

void TCustomEdit::SetReadOnly(bool Value)
{
    SetAndNotify(FReadOnly, Value, TChange::ReadOnly);
}

void TCustomEdit::UserSetText(const std::string& Value, int Caret)
{
    std::string NewText = Value;
    // Zero means no limit. Only text from the user is cut; SetText stores a longer text whole.
    if (FMaxLength > 0 && Length(NewText) > FMaxLength) NewText.resize(static_cast<std::size_t>(FMaxLength));
    // Compared after the cut: with MaxLength 3 and "abc" stored, typing a "d" reports "abcd",
    // which is cut back to "abc". The text is then the same, so Change does not run, but the peer
    // is still told below, since it shows "abcd".
    const bool Same = Text() == NewText;
    if (!Same) StoreText(NewText);
    if (!Same) ContentChanged();
    // The peer shows what it reported; it hears only of a cut.
    if (NewText != Value) Changed(TChange::Text);
    // A negative Caret means the end of the text. A caret past a cut is pulled back by
    // ClampSelection: 4 becomes 3 for "abc".
    FSelStart = Caret < 0 ? Length(Text()) : Caret;
    FSelLength = 0;
    ClampSelection();
    // Left until the caret is set, so that a change handler sees the new text and the new caret
    // together.
    if (!Same) TextChanged();
}

void TCustomEdit::UserSetSelection(int Start, int Length)
{
    // No change notice is sent, since the selection comes from the peer and it already shows it.
    // The parameter Length hides the helper of that name inside this method.
    FSelStart = Start;
    FSelLength = Length;
    ClampSelection();
}

const TPropertyTable& TEdit::Published()
{
    static const TPropertyTable Table = []
    {
        // Derived from TControl's table, not from one of TCustomEdit, so each concrete class
        // spells out what it publishes; TEdit adds Text where TMemo adds Lines.
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Align(T);
        props::Color(T, clWindow);
        props::Enabled(T);
        props::Font(T);
        T.Integer("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength, 0);
        props::ParentColor(T, false);
        props::ParentFont(T);
        props::PopupMenu(T);
        T.Boolean("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly, false);
        props::TabOrder(T);
        props::TabStop(T, true);
        props::Text(T);
        props::Visible(T);
        T.Event("OnChange", &TCustomEdit::OnChange);
        props::MouseEvents(T);
        props::FocusEvents(T);
        props::EditExtras(T, true);
        T.Enum("Alignment", &TCustomEdit::TextAlignment, &TCustomEdit::TextAlignment, AlignmentNames, 0);
        return T;
    }();
    return Table;
}

// ---- memos ----

TCustomMemo::TCustomMemo(TComponent* Owner) : TCustomEdit(Owner)
{
    SetBoundsDefault(185, 89);
    // Reached when code edits the lines directly. The kept raw text is then out of date, so it is
    // marked invalid before the notices go out, and Text builds its result from the lines.
    FLines.OnChange = [this]
    {
        // StoreText is filling the lines itself, and its caller sends the notices; going on would
        // send them twice.
        if (FStoring) return;
        FRawValid = false;
        Changed(TChange::Text);
        TextChanged();
    };
}

std::string TCustomMemo::Text() const
{
    // The text is returned just as it was stored for as long as the lines have not been edited
    // since.
    if (FRawValid) return FRawText;
    std::string Result;
    for (int I = 0; I < FLines.Count(); ++I)
    {
        // Breaks go between lines only, so there is none after the last line, and an empty list
        // gives an empty text. Lines "a" and "b" give "a\r\nb".
        if (I) Result += "\r\n";
        Result += FLines[I];
    }
    return Result;
}

void TCustomMemo::StoreText(const std::string& Value)
{
    FStoring = true;
    FLines.SetText(Value);
    FStoring = false;
    // Keeping the exact text lets one with other line ends, say "a\nb", read back unchanged.
    // Joined from the lines it would come out with "\r\n", and SetText would take the same value
    // for a new one.
    FRawText = Value;
    FRawValid = true;
}

void TCustomMemo::SetWordWrap(bool Value)
{
    SetAndNotify(FWordWrap, Value, TChange::WordWrap);
}

void TCustomMemo::SetScrollBars(TScrollStyle Value)
{
    SetAndNotify(FScrollBars, Value, TChange::ScrollBars);
}

void TCustomMemo::SetAlignment(TAlignment Value)
{
    SetAndNotify(FAlignment, Value, TChange::Alignment);
}

const TPropertyTable& TMemo::Published()
{
    static const TPropertyTable Table = []
    {
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Align(T);
        T.Enum("Alignment", &TCustomMemo::Alignment, &TCustomMemo::SetAlignment, AlignmentNames, 0);
        props::Color(T, clWindow);
        props::Enabled(T);
        props::Font(T);
        // Lines has more than one overload, so the cast picks the non-const one. Loading fills
        // that list in place, and the edits arrive through FLines.OnChange, not through a setter.
        T.Strings("Lines", static_cast<TStringList& (TCustomMemo::*)()>(&TCustomMemo::Lines))
            .Integer("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength, 0);
        props::ParentColor(T, false);
        props::ParentFont(T);
        props::PopupMenu(T);
        T.Boolean("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly, false)
            .Enum("ScrollBars", &TCustomMemo::ScrollBars, &TCustomMemo::SetScrollBars, ScrollStyleNames, 0);
        props::TabOrder(T);
        props::TabStop(T, true);
        props::Visible(T);
        T.Boolean("WantReturns", &TCustomMemo::WantReturns, &TCustomMemo::WantReturns, true)
            .Boolean("WantTabs", &TCustomMemo::WantTabs, &TCustomMemo::WantTabs, false)
            .Boolean("WordWrap", &TCustomMemo::WordWrap, &TCustomMemo::SetWordWrap, true);
        T.Event("OnChange", &TCustomEdit::OnChange);
        props::MouseEvents(T);
        props::FocusEvents(T);
        props::EditExtras(T, true);
        return T;
    }();
    return Table;
}

// ---- buttons ----

TButtonControl::TButtonControl(TComponent* Owner) : TWinControl(Owner)
{
    SetTabStopDefault(true);
}

TButton::TButton(TComponent* Owner) : TButtonControl(Owner)
{
    SetBoundsDefault(75, 25);
}

TButton::~TButton() = default;

const TButtonStateImages& TButton::StateImages() const
{
    // One shared set of defaults answers for the buttons that have no pictures, so reading through
    // a const button allocates nothing.
    static const TButtonStateImages None;
    return FStateImages ? *FStateImages : None;
}

TButtonStateImages& TButton::StateImages()
{
    // Access through a non-const button creates the block even if the caller only reads; the
    // reference stays good while the button keeps this block.
    if (!FStateImages) FStateImages = std::make_unique<TButtonStateImages>();
    return *FStateImages;
}

void TButton::SetDropDownMenu(TPopupMenu* Value)
{
    FDropDownMenu = Value;
}

const TPropertyTable& TImageMargins::Published()
{
    using C = TImageMargins;
    static const TPropertyTable Table = TPropertyTable::Derive(TPersistent::Published())
                                            .Integer("Left", &C::Left, &C::Left, 0)
                                            .Integer("Top", &C::Top, &C::Top, 0)
                                            .Integer("Right", &C::Right, &C::Right, 0)
                                            .Integer("Bottom", &C::Bottom, &C::Bottom, 0);
    return Table;
}

void TButton::SetDefault(bool Value)
{
    SetAndNotify(FDefault, Value, TChange::Default);
}

void TButton::SetCancel(bool Value)
{
    SetAndNotify(FCancel, Value, TChange::Cancel);
}

void TButton::Click()
{
    // Set before the base class handles the click, so code run by the click finds the result
    // already on the form and can still change it, for instance to keep a dialog open. With
    // mrNone, or without a parent form, nothing is set.
    if (FModalResult != mrNone)
        if (TCustomForm* Form = ParentForm()) Form->SetModalResult(FModalResult);
    TButtonControl::Click();
}

const TPropertyTable& TButton::Published()
{
    static const TPropertyTable Table = []
    {
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Align(T);
        T.Boolean("Cancel", &TButton::Cancel, &TButton::SetCancel, false);
        props::Caption(T);
        T.Boolean("Default", &TButton::Default, &TButton::SetDefault, false);
        props::Enabled(T);
        props::Font(T);
        T.Integer("ModalResult", &TButton::ModalResult, &TButton::SetModalResult, 0);
        props::ParentFont(T);
        props::PopupMenu(T);
        props::TabOrder(T);
        props::TabStop(T, true);
        props::Visible(T);
        T.Event("OnClick", &TControl::OnClick);
        props::FocusEvents(T);
        props::ButtonExtras(T);
        props::PushButtonExtras(T);
        return T;
    }();
    return Table;
}

// ---- check boxes and radio buttons ----

TCustomCheckBox::TCustomCheckBox(TComponent* Owner) : TButtonControl(Owner)
{
    SetBoundsDefault(97, 17);
}

void TCustomCheckBox::SetState(TCheckBoxState Value)
{
    // An unchanged state stops here, so setting it again raises no click.
    if (!SetAndNotify(FState, Value, TChange::Checked)) return;
    ContentChanged();
    // A change made by code counts as a click too, unless events are off; UserClick relies on this
    // and does not call Click itself.
    if (EventsEnabled()) Click();
}

void TCustomCheckBox::SetAlignment(TAlignment Value)
{
    SetAndNotify(FAlignment, Value, TChange::Alignment);
}

// With AllowGrayed the cycle is unchecked, checked, grayed, unchecked; without it, checked goes
// straight to unchecked. A box that code has set to grayed still leaves that state at the next
// click, even when AllowGrayed is false.
void TCustomCheckBox::UserClick()
{
    switch (FState)
    {
    case TCheckBoxState::cbUnchecked:
        SetState(TCheckBoxState::cbChecked);
        break;
    case TCheckBoxState::cbChecked:
        SetState(FAllowGrayed ? TCheckBoxState::cbGrayed : TCheckBoxState::cbUnchecked);
        break;
    case TCheckBoxState::cbGrayed:
        SetState(TCheckBoxState::cbUnchecked);
        break;
    }
}

const TPropertyTable& TCheckBox::Published()
{
    static const TPropertyTable Table = []
    {
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Align(T);
        T.Enum("Alignment", &TCustomCheckBox::Alignment, &TCustomCheckBox::SetAlignment, AlignmentNames,
               static_cast<int>(TAlignment::taRightJustify))
            .Boolean("AllowGrayed", &TCustomCheckBox::AllowGrayed, &TCustomCheckBox::SetAllowGrayed, false);
        props::Caption(T);
        T.Boolean("Checked", &TCustomCheckBox::Checked, &TCustomCheckBox::SetChecked, false);
        props::Color(T, clBtnFace);
        props::Enabled(T);
        props::Font(T);
        props::ParentColor(T, false);
        props::ParentFont(T);
        props::PopupMenu(T);
        // Published beside Checked because a Boolean cannot carry the third value, cbGrayed.
        T.Enum("State", &TCustomCheckBox::State, &TCustomCheckBox::SetState, CheckBoxStateNames, 0);
        props::TabOrder(T);
        props::TabStop(T, true);
        props::Visible(T);
        T.Event("OnClick", &TControl::OnClick);
        props::FocusEvents(T);
        props::ButtonExtras(T);
        return T;
    }();
    return Table;
}

TRadioButton::TRadioButton(TComponent* Owner) : TButtonControl(Owner)
{
    SetBoundsDefault(113, 17);
}

void TRadioButton::SetChecked(bool Value)
{
    // A button that is already checked stops here, so its siblings are not visited again and no
    // second click is raised.
    if (!SetAndNotify(FChecked, Value, TChange::Checked)) return;
    ContentChanged();
    // Being unchecked ends here, without a click. This also ends the recursion: the calls made
    // below for the siblings pass false and go no further.
    if (!Value) return;
    // The radio buttons directly on one parent form a group. If A is checked and B gets checked, B
    // is set first, then A is cleared, so for a moment both are checked. Without a parent there is
    // nothing to clear.
    if (Parent())
        for (int I = 0; I < Parent()->ControlCount(); ++I)
            if (auto* Other = dynamic_cast<TRadioButton*>(Parent()->Controls(I)); Other && Other != this)
                Other->SetChecked(false);
    // Raised last, so that a click handler finds the rest of the group already cleared.
    if (EventsEnabled()) Click();
}

void TRadioButton::SetAlignment(TAlignment Value)
{
    SetAndNotify(FAlignment, Value, TChange::Alignment);
}

const TPropertyTable& TRadioButton::Published()
{
    static const TPropertyTable Table = []
    {
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Align(T);
        T.Enum("Alignment", &TRadioButton::Alignment, &TRadioButton::SetAlignment, AlignmentNames,
               static_cast<int>(TAlignment::taRightJustify));
        props::Caption(T);
        T.Boolean("Checked", &TRadioButton::Checked, &TRadioButton::SetChecked, false);
        props::Color(T, clBtnFace);
        props::Enabled(T);
        props::Font(T);
        props::ParentColor(T, false);
        props::ParentFont(T);
        props::PopupMenu(T);
        props::TabOrder(T);
        props::TabStop(T, true);
        props::Visible(T);
        T.Event("OnClick", &TControl::OnClick);
        props::FocusEvents(T);
        props::ButtonExtras(T);
        T.Event("OnDblClick", &TControl::OnDblClick);
        return T;
    }();
    return Table;
}

// ---- labels ----

TCustomLabel::TCustomLabel(TComponent* Owner) : TGraphicControl(Owner)
{
    SetColorDefault(clBtnFace, true);
    SetBoundsDefault(65, 13);
}

TCustomLabel::~TCustomLabel() = default;

// Like the label setters after it that use SetAndNotify, this stores the value and sends the
// notice; no measuring or resizing is done here.
void TCustomLabel::SetAlignment(TAlignment Value)
{
    SetAndNotify(FAlignment, Value, TChange::Alignment);
}

void TCustomLabel::SetWordWrap(bool Value)
{
    SetAndNotify(FWordWrap, Value, TChange::WordWrap);
}

void TCustomLabel::SetAutoSize(bool Value)
{
    SetAndNotify(FAutoSize, Value, TChange::AutoSize);
}

void TCustomLabel::SetLayout(TTextLayout Value)
{
    SetAndNotify(FLayout, Value, TChange::Layout);
}

void TCustomLabel::SetTransparent(bool Value)
{
    SetAndNotify(FTransparent, Value, TChange::Transparent);
}

void TCustomLabel::SetShowAccelChar(bool Value)
{
    SetAndNotify(FShowAccelChar, Value, TChange::ShowAccelChar);
}

void TCustomLabel::SetFocusControl(TWinControl* Value)
{
    FFocusControl = Value;
}

const TPropertyTable& TLabel::Published()
{
    static const TPropertyTable Table = []
    {
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Align(T);
        T.Enum("Alignment", &TCustomLabel::Alignment, &TCustomLabel::SetAlignment, AlignmentNames, 0)
            .Boolean("AutoSize", &TCustomLabel::AutoSize, &TCustomLabel::SetAutoSize, true);
        props::Caption(T);
        props::Color(T, clBtnFace);
        props::Enabled(T);
        T.Component("FocusControl", &TCustomLabel::FocusControl, &TCustomLabel::SetFocusControl);
        props::Font(T);
        T.Enum("Layout", &TCustomLabel::Layout, &TCustomLabel::SetLayout, TextLayoutNames, 0);
        props::ParentColor(T, true);
        props::ParentFont(T);
        props::PopupMenu(T);
        T.Boolean("ShowAccelChar", &TCustomLabel::ShowAccelChar, &TCustomLabel::SetShowAccelChar, true)
            .Boolean("Transparent", &TCustomLabel::Transparent, &TCustomLabel::SetTransparent, false);
        props::Visible(T);
        T.Boolean("WordWrap", &TCustomLabel::WordWrap, &TCustomLabel::SetWordWrap, false);
        props::MouseEvents(T);
        props::LabelExtras(T);
        T.Enum("EllipsisPosition", &TCustomLabel::EllipsisPosition, &TCustomLabel::EllipsisPosition,
               EllipsisPositionNames, 0)
            .Integer("GlowSize", &TCustomLabel::GlowSize, &TCustomLabel::GlowSize, 0);
        return T;
    }();
    return Table;
}

// ---- group boxes ----

TCustomGroupBox::TCustomGroupBox(TComponent* Owner) : TCustomControl(Owner)
{
    SetColorDefault(clBtnFace, true);
    SetBoundsDefault(185, 105);
}

TFont& TCustomGroupBox::HeaderFont()
{
    // Until it is first asked for, the header has no font object of its own. The first call copies
    // the control's font as it is at that moment.
    if (!FHeaderFont)
    {
        FHeaderFont = std::make_unique<TFont>(Font());
        // Connected after the copy is made, so that only later edits to the header font clear
        // DefaultHeaderFont.
        FHeaderFont->OnChange = [this] { DefaultHeaderFont = false; };
    }
    return *FHeaderFont;
}

// Left, top, right and bottom of the area inside the frame. At 185 by 105 with a text height of 13
// this gives 2, 15, 183, 103. The two max calls keep right and bottom from falling below left and
// top: a width of 3 gives right 2, an empty area and not a negative one.
TRect TCustomGroupBox::ClientRect() const
{
    // The caption line, then a two-pixel frame (the classic 3-D group box).
    return {2, Font().TextHeight() + 2, std::max(2, Width() - 2),
            std::max(Font().TextHeight() + 2, Height() - 2)};
}

const TPropertyTable& TGroupBox::Published()
{
    static const TPropertyTable Table = []
    {
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Align(T);
        props::Caption(T);
        props::Color(T, clBtnFace);
        props::Enabled(T);
        props::Font(T);
        props::ParentColor(T, true);
        props::ParentFont(T);
        props::PopupMenu(T);
        props::TabOrder(T);
        props::TabStop(T, false);
        props::Visible(T);
        props::MouseEvents(T);
        T.Event("OnEnter", &TWinControl::OnEnter).Event("OnExit", &TWinControl::OnExit);
        props::CommonWin(T);
        props::Padding(T);
        props::ParentBackground(T);
        T.Boolean("ShowFrame", &TCustomGroupBox::ShowFrame, &TCustomGroupBox::ShowFrame, true);
        props::DockSite<TCustomGroupBox>(T);
        props::HeaderFont(T);
        return T;
    }();
    return Table;
}

} // namespace rtl
