/*
 * Holds the settings of the file dialogs and the task dialog, and streams them, but shows no
 * window itself. Simple properties go through the Published tables, while the collections of file
 * types, links and buttons are streamed by DefineProperties. Execute raises one event and then
 * passes the dialog to a replaceable hook, whose result becomes its own. Each of the two dialog
 * families has a single hook shared by all its instances, and until one is installed Execute
 * returns false.
 */
#include <korvane/platform/controls/TaskDialogs.h>

#include <korvane/platform/components/Properties.h>
#include <korvane/platform/components/Streaming.h>

namespace rtl
{

RTL_IMPLEMENT_ABSTRACT_PUBLISHED(TFileTypeItem, TCollectionItem)
RTL_IMPLEMENT_ABSTRACT_PUBLISHED(TFavoriteLinkItem, TCollectionItem)
RTL_IMPLEMENT_ABSTRACT_PUBLISHED(TCustomFileDialog, TComponent)
RTL_IMPLEMENT_COMPONENT(TFileOpenDialog, TCustomFileDialog)
RTL_IMPLEMENT_COMPONENT(TFileSaveDialog, TCustomFileDialog)
RTL_IMPLEMENT_ABSTRACT_PUBLISHED(TTaskDialogButtonItem, TCollectionItem)
RTL_IMPLEMENT_ABSTRACT_PUBLISHED(TTaskDialogRadioButtonItem, TCollectionItem)
RTL_IMPLEMENT_ABSTRACT_PUBLISHED(TTaskDialogProgressBar, TPersistent)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TTaskDialog, TComponent)

// ---- file dialogs ----

const TPropertyTable& TFileTypeItem::Published()
{
    using C = TFileTypeItem;
    // The chain runs once, on the first call, and the finished table is kept for later calls. Both
    // properties are plain fields that the table reads and writes directly.
    static const TPropertyTable Table = TPropertyTable::Derive(TPersistent::Published())
                                            .String("DisplayName", &C::DisplayName, &C::DisplayName)
                                            .String("FileMask", &C::FileMask, &C::FileMask);
    return Table;
}

const TPropertyTable& TFavoriteLinkItem::Published()
{
    using C = TFavoriteLinkItem;
    static const TPropertyTable Table =
        TPropertyTable::Derive(TPersistent::Published()).String("Location", &C::Location, &C::Location);
    return Table;
}

// The collections receive this while the dialog is still being built. The TComponent part is
// complete by then, but members declared after them are not.
TCustomFileDialog::TCustomFileDialog(TComponent* Owner)
    : TComponent(Owner), FFavoriteLinks(this), FFileTypes(this)
{
}

const TPropertyTable& TCustomFileDialog::Published()
{
    // FavoriteLinks and FileTypes are absent from this table because DefineProperties handles
    // them; listing them here too would publish them twice.
    static const TPropertyTable Table = []
    {
        using C = TCustomFileDialog;
        TPropertyTable T = TPropertyTable::Derive(TComponent::Published())
                               .String("ClientGuid", &C::ClientGuid, &C::ClientGuid)
                               .String("DefaultExtension", &C::DefaultExtension, &C::DefaultExtension)
                               .String("DefaultFolder", &C::DefaultFolder, &C::DefaultFolder)
                               .String("FileName", &C::FileName, &C::FileName)
                               .String("FileNameLabel", &C::FileNameLabel, &C::FileNameLabel)
                               .Integer("FileTypeIndex", &C::FileTypeIndex, &C::FileTypeIndex, 1)
                               .String("OkButtonLabel", &C::OkButtonLabel, &C::OkButtonLabel)
                               .Set("Options", &C::Options, &C::Options, FileDialogOptionNames, 0)
                               .String("Title", &C::Title, &C::Title)
                               .Event("OnExecute", &C::OnExecute)
                               .Event("OnFileOkClick", &C::OnFileOkClick)
                               .Event("OnFolderChange", &C::OnFolderChange)
                               .Event("OnFolderChanging", &C::OnFolderChanging)
                               .Event("OnOverwrite", &C::OnOverwrite)
                               .Event("OnSelectionChange", &C::OnSelectionChange)
                               .Event("OnShareViolation", &C::OnShareViolation)
                               .Event("OnTypeChange", &C::OnTypeChange);
        return T;
    }();
    return Table;
}

// The quoted names are what a stored form uses to find the collections, so renaming one breaks
// forms already saved.
void TCustomFileDialog::DefineProperties(TFiler& Filer)
{
    // Published collections come before the design position the component defines.
    FFavoriteLinks.DefineProperty(Filer, "FavoriteLinks");
    FFileTypes.DefineProperty(Filer, "FileTypes");
    TComponent::DefineProperties(Filer);
}

// Returns a reference so that the hook is installed by assigning to the result. Open and save
// dialogs share it, so a hook that treats them differently has to look at the type of the object
// it gets. The local static is built on first use, so it can be set safely even while other global
// objects are being initialised.
std::function<bool(TCustomFileDialog&)>& TCustomFileDialog::ExecuteHook()
{
    static std::function<bool(TCustomFileDialog&)> Hook;
    return Hook;
}

bool TCustomFileDialog::Execute()
{
    // Raised before the hook is looked at, so a handler can still change the settings that the
    // hook will read, and it runs even if no hook is installed.
    OnExecute(this);
    // The first test is needed because calling an empty std::function throws. A false result can
    // therefore mean either that no hook is installed or that the hook returned false.
    return ExecuteHook() && ExecuteHook()(*this);
}

// ---- task dialog ----

