/*
 * Declares dialogs that are plain data plus one entry point. A caller fills the public fields and
 * the owned collections, calls Execute, and reads the outcome back from the same object. Each of
 * the two dialog families has its own static hook, which receives the dialog by reference and so
 * can both inspect the settings and write results into them. Options and flags are bit masks; the
 * name array beside a mask names bit n at index n, and the one beside an enum follows its
 * ordinals, so the order of the names carries meaning.
 */
#pragma once
// The newer system dialogs as components: the task dialog (a message with buttons, radio buttons, a
// verification box and a progress bar) and the item-based file dialogs. Like the common dialogs, the
// model holds their settings; Execute asks a hook (a backend or a test playing the user) and is false,
// as a cancelled dialog, without one.
#include <functional>
#include <string>

#include <korvane/platform/controls/Collections.h>
#include <korvane/platform/controls/CommonDialogs.h>
#include <korvane/platform/controls/Pictures.h>

namespace rtl
{

// ---- file dialogs ----

class TFileTypeItem : public TCollectionItem
{
    RTL_CLASS(TFileTypeItem)
  public:
    static const TPropertyTable& Published();
    std::string DisplayName;
    std::string FileMask;
};

class TFavoriteLinkItem : public TCollectionItem
{
    RTL_CLASS(TFavoriteLinkItem)
  public:
    static const TPropertyTable& Published();
    std::string Location;
};

using TFileDialogOptions = std::uint32_t;
// Bit n of Options has the name at index n: fdoPickFolders at index 3 is 8, and
// fdoAllowMultiSelect at index 7 is 128. A name inserted in the middle would shift the meaning of
// the bits after it. The 21 names fit the 32-bit mask.
inline constexpr const char* FileDialogOptionNames[] = {
    "fdoOverWritePrompt",    "fdoStrictFileTypes",    "fdoNoChangeDir",     "fdoPickFolders",
    "fdoForceFileSystem",    "fdoAllNonStorageItems", "fdoNoValidate",      "fdoAllowMultiSelect",
    "fdoPathMustExist",      "fdoFileMustExist",      "fdoCreatePrompt",    "fdoShareAware",
    "fdoNoReadOnlyReturn",   "fdoNoTestFileCreate",   "fdoHideMRUPlaces",   "fdoHidePinnedPlaces",
    "fdoNoDereferenceLinks", "fdoDontAddToRecent",    "fdoForceShowHidden", "fdoDefaultNoMiniMode",
    "fdoForcePreviewPaneOn"};

class TCustomFileDialog : public TComponent
{
    RTL_CLASS(TCustomFileDialog)
  public:
    explicit TCustomFileDialog(TComponent* Owner);
    static const TPropertyTable& Published();
    // Hands out the dialog's own collection, so edits through the reference change the dialog
    // itself, and the reference must not outlive it.
    TOwnedCollection<TFileTypeItem>& FileTypes() { return FFileTypes; }
    TOwnedCollection<TFavoriteLinkItem>& FavoriteLinks() { return FFavoriteLinks; }
    // OnExecute, then the hook: true for OK.
    bool Execute();
    // Static and typed on the base class: open and save dialogs ask the same hook, which has to
    // look at the object's actual class to treat them differently. Assigning through the returned
    // reference installs or replaces the hook.
    static std::function<bool(TCustomFileDialog&)>& ExecuteHook();
    void DefineProperties(TFiler& Filer) override;

    std::string ClientGuid;
    std::string DefaultExtension;
    std::string DefaultFolder;
    std::string FileName;
    std::string FileNameLabel;
    // Starts at 1 because the Windows item dialogs count file types from one, not zero.
    int FileTypeIndex = 1;
    std::string OkButtonLabel;
    TFileDialogOptions Options = 0;
    std::string Title;
    TNotifyEvent OnExecute;
    TNotifyEvent OnFileOkClick;
    TNotifyEvent OnFolderChange;
    TNotifyEvent OnFolderChanging;
    TNotifyEvent OnOverwrite;
    TNotifyEvent OnSelectionChange;
    TNotifyEvent OnShareViolation;
    TNotifyEvent OnTypeChange;

