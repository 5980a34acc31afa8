/*
 * Holds the state and behaviour of the standard controls: edits, memos, combo boxes, buttons,
 * check boxes, radio buttons, labels, group boxes and list boxes. Property setters store a value
 * and report it with a TChange, while the User methods take what the user did and go on to the
 * events where the control has them. Combo and list boxes park an item index set during loading
 * and apply it in Loaded, once the items are there. The Published functions each build one static
 * property table on first use.
 */
#include "platform/controls/StdCtrls.h"

#include <algorithm>

#include "platform/controls/CommonProps.h"
#include "platform/controls/ControlProps.h"
#include "platform/controls/Forms.h"
#include "platform/runtime/SysUtils.h"

namespace rtl
{

RTL_IMPLEMENT_ABSTRACT(TCustomEdit, TWinControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TEdit, TCustomEdit)
RTL_IMPLEMENT_ABSTRACT(TCustomMemo, TCustomEdit)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TMemo, TCustomMemo)
RTL_IMPLEMENT_ABSTRACT(TCustomComboBox, TWinControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TComboBox, TCustomComboBox)
RTL_IMPLEMENT_ABSTRACT(TButtonControl, TWinControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TButton, TButtonControl)
RTL_IMPLEMENT_ABSTRACT(TCustomCheckBox, TButtonControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TCheckBox, TCustomCheckBox)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TRadioButton, TButtonControl)
RTL_IMPLEMENT_ABSTRACT(TCustomLabel, TGraphicControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TLabel, TCustomLabel)
RTL_IMPLEMENT_ABSTRACT(TCustomGroupBox, TCustomControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TGroupBox, TCustomGroupBox)
RTL_IMPLEMENT_ABSTRACT(TCustomListBox, TWinControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TListBox, TCustomListBox)

namespace
{
// Counts bytes of the string, so text limits, carets and selections here are in bytes, not
// characters.
int Length(const std::string& S)
{
    return static_cast<int>(S.size());
}
} // namespace

// ---- TCustomEdit ----

TCustomEdit::TCustomEdit(TComponent* Owner) : TWinControl(Owner)
{
    // The colour and tab stop defaults appear again in the Published tables of TEdit and TMemo;
    // change them together.
    SetColorDefault(clWindow, false);
    SetTabStopDefault(true);
    SetBoundsDefault(121, 21);
}

void TCustomEdit::SetText(const std::string& Value)
{
    // Setting the same text again reports nothing and runs no event.
    if (Text() == Value) return;
    StoreText(Value);
    ContentChanged();
    Changed(TChange::Text);
    TextChanged();
}

void TCustomEdit::TextChanged()
{
    // The selection is fitted to the new text before Change runs, so a handler does not see a
    // range past the end.
    ClampSelection();
    if (EventsEnabled()) Change();
}

void TCustomEdit::ClampSelection()
{
    const int Len = Length(Text());
    // The start is clamped first because the limit of the length depends on it. With 5 bytes of
    // text, start 3 and length 9 become 3 and 2.
    FSelStart = std::clamp(FSelStart, 0, Len);
    FSelLength = std::clamp(FSelLength, 0, Len - FSelStart);
}

void TCustomEdit::SetSelStart(int Value)
{
    FSelStart = Value;
    // Moving the start drops the selected length, so a caller who wants a range sets SelStart
    // first and SelLength after it.
    FSelLength = 0;
    ClampSelection();
    Changed(TChange::SelStart);
}

void TCustomEdit::SetSelLength(int Value)
{
    FSelLength = Value;
    ClampSelection();
    Changed(TChange::SelStart);
}

std::string TCustomEdit::SelText() const
{
    // Relies on the range having been clamped: substr throws when the start lies beyond the end of
    // the text.
    return Text().substr(static_cast<std::size_t>(FSelStart), static_cast<std::size_t>(FSelLength));
}

void TCustomEdit::SetMaxLength(int Value)
{
    // Only the limit is stored. Text already present is not cut, and SetText does not look at the
    // limit; UserSetText does.
    SetAndNotify(FMaxLength, Value, TChange::MaxLength);
}

