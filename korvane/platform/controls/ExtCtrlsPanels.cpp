/*
 * Describes the layout panels to the streaming system: the property tables pair each published
 * name with a field or accessor, its enumeration names and its default. The grid panel's three
 * collections stay out of its table and travel through DefineProperties instead. Control
 * references held by its cell items are settled in Loaded, after the reading is done.
 */
#include <korvane/platform/controls/ExtCtrlsPanels.h>

#include <korvane/platform/controls/CommonProps_p.h>

namespace rtl
{

RTL_IMPLEMENT_COMPONENT_PUBLISHED(TFlowPanel, TPanel)
RTL_IMPLEMENT_ABSTRACT_PUBLISHED(TCellItem, TCollectionItem)
RTL_IMPLEMENT_ABSTRACT_PUBLISHED(TControlItem, TCollectionItem)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TGridPanel, TPanel)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TControlBar, TCustomControl)

namespace
{
// The position of a name is the enumerator's value, and in a set the number of its bit. beLeft is
// thus bit 0 and beBottom bit 3, so these names must not be reordered.
constexpr const char* EdgeNames[] = {"beLeft", "beTop", "beRight", "beBottom"};
constexpr const char* CutNames[] = {"bvNone", "bvLowered", "bvRaised", "bvSpace"};
constexpr const char* KindNames[] = {"bkNone", "bkTile", "bkSoft", "bkFlat"};
constexpr const char* BarDrawingNames[] = {"dsNormal", "dsGradient"};
} // namespace

const TPropertyTable& TFlowPanel::Published()
{
    static const TPropertyTable Table =
        TPropertyTable::Derive(TPanel::Published())
            .Boolean("AutoWrap", &TFlowPanel::AutoWrap, &TFlowPanel::AutoWrap, true)
            .Enum("FlowStyle", &TFlowPanel::FlowStyle, &TFlowPanel::FlowStyle, FlowStyleNames, 0);
    return Table;
}

const TPropertyTable& TCellItem::Published()
{
    // The default 1 stands for ssPercent, the second name in SizeStyleNames, and has to agree with
    // the initial value of the field.
    static const TPropertyTable Table =
        TPropertyTable::Derive(TPersistent::Published())
            .Enum("SizeStyle", &TCellItem::SizeStyle, &TCellItem::SizeStyle, SizeStyleNames, 1)
            .Float("Value", &TCellItem::Value, &TCellItem::Value);
    return Table;
}

const TPropertyTable& TControlItem::Published()
{
    using C = TControlItem;
    // Control goes through its accessors because the field behind it is a private link; the plain
    // numbers are bound straight to their fields.
    static const TPropertyTable Table = TPropertyTable::Derive(TPersistent::Published())
                                            .Integer("Column", &C::Column, &C::Column)
                                            .Integer("ColumnSpan", &C::ColumnSpan, &C::ColumnSpan, 1)
                                            .Component("Control", &C::Control, &C::SetControl)
                                            .Integer("Row", &C::Row, &C::Row)
                                            .Integer("RowSpan", &C::RowSpan, &C::RowSpan, 1);
    return Table;
}

// The collections are members, so they live exactly as long as the panel that they are given here.
TGridPanel::TGridPanel(TComponent* Owner) : TPanel(Owner), FColumns(this), FRows(this), FControls(this)
{
}

const TPropertyTable& TGridPanel::Published()
{
    static const TPropertyTable Table =
        TPropertyTable::Derive(TPanel::Published())
            .Enum("ExpandStyle", &TGridPanel::ExpandStyle, &TGridPanel::ExpandStyle, ExpandStyleNames, 0);
    return Table;
}

void TGridPanel::DefineProperties(TFiler& Filer)
{
    TPanel::DefineProperties(Filer);
    // The names passed here are the keys in the form file, so renaming one would cut off the forms
    // already saved with it.
    FColumns.DefineProperty(Filer, "ColumnCollection");
    FControls.DefineProperty(Filer, "ControlCollection");
    FRows.DefineProperty(Filer, "RowCollection");
}

void TGridPanel::Loaded()
{
    TPanel::Loaded();
    // An item may refer to a control, so the references wait until the panel itself has loaded.
    FControls.ResolveReferences();
}

TControlBar::TControlBar(TComponent* Owner) : TCustomControl(Owner)
{
    SetBoundsDefault(100, 50);
}

const TPropertyTable& TControlBar::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TControlBar;
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Align(T);
        // These defaults repeat the initial values in the header and must change with them.
        // BevelEdges 0xF is 1 + 2 + 4 + 8, all four edges; BevelInner 2 picks bvRaised and
        // BevelOuter 1 picks bvLowered from CutNames.
        T.Boolean("AutoDock", &C::AutoDock, &C::AutoDock, true)
            .Boolean("AutoDrag", &C::AutoDrag, &C::AutoDrag, true)
            .Boolean("AutoSize", &C::AutoSize, &C::AutoSize, false)
            .Set("BevelEdges", &C::BevelEdges, &C::BevelEdges, EdgeNames, 0xF)
            .Enum("BevelInner", &C::BevelInner, &C::BevelInner, CutNames, 2)
            .Enum("BevelKind", &C::BevelKind, &C::BevelKind, KindNames, 0)
            .Enum("BevelOuter", &C::BevelOuter, &C::BevelOuter, CutNames, 1);
        props::Color(T, clBtnFace);
        props::CommonWin(T);
        T.Enum("DrawingStyle", &C::DrawingStyle, &C::DrawingStyle, BarDrawingNames, 0);
        props::Enabled(T);
        props::Font(T);
        props::ParentBackground(T);
        props::ParentColor(T, false);
        props::ParentFont(T);
        props::PopupMenu(T);
        T.Integer("RowSize", &C::RowSize, &C::RowSize, 26).Boolean("RowSnap", &C::RowSnap, &C::RowSnap, true);
        props::TabOrder(T);
        props::TabStop(T, false);
        props::Visible(T);
        T.Event("OnBandMove", &C::OnBandMove).Event("OnBandPaint", &C::OnBandPaint);
        props::MouseEvents(T);
        return T;
    }();
    return Table;
}

} // namespace rtl
