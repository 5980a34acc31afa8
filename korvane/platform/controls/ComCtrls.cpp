/*
 * Publishes the rich edit's properties and reports changes to its plain-text switch. The text, its
 * limits and its wrapping come from the memo and edit base classes. The settings added at the end
 * of the table are plain members read and written directly, so changing them sends no
 * notification.
 */
#include <korvane/platform/controls/ComCtrls.h>

#include <korvane/platform/controls/CommonProps_p.h>
#include <korvane/platform/controls/ControlProps_p.h>

namespace rtl
{

RTL_IMPLEMENT_ABSTRACT(TCustomRichEdit, TCustomMemo)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TRichEdit, TCustomRichEdit)

void TCustomRichEdit::SetPlainText(bool Value)
{
    SetAndNotify(FPlainText, Value, TChange::PlainText);
}

const TPropertyTable& TRichEdit::Published()
{
    // Built once, on the first call, then shared by later callers.
    static const TPropertyTable Table = []
    {
        // The table starts from TControl's, not from a memo's, so the edit and memo properties are
        // listed here one by one, and one added to another memo's table does not appear by itself.
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Align(T);
        T.Enum("Alignment", &TCustomMemo::Alignment, &TCustomMemo::SetAlignment, AlignmentNames, 0);
        props::Color(T, clWindow);
        props::Enabled(T);
        props::Font(T);
        // Lines is overloaded; the cast picks the version that returns a list that can be changed.
        T.Strings("Lines", static_cast<TStringList& (TCustomMemo::*)()>(&TCustomMemo::Lines))
            .Integer("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength, 0);
        props::ParentColor(T, false);
        props::ParentFont(T);
        T.Boolean("PlainText", &TCustomRichEdit::PlainText, &TCustomRichEdit::SetPlainText, false);
        props::PopupMenu(T);
        T.Boolean("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly, false)
            .Enum("ScrollBars", &TCustomMemo::ScrollBars, &TCustomMemo::SetScrollBars, ScrollStyleNames, 0);
        props::TabOrder(T);
        props::TabStop(T, true);
        props::Visible(T);
        T.Boolean("WantReturns", &TCustomMemo::WantReturns, &TCustomMemo::WantReturns, true)
            .Boolean("WantTabs", &TCustomMemo::WantTabs, &TCustomMemo::WantTabs, false)
            .Boolean("WordWrap", &TCustomMemo::WordWrap, &TCustomMemo::SetWordWrap, true);
        T.Event("OnChange", &TCustomEdit::OnChange);
        props::MouseEvents(T);
        props::FocusEvents(T);
        props::EditExtras(T, false);
        using C = TCustomRichEdit;
        T.Boolean("HideScrollBars", &C::HideScrollBars, &C::HideScrollBars, true)
            .Integer("Zoom", &C::Zoom, &C::Zoom, 100)
            .Event("OnProtectChange", &C::OnProtectChange)
            .Event("OnResizeRequest", &C::OnResizeRequest)
            .Event("OnSaveClipboard", &C::OnSaveClipboard)
            .Event("OnSelectionChange", &C::OnSelectionChange);
        return T;
    }();
    return Table;
}

} // namespace rtl
