// What real form files carry on the first control classes beyond what those classes model: read, kept
// and written back with the classic defaults.
#include <korvane/platform/controls/CommonProps_p.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/ImgList.h>
#include <korvane/platform/controls/StdCtrls.h>

namespace rtl
{

namespace
{
// A name's position in these tables is its value, and the Enum calls below give their defaults as
// such positions, so the entries must keep the order of the enumerations they stand for. CharCase
// 0, for instance, is ecNormal and 2 is ecLowerCase.
constexpr const char* EditCharCaseNames[] = {"ecNormal", "ecUpperCase", "ecLowerCase"};
// Used for BorderStyle by the edit, the list box and the panel: the first two default to position
// 1, bsSingle, the panel to position 0, bsNone.
constexpr const char* FormBorderNames[] = {"bsNone", "bsSingle"};
constexpr const char* ListBoxStyleNames[] = {"lbStandard", "lbOwnerDrawFixed", "lbOwnerDrawVariable",
                                             "lbVirtual", "lbVirtualOwnerDraw"};
constexpr const char* VerticalAlignmentNames[] = {"taAlignTop", "taAlignBottom", "taVerticalCenter"};
constexpr const char* FormStyleNames[] = {"fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop"};
constexpr const char* WindowStateNames[] = {"wsNormal", "wsMinimized", "wsMaximized"};
constexpr const char* PopupModeNames[] = {"pmNone", "pmAuto", "pmExplicit"};
constexpr const char* PrintScaleNames[] = {"poNone", "poProportional", "poPrintToFit"};
constexpr const char* DefaultMonitorNames[] = {"dmDesktop", "dmPrimary", "dmMainForm", "dmActiveForm"};
} // namespace

void TButtonControl::SetImages(TCustomImageList* Value)
{
    FImages = Value;
}

namespace props
{

// Adds to the table the caller is building, as the other functions of this namespace do. The alias
// C names the class whose members are bound, so the entries suit objects of that class or one
// derived from it.
void FormExtras(TPropertyTable& T)
{
    using C = TCustomForm;
    // Each default should equal what a fresh form holds: a value equal to its default is normally
    // left out of a form file, so a mismatch would change it on the next load. By position,
    // DefaultMonitor 3 is dmActiveForm and PrintScale 1 is poProportional. TransparentColorValue
    // is registered as an integer first, and Idents then refers to it by name so that colour names
    // can stand for numbers. Object entries take no writer: reading fills the object the form
    // already has.
    T.Boolean("AlphaBlend", &C::AlphaBlend, &C::AlphaBlend, false)
        .Integer("AlphaBlendValue", &C::AlphaBlendValue, &C::AlphaBlendValue, 255)
        .Boolean("AutoScroll", &C::AutoScroll, &C::AutoScroll, true)
        .Boolean("AutoSize", &C::AutoSize, &C::AutoSize, false)
        .Enum("DefaultMonitor", &C::DefaultMonitor, &C::DefaultMonitor, DefaultMonitorNames, 3)
        .Enum("FormStyle", &C::FormStyle, &C::FormStyle, FormStyleNames, 0)
        .Object("GlassFrame", &C::GlassFrame)
        .String("HelpFile", &C::HelpFile, &C::HelpFile)
        .Object("HorzScrollBar", &C::HorzScrollBar)
        .Object("Icon", &C::Icon)
        .Boolean("KeyPreview", &C::KeyPreview, &C::KeyPreview, false)
        .Component("Menu", &C::Menu, &C::SetMenu)
        .Component("ObjectMenuItem", &C::ObjectMenuItem, &C::SetObjectMenuItem)
        .Component("PopupParent", &C::PopupParent, &C::SetPopupParent)
        .Component("WindowMenu", &C::WindowMenu, &C::SetWindowMenu)
        .Boolean("Scaled", &C::Scaled, &C::Scaled, true)
        .Boolean("ScreenSnap", &C::ScreenSnap, &C::ScreenSnap, false)
        .Integer("SnapBuffer", &C::SnapBuffer, &C::SnapBuffer, 10)
        .Boolean("DockSite", &C::DockSite, &C::DockSite, false)
        .Boolean("TransparentColor", &C::TransparentColor, &C::TransparentColor, false)
        .Integer("TransparentColorValue", &C::TransparentColorValue, &C::TransparentColorValue, 0)
        .Idents("TransparentColorValue", ColorToIdent, IdentToColor)
        .Boolean("UseDockManager", &C::UseDockManager, &C::UseDockManager, false)
        .Object("VertScrollBar", &C::VertScrollBar)
        .Enum("WindowState", &C::WindowState, &C::WindowState, WindowStateNames, 0)
        .Enum("PopupMode", &C::PopupMode, &C::PopupMode, PopupModeNames, 0)
        .Enum("PrintScale", &C::PrintScale, &C::PrintScale, PrintScaleNames, 1)
        .Event("OnAfterMonitorDpiChanged", &C::OnAfterMonitorDpiChanged)
        .Event("OnBeforeMonitorDpiChanged", &C::OnBeforeMonitorDpiChanged)
        .Event("OnHelp", &C::OnHelp)
        .Event("OnActivate", &C::OnActivate)
        .Event("OnDeactivate", &C::OnDeactivate)
        .Event("OnDestroy", &C::OnDestroy)
        .Event("OnPaint", &C::OnPaint)
        .Event("OnShortCut", &C::OnShortCut)
        .Event("OnKeyDown", &TWinControl::OnKeyDown)
        .Event("OnKeyUp", &TWinControl::OnKeyUp);
    // ParentShowHint is not registered by this function itself, so the StoredIf rule below relies
    // on these groups or the caller's table to hold it and must stay after them.
    CommonWin(T);
    Padding(T);
    DockSiteEvents(T);
    Action(T);
    // A form has no parent to take the hint setting from: ShowHint alone is written.
    T.StoredIf("ParentShowHint", [](const TPersistent&) { return false; });
}

// TextHint says whether the class publishes the property of that name; TMaskEdit passes true. With
// false the table gets no such entry from here, and the rest is the same.
void EditExtras(TPropertyTable& T, bool TextHint)
{
    using C = TCustomEdit;
    // Set defaults are bit masks, one bit per name, so 0xF has bits 0 to 3 set. ImeName and
    // PasswordChar are written through their setters, so loading a form runs the same code as
    // assigning them in the program.
    T.Boolean("AutoSelect", &C::AutoSelect, &C::AutoSelect, true)
        .Boolean("AutoSize", &C::AutoSize, &C::AutoSize, true)
        .Set("BevelEdges", &C::BevelEdges, &C::BevelEdges, BevelEdgeNames, 0xF)
        .Enum("BevelInner", &C::BevelInner, &C::BevelInner, BevelCutNames, 2)
        .Enum("BevelKind", &C::BevelKind, &C::BevelKind, BevelKindNames, 0)
        .Enum("BevelOuter", &C::BevelOuter, &C::BevelOuter, BevelCutNames, 1)
        .Integer("BevelWidth", &C::BevelWidth, &C::BevelWidth, 1)
        .Enum("BorderStyle", &C::BorderStyle, &C::BorderStyle, FormBorderNames, 1)
        .Enum("CharCase", &C::CharCase, &C::CharCase, EditCharCaseNames, 0)
        .Boolean("HideSelection", &C::HideSelection, &C::HideSelection, true)
        .Boolean("NumbersOnly", &C::NumbersOnly, &C::NumbersOnly, false)
        .Boolean("OEMConvert", &C::OEMConvert, &C::OEMConvert, false)
        .Enum("ImeMode", &C::ImeMode, &C::ImeMode, ImeModeNames, 3)
        .String("ImeName", &C::ImeName, &C::SetImeName)
        .String("PasswordChar", &C::PasswordChar, &C::SetPasswordChar);
    if (TextHint) T.String("TextHint", &C::TextHint, &C::SetTextHint);
    CommonWin(T);
}

// Binds to TButtonControl, while PushButtonExtras binds to TButton, so a button class that is not
// a TButton can use this function alone.
void ButtonExtras(TPropertyTable& T)
{
    using C = TButtonControl;
    Action(T);
    // The default -1 stands for no picture, since 0 is already the first one in a list.
    T.Integer("ImageIndex", &C::ImageIndex, &C::ImageIndex, -1)
        .String("ImageName", &C::ImageName, &C::ImageName)
        .Component("Images", &C::Images, &C::SetImages)
        .Boolean("WordWrap", &C::WordWrap, &C::WordWrap, false);
    CommonWin(T);
    ActionLinked(T);
}

void PushButtonExtras(TPropertyTable& T)
{
    using C = TButton;
    T.String("CommandLinkHint", &C::CommandLinkHint, &C::SetCommandLinkHint)
        .Component("DropDownMenu", &C::DropDownMenu, &C::SetDropDownMenu)
        .Boolean("ElevationRequired", &C::ElevationRequired, &C::ElevationRequired, false)
        .Enum("ImageAlignment", &C::ImageAlignment, &C::ImageAlignment, ImageAlignmentNames, 0)
        .Object("ImageMargins", &C::ImageMargins)
        .Enum("Style", &C::Style, &C::Style, ButtonStyleNames, 0)
        .Event("OnDropDownClick", &C::OnDropDownClick);
    // A template, because member pointers have to name a class: this instance binds the group to
    // TButton.
    StateImages<C>(T, true);
}

void PanelExtras(TPropertyTable& T)
{
    using C = TPanel;
    // Enum takes its default as an int, and a scoped enumeration does not convert by itself, hence
    // the cast. VerticalAlignment 2 is taVerticalCenter, so by default the caption is centred both
    // ways. BevelInner defaults to 0 here but to 2 in edits, list boxes and combo boxes.
    T.Enum("Alignment", &C::Alignment, &C::Alignment, AlignmentNames, static_cast<int>(TAlignment::taCenter))
        .Boolean("AutoSize", &C::AutoSize, &C::AutoSize, false)
        .Set("BevelEdges", &C::BevelEdges, &C::BevelEdges, BevelEdgeNames, 0xF)
        .Enum("BevelInner", &C::BevelInner, &C::BevelInner, BevelCutNames, 0)
        .Enum("BevelKind", &C::BevelKind, &C::BevelKind, BevelKindNames, 0)
        .Integer("BevelWidth", &C::BevelWidth, &C::BevelWidth, 1)
        .Enum("BorderStyle", &C::BorderStyle, &C::BorderStyle, FormBorderNames, 0)
        .Boolean("FullRepaint", &C::FullRepaint, &C::FullRepaint, true)
        .Boolean("Locked", &C::Locked, &C::Locked, false)
        .Boolean("ShowCaption", &C::ShowCaption, &C::ShowCaption, true)
        .Enum("VerticalAlignment", &C::VerticalAlignment, &C::VerticalAlignment, VerticalAlignmentNames, 2);
    CommonWin(T);
    Padding(T);
    ParentBackground(T);
    DockSite<C>(T, true);
}

void ListBoxExtras(TPropertyTable& T)
{
    using C = TCustomListBox;
    // The published name Style maps to the member ListStyle. Its default 0 is lbStandard; in the
    // virtual styles, positions 3 and 4, the classic list box keeps no items and asks for them
    // through events such as OnDataFind and OnDataObject.
    T.Boolean("AutoComplete", &C::AutoComplete, &C::AutoComplete, true)
        .Integer("AutoCompleteDelay", &C::AutoCompleteDelay, &C::AutoCompleteDelay, 500)
        .Set("BevelEdges", &C::BevelEdges, &C::BevelEdges, BevelEdgeNames, 0xF)
        .Enum("BevelInner", &C::BevelInner, &C::BevelInner, BevelCutNames, 2)
        .Enum("BevelKind", &C::BevelKind, &C::BevelKind, BevelKindNames, 0)
        .Enum("BevelOuter", &C::BevelOuter, &C::BevelOuter, BevelCutNames, 1)
        .Enum("BorderStyle", &C::BorderStyle, &C::BorderStyle, FormBorderNames, 1)
        .Enum("ImeMode", &C::ImeMode, &C::ImeMode, ImeModeNames, 3)
        .String("ImeName", &C::ImeName, &C::ImeName)
        .Boolean("IntegralHeight", &C::IntegralHeight, &C::IntegralHeight, false)
        .Integer("ScrollWidth", &C::ScrollWidth, &C::ScrollWidth, 0)
        .Enum("Style", &C::ListStyle, &C::ListStyle, ListBoxStyleNames, 0)
        .Integer("TabWidth", &C::TabWidth, &C::TabWidth, 0)
        .Event("OnDataFind", &C::OnDataFind)
        .Event("OnDataObject", &C::OnDataObject);
    CommonWin(T);
}

void ComboBoxExtras(TPropertyTable& T)
{
    using C = TCustomComboBox;
    // CharCase uses the same name table as the edit, so 1 means ecUpperCase in both and a change
    // to that table affects both classes.
    T.Boolean("AutoCloseUp", &C::AutoCloseUp, &C::AutoCloseUp, false)
        .Boolean("AutoComplete", &C::AutoComplete, &C::AutoComplete, true)
        .Integer("AutoCompleteDelay", &C::AutoCompleteDelay, &C::AutoCompleteDelay, 500)
        .Boolean("AutoDropDown", &C::AutoDropDown, &C::AutoDropDown, false)
        .Set("BevelEdges", &C::BevelEdges, &C::BevelEdges, BevelEdgeNames, 0xF)
        .Enum("BevelInner", &C::BevelInner, &C::BevelInner, BevelCutNames, 2)
        .Enum("BevelKind", &C::BevelKind, &C::BevelKind, BevelKindNames, 0)
        .Enum("BevelOuter", &C::BevelOuter, &C::BevelOuter, BevelCutNames, 1)
        .Enum("CharCase", &C::CharCase, &C::CharCase, EditCharCaseNames, 0)
        .Boolean("ExtendedUI", &C::ExtendedUI, &C::ExtendedUI, false)
        .Enum("ImeMode", &C::ImeMode, &C::ImeMode, ImeModeNames, 3)
        .String("ImeName", &C::ImeName, &C::ImeName)
        .String("TextHint", &C::TextHint, &C::TextHint)
        .Event("OnCloseUp", &C::OnCloseUp)
        .Event("OnDropDown", &C::OnDropDown);
    CommonWin(T);
}

void LabelExtras(TPropertyTable& T)
{
    // A label has no window of its own, so it takes Common where the windowed controls take
    // CommonWin.
    Common(T);
}

} // namespace props

} // namespace rtl
