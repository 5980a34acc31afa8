/*
 * Ties actions to the list that holds them and to the menu items that show them, and describes the
 * published properties of both actions and lists. Membership is recorded twice, as FActionList in
 * the action and as an entry in the list's FActions, and the two must change together.
 * SetActionList does that for a living pair, while either destructor undoes the link from its own
 * side, so the two may be destroyed in either order. Captions flow one way here, from an action to
 * its clients.
 */
#include <korvane/platform/controls/ActnList.h>

#include <algorithm>

#include <korvane/platform/components/Properties.h>
#include <korvane/platform/controls/ImgList.h>
#include <korvane/platform/controls/Menus.h>

namespace rtl
{

RTL_IMPLEMENT_ABSTRACT(TContainedAction, TComponent)
RTL_IMPLEMENT_ABSTRACT(TCustomAction, TContainedAction)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TAction, TCustomAction)
RTL_IMPLEMENT_ABSTRACT(TCustomActionList, TComponent)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TActionList, TCustomActionList)

namespace
{
constexpr const char* HelpTypeNames[] = {"htKeyword", "htContext"};
} // namespace

TContainedAction::~TContainedAction()
{
    SetActionList(nullptr);
}

// Joining appends, so an action that leaves A, B, C and returns ends up last: B, C, A. Setting the
// list it is already in returns early and keeps its place.
void TContainedAction::SetActionList(TCustomActionList* Value)
{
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
    // Null or a component of another class fails the cast and leaves the action in its present
    // list; leaving a list takes SetActionList(nullptr).
    if (auto* List = dynamic_cast<TCustomActionList*>(Value)) SetActionList(List);
}

TCustomAction::~TCustomAction()
{
    // Clients forget the action before it goes.
    while (!FClients.empty())
        FClients.back()->SetAction(nullptr);
}

// An unchanged caption returns before the loop, so setting it again does not overwrite a client
// whose own caption has since been changed.
void TCustomAction::SetCaption(const std::string& Value)
{
    if (FCaption == Value) return;
    FCaption = Value;
    for (TMenuItem* Client : FClients)
        Client->SetCaption(Value);
}

// True means that the handler was called; a disabled action or one without a handler gives false.
bool TCustomAction::Execute()
{
    if (!FEnabled || !OnExecute.Assigned()) return false;
    OnExecute(this);
    return true;
}

const TPropertyTable& TAction::Published()
{
    // Built once, on the first call. It derives straight from TComponent's table, so the
    // properties inherited from the classes in between are listed here.
    static const TPropertyTable Table =
        TPropertyTable::Derive(TComponent::Published())
            .String("Caption", &TCustomAction::Caption, &TCustomAction::SetCaption)
            .String("Category", &TContainedAction::Category, &TContainedAction::SetCategory)
            .Boolean("Checked", &TCustomAction::Checked, &TCustomAction::SetChecked, false)
            .Boolean("Enabled", &TCustomAction::Enabled, &TCustomAction::SetEnabled, true)
            .String("Hint", &TCustomAction::Hint, &TCustomAction::SetHint)
            .Boolean("Visible", &TCustomAction::Visible, &TCustomAction::SetVisible, true)
            .Boolean("AutoCheck", &TCustomAction::AutoCheck, &TCustomAction::AutoCheck, false)
            .Integer("GroupIndex", &TCustomAction::GroupIndex, &TCustomAction::GroupIndex, 0)
            .Integer("HelpContext", &TCustomAction::HelpContext, &TCustomAction::HelpContext, 0)
            .String("HelpKeyword", &TCustomAction::HelpKeyword, &TCustomAction::HelpKeyword)
            .Enum("HelpType", &TCustomAction::HelpType, &TCustomAction::HelpType, HelpTypeNames, 0)
            .Integer("ImageIndex", &TCustomAction::ImageIndex, &TCustomAction::ImageIndex, -1)
            .String("ImageName", &TCustomAction::ImageName, &TCustomAction::ImageName)
            .Strings("SecondaryShortCuts", &TCustomAction::SecondaryShortCuts)
            .Integer("ShortCut", &TCustomAction::ShortCut, &TCustomAction::ShortCut, 0)
            .Event("OnExecute", &TCustomAction::OnExecute)
            .Event("OnHint", &TCustomAction::OnHint)
            .Event("OnUpdate", &TCustomAction::OnUpdate);
    return Table;
}

TCustomActionList::~TCustomActionList()
{
    // The actions are not deleted, only told that their list is gone; their own destructors then
    // find FActionList null and return early. The field is set directly because SetActionList
    // would erase from FActions during this loop.
    for (TContainedAction* Action : FActions)
        Action->FActionList = nullptr;
    FActions.clear();
}

const TPropertyTable& TActionList::Published()
{
    static const TPropertyTable Table =
        TPropertyTable::Derive(TComponent::Published())
            .Component("Images", &TActionList::Images, &TActionList::SetImages)
            .Enum("State", &TActionList::State, &TActionList::State, ActionListStateNames, 0)
            .Event("OnChange", &TActionList::OnChange)
            .Event("OnExecute", &TActionList::OnExecute)
            .Event("OnStateChange", &TActionList::OnStateChange)
            .Event("OnUpdate", &TActionList::OnUpdate);
    return Table;
}

void TActionList::SetImages(TCustomImageList* Value)
{
    FImages = Value;
}

void TCustomActionList::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root)
{
    // Actions with another owner than Root are skipped; the rest go to Proc in list order. Proc
    // must not add or remove actions, as the loop runs over FActions itself.
    for (TContainedAction* Action : FActions)
        if (Action->Owner() == Root) Proc(Action);
}

} // namespace rtl
