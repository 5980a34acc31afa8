#include "platform/controls/RegisterPlatform.h"

#include "platform/controls/ActnList.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/ComCtrls.h"
#include "platform/controls/ExtCtrls.h"
#include "platform/controls/Forms.h"
#include "platform/controls/Mask.h"
#include "platform/controls/Menus.h"
#include "platform/controls/Spin.h"
#include "platform/controls/StdCtrls.h"

namespace rtl
{

void RegisterPlatformClasses()
{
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
}

} // namespace rtl
