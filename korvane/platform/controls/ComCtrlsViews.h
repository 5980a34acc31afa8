/*
 * Declares controls that carry a form's state and leave the showing to a backend. Simple values
 * come in through Published(), while collections and raw item bytes come in through
 * DefineProperties. Many properties are plain public fields that are just kept; those with a
 * setter store into a private member, and some setters also notify or pass the value to the base
 * class. Each enum here has an array of names beside it that is matched by position, so the two
 * must be edited together.
 */
#pragma once
// List and tree views and the combo box with pictures. The items of list and tree views are kept as the
// bytes the form file holds them in (the defined properties Items.Data, Items.ItemData, Items.NodeData);
// a list view's columns are a collection, and tree nodes read from the classic node data are offered
// as captions (NodeCaptions) for a backend to show.
#include <string>
#include <vector>

#include <korvane/platform/controls/Collections.h>
#include <korvane/platform/controls/ImgList.h>
#include <korvane/platform/controls/StdCtrls.h>

namespace rtl
{

enum class TViewStyle : std::uint8_t
{
    vsIcon,
    vsSmallIcon,
    vsList,
    vsReport
};
// Indexed by the enumerator's value: vsReport is 3 and its name stands fourth. The table's default
// of 0 therefore means vsIcon.
inline constexpr const char* ViewStyleNames[] = {"vsIcon", "vsSmallIcon", "vsList", "vsReport"};
enum class TSortType : std::uint8_t
{
    stNone,
    stData,
    stText,
    stBoth
};
inline constexpr const char* SortTypeNames[] = {"stNone", "stData", "stText", "stBoth"};
enum class TBorderStyle : std::uint8_t
{
    bsNone,
    bsSingle
};
// The tables of both views give 1 as the default, which is bsSingle here; reordering would
// silently change it.
inline constexpr const char* BorderStyleNames[] = {"bsNone", "bsSingle"};

// The fields are plain, so assigning to Caption or Width runs no code and by itself tells the list
// view nothing.
class TListColumn : public TCollectionItem
{
    RTL_CLASS(TListColumn)
  public:
    static const TPropertyTable& Published();
    TAlignment Alignment = TAlignment::taLeftJustify;
    bool AutoSize = false;
    std::string Caption;
    int ImageIndex = -1;
    int MaxWidth = 0;
    int MinWidth = 0;
    int Tag = 0;
    int Width = 50;
};

enum class TIconArrangement : std::uint8_t
{
    iaTop,
    iaLeft
};
inline constexpr const char* IconArrangementNames[] = {"iaTop", "iaLeft"};

// Lives inside its list view as a member and is reached by reference, so it is never null and
// needs no freeing.
class TIconOptions : public TPersistent
{
    RTL_CLASS(TIconOptions)
  public:
    static const TPropertyTable& Published();
    TIconArrangement Arrangement = TIconArrangement::iaTop;
    bool AutoArrange = false;
    bool WrapText = true;
};

// Items kept as the bytes read under the names of the classic defined properties.
class TKeptItems
{
  public:
    // Meant to be called from a control's DefineProperties, with the same names for reading and
    // writing; a name left out is not kept.
    void Define(TFiler& Filer, std::initializer_list<const char*> Names);
    // Null when the name was never read. Do not hold the pointer across another read.
    const std::string* Find(const std::string& Name) const;

  private:
    // Pairs of name and bytes in the order they were first read. The views define two names each,
    // so a linear search is enough.
    std::vector<std::pair<std::string, std::string>> FData;
};

// Holds its columns as real objects but its items only as bytes, so there is no way here to add or
// change a single item.
class TListView : public TWinControl
{
    RTL_CLASS(TListView)
  public:
    explicit TListView(TComponent* Owner);
    static const TPropertyTable& Published();
    TOwnedCollection<TListColumn>& Columns() { return FColumns; }
    TViewStyle ViewStyle() const { return FViewStyle; }
    // Notifies of the change, whereas the setters for ReadOnly and RowSelect only store their
    // value.
    void SetViewStyle(TViewStyle Value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value) { FReadOnly = Value; }
    bool RowSelect() const { return FRowSelect; }
    void SetRowSelect(bool Value) { FRowSelect = Value; }
    // The three lists share one array by fixed slot: 0 large, 1 small, 2 state. Getter and setter
    // have to use the same number.
    TCustomImageList* LargeImages() const { return FImages[0]; }
    void SetLargeImages(TCustomImageList* Value) { SetImageList(0, Value); }
    TCustomImageList* SmallImages() const { return FImages[1]; }
    void SetSmallImages(TCustomImageList* Value) { SetImageList(1, Value); }
    TCustomImageList* StateImages() const { return FImages[2]; }
    void SetStateImages(TCustomImageList* Value) { SetImageList(2, Value); }
    TIconOptions& IconOptions() { return FIconOptions; }
    void DefineProperties(TFiler& Filer) override;