void TCustomEdit::SetReadOnly(bool Value)
{
    SetAndNotify(FReadOnly, Value, TChange::ReadOnly);
}

void TCustomEdit::UserSetText(const std::string& Value, int Caret)
{
    std::string NewText = Value;
    // A limit of 0 means no limit. With a limit of 4, "abcdef" becomes "abcd", and the peer is
    // told of the text because it differs from what was typed.
    if (FMaxLength > 0 && Length(NewText) > FMaxLength) NewText.resize(static_cast<std::size_t>(FMaxLength));
    // Compared before StoreText, since afterwards the two would be equal and no change would be
    // seen.
    const bool Same = Text() == NewText;
    if (!Same) StoreText(NewText);
    if (!Same) ContentChanged();
    // The peer shows what it reported; it hears only of a cut.
    if (NewText != Value) Changed(TChange::Text);
    // A negative caret means the end of the text. A caret of 6 reported for text cut to 4 bytes is
    // clamped to 4. This comes before TextChanged so that the handler finds the new caret.
    FSelStart = Caret < 0 ? Length(Text()) : Caret;
    FSelLength = 0;
    ClampSelection();
    if (!Same) TextChanged();
}

void TCustomEdit::UserSetSelection(int Start, int Length)
{
    // No change is reported, as the selection came from the peer in the first place.
    FSelStart = Start;
    FSelLength = Length;
    ClampSelection();
}

const TPropertyTable& TEdit::Published()
{
    // The lambda runs once, on the first call, and all edits share the resulting table.
    static const TPropertyTable Table = []
    {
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
        return T;
    }();
    return Table;
}

// ---- memos ----

TCustomMemo::TCustomMemo(TComponent* Owner) : TCustomEdit(Owner)
{
    SetBoundsDefault(185, 89);
    FLines.OnChange = [this]
    {
        // Runs when the lines are edited directly. Changes made by StoreText are skipped, because
        // its callers do their own reporting; otherwise the raw text would be dropped and the
        // events would run twice.
        if (FStoring) return;
        FRawValid = false;
        Changed(TChange::Text);
        TextChanged();
    };
}

std::string TCustomMemo::Text() const
{
    // Text that was set as a whole comes back exactly as given, with its own line ends. Only after
    // a direct edit of the lines is it joined anew: "a" and "b" give "a\r\nb", with no break after
    // the last line.
    if (FRawValid) return FRawText;
    std::string Result;
    for (int I = 0; I < FLines.Count(); ++I)
    {
        if (I) Result += "\r\n";
        Result += FLines[I];
    }
    return Result;
}

void TCustomMemo::StoreText(const std::string& Value)
{
    // The flag must be up while the lines are replaced, since their OnChange leads back into this
    // memo.
    FStoring = true;
    FLines.SetText(Value);
    FStoring = false;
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
        // The cast picks the overload of Lines that returns a modifiable list.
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
        T.Boolean("WordWrap", &TCustomMemo::WordWrap, &TCustomMemo::SetWordWrap, true);
        T.Event("OnChange", &TCustomEdit::OnChange);
        props::MouseEvents(T);
        props::FocusEvents(T);
        props::EditExtras(T, true);
        return T;
    }();
    return Table;
}

// ---- combo boxes ----

TCustomComboBox::TCustomComboBox(TComponent* Owner) : TWinControl(Owner)
{
    SetColorDefault(clWindow, false);
    SetTabStopDefault(true);
    SetBoundsDefault(145, 21);
    FItems.OnChange = [this] { ItemsChanged(); };
}

void TCustomComboBox::ItemsChanged()
{
    // The choice is kept by position, not by text. With index 2, cutting the list to two items
    // gives -1, while index 1 stays.
    if (FItemIndex >= FItems.Count()) FItemIndex = -1;
    Changed(TChange::Items);
}

int TCustomComboBox::ItemIndex() const
{
    // During loading the parked value is reported, as FItemIndex has not taken it over yet.
    if (IsLoading() && FLoadedItemIndex) return *FLoadedItemIndex;
    return FItemIndex;
}

