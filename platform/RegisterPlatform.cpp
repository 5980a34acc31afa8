/*
 * Passes the descriptors of the platform's form, control, menu and action classes to the class
 * registry in a single call.
 */
#include "platform/RegisterPlatform.h"

#include "platform/ActnList.h"
#include "platform/Buttons.h"
#include "platform/ComCtrls.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/Mask.h"
#include "platform/Menus.h"
#include "platform/Spin.h"
#include "platform/StdCtrls.h"

namespace rtl
{

void RegisterPlatformClasses()
{
    // The list holds addresses of class descriptors, so no control is created here. A new platform
    // class needs its own entry and its header above. An application's own form class, such as
    // TForm1, is not covered by this list; TReadOptions::OnUnknownRootClass can supply a class for
    // it.
    RegisterClasses({
        &TForm::StaticClass(),        &TDataModule::StaticClass(),  &TFrame::StaticClass(),
        &TEdit::StaticClass(),        &TMaskEdit::StaticClass(),    &TMemo::StaticClass(),
        &TRichEdit::StaticClass(),    &TSpinEdit::StaticClass(),    &TComboBox::StaticClass(),
        &TCheckBox::StaticClass(),    &TRadioButton::StaticClass(), &TButton::StaticClass(),
        &TBitBtn::StaticClass(),      &TLabel::StaticClass(),       &TGroupBox::StaticClass(),
        &TRadioGroup::StaticClass(),  &TSplitter::StaticClass(),    &TPanel::StaticClass(),
        &TListBox::StaticClass(),     &TPopupMenu::StaticClass(),   &TMainMenu::StaticClass(),
        &TMenuItem::StaticClass(),    &TActionList::StaticClass(),  &TAction::StaticClass(),
    });
}

} // namespace rtl
