/*
 * Sets up the category panel group, its panels and the page scroller: constructors give the
 * starting values and Published() builds each class's property table once. The tables start from
 * TControl's and add the windowed properties through the props helpers, mixed with the class's own
 * entries. Defaults stand both in the constructors or member initialisers and in the tables, and
 * the two have to agree. Collapsing a panel is the one setter here with behaviour of its own; it
 * notifies first and fires its event last.
 */
#include <korvane/platform/controls/CategoryPanels.h>

#include <korvane/platform/controls/CommonProps_p.h>
#include <korvane/platform/controls/ImgList.h>

namespace rtl
{

// The second argument is the C++ base class, TWinControl, although the property tables below
// derive from TControl's.
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TCategoryPanelGroup, TWinControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TCategoryPanel, TWinControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TPageScroller, TWinControl)

namespace
{
// Serves as a StoredIf condition that rejects every object, so the property it is attached to is
// not written whatever its value.
bool Never(const TPersistent&)
{
    return false;
}
} // namespace

// ---- category panel groups ----

TCategoryPanelGroup::TCategoryPanelGroup(TComponent* Owner) : TWinControl(Owner)
{
    // These starting values pair with the table below: alLeft with props::Align, clBtnFace with
    // props::Color, and the false with props::ParentColor. Changing one side alone would make an
    // untouched group differ from its published default.
    SetBoundsDefault(200, 400);
    SetAlign(TAlign::alLeft);
    SetColorDefault(clBtnFace, false);
    // The group scrolls its panels as the thumb moves, which the classic group writes as it differs.
    VertScrollBar.Tracking = true;
}

// Defined here because the header only forward-declares TCustomImageList; with ImgList.h included,
// the link member is destroyed where that type is complete.
TCategoryPanelGroup::~TCategoryPanelGroup() = default;

const TPropertyTable& TCategoryPanelGroup::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TCategoryPanelGroup;
        // Derive yields a new table, so the entries added below don't alter the one TControl
        // shares with its other descendants.
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Align(T, TAlign::alLeft);
        // Enum defaults are given as ordinals: the 1 of GradientDirection further down is
        // gdVertical, the second entry of GradientDirectionNames. Idents finds its property by
        // name and lets a colour be expressed as an identifier, so its string must repeat that of
        // the Integer entry before it.
        T.Object("VertScrollBar", &C::VertScrollBar)
            .Enum("ChevronAlignment", &C::ChevronAlignment, &C::ChevronAlignment, AlignmentNames, 1)
            .Integer("ChevronColor", &C::ChevronColor, &C::ChevronColor, clDefault)
            .Idents("ChevronColor", ColorToIdent, IdentToColor)
            .Integer("ChevronHotColor", &C::ChevronHotColor, &C::ChevronHotColor, clDefault)
            .Idents("ChevronHotColor", ColorToIdent, IdentToColor);
        props::Color(T, clBtnFace);
        props::CommonWin(T);
        // The class is passed as a template argument because the bevel fields are declared in the
        // group itself.
        props::Bevels<C>(T);
        props::Enabled(T);
        props::Font(T);
        T.Integer("GradientBaseColor", &C::GradientBaseColor, &C::GradientBaseColor, clWhite)
            .Idents("GradientBaseColor", ColorToIdent, IdentToColor)
            .Integer("GradientColor", &C::GradientColor, &C::GradientColor, clBtnFace)
            .Idents("GradientColor", ColorToIdent, IdentToColor)
            .Enum("GradientDirection", &C::GradientDirection, &C::GradientDirection, GradientDirectionNames,
                  1)
            .Enum("HeaderAlignment", &C::HeaderAlignment, &C::HeaderAlignment, AlignmentNames, 0)
            .Object("HeaderFont", &C::HeaderFont)
            .Integer("HeaderHeight", &C::HeaderHeight, &C::HeaderHeight, 24)
            .Object("HeaderImage", &C::HeaderImage)
            .Enum("HeaderStyle", &C::HeaderStyle, &C::HeaderStyle, CategoryHeaderStyleNames, 0)
            .Component("Images", &C::Images, &C::SetImages);
        props::ParentColor(T, false);
        props::ParentFont(T);
        props::PopupMenu(T);
        props::TabOrder(T);
        props::TabStop(T, false);
        props::Visible(T);
        props::MouseEvents(T);
        props::FocusEvents(T);
        return T;
    }();
    return Table;
}

void TCategoryPanelGroup::SetImages(TCustomImageList* Value)
{
    FImages = Value;
}

// ---- category panels ----

TCategoryPanel::TCategoryPanel(TComponent* Owner) : TWinControl(Owner)
{
    SetBoundsDefault(185, 200);
}

