/*
 * Keeps the state of a grid control: row and column counts, default and individual sizes, options,
 * the selected cell and, in a string grid, the cell texts. Setters go through SetAndNotify or call
 * Changed themselves, while reading a size or text that was never stored falls back to the default
 * size or an empty string. Individual sizes sit in two vectors where empty means all default, and
 * DefineProperties offers them to the form file only when they are filled. AddGridProperties fills
 * one property list that the concrete grids turn into their Published tables on first use.
 */
#include <korvane/platform/controls/Grids.h>

#include <algorithm>

#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/CommonProps_p.h>

namespace rtl
{

RTL_IMPLEMENT_ABSTRACT(TCustomGrid, TCustomControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TDrawGrid, TCustomGrid)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TStringGrid, TDrawGrid)

namespace
{
constexpr const char* GridBorderNames[] = {"bsNone", "bsSingle"};

// Both callbacks work on the caller's vector by reference, so it has to be a member that lives as
// long as the filer may call them. The last argument tells the filer whether there is anything to
// store: an empty vector writes no property.
void DefineSizes(TFiler& Filer, const char* Name, std::vector<int>& Sizes)
{
    Filer.DefineProperty(
        Name,
        [&Sizes](TReader& Reader)
        {
            // What the form file holds replaces the present sizes; without the clear, reading
            // twice would append a second set.
            Sizes.clear();
            Reader.ReadListBegin();
            while (!Reader.EndOfList())
                Sizes.push_back(static_cast<int>(Reader.ReadInteger()));
            Reader.ReadListEnd();
        },
        [&Sizes](TWriter& Writer)
        {
            Writer.WriteListBegin();
            for (int V : Sizes)
                Writer.WriteInteger(V);
            Writer.WriteListEnd();
        },
        !Sizes.empty());
}

// The vector may be empty or shorter than the grid, for example after columns were added, so any
// index outside it yields the default instead of failing.
int SizeAt(const std::vector<int>& Sizes, int Index, int Default)
{
    return Index >= 0 && Index < static_cast<int>(Sizes.size()) ? Sizes[static_cast<std::size_t>(Index)]
                                                                : Default;
}

// Index is checked against the grid's Count, not the vector's length, because the vector may still
// be empty. With Count 5 and Default 64, setting index 2 to 100 gives 64, 64, 100, 64, 64; setting
// it back to 64 empties the vector again.
void SetSizeAt(std::vector<int>& Sizes, int Count, int Index, int Value, int Default)
{
    if (Index < 0 || Index >= Count)
        throw EListError("Grid index out of range (" + std::to_string(Index) + ")");
    // Entries not set before are filled with the default in force now, so they no longer follow
    // later changes of that default.
    if (Sizes.size() < static_cast<std::size_t>(Count))
        Sizes.resize(static_cast<std::size_t>(Count), Default);
    Sizes[static_cast<std::size_t>(Index)] = Value;
    // Back to "all default" when nothing differs, as the classic writer then stores nothing.
    if (std::all_of(Sizes.begin(), Sizes.end(), [Default](int V) { return V == Default; })) Sizes.clear();
}
} // namespace

TCustomGrid::TCustomGrid(TComponent* Owner) : TCustomControl(Owner)
{
    // These starting values must agree with the defaults AddGridProperties registers: clWindow,
    // ParentColor false and TabStop true.
    SetBoundsDefault(320, 120);
    SetColorDefault(clWindow, false);
    SetTabStopDefault(true);
}

// Lets a derived grid start from other values. The fields are set directly, without notification
// or the lower limits of the setters, so the caller passes sensible numbers. The selected column
// moves to the first one after the fixed columns; the selected row stays as it is.
void TCustomGrid::SetGridDefaults(int Cols, int Rows, int FixedColsValue, int ColWidth,
                                  TGridOptions OptionsValue)
{
    FColCount = Cols;
    FRowCount = Rows;
    FFixedCols = FixedColsValue;
    FDefaultColWidth = ColWidth;
    FOptions = OptionsValue;
    FCol = FixedColsValue;
}

