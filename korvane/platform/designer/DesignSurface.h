#pragma once
// The seam between the form designer's logic and the window system's surface that shows the designed
// form, as controls meet their backend peers.
//
// - Designer to surface: a surface attaches itself to one TFormDesigner while it lives; whenever what it
//   shows changed (the selection, a component placed, moved or deleted, the title) the designer calls
//   Refresh. The surface then draws Designer().Marks() over the form.
// - Surface to designer: the surface reports the mouse and keys on the form through the designer's
//   MouseDown ... KeyDown, in the form's client coordinates, and its window's close button through
//   RequestClose. It never changes the model itself.
// - Undo and redo read the form back as a new root: the designer calls RootChanged, and a surface that
//   shows the form's own window moves to the new one.
#include <string>

#include <korvane/platform/controls/Controls.h>

namespace rtl
{

class TComponent;
class TFormDesigner;

// What the surface draws over the form, in the order given.
struct TDesignMark
{
    enum class TKind
    {
        mkOutline,  // a shown control: a surface that has no widget of its own for it frames it, Text inside
        mkIcon,     // a non-visual component: Rect is the icon, Text its name, Bitmap its class's picture
        mkSelection // the bounds of a selected component
    };
    TKind Kind = TKind::mkSelection;
    TRect Rect;
    std::string Text;
    std::string Bitmap;                    // BMP file bytes, or empty
    const TComponent* Component = nullptr; // what the mark stands for
};

class TDesignSurface
{
  public:
    // Attaches to the designer, which a surface replaces: the designer has one surface at a time.
    explicit TDesignSurface(TFormDesigner& Designer);
    virtual ~TDesignSurface();
    TDesignSurface(const TDesignSurface&) = delete;
    TDesignSurface& operator=(const TDesignSurface&) = delete;

    TFormDesigner& Designer() const { return FDesigner; }
    // What the surface shows changed in the designer.
    virtual void Refresh() = 0;
    // The designer holds another root now (an undo reads the form back): the old one still lives
    // until this returns.
    virtual void RootChanged() {}

  private:
    TFormDesigner& FDesigner;
};

} // namespace rtl