void TCustomComboBox::SetItemIndex(int Value)
{
    // The property table lists ItemIndex before Items, so a range check at this point could meet
    // an empty list and lose the value. It is parked for Loaded instead.
    if (IsLoading())
    {
        FLoadedItemIndex = Value;
        return;
    }
    // An index out of range means no choice here; UserSelect throws for it instead.
    if (Value < -1 || Value >= FItems.Count()) Value = -1;
    if (FItemIndex == Value) return;
    FItemIndex = Value;
    ContentChanged();
    // Choosing an item shows its text; choosing none empties the edit.
    if (!IsListStyle()) SetTextField(Value >= 0 ? FItems[Value] : std::string());
    Changed(TChange::ItemIndex);
}

std::string TCustomComboBox::Text() const
{
    // In a list style the text is derived from the chosen item and the inherited text field is not
    // consulted.
    if (IsListStyle()) return FItemIndex >= 0 ? FItems[FItemIndex] : std::string();
    return TWinControl::Text();
}

void TCustomComboBox::SetText(const std::string& Value)
{
    if (IsListStyle())
    {
        // A list shows only its items: the text picks the item, if there is one.
        if (IsLoading()) return;
        // Text that matches no item gives -1 and so clears the choice.
        SetItemIndex(ItemIndexOf(Value));
        return;
    }
    TWinControl::SetText(Value);
}

void TCustomComboBox::SetStyle(TComboBoxStyle Value)
{
    if (FStyle == Value) return;
    // Read before FStyle changes, because Text depends on the style. When a list style becomes an
    // editable one, the chosen item's text is carried over into the edit field.
    const std::string Old = Text();
    FStyle = Value;
    if (!IsListStyle()) SetTextField(Old);
    Changed(TChange::Style);
}

void TCustomComboBox::SetMaxLength(int Value)
{
    SetAndNotify(FMaxLength, Value, TChange::MaxLength);
}

void TCustomComboBox::SetSorted(bool Value)
{
    if (Sorted() == Value) return;
    // Sorting moves the items, so the choice is remembered by its text and looked up again. With
    // "b", "a" and index 0, sorting puts "b" at 1 and the index follows.
    const std::string Chosen = FItemIndex >= 0 ? FItems[FItemIndex] : std::string();
    const bool HadChoice = FItemIndex >= 0;
    FItems.SetSorted(Value);
    if (HadChoice) FItemIndex = FItems.IndexOf(Chosen);
    Changed(TChange::Sorted);
}

void TCustomComboBox::SetDropDownCount(int Value)
{
    SetAndNotify(FDropDownCount, Value, TChange::DropDownCount);
}

int TCustomComboBox::ItemIndexOf(std::string_view S) const
{
    // The first match wins when several items have the same text; -1 means there is none.
    for (int I = 0; I < FItems.Count(); ++I)
        if (SameText(FItems[I], S)) return I;
    return -1;
}

void TCustomComboBox::UserSelect(int Index)
{
    if (Index < -1 || Index >= FItems.Count())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    // SetItemIndex returns quietly when the index is unchanged, but Click and OnChange still run.
    // Index -1 is accepted and clears the choice.
    SetItemIndex(Index);
    Click();
    OnChange(this);
}

void TCustomComboBox::UserSetText(const std::string& Value)
{
    if (IsListStyle())
    {
        // Typing in a list picks the item of that text.
        const int Index = ItemIndexOf(Value);
        // Text of no item, or of the item already chosen, changes nothing and runs no event.
        if (Index >= 0 && Index != FItemIndex) UserSelect(Index);
        return;
    }
    std::string NewText = Value;
    if (FMaxLength > 0 && static_cast<int>(NewText.size()) > FMaxLength)
        NewText.resize(static_cast<std::size_t>(FMaxLength));
    if (TWinControl::Text() == NewText) return;
    SetTextField(NewText);
    ContentChanged();
    if (NewText != Value) Changed(TChange::Text);
    // The index follows the typed text, and becomes -1 when no item matches. The field is set
    // directly because SetItemIndex would write the item's own text over what was typed.
    const int Index = ItemIndexOf(NewText);
    if (Index != FItemIndex)
    {
        FItemIndex = Index;
        Changed(TChange::ItemIndex);
    }
    OnChange(this);
}

