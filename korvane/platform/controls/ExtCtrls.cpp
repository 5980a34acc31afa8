/*
 * Keeps the state of radio groups, splitters and panels and tells their peers when it changes.
 * Setters go through SetAndNotify, so storing an equal value does nothing. User input enters
 * through UserSelect, which ends in the same setter as code does, and UserMove, which resizes a
 * neighbouring control. A radio group's index read during loading is held back until Loaded, when
 * the items can be counted. The published tables are built on first use and then shared by the
 * whole class.
 */
#include <korvane/platform/controls/ExtCtrls.h>

#include <algorithm>

#include <korvane/platform/controls/CommonProps_p.h>
#include <korvane/platform/controls/ControlProps_p.h>

namespace rtl
{

RTL_IMPLEMENT_ABSTRACT(TCustomRadioGroup, TCustomGroupBox)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TRadioGroup, TCustomRadioGroup)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TSplitter, TGraphicControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TPanel, TCustomControl)

// ---- radio groups ----

TCustomRadioGroup::TCustomRadioGroup(TComponent* Owner) : TCustomGroupBox(Owner)
{
    // Keeps the index inside the list: with three items and index 2, dropping to two items gives 2
    // >= 2, so the choice becomes -1. This writes the field directly, so no Click follows.
    FItems.OnChange = [this]
    {
        if (FItemIndex >= FItems.Count()) FItemIndex = -1;
        Changed(TChange::Items);
    };
}

int TCustomRadioGroup::ItemIndex() const
{
    // During loading the pending value is reported exactly as it was set, not yet checked against
    // the items.
    if (IsLoading() && FLoadedItemIndex) return *FLoadedItemIndex;
    return FItemIndex;
}

void TCustomRadioGroup::SetItemIndex(int Value)
{
    // The items may not be there yet, and clamping against an empty list would turn any index into
    // -1.
    if (IsLoading())
    {
        FLoadedItemIndex = Value;
        return;
    }
    if (Value < -1) Value = -1;
    // With three items 7 becomes 2; with none, 0 becomes -1, which is still "nothing chosen".
    if (Value >= FItems.Count()) Value = FItems.Count() - 1;
    // Choosing the current index again stops here, so Click runs just for a real change, whether
    // by code or by the user.
    if (!SetAndNotify(FItemIndex, Value, TChange::ItemIndex)) return;
    if (EventsEnabled()) Click();
}

void TCustomRadioGroup::SetColumns(int Value)
{
    // 0 becomes 1 and 40 becomes 16.
    Value = std::clamp(Value, 1, 16);
    SetAndNotify(FColumns, Value, TChange::Columns);
}

void TCustomRadioGroup::UserSelect(int Index)
{
    // Stricter than SetItemIndex, which clamps: here -1 is an error too, so a user's choice cannot
    // clear the group.
    if (Index < 0 || Index >= FItems.Count())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    SetItemIndex(Index);
}

void TCustomRadioGroup::Loaded()
{
    TCustomGroupBox::Loaded();
    if (FLoadedItemIndex)
    {
        const int Value = *FLoadedItemIndex;
        // Emptied so that a later Loaded call does not apply the old value again.
        FLoadedItemIndex.reset();
        // Loading is over for this control, but the value was the file's, not a click.
        if (Value >= -1 && Value < FItems.Count()) FItemIndex = Value;
    }
}

const TPropertyTable& TRadioGroup::Published()
{
    static const TPropertyTable Table = []
    {
        // Starts from TControl's table, so what the group box level adds has to be listed here.
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Align(T);
        props::Caption(T);
        props::Color(T, clBtnFace);
        T.Integer("Columns", &TCustomRadioGroup::Columns, &TCustomRadioGroup::SetColumns, 1);
        props::Enabled(T);
        props::Font(T);
        T.Integer("ItemIndex", &TCustomRadioGroup::ItemIndex, &TCustomRadioGroup::SetItemIndex, -1)
            .Strings("Items", static_cast<TStringList& (TCustomRadioGroup::*)()>(&TCustomRadioGroup::Items));
        props::ParentColor(T, true);
        props::ParentFont(T);
        props::PopupMenu(T);
        props::TabOrder(T);
        props::TabStop(T, false);
        props::Visible(T);
        T.Event("OnClick", &TControl::OnClick)
            .Event("OnEnter", &TWinControl::OnEnter)
            .Event("OnExit", &TWinControl::OnExit);
        props::CommonWin(T);
        props::Padding(T);
        props::ParentBackground(T);
        T.Boolean("ShowFrame", &TCustomGroupBox::ShowFrame, &TCustomGroupBox::ShowFrame, true)
            .Boolean("WordWrap", &TCustomRadioGroup::WordWrap, &TCustomRadioGroup::WordWrap, false);
        props::HeaderFont(T);
        return T;
    }();
    return Table;
}

// ---- splitters ----

