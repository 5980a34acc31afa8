#pragma once
// The standard controls: edits and memos, combo boxes, buttons, check boxes and radio buttons, labels,
// group boxes and list boxes.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <korvane/platform/controls/Controls.h>
#include <korvane/platform/runtime/Lists.h>

namespace rtl
{

class TCustomImageList;

// ---- edits ----

// Single- and multi-line text. OnChange fires after every change of the text, by the program or the user,
// once the control is loaded. MaxLength limits what the user types (0: no limit), not what the program sets.
class TCustomEdit : public TWinControl
{
    RTL_CLASS(TCustomEdit)
    // The small fields first, where they fill the tail of the windowed control's own.
    bool FReadOnly = false;
    int FSelStart = 0;
    int FSelLength = 0;
    int FMaxLength = 0;

  public:
    explicit TCustomEdit(TComponent* Owner);

    void SetText(const std::string& Value) override;
    // Caret position in characters before it (0: before the first); the selection follows it.
    int SelStart() const { return FSelStart; }
    void SetSelStart(int Value);
    int SelLength() const { return FSelLength; }
    void SetSelLength(int Value);
    std::string SelText() const;
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int Value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);

    // Kept as read (props::EditExtras); the model does not act on them.
    const std::string& TextHint() const { return FTexts ? FTexts->TextHint : NoText(); }
    void SetTextHint(const std::string& Value) { SetKeptText(&TKeptTexts::TextHint, Value); }
    const std::string& PasswordChar() const { return FTexts ? FTexts->PasswordChar : NoText(); }
    void SetPasswordChar(const std::string& Value) { SetKeptText(&TKeptTexts::PasswordChar, Value); }
    const std::string& ImeName() const { return FTexts ? FTexts->ImeName : NoText(); }
    void SetImeName(const std::string& Value) { SetKeptText(&TKeptTexts::ImeName, Value); }
    bool AutoSelect = true;
    bool AutoSize = true;
    bool HideSelection = true;
    bool NumbersOnly = false;
    bool OEMConvert = false;
    std::uint8_t BorderStyle = 1; // bsSingle
    std::uint8_t CharCase = 0;    // ecNormal
    std::uint8_t BevelEdges = 0xF;
    std::uint8_t BevelInner = 2; // bvRaised
    std::uint8_t BevelOuter = 1; // bvLowered
    std::uint8_t BevelKind = 0;  // bkNone
    std::uint8_t ImeMode = 3;    // imDontCare
    // Published as Alignment by the single-line edits (a memo has its own).
    TAlignment TextAlignment = TAlignment::taLeftJustify;
    int BevelWidth = 1;

    TNotifyEvent OnChange;

    // The user changed the text (typing, pasting): cut to MaxLength, caret at Caret (-1: at the end).
    virtual void UserSetText(const std::string& Value, int Caret = -1);
    // The user moved the caret or the selection.
    void UserSetSelection(int Start, int Length);

  protected:
    virtual void StoreText(const std::string& Value) { SetTextField(Value); }
    void TextChanged() override;
    virtual void Change() { OnChange(this); }

  private:
    void ClampSelection();
    // Texts that few edits set, out of line.
    struct TKeptTexts
    {
        std::string TextHint;
        std::string PasswordChar;
        std::string ImeName;
    };
    static const std::string& NoText();
    void SetKeptText(std::string TKeptTexts::*Field, const std::string& Value);
    std::unique_ptr<TKeptTexts> FTexts;
};

class TEdit : public TCustomEdit
{
    RTL_CLASS(TEdit)
  public:
    using TCustomEdit::TCustomEdit;
    static const TPropertyTable& Published();
};

