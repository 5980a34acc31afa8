#pragma once
// TFormDesigner: one form file open for design, as the form designer's windows (the palette and object
// inspector window, the form's own window) act on it. It holds the form, the selection and the palette
// class chosen, places, moves and deletes components, runs the registered component editors and keeps
// track of changes until the form is saved. Everything here works on the platform's model alone; a
// window system shows the form on a TDesignSurface (DesignSurface.h), which reports the mouse and keys
// through MouseDown ... KeyDown, in the form's client coordinates.
//
//   TFormDesigner D;
//   D.Open("signup.dfm", Options);        // an error box and false when it cannot be read
//   D.MouseDown(16, 264, 0);             // selects Timer1 (its icon is there)
//   D.DblClick(16, 264);                 // the editor registered for its class, if any
//   D.Save();                            // SaveFormFile; an error box and false when it fails
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/Controls.h>
#include <korvane/platform/designer/DesignIntf.h>
#include <korvane/platform/designer/DesignSurface.h>

namespace rtl
{

// The size of the icon a non-visual component shows at its design position, its name below it.
constexpr int IconSize = 28;

class TFormDesigner : public IFormDesigner
{
  public:
    // The palette picture of a class (BMP file bytes), or empty: a package supplies those of its classes.
    using TBitmapSource = std::function<std::string(const TClassInfo&)>;

    TFormDesigner();
    ~TFormDesigner() override;
    TFormDesigner(const TFormDesigner&) = delete;
    TFormDesigner& operator=(const TFormDesigner&) = delete;

    // Reads a form file. When it cannot be read: an error box with the reader's message, false, and the
    // form open before (if any) stays.
    bool Open(const std::string& Path, const TReadOptions& Options);
    // A form that inherits from others (their files, the oldest first): it reads as its ancestors plus
    // its differences and is saved as its differences only.
    bool Open(const std::string& Path, const std::vector<std::string>& Ancestors,
              const TReadOptions& Options);
    bool Inherited() const { return !FAncestors.empty(); }
    // Takes a form read elsewhere, unchanged, to be saved to Path.
    void Adopt(std::unique_ptr<TComponent> Root, const std::string& Path);
    TComponent* Root() const { return FRoot.get(); }
    // The root when it is a form (what the window shows), else null.
    TCustomForm* Form() const;
    const std::string& FileName() const { return FFileName; }

    // The form changed (here, or in an editor): marked for saving, a step that Undo takes back; the
    // windows are told. Between BeginChange and EndChange the changes are one step (a drag, an editor).
    void Modified() override;
    bool IsModified() const { return FState != FSavedState; }
    void BeginChange();
    void EndChange();

    // Takes back the last step (or does it again): the form as it was then, with its selection. Back at
    // the state last saved the form is unmodified again. False when there is nothing to take back.
    bool Undo();
    bool Redo();
    bool CanUndo() const { return !FUndo.empty(); }
    bool CanRedo() const { return !FRedo.empty(); }
    // "signup.dfm", with " *" while there are unsaved changes.
    std::string Title() const;

    TBitmapSource BitmapSource;
    std::string PaletteBitmap(const TClassInfo& Class) const;
    // The class that the next click on the form places; null: clicks select.
    const TClassInfo* PaletteClass() const { return FPaletteClass; }
    void SetPaletteClass(const TClassInfo* Class);

    // A new component of Class owned by the root, named after its class (Button1, Button2 ...), at X, Y:
    // a control inside the container there, a non-visual component at that design position. Selected.
    TComponent* Place(const TClassInfo& Class, int X, int Y);
    // What a click at X, Y hits: an icon, else the innermost shown control, else the root.
    TComponent* ComponentAt(int X, int Y) const;
    // The component's place on the form: a control's bounds in form coordinates, or the icon.
    TRect DesignRect(const TComponent& Component) const;

    const std::vector<TComponent*>& Selection() const { return FSelection; }
    // Selects Component alone, or with Toggle adds it to the selection or takes it out.
    void Select(TComponent* Component, bool Toggle = false);
    void MoveSelection(int DX, int DY);
    // Makes the selected controls wider and taller (narrower and shorter: negative), a pixel at least.
    void ResizeSelection(int DW, int DH);
    // The parent of the (first) selected control, else the root.
    void SelectParent();

    // The handles around a single selected control: which edges a drag from X, Y moves (hd... bits),
    // or 0 when none is there.
    static constexpr int hdLeft = 1, hdTop = 2, hdRight = 4, hdBottom = 8;
    int HandleAt(int X, int Y) const;
    // Off at first: placing, dragging and resizing go by the pixel. On: positions and the edges dragged
    // land on multiples of GridSize (8 at first).
    bool SnapToGrid() const { return FSnapToGrid; }
    void SetSnapToGrid(bool Snap);
    int GridSize() const { return FGridSize; }
    void SetGridSize(int Size);
    // Deletes the selected components but the root; the root is selected afterwards. The packages are
    // told of each component gone.
    void DeleteSelection();
    // A component was renamed (by the inspector): the packages are told.
    void ComponentRenamed(const std::string& OldName, const std::string& NewName);
    // The container that pasting and Select All work in: the selected container, else the parent of the
    // selected control, else the root.
    TComponent* CurrentContainer() const;
    // Selects every component in the current container (for the root, its non-visual components too).
    void SelectAll();