TSplitter::TSplitter(TComponent* Owner) : TGraphicControl(Owner)
{
    // Colour and size are written straight to the fields, without telling a peer; the alignment
    // goes through its setter.
    SetColorDefault(clBtnFace, true);
    SetBoundsDefault(3, 100);
    SetAlign(TAlign::alLeft);
}

void TSplitter::SetBeveled(bool Value)
{
    SetAndNotify(FBeveled, Value, TChange::Beveled);
}

// Finds the sibling whose size the splitter changes: the first in child order that is visible, has
// the same alignment and ends exactly where the splitter begins, on the side nearer the parent's
// edge. A left-aligned control at 0 with width 120 matches a splitter at Left 120; a gap of one
// pixel does not. Null without a parent or a match, and for alignments other than the four sides.
TControl* TSplitter::ResizedControl() const
{
    if (!Parent()) return nullptr;
    for (int I = 0; I < Parent()->ControlCount(); ++I)
    {
        TControl* C = Parent()->Controls(I);
        // The layout does not move hidden controls, so their bounds may be out of date and touch
        // by chance.
        if (C == this || !C->Visible() || C->Align() != Align()) continue;
        const bool Touches = [&]
        {
            switch (Align())
            {
            case TAlign::alLeft:
                return C->Left() + C->Width() == Left();
            case TAlign::alRight:
                return C->Left() == Left() + Width();
            case TAlign::alTop:
                return C->Top() + C->Height() == Top();
            case TAlign::alBottom:
                return C->Top() == Top() + Height();
            default:
                return false;
            }
        }();
        if (Touches) return C;
    }
    return nullptr;
}

// Delta is the distance moved, positive to the right or down. Controls at the left or top grow
// with it, those at the right or bottom shrink, hence the changed sign. With FMinSize 30, a left
// control 120 wide and Delta -100 gives max(30, 20), so 30. The splitter's own position is not set
// here.
void TSplitter::UserMove(int Delta)
{
    TControl* C = ResizedControl();
    if (!C) return;
    switch (Align())
    {
    case TAlign::alLeft:
        C->SetWidth(std::max(FMinSize, C->Width() + Delta));
        break;
    case TAlign::alRight:
        C->SetWidth(std::max(FMinSize, C->Width() - Delta));
        break;
    case TAlign::alTop:
        C->SetHeight(std::max(FMinSize, C->Height() + Delta));
        break;
    case TAlign::alBottom:
        C->SetHeight(std::max(FMinSize, C->Height() - Delta));
        break;
    default:
        break;
    }
}

const TPropertyTable& TSplitter::Published()
{
    static const TPropertyTable Table = []
    {
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        // The left alignment here and ParentColor true below repeat what the constructor sets;
        // keep them in step.
        props::Align(T, TAlign::alLeft);
        T.Boolean("Beveled", &TSplitter::Beveled, &TSplitter::SetBeveled, false);
        props::Color(T, clBtnFace);
        T.Integer("MinSize", &TSplitter::MinSize, &TSplitter::SetMinSize, 30);
        props::ParentColor(T, true);
        props::Visible(T);
        props::Common(T);
        static constexpr const char* ResizeStyleNames[] = {"rsNone", "rsLine", "rsUpdate", "rsPattern"};
        // The final 3 is an index into ResizeStyleNames, so it means rsPattern; reordering the
        // names changes it.
        T.Boolean("AutoSnap", &TSplitter::AutoSnap, &TSplitter::AutoSnap, true)
            .Enum("ResizeStyle", &TSplitter::ResizeStyle, &TSplitter::ResizeStyle, ResizeStyleNames, 3)
            .Event("OnCanResize", &TSplitter::OnCanResize)
            .Event("OnMoved", &TSplitter::OnMoved)
            .Event("OnPaint", &TSplitter::OnPaint);
        return T;
    }();
    return Table;
}

// ---- panels ----

TPanel::TPanel(TComponent* Owner) : TCustomControl(Owner)
{
    SetBoundsDefault(185, 41);
}

void TPanel::SetBevelOuter(TBevelCut Value)
{
    SetAndNotify(FBevelOuter, Value, TChange::BevelOuter);
}

const TPropertyTable& TPanel::Published()
{
    static const TPropertyTable Table = []
    {
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Align(T);
        // The default is passed as a number, hence the cast from TBevelCut.
        T.Enum("BevelOuter", &TPanel::BevelOuter, &TPanel::SetBevelOuter, BevelCutNames,
               static_cast<int>(TBevelCut::bvRaised));
        props::Caption(T);
        props::Color(T, clBtnFace);
        props::Enabled(T);
        props::Font(T);
        props::ParentColor(T, false);
        props::ParentFont(T);
        props::PopupMenu(T);
        props::TabOrder(T);
        props::TabStop(T, false);
        props::Visible(T);
        props::MouseEvents(T);
        T.Event("OnEnter", &TWinControl::OnEnter).Event("OnExit", &TWinControl::OnExit);
        props::PanelExtras(T);
        return T;
    }();
    return Table;
}

} // namespace rtl
