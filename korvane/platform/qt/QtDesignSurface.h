#pragma once
// A form shown for design rather than for use. Its controls are drawn by their peers at their bounds,
// but a pane of glass over the whole client area takes every click and key, so the controls stay inert
// and never take the focus (which would change the form's ActiveControl). The glass draws what the
// designer asks for: the icons of non-visual components with their names, and the selection's marks.
// The window's close button asks the designer instead of closing the form.
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include <korvane/platform/controls/Forms.h>

class QWidget;

namespace rtl::qt
{

struct TDesignIcon
{
    TRect Rect;
    std::string Name;
    std::string Bitmap;   // BMP file bytes, or empty
    bool Outline = false; // a control without a widget of its own: a dashed frame with its name inside
};

struct TDesignSurfaceHooks
{
    // In the form's client coordinates.
    std::function<void(int X, int Y, TShiftState Shift)> MouseDown;
    std::function<void(int X, int Y)> MouseMove;
    std::function<void(int X, int Y)> MouseUp;
    std::function<void(int X, int Y)> DblClick;
    std::function<bool(Word Key, TShiftState Shift)> KeyDown;
    std::function<void()> CloseRequested;
    // What to draw: the selected rectangles and the icons.
    std::function<void(std::vector<TRect>& Selection, std::vector<TDesignIcon>& Icons)> Marks;
};

class TDesignGlass;

class TQtDesignSurface
{
  public:
    // Gives the form's controls their peers and shows its window, without showing the form in the
    // model (its Visible and OnShow stay as they are).
    TQtDesignSurface(TCustomForm& Form, TDesignSurfaceHooks Hooks);
    ~TQtDesignSurface();
    TQtDesignSurface(const TQtDesignSurface&) = delete;
    TQtDesignSurface& operator=(const TQtDesignSurface&) = delete;

    // Redraws the marks and keeps the glass over controls placed since.
    void Refresh();
    QWidget* Window() const;
    QWidget* Glass() const;

  private:
    QPointer<QWidget> FWindow;
    QPointer<QWidget> FGlass; // a TDesignGlass, a child of the window: gone when the window goes first
};

} // namespace rtl::qt