const TPropertyTable& TCategoryPanel::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TCategoryPanel;
        // The group lays its panels across its width: only the top and the height are written.
        TPropertyTable T =
            TPropertyTable::Derive(TControl::Published()).StoredIf("Left", Never).StoredIf("Width", Never);
        props::Caption(T);
        // Collapsed goes through its setter, so assigning it by name has the same effects as
        // calling SetCollapsed; the picture indexes and names are plain fields and only store. An
        // index of -1 is the default for each of the six states.
        T.Boolean("Collapsed", &C::Collapsed, &C::SetCollapsed, false)
            .Integer("CollapsedHotImageIndex", &C::CollapsedHotImageIndex, &C::CollapsedHotImageIndex, -1)
            .String("CollapsedHotImageName", &C::CollapsedHotImageName, &C::CollapsedHotImageName)
            .Integer("CollapsedImageIndex", &C::CollapsedImageIndex, &C::CollapsedImageIndex, -1)
            .String("CollapsedImageName", &C::CollapsedImageName, &C::CollapsedImageName)
            .Integer("CollapsedPressedImageIndex", &C::CollapsedPressedImageIndex,
                     &C::CollapsedPressedImageIndex, -1)
            .String("CollapsedPressedImageName", &C::CollapsedPressedImageName,
                    &C::CollapsedPressedImageName);
        props::Color(T, clBtnFace);
        props::CommonWin(T);
        props::Enabled(T);
        T.Integer("ExpandedHotImageIndex", &C::ExpandedHotImageIndex, &C::ExpandedHotImageIndex, -1)
            .String("ExpandedHotImageName", &C::ExpandedHotImageName, &C::ExpandedHotImageName)
            .Integer("ExpandedImageIndex", &C::ExpandedImageIndex, &C::ExpandedImageIndex, -1)
            .String("ExpandedImageName", &C::ExpandedImageName, &C::ExpandedImageName)
            .Integer("ExpandedPressedImageIndex", &C::ExpandedPressedImageIndex,
                     &C::ExpandedPressedImageIndex, -1)
            .String("ExpandedPressedImageName", &C::ExpandedPressedImageName, &C::ExpandedPressedImageName);
        props::Font(T);
        props::Padding(T);
        props::ParentBackground(T);
        props::ParentColor(T, true);
        props::ParentFont(T);
        props::PopupMenu(T);
        props::TabOrder(T);
        props::TabStop(T, false);
        props::Visible(T);
        T.Event("OnCollapse", &C::OnCollapse).Event("OnExpand", &C::OnExpand);
        props::MouseEvents(T);
        props::FocusEvents(T);
        return T;
    }();
    return Table;
}

void TCategoryPanel::SetCollapsed(bool Value)
{
    // Setting the current state again neither notifies nor fires an event.
    if (FCollapsed == Value) return;
    // Stored before the notification and the event, so a peer or handler that reads Collapsed()
    // sees the new state.
    FCollapsed = Value;
    // Collapsed, the panel shows its header alone.
    Changed(TChange::Bounds);
    // With events disabled the state and the peer are still updated, and just the handlers are
    // skipped.
    if (!EventsEnabled()) return;
    if (Value)
        OnCollapse(this);
    else
        OnExpand(this);
}

// ---- page scrollers ----

TPageScroller::TPageScroller(TComponent* Owner) : TWinControl(Owner)
{
    SetBoundsDefault(150, 45);
    // Matches the true given to props::TabStop in the table below; the group and the panel publish
    // false instead.
    SetTabStopDefault(true);
}

const TPropertyTable& TPageScroller::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TPageScroller;
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Align(T);
        T.Boolean("AutoScroll", &C::AutoScroll, &C::AutoScroll, false)
            .Integer("ButtonSize", &C::ButtonSize, &C::ButtonSize, 12);
        props::Color(T, clBtnFace);
        props::CommonWin(T);
        // Published through SetControl since the field is a private link; the table's type is any
        // TWinControl, not a particular class.
        T.Component("Control", &C::Control, &C::SetControl);
        props::Enabled(T);
        props::Font(T);
        T.Integer("Margin", &C::Margin, &C::Margin, 0)
            .Enum("Orientation", &C::Orientation, &C::Orientation, PageScrollerOrientationNames, 0);
        props::ParentColor(T, true);
        props::ParentFont(T);
        props::PopupMenu(T);
        // Position is a plain field: assigning it moves nothing and doesn't fire OnScroll.
        T.Integer("Position", &C::Position, &C::Position, 0);
        props::TabOrder(T);
        props::TabStop(T, true);
        props::Visible(T);
        T.Event("OnScroll", &C::OnScroll);
        props::MouseEvents(T);
        return T;
    }();
    return Table;
}

void TPageScroller::SetControl(TWinControl* Value)
{
    // Only the link changes: the control keeps its parent, and the scroller doesn't take ownership
    // of it.
    FControl = Value;
}

} // namespace rtl
