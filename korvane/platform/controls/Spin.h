#pragma once
// The spin edit: an edit for whole numbers with up and down buttons.
//
// Value reads the text as a number, MinValue when it is not one, and keeps it within MinValue..MaxValue
// (no limits when both are equal): with 0..100, the text "250" reads 100, "abc" reads 0. Setting Value
// writes the clamped number as the text; leaving the control rewrites the text the same way.
#include <korvane/platform/controls/StdCtrls.h>

namespace rtl
{

class TSpinEdit : public TCustomEdit
{
    RTL_CLASS(TSpinEdit)
  public:
    explicit TSpinEdit(TComponent* Owner);
    static const TPropertyTable& Published();

    int Value() const;
    void SetValue(int NewValue);
    int MinValue() const { return FMinValue; }
    void SetMinValue(int NewValue);
    int MaxValue() const { return FMaxValue; }
    void SetMaxValue(int NewValue);
    int Increment() const { return FIncrement; }
    void SetIncrement(int NewValue) { FIncrement = NewValue; }
    int Clamp(long long NewValue) const;

    // The up and down buttons (and the arrow keys).
    void UserStep(bool Up);
    void UserKeyDown(Word Key, TShiftState Shift) override;
    void DoExit() override;
    void Loaded() override;

  private:
    int FMinValue = 0;
    int FMaxValue = 0;
    int FIncrement = 1;
};

// The up and down buttons alone; a click tells OnUpClick or OnDownClick (FocusControl takes the focus).
class TSpinButton : public TWinControl
{
    RTL_CLASS(TSpinButton)
  public:
    explicit TSpinButton(TComponent* Owner);
    static const TPropertyTable& Published();
    TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* Value) { FFocusControl = Value; }
    void UserClickButton(bool Up); // the up or the down button

    TBitmap DownGlyph;
    TBitmap UpGlyph;
    int DownNumGlyphs = 1;
    int UpNumGlyphs = 1;
    TNotifyEvent OnDownClick;
    TNotifyEvent OnUpClick;

  private:
    TComponentLink<TWinControl> FFocusControl;
};

} // namespace rtl
