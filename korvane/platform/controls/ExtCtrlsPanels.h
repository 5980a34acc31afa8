/*
 * Holds the layout settings of the panels as plain public fields, which the property tables read
 * and write directly. A grid panel owns separate collections for its columns, rows and cell items,
 * and each cell item links to a control without being its parent. Changing a field here only
 * stores the value; no child is moved by it.
 */
#pragma once
// Panels that place their children: the flow panel (in reading order, wrapping), the grid panel (in
// the cells of its rows and columns) and the control bar (bands the user drags). The model keeps the
// positions the form file gives; ControlCollection says which cell holds which control.
#include <korvane/platform/controls/Collections.h>
#include <korvane/platform/controls/ExtCtrls.h>

namespace rtl
{

enum class TFlowStyle : std::uint8_t
{
    // The numeric values index FlowStyleNames, so a new style needs its name at the same place
    // there.
    fsLeftRightTopBottom,
    fsRightLeftTopBottom,
    fsLeftRightBottomTop,
    fsRightLeftBottomTop,
    fsTopBottomLeftRight,
    fsBottomTopLeftRight,
    fsTopBottomRightLeft,
    fsBottomTopRightLeft
};
inline constexpr const char* FlowStyleNames[] = {
    "fsLeftRightTopBottom", "fsRightLeftTopBottom", "fsLeftRightBottomTop", "fsRightLeftBottomTop",
    "fsTopBottomLeftRight", "fsBottomTopLeftRight", "fsTopBottomRightLeft", "fsBottomTopRightLeft"};

class TFlowPanel : public TPanel
{
    RTL_CLASS(TFlowPanel)
  public:
    using TPanel::TPanel;
    static const TPropertyTable& Published();
    bool AutoWrap = true;
    TFlowStyle FlowStyle = TFlowStyle::fsLeftRightTopBottom;
};

enum class TSizeStyle : std::uint8_t
{
    ssAbsolute,
    ssPercent,
    ssAuto
};
inline constexpr const char* SizeStyleNames[] = {"ssAbsolute", "ssPercent", "ssAuto"};

class TCellItem : public TCollectionItem
{
    RTL_CLASS(TCellItem)
  public:
    static const TPropertyTable& Published();
    // The initial value has to agree with the default in the property table, which is given there
    // as the number 1.
    TSizeStyle SizeStyle = TSizeStyle::ssPercent;
    double Value = 0;
};

class TControlItem : public TCollectionItem
{
    RTL_CLASS(TControlItem)
  public:
    static const TPropertyTable& Published();
    TControl* Control() const { return FControl; }
    void SetControl(TControl* Value) { FControl = Value; }
    // A new item starts at column 0, row 0 and spans a single cell, the same values as the table's
    // defaults.
    int Column = 0;
    int ColumnSpan = 1;
    int Row = 0;
    int RowSpan = 1;

  private:
    TComponentLink<TControl> FControl;
};

enum class TExpandStyle : std::uint8_t
{
    emAddRows,
    emAddColumns,
    emFixedSize
};
inline constexpr const char* ExpandStyleNames[] = {"emAddRows", "emAddColumns", "emFixedSize"};

class TGridPanel : public TPanel
{
    RTL_CLASS(TGridPanel)
  public:
    explicit TGridPanel(TComponent* Owner);
    static const TPropertyTable& Published();
    // Returned by reference, so a caller edits the panel's own collection and not a copy.
    TOwnedCollection<TCellItem>& ColumnCollection() { return FColumns; }
    TOwnedCollection<TCellItem>& RowCollection() { return FRows; }
    TOwnedCollection<TControlItem>& ControlCollection() { return FControls; }
    void DefineProperties(TFiler& Filer) override;
    void Loaded() override;

    TExpandStyle ExpandStyle = TExpandStyle::emAddRows;

  private:
    // Members are built in this order, which the constructor's initialiser list follows.
    TOwnedCollection<TCellItem> FColumns;
    TOwnedCollection<TCellItem> FRows;
    TOwnedCollection<TControlItem> FControls;
};

class TControlBar : public TCustomControl
{
    RTL_CLASS(TControlBar)
  public:
    explicit TControlBar(TComponent* Owner);
    static const TPropertyTable& Published();
    bool AutoDock = true;
    bool AutoDrag = true;
    bool AutoSize = false;
    // One bit for each edge, with the lowest four set. The bevel fields are bare numbers that
    // index the name lists in the source file, so the compiler does not check their range.
    std::uint8_t BevelEdges = 0xF;
    std::uint8_t BevelInner = 2; // bvRaised
    std::uint8_t BevelOuter = 1; // bvLowered
    std::uint8_t BevelKind = 0;
    std::uint8_t DrawingStyle = 0; // dsNormal
    int RowSize = 26;
    bool RowSnap = true;
    TNotifyEvent OnBandMove;
    TNotifyEvent OnBandPaint;
};

} // namespace rtl