const TPropertyTable& TTaskDialogButtonItem::Published()
{
    using C = TTaskDialogButtonItem;
    // The defaults given here have to agree with the initial values of the fields, because a
    // property left out of a stream keeps what the constructor gave it.
    static const TPropertyTable Table =
        TPropertyTable::Derive(TPersistent::Published())
            .String("Caption", &C::Caption, &C::Caption)
            .String("CommandLinkHint", &C::CommandLinkHint, &C::CommandLinkHint)
            .Boolean("Default", &C::Default, &C::Default, false)
            .Boolean("ElevationRequired", &C::ElevationRequired, &C::ElevationRequired, false)
            .Boolean("Enabled", &C::Enabled, &C::Enabled, true)
            .Integer("ModalResult", &C::ModalResult, &C::ModalResult, 0);
    return Table;
}

const TPropertyTable& TTaskDialogRadioButtonItem::Published()
{
    using C = TTaskDialogRadioButtonItem;
    // Derived from the table of TPersistent and not from that of the push buttons, so a change to
    // Caption, Default or Enabled has to be made in both tables.
    static const TPropertyTable Table = TPropertyTable::Derive(TPersistent::Published())
                                            .String("Caption", &C::Caption, &C::Caption)
                                            .Boolean("Default", &C::Default, &C::Default, false)
                                            .Boolean("Enabled", &C::Enabled, &C::Enabled, true);
    return Table;
}

const TPropertyTable& TTaskDialogProgressBar::Published()
{
    using C = TTaskDialogProgressBar;
    // The values go straight into the fields, so Position is not limited to the range from Min to
    // Max here.
    static const TPropertyTable Table =
        TPropertyTable::Derive(TPersistent::Published())
            .Integer("MarqueeSpeed", &C::MarqueeSpeed, &C::MarqueeSpeed, 0)
            .Integer("Max", &C::Max, &C::Max, 100)
            .Integer("Min", &C::Min, &C::Min, 0)
            .Integer("Position", &C::Position, &C::Position, 0)
            .Enum("State", &C::State, &C::State, TaskDialogProgressStateNames, 0);
    return Table;
}

// As in the file dialogs, both collections get the dialog as their owner before the constructor
// body runs.
TTaskDialog::TTaskDialog(TComponent* Owner) : TComponent(Owner), FButtons(this), FRadioButtons(this)
{
}

const TPropertyTable& TTaskDialog::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TTaskDialog;
        // CommonButtons and DefaultButton share one array of names: the set uses it to name its
        // members, the enumeration to name a single value. Reordering that array would therefore
        // change both. The 3 given for MainIcon is likewise a position in TaskDialogIconNames.
        TPropertyTable T =
            TPropertyTable::Derive(TComponent::Published())
                .String("Caption", &C::Caption, &C::Caption)
                .Set("CommonButtons", &C::CommonButtons, &C::CommonButtons, TaskDialogCommonButtonNames,
                     DefaultTaskDialogButtons)
                .Object("CustomFooterIcon", &C::CustomFooterIcon)
                .Object("CustomMainIcon", &C::CustomMainIcon)
                .Enum("DefaultButton", &C::DefaultButton, &C::DefaultButton, TaskDialogCommonButtonNames, 0)
                .String("ExpandButtonCaption", &C::ExpandButtonCaption, &C::ExpandButtonCaption)
                .String("ExpandedText", &C::ExpandedText, &C::ExpandedText)
                .Set("Flags", &C::Flags, &C::Flags, TaskDialogFlagNames, DefaultTaskDialogFlags)
                .Enum("FooterIcon", &C::FooterIcon, &C::FooterIcon, TaskDialogIconNames, 0)
                .String("FooterText", &C::FooterText, &C::FooterText)
                .Integer("HelpContext", &C::HelpContext, &C::HelpContext, 0)
                .Enum("MainIcon", &C::MainIcon, &C::MainIcon, TaskDialogIconNames, 3)
                .Object("ProgressBar", &C::ProgressBar)
                .String("Text", &C::Text, &C::Text)
                .String("Title", &C::Title, &C::Title)
                .String("VerificationText", &C::VerificationText, &C::VerificationText)
                .Event("OnButtonClicked", &C::OnButtonClicked)
                .Event("OnDialogConstructed", &C::OnDialogConstructed)
                .Event("OnDialogCreated", &C::OnDialogCreated)
                .Event("OnDialogDestroyed", &C::OnDialogDestroyed)
                .Event("OnExpanded", &C::OnExpanded)
                .Event("OnHyperlinkClicked", &C::OnHyperlinkClicked)
                .Event("OnNavigated", &C::OnNavigated)
                .Event("OnRadioButtonClicked", &C::OnRadioButtonClicked)
                .Event("OnTimer", &C::OnTimer)
                .Event("OnVerificationClicked", &C::OnVerificationClicked);
        return T;
    }();
    return Table;
}

void TTaskDialog::DefineProperties(TFiler& Filer)
{
    // The collections are handled before the properties that the component defines, the same order
    // as in the file dialogs.
    FButtons.DefineProperty(Filer, "Buttons");
    FRadioButtons.DefineProperty(Filer, "RadioButtons");
    TComponent::DefineProperties(Filer);
}

// Separate from the hook of the file dialogs, so installing one leaves the other empty.
std::function<bool(TTaskDialog&)>& TTaskDialog::ExecuteHook()
{
    static std::function<bool(TTaskDialog&)> Hook;
    return Hook;
}

bool TTaskDialog::Execute()
{
    // The only event that Execute raises itself; the other events of the dialog are left to the
    // hook. The hook gets the dialog by a changeable reference, so it can also write results back
    // into it.
    OnDialogConstructed(this);
    return ExecuteHook() && ExecuteHook()(*this);
}

} // namespace rtl
