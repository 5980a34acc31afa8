/*
 * Runs a common dialog when its action is executed and turns the outcome into events. The base
 * constructor hooks RunDialog to OnExecute, and RunDialog reaches the concrete dialog through the
 * virtual Dialog, so the derived classes add nothing here but their property tables. The find-next
 * action stands apart: it has no dialog and just names the search action it belongs to.
 */
#include <korvane/platform/controls/StdActnsDialogs.h>

#include <korvane/platform/components/Properties.h>

namespace rtl
{

RTL_IMPLEMENT_ABSTRACT(TCommonDialogAction, TAction)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TFileOpen, TCommonDialogAction)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TFileSaveAs, TCommonDialogAction)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TFilePrintSetup, TCommonDialogAction)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TFilePageSetup, TCommonDialogAction)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TSearchFind, TCommonDialogAction)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TSearchReplace, TCommonDialogAction)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TSearchFindFirst, TCommonDialogAction)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TFontEdit, TCommonDialogAction)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TColorSelect, TCommonDialogAction)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TSearchFindNext, TAction)

TCommonDialogAction::TCommonDialogAction(TComponent* Owner) : TAction(Owner)
{
    // Dialog is called when the action runs, not here: the derived part, which holds the dialog
    // object, is not yet constructed at this point.
    OnExecute = [this](TObject*) { RunDialog(); };
}

bool TCommonDialogAction::RunDialog()
{
    // Raised first, so that a handler can still set up the dialog, for instance its filter, before
    // it opens.
    BeforeExecute(this);
    const bool Accepted = Dialog().Execute();
    if (Accepted)
        OnAccept(this);
    else
        OnCancel(this);
    return Accepted;
}

void TCommonDialogAction::AddDialogEvents(TPropertyTable& T)
{
    T.Event("BeforeExecute", &TCommonDialogAction::BeforeExecute)
        .Event("OnAccept", &TCommonDialogAction::OnAccept)
        .Event("OnCancel", &TCommonDialogAction::OnCancel);
}

// &Name::Dialog has the derived class's return type, for example TOpenDialog& for TFileOpen, so
// the table gets the concrete dialog type and not just TCommonDialog.
#define RTL_DIALOG_ACTION_TABLE(Name)                                                                        \
    const TPropertyTable& Name::Published()                                                                  \
    {                                                                                                        \
        static const TPropertyTable Table = []                                                               \
        {                                                                                                    \
            TPropertyTable T = TPropertyTable::Derive(TAction::Published());                                 \
            T.Object("Dialog", &Name::Dialog);                                                               \
            AddDialogEvents(T);                                                                              \
            return T;                                                                                        \
        }();                                                                                                 \
        return Table;                                                                                        \
    }
RTL_DIALOG_ACTION_TABLE(TFileOpen)
RTL_DIALOG_ACTION_TABLE(TFileSaveAs)
RTL_DIALOG_ACTION_TABLE(TFilePrintSetup)
RTL_DIALOG_ACTION_TABLE(TFilePageSetup)
RTL_DIALOG_ACTION_TABLE(TSearchFind)
RTL_DIALOG_ACTION_TABLE(TSearchReplace)
RTL_DIALOG_ACTION_TABLE(TSearchFindFirst)
RTL_DIALOG_ACTION_TABLE(TFontEdit)
RTL_DIALOG_ACTION_TABLE(TColorSelect)
#undef RTL_DIALOG_ACTION_TABLE

const TPropertyTable& TSearchFindNext::Published()
{
    // The link takes a TSearchFind; TSearchFindFirst is a sibling class, not a descendant, and
    // does not fit.
    static const TPropertyTable Table =
        TPropertyTable::Derive(TAction::Published())
            .Component("SearchFind", &TSearchFindNext::SearchFind, &TSearchFindNext::SetSearchFind);
    return Table;
}

} // namespace rtl
