/*
 * Runs the common dialogs and builds the tables through which their values are reached by name.
 * Execute wraps a call to one shared hook in the OnShow and OnClose events, so the result and any
 * changed values are the hook's work. Each Published() builds its table on first use and keeps it
 * in a function-local static: it starts from a base table, adds the class's own entries and then
 * the shared ones from AddCommon. The save and picture dialogs add no entries here.
 */
#include <korvane/platform/controls/CommonDialogs.h>

#include <korvane/platform/components/Properties.h>

namespace rtl
{

// The _PUBLISHED form goes with the classes that define their own Published() below. TSaveDialog
// and the two picture dialogs have none and name TOpenDialog as their parent.
RTL_IMPLEMENT_ABSTRACT(TCommonDialog, TComponent)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TOpenDialog, TCommonDialog)
RTL_IMPLEMENT_COMPONENT(TSaveDialog, TOpenDialog)
RTL_IMPLEMENT_COMPONENT(TOpenPictureDialog, TOpenDialog)
RTL_IMPLEMENT_COMPONENT(TSavePictureDialog, TOpenDialog)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TFontDialog, TCommonDialog)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TColorDialog, TCommonDialog)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TPrinterSetupDialog, TCommonDialog)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TPrintDialog, TCommonDialog)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TPageSetupDialog, TCommonDialog)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TFindDialog, TCommonDialog)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TReplaceDialog, TFindDialog)

std::function<bool(TCommonDialog&)>& TCommonDialog::ExecuteHook()
{
    // A function-local static is constructed on the first call, so a hook can be installed from
    // another file's static initialiser whatever the initialisation order. It starts empty, and
    // the caller gets a reference to assign to, which replaces the hook for every dialog at once.
    static std::function<bool(TCommonDialog&)> Hook;
    return Hook;
}

// Both events fire whether the hook accepts, cancels or is not installed.
bool TCommonDialog::Execute()
{
    OnShow(this);
    // The first test matters because calling an empty std::function throws std::bad_function_call;
    // with no hook the && stops there and Ok is false. The hook receives the base type, so it has
    // to find out for itself which dialog it is serving.
    const bool Ok = ExecuteHook() && ExecuteHook()(*this);
    // OnClose runs after the hook, so its handler already sees the values the hook left in the
    // dialog.
    OnClose(this);
    return Ok;
}

// Appends the entries that belong to TCommonDialog itself. The tables here start from
// TComponent's, which does not know these fields, so a dialog table built that way must call this
// once. The defaults true and 0 repeat the field initialisers in the header and have to change
// together with them.
void TCommonDialog::AddCommon(TPropertyTable& T)
{
    T.Boolean("Ctl3D", &TCommonDialog::Ctl3D, &TCommonDialog::Ctl3D, true)
        .Integer("HelpContext", &TCommonDialog::HelpContext, &TCommonDialog::HelpContext, 0)
        .Event("OnClose", &TCommonDialog::OnClose)
        .Event("OnShow", &TCommonDialog::OnShow);
}

const TPropertyTable& TOpenDialog::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TOpenDialog;
        // T is a named local and not one returned chain because AddCommon takes the table by
        // reference in the middle of the work. The defaults 1 and DefaultOpenOptions equal the
        // initialisers of FilterIndex and Options, so a new dialog holds its declared defaults.
        // The list behind Files() gets no entry.
        TPropertyTable T = TPropertyTable::Derive(TComponent::Published())
                               .String("DefaultExt", &C::DefaultExt, &C::DefaultExt)
                               .String("FileName", &C::FileName, &C::FileName)
                               .String("Filter", &C::Filter, &C::Filter)
                               .Integer("FilterIndex", &C::FilterIndex, &C::FilterIndex, 1)
                               .String("InitialDir", &C::InitialDir, &C::InitialDir)
                               .Set("Options", &C::Options, &C::Options, OpenOptionNames, DefaultOpenOptions)
                               .Set("OptionsEx", &C::OptionsEx, &C::OptionsEx, OpenOptionExNames, 0)
                               .String("Title", &C::Title, &C::Title);
        AddCommon(T);
        T.Event("OnCanClose", &C::OnCanClose)
            .Event("OnFolderChange", &C::OnFolderChange)
            .Event("OnIncludeItem", &C::OnIncludeItem)
            .Event("OnSelectionChange", &C::OnSelectionChange)
            .Event("OnTypeChange", &C::OnTypeChange);
        return T;
    }();
    return Table;
}

