/*
 * Enters the concrete component classes of the platform into the class registry, so that a form
 * reader can find them by the names it meets. The work is one function with no state of its own:
 * it passes a first batch to RegisterClasses in a single call, then walks further lists and passes
 * each entry to RegisterClass. It has to run before a form that uses these classes is read.
 */
#include <korvane/platform/controls/RegisterPlatform.h>

#include <korvane/platform/controls/ActnList.h>
#include <korvane/platform/controls/AppEvnts.h>
#include <korvane/platform/controls/BalloonHint.h>
#include <korvane/platform/controls/Buttons.h>
#include <korvane/platform/controls/CategoryPanels.h>
#include <korvane/platform/controls/CheckLst.h>
#include <korvane/platform/controls/ComCtrls.h>
#include <korvane/platform/controls/ComCtrlsBars.h>
#include <korvane/platform/controls/ComCtrlsDates.h>
#include <korvane/platform/controls/ComCtrlsPages.h>
#include <korvane/platform/controls/ComCtrlsViews.h>
#include <korvane/platform/controls/CommonDialogs.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/ExtCtrlsEdits.h>
#include <korvane/platform/controls/ExtCtrlsGraphic.h>
#include <korvane/platform/controls/ExtCtrlsNotebook.h>
#include <korvane/platform/controls/ExtCtrlsPanels.h>
#include <korvane/platform/controls/FileCtrl.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/Grids.h>
#include <korvane/platform/controls/ImgList.h>
#include <korvane/platform/controls/LinkLabel.h>
#include <korvane/platform/controls/MPlayer.h>
#include <korvane/platform/controls/Mask.h>
#include <korvane/platform/controls/Menus.h>
#include <korvane/platform/controls/ScrollBar.h>
#include <korvane/platform/controls/ScrollBox.h>
#include <korvane/platform/controls/SpeedButton.h>
#include <korvane/platform/controls/Spin.h>
#include <korvane/platform/controls/StaticText.h>
#include <korvane/platform/controls/StdActns.h>
#include <korvane/platform/controls/StdActnsDialogs.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/controls/Tabs.h>
#include <korvane/platform/controls/TaskDialogs.h>
#include <korvane/platform/controls/Timer.h>
#include <korvane/platform/controls/ToolWin.h>
#include <korvane/platform/controls/TrayIcon.h>
#include <korvane/platform/controls/ValEdit.h>
#include <korvane/platform/controls/WebBrowser.h>