    int AllocBy = 0;
    TBorderStyle BorderStyle = TBorderStyle::bsSingle;
    bool Checkboxes = false;
    bool ColumnClick = true;
    bool FlatScrollBars = false;
    bool FullDrag = false;
    bool GridLines = false;
    bool GroupView = false;
    bool HideSelection = true;
    bool HotTrack = false;
    bool MultiSelect = false;
    bool OwnerData = false;
    bool OwnerDraw = false;
    bool ShowColumnHeaders = true;
    bool ShowWorkAreas = false;
    TSortType SortType = TSortType::stNone;

    // The events are all plain notify events, whatever their names suggest, so handlers receive no
    // item, column or flag to change.
    TNotifyEvent OnChange;
    TNotifyEvent OnSelectItem;
    TNotifyEvent OnColumnClick;
    TNotifyEvent OnCompare;
    TNotifyEvent OnData;
    TNotifyEvent OnEdited;
    TNotifyEvent OnCustomDrawItem;
    TNotifyEvent OnCustomDrawSubItem;
    TNotifyEvent OnItemChecked;
    TNotifyEvent OnChanging;
    TNotifyEvent OnColumnRightClick;
    TNotifyEvent OnCustomDraw;
    TNotifyEvent OnDeletion;
    TNotifyEvent OnDrawItem;
    TNotifyEvent OnEditing;
    TNotifyEvent OnGetImageIndex;
    TNotifyEvent OnInfoTip;
    TNotifyEvent OnInsert;
    TNotifyEvent OnAdvancedCustomDraw;
    TNotifyEvent OnAdvancedCustomDrawItem;
    TNotifyEvent OnAdvancedCustomDrawSubItem;
    TNotifyEvent OnColumnDragged;
    TNotifyEvent OnCreateItemClass;
    TNotifyEvent OnDataFind;
    TNotifyEvent OnDataHint;
    TNotifyEvent OnDataStateChange;
    TNotifyEvent OnGetSubItemImage;
    // A set with its four low bits on. The five bevel fields appear with the same names and values
    // in the tree view, and both classes hand themselves to props::Bevels.
    std::uint8_t BevelEdges = 0xF;
    std::uint8_t BevelInner = 2; // bvRaised
    std::uint8_t BevelOuter = 1; // bvLowered
    std::uint8_t BevelKind = 0;  // bkNone
    int BevelWidth = 1;
    int HoverTime = -1;
    std::uint8_t HotTrackStyles = 0;
    TCustomImageList* GroupHeaderImages() const { return FGroupHeaderImages; }
    void SetGroupHeaderImages(TCustomImageList* Value) { FGroupHeaderImages = Value; }

  private:
    // Which must be 0 to 2, as it indexes FImages without a check.
    void SetImageList(int Which, TCustomImageList* Value);
    // Its change handler, set in the constructor, calls back into this view.
    TOwnedCollection<TListColumn> FColumns;
    // Stands apart from FImages and is set directly, without SetImageList.
    TComponentLink<TCustomImageList> FGroupHeaderImages;
    TIconOptions FIconOptions;
    TKeptItems FItems;
    TComponentLink<TCustomImageList> FImages[3];
    TViewStyle FViewStyle = TViewStyle::vsIcon;
    bool FReadOnly = false;
    bool FRowSelect = false;
};

using TMultiSelectStyle = std::uint8_t;
inline constexpr const char* MultiSelectStyleNames[] = {"msControlSelect", "msShiftSelect", "msVisibleOnly",
                                                        "msSiblingOnly"};

// A node of the tree as a backend shows it: its caption, its depth and its image.
struct TTreeNodeInfo
{
    // UTF-8 when it comes from NodeData; from the older Data the caption's bytes are unchanged.
    std::string Text;
    // 0 for a top node and one more for each parent. Together with the depth-first order this is
    // enough to rebuild the tree.
    int Level = 0;
    // The record's first value, passed on without a range check, so test it against the image list
    // before use.
    int ImageIndex = -1;
};

// Keeps its nodes as bytes like the list view. Editing them is not possible here; NodeCaptions
// gives a copy to read.
class TTreeView : public TWinControl
{
    RTL_CLASS(TTreeView)
  public:
    explicit TTreeView(TComponent* Owner);
    static const TPropertyTable& Published();
    // Kept as read: events the model does not raise.
    TNotifyEvent OnAdvancedCustomDraw;
    TNotifyEvent OnAdvancedCustomDrawItem;
    std::uint8_t BevelEdges = 0xF;
    std::uint8_t BevelInner = 2; // bvRaised
    std::uint8_t BevelOuter = 1; // bvLowered
    std::uint8_t BevelKind = 0;  // bkNone
    int BevelWidth = 1;
    TNotifyEvent OnAddition;
    TNotifyEvent OnCancelEdit;
    TNotifyEvent OnCollapsing;
    TNotifyEvent OnCompare;
    TNotifyEvent OnCreateNodeClass;
    TNotifyEvent OnCustomDraw;
    TNotifyEvent OnDeletion;
    TNotifyEvent OnEditing;
    TNotifyEvent OnExpanding;
    TNotifyEvent OnHint;
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value) { FReadOnly = Value; }
    // Slot 0 holds the node images and slot 1 the state images, so state images have a different
    // slot number than in the list view.
    TCustomImageList* Images() const { return FImages[0]; }
    void SetImages(TCustomImageList* Value) { SetImageList(0, Value); }
    TCustomImageList* StateImages() const { return FImages[1]; }
    void SetStateImages(TCustomImageList* Value) { SetImageList(1, Value); }
    // The nodes of the classic node data, depth first; empty when the data is in another form.
    std::vector<TTreeNodeInfo> NodeCaptions() const;
    void DefineProperties(TFiler& Filer) override;

