#pragma once
// The windows of `korvane edit` with the Qt backend: the designer's own window and the edited form on a
// design surface, wired to one TFormDesigner. A root that is not a form (a data module) is shown on a
// plain window of its own, its components as icons.
#include <functional>
#include <memory>
#include <string>

#include <korvane/platform/controls/CommonDialogs.h>
#include <korvane/platform/designer/DesignerWindow.h>
#include <korvane/platform/designer/FormDesigner.h>
#include <korvane/platform/qt/QtDesignSurface.h>

namespace korvane::tool
{

class TEditWindows
{
  public:
    explicit TEditWindows(rtl::TFormDesigner& Designer);
    ~TEditWindows();
    TEditWindows(const TEditWindows&) = delete;
    TEditWindows& operator=(const TEditWindows&) = delete;

    rtl::TfrmFormDesigner& Window() const { return *FWindow; }
    rtl::qt::TQtDesignSurface& Surface() const { return *FSurface; }
    // The window the edited form is designed on.
    rtl::TCustomForm& DesignedForm() const;
    // One picture of every shown window of the program, side by side, each under its title.
    static bool Picture(const std::string& Path);

  private:
    rtl::TFormDesigner& FDesigner;
    std::unique_ptr<rtl::TForm> FHost; // for a root that is not a form
    std::unique_ptr<rtl::TfrmFormDesigner> FWindow;
    std::unique_ptr<rtl::qt::TQtDesignSurface> FSurface;
    std::function<bool(rtl::TCommonDialog&)> FPreviousDialogs;
};

} // namespace korvane::tool
