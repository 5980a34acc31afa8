/*
 * Puts the list view, the tree view and the combo box with pictures to work mostly as data: each
 * class hands out a property table, and its DefineProperties adds what that table does not hold.
 * The item bytes of both views go into a TKeptItems unread and are written back as they came; only
 * TTreeView::NodeCaptions looks inside them. The combo box works differently: ItemsEx is the
 * source and the plain Items list is rebuilt from it, once in Loaded and afterwards when ItemsEx
 * reports a change.
 */
#include <korvane/platform/controls/ComCtrlsViews.h>

#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/CommonProps_p.h>
#include <korvane/platform/runtime/SysUtils.h>

#include <algorithm>

namespace rtl
{

namespace
{
// HotTrackStyles is a bare std::uint8_t with no enum beside it, so the order of the names here is
// what ties its bits to names.
constexpr const char* HotTrackStyleNames[] = {"htHandPoint", "htUnderlineCold", "htUnderlineHot"};
} // namespace

// The collection items and the options object use the abstract form, the three controls the
// component form.
RTL_IMPLEMENT_ABSTRACT_PUBLISHED(TListColumn, TCollectionItem)
RTL_IMPLEMENT_ABSTRACT_PUBLISHED(TIconOptions, TPersistent)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TListView, TWinControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TTreeView, TWinControl)
RTL_IMPLEMENT_ABSTRACT_PUBLISHED(TComboExItem, TCollectionItem)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TComboBoxEx, TCustomComboBox)

namespace
{
// Adds the entries that list and tree views share. The defaults must agree with both constructors:
// clWindow and ParentColor false go with SetColorDefault(clWindow, false), TabStop true with
// SetTabStopDefault(true). If one side changes alone, a new control no longer has the values its
// table calls default.
void AddViewBasics(TPropertyTable& T)
{
    props::Align(T);
    props::BorderWidth(T);
    props::Color(T, clWindow);
    props::CommonWin(T);
    props::Enabled(T);
    props::Font(T);
    props::ParentColor(T, false);
    props::ParentFont(T);
    props::PopupMenu(T);
    props::TabOrder(T);
    props::TabStop(T, true);
    props::Visible(T);
    props::MouseEvents(T);
    props::FocusEvents(T);
}
} // namespace

// Serves reading and writing alike. The read lambda keeps the pointer Name and not a copy of the
// text, so the names must outlive the filer's use of them; both callers pass string literals.
void TKeptItems::Define(TFiler& Filer, std::initializer_list<const char*> Names)
{
    for (const char* Name : Names)
    {
        // The write lambda keeps this pointer into FData, so FData must not change between here
        // and the write. Null means the name was never read, and the last argument then says there
        // is nothing to write; an entry read with zero bytes still counts as kept.
        const std::string* Kept = Find(Name);
        Filer.DefineProperty(
            Name,
            [this, Name](TReader& Reader)
            {
                std::string Bytes = Reader.ReadBinary();
                // A second read under the same name replaces the bytes, so a view that is read
                // twice does not end up with two entries for one name.
                for (auto& [N, D] : FData)
                    if (N == Name) return void(D = std::move(Bytes));
                FData.emplace_back(Name, std::move(Bytes));
            },
            [Kept](TWriter& Writer) { Writer.WriteBinary(*Kept); }, Kept != nullptr);
    }
}

// Ignores case and scans in reading order. The result points into FData and holds only until the
// next read adds or replaces an entry; null means never read, which differs from an empty string.
const std::string* TKeptItems::Find(const std::string& Name) const
{
    for (const auto& [N, D] : FData)
        if (SameText(N, Name)) return &D;
    return nullptr;
}

// ---- list views ----