void TCustomComboBox::Loaded()
{
    // The inherited call goes first: while IsLoading is true, SetItemIndex would only park the
    // value again.
    TWinControl::Loaded();
    if (FLoadedItemIndex)
    {
        const int Value = *FLoadedItemIndex;
        // Emptied before the value is applied, so that it is used once.
        FLoadedItemIndex.reset();
        SetItemIndex(Value);
    }
}

const TPropertyTable& TComboBox::Published()
{
    static const TPropertyTable Table = []
    {
        // Style first and Items last, as the classic writer orders them.
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        T.Enum("Style", &TCustomComboBox::Style, &TCustomComboBox::SetStyle, ComboBoxStyleNames, 0);
        props::Align(T);
        props::Color(T, clWindow);
        T.Integer("DropDownCount", &TCustomComboBox::DropDownCount, &TCustomComboBox::SetDropDownCount, 8);
        props::Enabled(T);
        props::Font(T);
        T.Integer("ItemHeight", &TCustomComboBox::ItemHeight, &TCustomComboBox::SetItemHeight, 0)
            .Integer("ItemIndex", &TCustomComboBox::ItemIndex, &TCustomComboBox::SetItemIndex, -1)
            .Integer("MaxLength", &TCustomComboBox::MaxLength, &TCustomComboBox::SetMaxLength, 0);
        props::ParentColor(T, false);
        props::ParentFont(T);
        props::PopupMenu(T);
        T.Boolean("Sorted", &TCustomComboBox::Sorted, &TCustomComboBox::SetSorted, false);
        props::TabOrder(T);
        props::TabStop(T, true);
        props::Text(T);
        // In a list style the text follows from ItemIndex, so it is stored only for the styles
        // with an edit field.
        T.StoredIf("Text", [](const TPersistent& P)
                   { return !static_cast<const TCustomComboBox&>(P).IsListStyle(); });
        props::Visible(T);
        T.Event("OnChange", &TCustomComboBox::OnChange);
        props::MouseEvents(T);
        props::FocusEvents(T);
        T.Strings("Items", static_cast<TStringList& (TCustomComboBox::*)()>(&TCustomComboBox::Items));
        props::ComboBoxExtras(T);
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
    // The form gets the result before the inherited Click, so code run by the click finds it set
    // and may still change it. A button with mrNone, or without a form, only clicks.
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
    // SetAndNotify returns false when the value is unchanged, which ends the call without a click.
    // A change made by the program runs Click just as the user's does, if events are enabled.
    if (!SetAndNotify(FState, Value, TChange::Checked)) return;
    ContentChanged();
    if (EventsEnabled()) Click();
}

void TCustomCheckBox::SetAlignment(TAlignment Value)
{
    SetAndNotify(FAlignment, Value, TChange::Alignment);
}

void TCustomCheckBox::UserClick()
{
    // The cycle is unchecked, checked, grayed, unchecked, with grayed left out unless FAllowGrayed
    // is set. Click is not called here because SetState already does it.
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
        // State is published beside Checked because a Boolean cannot tell three states apart.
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
    if (!SetAndNotify(FChecked, Value, TChange::Checked)) return;
    ContentChanged();
    // Ends the recursion: the buttons switched off below stop here, so they neither touch their
    // siblings nor click. Only the button switched on runs Click.
    if (!Value) return;
    // The group is the set of radio buttons directly under the same parent. A button without a
    // parent has no group, and buttons inside a nested container are not affected.
    if (Parent())
        for (int I = 0; I < Parent()->ControlCount(); ++I)
            if (auto* Other = dynamic_cast<TRadioButton*>(Parent()->Controls(I)); Other && Other != this)
                Other->SetChecked(false);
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
    // Only the flag is stored and reported; the bounds are not recalculated here.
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
    if (FFocusControl == Value) return;
    // The registration moves with the pointer, so that Notification hears when the current control
    // goes, and the former one no longer has this label registered.
    if (FFocusControl) FFocusControl->RemoveFreeNotification(this);
    FFocusControl = Value;
    if (FFocusControl) FFocusControl->FreeNotification(this);
}

void TCustomLabel::Notification(TComponent* Component, TOperation Operation)
{
    TGraphicControl::Notification(Component, Operation);
    // The field is cleared directly, as SetFocusControl would call back into the component being
    // removed.
    if (Operation == TOperation::opRemove && Component == FFocusControl) FFocusControl = nullptr;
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

// With a text height of 13 and the default 185 by 105, the result is 2, 15, 183, 103. The max
// calls keep a very small box from giving a right or bottom edge before the left or top: a width
// of 3 gives 2 and 2.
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
        return T;
    }();
    return Table;
}

