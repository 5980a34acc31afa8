#pragma once
// TfrmFormDesigner: the form designer's main window, made of platform controls. At the top Save,
// Save As and Snap to grid, then the palette (a page list and one button a class, with the class's
// picture), then the object inspector: the selection, Properties and Events tabs, a filter, the rows of the
// page in two columns, name and value ("+" and "-" before rows that unfold, a double-click unfolds them or
// runs the row's dialog), and over the chosen row's value its editor: a text box (Enter applies), a list
// for enumerations, Booleans, references and image indexes, the named colours (or one typed), a check box
// for a set's element, and an ellipsis button for a row with a dialog. Beside the inspector the
// structure view: the form's components as a tree, in step with the selection both ways. Ctrl+S saves from
// anywhere in the window, Ctrl+Z undoes and Ctrl+Y redoes (but in the value's box); closing it (or the
// edited form's window) asks about unsaved changes and then hides the edited form too. The main menu: File
// (New form, Open..., Open Recent, Save, Save As..., Close), Edit (Undo, Redo, the clipboard, Delete,
// Select All, Align and Size, Tab Order..., Creation Order...) and View (Grid, Structure, Inspector).
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/designer/FormDesigner.h>
#include <korvane/platform/designer/ObjectInspector.h>
#include <korvane/platform/designer/StructureView.h>

namespace rtl
{

class TBitBtn;
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TListBox;
class TMainMenu;
class TMenuItem;
class TPanel;
class TRecentFiles;
class TTabControl;

class TfrmFormDesigner : public TForm
{
    RTL_CLASS(TfrmFormDesigner)
  public:
    // Shows the designer's form: the palette of every registered page.
    explicit TfrmFormDesigner(TFormDesigner& Designer);
    ~TfrmFormDesigner() override;

    TFormDesigner& Designer() const { return FDesigner; }

    // The main menu's item under a path of captions ("File", "Open Recent"), or null.
    TMenuItem* MenuItem(std::initializer_list<std::string_view> Path) const;
    // File > New form, Open: after asking about unsaved changes; false when the user kept the form.
    bool NewForm();
    bool OpenForm(const std::string& Path);
    // How a file is read when opened from the menu.
    TReadOptions ReadOptions;
    // The root was replaced (New, Open): a window system shows the new one.
    std::function<void()> OnRootChanged;
    // What the menu's Undo, Redo, Cut, Copy, Paste and Grid call (at first the designer's own commands);
    // their items are disabled without one.
    std::function<void()> OnUndo, OnRedo, OnCut, OnCopy, OnPaste, OnToggleGrid;

    // Brings every part in line with the designer (title, Save, palette, inspector).
    void Refresh();
    // The palette button of a class on the current page, or null.
    TBitBtn* PaletteButton(const std::string& ClassName) const;
    // The inspector row of a property, brought into the list first (RevealProperty), or -1.
    int RowOf(const std::string& PropertyName);
    const std::vector<TInspectorRow>& Rows() const { return FRows; }
    // Brings a property's row into the list: its page, the rows it is nested in unfolded.
    void RevealProperty(const std::string& PropertyName);
    TInspectorView& View() { return FView; }
    const std::vector<TStructureNode>& StructureNodes() const { return FNodes; }

    TMainMenu* mnuMain = nullptr;
    TButton* btnSave = nullptr;
    TButton* btnSaveAs = nullptr;
    TCheckBox* chkGrid = nullptr; // snapping to the designer's grid
    TComboBox* cmbPage = nullptr;
    TPanel* pnlPalette = nullptr;
    TBitBtn* btnPointer = nullptr; // back to selecting
    TLabel* lblPalette = nullptr;  // the class the next click places
    TLabel* lblSelection = nullptr;
    TTabControl* tabInspector = nullptr; // Properties, Events
    TEdit* edtFilter = nullptr;
    TListBox* lstProperties = nullptr;
    TLabel* lblProperty = nullptr;
    TEdit* edtValue = nullptr;
    TComboBox* cmbValue = nullptr;
    TComboBox* cmbColor = nullptr; // the named colours; a custom one typed
    TCheckBox* chkValue = nullptr; // a set's element
    TButton* btnEllipsis = nullptr;
    TComboBox* cmbHandler = nullptr; // an event row: the form's handlers, beside the typed name
    TLabel* lblStructure = nullptr;
    TListBox* lstStructure = nullptr; // one line a component, indented by its depth

  private:
    void BuildMenu();
    void BuildRecent();
    void ShowInspector(bool Shown);
    void ShowStructure(bool Shown);
    std::unique_ptr<TRecentFiles> FRecent;
    std::string FKnownFile; // the designer's file when last seen: another one joins the recent files
    void BuildPalette();
    void ShowRow();
    void PlaceEditors(const TInspectorRow* Row);
    int FTopRow = 0;           // the first row the list shows, for placing the value's editor over its row
    bool FListScrolls = false; // the list has told how it is scrolled
    std::string ChosenProperty() const;
    void Keys(TWinControl& Control);
    TFormDesigner& FDesigner;
    void RowDblClick();
    int ShownRow(const std::string& PropertyName) const;
    std::vector<TInspectorRow> FRows;
    TInspectorView FView;
    std::vector<TStructureNode> FNodes;
    std::vector<TBitBtn*> FPaletteButtons; // owned by the form
    std::vector<const TClassInfo*> FPaletteClasses;
    bool FRefreshing = false;
};

} // namespace rtl
