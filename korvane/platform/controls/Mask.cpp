/*
 * Stores the mask of a masked edit and publishes its properties. The table starts from TControl's,
 * not from an edit's, so the edit properties are listed one by one or come from EditExtras.
 * Setting the mask goes through SetAndNotify, which is told that EditMask is what changed.
 */
#include <korvane/platform/controls/Mask.h>

#include <korvane/platform/controls/CommonProps_p.h>
#include <korvane/platform/controls/ControlProps_p.h>

namespace rtl
{

RTL_IMPLEMENT_ABSTRACT(TCustomMaskEdit, TCustomEdit)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TMaskEdit, TCustomMaskEdit)

void TCustomMaskEdit::SetEditMask(const std::string& Value)
{
    SetAndNotify(FEditMask, Value, TChange::EditMask);
}

const TPropertyTable& TMaskEdit::Published()
{
    static const TPropertyTable Table = []
    {
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Align(T);
        props::Color(T, clWindow);
        T.String("EditMask", &TCustomMaskEdit::EditMask, &TCustomMaskEdit::SetEditMask);
        props::Enabled(T);
        props::Font(T);
        T.Integer("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength, 0);
        props::ParentColor(T, false);
        props::ParentFont(T);
        props::PopupMenu(T);
        T.Boolean("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly, false);
        props::TabOrder(T);
        props::TabStop(T, true);
        props::Text(T);
        props::Visible(T);
        T.Event("OnChange", &TCustomEdit::OnChange);
        props::MouseEvents(T);
        props::FocusEvents(T);
        // Passing true adds TextHint. The call also brings in the CommonWin group, which is why
        // that is not called here.
        props::EditExtras(T, true);
        return T;
    }();
    return Table;
}

} // namespace rtl