  private:
    // Both collections are held by value, so their items live exactly as long as the dialog.
    TOwnedCollection<TFavoriteLinkItem> FFavoriteLinks;
    TOwnedCollection<TFileTypeItem> FFileTypes;
};

// Adds no state to the base; the distinct type is what lets a hook tell an open dialog from a save
// dialog.
class TFileOpenDialog : public TCustomFileDialog
{
    RTL_CLASS(TFileOpenDialog)
  public:
    using TCustomFileDialog::TCustomFileDialog;
};

class TFileSaveDialog : public TCustomFileDialog
{
    RTL_CLASS(TFileSaveDialog)
  public:
    using TCustomFileDialog::TCustomFileDialog;
};

// ---- task dialog ----

class TTaskDialogButtonItem : public TCollectionItem
{
    RTL_CLASS(TTaskDialogButtonItem)
  public:
    static const TPropertyTable& Published();
    std::string Caption;
    std::string CommandLinkHint;
    // A flag on the item alone: setting it does not clear it on neighbouring items, so whoever
    // fills the list keeps it to one.
    bool Default = false;
    bool ElevationRequired = false;
    bool Enabled = true;
    // Shares its initial 0 with TTaskDialog::ModalResult, so a button that must be recognised by
    // its result needs a value of its own.
    int ModalResult = 0;
};

class TTaskDialogRadioButtonItem : public TCollectionItem
{
    RTL_CLASS(TTaskDialogRadioButtonItem)
  public:
    static const TPropertyTable& Published();
    std::string Caption;
    bool Default = false;
    bool Enabled = true;
};

enum class TTaskDialogProgressState : std::uint8_t
{
    pbsNormal,
    pbsError,
    pbsPaused
};
// Indexed by the enum's ordinal, so a new state goes at the same position in both lists.
inline constexpr const char* TaskDialogProgressStateNames[] = {"pbsNormal", "pbsError", "pbsPaused"};

class TTaskDialogProgressBar : public TPersistent
{
    RTL_CLASS(TTaskDialogProgressBar)
  public:
    static const TPropertyTable& Published();
    // These are plain fields with no clamping or notification: code that sets Position keeps it
    // between Min and Max.
    int MarqueeSpeed = 0;
    int Max = 100;
    int Min = 0;
    int Position = 0;
    TTaskDialogProgressState State = TTaskDialogProgressState::pbsNormal;
};

using TTaskDialogCommonButtons = std::uint8_t;
inline constexpr const char* TaskDialogCommonButtonNames[] = {"tcbOk",     "tcbYes",   "tcbNo",
                                                              "tcbCancel", "tcbRetry", "tcbClose"};
// Bits 0 and 3 give 1 + 8 = 9, matching tcbOk and tcbCancel at indexes 0 and 3 above.
constexpr TTaskDialogCommonButtons DefaultTaskDialogButtons = 1u << 0 | 1u << 3; // [tcbOk, tcbCancel]

using TTaskDialogFlags = std::uint32_t;
// There are 17 names, and the last, tfSizeToContent, is bit 16 or 65536, which is why the mask
// needs more than 16 bits.
inline constexpr const char* TaskDialogFlagNames[] = {"tfEnableHyperlinks",
                                                      "tfUseHiconMain",
                                                      "tfUseHiconFooter",
                                                      "tfAllowDialogCancellation",
                                                      "tfUseCommandLinks",
                                                      "tfUseCommandLinksNoIcon",
                                                      "tfExpandFooterArea",
                                                      "tfExpandedByDefault",
                                                      "tfVerificationFlagChecked",
                                                      "tfShowProgressBar",
                                                      "tfShowMarqueeProgressBar",
                                                      "tfCallbackTimer",
                                                      "tfPositionRelativeToWindow",
                                                      "tfRtlLayout",
                                                      "tfNoDefaultRadioButton",
                                                      "tfCanBeMinimized",
                                                      "tfSizeToContent"};
constexpr TTaskDialogFlags DefaultTaskDialogFlags = 1u << 3; // [tfAllowDialogCancellation]

enum class TTaskDialogIcon : std::uint8_t
{
    tdiNone,
    tdiWarning,
    tdiError,
    tdiInformation,
    tdiShield
};
// Kept in the enum's order, since an icon's ordinal is its index here: tdiShield is 4.
inline constexpr const char* TaskDialogIconNames[] = {"tdiNone", "tdiWarning", "tdiError", "tdiInformation",
                                                      "tdiShield"};

class TTaskDialog : public TComponent
{
    RTL_CLASS(TTaskDialog)
  public:
    explicit TTaskDialog(TComponent* Owner);
    static const TPropertyTable& Published();
    TOwnedCollection<TTaskDialogButtonItem>& Buttons() { return FButtons; }
    TOwnedCollection<TTaskDialogRadioButtonItem>& RadioButtons() { return FRadioButtons; }
    // OnDialogConstructed, then the hook: true for OK, after it set ModalResult to the button pressed.
    bool Execute();
    // Separate from the file dialogs' hook and shared by the task dialogs, so a test that replaces
    // it affects later dialogs too until it puts the old one back.
    static std::function<bool(TTaskDialog&)>& ExecuteHook();
    int ModalResult = 0;
    void DefineProperties(TFiler& Filer) override;

    std::string Caption;
    // A mask, whereas DefaultButton is an ordinal: tcbCancel is 8 here but 3 there.
    TTaskDialogCommonButtons CommonButtons = DefaultTaskDialogButtons;
    TIcon CustomFooterIcon;
    TIcon CustomMainIcon;
    // One of the common buttons by ordinal (tcbOk ...).
    std::uint8_t DefaultButton = 0;
    std::string ExpandButtonCaption;
    std::string ExpandedText;
    TTaskDialogFlags Flags = DefaultTaskDialogFlags;
    TTaskDialogIcon FooterIcon = TTaskDialogIcon::tdiNone;
    std::string FooterText;
    int HelpContext = 0;
    TTaskDialogIcon MainIcon = TTaskDialogIcon::tdiInformation;
    TTaskDialogProgressBar ProgressBar;
    std::string Text;
    std::string Title;
    std::string VerificationText;
    TNotifyEvent OnButtonClicked;
    TNotifyEvent OnDialogConstructed;
    TNotifyEvent OnDialogCreated;
    TNotifyEvent OnDialogDestroyed;
    TNotifyEvent OnExpanded;
    TNotifyEvent OnHyperlinkClicked;
    TNotifyEvent OnNavigated;
    TNotifyEvent OnRadioButtonClicked;
    TNotifyEvent OnTimer;
    TNotifyEvent OnVerificationClicked;

  private:
    TOwnedCollection<TTaskDialogButtonItem> FButtons;
    TOwnedCollection<TTaskDialogRadioButtonItem> FRadioButtons;
};

} // namespace rtl