    // The selected components (not the root) as the form file holds them, object ... end each, children
    // inside their containers: put on the clipboard as plain text. Cut deletes them afterwards.
    std::string SelectionText();
    bool CopySelection();
    bool CutSelection();
    // Adds the components in form text to the current container (non-visual ones to the root), named
    // uniquely (edtName pasted again is edtName1, Button1 Button2), moved by 8, 8 while they would
    // cover a component already at their place; they become the selection. A form pastes as its
    // components. Text that is not form
    // text of components that can be read here: an error box saying why, and nothing changes.
    bool Paste(const std::string& Text);
    bool PasteFromClipboard();

    // Runs the component's registered editor (a double-click); false when it has none.
    bool EditComponent(TComponent& Component);

    // The mouse and keys on the form's window. A press on a handle of the selection and a drag resize
    // it; a drag of a selected component moves the selection, and controls dropped on another container
    // (a panel, a group box, a tab sheet) go into it.
    void MouseDown(int X, int Y, TShiftState Shift);
    void MouseMove(int X, int Y);
    void MouseUp(int X, int Y);
    void DblClick(int X, int Y);
    // Delete deletes the selection, Ctrl+S saves, Escape selects the parent, Ctrl+Arrow moves the
    // selection a pixel and Shift+Arrow resizes it, Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo,
    // Ctrl+C, Ctrl+X and Ctrl+V copy, cut and paste, Ctrl+A selects all; true when the key was used.
    bool KeyDown(Word Key, TShiftState Shift);
    // What the surface draws: a frame for each shown control, the icons, then the selection.
    std::vector<TDesignMark> Marks() const;
    // The surface's window was asked to close: OnCloseRequest decides (the designer's window closes,
    // asking about changes); without one the window stays.
    void RequestClose();
    std::function<void()> OnCloseRequest;
    // The surface attached now, or null.
    TDesignSurface* Surface() const { return FSurface; }

    // Writes the form to its file (SaveAs to another, which then becomes its file). On failure an error
    // box with the writer's message, false, and the file on disk as it was.
    bool Save();
    bool SaveAs(const std::string& Path);
    // Asks for a file name to save as; null or false: Save As does nothing.
    std::function<bool(std::string& Path)> OnAskFileName;
    bool SaveAsAsked();
    // Whether the designer may close: without changes at once; with changes after asking Yes (save;
    // a failed save keeps it open), No (discard) or Cancel.
    bool CloseQuery();

    // Something the windows show changed: the title, the selection, the properties, the form. The
    // surface is refreshed after it.
    std::function<void()> OnChange;

  private:
    friend class TDesignSurface; // attaches and detaches itself
    // The form as written at a step, the selection by name ("" the root).
    struct TSnapshot
    {
        std::string Data;
        std::vector<std::string> Selection;
        int State = 0;
    };
    TSnapshot Snapshot();
    std::vector<std::string> SelectionNames() const;
    void Commit();
    bool Restore(std::vector<TSnapshot>& From, std::vector<TSnapshot>& To);
    // Puts a root read back in place of the current one, selecting the components of those names.
    void Replace(std::unique_ptr<TComponent> Root, const std::vector<std::string>& Selection);
    void Changed();
    TReadOptions FRestoreOptions;
    TSnapshot FCurrent; // the state after the last step
    std::vector<TSnapshot> FUndo;
    std::vector<TSnapshot> FRedo;
    int FState = 0;
    int FSavedState = 0;
    int FNextState = 0;
    int FBatch = 0;
    bool FPending = false;
    TDesignSurface* FSurface = nullptr;
    std::unique_ptr<TComponent> FRoot;
    std::string FFileName;
    std::vector<std::string> FAncestors;
    std::vector<TComponent*> FSelection;
    const TClassInfo* FPaletteClass = nullptr;
    int Snapped(int Value) const;
    void DropInto(int X, int Y);
    // Ends a drag of the mouse (a release, or a change that the drag cannot outlive) as one step.
    void EndDrag();
    bool FSnapToGrid = false;
    int FGridSize = 8;
    bool FDragging = false;
    int FResizing = 0;               // hd... bits of the handle dragged
    TComponent* FDragLead = nullptr; // the component dragged by the mouse
    TRect FDragStart;                // its bounds (or icon position) at the press
    int FDragX = 0;
    int FDragY = 0;
};

// The designer's own palette pages of the platform's registered classes ("Standard", "Additional", "Win32",
// ...); packages add theirs.
void RegisterStandardPalette();

} // namespace rtl
