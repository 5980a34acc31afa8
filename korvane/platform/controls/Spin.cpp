/*
 * Keeps a whole number in an edit's text and steps it, and reports clicks on a bare pair of up and
 * down buttons. The text is the only store of the number: Value parses it afresh on each call, and
 * setting, stepping and leaving the control write back what Clamp returns, except that SetValue
 * stores the number as given while loading. A limit changed at run time therefore shows at once in
 * Value but reaches the text only with a later write. The button class keeps no number and just
 * passes each click to an event.
 */
#include <korvane/platform/controls/Spin.h>

#include <algorithm>

#include <korvane/platform/controls/CommonProps_p.h>
#include <korvane/platform/controls/ControlProps_p.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace rtl
{

RTL_IMPLEMENT_COMPONENT_PUBLISHED(TSpinEdit, TCustomEdit)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TSpinButton, TWinControl)

TSpinEdit::TSpinEdit(TComponent* Owner) : TCustomEdit(Owner)
{
    SetBoundsDefault(121, 22);
    SetTextField("0");
}

int TSpinEdit::Clamp(long long NewValue) const
{
    // Not std::clamp: a form file may hold MinValue above MaxValue. The lower limit is tested first.
    if (FMaxValue != FMinValue)
    {
        // With crossed limits, MinValue 10 and MaxValue 5, a 7 becomes 10 and a 20 becomes 5;
        // std::clamp would be undefined there.
        if (NewValue < FMinValue)
            NewValue = FMinValue;
        else if (NewValue > FMaxValue)
            NewValue = FMaxValue;
    }
    // Without limits, this is what brings a 64-bit step result into int range before the cast.
    return static_cast<int>(std::clamp<long long>(NewValue, INT32_MIN, INT32_MAX));
}

int TSpinEdit::Value() const
{
    std::int32_t Parsed = 0;
    if (!TryStrToInt(Trim(Text()), Parsed)) return FMinValue;
    return Clamp(Parsed);
}

void TSpinEdit::SetValue(int NewValue)
{
    // While loading the limits may come after the value; they apply once loaded.
    SetText(IntToStr(IsLoading() ? NewValue : Clamp(NewValue)));
}

void TSpinEdit::SetMinValue(int NewValue)
{
    SetAndNotify(FMinValue, NewValue, TChange::MinValue);
}

void TSpinEdit::SetMaxValue(int NewValue)
{
    SetAndNotify(FMaxValue, NewValue, TChange::MaxValue);
}

void TSpinEdit::UserStep(bool Up)
{
    if (ReadOnly()) return;
    // Added in 64 bits: a step of 1 from 2147483647 gives 2147483648, which Clamp brings back to
    // 2147483647 instead of overflowing.
    const long long Next = static_cast<long long>(Value()) + (Up ? FIncrement : -FIncrement);
    const std::string NewText = IntToStr(Clamp(Next));
    UserSetText(NewText);
    Changed(TChange::Text); // a step is not typing: the widget shows the new value
}

void TSpinEdit::UserKeyDown(Word Key, TShiftState Shift)
{
    TCustomEdit::UserKeyDown(Key, Shift);
    if (Key == VK_UP) UserStep(true);
    if (Key == VK_DOWN) UserStep(false);
}

void TSpinEdit::DoExit()
{
    // Text such as " 5 " reads as 5 but differs from "5", so it is rewritten. SetText reports that
    // change before the base class handles the exit.
    const std::string Normal = IntToStr(Value());
    if (Text() != Normal) SetText(Normal);
    TCustomEdit::DoExit();
}

void TSpinEdit::Loaded()
{
    TCustomEdit::Loaded();
    // With the limits now in place, a stored 50 with MaxValue 10 becomes "10". SetText is avoided
    // because it ends in TextChanged, which can call Change.
    const std::string Normal = IntToStr(Value());
    if (Text() != Normal) SetTextField(Normal);
}

const TPropertyTable& TSpinEdit::Published()
{
    static const TPropertyTable Table = []
    {
        // Starts from TControl's table, so what TCustomEdit offers, such as MaxLength and
        // ReadOnly, has to be added here.
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Align(T);
        props::Color(T, clWindow);
        props::Enabled(T);
        props::Font(T);
        T.Integer("Increment", &TSpinEdit::Increment, &TSpinEdit::SetIncrement, 1)
            .Integer("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength, 0)
            .Integer("MaxValue", &TSpinEdit::MaxValue, &TSpinEdit::SetMaxValue)
            .Integer("MinValue", &TSpinEdit::MinValue, &TSpinEdit::SetMinValue);
        props::ParentColor(T, false);
        props::ParentFont(T);
        props::PopupMenu(T);
        T.Boolean("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly, false);
        props::TabOrder(T);
        props::TabStop(T, true);
        T.Integer("Value", &TSpinEdit::Value, &TSpinEdit::SetValue);
        props::Visible(T);
        T.Event("OnChange", &TCustomEdit::OnChange);
        props::MouseEvents(T);
        props::FocusEvents(T);
        props::EditExtras(T, false);
        return T;
    }();
    return Table;
}

// ---- spin buttons ----

TSpinButton::TSpinButton(TComponent* Owner) : TWinControl(Owner)
{
    SetBoundsDefault(20, 25);
    SetTabStopDefault(false);
}

const TPropertyTable& TSpinButton::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TSpinButton;
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Align(T);
        props::CommonWin(T);
        T.Object("DownGlyph", &C::DownGlyph)
            .Integer("DownNumGlyphs", &C::DownNumGlyphs, &C::DownNumGlyphs, 1);
        props::Enabled(T);
        T.Component("FocusControl", &C::FocusControl, &C::SetFocusControl);
        props::PopupMenu(T);
        props::TabOrder(T);
        props::TabStop(T, false);
        T.Object("UpGlyph", &C::UpGlyph).Integer("UpNumGlyphs", &C::UpNumGlyphs, &C::UpNumGlyphs, 1);
        props::Visible(T);
        T.Event("OnDownClick", &C::OnDownClick).Event("OnUpClick", &C::OnUpClick);
        props::FocusEvents(T);
        return T;
    }();
    return Table;
}

void TSpinButton::UserClickButton(bool Up)
{
    if (!Enabled()) return;
    if (Up)
        OnUpClick(this);
    else
        OnDownClick(this);
}

} // namespace rtl
