#pragma once
// The web browser control of the standard internet page. The model shows no pages: what a form sets is
// kept and written back, its hosted control's state (ControlData) byte for byte.
#include <korvane/platform/controls/Controls.h>

namespace rtl
{

class TWebBrowser : public TWinControl
{
    RTL_CLASS(TWebBrowser)
  public:
    explicit TWebBrowser(TComponent* Owner);
    static const TPropertyTable& Published();
    bool Offline = false;
    bool RegisterAsBrowser = false;
    bool RegisterAsDropTarget = true;
    bool Silent = false;
    TNotifyEvent OnBeforeNavigate2;
    TNotifyEvent OnDocumentComplete;
    TNotifyEvent OnNavigateComplete2;
    TNotifyEvent OnNewWindow2;
    TNotifyEvent OnStatusTextChange;
    TNotifyEvent OnTitleChange;

  protected:
    void DefineProperties(TFiler& Filer) override;

  private:
    std::string FControlData;
};

} // namespace rtl