const TPropertyTable& TFontDialog::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TFontDialog;
        // The Options default is 1 << 2 = 4, which is bit 2 and so the third entry of
        // FontDialogOptionNames, fdEffects. Device's 0 is fdScreen. Font is added as an object
        // through its accessor, and its own properties are not listed here.
        TPropertyTable T = TPropertyTable::Derive(TComponent::Published())
                               .Object("Font", &C::Font)
                               .Enum("Device", &C::Device, &C::Device, FontDialogDeviceNames, 0)
                               .Integer("MaxFontSize", &C::MaxFontSize, &C::MaxFontSize, 0)
                               .Integer("MinFontSize", &C::MinFontSize, &C::MinFontSize, 0)
                               .Set("Options", &C::Options, &C::Options, FontDialogOptionNames, 1 << 2);
        AddCommon(T);
        T.Event("OnApply", &C::OnApply);
        return T;
    }();
    return Table;
}

const TPropertyTable& TColorDialog::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TColorDialog;
        // Idents refers to the Color entry by name, so it follows the Integer call that declares
        // it. It attaches the conversions between colour numbers and identifiers.
        TPropertyTable T = TPropertyTable::Derive(TComponent::Published())
                               .Integer("Color", &C::Color, &C::Color, clBlack)
                               .Idents("Color", ColorToIdent, IdentToColor)
                               .Strings("CustomColors", &C::CustomColors)
                               .Set("Options", &C::Options, &C::Options, ColorDialogOptionNames, 0);
        AddCommon(T);
        return T;
    }();
    return Table;
}

const TPropertyTable& TPrinterSetupDialog::Published()
{
    static const TPropertyTable Table = []
    {
        // This dialog has no values of its own; its table is TComponent's plus the shared entries.
        TPropertyTable T = TPropertyTable::Derive(TComponent::Published());
        AddCommon(T);
        return T;
    }();
    return Table;
}

const TPropertyTable& TPrintDialog::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TPrintDialog;
        // The PrintRange default 0 is prAllPages, the first name in PrintRangeNames. PrintToFile
        // is a Boolean of its own, separate from the poPrintToFile bit in Options, and setting one
        // here does not touch the other.
        TPropertyTable T = TPropertyTable::Derive(TComponent::Published())
                               .Boolean("Collate", &C::Collate, &C::Collate, false)
                               .Integer("Copies", &C::Copies, &C::Copies, 0)
                               .Integer("FromPage", &C::FromPage, &C::FromPage, 0)
                               .Integer("MaxPage", &C::MaxPage, &C::MaxPage, 0)
                               .Integer("MinPage", &C::MinPage, &C::MinPage, 0)
                               .Set("Options", &C::Options, &C::Options, PrintDialogOptionNames, 0)
                               .Enum("PrintRange", &C::PrintRange, &C::PrintRange, PrintRangeNames, 0)
                               .Boolean("PrintToFile", &C::PrintToFile, &C::PrintToFile, false)
                               .Integer("ToPage", &C::ToPage, &C::ToPage, 0);
        AddCommon(T);
        return T;
    }();
    return Table;
}

const TPropertyTable& TPageSetupDialog::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TPageSetupDialog;
        TPropertyTable T = TPropertyTable::Derive(TComponent::Published())
                               .Integer("MarginBottom", &C::MarginBottom, &C::MarginBottom, 0)
                               .Integer("MarginLeft", &C::MarginLeft, &C::MarginLeft, 0)
                               .Integer("MarginRight", &C::MarginRight, &C::MarginRight, 0)
                               .Integer("MarginTop", &C::MarginTop, &C::MarginTop, 0)
                               .Integer("PageHeight", &C::PageHeight, &C::PageHeight, 0)
                               .Integer("PageWidth", &C::PageWidth, &C::PageWidth, 0);
        AddCommon(T);
        return T;
    }();
    return Table;
}

const TPropertyTable& TFindDialog::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TFindDialog;
        // The Options default 1 is bit 0, frDown. TReplaceDialog builds on this table, so an entry
        // added here appears in both dialogs.
        TPropertyTable T = TPropertyTable::Derive(TComponent::Published())
                               .String("FindText", &C::FindText, &C::FindText)
                               .Set("Options", &C::Options, &C::Options, FindOptionNames, 1);
        AddCommon(T);
        T.Event("OnFind", &C::OnFind);
        return T;
    }();
    return Table;
}

const TPropertyTable& TReplaceDialog::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TReplaceDialog;
        // Starting from TFindDialog's table brings in FindText, Options, OnFind and the AddCommon
        // entries, which is why AddCommon is not called again. The call also builds the find table
        // first if nothing has asked for it yet.
        TPropertyTable T = TPropertyTable::Derive(TFindDialog::Published())
                               .String("ReplaceText", &C::ReplaceText, &C::ReplaceText)
                               .Event("OnReplace", &C::OnReplace);
        return T;
    }();
    return Table;
}

} // namespace rtl