void TCustomGrid::SetColCount(int Value)
{
    // A grid keeps at least one column: 0 or a negative count becomes 1. SizeChanged runs only
    // when SetAndNotify reports a change, and by then FColCount already holds the new value.
    Value = std::max(Value, 1);
    if (SetAndNotify(FColCount, Value, TChange::Cells)) SizeChanged();
}

void TCustomGrid::SetRowCount(int Value)
{
    Value = std::max(Value, 1);
    if (SetAndNotify(FRowCount, Value, TChange::Cells)) SizeChanged();
}

void TCustomGrid::SetFixedCols(int Value)
{
    SetAndNotify(FFixedCols, std::max(Value, 0), TChange::Cells);
}

void TCustomGrid::SetFixedRows(int Value)
{
    SetAndNotify(FFixedRows, std::max(Value, 0), TChange::Cells);
}

void TCustomGrid::SetDefaultColWidth(int Value)
{
    SetAndNotify(FDefaultColWidth, Value, TChange::Cells);
}

void TCustomGrid::SetDefaultRowHeight(int Value)
{
    SetAndNotify(FDefaultRowHeight, Value, TChange::Cells);
}

int TCustomGrid::ColWidths(int ACol) const
{
    return SizeAt(FColWidths, ACol, FDefaultColWidth);
}

void TCustomGrid::SetColWidths(int ACol, int Width)
{
    SetSizeAt(FColWidths, FColCount, ACol, Width, FDefaultColWidth);
    Changed(TChange::Cells);
}

int TCustomGrid::RowHeights(int ARow) const
{
    return SizeAt(FRowHeights, ARow, FDefaultRowHeight);
}

void TCustomGrid::SetRowHeights(int ARow, int Height)
{
    SetSizeAt(FRowHeights, FRowCount, ARow, Height, FDefaultRowHeight);
    Changed(TChange::Cells);
}

void TCustomGrid::SetOptions(TGridOptions Value)
{
    SetAndNotify(FOptions, Value, TChange::Cells);
}

void TCustomGrid::UserSelectCell(int ACol, int ARow)
{
    // With one fixed column and five in all, columns 1 to 4 can be chosen; anything else is
    // ignored without asking the handler.
    if (ACol < FFixedCols || ARow < FFixedRows || ACol >= FColCount || ARow >= FRowCount) return;
    // Allow is passed by reference and starts true, so the choice stands unless a handler clears
    // it. FCol and FRow still hold the old cell while the handler runs.
    bool Allow = true;
    OnSelectCell(this, ACol, ARow, Allow);
    if (!Allow) return;
    FCol = ACol;
    FRow = ARow;
    Changed(TChange::Selected);
}

void TCustomGrid::DefineProperties(TFiler& Filer)
{
    TCustomControl::DefineProperties(Filer);
    DefineSizes(Filer, "ColWidths", FColWidths);
    DefineSizes(Filer, "RowHeights", FRowHeights);
}

