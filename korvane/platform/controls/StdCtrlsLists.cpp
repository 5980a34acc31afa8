// The controls of StdCtrls.h that offer a list of items: combo boxes and list boxes.
#include <algorithm>

#include <korvane/platform/controls/CommonProps_p.h>
#include <korvane/platform/controls/ControlProps_p.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace rtl
{

// Combo boxes and list boxes both keep their items in a string list whose OnChange callback leads
// to ItemsChanged, which drops a choice that no longer fits. Setters called from code update the
// state and report it through Changed, while the User... methods act out what a user does and also
// raise the click or change events. An ItemIndex set during loading is parked in FLoadedItemIndex
// and applied by Loaded. The combo box remembers its choice as a position; the list box remembers
// keys made of an item's text and object, so its selection follows items that move.
RTL_IMPLEMENT_ABSTRACT(TCustomComboBox, TWinControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TComboBox, TCustomComboBox)
RTL_IMPLEMENT_ABSTRACT(TCustomListBox, TWinControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TListBox, TCustomListBox)

// ---- combo boxes ----

TCustomComboBox::TCustomComboBox(TComponent* Owner) : TWinControl(Owner)
{
    SetColorDefault(clWindow, false);
    SetTabStopDefault(true);
    SetBoundsDefault(145, 21);
    // Edits made directly to the list come back through this callback, so callers of Items need
    // not check the range of FItemIndex themselves.
    FItems.OnChange = [this] { ItemsChanged(); };
}

// Only the range is checked: with index 2 of 3 items, a list cut to 2 items drops the choice to
// -1, while index 1 would stay as it is.
void TCustomComboBox::ItemsChanged()
{
    if (FItemIndex >= FItems.Count()) FItemIndex = -1;
    Changed(TChange::Items);
}

int TCustomComboBox::ItemIndex() const
{
    // A read during loading gives back the value just set, even though it has not been checked
    // against the items yet.
    if (IsLoading() && FLoadedItemIndex) return *FLoadedItemIndex;
    return FItemIndex;
}

void TCustomComboBox::SetItemIndex(int Value)
{
    // Published lists ItemIndex before Items, so the list may still be empty here. A range check
    // now would turn a good index into -1, so the value is parked unchecked.
    if (IsLoading())
    {
        FLoadedItemIndex = Value;
        return;
    }
    // Out of range means no choice, not an error: with 3 items, both 3 and -5 become -1.
    // UserSelect throws instead.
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
    // In a list style the text is derived from the choice, and the stored text is not consulted.
    if (IsListStyle()) return FItemIndex >= 0 ? FItems[FItemIndex] : std::string();
    return TWinControl::Text();
}

void TCustomComboBox::SetText(const std::string& Value)
{
    if (IsListStyle())
    {
        // A list shows only its items: the text picks the item, if there is one.
        if (IsLoading()) return;
        // A text that no item has gives -1, which clears the choice.
        SetItemIndex(ItemIndexOf(Value));
        return;
    }
    TWinControl::SetText(Value);
}

void TCustomComboBox::SetStyle(TComboBoxStyle Value)
{
    if (FStyle == Value) return;
    // Text() reads from a different place in each style, so the old text must be taken before
    // FStyle changes. Written back below, it lets an edit go on showing the item that the list had
    // shown.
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
    // Sorting moves items, so the choice is carried over by its text: with C, A, B and C chosen,
    // the index goes from 0 to 2.
    const std::string Chosen = FItemIndex >= 0 ? FItems[FItemIndex] : std::string();
    // Kept apart from Chosen because an empty string can itself be the text of an item.
    const bool HadChoice = FItemIndex >= 0;
    FItems.SetSorted(Value);
    if (HadChoice) FItemIndex = FItems.IndexOf(Chosen);
    Changed(TChange::Sorted);
}

void TCustomComboBox::SetDropDownCount(int Value)
{
    SetAndNotify(FDropDownCount, Value, TChange::DropDownCount);
}

// Finds the first item whose text matches without regard to case, or returns -1.
int TCustomComboBox::ItemIndexOf(std::string_view S) const
{
    for (int I = 0; I < FItems.Count(); ++I)
        if (SameText(FItems[I], S)) return I;
    return -1;
}

// Accepts -1 as choosing nothing. Click and OnChange follow even if Index was already chosen,
// because only SetItemIndex returns early in that case.
void TCustomComboBox::UserSelect(int Index)
{
    if (Index < -1 || Index >= FItems.Count())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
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
        // An unknown text leaves the choice alone here, whereas SetText clears it.
        if (Index >= 0 && Index != FItemIndex) UserSelect(Index);
        return;
    }
    std::string NewText = Value;
    // A MaxLength of 0 sets no limit. With a limit of 3, "hello" becomes "hel".
    if (FMaxLength > 0 && static_cast<int>(NewText.size()) > FMaxLength)
        NewText.resize(static_cast<std::size_t>(FMaxLength));
    // Compared after the cut, so typing past the limit with "hel" already stored raises no events.
    if (TWinControl::Text() == NewText) return;
    SetTextField(NewText);
    ContentChanged();
    // Text is reported from here only when the cut made it differ from the Value the caller passed
    // in.
    if (NewText != Value) Changed(TChange::Text);
    const int Index = ItemIndexOf(NewText);
    // The index follows the typed text, but FItemIndex is set directly. SetItemIndex would
    // overwrite the edit: typing "abc" beside an item "Abc" would change its case, and a text
    // without a match would be emptied.
    if (Index != FItemIndex)
    {
        FItemIndex = Index;
        Changed(TChange::ItemIndex);
    }
    OnChange(this);
}