const TPropertyTable& TListColumn::Published()
{
    using C = TListColumn;
    // A static local, so the table is built on the first call and then shared. The last argument
    // of an entry with a default repeats the field's initializer in the header, as 50 for Width;
    // the two have to be changed together.
    static const TPropertyTable Table =
        TPropertyTable::Derive(TPersistent::Published())
            .Enum("Alignment", &C::Alignment, &C::Alignment, AlignmentNames, 0)
            .Boolean("AutoSize", &C::AutoSize, &C::AutoSize, false)
            .String("Caption", &C::Caption, &C::Caption)
            .Integer("ImageIndex", &C::ImageIndex, &C::ImageIndex, -1)
            .Integer("MaxWidth", &C::MaxWidth, &C::MaxWidth, 0)
            .Integer("MinWidth", &C::MinWidth, &C::MinWidth, 0)
            .Integer("Tag", &C::Tag, &C::Tag, 0)
            .Integer("Width", &C::Width, &C::Width, 50);
    return Table;
}

// The enum default is given as a number: 0 is iaTop, the first entry of IconArrangementNames.
const TPropertyTable& TIconOptions::Published()
{
    using C = TIconOptions;
    static const TPropertyTable Table =
        TPropertyTable::Derive(TPersistent::Published())
            .Enum("Arrangement", &C::Arrangement, &C::Arrangement, IconArrangementNames, 0)
            .Boolean("AutoArrange", &C::AutoArrange, &C::AutoArrange, false)
            .Boolean("WrapText", &C::WrapText, &C::WrapText, true);
    return Table;
}

// The Default setters give the starting state that the table entries describe, so a fresh list
// view counts as unchanged in its colour and tab stop.
TListView::TListView(TComponent* Owner) : TWinControl(Owner), FColumns(this)
{
    SetBoundsDefault(250, 150);
    SetColorDefault(clWindow, false);
    SetTabStopDefault(true);
    // Passes changes of the collection on as a change of the view. The lambda holds this, which is
    // sound because FColumns is a member and cannot outlive the view.
    FColumns.OnChange = [this] { Changed(TChange::Columns); };
}

// The lambda gives the shared helpers a local table to extend between the chained calls, while the
// static still runs it only once.
const TPropertyTable& TListView::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TListView;
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        // Plain fields are given twice, for reading and for writing. Where a setter exists it is
        // named instead, so a ViewStyle set through the table is notified like one set from code.
        // IconOptions has a getter alone, since the object is part of the view and is filled in
        // place.
        T.Integer("AllocBy", &C::AllocBy, &C::AllocBy, 0)
            .Enum("BorderStyle", &C::BorderStyle, &C::BorderStyle, BorderStyleNames, 1)
            .Boolean("Checkboxes", &C::Checkboxes, &C::Checkboxes, false)
            .Boolean("ColumnClick", &C::ColumnClick, &C::ColumnClick, true)
            .Boolean("FlatScrollBars", &C::FlatScrollBars, &C::FlatScrollBars, false)
            .Boolean("FullDrag", &C::FullDrag, &C::FullDrag, false)
            .Boolean("GridLines", &C::GridLines, &C::GridLines, false)
            .Boolean("GroupView", &C::GroupView, &C::GroupView, false)
            .Boolean("HideSelection", &C::HideSelection, &C::HideSelection, true)
            .Boolean("HotTrack", &C::HotTrack, &C::HotTrack, false)
            .Object("IconOptions", &C::IconOptions)
            .Component("LargeImages", &C::LargeImages, &C::SetLargeImages)
            .Boolean("MultiSelect", &C::MultiSelect, &C::MultiSelect, false)
            .Boolean("OwnerData", &C::OwnerData, &C::OwnerData, false)
            .Boolean("OwnerDraw", &C::OwnerDraw, &C::OwnerDraw, false)
            .Boolean("ReadOnly", &C::ReadOnly, &C::SetReadOnly, false)
            .Boolean("RowSelect", &C::RowSelect, &C::SetRowSelect, false)
            .Boolean("ShowColumnHeaders", &C::ShowColumnHeaders, &C::ShowColumnHeaders, true)
            .Boolean("ShowWorkAreas", &C::ShowWorkAreas, &C::ShowWorkAreas, false)
            .Component("SmallImages", &C::SmallImages, &C::SetSmallImages)
            .Enum("SortType", &C::SortType, &C::SortType, SortTypeNames, 0)
            .Component("StateImages", &C::StateImages, &C::SetStateImages)
            .Enum("ViewStyle", &C::ViewStyle, &C::SetViewStyle, ViewStyleNames, 0);
        AddViewBasics(T);
        T.Event("OnChange", &C::OnChange)
            .Event("OnChanging", &C::OnChanging)
            .Event("OnColumnClick", &C::OnColumnClick)
            .Event("OnColumnRightClick", &C::OnColumnRightClick)
            .Event("OnCompare", &C::OnCompare)
            .Event("OnCustomDraw", &C::OnCustomDraw)
            .Event("OnCustomDrawItem", &C::OnCustomDrawItem)
            .Event("OnCustomDrawSubItem", &C::OnCustomDrawSubItem)
            .Event("OnData", &C::OnData)
            .Event("OnDeletion", &C::OnDeletion)
            .Event("OnDrawItem", &C::OnDrawItem)
            .Event("OnEdited", &C::OnEdited)
            .Event("OnEditing", &C::OnEditing)
            .Event("OnGetImageIndex", &C::OnGetImageIndex)
            .Event("OnInfoTip", &C::OnInfoTip)
            .Event("OnInsert", &C::OnInsert)
            .Event("OnItemChecked", &C::OnItemChecked)
            .Event("OnSelectItem", &C::OnSelectItem)
            .Event("OnAdvancedCustomDraw", &C::OnAdvancedCustomDraw)
            .Event("OnAdvancedCustomDrawItem", &C::OnAdvancedCustomDrawItem)
            .Event("OnAdvancedCustomDrawSubItem", &C::OnAdvancedCustomDrawSubItem)
            .Event("OnColumnDragged", &C::OnColumnDragged)
            .Event("OnCreateItemClass", &C::OnCreateItemClass)
            .Event("OnDataFind", &C::OnDataFind)
            .Event("OnDataHint", &C::OnDataHint)
            .Event("OnDataStateChange", &C::OnDataStateChange)
            .Event("OnGetSubItemImage", &C::OnGetSubItemImage)
            .Component("GroupHeaderImages", &C::GroupHeaderImages, &C::SetGroupHeaderImages)
            .Integer("HoverTime", &C::HoverTime, &C::HoverTime, -1)
            .Set("HotTrackStyles", &C::HotTrackStyles, &C::HotTrackStyles, HotTrackStyleNames, 0);
        props::Bevels<C>(T);
        return T;
    }();
    return Table;
}

