/*
 * Ties the handler fields of TApplicationEvents to their published names, on top of what
 * TComponent already publishes, so that code working through the property table can reach them by
 * name.
 */
#include <korvane/platform/controls/AppEvnts.h>

#include <korvane/platform/components/Properties.h>

namespace rtl
{

RTL_IMPLEMENT_COMPONENT_PUBLISHED(TApplicationEvents, TComponent)

const TPropertyTable& TApplicationEvents::Published()
{
    using C = TApplicationEvents;
    // The table is a function-local static: the first call builds it, even when several threads
    // arrive together, and later calls return the same object. Each entry pairs a name with the
    // field that holds its handler. A new event field in the class can't be reached through this
    // table until it has an entry here too.
    static const TPropertyTable Table = TPropertyTable::Derive(TComponent::Published())
                                            .Event("OnActionExecute", &C::OnActionExecute)
                                            .Event("OnActionUpdate", &C::OnActionUpdate)
                                            .Event("OnActivate", &C::OnActivate)
                                            .Event("OnDeactivate", &C::OnDeactivate)
                                            .Event("OnException", &C::OnException)
                                            .Event("OnHelp", &C::OnHelp)
                                            .Event("OnHint", &C::OnHint)
                                            .Event("OnIdle", &C::OnIdle)
                                            .Event("OnMessage", &C::OnMessage)
                                            .Event("OnMinimize", &C::OnMinimize)
                                            .Event("OnModalBegin", &C::OnModalBegin)
                                            .Event("OnModalEnd", &C::OnModalEnd)
                                            .Event("OnRestore", &C::OnRestore)
                                            .Event("OnSettingChange", &C::OnSettingChange)
                                            .Event("OnShortCut", &C::OnShortCut)
                                            .Event("OnShowHint", &C::OnShowHint);
    return Table;
}

} // namespace rtl
