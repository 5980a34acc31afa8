/*
 * Declares the dialogs as holders of public fields that a caller sets before Execute and reads
 * back when it returns true. Option sets are integer bit masks, and the array of names beside each
 * one gives the meaning of its bits by position. Each published class binds its fields to names in
 * a static table, so a field's initialiser, its default in that table and the order of its name
 * array must be kept in step.
 */
#pragma once
// The common dialogs as components on a form: file, font, colour, print and find dialogs. The model
// holds their properties; Execute asks the OnExecute hook (a backend or a test playing the user) and
// is false, as a cancelled dialog, without one.
#include <functional>
#include <string>

#include <korvane/platform/controls/Graphics.h>
#include <korvane/platform/runtime/Lists.h>

namespace rtl
{

class TCommonDialog : public TComponent
{
    RTL_CLASS(TCommonDialog)
  public:
    using TComponent::TComponent;
    // Returns the hook's answer. Nothing is saved beforehand or restored afterwards, so values the
    // hook changed stay changed even when the result is false.
    bool Execute();
    // Plays the user: true for OK, after changing the dialog's values as the user would.
    static std::function<bool(TCommonDialog&)>& ExecuteHook();

    bool Ctl3D = true;
    int HelpContext = 0;
    TNotifyEvent OnClose;
    TNotifyEvent OnShow;

  protected:
    // Protected because it serves just the Published() functions of derived dialogs, which call it
    // while building their tables.
    static void AddCommon(TPropertyTable& T);
};

using TOpenOptions = std::uint32_t;
// A name's position is its bit number: ofReadOnly is bit 0, ofHideReadOnly bit 2 and
// ofForceShowHidden bit 21. Inserting or reordering a name shifts the meaning of every later bit,
// including those in DefaultOpenOptions.
inline constexpr const char* OpenOptionNames[] = {
    "ofReadOnly",         "ofOverwritePrompt",    "ofHideReadOnly",        "ofNoChangeDir",
    "ofShowHelp",         "ofNoValidate",         "ofAllowMultiSelect",    "ofExtensionDifferent",
    "ofPathMustExist",    "ofFileMustExist",      "ofCreatePrompt",        "ofShareAware",
    "ofNoReadOnlyReturn", "ofNoTestFileCreate",   "ofNoNetworkButton",     "ofNoLongNames",
    "ofOldStyleDialog",   "ofNoDereferenceLinks", "ofEnableIncludeNotify", "ofEnableSizing",
    "ofDontAddToRecent",  "ofForceShowHidden"};
// The value is 4 + 524288 = 524292, or 0x80004. It serves both as the field's initialiser and as
// the table's default, so the two cannot drift apart.
constexpr TOpenOptions DefaultOpenOptions = (1u << 2) | (1u << 19); // [ofHideReadOnly, ofEnableSizing]
inline constexpr const char* OpenOptionExNames[] = {"ofExNoPlacesBar"};

class TOpenDialog : public TCommonDialog
{
    RTL_CLASS(TOpenDialog)
  public:
    using TCommonDialog::TCommonDialog;
    static const TPropertyTable& Published();
    // Returns a reference to the dialog's own list, valid as long as the dialog lives. It is the
    // place for a hook to put several chosen names, beside the single FileName.
    TStringList& Files() { return FFiles; }

    std::string DefaultExt;
    std::string FileName;
    std::string Filter;
    // Starts at 1, not 0, and the table declares the same default.
    int FilterIndex = 1;
    std::string InitialDir;
    TOpenOptions Options = DefaultOpenOptions;
    std::uint8_t OptionsEx = 0;
    std::string Title;
    TNotifyEvent OnCanClose;
    TNotifyEvent OnFolderChange;
    TNotifyEvent OnSelectionChange;
    TNotifyEvent OnTypeChange;
    TNotifyEvent OnIncludeItem;

  private:
    TStringList FFiles;
};

// Adds no state, only a distinct type. As it is also a TOpenDialog, a hook that tells dialogs
// apart by dynamic_cast must test for TSaveDialog before TOpenDialog.
class TSaveDialog : public TOpenDialog
{
    RTL_CLASS(TSaveDialog)
  public:
    using TOpenDialog::TOpenDialog;
};

// The picture dialogs of the extended dialogs unit: file dialogs with a preview.
class TOpenPictureDialog : public TOpenDialog
{
    RTL_CLASS(TOpenPictureDialog)
  public:
    using TOpenDialog::TOpenDialog;
};

// Derives from TOpenDialog and not from TSaveDialog, so a check for TSaveDialog does not match it
// and a hook has to name this type separately.
class TSavePictureDialog : public TOpenDialog
{
    RTL_CLASS(TSavePictureDialog)
  public:
    using TOpenDialog::TOpenDialog;
};

using TFontDialogOptions = std::uint32_t;
// Sixteen names for bits 0 to 15. For example fdEffects with fdLimitSize is bits 2 and 13, 4 +
// 8192 = 8196.
inline constexpr const char* FontDialogOptionNames[] = {
    "fdAnsiOnly",       "fdTrueTypeOnly", "fdEffects",       "fdFixedPitchOnly",
    "fdForceFontExist", "fdNoFaceSel",    "fdNoOEMFonts",    "fdNoSimulations",
    "fdNoSizeSel",      "fdNoStyleSel",   "fdNoVectorFonts", "fdShowHelp",
    "fdWysiwyg",        "fdLimitSize",    "fdScalableOnly",  "fdApplyButton"};
// The order must match FontDialogDeviceNames below, because the published entry pairs value and
// name by position.
enum class TFontDialogDevice : std::uint8_t
{
    fdScreen,
    fdPrinter,
    fdBoth
};
inline constexpr const char* FontDialogDeviceNames[] = {"fdScreen", "fdPrinter", "fdBoth"};

class TFontDialog : public TCommonDialog
{
    RTL_CLASS(TFontDialog)
  public:
    using TCommonDialog::TCommonDialog;
    static const TPropertyTable& Published();
    TFont& Font() { return FFont; }

