/*
 * Hands the class descriptions of the platform's components to the class registry, which is how
 * the form reader can get from a class name in a form file to an object. One call passes the basic
 * forms, edits, buttons, lists, menus and actions as a single list; three loops then register the
 * rest one class at a time. The lists are grouped by subject only, and no class stands in two of
 * them. The many includes are there because each class must be fully declared before its
 * StaticClass() can be named.
 */
#include "platform/controls/RegisterPlatform.h"

#include "platform/controls/ActnList.h"
#include "platform/controls/AppEvnts.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/CheckLst.h"
#include "platform/controls/ComCtrls.h"
#include "platform/controls/ComCtrlsBars.h"
#include "platform/controls/ComCtrlsDates.h"
#include "platform/controls/ComCtrlsPages.h"
#include "platform/controls/ComCtrlsViews.h"
#include "platform/controls/CommonDialogs.h"
#include "platform/controls/ExtCtrls.h"
#include "platform/controls/ExtCtrlsEdits.h"
#include "platform/controls/ExtCtrlsGraphic.h"
#include "platform/controls/ExtCtrlsMisc.h"
#include "platform/controls/ExtCtrlsPanels.h"
#include "platform/controls/Forms.h"
#include "platform/controls/Grids.h"
#include "platform/controls/ImgList.h"
#include "platform/controls/Mask.h"
#include "platform/controls/Menus.h"
#include "platform/controls/Spin.h"
#include "platform/controls/StdActns.h"
#include "platform/controls/StdCtrls.h"
#include "platform/controls/StdCtrlsMore.h"
#include "platform/controls/Tabs.h"
#include "platform/controls/ToolWin.h"
#include "platform/controls/ValEdit.h"

namespace rtl
{

// A new component has to be added to one of these lists, together with its header, or this
// function will not make it known to the reader. Abstract bases such as TMenu and TCustomMaskEdit
// are left out, since objects are made from their descendants TPopupMenu, TMainMenu and TMaskEdit.
// TPicture and TIcon are not listed either: they derive from TPersistent, not from TComponent, and
// are held as parts of other objects. The work happens when the function is called, so it must run
// before the first form is read.
void RegisterPlatformClasses()
{
    // Menu items need an entry of their own beside the two menus. A menu's constructor creates
    // only its invisible root item, while the items a user sees stand in the form file as nested
    // components with the class name TMenuItem, and so have to be found by that name.
    // RegisterClasses takes the whole list of pointers at once; RegisterClass in the loops below
    // takes one class by reference, which is why the pointer is dereferenced there.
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
             &TLabeledEdit::StaticClass(),
             &TButtonedEdit::StaticClass(),
             &TColorBox::StaticClass(),
             &TColorListBox::StaticClass(),
             &TFlowPanel::StaticClass(),
             &TGridPanel::StaticClass(),
             &TControlBar::StaticClass(),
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
         })
        RegisterClass(*Class);
}

} // namespace rtl
