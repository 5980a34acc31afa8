/*
 * Adds single published properties, or small groups of events, to a table that the caller is
 * building, so that a control class publishes just the ones it picks. Name, accessors and storing
 * rule are stated once here, and a default that differs between classes is a parameter. Helpers
 * that use TWinControl's accessors fit only tables of classes derived from it.
 */
#pragma once
// Building blocks for the published tables of the control classes (internal to the platform's sources).
#include <korvane/platform/components/Properties.h>
#include <korvane/platform/controls/Controls.h>
#include <korvane/platform/controls/Menus.h>

namespace rtl::props
{

// A class that starts out aligned passes its own starting value as Default.
inline void Align(TPropertyTable& T, TAlign Default = TAlign::alNone)
{
    T.Enum("Align", &TControl::Align, &TControl::SetAlign, AlignNames, static_cast<int>(Default));
}

inline void Caption(TPropertyTable& T)
{
    T.String("Caption", &TControl::Caption, &TControl::SetCaption);
}

inline void Text(TPropertyTable& T)
{
    T.String("Text", &TControl::Text, &TControl::SetText);
}

// Written only while the control has a colour of its own.
inline void Color(TPropertyTable& T, std::optional<std::int64_t> Default)
{
    // SetColor clears ParentColor before it compares values, so assigning even the colour already
    // shown makes it the control's own and gets it written.
    T.Integer("Color", &TControl::Color, &TControl::SetColor, Default)
        .Idents("Color", ColorToIdent, IdentToColor)
        .StoredIf("Color",
                  [](const TPersistent& P) { return !static_cast<const TControl&>(P).ParentColor(); });
}

inline void Enabled(TPropertyTable& T)
{
    T.Boolean("Enabled", &TControl::Enabled, &TControl::SetEnabled, true);
}

inline void Font(TPropertyTable& T)
{
    // The cast picks the non-const overload of Font(), which lets the reader fill the font in
    // place. A change to that font, unless it is being copied from the parent, turns ParentFont
    // off.
    T.Object("Font", static_cast<TFont& (TControl::*)()>(&TControl::Font))
        .StoredIf("Font", [](const TPersistent& P) { return !static_cast<const TControl&>(P).ParentFont(); });
}

inline void ParentColor(TPropertyTable& T, bool Default)
{
    T.Boolean("ParentColor", &TControl::ParentColor, &TControl::SetParentColor, Default);
}

inline void ParentFont(TPropertyTable& T)
{
    T.Boolean("ParentFont", &TControl::ParentFont, &TControl::SetParentFont, true);
}

inline void PopupMenu(TPropertyTable& T)
{
    T.Component("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu);
}

inline void Hint(TPropertyTable& T)
{
    T.String("Hint", &TControl::Hint, &TControl::SetHint);
}

inline void TabOrder(TPropertyTable& T)
{
    // During loading SetTabOrder only records the number; the parent's FixupTabList places the
    // children later.
    T.Integer("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder, -1);
}

inline void TabStop(TPropertyTable& T, bool Default)
{
    T.Boolean("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, Default);
}

inline void Visible(TPropertyTable& T)
{
    T.Boolean("Visible", &TControl::Visible, &TControl::SetVisible, true);
}

inline void MouseEvents(TPropertyTable& T)
{
    T.Event("OnClick", &TControl::OnClick).Event("OnDblClick", &TControl::OnDblClick);
}

inline void FocusEvents(TPropertyTable& T)
{
    T.Event("OnEnter", &TWinControl::OnEnter)
        .Event("OnExit", &TWinControl::OnExit)
        .Event("OnKeyDown", &TWinControl::OnKeyDown)
        .Event("OnKeyUp", &TWinControl::OnKeyUp);
}

} // namespace rtl::props