    TFontDialogDevice Device = TFontDialogDevice::fdScreen;
    int MaxFontSize = 0;
    int MinFontSize = 0;
    TFontDialogOptions Options = 1 << 2; // [fdEffects]
    TNotifyEvent OnApply;

  private:
    TFont FFont;
};

using TColorDialogOptions = std::uint8_t;
// Five names use bits 0 to 4 of an eight-bit mask; cdAnyColor is 1 << 4 = 16. More than three
// further options would need a wider TColorDialogOptions.
inline constexpr const char* ColorDialogOptionNames[] = {"cdFullOpen", "cdPreventFullOpen", "cdShowHelp",
                                                         "cdSolidColor", "cdAnyColor"};

class TColorDialog : public TCommonDialog
{
    RTL_CLASS(TColorDialog)
  public:
    using TCommonDialog::TCommonDialog;
    static const TPropertyTable& Published();
    TStringList& CustomColors() { return FCustomColors; }

    TColor Color = clBlack;
    TColorDialogOptions Options = 0;

  private:
    TStringList FCustomColors;
};

class TPrinterSetupDialog : public TCommonDialog
{
    RTL_CLASS(TPrinterSetupDialog)
  public:
    using TCommonDialog::TCommonDialog;
    static const TPropertyTable& Published();
};

using TPrintDialogOptions = std::uint8_t;
// Six names for bits 0 to 5 of an eight-bit mask: poPageNums with poSelection is 2 + 4 = 6.
inline constexpr const char* PrintDialogOptionNames[] = {
    "poPrintToFile", "poPageNums", "poSelection", "poWarning", "poHelp", "poDisablePrintToFile"};
// Values index PrintRangeNames, so prPageNums, which is 2, must stay third in both lists.
enum class TPrintRange : std::uint8_t
{
    prAllPages,
    prSelection,
    prPageNums,
    prCurrentPage
};
inline constexpr const char* PrintRangeNames[] = {"prAllPages", "prSelection", "prPageNums", "prCurrentPage"};

// The page fields are independent integers: setting FromPage or ToPage does not check them against
// MinPage and MaxPage, so whoever fills them keeps the range consistent.
class TPrintDialog : public TCommonDialog
{
    RTL_CLASS(TPrintDialog)
  public:
    using TCommonDialog::TCommonDialog;
    static const TPropertyTable& Published();
    bool Collate = false;
    int Copies = 0;
    int FromPage = 0;
    int MaxPage = 0;
    int MinPage = 0;
    TPrintDialogOptions Options = 0;
    TPrintRange PrintRange = TPrintRange::prAllPages;
    bool PrintToFile = false;
    int ToPage = 0;
};

class TPageSetupDialog : public TCommonDialog
{
    RTL_CLASS(TPageSetupDialog)
  public:
    using TCommonDialog::TCommonDialog;
    static const TPropertyTable& Published();
    int MarginBottom = 0;
    int MarginLeft = 0;
    int MarginRight = 0;
    int MarginTop = 0;
    int PageHeight = 0;
    int PageWidth = 0;
};

using TFindOptions = std::uint32_t;
// Thirteen names for bits 0 to 12. A downward, case-sensitive search is frDown with frMatchCase,
// bits 0 and 5, so 1 + 32 = 33.
inline constexpr const char* FindOptionNames[] = {
    "frDown",       "frFindNext",         "frHideMatchCase", "frHideWholeWord",    "frHideUpDown",
    "frMatchCase",  "frDisableMatchCase", "frDisableUpDown", "frDisableWholeWord", "frReplace",
    "frReplaceAll", "frWholeWord",        "frShowHelp"};

// The inherited Execute raises OnShow and OnClose but not OnFind, so a hook that plays a press of
// the find button has to raise OnFind itself.
class TFindDialog : public TCommonDialog
{
    RTL_CLASS(TFindDialog)
  public:
    using TCommonDialog::TCommonDialog;
    static const TPropertyTable& Published();
    std::string FindText;
    TFindOptions Options = 1; // [frDown]
    TNotifyEvent OnFind;
};

// Shares FindText, Options and OnFind with the find dialog; the frReplace and frReplaceAll bits
// live in that same Options mask. As with OnFind, raising OnReplace is up to the hook.
class TReplaceDialog : public TFindDialog
{
    RTL_CLASS(TReplaceDialog)
  public:
    using TFindDialog::TFindDialog;
    static const TPropertyTable& Published();
    std::string ReplaceText;
    TNotifyEvent OnReplace;
};

} // namespace rtl