// Defaults given here repeat the member initialisers in the class, such as 5 columns, width 64 and
// height 24, and the two have to be changed together. Idents must name a property already added,
// here FixedColor, which it links to the colour names.
void TCustomGrid::AddGridProperties(TPropertyTable& T)
{
    using C = TCustomGrid;
    props::Align(T);
    T.Enum("BorderStyle", &C::BorderStyle, &C::BorderStyle, GridBorderNames, 1);
    props::Color(T, clWindow);
    T.Integer("ColCount", &C::ColCount, &C::SetColCount, 5);
    props::CommonWin(T);
    T.Integer("DefaultColWidth", &C::DefaultColWidth, &C::SetDefaultColWidth, 64)
        .Boolean("DefaultDrawing", &C::DefaultDrawing, &C::DefaultDrawing, true)
        .Integer("DefaultRowHeight", &C::DefaultRowHeight, &C::SetDefaultRowHeight, 24)
        .Enum("DrawingStyle", &C::DrawingStyle, &C::DrawingStyle, GridDrawingStyleNames, 1);
    props::Enabled(T);
    T.Integer("FixedColor", &C::FixedColor, &C::FixedColor, clBtnFace)
        .Idents("FixedColor", ColorToIdent, IdentToColor)
        .Integer("FixedCols", &C::FixedCols, &C::SetFixedCols, 1)
        .Integer("RowCount", &C::RowCount, &C::SetRowCount, 5)
        .Integer("FixedRows", &C::FixedRows, &C::SetFixedRows, 1);
    props::Font(T);
    T.Integer("GridLineWidth", &C::GridLineWidth, &C::GridLineWidth, 1)
        .Set("Options", &C::Options, &C::SetOptions, GridOptionNames, DefaultGridOptions);
    props::ParentColor(T, false);
    props::ParentFont(T);
    props::PopupMenu(T);
    T.Enum("ScrollBars", &C::ScrollBars, &C::ScrollBars, ScrollStyleNames,
           static_cast<int>(TScrollStyle::ssBoth));
    props::TabOrder(T);
    props::TabStop(T, true);
    props::Visible(T);
    T.Event("OnColumnMoved", &C::OnColumnMoved)
        .Event("OnDrawCell", &C::OnDrawCell)
        .Event("OnFixedCellClick", &C::OnFixedCellClick)
        .Event("OnGetEditText", &C::OnGetEditText)
        .Event("OnRowMoved", &C::OnRowMoved)
        .Event("OnSelectCell", &C::OnSelectCell)
        .Event("OnSetEditText", &C::OnSetEditText)
        .Event("OnTopLeftChanged", &C::OnTopLeftChanged);
    props::MouseEvents(T);
    props::FocusEvents(T);
}

const TPropertyTable& TDrawGrid::Published()
{
    static const TPropertyTable Table = []
    {
        // Derives from TControl's table because TCustomGrid has none of its own; the shared grid
        // properties are then added to this copy.
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        AddGridProperties(T);
        return T;
    }();
    return Table;
}

const TPropertyTable& TStringGrid::Published()
{
    // Adds nothing to the draw grid's properties: the cell texts are not published.
    static const TPropertyTable Table = TDrawGrid::Published();
    return Table;
}

// Reading is lenient where SetCells is strict: a cell never written, or one outside the grid,
// gives an empty string.
std::string TStringGrid::Cells(int ACol, int ARow) const
{
    if (ARow < 0 || ARow >= static_cast<int>(FCells.size())) return {};
    const auto& Line = FCells[static_cast<std::size_t>(ARow)];
    return ACol >= 0 && ACol < static_cast<int>(Line.size()) ? Line[static_cast<std::size_t>(ACol)]
                                                             : std::string();
}

// Throws EListError outside the current counts, so enlarge the grid before filling new cells.
void TStringGrid::SetCells(int ACol, int ARow, const std::string& Value)
{
    if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount())
        throw EListError("Grid index out of range (" + std::to_string(ACol) + ", " + std::to_string(ARow) +
                         ")");
    // Rows and columns grow just far enough. Writing column 3 of row 2 in a fresh grid makes three
    // rows, of which rows 0 and 1 stay empty and row 2 gets four strings.
    if (FCells.size() <= static_cast<std::size_t>(ARow)) FCells.resize(static_cast<std::size_t>(ARow) + 1);
    auto& Line = FCells[static_cast<std::size_t>(ARow)];
    if (Line.size() <= static_cast<std::size_t>(ACol)) Line.resize(static_cast<std::size_t>(ACol) + 1);
    // Writing the same text again sends no notification, nor does writing an empty text to a cell
    // that had none.
    if (Line[static_cast<std::size_t>(ACol)] == Value) return;
    Line[static_cast<std::size_t>(ACol)] = Value;
    Changed(TChange::Cells);
}

} // namespace rtl