// ---- list boxes ----

TCustomListBox::TCustomListBox(TComponent* Owner) : TWinControl(Owner)
{
    SetColorDefault(clWindow, false);
    SetTabStopDefault(true);
    SetBoundsDefault(121, 97);
    FItems.OnChange = [this] { ItemsChanged(); };
}

// Selection and caret are kept as keys of string and object, not as positions, and this turns a
// key back into a position. If "b" is selected and a line is inserted above it, "b" stays
// selected. Of two items with equal string and object, the first is found.
int TCustomListBox::IndexOfKey(const TKey& Key) const
{
    for (int I = 0; I < FItems.Count(); ++I)
        if (FItems[I] == Key.S && FItems.Objects(I) == Key.Object) return I;
    return -1;
}

void TCustomListBox::ItemsChanged()
{
    // Selected items that are gone are no longer selected.
    std::erase_if(FSelection, [this](const TKey& Key) { return IndexOfKey(Key) < 0; });
    // The caret is a key of its own and need not be in FSelection, so it is checked separately.
    if (FCaret && IndexOfKey(*FCaret) < 0) FCaret.reset();
    Changed(TChange::Items);
}

int TCustomListBox::ItemIndex() const
{
    if (IsLoading() && FLoadedItemIndex) return *FLoadedItemIndex;
    // With multiple selection the index is that of the caret, whatever is selected; otherwise it
    // is that of the single selected item.
    if (FMultiSelect) return FCaret ? IndexOfKey(*FCaret) : -1;
    return FSelection.empty() ? -1 : IndexOfKey(FSelection.front());
}

void TCustomListBox::SetItemIndex(int Value)
{
    // Both Items and MultiSelect follow ItemIndex in the property table, so neither the range nor
    // the branch below can be settled yet.
    if (IsLoading())
    {
        FLoadedItemIndex = Value;
        return;
    }
    if (Value < -1 || Value >= FItems.Count()) Value = -1;
    if (ItemIndex() == Value) return;
    if (FMultiSelect)
    {
        // Moves the caret only; the selected items stay as they are.
        if (Value >= 0)
            FCaret = KeyOf(Value);
        else
            FCaret.reset();
    }
    else
    {
        FSelection.clear();
        if (Value >= 0) FSelection.push_back(KeyOf(Value));
    }
    Changed(TChange::ItemIndex);
}

bool TCustomListBox::Selected(int Index) const
{
    if (Index < 0 || Index >= FItems.Count())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    // Compares keys, so two items with equal string and object are both selected or both not.
    return std::find(FSelection.begin(), FSelection.end(), KeyOf(Index)) != FSelection.end();
}

void TCustomListBox::SetSelected(int Index, bool Value)
{
    // Selected also does the range check, so a bad index throws before anything changes.
    if (Selected(Index) == Value) return;
    if (!FMultiSelect)
    {
        SetItemIndex(Value ? Index : -1);
        return;
    }
    // When Value is false the item is known to be selected from the test above, so find cannot
    // return end() for the erase.
    const TKey Key = KeyOf(Index);
    if (Value)
        FSelection.push_back(Key);
    else
        FSelection.erase(std::find(FSelection.begin(), FSelection.end(), Key));
    Changed(TChange::Selected);
}

int TCustomListBox::SelCount() const
{
    int Count = 0;
    // Counts rows rather than keys: two identical items selected by one key count as 2.
    for (int I = 0; I < FItems.Count(); ++I)
        if (Selected(I)) ++Count;
    return Count;
}