enum class TScrollStyle : std::uint8_t
{
    ssNone,
    ssHorizontal,
    ssVertical,
    ssBoth
};
inline constexpr const char* ScrollStyleNames[] = {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"};

// Lines are the text; Text is the lines joined by CR LF (no line break after the last one).
class TCustomMemo : public TCustomEdit
{
    RTL_CLASS(TCustomMemo)
  public:
    explicit TCustomMemo(TComponent* Owner);
    std::string Text() const override;
    TStringList& Lines() { return FLines; }
    const TStringList& Lines() const { return FLines; }
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    // Kept as read: whether Enter and Tab go into the text instead of to the form.
    bool WantReturns = true;
    bool WantTabs = false;

  protected:
    void StoreText(const std::string& Value) override;

  private:
    TStringList FLines;
    bool FStoring = false;
    // The text as set, kept while the lines are not changed one by one: "a\r\n" keeps its line break,
    // which the lines alone cannot tell.
    std::string FRawText;
    bool FRawValid = false;
    bool FWordWrap = true;
    TScrollStyle FScrollBars = TScrollStyle::ssNone;
    TAlignment FAlignment = TAlignment::taLeftJustify;
};

class TMemo : public TCustomMemo
{
    RTL_CLASS(TMemo)
  public:
    using TCustomMemo::TCustomMemo;
    static const TPropertyTable& Published();
};

// ---- combo boxes ----

enum class TComboBoxStyle : std::uint8_t
{
    csDropDown,
    csSimple,
    csDropDownList,
    csOwnerDrawFixed,
    csOwnerDrawVariable
};
inline constexpr const char* ComboBoxStyleNames[] = {"csDropDown", "csSimple", "csDropDownList",
                                                     "csOwnerDrawFixed", "csOwnerDrawVariable"};

// A drop-down list shows the chosen item as its text; the other styles have an edit of their own.
// Choosing an item (ItemIndex) puts its text into the edit; setting Text leaves ItemIndex alone, while
// what the user types selects the item of that text (ignoring case) or none. An ItemIndex read from a
// form file before the items takes effect once loading ends.
class TCustomComboBox : public TWinControl
{
    RTL_CLASS(TCustomComboBox)
  public:
    // Kept as read and written back with the classic defaults.
    bool AutoDropDownWidth = false;
    TNotifyEvent OnDrawItem;
    TNotifyEvent OnMeasureItem;
    TNotifyEvent OnSelect;
    explicit TCustomComboBox(TComponent* Owner);

    TStringList& Items() { return FItems; }
    const TStringList& Items() const { return FItems; }
    int ItemIndex() const;
    void SetItemIndex(int Value);
    std::string Text() const override;
    void SetText(const std::string& Value) override;
    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle Value);
    bool IsListStyle() const
    {
        return FStyle == TComboBoxStyle::csDropDownList || FStyle >= TComboBoxStyle::csOwnerDrawFixed;
    }
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int Value);
    bool Sorted() const { return FItems.Sorted(); }
    void SetSorted(bool Value);
    int DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int Value);
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int Value) { FItemHeight = Value; }
    // The first item whose whole text equals S ignoring case, or -1.
    int ItemIndexOf(std::string_view S) const;

    // Kept as read (props::ComboBoxExtras).
    std::string TextHint;
    bool AutoComplete = true;
    bool AutoCloseUp = false;
    bool AutoDropDown = false;
    std::uint8_t CharCase = 0;
    std::uint8_t BevelKind = 0;
    std::uint8_t BevelEdges = 0xF;
    std::uint8_t BevelInner = 2; // bvRaised
    std::uint8_t BevelOuter = 1; // bvLowered
    std::uint8_t ImeMode = 3;    // imDontCare
    bool ExtendedUI = false;
    int AutoCompleteDelay = 500;
    std::string ImeName;
    TNotifyEvent OnCloseUp;
    TNotifyEvent OnDropDown;

    TNotifyEvent OnChange;

    // The user chose an item from the list: OnClick, then OnChange.
    void UserSelect(int Index);
    // The user typed into the edit (not for a drop-down list).
    void UserSetText(const std::string& Value);

    void Loaded() override;

  private:
    void ItemsChanged();
    TStringList FItems;
    int FItemIndex = -1;
    std::optional<int> FLoadedItemIndex;
    TComboBoxStyle FStyle = TComboBoxStyle::csDropDown;
    int FMaxLength = 0;
    int FDropDownCount = 8;
    int FItemHeight = 0;
};

