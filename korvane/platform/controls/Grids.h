#pragma once
// Grids: rows and columns of cells, the first FixedRows and FixedCols of them headings. A string grid
// holds a text per cell (not stored in form files); column widths and row heights are stored only when
// one differs from the default (the defined properties ColWidths and RowHeights, one number a column).
#include <string>
#include <vector>

#include <korvane/platform/controls/StdCtrls.h>

namespace rtl
{

using TGridOptions = std::uint32_t;
inline constexpr const char* GridOptionNames[] = {
    "goFixedVertLine",     "goFixedHorzLine", "goVertLine",     "goHorzLine",         "goRangeSelect",
    "goDrawFocusSelected", "goRowSizing",     "goColSizing",    "goRowMoving",        "goColMoving",
    "goEditing",           "goTabs",          "goRowSelect",    "goAlwaysShowEditor", "goThumbTracking",
    "goFixedColClick",     "goFixedRowClick", "goFixedHotTrack"};
constexpr TGridOptions goFixedVertLine = 1 << 0;
constexpr TGridOptions goFixedHorzLine = 1 << 1;
constexpr TGridOptions goVertLine = 1 << 2;
constexpr TGridOptions goHorzLine = 1 << 3;
constexpr TGridOptions goRangeSelect = 1 << 4;
constexpr TGridOptions goColSizing = 1 << 7;
constexpr TGridOptions goEditing = 1 << 10;
constexpr TGridOptions goRowSelect = 1 << 12;
constexpr TGridOptions goAlwaysShowEditor = 1 << 13;
constexpr TGridOptions goThumbTracking = 1 << 14;
constexpr TGridOptions DefaultGridOptions =
    goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;

enum class TGridDrawingStyle : std::uint8_t
{
    gdsClassic,
    gdsThemed,
    gdsGradient
};
inline constexpr const char* GridDrawingStyleNames[] = {"gdsClassic", "gdsThemed", "gdsGradient"};

class TCustomGrid : public TCustomControl
{
    RTL_CLASS(TCustomGrid)
  public:
    explicit TCustomGrid(TComponent* Owner);
    int ColCount() const { return FColCount; }
    void SetColCount(int Value);
    int RowCount() const { return FRowCount; }
    void SetRowCount(int Value);
    int FixedCols() const { return FFixedCols; }
    void SetFixedCols(int Value);
    int FixedRows() const { return FFixedRows; }
    void SetFixedRows(int Value);
    int DefaultColWidth() const { return FDefaultColWidth; }
    void SetDefaultColWidth(int Value);
    int DefaultRowHeight() const { return FDefaultRowHeight; }
    void SetDefaultRowHeight(int Value);
    int ColWidths(int Col) const;
    void SetColWidths(int Col, int Width);
    int RowHeights(int Row) const;
    void SetRowHeights(int Row, int Height);
    TGridOptions Options() const { return FOptions; }
    void SetOptions(TGridOptions Value);
    // The selected cell; the user's choice goes through UserSelectCell.
    int Col() const { return FCol; }
    int Row() const { return FRow; }
    // OnSelectCell may refuse; a fixed cell cannot be selected.
    void UserSelectCell(int ACol, int ARow);
    void DefineProperties(TFiler& Filer) override;

    std::uint8_t BorderStyle = 1; // bsSingle
    bool DefaultDrawing = true;
    TGridDrawingStyle DrawingStyle = TGridDrawingStyle::gdsThemed;
    TColor FixedColor = clBtnFace;
    int GridLineWidth = 1;
    TScrollStyle ScrollBars = TScrollStyle::ssBoth;
    TEvent<TObject*, int, int, bool&> OnSelectCell;
    TNotifyEvent OnDrawCell;
    TNotifyEvent OnGetEditText;
    TNotifyEvent OnSetEditText;
    TNotifyEvent OnTopLeftChanged;
    TNotifyEvent OnColumnMoved;
    TNotifyEvent OnRowMoved;
    TNotifyEvent OnFixedCellClick;

  protected:
    static void AddGridProperties(TPropertyTable& T);
    void SetGridDefaults(int Cols, int Rows, int FixedColsValue, int ColWidth, TGridOptions OptionsValue);
    virtual void SizeChanged() {}

  private:
    std::vector<int> FColWidths; // empty: every column at the default
    std::vector<int> FRowHeights;
    int FColCount = 5;
    int FRowCount = 5;
    int FFixedCols = 1;
    int FFixedRows = 1;
    int FDefaultColWidth = 64;
    int FDefaultRowHeight = 24;
    TGridOptions FOptions = DefaultGridOptions;
    int FCol = 1;
    int FRow = 1;
};

class TDrawGrid : public TCustomGrid
{
    RTL_CLASS(TDrawGrid)
  public:
    using TCustomGrid::TCustomGrid;
    static const TPropertyTable& Published();
};

class TStringGrid : public TDrawGrid
{
    RTL_CLASS(TStringGrid)
  public:
    using TDrawGrid::TDrawGrid;
    static const TPropertyTable& Published();
    std::string Cells(int ACol, int ARow) const;
    void SetCells(int ACol, int ARow, const std::string& Value);

  private:
    std::vector<std::vector<std::string>> FCells; // [row][col], grown on demand
};

} // namespace rtl
