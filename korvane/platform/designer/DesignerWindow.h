#pragma once
// TfrmFormDesigner: the form designer's main window, made of platform controls. At the top Save,
// Save As and Snap to grid, then the palette (a page list and one button a class, with the class's picture),
// then the object inspector: the selection, its properties ("Caption = Sign up") and a row to edit the chosen
// one: a text box (Enter applies), a list for enumerations, Booleans and references, and an ellipsis
// button for properties whose editor has a dialog. Ctrl+S saves from anywhere in the window, Ctrl+Z
// undoes and Ctrl+Y redoes (but in the value's box); closing it (or the edited form's window) asks about
// unsaved changes and then hides the edited form too.
#include <string>
#include <vector>

#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/designer/FormDesigner.h>
#include <korvane/platform/designer/ObjectInspector.h>

namespace rtl
{

class TBitBtn;
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TListBox;
class TPanel;

class TfrmFormDesigner : public TForm
{
    RTL_CLASS(TfrmFormDesigner)
  public:
    // Shows the designer's form: the palette of every registered page.
    explicit TfrmFormDesigner(TFormDesigner& Designer);
    ~TfrmFormDesigner() override;

    TFormDesigner& Designer() const { return FDesigner; }

    // Brings every part in line with the designer (title, Save, palette, inspector).
    void Refresh();
    // The palette button of a class on the current page, or null.
    TBitBtn* PaletteButton(const std::string& ClassName) const;
    // The inspector row of a property, or -1.
    int RowOf(const std::string& PropertyName) const;
    const std::vector<TInspectorRow>& Rows() const { return FRows; }

    TButton* btnSave = nullptr;
    TButton* btnSaveAs = nullptr;
    TCheckBox* chkGrid = nullptr; // snapping to the designer's grid
    TComboBox* cmbPage = nullptr;
    TPanel* pnlPalette = nullptr;
    TBitBtn* btnPointer = nullptr; // back to selecting
    TLabel* lblPalette = nullptr;  // the class the next click places
    TLabel* lblSelection = nullptr;
    TListBox* lstProperties = nullptr;
    TLabel* lblProperty = nullptr;
    TEdit* edtValue = nullptr;
    TComboBox* cmbValue = nullptr;
    TButton* btnEllipsis = nullptr;

  private:
    void BuildPalette();
    void ShowRow();
    std::string ChosenProperty() const;
    void Keys(TWinControl& Control);
    TFormDesigner& FDesigner;
    std::vector<TInspectorRow> FRows;
    std::vector<TBitBtn*> FPaletteButtons; // owned by the form
    std::vector<const TClassInfo*> FPaletteClasses;
    bool FRefreshing = false;
};

} // namespace rtl
