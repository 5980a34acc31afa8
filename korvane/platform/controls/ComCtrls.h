#pragma once
// The rich edit. The model holds plain text in Lines; PlainText tells a backend not to read formatting.
#include <korvane/platform/controls/StdCtrls.h>

namespace rtl
{

class TCustomRichEdit : public TCustomMemo
{
    RTL_CLASS(TCustomRichEdit)
  public:
    using TCustomMemo::TCustomMemo;
    bool PlainText() const { return FPlainText; }
    void SetPlainText(bool Value);
    // Kept as read.
    bool HideScrollBars = true;
    int Zoom = 100;
    TNotifyEvent OnProtectChange;
    TNotifyEvent OnResizeRequest;
    TNotifyEvent OnSaveClipboard;
    TNotifyEvent OnSelectionChange;

  private:
    bool FPlainText = false;
};

class TRichEdit : public TCustomRichEdit
{
    RTL_CLASS(TRichEdit)
  public:
    using TCustomRichEdit::TCustomRichEdit;
    static const TPropertyTable& Published();
};

} // namespace rtl