void TCustomListBox::ClearSelection()
{
    if (FSelection.empty()) return;
    // The caret stays, so with multiple selection ItemIndex is unchanged by this.
    FSelection.clear();
    Changed(TChange::Selected);
}

void TCustomListBox::SetMultiSelect(bool Value)
{
    if (FMultiSelect == Value) return;
    FMultiSelect = Value;
    // Keeps the item selected first, not the topmost: after selecting row 4 and then row 1, row 4
    // remains.
    if (!Value && FSelection.size() > 1) FSelection.resize(1);
    // The caret takes over the selected item, so ItemIndex gives the same answer after the switch.
    if (Value && !FSelection.empty()) FCaret = FSelection.front();
    Changed(TChange::MultiSelect);
}

void TCustomListBox::SetSorted(bool Value)
{
    if (Sorted() == Value) return;
    // The selection needs no repair after sorting, because its keys do not depend on position.
    FItems.SetSorted(Value);
    Changed(TChange::Sorted);
}

void TCustomListBox::SetColumns(int Value)
{
    SetAndNotify(FColumns, Value, TChange::Columns);
}

int TCustomListBox::ItemIndexOf(std::string_view S) const
{
    for (int I = 0; I < FItems.Count(); ++I)
        if (SameText(FItems[I], S)) return I;
    return -1;
}

void TCustomListBox::UserSelect(int Index, TShiftState Shift)
{
    if (Index < 0 || Index >= FItems.Count())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    if (FMultiSelect)
    {
        const TKey Key = KeyOf(Index);
        // With Ctrl the row is toggled and the others stay. Without it the row becomes the only
        // one selected, and nothing is reported if it already was.
        if (Shift & ssCtrl)
            SetSelected(Index, !Selected(Index));
        else if (FSelection.size() != 1 || !(FSelection.front() == Key))
        {
            FSelection.assign(1, Key);
            Changed(TChange::Selected);
        }
        FCaret = Key;
    }
    else
        SetItemIndex(Index);
    // Runs for every accepted selection, even when the same row is picked again.
    Click();
}

void TCustomListBox::UserDblClickItem(int Index)
{
    // Selecting comes first, so DblClick handlers find the item chosen, and Click has run before
    // them.
    UserSelect(Index);
    DblClick();
}

void TCustomListBox::Loaded()
{
    // As in the combo box, loading must be over before the parked index is applied, or it would be
    // parked again.
    TWinControl::Loaded();
    if (FLoadedItemIndex)
    {
        const int Value = *FLoadedItemIndex;
        FLoadedItemIndex.reset();
        SetItemIndex(Value);
    }
}

const TPropertyTable& TListBox::Published()
{
    static const TPropertyTable Table = []
    {
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Align(T);
        props::Color(T, clWindow);
        T.Integer("Columns", &TCustomListBox::Columns, &TCustomListBox::SetColumns, 0);
        props::Enabled(T);
        T.Boolean("ExtendedSelect", &TCustomListBox::ExtendedSelect, &TCustomListBox::SetExtendedSelect,
                  true);
        props::Font(T);
        T.Integer("ItemHeight", &TCustomListBox::ItemHeight, &TCustomListBox::SetItemHeight, 0)
            .Integer("ItemIndex", &TCustomListBox::ItemIndex, &TCustomListBox::SetItemIndex, -1)
            .Strings("Items", static_cast<TStringList& (TCustomListBox::*)()>(&TCustomListBox::Items))
            .Boolean("MultiSelect", &TCustomListBox::MultiSelect, &TCustomListBox::SetMultiSelect, false);
        props::ParentColor(T, false);
        props::ParentFont(T);
        props::PopupMenu(T);
        T.Boolean("Sorted", &TCustomListBox::Sorted, &TCustomListBox::SetSorted, false);
        props::TabOrder(T);
        props::TabStop(T, true);
        props::Visible(T);
        props::MouseEvents(T);
        props::FocusEvents(T);
        props::ListBoxExtras(T);
        return T;
    }();
    return Table;
}

} // namespace rtl
