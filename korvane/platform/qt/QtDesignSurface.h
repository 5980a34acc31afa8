#pragma once
// A form shown for design rather than for use. Its controls are drawn by their peers at their bounds,
// but a pane of glass over the whole client area takes every click and key, so the controls stay inert
// and never take the focus (which would change the form's ActiveControl). The glass draws the
// designer's marks: the icons of non-visual components with their names, a dashed frame for a control
// that has no widget of its own, and the selection. The window's close button asks the designer instead
// of closing the form.
#include <QPointer>

#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/designer/DesignSurface.h>

class QWidget;

namespace rtl::qt
{

class TDesignGlass;

class TQtDesignSurface : public TDesignSurface
{
  public:
    // Gives the form's controls their peers and shows its window, without showing the form in the
    // model (its Visible and OnShow stay as they are). Form is the designer's form, or a window that
    // stands in for a root that is not one.
    TQtDesignSurface(TFormDesigner& Designer, TCustomForm& Form);
    ~TQtDesignSurface() override;

    // Redraws the marks and keeps the glass over controls placed since.
    void Refresh() override;
    // Moves the glass to the window of the designer's new form.
    void RootChanged() override;
    QWidget* Window() const;
    QWidget* Glass() const;

  private:
    void Attach(TCustomForm& Form);
    QPointer<QWidget> FWindow;
    QPointer<QWidget> FGlass; // a TDesignGlass, a child of the window: gone when the window goes first
};

} // namespace rtl::qt