// The new style goes through SetAndNotify under its own change kind, because it alters how the
// whole view is shown. ReadOnly and RowSelect are merely stored.
void TListView::SetViewStyle(TViewStyle Value)
{
    SetAndNotify(FViewStyle, Value, TChange::ViewStyle);
}

// Which is not checked; the inline setters in the header pass 0, 1 or 2.
void TListView::SetImageList(int Which, TCustomImageList* Value)
{
    FImages[Which] = Value;
}

// Columns and item bytes have no entry in Published(), so without these calls they would be
// neither read nor written.
void TListView::DefineProperties(TFiler& Filer)
{
    TWinControl::DefineProperties(Filer);
    FColumns.DefineProperty(Filer, "Columns");
    // Each of the two names is kept separately, so a form holding just one of them gets just that
    // one back.
    FItems.Define(Filer, {"Items.Data", "Items.ItemData"});
}

// ---- tree views ----

TTreeView::TTreeView(TComponent* Owner) : TWinControl(Owner)
{
    // The size differs from the list view's, but colour and tab stop have to be the same because
    // both classes use AddViewBasics.
    SetBoundsDefault(121, 97);
    SetColorDefault(clWindow, false);
    SetTabStopDefault(true);
}

// Built like the list view's table. MultiSelectStyle has the default 1 and not 0, matching the
// field's initializer: the first name of the set is on from the start.
const TPropertyTable& TTreeView::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TTreeView;
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        T.Boolean("AutoExpand", &C::AutoExpand, &C::AutoExpand, false)
            .Enum("BorderStyle", &C::BorderStyle, &C::BorderStyle, BorderStyleNames, 1)
            .Integer("ChangeDelay", &C::ChangeDelay, &C::ChangeDelay, 0)
            .Boolean("CheckBoxes", &C::CheckBoxes, &C::CheckBoxes, false)
            .Boolean("HideSelection", &C::HideSelection, &C::HideSelection, true)
            .Boolean("HotTrack", &C::HotTrack, &C::HotTrack, false)
            .Component("Images", &C::Images, &C::SetImages)
            .Integer("Indent", &C::Indent, &C::Indent, 19)
            .Boolean("MultiSelect", &C::MultiSelect, &C::MultiSelect, false)
            .Set("MultiSelectStyle", &C::MultiSelectStyle, &C::MultiSelectStyle, MultiSelectStyleNames, 1)
            .Boolean("ReadOnly", &C::ReadOnly, &C::SetReadOnly, false)
            .Boolean("RightClickSelect", &C::RightClickSelect, &C::RightClickSelect, false)
            .Boolean("RowSelect", &C::RowSelect, &C::RowSelect, false)
            .Boolean("ShowButtons", &C::ShowButtons, &C::ShowButtons, true)
            .Boolean("ShowLines", &C::ShowLines, &C::ShowLines, true)
            .Boolean("ShowRoot", &C::ShowRoot, &C::ShowRoot, true)
            .Enum("SortType", &C::SortType, &C::SortType, SortTypeNames, 0)
            .Component("StateImages", &C::StateImages, &C::SetStateImages)
            .Boolean("ToolTips", &C::ToolTips, &C::ToolTips, true);
        AddViewBasics(T);
        T.Event("OnChange", &C::OnChange)
            .Event("OnChanging", &C::OnChanging)
            .Event("OnCollapsed", &C::OnCollapsed)
            .Event("OnCustomDrawItem", &C::OnCustomDrawItem)
            .Event("OnEdited", &C::OnEdited)
            .Event("OnExpanded", &C::OnExpanded)
            .Event("OnGetImageIndex", &C::OnGetImageIndex)
            .Event("OnGetSelectedIndex", &C::OnGetSelectedIndex)
            .Event("OnAddition", &C::OnAddition)
            .Event("OnCancelEdit", &C::OnCancelEdit)
            .Event("OnCollapsing", &C::OnCollapsing)
            .Event("OnCompare", &C::OnCompare)
            .Event("OnCreateNodeClass", &C::OnCreateNodeClass)
            .Event("OnCustomDraw", &C::OnCustomDraw)
            .Event("OnDeletion", &C::OnDeletion)
            .Event("OnEditing", &C::OnEditing)
            .Event("OnExpanding", &C::OnExpanding)
            .Event("OnHint", &C::OnHint)
            .Event("OnAdvancedCustomDraw", &C::OnAdvancedCustomDraw)
            .Event("OnAdvancedCustomDrawItem", &C::OnAdvancedCustomDrawItem);
        props::Bevels<C>(T);
        return T;
    }();
    return Table;
}

