#pragma once
// Actions: a named command with a caption, shared by menu items (and other clients) that show its
// caption and run it. An action sits in an action list and is written nested inside it.
#include <string>
#include <vector>

#include <korvane/platform/components/Classes.h>
#include <korvane/platform/components/ComponentLink.h>
#include <korvane/platform/runtime/Lists.h>

namespace rtl
{

class TCustomActionList;
class TCustomImageList;
class TMenuItem;

class TContainedAction : public TComponent
{
    RTL_CLASS(TContainedAction)
  public:
    using TComponent::TComponent;
    ~TContainedAction() override;
    TCustomActionList* ActionList() const { return FActionList; }
    void SetActionList(TCustomActionList* Value);
    const std::string& Category() const { return FCategory; }
    void SetCategory(const std::string& Value) { FCategory = Value; }

    bool HasParent() const override { return FActionList != nullptr; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* Value) override;

  private:
    friend class TCustomActionList;
    TCustomActionList* FActionList = nullptr;
    std::string FCategory;
};

class TCustomAction : public TContainedAction
{
    RTL_CLASS(TCustomAction)
  public:
    using TContainedAction::TContainedAction;
    ~TCustomAction() override;

    const std::string& Caption() const { return FCaption; }
    // Linked menu items show the new caption.
    void SetCaption(const std::string& Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value) { FChecked = Value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& Value) { FHint = Value; }

    // Kept as read; short cuts are classic key codes (scCtrl + 'S' is 16467).
    bool AutoCheck = false;
    int GroupIndex = 0;
    int HelpContext = 0;
    std::string HelpKeyword;
    std::uint8_t HelpType = 0; // htKeyword
    int ImageIndex = -1;
    std::string ImageName;
    int ShortCut = 0;
    TStringList SecondaryShortCuts;
    TNotifyEvent OnHint;
    TNotifyEvent OnUpdate;

    TNotifyEvent OnExecute;
    // Runs OnExecute (sender: the action); false when the action is disabled or has no handler.
    bool Execute();

  private:
    friend class TMenuItem;
    std::string FCaption;
    bool FEnabled = true;
    bool FChecked = false;
    bool FVisible = true;
    std::string FHint;
    std::vector<TMenuItem*> FClients; // not owned; each client links back
};

class TAction : public TCustomAction
{
    RTL_CLASS(TAction)
  public:
    using TCustomAction::TCustomAction;
    static const TPropertyTable& Published();
};

class TCustomActionList : public TComponent
{
    RTL_CLASS(TCustomActionList)
  public:
    using TComponent::TComponent;
    ~TCustomActionList() override;
    int ActionCount() const { return static_cast<int>(FActions.size()); }
    TContainedAction* Actions(int Index) const { return FActions.at(static_cast<std::size_t>(Index)); }
    void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;

  private:
    friend class TContainedAction;
    std::vector<TContainedAction*> FActions; // not owned: the form owns its actions
};

enum class TActionListState : std::uint8_t
{
    asNormal,
    asSuspended,
    asSuspendedEnabled
};
inline constexpr const char* ActionListStateNames[] = {"asNormal", "asSuspended", "asSuspendedEnabled"};

class TActionList : public TCustomActionList
{
    RTL_CLASS(TActionList)
  public:
    using TCustomActionList::TCustomActionList;
    static const TPropertyTable& Published();
    // The image list of the actions' ImageIndex; cleared when it goes.
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);

    TActionListState State = TActionListState::asNormal;
    TNotifyEvent OnChange;
    TNotifyEvent OnExecute;
    TNotifyEvent OnUpdate;
    TNotifyEvent OnStateChange;

  private:
    TComponentLink<TCustomImageList> FImages;
};

} // namespace rtl
