/*
 * Ties actions to the list that holds them and to the menu items that show them. SetActionList
 * keeps an action's pointer and the list's FActions in step, and SetParentComponent and
 * GetChildren reach the same link from the component side. A caption change goes on to the client
 * menu items, while Execute runs the handler. The list does not delete its actions when it goes;
 * it only clears their pointers.
 */
#include "platform/controls/ActnList.h"

#include <algorithm>

#include "platform/components/Properties.h"
#include "platform/controls/Menus.h"

namespace rtl
{

RTL_IMPLEMENT_ABSTRACT(TContainedAction, TComponent)
RTL_IMPLEMENT_ABSTRACT(TCustomAction, TContainedAction)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TAction, TCustomAction)
RTL_IMPLEMENT_ABSTRACT(TCustomActionList, TComponent)
RTL_IMPLEMENT_COMPONENT(TActionList, TCustomActionList)

TContainedAction::~TContainedAction()
{
    SetActionList(nullptr);
}

void TContainedAction::SetActionList(TCustomActionList* Value)
{
    // Setting the same list again returns early, so the action keeps its place instead of moving
    // to the end.
    if (FActionList == Value) return;
    if (FActionList)
    {
        auto& List = FActionList->FActions;
        List.erase(std::remove(List.begin(), List.end(), this), List.end());
    }
    FActionList = Value;
    if (FActionList) FActionList->FActions.push_back(this);
}

TComponent* TContainedAction::GetParentComponent() const
{
    return FActionList;
}

void TContainedAction::SetParentComponent(TComponent* Value)
{
    // A null parent or one of another type fails the cast and leaves the current list as it is.
    if (auto* List = dynamic_cast<TCustomActionList*>(Value)) SetActionList(List);
}

// The loop ends only because SetAction(nullptr) takes the client out of FClients; it rereads
// back() each time, since the container shrinks under it.
TCustomAction::~TCustomAction()
{
    // Clients forget the action before it goes.
    while (!FClients.empty())
        FClients.back()->SetAction(nullptr);
}

void TCustomAction::SetCaption(const std::string& Value)
{
    if (FCaption == Value) return;
    FCaption = Value;
    for (TMenuItem* Client : FClients)
        Client->SetCaption(Value);
}

bool TCustomAction::Execute()
{
    if (!FEnabled || !OnExecute.Assigned()) return false;
    OnExecute(this);
    return true;
}

const TPropertyTable& TAction::Published()
{
    static const TPropertyTable Table =
        TPropertyTable::Derive(TComponent::Published())
            .String("Caption", &TCustomAction::Caption, &TCustomAction::SetCaption)
            .String("Category", &TContainedAction::Category, &TContainedAction::SetCategory)
            .Boolean("Checked", &TCustomAction::Checked, &TCustomAction::SetChecked, false)
            .Boolean("Enabled", &TCustomAction::Enabled, &TCustomAction::SetEnabled, true)
            .String("Hint", &TCustomAction::Hint, &TCustomAction::SetHint)
            .Boolean("Visible", &TCustomAction::Visible, &TCustomAction::SetVisible, true)
            .Event("OnExecute", &TCustomAction::OnExecute);
    return Table;
}

TCustomActionList::~TCustomActionList()
{
    // The pointer is cleared directly, as SetActionList would erase from FActions during this
    // loop.
    for (TContainedAction* Action : FActions)
        Action->FActionList = nullptr;
    FActions.clear();
}

void TCustomActionList::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root)
{
    // Actions held here but owned by another component than Root are not passed on.
    for (TContainedAction* Action : FActions)
        if (Action->Owner() == Root) Proc(Action);
}

} // namespace rtl
