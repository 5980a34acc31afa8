/*
 * Builds, in code, the window that steers a TFormDesigner: save buttons, component palette,
 * property list and value editor. Clicks and keys call the designer, SetPropertyValue or
 * EditProperty; the designer's OnChange leads back to Refresh, which fetches the rows anew and
 * ends in ShowRow for the chosen one. FRows runs parallel to the items of lstProperties, and
 * FPaletteButtons to FPaletteClasses, so each pair must change together. FRefreshing marks the
 * time when code fills the controls, so that this is not taken for an edit. The designer is held
 * by reference and must outlive the window.
 */
#include <korvane/design/DesignerWindow.h>

#include <korvane/platform/controls/Buttons.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace korvane
{

RTL_IMPLEMENT_ABSTRACT(TfrmFormDesigner, rtl::TForm)

namespace
{

constexpr int WindowWidth = 320;
constexpr int ButtonSize = 32;

// The window has no owner, so its direct children are owned by the window itself. For a child of
// pnlPalette the panel's owner is taken, which is the window again.
template <class T>
T* Make(rtl::TWinControl& Parent, const char* Name, int Left, int Top, int Width, int Height)
{
    auto* C = new T(Parent.Owner() ? Parent.Owner() : &Parent); // the designer's window owns them all
    C->SetName(Name);
    C->SetBounds(Left, Top, Width, Height);
    C->SetParent(&Parent);
    return C;
}

// The picture as the platform keeps it: its length, then the bitmap file.
std::string GlyphData(const std::string& File)
{
    std::string Data;
    // The length goes in as four bytes, lowest first: 310 bytes (0x136) are written as 36 01 00
    // 00.
    const auto Size = static_cast<std::uint32_t>(File.size());
    for (int I = 0; I < 4; ++I)
        Data += static_cast<char>((Size >> (8 * I)) & 0xFF);
    return Data + File;
}

// TButton becomes Button; a name without the leading T, or a lone T, stays as it is.
std::string ShortName(const rtl::TClassInfo& Class)
{
    std::string Name = Class.Name;
    return Name.size() > 1 && Name[0] == 'T' ? Name.substr(1) : Name;
}

} // namespace

TfrmFormDesigner::TfrmFormDesigner(TFormDesigner& Designer) : rtl::TForm(nullptr), FDesigner(Designer)
{
    SetName("frmFormDesigner");
    SetBorderStyle(rtl::TFormBorderStyle::bsSizeable);
    // The frame is added so that the inside is 320 wide, the width the controls below are laid out
    // for.
    SetBounds(8, 8, WindowWidth + FrameWidth(), 580 + FrameHeight());

    btnSave = Make<rtl::TButton>(*this, "btnSave", 8, 8, 75, 25);
    btnSave->SetCaption("Save");
    btnSave->OnClick = [this](rtl::TObject*) { FDesigner.Save(); };
    btnSaveAs = Make<rtl::TButton>(*this, "btnSaveAs", 88, 8, 90, 25);
    btnSaveAs->SetCaption("Save As...");
    btnSaveAs->OnClick = [this](rtl::TObject*) { FDesigner.SaveAsAsked(); };

    cmbPage = Make<rtl::TComboBox>(*this, "cmbPage", 8, 44, WindowWidth - 16, 21);
    cmbPage->SetStyle(rtl::TComboBoxStyle::csDropDownList);
    for (const std::string& Page : rtl::PalettePages())
        cmbPage->Items().Add(Page);
    cmbPage->OnChange = [this](rtl::TObject*) { BuildPalette(); };
    pnlPalette = Make<rtl::TPanel>(*this, "pnlPalette", 8, 70, WindowWidth - 16, ButtonSize * 2 + 8);
    pnlPalette->SetCaption("");
    // Takes slot 0 of the palette grid. It is not in FPaletteButtons, so BuildPalette leaves it
    // standing when it replaces the others.
    btnPointer = Make<rtl::TBitBtn>(*pnlPalette, "btnPointer", 2, 2, ButtonSize, ButtonSize);
    btnPointer->SetCaption("^");
    btnPointer->SetHint("Select");
    btnPointer->OnClick = [this](rtl::TObject*) { FDesigner.SetPaletteClass(nullptr); };

    lblPalette = Make<rtl::TLabel>(*this, "lblPalette", 8, 70 + ButtonSize * 2 + 10, WindowWidth - 16, 13);
    // This comes to 70 + 64 + 30 = 164, which puts the list at 182 to 482 and the value editor at
    // 490.
    const int InspectorTop = 70 + ButtonSize * 2 + 30;
    lblSelection = Make<rtl::TLabel>(*this, "lblSelection", 8, InspectorTop, WindowWidth - 16, 13);
    lstProperties = Make<rtl::TListBox>(*this, "lstProperties", 8, InspectorTop + 18, WindowWidth - 16, 300);
    lstProperties->OnClick = [this](rtl::TObject*) { ShowRow(); };
    lstProperties->OnDblClick = [this](rtl::TObject*) { EditProperty(FDesigner, ChosenProperty()); };

    const int EditTop = InspectorTop + 326;
    lblProperty = Make<rtl::TLabel>(*this, "lblProperty", 8, EditTop + 4, 110, 13);
    // edtValue and cmbValue share one rectangle; ShowRow makes just one of them visible.
    edtValue = Make<rtl::TEdit>(*this, "edtValue", 120, EditTop, WindowWidth - 160, 21);
    cmbValue = Make<rtl::TComboBox>(*this, "cmbValue", 120, EditTop, WindowWidth - 160, 21);
    cmbValue->SetStyle(rtl::TComboBoxStyle::csDropDownList);
    cmbValue->OnChange = [this](rtl::TObject*)
    {
        // Without the FRefreshing test, a change raised while ShowRow fills the combo box could be
        // written back to the component as an edit.
        if (!FRefreshing && cmbValue->ItemIndex() >= 0)
            SetPropertyValue(FDesigner, ChosenProperty(), cmbValue->Items()[cmbValue->ItemIndex()]);
    };
    btnEllipsis = Make<rtl::TButton>(*this, "btnEllipsis", WindowWidth - 36, EditTop, 28, 21);
    btnEllipsis->SetCaption("...");
    btnEllipsis->OnClick = [this](rtl::TObject*) { EditProperty(FDesigner, ChosenProperty()); };

    // Keys walks the controls that exist, so it has to come after they are made.
    Keys(*this);
    OnCloseQuery = [this](rtl::TObject*, bool& CanClose) { CanClose = FDesigner.CloseQuery(); };
    OnClose = [this](rtl::TObject*, rtl::TCloseAction&)
    {
        if (rtl::TCustomForm* Edited = FDesigner.Form(); Edited && Edited->Visible()) Edited->Hide();
    };
    // Set once all controls exist, because Refresh touches nearly all of them.
    FDesigner.OnChange = [this] { Refresh(); };
    if (cmbPage->Items().Count() > 0) cmbPage->SetItemIndex(0);
    BuildPalette();
    // Needed besides BuildPalette, which returns without refreshing when there is no palette page.
    Refresh();
}

TfrmFormDesigner::~TfrmFormDesigner()
{
    // The handler holds this window's pointer, and the designer lives on, so it is cut off before
    // anything is destroyed.
    FDesigner.OnChange = nullptr;
    // The controls go while this class's members still exist, since their handlers use FRows and
    // FRefreshing.
    DestroyComponents();
}

// Key events go to the focused control, so the handler is put on the control and, by recursion, on
// every windowed control inside it. A second call on the same control just sets an equal handler
// again.
void TfrmFormDesigner::Keys(rtl::TWinControl& Control)
{
    Control.OnKeyDown = [this, &Control](rtl::TObject*, rtl::Word& Key, rtl::TShiftState Shift)
    {
        // Shift is compared as a whole, so Ctrl+Shift+S is not taken. Zeroing Key marks the key as
        // used.
        if (Key == 'S' && Shift == rtl::ssCtrl)
        {
            Key = 0;
            FDesigner.Save();
        }
        else if (Key == rtl::VK_RETURN && Shift == 0 && &Control == edtValue)
        {
            // Typed text is stored on Enter; choosing another row before that loses it, as ShowRow
            // refills the field.
            Key = 0;
            SetPropertyValue(FDesigner, ChosenProperty(), edtValue->Text());
        }
    };
    for (int I = 0; I < Control.ControlCount(); ++I)
        if (auto* Child = dynamic_cast<rtl::TWinControl*>(Control.Controls(I))) Keys(*Child);
}

// Deletes the old buttons outright, so it must not be called from a palette button's own handler.
// Refresh, which such a click can lead to, therefore leaves the palette alone.
void TfrmFormDesigner::BuildPalette()
{
    for (rtl::TBitBtn* B : FPaletteButtons)
        delete B;
    FPaletteButtons.clear();
    FPaletteClasses.clear();
    const int Page = cmbPage->ItemIndex();
    if (Page < 0) return;
    int Slot = 1; // after the pointer
    // A panel 304 wide holds (304 - 4) / 32 = 9 buttons a row: slot 8 lies at 258, 2 and slot 9
    // starts the second row at 2, 34.
    const int PerRow = (pnlPalette->Width() - 4) / ButtonSize;
    for (const rtl::TClassInfo* Class : rtl::PaletteClasses(cmbPage->Items()[Page]))
    {
        auto* B = Make<rtl::TBitBtn>(*pnlPalette, ("btn" + ShortName(*Class)).c_str(),
                                     2 + (Slot % PerRow) * ButtonSize, 2 + (Slot / PerRow) * ButtonSize,
                                     ButtonSize, ButtonSize);
        ++Slot;
        B->SetHint(Class->Name);
        if (const std::string Bitmap = FDesigner.PaletteBitmap(*Class); !Bitmap.empty())
            B->Glyph().SetData(GlyphData(Bitmap));
        else
            B->SetCaption(ShortName(*Class).substr(0, 4));
        // Clicking the class already chosen puts it down again and returns to selecting.
        B->OnClick = [this, Class](rtl::TObject*)
        { FDesigner.SetPaletteClass(FDesigner.PaletteClass() == Class ? nullptr : Class); };
        FPaletteButtons.push_back(B);
        FPaletteClasses.push_back(Class);
    }
    // The new buttons have no key handler yet.
    Keys(*pnlPalette);
    Refresh();
}

// Looks on the current page only and compares with case, T included; null when the class is not
// there. The button is valid until the next BuildPalette.
rtl::TBitBtn* TfrmFormDesigner::PaletteButton(const std::string& ClassName) const
{
    for (std::size_t I = 0; I < FPaletteClasses.size(); ++I)
        if (ClassName == FPaletteClasses[I]->Name) return FPaletteButtons[I];
    return nullptr;
}

int TfrmFormDesigner::RowOf(const std::string& PropertyName) const
{
    for (std::size_t I = 0; I < FRows.size(); ++I)
        if (rtl::SameText(FRows[I].Name, PropertyName)) return static_cast<int>(I);
    return -1;
}

std::string TfrmFormDesigner::ChosenProperty() const
{
    const int I = lstProperties->ItemIndex();
    return I >= 0 && I < static_cast<int>(FRows.size()) ? FRows[static_cast<std::size_t>(I)].Name
                                                        : std::string();
}

void TfrmFormDesigner::Refresh()
{
    if (FRefreshing) return;
    FRefreshing = true;
    SetCaption("Form designer - " + FDesigner.Title());
    btnSave->SetEnabled(FDesigner.IsModified());
    const rtl::TClassInfo* Placing = FDesigner.PaletteClass();
    lblPalette->SetCaption(Placing ? std::string("Click on the form to place a ") + Placing->Name : "");

    const auto& Selection = FDesigner.Selection();
    if (Selection.size() == 1)
        lblSelection->SetCaption(Selection.front()->Name() + ": " + Selection.front()->ClassName());
    else
        lblSelection->SetCaption(std::to_string(Selection.size()) + " components selected");

    // The name is taken while FRows still matches the list. The same property is then found again
    // even if its row has moved; if the new rows lack it, RowOf gives -1 and nothing is chosen.
    const std::string Chosen = ChosenProperty();
    FRows = InspectorRows(FDesigner);
    lstProperties->Items().Clear();
    // Line breaks become spaces for display only; FRows keeps the real value, which ShowRow puts
    // into the editor.
    for (const TInspectorRow& Row : FRows)
        lstProperties->Items().Add(Row.Name + " = " +
                                   rtl::StringReplace(Row.Value, "\r\n", " ", rtl::rfReplaceAll));
    lstProperties->SetItemIndex(RowOf(Chosen));
    // Released first, because ShowRow sets and clears the flag itself.
    FRefreshing = false;
    ShowRow();
}

void TfrmFormDesigner::ShowRow()
{
    const int I = lstProperties->ItemIndex();
    const TInspectorRow* Row =
        I >= 0 && I < static_cast<int>(FRows.size()) ? &FRows[static_cast<std::size_t>(I)] : nullptr;
    FRefreshing = true;
    lblProperty->SetCaption(Row ? Row->Name : "");
    // A property that promises a value list but supplies no values is edited as text.
    const bool List = Row && (Row->Attributes & rtl::paValueList) && !Row->Values.empty();
    edtValue->SetVisible(!List);
    cmbValue->SetVisible(List);
    edtValue->SetText(Row && !List ? Row->Value : "");
    // Typing is barred with no row, for a read-only property, and for a registered one that has a
    // dialog; a dialog property that is not registered can still be typed.
    edtValue->SetEnabled(Row && !(Row->Attributes & rtl::paReadOnly) &&
                         !(Row->Registered && (Row->Attributes & rtl::paDialog)));
    cmbValue->Items().Clear();
    if (List)
    {
        for (const std::string& V : Row->Values)
            cmbValue->Items().Add(V);
        // A value that is not in the list gives -1 and leaves the combo box without a choice; the
        // property itself is not changed.
        cmbValue->SetItemIndex(cmbValue->ItemIndexOf(Row->Value));
    }
    btnEllipsis->SetEnabled(Row && (Row->Attributes & rtl::paDialog));
    FRefreshing = false;
}

} // namespace korvane
