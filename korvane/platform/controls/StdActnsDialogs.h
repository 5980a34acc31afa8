#pragma once
// The standard actions that run a common dialog: each holds its dialog (published as the nested Dialog
// object, so a form file sets it as Dialog.Filter = ...) and, executed, runs it: BeforeExecute, then
// OnAccept when the user confirmed it, OnCancel otherwise. The print action (TPrintDlg) is left out:
// applications name their own print forms so, and a registered class of that name would take them.
#include <korvane/platform/controls/ActnList.h>
#include <korvane/platform/controls/CommonDialogs.h>

namespace rtl
{

class TCommonDialogAction : public TAction
{
    RTL_CLASS(TCommonDialogAction)
  public:
    explicit TCommonDialogAction(TComponent* Owner);
    virtual TCommonDialog& Dialog() = 0;
    // Runs the dialog and tells which way it closed; true when accepted.
    bool RunDialog();

    TNotifyEvent BeforeExecute;
    TNotifyEvent OnAccept;
    TNotifyEvent OnCancel;

  protected:
    static void AddDialogEvents(TPropertyTable& T);
};

#define RTL_DIALOG_ACTION(Name, DialogT)                                                                     \
    class Name : public TCommonDialogAction                                                                  \
    {                                                                                                        \
        RTL_CLASS(Name)                                                                                      \
      public:                                                                                                \
        using TCommonDialogAction::TCommonDialogAction;                                                      \
        static const TPropertyTable& Published();                                                            \
        DialogT& Dialog() override { return FDialog; }                                                       \
                                                                                                             \
      private:                                                                                               \
        DialogT FDialog{nullptr};                                                                            \
    };
RTL_DIALOG_ACTION(TFileOpen, TOpenDialog)
RTL_DIALOG_ACTION(TFileSaveAs, TSaveDialog)
RTL_DIALOG_ACTION(TFilePrintSetup, TPrinterSetupDialog)
RTL_DIALOG_ACTION(TFilePageSetup, TPageSetupDialog)
RTL_DIALOG_ACTION(TSearchFind, TFindDialog)
RTL_DIALOG_ACTION(TSearchReplace, TReplaceDialog)
RTL_DIALOG_ACTION(TSearchFindFirst, TFindDialog)
RTL_DIALOG_ACTION(TFontEdit, TFontDialog)
RTL_DIALOG_ACTION(TColorSelect, TColorDialog)
#undef RTL_DIALOG_ACTION

// Finds the next match of the search action it names, without a dialog.
class TSearchFindNext : public TAction
{
    RTL_CLASS(TSearchFindNext)
  public:
    using TAction::TAction;
    static const TPropertyTable& Published();
    TSearchFind* SearchFind() const { return FSearchFind; }
    void SetSearchFind(TSearchFind* Value) { FSearchFind = Value; }

  private:
    TComponentLink<TSearchFind> FSearchFind;
};

} // namespace rtl
