#pragma once
// The standard actions: edit actions that act on the focused edit, tab actions that step a page control,
// and the window, file and help actions, which hold their properties for the application to act on.
#include <korvane/platform/controls/ActnList.h>
#include <korvane/platform/controls/ComCtrlsPages.h>
#include <korvane/platform/controls/StdCtrls.h>

namespace rtl
{

// Acts on Control, or when that is not set, on the edit that has the focus on the action's form.
class TEditAction : public TAction
{
    RTL_CLASS(TEditAction)
  public:
    using TAction::TAction;
    TCustomEdit* Control() const { return FControl; }
    void SetControl(TCustomEdit* Value);
    // The edit acted on, or null.
    TCustomEdit* Target() const;

  protected:
    static void AddControl(TPropertyTable& T);

  private:
    TComponentLink<TCustomEdit> FControl;
};

#define RTL_EDIT_ACTION(Name)                                                                                \
    class Name : public TEditAction                                                                          \
    {                                                                                                        \
        RTL_CLASS(Name)                                                                                      \
      public:                                                                                                \
        using TEditAction::TEditAction;                                                                      \
        static const TPropertyTable& Published();                                                            \
    };
RTL_EDIT_ACTION(TEditCut)
RTL_EDIT_ACTION(TEditCopy)
RTL_EDIT_ACTION(TEditPaste)
RTL_EDIT_ACTION(TEditSelectAll)
RTL_EDIT_ACTION(TEditUndo)
RTL_EDIT_ACTION(TEditDelete)
#undef RTL_EDIT_ACTION

// Steps TabControl (a page control) to the next or previous sheet with a visible tab.
class TTabAction : public TAction
{
    RTL_CLASS(TTabAction)
  public:
    using TAction::TAction;
    TPageControl* TabControl() const { return FTabControl; }
    void SetTabControl(TPageControl* Value);

    bool SkipHiddenTabs = true;
    bool Wrap = false;
    TNotifyEvent OnFinish;

  protected:
    static void AddTabProperties(TPropertyTable& T);
    // Shows the next sheet; false at the end without Wrap.
    bool Step(bool GoForward);

  private:
    TComponentLink<TPageControl> FTabControl;
};

class TNextTab : public TTabAction
{
    RTL_CLASS(TNextTab)
  public:
    explicit TNextTab(TComponent* Owner);
    static const TPropertyTable& Published();
    std::string LastTabCaption;
};

class TPreviousTab : public TTabAction
{
    RTL_CLASS(TPreviousTab)
  public:
    explicit TPreviousTab(TComponent* Owner);
    static const TPropertyTable& Published();
};

// Actions whose work belongs to the application (closing windows, arranging them, help, leaving).
#define RTL_PLAIN_ACTION(Name)                                                                               \
    class Name : public TAction                                                                              \
    {                                                                                                        \
        RTL_CLASS(Name)                                                                                      \
      public:                                                                                                \
        using TAction::TAction;                                                                              \
    };
RTL_PLAIN_ACTION(TWindowClose)
RTL_PLAIN_ACTION(TWindowCascade)
RTL_PLAIN_ACTION(TWindowTileHorizontal)
RTL_PLAIN_ACTION(TWindowTileVertical)
RTL_PLAIN_ACTION(TWindowMinimizeAll)
RTL_PLAIN_ACTION(TWindowArrange)
RTL_PLAIN_ACTION(TFileExit)
RTL_PLAIN_ACTION(THelpContents)
RTL_PLAIN_ACTION(THelpTopicSearch)
RTL_PLAIN_ACTION(THelpOnHelp)
#undef RTL_PLAIN_ACTION

// Opens a web address; the application's own code (or the system) does the opening.
class TBrowseURL : public TAction
{
    RTL_CLASS(TBrowseURL)
  public:
    using TAction::TAction;
    static const TPropertyTable& Published();
    std::string URL;
};

} // namespace rtl
