/*
 * Builds the property tables of the drive, folder, file and filter lists from shared pieces.
 * AddCommon adds what the file controls have in common, AddCombo puts the combo box settings on
 * top, and each Published function then adds its own properties and links. The constructors work
 * in the same layers, with a derived class replacing the default size set by its base. The link
 * setters only record the other control and pass nothing on to it.
 */
#include <korvane/platform/controls/FileCtrl.h>

#include <korvane/platform/controls/CommonProps_p.h>
#include <korvane/platform/controls/StdCtrls.h>

namespace rtl
{

RTL_IMPLEMENT_ABSTRACT(TFileControl, TWinControl)
RTL_IMPLEMENT_ABSTRACT(TFileComboControl, TFileControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TDriveComboBox, TFileComboControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TDirectoryListBox, TFileControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TFileListBox, TFileControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TFilterComboBox, TFileComboControl)

TFileControl::TFileControl(TComponent* Owner) : TWinControl(Owner)
{
    // The size of a list box. The two combo boxes set theirs after this has run, so their height
    // of 21 replaces 97.
    SetBoundsDefault(145, 97);
    SetColorDefault(clWindow, false);
    SetTabStopDefault(true);
}

// Changes the caller's table in place. Align is left out because only the two list boxes publish
// it, and they add it themselves before calling this.
void TFileControl::AddCommon(TPropertyTable& T)
{
    using C = TFileControl;
    props::Color(T, clWindow);
    props::CommonWin(T);
    props::Enabled(T);
    props::Font(T);
    T.Enum("ImeMode", &C::ImeMode, &C::ImeMode, props::ImeModeNames, 3)
        .String("ImeName", &C::ImeName, &C::ImeName);
    props::ParentColor(T, false);
    props::ParentFont(T);
    props::PopupMenu(T);
    props::TabOrder(T);
    props::TabStop(T, true);
    props::Visible(T);
    T.Event("OnChange", &C::OnChange);
    props::MouseEvents(T);
    props::FocusEvents(T);
}

void TFileComboControl::AddCombo(TPropertyTable& T)
{
    using C = TFileComboControl;
    // Brings in the common settings too, so a combo box calls AddCombo alone; calling both would
    // add them twice.
    AddCommon(T);
    T.Boolean("AutoComplete", &C::AutoComplete, &C::AutoComplete, true)
        .Boolean("AutoDropDown", &C::AutoDropDown, &C::AutoDropDown, false);
    props::Bevels<C>(T);
    T.Event("OnDropDown", &C::OnDropDown);
}

TDriveComboBox::TDriveComboBox(TComponent* Owner) : TFileComboControl(Owner)
{
    SetBoundsDefault(145, 21);
}

const TPropertyTable& TDriveComboBox::Published()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. Later calls do no work beyond returning it.
    static const TPropertyTable Table = []
    {
        using C = TDriveComboBox;
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        AddCombo(T);
        T.Component("DirList", &C::DirList, &C::SetDirList)
            .String("Drive", &C::Drive, &C::Drive)
            .Enum("TextCase", &C::TextCase, &C::TextCase, TextCaseNames, 0);
        return T;
    }();
    return Table;
}

void TDriveComboBox::SetDirList(TDirectoryListBox* Value)
{
    // Stores the link only: the folder list's Directory is not changed to match Drive.
    FDirList = Value;
}

TDirectoryListBox::TDirectoryListBox(TComponent* Owner) : TFileControl(Owner)
{
}

const TPropertyTable& TDirectoryListBox::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TDirectoryListBox;
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Align(T);
        AddCommon(T);
        T.Integer("Columns", &C::Columns, &C::Columns, 0)
            .Component("DirLabel", &C::DirLabel, &C::SetDirLabel)
            .String("Directory", &C::Directory, &C::Directory)
            .Component("FileList", &C::FileList, &C::SetFileList)
            .Boolean("IntegralHeight", &C::IntegralHeight, &C::IntegralHeight, false)
            .Integer("ItemHeight", &C::ItemHeight, &C::ItemHeight, 16);
        return T;
    }();
    return Table;
}

void TDirectoryListBox::SetDirLabel(TLabel* Value)
{
    // Defined here because the header only declares TLabel forward, while this file includes its
    // full type.
    FDirLabel = Value;
}

void TDirectoryListBox::SetFileList(TFileListBox* Value)
{
    FFileList = Value;
}

TFileListBox::TFileListBox(TComponent* Owner) : TFileControl(Owner)
{
}

const TPropertyTable& TFileListBox::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TFileListBox;
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Align(T);
        AddCommon(T);
        // DefaultFileType is 1 << 6, or 64, which is the bit of ftNormal, the seventh name in
        // FileTypeNames. The cast in the Mask condition relies on this table being used for
        // TFileListBox objects and those derived from it.
        T.Boolean("ExtendedSelect", &C::ExtendedSelect, &C::ExtendedSelect, true)
            .Component("FileEdit", &C::FileEdit, &C::SetFileEdit)
            .Set("FileType", &C::FileType, &C::FileType, FileTypeNames, DefaultFileType)
            .Boolean("IntegralHeight", &C::IntegralHeight, &C::IntegralHeight, false)
            .Integer("ItemHeight", &C::ItemHeight, &C::ItemHeight, 16)
            .String("Mask", &C::Mask, &C::Mask)
            // The mask every new list has is not written.
            .StoredIf("Mask", [](const TPersistent& P) { return static_cast<const C&>(P).Mask != "*.*"; })
            .Boolean("MultiSelect", &C::MultiSelect, &C::MultiSelect, false)
            .Boolean("ShowGlyphs", &C::ShowGlyphs, &C::ShowGlyphs, false);
        return T;
    }();
    return Table;
}

void TFileListBox::SetFileEdit(TCustomEdit* Value)
{
    FFileEdit = Value;
}

TFilterComboBox::TFilterComboBox(TComponent* Owner) : TFileComboControl(Owner)
{
    SetBoundsDefault(145, 21);
}

const TPropertyTable& TFilterComboBox::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TFilterComboBox;
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        AddCombo(T);
        // The condition compares the text with DefaultFilter, which also initialises the field, so
        // a filter nobody changed is left out of the form file.
        T.Component("FileList", &C::FileList, &C::SetFileList)
            .String("Filter", &C::Filter, &C::Filter)
            .StoredIf("Filter", [](const TPersistent& P)
                      { return static_cast<const C&>(P).Filter != C::DefaultFilter; });
        return T;
    }();
    return Table;
}

void TFilterComboBox::SetFileList(TFileListBox* Value)
{
    // As with the other links, Filter is not copied into the file list's Mask.
    FFileList = Value;
}

} // namespace rtl