class TComboBox : public TCustomComboBox
{
    RTL_CLASS(TComboBox)
  public:
    using TCustomComboBox::TCustomComboBox;
    static const TPropertyTable& Published();
};

// ---- buttons ----

class TButtonControl : public TWinControl
{
    RTL_CLASS(TButtonControl)
  public:
    explicit TButtonControl(TComponent* Owner);
    // Kept as read (props::ButtonExtras).
    bool WordWrap = false;
    int ImageIndex = -1;
    std::string ImageName;
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);

  private:
    TComponentLink<TCustomImageList> FImages;
};

enum class TButtonStyle : std::uint8_t
{
    bsPushButton,
    bsCommandLink,
    bsSplitButton
};
inline constexpr const char* ButtonStyleNames[] = {"bsPushButton", "bsCommandLink", "bsSplitButton"};
enum class TImageAlignment : std::uint8_t
{
    iaLeft,
    iaRight,
    iaTop,
    iaBottom,
    iaCenter
};
inline constexpr const char* ImageAlignmentNames[] = {"iaLeft", "iaRight", "iaTop", "iaBottom", "iaCenter"};

// The space a button leaves around its picture.
class TImageMargins : public TPersistent
{
    RTL_CLASS(TImageMargins)
  public:
    static const TPropertyTable& Published();
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// The pictures of a button's states by index in its image list and by name, -1 and empty for none.
struct TButtonStateImages
{
    int Disabled = -1;
    int Hot = -1;
    int Pressed = -1;
    int Selected = -1;
    int StylusHot = -1;
    std::string DisabledName;
    std::string HotName;
    std::string PressedName;
    std::string SelectedName;
    std::string StylusHotName;
};

// A click first sets the form's ModalResult to the button's (when not mrNone), then fires OnClick.
class TButton : public TButtonControl
{
    RTL_CLASS(TButton)
  public:
    explicit TButton(TComponent* Owner);
    ~TButton() override;
    static const TPropertyTable& Published();
    // Kept as read: the command link's and split button's parts, the states' pictures.
    TButtonStyle Style = TButtonStyle::bsPushButton;
    bool ElevationRequired = false;
    TImageAlignment ImageAlignment = TImageAlignment::iaLeft;
    TImageMargins ImageMargins;
    TNotifyEvent OnDropDownClick;
    const std::string& CommandLinkHint() const { return FCommandLinkHint; }
    void SetCommandLinkHint(const std::string& Value) { FCommandLinkHint = Value; }
    TPopupMenu* DropDownMenu() const { return FDropDownMenu; }
    void SetDropDownMenu(TPopupMenu* Value);
    // Few buttons have pictures for their states: they live out of line once one is set.
    const TButtonStateImages& StateImages() const;
    TButtonStateImages& StateImages();
    template <int TButtonStateImages::*M> int StateImage() const { return StateImages().*M; }
    template <int TButtonStateImages::*M> void SetStateImage(int Value) { StateImages().*M = Value; }
    template <std::string TButtonStateImages::*M> const std::string& StateImageName() const
    {
        return StateImages().*M;
    }
    template <std::string TButtonStateImages::*M> void SetStateImageName(const std::string& Value)
    {
        StateImages().*M = Value;
    }
    int ModalResult() const { return FModalResult; }
    void SetModalResult(int Value) { FModalResult = Value; }
    bool Default() const { return FDefault; }
    void SetDefault(bool Value);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool Value);
    void Click() override;

  private:
    int FModalResult = 0;
    bool FDefault = false;
    bool FCancel = false;
    std::string FCommandLinkHint;
    TComponentLink<TPopupMenu> FDropDownMenu;
    std::unique_ptr<TButtonStateImages> FStateImages;
};