    bool AutoExpand = false;
    TBorderStyle BorderStyle = TBorderStyle::bsSingle;
    int ChangeDelay = 0;
    bool CheckBoxes = false;
    bool HideSelection = true;
    bool HotTrack = false;
    int Indent = 19;
    bool MultiSelect = false;
    // A bit set over MultiSelectStyleNames: bit 0 is the first name, so 3 would add msShiftSelect.
    TMultiSelectStyle MultiSelectStyle = 1; // [msControlSelect]
    bool RightClickSelect = false;
    bool RowSelect = false;
    bool ShowButtons = true;
    bool ShowLines = true;
    bool ShowRoot = true;
    TSortType SortType = TSortType::stNone;
    bool ToolTips = true;

    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;
    TNotifyEvent OnCollapsed;
    TNotifyEvent OnExpanded;
    TNotifyEvent OnEdited;
    TNotifyEvent OnGetImageIndex;
    TNotifyEvent OnGetSelectedIndex;
    TNotifyEvent OnCustomDrawItem;

  private:
    // Which must be 0 or 1 here, one less than the list view allows.
    void SetImageList(int Which, TCustomImageList* Value);
    // The only store of the nodes; NodeCaptions decodes it on each call and caches nothing.
    TKeptItems FItems;
    TComponentLink<TCustomImageList> FImages[2];
    bool FReadOnly = false;
};

// Assigning to Caption directly runs no code, so the combo box's Items has the new text only after
// its next rebuild.
class TComboExItem : public TCollectionItem
{
    RTL_CLASS(TComboExItem)
  public:
    static const TPropertyTable& Published();
    std::string Caption;
    int ImageIndex = -1;
    int Indent = -1;
    int OverlayImageIndex = -1;
    int SelectedImageIndex = -1;
};

enum class TComboBoxExStyle : std::uint8_t
{
    csExDropDown,
    csExSimple,
    csExDropDownList
};
// The order is drop-down, simple, drop-down list, so csExDropDownList is 2. SetExStyle compares by
// name and does not rely on these numbers matching the base enum.
inline constexpr const char* ComboBoxExStyleNames[] = {"csExDropDown", "csExSimple", "csExDropDownList"};
using TComboBoxExStyles = std::uint8_t;
// Names for the bits of StyleEx, which has no enum; the first name belongs to the lowest bit.
inline constexpr const char* ComboBoxExStyleExNames[] = {
    "csExCaseSensitive", "csExNoEditImage", "csExNoEditImageIndent", "csExNoSizeLimit", "csExPathWordBreak"};

// A combo box whose items (ItemsEx) have pictures; Items follows the items' captions.
class TComboBoxEx : public TCustomComboBox
{
    RTL_CLASS(TComboBoxEx)
  public:
    explicit TComboBoxEx(TComponent* Owner);
    static const TPropertyTable& Published();
    TOwnedCollection<TComboExItem>& ItemsEx() { return FItemsEx; }
    // Returns the value last given to SetExStyle, not one worked out from the base style.
    TComboBoxExStyle ExStyle() const { return FStyle; }
    void SetExStyle(TComboBoxExStyle Value); // published as Style
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);
    void DefineProperties(TFiler& Filer) override;
    // Must run after reading, as Items stays unbuilt until then.
    void Loaded() override;

    TComboBoxExStyles StyleEx = 0;
    TNotifyEvent OnBeginEdit;
    TNotifyEvent OnEndEdit;

  private:
    // One way only: changes made to Items never reach ItemsEx.
    void SyncItems();
    TOwnedCollection<TComboExItem> FItemsEx;
    TComponentLink<TCustomImageList> FImages;
    // Kept beside the base class's own style; SetExStyle writes both so that they agree.
    TComboBoxExStyle FStyle = TComboBoxExStyle::csExDropDown;
};

} // namespace rtl