void TTreeView::SetImageList(int Which, TCustomImageList* Value)
{
    FImages[Which] = Value;
}

// Shares the scheme of the list view but has no collection: the nodes exist only as the bytes kept
// in FItems.
void TTreeView::DefineProperties(TFiler& Filer)
{
    TWinControl::DefineProperties(Filer);
    FItems.Define(Filer, {"Items.Data", "Items.NodeData"});
}

// Parses the kept bytes afresh on each call and changes nothing, so the caller owns the result.
// Missing data, a count of zero and a malformed record all give an empty vector.
std::vector<TTreeNodeInfo> TTreeView::NodeCaptions() const
{
    // The classic node data: a 32-bit count of top nodes, then each node depth first as its record's
    // size and the record: image, selected, state and overlay indexes, a data word and a child count
    // (32 bits each), then its caption as a short string. The later NodeData starts with a version byte
    // and ends each record with the caption's UTF-16 length and characters, after what that version
    // adds; the size finds it.
    std::vector<TTreeNodeInfo> Out;
    const std::string* Wide = FItems.Find("Items.NodeData");
    // NodeData wins when both forms are present.
    const std::string* Data = Wide ? Wide : FItems.Find("Items.Data");
    if (!Data) return Out;
    const std::string& D = *Data;
    // Skips the version byte of the newer form; its value is not looked at.
    std::size_t Pos = Wide ? 1 : 0;
    // Reads little endian by taking the highest byte first: the bytes 02 01 00 00 give 0x102, or
    // 258. The casts to unsigned char stop bytes from 0x80 up from being sign-extended. There is
    // no bounds check here, so test the position before calling.
    auto IntAt = [&](std::size_t At)
    {
        std::uint32_t U = 0;
        for (int I = 3; I >= 0; --I)
            U = (U << 8) | static_cast<unsigned char>(D[At + static_cast<std::size_t>(I)]);
        return static_cast<std::int32_t>(U);
    };
    if (Pos + 4 > D.size()) return Out;
    // Replaces recursion. With two top nodes, the first having one child, it goes {2}, {1} after
    // the first node, {1,1} once its child count is pushed, {1,0} after the child, {1} after the
    // pop and {0} after the second top node.
    std::vector<std::int32_t> Pending{IntAt(Pos)}; // children still to read, per open level
    Pos += 4;
    // The cap bounds the work when the counts are very large. Reaching it returns the nodes read
    // so far, unlike the malformed cases below, which return none.
    while (!Pending.empty() && Out.size() < 100000)
    {
        // A finished level is closed and its parent level goes on. A negative count ends a level
        // just as zero does.
        if (Pending.back() <= 0)
        {
            Pending.pop_back();
            continue;
        }
        --Pending.back();
        // Data that ends before the counts are used up drops the whole result, so a backend never
        // shows half a tree.
        if (Pos + 4 > D.size()) return {};
        const std::int32_t Size = IntAt(Pos);
        Pos += 4;
        // 25 is the smallest record: six 32-bit values make 24 bytes, plus the caption's length
        // byte. The signed test comes first, as a negative Size would turn into a huge number in
        // the cast. Pos is at most D.size() here, so the subtraction cannot wrap.
        if (Size < 25 || static_cast<std::size_t>(Size) > D.size() - Pos) return {};
        const std::size_t End = Pos + static_cast<std::size_t>(Size);
        const std::int32_t Image = IntAt(Pos);
        // The child count is the sixth value, 5 * 4 = 20 bytes into the record.
        const std::int32_t Children = IntAt(Pos + 20);
        std::string Text;
        if (!Wide)
        {
            const std::size_t Len = static_cast<unsigned char>(D[Pos + 24]);
            // The caption must fill the record exactly: "Root" has Len 4, so Size must be 29. The
            // bytes are then taken over without any conversion.
            if (Pos + 25 + Len != End) return {};
            Text = D.substr(Pos + 25, Len);
        }
        else
        {
            // The length byte stands just before its characters at the record's end: the longest that
            // fits is tried first, as an ASCII caption's high bytes would say 0.
            std::size_t Len = std::min<std::size_t>((End - Pos - 25) / 2, 255);
            // For "AB" the record ends in 02 41 00 42 00. With Size 31 the search starts at (31 -
            // 25) / 2 = 3, finds no 3 seven bytes from the end, then finds the 2 five bytes from
            // the end. The starting value keeps the index at Pos + 24 or later; a mismatch at
            // length 0 gives up.
            while (static_cast<unsigned char>(D[End - 1 - 2 * Len]) != Len)
                if (Len-- == 0) return {};
            for (std::size_t I = End - 2 * Len; I < End; I += 2)
            {
                std::uint32_t C =
                    static_cast<unsigned char>(D[I]) | (static_cast<unsigned char>(D[I + 1]) << 8);
                // The test on I + 3 makes sure a second unit lies within the caption before it is
                // read.
                if (C >= 0xD800 && C < 0xDC00 && I + 3 < End)
                {
                    const std::uint32_t Low =
                        static_cast<unsigned char>(D[I + 2]) | (static_cast<unsigned char>(D[I + 3]) << 8);
                    C = 0x10000 + ((C - 0xD800) << 10) + (Low - 0xDC00);
                    I += 2;
                }
                // Encodes the code point as UTF-8 in one to four bytes: U+00E9 becomes C3 A9.
                if (C < 0x80)
                    Text += static_cast<char>(C);
                else if (C < 0x800)
                    Text += {static_cast<char>(0xC0 | (C >> 6)), static_cast<char>(0x80 | (C & 0x3F))};
                else if (C < 0x10000)
                    Text += {static_cast<char>(0xE0 | (C >> 12)), static_cast<char>(0x80 | ((C >> 6) & 0x3F)),
                             static_cast<char>(0x80 | (C & 0x3F))};
                else
                    Text +=
                        {static_cast<char>(0xF0 | (C >> 18)), static_cast<char>(0x80 | ((C >> 12) & 0x3F)),
                         static_cast<char>(0x80 | ((C >> 6) & 0x3F)), static_cast<char>(0x80 | (C & 0x3F))};
            }
        }
        // The level is taken before this node's own children are pushed, so a top node gets 1 - 1
        // = 0.
        Out.push_back({std::move(Text), static_cast<int>(Pending.size()) - 1, Image});
        // Moves by the stated size and not by what was parsed, which passes over fields that were
        // not read.
        Pos = End;
        if (Children > 0) Pending.push_back(Children);
    }
    return Out;
}

