/*
 * Assembles the property tables of the controls from small reusable pieces. Each function takes a
 * table under construction by reference and appends the entries for one property or a related
 * group, giving accessors and, where it has one, a default; a few then attach a condition for when
 * the value is stored. Common and CommonWin bundle the pieces that go together, while a class
 * calls the rest itself as needed. Pieces that need fields TControl lacks are templates over the
 * control class or name a more derived class. The functions keep no state, so their whole effect
 * is on the table passed in.
 */
#pragma once
// Table entries for the parts every control keeps (ControlParts.h), shared by the control classes'
// tables (internal to the platform's sources).
#include <korvane/platform/controls/ActnList.h>
#include <korvane/platform/controls/ControlProps_p.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/StdCtrls.h>

namespace rtl::props
{

// Used as a set, so positions are bit numbers: beLeft is 1, beTop 2, beRight 4 and beBottom 8.
inline constexpr const char* BevelEdgeNames[] = {"beLeft", "beTop", "beRight", "beBottom"};
// Used as an enumeration, so positions are the values themselves and bkNone is 0.
inline constexpr const char* BevelKindNames[] = {"bkNone", "bkTile", "bkSoft", "bkFlat"};
inline constexpr const char* ImeModeNames[] = {"imDisable", "imClose",   "imOpen",     "imDontCare",
                                               "imSAlpha",  "imAlpha",   "imHira",     "imSKata",
                                               "imKata",    "imChinese", "imSHanguel", "imHanguel"};

// The bevel a windowed control draws inside its edge (edits, scroll boxes).
template <class C> void Bevels(TPropertyTable& T)
{
    // The default 0xF is 1 + 2 + 4 + 8, all four edges. The inner and outer defaults 2 and 1 are
    // positions in BevelCutNames, so reordering that array would change what they mean. C must
    // have all five members under these names, since their addresses are taken directly.
    T.Set("BevelEdges", &C::BevelEdges, &C::BevelEdges, BevelEdgeNames, 0xF)
        .Enum("BevelInner", &C::BevelInner, &C::BevelInner, BevelCutNames, 2)
        .Enum("BevelKind", &C::BevelKind, &C::BevelKind, BevelKindNames, 0)
        .Enum("BevelOuter", &C::BevelOuter, &C::BevelOuter, BevelCutNames, 1)
        .Integer("BevelWidth", &C::BevelWidth, &C::BevelWidth, 1);
}

inline void Action(TPropertyTable& T)
{
    T.Component("Action", &TControl::Action, &TControl::SetAction);
}

// Caption and hint are written only where they are not the linked action's (call after both are declared).
inline void ActionLinked(TPropertyTable& T)
{
    // StoredIf attaches a condition to an entry found by name, which is why the Caption and Hint
    // entries have to exist first.
    T.StoredIf("Caption",
               [](const TPersistent& P)
               {
                   const auto& C = static_cast<const TControl&>(P);
                   // Without an action the first test is already true, so the null pointer is
                   // never followed and the caption is stored. With an action captioned "Save", a
                   // control that also says "Save" gives false, and one that says "Save all" gives
                   // true.
                   return !C.Action() || C.Caption() != C.Action()->Caption();
               })
        .StoredIf("Hint",
                  [](const TPersistent& P)
                  {
                      // The cast is unchecked: this condition may be attached only to tables of
                      // classes that derive from TControl. The same holds for the other conditions
                      // in this header that cast to TControl.
                      const auto& C = static_cast<const TControl&>(P);
                      return !C.Action() || C.Hint() != C.Action()->Hint();
                  });
}

// A control that never had a part object changed holds their defaults: nothing to write, nothing to
// make for looking.
inline bool PartsStored(const TPersistent& P)
{
    // The answer is per control, not per part. Constraints, Margins, Padding and Touch share this
    // test, so once a control has parts of its own, all four pass it together.
    return static_cast<const TControl&>(P).HasOwnParts();
}

inline void Anchors(TPropertyTable& T)
{
    T.Set("Anchors", &TControl::Anchors, &TControl::SetAnchors, AnchorNames, akLeft | akTop);
}

inline void AlignWithMargins(TPropertyTable& T)
{
    T.Boolean("AlignWithMargins", &TControl::AlignWithMargins, &TControl::SetAlignWithMargins, false);
}

inline void BorderWidth(TPropertyTable& T)
{
    T.Integer("BorderWidth", &TControl::BorderWidth, &TControl::SetBorderWidth, 0);
}

inline void Constraints(TPropertyTable& T)
{
    T.Object("Constraints", &TControl::Constraints).StoredIf("Constraints", PartsStored);
}

inline void Ctl3D(TPropertyTable& T)
{
    T.Boolean("Ctl3D", &TControl::Ctl3D, &TControl::SetCtl3D, true);
}

inline void Cursor(TPropertyTable& T)
{
    // The value stays an integer; Idents adds the conversion between cursor numbers and names for
    // the entry just declared.
    T.Integer("Cursor", &TControl::Cursor, &TControl::SetCursor, crDefault)
        .Idents("Cursor", CursorToIdent, IdentToCursor);
}

inline void DoubleBuffered(TPropertyTable& T)
{
    T.Boolean("DoubleBuffered", &TControl::DoubleBuffered, &TControl::SetDoubleBuffered, false);
}

inline void HelpContext(TPropertyTable& T)
{
    T.Integer("HelpContext", &TControl::HelpContext, &TControl::SetHelpContext, 0)
        .String("HelpKeyword", &TControl::HelpKeyword, &TControl::SetHelpKeyword);
}

inline void Margins(TPropertyTable& T)
{
    T.Object("Margins", &TControl::Margins).StoredIf("Margins", PartsStored);
}

inline void Padding(TPropertyTable& T)
{
    // Not part of Common or CommonWin, so a control that publishes Padding calls this itself.
    T.Object("Padding", &TControl::Padding).StoredIf("Padding", PartsStored);
}

inline void ParentBackground(TPropertyTable& T, bool Default = true)
{
    // The default is a parameter because control classes differ in it; pass the value the class
    // really starts with, or the table and a new control will disagree.
    T.Boolean("ParentBackground", &TControl::ParentBackground, &TControl::SetParentBackground, Default);
}

inline void ParentCtl3D(TPropertyTable& T)
{
    T.Boolean("ParentCtl3D", &TControl::ParentCtl3D, &TControl::SetParentCtl3D, true);
}

inline void ParentDoubleBuffered(TPropertyTable& T)
{
    T.Boolean("ParentDoubleBuffered", &TControl::ParentDoubleBuffered, &TControl::SetParentDoubleBuffered,
              true);
}

inline void ParentShowHint(TPropertyTable& T)
{
    T.Boolean("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint, true);
}

inline void ShowHint(TPropertyTable& T)
{
    // No default is given here, unlike the other Booleans: whether the value is stored depends on
    // the condition below. With ParentShowHint true it is skipped, whatever ShowHint holds.
    T.Boolean("ShowHint", &TControl::ShowHint, &TControl::SetShowHint);
    // Written only when it is the control's own, not the parent's.
    T.StoredIf("ShowHint",
               [](const TPersistent& P) { return !static_cast<const TControl&>(P).ParentShowHint(); });
}

inline void Touch(TPropertyTable& T)
{
    T.Object("Touch", &TControl::Touch).StoredIf("Touch", PartsStored);
}

inline void OnResize(TPropertyTable& T)
{
    // Adds more than its name says: OnResize and eleven mouse, drag and context menu events. Those
    // eleven are reached in two steps, since the PointerEvents accessor gives the event block and
    // the member pointer picks the handler inside it. A class that already calls Common has them
    // all and should not add them again.
    T.Event("OnResize", &TControl::OnResize)
        .Event("OnContextPopup", &TControl::PointerEvents, &TControl::PointerEvents,
               &TControl::TPointerEvents::OnContextPopup)
        .Event("OnDragDrop", &TControl::PointerEvents, &TControl::PointerEvents,
               &TControl::TPointerEvents::OnDragDrop)
        .Event("OnDragOver", &TControl::PointerEvents, &TControl::PointerEvents,
               &TControl::TPointerEvents::OnDragOver)
        .Event("OnEndDrag", &TControl::PointerEvents, &TControl::PointerEvents,
               &TControl::TPointerEvents::OnEndDrag)
        .Event("OnMouseDown", &TControl::PointerEvents, &TControl::PointerEvents,
               &TControl::TPointerEvents::OnMouseDown)
        .Event("OnMouseEnter", &TControl::PointerEvents, &TControl::PointerEvents,
               &TControl::TPointerEvents::OnMouseEnter)
        .Event("OnMouseLeave", &TControl::PointerEvents, &TControl::PointerEvents,
               &TControl::TPointerEvents::OnMouseLeave)
        .Event("OnMouseMove", &TControl::PointerEvents, &TControl::PointerEvents,
               &TControl::TPointerEvents::OnMouseMove)
        .Event("OnMouseUp", &TControl::PointerEvents, &TControl::PointerEvents,
               &TControl::TPointerEvents::OnMouseUp)
        .Event("OnMouseWheel", &TControl::PointerEvents, &TControl::PointerEvents,
               &TControl::TPointerEvents::OnMouseWheel)
        .Event("OnStartDrag", &TControl::PointerEvents, &TControl::PointerEvents,
               &TControl::TPointerEvents::OnStartDrag);
}

// The pictures of a button's states (C has StateImage and StateImageName over TButtonStateImages).
template <class C> void StateImages(TPropertyTable& T, bool StylusHot)
{
    using I = TButtonStateImages;
    // The member pointer is a template argument, so one pair of accessors in C serves every state,
    // each instantiation fixed to one field of TButtonStateImages. The word template after C:: is
    // required because C is a dependent type; without it the < would be parsed as a comparison.
    T.Integer("DisabledImageIndex", &C::template StateImage<&I::Disabled>,
              &C::template SetStateImage<&I::Disabled>, -1)
        .String("DisabledImageName", &C::template StateImageName<&I::DisabledName>,
                &C::template SetStateImageName<&I::DisabledName>)
        .Integer("HotImageIndex", &C::template StateImage<&I::Hot>, &C::template SetStateImage<&I::Hot>, -1)
        .String("HotImageName", &C::template StateImageName<&I::HotName>,
                &C::template SetStateImageName<&I::HotName>)
        .Integer("PressedImageIndex", &C::template StateImage<&I::Pressed>,
                 &C::template SetStateImage<&I::Pressed>, -1)
        .String("PressedImageName", &C::template StateImageName<&I::PressedName>,
                &C::template SetStateImageName<&I::PressedName>)
        .Integer("SelectedImageIndex", &C::template StateImage<&I::Selected>,
                 &C::template SetStateImage<&I::Selected>, -1)
        .String("SelectedImageName", &C::template StateImageName<&I::SelectedName>,
                &C::template SetStateImageName<&I::SelectedName>);
    // This is a run-time test, so the lines below are compiled for every C. A class that passes
    // false must still have accessors that accept the StylusHot fields.
    if (!StylusHot) return;
    T.Integer("StylusHotImageIndex", &C::template StateImage<&I::StylusHot>,
              &C::template SetStateImage<&I::StylusHot>, -1)
        .String("StylusHotImageName", &C::template StateImageName<&I::StylusHotName>,
                &C::template SetStateImageName<&I::StylusHotName>);
}

// Events of the rare block (TControl::TPointerEvents) by name.
inline void
PointerEvents(TPropertyTable& T,
              std::initializer_list<std::pair<const char*, TNotifyEvent TControl::TPointerEvents::*>> Events)
{
    // Entries are added in list order, each pairing a published name with one handler in the
    // block. A new event in that block needs only another pair in a caller's list.
    for (const auto& [Name, Member] : Events)
        T.Event(Name, &TControl::PointerEvents, &TControl::PointerEvents, Member);
}

// What nearly every control publishes of docking, mouse activation, the wheel and gestures.
inline void DockEvents(TPropertyTable& T)
{
    using E = TControl::TPointerEvents;
    // The unqualified PointerEvents is the helper above, not the TControl accessor of the same
    // name. None of these six names is among those OnResize adds, so Common can call both without
    // declaring an event twice.
    PointerEvents(T, {{"OnEndDock", &E::OnEndDock},
                      {"OnGesture", &E::OnGesture},
                      {"OnMouseActivate", &E::OnMouseActivate},
                      {"OnMouseWheelDown", &E::OnMouseWheelDown},
                      {"OnMouseWheelUp", &E::OnMouseWheelUp},
                      {"OnStartDock", &E::OnStartDock}});
}

// What a container others dock into tells of docking and of its own sizing and aligning.
inline void DockSiteEvents(TPropertyTable& T)
{
    using E = TControl::TPointerEvents;
    // These eight are also distinct from the events of OnResize and DockEvents, so a container can
    // have all three groups. DockSite already calls this function, so a class that uses DockSite
    // must not call it as well.
    PointerEvents(T, {{"OnAlignInsertBefore", &E::OnAlignInsertBefore},
                      {"OnAlignPosition", &E::OnAlignPosition},
                      {"OnCanResize", &E::OnCanResize},
                      {"OnConstrainedResize", &E::OnConstrainedResize},
                      {"OnDockDrop", &E::OnDockDrop},
                      {"OnDockOver", &E::OnDockOver},
                      {"OnGetSiteInfo", &E::OnGetSiteInfo},
                      {"OnUnDock", &E::OnUnDock}});
}

// A dock site (C has a DockSite field, and a UseDockManager field where it publishes one).
template <class C> void DockSite(TPropertyTable& T, bool DockManager = false)
{
    T.Boolean("DockSite", &C::DockSite, &C::DockSite, false);
    // The requires test is settled at compile time, so a class without a UseDockManager field
    // still compiles and the inner line is dropped. For such a class, passing DockManager as true
    // adds nothing. A class that has the field gets the entry only when the caller asks for it.
    if constexpr (requires { &C::UseDockManager; })
        if (DockManager) T.Boolean("UseDockManager", &C::UseDockManager, &C::UseDockManager, true);
    DockSiteEvents(T);
}

// The group boxes' header font and its switch.
inline void HeaderFont(TPropertyTable& T)
{
    // The switch governs the font: while DefaultHeaderFont is true the condition below is false
    // and HeaderFont is not stored. Setting it to false makes the font the box's own and lets it
    // be stored.
    T.Boolean("DefaultHeaderFont", &TCustomGroupBox::DefaultHeaderFont, &TCustomGroupBox::DefaultHeaderFont,
              true)
        .Object("HeaderFont", &TCustomGroupBox::HeaderFont)
        .StoredIf("HeaderFont", [](const TPersistent& P)
                  { return !static_cast<const TCustomGroupBox&>(P).DefaultHeaderFont; });
}

inline void OnKeyPress(TPropertyTable& T)
{
    // The event belongs to TWinControl, not TControl, so this fits only windowed controls; that is
    // why CommonWin adds it and Common does not.
    T.Event("OnKeyPress", &TWinControl::OnKeyPress);
}

inline void BiDi(TPropertyTable& T)
{
    T.Enum("BiDiMode", &TControl::BiDiMode, &TControl::SetBiDiMode, BiDiModeNames, 0)
        .Boolean("ParentBiDiMode", &TControl::ParentBiDiMode, &TControl::SetParentBiDiMode, true);
}

inline void Drag(TPropertyTable& T)
{
    T.Integer("DragCursor", &TControl::DragCursor, &TControl::SetDragCursor, -12)
        .Idents("DragCursor", CursorToIdent, IdentToCursor)
        .Enum("DragKind", &TControl::DragKind, &TControl::SetDragKind, DragKindNames, 0)
        .Enum("DragMode", &TControl::DragMode, &TControl::SetDragMode, DragModeNames, 0);
}

inline void StyleElements(TPropertyTable& T)
{
    // The default 0x7 is 1 + 2 + 4, the first three names of StyleElementNames all set.
    T.Set("StyleElements", &TControl::StyleElements, &TControl::SetStyleElements, StyleElementNames, 0x7);
}

// What nearly every visual control publishes beside its own properties (not in the classic order: the
// table keeps each class's own entries first, then these).
inline void Common(TPropertyTable& T)
{
    // ActionLinked is not called from here because it also needs a Caption entry, which this
    // function does not add. A class that links to an action declares Caption, calls Common for
    // the hint, and calls ActionLinked after that.
    Anchors(T);
    AlignWithMargins(T);
    BiDi(T);
    Drag(T);
    StyleElements(T);
    Constraints(T);
    Margins(T);
    Cursor(T);
    Hint(T);
    ShowHint(T);
    ParentShowHint(T);
    Touch(T);
    HelpContext(T);
    OnResize(T);
    DockEvents(T);
}

// Common, and what windowed controls add.
inline void CommonWin(TPropertyTable& T)
{
    // Includes all of Common, so a class calls either this or Common, not both. Action, Padding,
    // ParentBackground, Bevels and DockSite stay separate calls even for windowed controls.
    Common(T);
    BorderWidth(T);
    Ctl3D(T);
    ParentCtl3D(T);
    DoubleBuffered(T);
    ParentDoubleBuffered(T);
    OnKeyPress(T);
}

// Additions to the tables of the first control classes (KeptProps.cpp): what real forms carry that
// those classes did not publish.
void FormExtras(TPropertyTable& T);
void EditExtras(TPropertyTable& T, bool TextHint);
void ButtonExtras(TPropertyTable& T);
void PushButtonExtras(TPropertyTable& T);
void PanelExtras(TPropertyTable& T);
void ListBoxExtras(TPropertyTable& T);
void ComboBoxExtras(TPropertyTable& T);
void LabelExtras(TPropertyTable& T);

} // namespace rtl::props