void TCustomComboBox::Loaded()
{
    // The base class goes first because SetItemIndex would only park the value again while
    // IsLoading is true.
    TWinControl::Loaded();
    if (FLoadedItemIndex)
    {
        // Copied out before reset destroys the stored value. The range check put off during
        // loading now runs against the loaded items.
        const int Value = *FLoadedItemIndex;
        FLoadedItemIndex.reset();
        SetItemIndex(Value);
    }
}

const TPropertyTable& TComboBox::Published()
{
    // The lambda runs once, on the first call, and later calls return the same table.
    static const TPropertyTable Table = []
    {
        // Style first and Items last, as the classic writer orders them.
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        T.Enum("Style", &TCustomComboBox::Style, &TCustomComboBox::SetStyle, ComboBoxStyleNames, 0);
        props::Align(T);
        T.Boolean("AutoDropDownWidth", &TCustomComboBox::AutoDropDownWidth,
                  &TCustomComboBox::AutoDropDownWidth, false)
            .Event("OnDrawItem", &TCustomComboBox::OnDrawItem)
            .Event("OnMeasureItem", &TCustomComboBox::OnMeasureItem)
            .Event("OnSelect", &TCustomComboBox::OnSelect);
        // This default and the ones for ParentColor and TabStop repeat what the constructor sets;
        // change them together.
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
        // In a list style the text only mirrors the chosen item, and SetText ignores it during
        // loading, so it is not stored.
        T.StoredIf("Text", [](const TPersistent& P)
                   { return !static_cast<const TCustomComboBox&>(P).IsListStyle(); });
        props::Visible(T);
        T.Event("OnChange", &TCustomComboBox::OnChange);
        props::MouseEvents(T);
        props::FocusEvents(T);
        // The cast picks the overload of Items that returns a changeable list.
        T.Strings("Items", static_cast<TStringList& (TCustomComboBox::*)()>(&TCustomComboBox::Items));
        props::ComboBoxExtras(T);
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

// A key matches on text and object together, so equal texts with different objects stay distinct.
// Items alike in both share a key, and the first of them is returned.
int TCustomListBox::IndexOfKey(const TKey& Key) const
{
    for (int I = 0; I < FItems.Count(); ++I)
        if (FItems[I] == Key.S && FItems.Objects(I) == Key.Object) return I;
    return -1;
}

// Keys need no shifting when items move: with "b" chosen in a, b, inserting x in front turns
// ItemIndex from 1 into 2. A key is dropped when its item is removed or its text or object
// changes.
void TCustomListBox::ItemsChanged()
{
    // Selected items that are gone are no longer selected.
    std::erase_if(FSelection, [this](const TKey& Key) { return IndexOfKey(Key) < 0; });
    if (FCaret && IndexOfKey(*FCaret) < 0) FCaret.reset();
    Changed(TChange::Items);
}

int TCustomListBox::ItemIndex() const
{
    if (IsLoading() && FLoadedItemIndex) return *FLoadedItemIndex;
    // With multiple selection the index is that of the caret, whether or not that item is
    // selected. Otherwise it is that of the single selected key.
    if (FMultiSelect) return FCaret ? IndexOfKey(*FCaret) : -1;
    return FSelection.empty() ? -1 : IndexOfKey(FSelection.front());
}

void TCustomListBox::SetItemIndex(int Value)
{
    if (IsLoading())
    {
        FLoadedItemIndex = Value;
        return;
    }
    if (Value < -1 || Value >= FItems.Count()) Value = -1;
    if (ItemIndex() == Value) return;
    // With multiple selection only the caret moves and FSelection stays as it is. Without it,
    // FSelection holds one key at most, so the old one is cleared first.
    if (FMultiSelect)
    {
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
    return std::find(FSelection.begin(), FSelection.end(), KeyOf(Index)) != FSelection.end();
}

void TCustomListBox::SetSelected(int Index, bool Value)
{
    // Selected also checks the range and throws before KeyOf is reached with a bad index.
    if (Selected(Index) == Value) return;
    if (!FMultiSelect)
    {
        // Since the state differs from Value, a false Value means that Index is the chosen item,
        // and -1 clears it.
        SetItemIndex(Value ? Index : -1);
        return;
    }
    const TKey Key = KeyOf(Index);
    // The erase needs no test for end(): Selected has just returned true, so the key is present.
    if (Value)
        FSelection.push_back(Key);
    else
        FSelection.erase(std::find(FSelection.begin(), FSelection.end(), Key));
    Changed(TChange::Selected);
}

// Counts items, not entries of FSelection, so items that share a key are each counted.
int TCustomListBox::SelCount() const
{
    int Count = 0;
    for (int I = 0; I < FItems.Count(); ++I)
        if (Selected(I)) ++Count;
    return Count;
}

// The caret stays, so ItemIndex is unchanged with multiple selection; with single selection it
// becomes -1.
void TCustomListBox::ClearSelection()
{
    if (FSelection.empty()) return;
    FSelection.clear();
    Changed(TChange::Selected);
}

void TCustomListBox::SetMultiSelect(bool Value)
{
    if (FMultiSelect == Value) return;
    FMultiSelect = Value;
    // The key selected first survives, not the topmost item: if item 5 was selected and then item
    // 2 added, 5 remains.
    if (!Value && FSelection.size() > 1) FSelection.resize(1);
    // The caret takes over the selected item, so ItemIndex returns the same value before and after
    // the switch.
    if (Value && !FSelection.empty()) FCaret = FSelection.front();
    Changed(TChange::MultiSelect);
}

// Unlike the combo box, nothing has to be carried over, because the keys still find their items
// after sorting.
void TCustomListBox::SetSorted(bool Value)
{
    if (Sorted() == Value) return;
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
        // Ctrl toggles this one item and keeps the others. A plain click makes it the sole
        // selection, and reports nothing if it already was.
        if (Shift & ssCtrl)
            SetSelected(Index, !Selected(Index));
        else if (FSelection.size() != 1 || !(FSelection.front() == Key))
        {
            FSelection.assign(1, Key);
            Changed(TChange::Selected);
        }
        // The caret moves even when Ctrl has just deselected the item.
        FCaret = Key;
    }
    else
        SetItemIndex(Index);
    Click();
}

// Selects the item first, so Click comes before DblClick; a bad index throws before either.
void TCustomListBox::UserDblClickItem(int Index)
{
    UserSelect(Index);
    DblClick();
}

void TCustomListBox::UserScroll(int Index)
{
    // OnScroll is raised only when the top index really changes.
    if (Index == FTopIndex) return;
    FTopIndex = Index;
    OnScroll(this);
}

void TCustomListBox::Loaded()
{
    TWinControl::Loaded();
    if (FLoadedItemIndex)
    {
        const int Value = *FLoadedItemIndex;
        FLoadedItemIndex.reset();
        // If MultiSelect was loaded as true, this places the caret and selects nothing.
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
        // ItemIndex stands before Items and MultiSelect, and SetItemIndex depends on both: one
        // gives the range, the other decides between caret and selection. That is why a loaded
        // index waits for Loaded.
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
        T.Event("OnData", &TCustomListBox::OnData)
            .Event("OnDrawItem", &TCustomListBox::OnDrawItem)
            .Event("OnMeasureItem", &TCustomListBox::OnMeasureItem);
        return T;
    }();
    return Table;
}

} // namespace rtl