enum class TCheckBoxState : std::uint8_t
{
    cbUnchecked,
    cbChecked,
    cbGrayed
};
inline constexpr const char* CheckBoxStateNames[] = {"cbUnchecked", "cbChecked", "cbGrayed"};

// Changing Checked (by the program or a click) fires OnClick once loaded.
class TCustomCheckBox : public TButtonControl
{
    RTL_CLASS(TCustomCheckBox)
  public:
    explicit TCustomCheckBox(TComponent* Owner);
    bool Checked() const { return FState == TCheckBoxState::cbChecked; }
    void SetChecked(bool Value) { SetState(Value ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked); }
    TCheckBoxState State() const { return FState; }
    void SetState(TCheckBoxState Value);
    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool Value) { FAllowGrayed = Value; }
    // Where the caption stands: taRightJustify puts it right of the box, taLeftJustify left of it.
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    // A click toggles (through grayed when AllowGrayed).
    void UserClick() override;

  private:
    TCheckBoxState FState = TCheckBoxState::cbUnchecked;
    bool FAllowGrayed = false;
    TAlignment FAlignment = TAlignment::taRightJustify;
};

class TCheckBox : public TCustomCheckBox
{
    RTL_CLASS(TCheckBox)
  public:
    using TCustomCheckBox::TCustomCheckBox;
    static const TPropertyTable& Published();
};

// Checking a radio button unchecks the other radio buttons of the same parent and fires OnClick.
class TRadioButton : public TButtonControl
{
    RTL_CLASS(TRadioButton)
  public:
    explicit TRadioButton(TComponent* Owner);
    static const TPropertyTable& Published();
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    // A click checks it (nothing happens when it is checked already).
    void UserClick() override { SetChecked(true); }

  private:
    bool FChecked = false;
    TAlignment FAlignment = TAlignment::taRightJustify;
};

// ---- labels and group boxes ----

enum class TTextLayout : std::uint8_t
{
    tlTop,
    tlCenter,
    tlBottom
};
inline constexpr const char* TextLayoutNames[] = {"tlTop", "tlCenter", "tlBottom"};

class TCustomLabel : public TGraphicControl
{
    RTL_CLASS(TCustomLabel)
  public:
    explicit TCustomLabel(TComponent* Owner);
    ~TCustomLabel() override;
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool Value);
    // The control that a click on the label (or its accelerator) focuses.
    TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* Value);
    // Kept as read: how a text too long is cut, and the glow behind it on glass.
    std::uint8_t EllipsisPosition = 0; // epNone
    int GlowSize = 0;

  private:
    TAlignment FAlignment = TAlignment::taLeftJustify;
    bool FWordWrap = false;
    bool FAutoSize = true;
    TTextLayout FLayout = TTextLayout::tlTop;
    bool FTransparent = false;
    bool FShowAccelChar = true;
    TComponentLink<TWinControl> FFocusControl;
};

class TLabel : public TCustomLabel
{
    RTL_CLASS(TLabel)
  public:
    using TCustomLabel::TCustomLabel;
    static const TPropertyTable& Published();
};

// The caption line and the frame take room: a 200 x 100 box with the -11 font lays out children in
// (2, 15) - (198, 98).
class TCustomGroupBox : public TCustomControl
{
    RTL_CLASS(TCustomGroupBox)
  public:
    explicit TCustomGroupBox(TComponent* Owner);
    TRect ClientRect() const override;
    // Kept as read.
    bool DockSite = false;
    bool ShowFrame = true;
    // The caption's own font, written only while DefaultHeaderFont is off (changing the font turns it
    // off); made, as a copy of Font, when first taken.
    bool DefaultHeaderFont = true;
    TFont& HeaderFont();

  private:
    std::unique_ptr<TFont> FHeaderFont;
};

class TGroupBox : public TCustomGroupBox
{
    RTL_CLASS(TGroupBox)
  public:
    using TCustomGroupBox::TCustomGroupBox;
    static const TPropertyTable& Published();
};