// ---- combo boxes with pictures ----

const TPropertyTable& TComboExItem::Published()
{
    using C = TComboExItem;
    static const TPropertyTable Table =
        TPropertyTable::Derive(TPersistent::Published())
            .String("Caption", &C::Caption, &C::Caption)
            .Integer("ImageIndex", &C::ImageIndex, &C::ImageIndex, -1)
            .Integer("Indent", &C::Indent, &C::Indent, -1)
            .Integer("OverlayImageIndex", &C::OverlayImageIndex, &C::OverlayImageIndex, -1)
            .Integer("SelectedImageIndex", &C::SelectedImageIndex, &C::SelectedImageIndex, -1);
    return Table;
}

// While a form loads, the handler does nothing, which saves a rebuild for each item read; Loaded
// does it once at the end.
TComboBoxEx::TComboBoxEx(TComponent* Owner) : TCustomComboBox(Owner), FItemsEx(this)
{
    FItemsEx.OnChange = [this]
    {
        if (!IsLoading()) SyncItems();
    };
}

const TPropertyTable& TComboBoxEx::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TComboBoxEx;
        TPropertyTable T = TPropertyTable::Derive(TComboBox::Published());
        // Style is entered with the extended enum and goes through SetExStyle, which also sets the
        // base style. Items is never stored, because it can be rebuilt from ItemsEx.
        T.Enum("Style", &C::ExStyle, &C::SetExStyle, ComboBoxExStyleNames, 0)
            .Set("StyleEx", &C::StyleEx, &C::StyleEx, ComboBoxExStyleExNames, 0)
            .Component("Images", &C::Images, &C::SetImages)
            .StoredIf("Items", [](const TPersistent&) { return false; });
        props::CommonWin(T);
        T.Event("OnBeginEdit", &C::OnBeginEdit).Event("OnEndEdit", &C::OnEndEdit);
        return T;
    }();
    return Table;
}

