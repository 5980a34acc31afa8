#pragma once
// TfrmFormDesigner: the form designer's main window, made of platform controls. At the top Save and
// Save As, then the palette (a page list and one button a class, with the class's picture), then the
// object inspector: the selection, its properties ("Caption = Sign up") and a row to edit the chosen
// one: a text box (Enter applies), a list for enumerations, Booleans and references, and an ellipsis
// button for properties whose editor has a dialog. Ctrl+S saves from anywhere in the window; closing
// it asks about unsaved changes and then hides the edited form too.
#include <string>
#include <vector>

#include <korvane/design/FormDesigner.h>
#include <korvane/design/ObjectInspector.h>
#include <korvane/platform/controls/Forms.h>

namespace rtl
{
class TBitBtn;
class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TListBox;
class TPanel;
} // namespace rtl

namespace korvane
{

class TfrmFormDesigner : public rtl::TForm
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
    rtl::TBitBtn* PaletteButton(const std::string& ClassName) const;
    // The inspector row of a property, or -1.
    int RowOf(const std::string& PropertyName) const;
    const std::vector<TInspectorRow>& Rows() const { return FRows; }

    rtl::TButton* btnSave = nullptr;
    rtl::TButton* btnSaveAs = nullptr;
    rtl::TComboBox* cmbPage = nullptr;
    rtl::TPanel* pnlPalette = nullptr;
    rtl::TBitBtn* btnPointer = nullptr; // back to selecting
    rtl::TLabel* lblPalette = nullptr;  // the class the next click places
    rtl::TLabel* lblSelection = nullptr;
    rtl::TListBox* lstProperties = nullptr;
    rtl::TLabel* lblProperty = nullptr;
    rtl::TEdit* edtValue = nullptr;
    rtl::TComboBox* cmbValue = nullptr;
    rtl::TButton* btnEllipsis = nullptr;

  private:
    void BuildPalette();
    void ShowRow();
    std::string ChosenProperty() const;
    void Keys(rtl::TWinControl& Control);
    TFormDesigner& FDesigner;
    std::vector<TInspectorRow> FRows;
    std::vector<rtl::TBitBtn*> FPaletteButtons; // owned by the form
    std::vector<const rtl::TClassInfo*> FPaletteClasses;
    bool FRefreshing = false;
};

} // namespace korvane
