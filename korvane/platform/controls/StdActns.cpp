/*
 * Finds the edit that an edit action is meant for, steps a page control for the tab actions, and
 * publishes the properties of both families. Only the two tab actions install an OnExecute handler
 * here, in their constructors, and both run Step, in opposite directions. The edit actions offer
 * Target to the code that carries them out, while the window, file, help and address actions get
 * no handler here.
 */
#include <korvane/platform/controls/StdActns.h>

#include <korvane/platform/components/Properties.h>
#include <korvane/platform/controls/Forms.h>

namespace rtl
{

// The component macro without PUBLISHED goes with classes that declare no table of their own, such
// as the window, file and help actions.
RTL_IMPLEMENT_ABSTRACT(TEditAction, TAction)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TEditCut, TEditAction)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TEditCopy, TEditAction)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TEditPaste, TEditAction)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TEditSelectAll, TEditAction)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TEditUndo, TEditAction)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TEditDelete, TEditAction)
RTL_IMPLEMENT_ABSTRACT(TTabAction, TAction)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TNextTab, TTabAction)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TPreviousTab, TTabAction)
RTL_IMPLEMENT_COMPONENT(TWindowClose, TAction)
RTL_IMPLEMENT_COMPONENT(TWindowCascade, TAction)
RTL_IMPLEMENT_COMPONENT(TWindowTileHorizontal, TAction)
RTL_IMPLEMENT_COMPONENT(TWindowTileVertical, TAction)
RTL_IMPLEMENT_COMPONENT(TWindowMinimizeAll, TAction)
RTL_IMPLEMENT_COMPONENT(TWindowArrange, TAction)
RTL_IMPLEMENT_COMPONENT(TFileExit, TAction)
RTL_IMPLEMENT_COMPONENT(THelpContents, TAction)
RTL_IMPLEMENT_COMPONENT(THelpTopicSearch, TAction)
RTL_IMPLEMENT_COMPONENT(THelpOnHelp, TAction)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TBrowseURL, TAction)

// ---- edit actions ----

void TEditAction::SetControl(TCustomEdit* Value)
{
    FControl = Value;
}

// A Control that is set wins. Otherwise the action's Owner must be a form and that form's active
// control an edit; an action owned by anything else gets null, so callers have to test the result.
TCustomEdit* TEditAction::Target() const
{
    if (FControl) return FControl;
    auto* Form = dynamic_cast<TCustomForm*>(Owner());
    return Form ? dynamic_cast<TCustomEdit*>(Form->ActiveControl()) : nullptr;
}

void TEditAction::AddControl(TPropertyTable& T)
{
    T.Component("Control", &TEditAction::Control, &TEditAction::SetControl);
}

// Each expansion defines its own static Table, so every edit action has a separate table, built on
// first use, though the contents are alike.
#define RTL_EDIT_ACTION_TABLE(Name)                                                                          \
    const TPropertyTable& Name::Published()                                                                  \
    {                                                                                                        \
        static const TPropertyTable Table = []                                                               \
        {                                                                                                    \
            TPropertyTable T = TPropertyTable::Derive(TAction::Published());                                 \
            AddControl(T);                                                                                   \
            return T;                                                                                        \
        }();                                                                                                 \
        return Table;                                                                                        \
    }
RTL_EDIT_ACTION_TABLE(TEditCut)
RTL_EDIT_ACTION_TABLE(TEditCopy)
RTL_EDIT_ACTION_TABLE(TEditPaste)
RTL_EDIT_ACTION_TABLE(TEditSelectAll)
RTL_EDIT_ACTION_TABLE(TEditUndo)
RTL_EDIT_ACTION_TABLE(TEditDelete)
#undef RTL_EDIT_ACTION_TABLE

// ---- tab actions ----

void TTabAction::SetTabControl(TPageControl* Value)
{
    FTabControl = Value;
}

void TTabAction::AddTabProperties(TPropertyTable& T)
{
    T.Boolean("SkipHiddenTabs", &TTabAction::SkipHiddenTabs, &TTabAction::SkipHiddenTabs, true)
        .Component("TabControl", &TTabAction::TabControl, &TTabAction::SetTabControl)
        .Boolean("Wrap", &TTabAction::Wrap, &TTabAction::Wrap, false)
        .Event("OnFinish", &TTabAction::OnFinish);
}

bool TTabAction::Step(bool GoForward)
{
    // With no page control or no pages there is nothing to step through, so this returns false
    // without raising OnFinish.
    if (!FTabControl || FTabControl->PageCount() == 0) return false;
    TTabSheet* Current = FTabControl->ActivePage();
    TTabSheet* Next = FTabControl->FindNextPage(Current, GoForward);
    // Without Wrap the last sheet is the end: OnFinish instead of going round.
    const int From = Current ? Current->PageIndex() : -1;
    // An index that does not move on in the asked direction means the search passed an end.
    // Forward from sheet 2 of 0..2 to sheet 0 gives 0 <= 2; the equality covers a lone sheet that
    // finds itself. With no active page this stays false, so the sheet found is shown in either
    // direction.
    const bool WentRound =
        Next && Current && (GoForward ? Next->PageIndex() <= From : Next->PageIndex() >= From);
    // Finding no sheet at all also counts as the end, whatever Wrap says.
    if (!Next || (WentRound && !Wrap))
    {
        OnFinish(this);
        return false;
    }
    FTabControl->UserSelect(Next);
    return true;
}

TNextTab::TNextTab(TComponent* Owner) : TTabAction(Owner)
{
    // Step's result is dropped here; OnFinish is how a user of the action learns that the end was
    // reached.
    OnExecute = [this](TObject*) { Step(true); };
}

const TPropertyTable& TNextTab::Published()
{
    static const TPropertyTable Table = []
    {
        TPropertyTable T = TPropertyTable::Derive(TAction::Published());
        AddTabProperties(T);
        T.String("LastTabCaption", &TNextTab::LastTabCaption, &TNextTab::LastTabCaption);
        return T;
    }();
    return Table;
}

TPreviousTab::TPreviousTab(TComponent* Owner) : TTabAction(Owner)
{
    OnExecute = [this](TObject*) { Step(false); };
}

const TPropertyTable& TPreviousTab::Published()
{
    static const TPropertyTable Table = []
    {
        TPropertyTable T = TPropertyTable::Derive(TAction::Published());
        AddTabProperties(T);
        return T;
    }();
    return Table;
}

const TPropertyTable& TBrowseURL::Published()
{
    static const TPropertyTable Table =
        TPropertyTable::Derive(TAction::Published()).String("URL", &TBrowseURL::URL, &TBrowseURL::URL);
    return Table;
}

} // namespace rtl