// Keeps the extended value for ExStyle() and gives the base class its counterpart. csExDropDown
// has no test of its own and takes the last branch, as would any other value.
void TComboBoxEx::SetExStyle(TComboBoxExStyle Value)
{
    FStyle = Value;
    SetStyle(Value == TComboBoxExStyle::csExDropDownList ? TComboBoxStyle::csDropDownList
             : Value == TComboBoxExStyle::csExSimple     ? TComboBoxStyle::csSimple
                                                         : TComboBoxStyle::csDropDown);
}

void TComboBoxEx::SetImages(TCustomImageList* Value)
{
    FImages = Value;
}

// Rebuilds the list from nothing, in the order of ItemsEx. Strings put straight into Items are
// lost at the next call, so add to ItemsEx instead.
void TComboBoxEx::SyncItems()
{
    Items().Clear();
    for (int I = 0; I < FItemsEx.Count(); ++I)
        Items().Add(FItemsEx[I].Caption);
}

// ItemsEx is a collection outside the property table, so it passes through here; its captions are
// the only stored source of Items.
void TComboBoxEx::DefineProperties(TFiler& Filer)
{
    TCustomComboBox::DefineProperties(Filer);
    FItemsEx.DefineProperty(Filer, "ItemsEx");
}

void TComboBoxEx::Loaded()
{
    // The items first, so that an ItemIndex read from the file finds them.
    SyncItems();
    TCustomComboBox::Loaded();
}

} // namespace rtl