// ---- list boxes ----

// Items carry objects the list box never owns. Sorted keeps them in the case-insensitive order of a
// sorted string list, and Items.Add puts a new item in its sorted place. The selection stays with its
// items when others are inserted or deleted; deleting a selected item unselects it. In a single-selection
// list ItemIndex is the selected item; with MultiSelect, Selected[i] tells and ItemIndex is the focused item.
class TCustomListBox : public TWinControl
{
    RTL_CLASS(TCustomListBox)
  public:
    // Kept as read: events the model does not raise.
    TNotifyEvent OnData;
    TNotifyEvent OnDrawItem;
    TNotifyEvent OnMeasureItem;
    explicit TCustomListBox(TComponent* Owner);

    TStringList& Items() { return FItems; }
    const TStringList& Items() const { return FItems; }
    int ItemIndex() const;
    void SetItemIndex(int Value);
    bool Selected(int Index) const;
    void SetSelected(int Index, bool Value);
    int SelCount() const;
    void ClearSelection();
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool Value);
    bool ExtendedSelect() const { return FExtendedSelect; }
    void SetExtendedSelect(bool Value) { FExtendedSelect = Value; }
    bool Sorted() const { return FItems.Sorted(); }
    void SetSorted(bool Value);
    int Columns() const { return FColumns; }
    void SetColumns(int Value);
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int Value) { FItemHeight = Value; }
    // Kept as read (props::ListBoxExtras).
    std::uint8_t ListStyle = 0;   // published as Style: lbStandard
    std::uint8_t BorderStyle = 1; // bsSingle
    std::uint8_t BevelKind = 0;
    std::uint8_t BevelEdges = 0xF;
    std::uint8_t BevelInner = 2; // bvRaised
    std::uint8_t BevelOuter = 1; // bvLowered
    std::uint8_t ImeMode = 3;    // imDontCare
    bool AutoComplete = true;
    bool IntegralHeight = false;
    int TabWidth = 0;
    int AutoCompleteDelay = 500;
    int ScrollWidth = 0;
    std::string ImeName;
    TNotifyEvent OnDataFind;
    TNotifyEvent OnDataObject;
    // The classic whole-text search: the first item whose text equals S ignoring case, or -1.
    // ("edit1 : tedit" finds "Edit1 : TEdit"; "Edit" does not.)
    int ItemIndexOf(std::string_view S) const;

    // The user clicked item Index: without ssCtrl it becomes the only selected item, with ssCtrl in a
    // multi-selection list it is toggled. Then OnClick.
    void UserSelect(int Index, TShiftState Shift = 0);
    // The user double-clicked item Index: the click (UserSelect), then OnDblClick.
    void UserDblClickItem(int Index);
    // The first item in view. A window system calls UserScroll when its list scrolls (by the user, or to
    // bring the chosen item into view); then OnScroll.
    int TopIndex() const { return FTopIndex; }
    void UserScroll(int Index);
    TNotifyEvent OnScroll;

    void Loaded() override;

  private:
    struct TKey
    {
        std::string S;
        void* Object = nullptr;
        bool operator==(const TKey&) const = default;
    };
    TKey KeyOf(int Index) const { return {FItems[Index], FItems.Objects(Index)}; }
    int IndexOfKey(const TKey& Key) const;
    void ItemsChanged();

    TStringList FItems;
    std::vector<TKey> FSelection;
    std::optional<TKey> FCaret; // the focused item of a multi-selection list
    std::optional<int> FLoadedItemIndex;
    bool FMultiSelect = false;
    bool FExtendedSelect = true;
    int FColumns = 0;
    int FItemHeight = 0;
    int FTopIndex = 0;
};

class TListBox : public TCustomListBox
{
    RTL_CLASS(TListBox)
  public:
    using TCustomListBox::TCustomListBox;
    static const TPropertyTable& Published();
};

} // namespace rtl
