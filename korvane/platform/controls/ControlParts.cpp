/*
 * Supplies the property tables that streaming uses for the persistent parts of a control, the
 * cursor names, and the TControl and TWinControl methods for linked actions and for values kept
 * outside the tables. Each table is a local static, built on the first call and shared by all
 * objects of its class. Its defaults repeat the member values that the class starts with, so the
 * two must change together. SetAction and ActionLoaded split the work of taking values from an
 * action: the first acts at once outside loading, the second when loading ends.
 */
#include <korvane/platform/controls/ControlParts.h>

#include <korvane/platform/components/Properties.h>
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/ActnList.h>
#include <korvane/platform/controls/Controls.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace rtl
{

RTL_IMPLEMENT_ABSTRACT_PUBLISHED(TSizeConstraints, TPersistent)
RTL_IMPLEMENT_ABSTRACT_PUBLISHED(TMargins, TPersistent)
RTL_IMPLEMENT_ABSTRACT_PUBLISHED(TPadding, TMargins)
RTL_IMPLEMENT_ABSTRACT_PUBLISHED(TTouchManager, TPersistent)
RTL_IMPLEMENT_ABSTRACT_PUBLISHED(TControlScrollBar, TPersistent)
RTL_IMPLEMENT_ABSTRACT_PUBLISHED(TGlassFrame, TPersistent)

namespace
{
struct TCursorName
{
    int Value;
    const char* Name;
};
// Searched from the top in both directions, so order matters for a repeated number: -22 is written
// as crSizeAll, while crSize is still understood when read. A number without an entry, such as -5,
// has no name.
constexpr TCursorName CursorNames[] = {
    {0, "crDefault"},     {-1, "crNone"},     {-2, "crArrow"},    {-3, "crCross"},     {-4, "crIBeam"},
    {-6, "crSizeNESW"},   {-7, "crSizeNS"},   {-8, "crSizeNWSE"}, {-9, "crSizeWE"},    {-10, "crUpArrow"},
    {-11, "crHourGlass"}, {-12, "crDrag"},    {-13, "crNoDrop"},  {-14, "crHSplit"},   {-15, "crVSplit"},
    {-16, "crMultiDrag"}, {-17, "crSQLWait"}, {-18, "crNo"},      {-19, "crAppStart"}, {-20, "crHelp"},
    {-21, "crHandPoint"}, {-22, "crSizeAll"}, {-22, "crSize"},
};

// Set is given these arrays and nothing else that ties a name to a bit, so the order of the names
// is part of the format.
constexpr const char* GestureNames[] = {"igZoom", "igPan", "igRotate", "igTwoFingerTap", "igPressAndTap"};
constexpr const char* GestureOptionNames[] = {"igoPanSingleFingerHorizontal", "igoPanSingleFingerVertical",
                                              "igoPanInertia", "igoPanGutter", "igoParentPassthrough"};
constexpr const char* TabletOptionNames[] = {"toPenBarrelFeedback", "toPenTapFeedback", "toPressAndHold",
                                             "toSmoothScrolling",   "toFlicks",         "toTouchUIForceOn",
                                             "toTouchUIForceOff",   "toTouchSwitch",    "toMouseVanish"};
} // namespace

// On a number without a name this returns false and leaves Ident as it was.
bool CursorToIdent(std::int64_t Cursor, std::string& Ident)
{
    for (const auto& C : CursorNames)
        if (C.Value == Cursor)
        {
            Ident = C.Name;
            return true;
        }
    return false;
}

// SameText ignores case, so "CRHANDPOINT" also gives -21. Cursor is left alone when no name
// matches.
bool IdentToCursor(std::string_view Ident, std::int64_t& Cursor)
{
    for (const auto& C : CursorNames)
        if (SameText(Ident, C.Name))
        {
            Cursor = C.Value;
            return true;
        }
    return false;
}

const TPropertyTable& TSizeConstraints::Published()
{
    // The same field pointer serves as getter and setter: a value read goes straight into the
    // field, with no range check or notification.
    static const TPropertyTable Table =
        TPropertyTable::Derive(TPersistent::Published())
            .Integer("MaxHeight", &TSizeConstraints::MaxHeight, &TSizeConstraints::MaxHeight, 0)
            .Integer("MaxWidth", &TSizeConstraints::MaxWidth, &TSizeConstraints::MaxWidth, 0)
            .Integer("MinHeight", &TSizeConstraints::MinHeight, &TSizeConstraints::MinHeight, 0)
            .Integer("MinWidth", &TSizeConstraints::MinWidth, &TSizeConstraints::MinWidth, 0);
    return Table;
}

namespace
{
// Default has to equal what the constructor leaves in the fields, 3 for TMargins and 0 for
// TPadding, because a value left out of a file as the default comes back as whatever the
// constructor set.
TPropertyTable MarginsTable(const TPropertyTable& Parent, int Default)
{
    return TPropertyTable::Derive(Parent)
        .Integer("Left", &TMargins::Left, &TMargins::Left, Default)
        .Integer("Top", &TMargins::Top, &TMargins::Top, Default)
        .Integer("Right", &TMargins::Right, &TMargins::Right, Default)
        .Integer("Bottom", &TMargins::Bottom, &TMargins::Bottom, Default);
}
} // namespace

const TPropertyTable& TMargins::Published()
{
    static const TPropertyTable Table = MarginsTable(TPersistent::Published(), 3);
    return Table;
}

const TPropertyTable& TPadding::Published()
{
    // Derived from TPersistent's table although the class inherits TMargins, so the four names are
    // entered once, with default 0 and not 3.
    static const TPropertyTable Table = MarginsTable(TPersistent::Published(), 0);
    return Table;
}

const TPropertyTable& TTouchManager::Published()
{
    // The bits passed here must match those the setters put in FStored: 1, 2 and 4. They record
    // that a setter ran, not that the value is nonzero, so an empty set read from a file still
    // counts as stored. Bit is captured by value because the predicate outlives this call inside
    // the static table.
    auto StoredBit = [](int Bit)
    { return [Bit](const TPersistent& P) { return static_cast<const TTouchManager&>(P).Stored(Bit); }; };
    static const TPropertyTable Table =
        TPropertyTable::Derive(TPersistent::Published())
            .Set("InteractiveGestures", &TTouchManager::InteractiveGestures,
                 &TTouchManager::SetInteractiveGestures, GestureNames)
            .StoredIf("InteractiveGestures", StoredBit(1))
            .Set("InteractiveGestureOptions", &TTouchManager::InteractiveGestureOptions,
                 &TTouchManager::SetInteractiveGestureOptions, GestureOptionNames)
            .StoredIf("InteractiveGestureOptions", StoredBit(2))
            .Boolean("ParentTabletOptions", &TTouchManager::ParentTabletOptions,
                     &TTouchManager::SetParentTabletOptions, true)
            .Set("TabletOptions", &TTouchManager::TabletOptions, &TTouchManager::SetTabletOptions,
                 TabletOptionNames)
            .StoredIf("TabletOptions", StoredBit(4));
    return Table;
}

const TPropertyTable& TControlScrollBar::Published()
{
    using C = TControlScrollBar;
    static const TPropertyTable Table = TPropertyTable::Derive(TPersistent::Published())
                                            .Integer("ButtonSize", &C::ButtonSize, &C::ButtonSize, 0)
                                            .Integer("Increment", &C::Increment, &C::Increment, 8)
                                            .Integer("Margin", &C::Margin, &C::Margin, 0)
                                            .Integer("Position", &C::Position, &C::Position, 0)
                                            .Integer("Range", &C::Range, &C::Range, 0)
                                            .Integer("Size", &C::Size, &C::Size, 0)
                                            .Boolean("Smooth", &C::Smooth, &C::Smooth, false)
                                            .Integer("ThumbSize", &C::ThumbSize, &C::ThumbSize, 0)
                                            .Boolean("Tracking", &C::Tracking, &C::Tracking, false)
                                            .Boolean("Visible", &C::Visible, &C::Visible, true);
    return Table;
}

const TPropertyTable& TGlassFrame::Published()
{
    using C = TGlassFrame;
    static const TPropertyTable Table =
        TPropertyTable::Derive(TPersistent::Published())
            .Boolean("Enabled", &C::Enabled, &C::Enabled, false)
            .Integer("Left", &C::Left, &C::Left, 0)
            .Integer("Top", &C::Top, &C::Top, 0)
            .Integer("Right", &C::Right, &C::Right, 0)
            .Integer("Bottom", &C::Bottom, &C::Bottom, 0)
            .Boolean("SheetOfGlass", &C::SheetOfGlass, &C::SheetOfGlass, false);
    return Table;
}

// ---- the control's parts that are kept as read ----

void TControl::SetAction(TCustomAction* Value)
{
    TCustomAction* Old = Action();
    if (Old == Value) return;
    Rare().Action = Value;
    // Unlinking copies nothing: the control keeps the caption, hint and states it has.
    if (!Value) return;
    // While loading the control's own values stand; what the file left out comes from the action later.
    if (IsLoading()) return;
    // Outside loading the action's values replace the control's own, even where the action's
    // caption or hint is empty.
    SetCaption(Value->Caption());
    SetHint(Value->Hint());
    SetEnabled(Value->Enabled());
    SetVisible(Value->Visible());
}

// Called from TControl::Loaded. An empty string is taken as left out of the file: a caption read
// as "Save" stays, an empty one takes the action's.
void TControl::ActionLoaded()
{
    TCustomAction* Linked = Action();
    if (!Linked) return;
    if (Caption().empty()) SetCaption(Linked->Caption());
    if (Hint().empty()) SetHint(Linked->Hint());
}

void TControl::DefineProperties(TFiler& Filer)
{
    TComponent::DefineProperties(Filer);
    // The position of a name is both its index in Explicit and its bit in FExplicitRead:
    // ExplicitWidth is index 2, bit 4.
    static const char* const Names[] = {"ExplicitLeft", "ExplicitTop", "ExplicitWidth", "ExplicitHeight"};
    for (int I = 0; I < 4; ++I)
        Filer.DefineProperty(
            Names[I],
            [this, I](TReader& Reader)
            {
                // Rare() creates the block before the bit below is set; the writer relies on this,
                // as it uses FRare without a test.
                Rare().Explicit[I] = static_cast<int>(Reader.ReadInteger());
                // Only what was read is offered for writing: after ExplicitLeft and ExplicitHeight
                // the mask is 1 | 8 = 9, and the other two stay out.
                FExplicitRead |= static_cast<std::uint8_t>(1 << I);
            },
            [this, I](TWriter& Writer) { Writer.WriteInteger(FRare->Explicit[I]); },
            FExplicitRead & (1 << I));
    // Uses RareBlock() and not Rare(), so reading this flag does not set PartsTaken. The writer
    // can write a constant true because the property is offered only while the flag is set.
    Filer.DefineProperty(
        "IsControl", [this](TReader& Reader) { RareBlock().IsControl = Reader.ReadBoolean(); },
        [](TWriter& Writer) { Writer.WriteBoolean(true); }, FRare && FRare->IsControl);
}

void TWinControl::DefineProperties(TFiler& Filer)
{
    TControl::DefineProperties(Filer);
    Filer.DefineProperty(
        "DesignSize",
        [this](TReader& Reader)
        {
            std::vector<int>& Size = Rare().DesignSize;
            // Reading again replaces the earlier list instead of adding to it.
            Size.clear();
            Reader.ReadListBegin();
            // Takes as many integers as the list holds; an empty list leaves DesignSize empty,
            // which is then not offered for writing.
            while (!Reader.EndOfList())
                Size.push_back(static_cast<int>(Reader.ReadInteger()));
            Reader.ReadListEnd();
        },
        [this](TWriter& Writer)
        {
            Writer.WriteListBegin();
            for (int V : FRare->DesignSize)
                Writer.WriteInteger(V);
            Writer.WriteListEnd();
        },
        FRare && !FRare->DesignSize.empty());
}

} // namespace rtl