namespace rtl
{

// A new component needs its header included above and its StaticClass() added to one of these
// lists; which list it joins is only a matter of grouping, as the loops all treat their entries
// alike. Base classes that forms do not name stay out: TPopupMenu and TMainMenu are listed, while
// the abstract TMenu they share is not. TPicture and TIcon are absent too, being persistent values
// held by components and not components themselves.
void RegisterPlatformClasses()
{
    // This batch holds the form, data module and frame classes next to the basic controls, menus
    // and actions. TMenuItem needs an entry beside the two menu classes because items stand in the
    // form file as components of their own, nested in their menu. The lists carry addresses of
    // class descriptions, so nothing is constructed here.
    RegisterClasses({
        &TForm::StaticClass(),       &TDataModule::StaticClass(),  &TFrame::StaticClass(),
        &TEdit::StaticClass(),       &TMaskEdit::StaticClass(),    &TMemo::StaticClass(),
        &TRichEdit::StaticClass(),   &TSpinEdit::StaticClass(),    &TComboBox::StaticClass(),
        &TCheckBox::StaticClass(),   &TRadioButton::StaticClass(), &TButton::StaticClass(),
        &TBitBtn::StaticClass(),     &TLabel::StaticClass(),       &TGroupBox::StaticClass(),
        &TRadioGroup::StaticClass(), &TSplitter::StaticClass(),    &TPanel::StaticClass(),
        &TListBox::StaticClass(),    &TPopupMenu::StaticClass(),   &TMainMenu::StaticClass(),
        &TMenuItem::StaticClass(),   &TActionList::StaticClass(),  &TAction::StaticClass(),
    });
    // The common controls, tool bars and pictures.
    for (const TClassInfo* Class : {
             &TPageControl::StaticClass(),
             &TTabSheet::StaticClass(),
             &TTabControl::StaticClass(),
             &THeaderControl::StaticClass(),
             &TToolBar::StaticClass(),
             &TToolButton::StaticClass(),
             &TCoolBar::StaticClass(),
             &TStatusBar::StaticClass(),
             &TProgressBar::StaticClass(),
             &TTrackBar::StaticClass(),
             &TUpDown::StaticClass(),
             &THotKey::StaticClass(),
             &TAnimate::StaticClass(),
             &TDateTimePicker::StaticClass(),
             &TMonthCalendar::StaticClass(),
             &TListView::StaticClass(),
             &TTreeView::StaticClass(),
             &TComboBoxEx::StaticClass(),
             &TImage::StaticClass(),
             &TShape::StaticClass(),
             &TBevel::StaticClass(),
             &TPaintBox::StaticClass(),
             &TTimer::StaticClass(),
             &TTrayIcon::StaticClass(),
             &TBalloonHint::StaticClass(),
             &TLinkLabel::StaticClass(),
             &TImageList::StaticClass(),
             &TImageCollection::StaticClass(),
             &TVirtualImageList::StaticClass(),
         })
        RegisterClass(*Class);
    // The other standard pages: grids, lists, edits, buttons and panels.
    for (const TClassInfo* Class : {
             &TStringGrid::StaticClass(),
             &TDrawGrid::StaticClass(),
             &TValueListEditor::StaticClass(),
             &TCheckListBox::StaticClass(),
             &TTabSet::StaticClass(),
             &TSpeedButton::StaticClass(),
             &TStaticText::StaticClass(),
             &TScrollBox::StaticClass(),
             &TScrollBar::StaticClass(),
             &TLabeledEdit::StaticClass(),
             &TButtonedEdit::StaticClass(),
             &TColorBox::StaticClass(),
             &TColorListBox::StaticClass(),
             &TFlowPanel::StaticClass(),
             &TGridPanel::StaticClass(),
             &TControlBar::StaticClass(),
             &TWebBrowser::StaticClass(),
             &TNotebook::StaticClass(),
             &TPage::StaticClass(),
             &TDriveComboBox::StaticClass(),
             &TDirectoryListBox::StaticClass(),
             &TFileListBox::StaticClass(),
             &TFilterComboBox::StaticClass(),
             &TMediaPlayer::StaticClass(),
             &TCategoryPanelGroup::StaticClass(),
             &TCategoryPanel::StaticClass(),
             &TPageScroller::StaticClass(),
             &TSpinButton::StaticClass(),
         })
        RegisterClass(*Class);
    // Non-visual: dialogs, actions, application events.
    for (const TClassInfo* Class : {
             &TApplicationEvents::StaticClass(),
             &TOpenDialog::StaticClass(),
             &TSaveDialog::StaticClass(),
             &TOpenPictureDialog::StaticClass(),
             &TSavePictureDialog::StaticClass(),
             &TFontDialog::StaticClass(),
             &TColorDialog::StaticClass(),
             &TPrinterSetupDialog::StaticClass(),
             &TPrintDialog::StaticClass(),
             &TPageSetupDialog::StaticClass(),
             &TFindDialog::StaticClass(),
             &TReplaceDialog::StaticClass(),
             &TEditCut::StaticClass(),
             &TEditCopy::StaticClass(),
             &TEditPaste::StaticClass(),
             &TEditSelectAll::StaticClass(),
             &TEditUndo::StaticClass(),
             &TEditDelete::StaticClass(),
             &TNextTab::StaticClass(),
             &TPreviousTab::StaticClass(),
             &TWindowClose::StaticClass(),
             &TWindowCascade::StaticClass(),
             &TWindowTileHorizontal::StaticClass(),
             &TWindowTileVertical::StaticClass(),
             &TWindowMinimizeAll::StaticClass(),
             &TWindowArrange::StaticClass(),
             &TFileExit::StaticClass(),
             &THelpContents::StaticClass(),
             &THelpTopicSearch::StaticClass(),
             &THelpOnHelp::StaticClass(),
             &TBrowseURL::StaticClass(),
         })
        RegisterClass(*Class);
    // The item-based file dialogs, the task dialog and the actions that run dialogs.
    for (const TClassInfo* Class : {
             &TFileOpenDialog::StaticClass(),
             &TFileSaveDialog::StaticClass(),
             &TTaskDialog::StaticClass(),
             &TFileOpen::StaticClass(),
             &TFileSaveAs::StaticClass(),
             &TFilePrintSetup::StaticClass(),
             &TFilePageSetup::StaticClass(),
             &TSearchFind::StaticClass(),
             &TSearchFindNext::StaticClass(),
             &TSearchReplace::StaticClass(),
             &TSearchFindFirst::StaticClass(),
             &TFontEdit::StaticClass(),
             &TColorSelect::StaticClass(),
         })
        RegisterClass(*Class);
}

} // namespace rtl
