#pragma once
// Application events dropped on a form: only the handlers' names are kept; the model raises none of them.
#include <korvane/platform/components/Classes.h>

namespace rtl
{

class TApplicationEvents : public TComponent
{
    RTL_CLASS(TApplicationEvents)
  public:
    using TComponent::TComponent;
    static const TPropertyTable& Published();
    TNotifyEvent OnActionExecute;
    TNotifyEvent OnActionUpdate;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnException;
    TNotifyEvent OnHelp;
    TNotifyEvent OnHint;
    TNotifyEvent OnIdle;
    TNotifyEvent OnMessage;
    TNotifyEvent OnMinimize;
    TNotifyEvent OnModalBegin;
    TNotifyEvent OnModalEnd;
    TNotifyEvent OnRestore;
    TNotifyEvent OnSettingChange;
    TNotifyEvent OnShortCut;
    TNotifyEvent OnShowHint;
};

} // namespace rtl
