#pragma once
// A list box with a check box before each item. Which items are ticked is not stored in form files.
#include <vector>

#include <korvane/platform/controls/StdCtrls.h>

namespace rtl
{

class TCheckListBox : public TCustomListBox
{
    RTL_CLASS(TCheckListBox)
  public:
    explicit TCheckListBox(TComponent* Owner);
    static const TPropertyTable& Published();
    bool Checked(int Index) const;
    void SetChecked(int Index, bool Value);
    // The user ticked or cleared an item's box: Checked changes, then OnClickCheck fires.
    void UserToggle(int Index);

    bool AllowGrayed = false;
    bool Flat = true;
    TColor HeaderColor = clInfoText;
    TColor HeaderBackgroundColor = clInfoBk;
    TNotifyEvent OnClickCheck;

  private:
    std::vector<bool> FChecked; // by item; shorter than Items when the last ones are clear
};

} // namespace rtl
