#pragma once
// The mask edit. The model keeps EditMask as text and does not apply it: the text is what was typed.
#include <korvane/platform/controls/StdCtrls.h>

namespace rtl
{

class TCustomMaskEdit : public TCustomEdit
{
    RTL_CLASS(TCustomMaskEdit)
  public:
    using TCustomEdit::TCustomEdit;
    const std::string& EditMask() const { return FEditMask; }
    void SetEditMask(const std::string& Value);

  private:
    std::string FEditMask;
};

class TMaskEdit : public TCustomMaskEdit
{
    RTL_CLASS(TMaskEdit)
  public:
    using TCustomMaskEdit::TCustomMaskEdit;
    static const TPropertyTable& Published();
};

} // namespace rtl
