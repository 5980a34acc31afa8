#pragma once
// Edits and lists of the extended pages: the edit with a label bound to it, the edit with buttons at
// its ends, and the combo box and list box of colours.
#include <korvane/platform/controls/ImgList.h>
#include <korvane/platform/controls/Menus.h>
#include <korvane/platform/controls/StdCtrls.h>

namespace rtl
{

enum class TLabelPosition : std::uint8_t
{
    lpAbove,
    lpBelow,
    lpLeft,
    lpRight
};
inline constexpr const char* LabelPositionNames[] = {"lpAbove", "lpBelow", "lpLeft", "lpRight"};

// The label of a labeled edit: owned by the edit, on the edit's parent, written as the edit's
// EditLabel.Caption and so on, never as an object of its own.
class TBoundLabel : public TCustomLabel
{
    RTL_CLASS(TBoundLabel)
  public:
    using TCustomLabel::TCustomLabel;
    static const TPropertyTable& Published();
};

class TLabeledEdit : public TCustomEdit
{
    RTL_CLASS(TLabeledEdit)
  public:
    explicit TLabeledEdit(TComponent* Owner);
    static const TPropertyTable& Published();
    TBoundLabel& EditLabel() { return *FLabel; }
    TLabelPosition LabelPosition() const { return FLabelPosition; }
    void SetLabelPosition(TLabelPosition Value);
    int LabelSpacing() const { return FLabelSpacing; }
    void SetLabelSpacing(int Value);
    void SetParent(TWinControl* Value) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void SetVisible(bool Value) override;

  private:
    void PlaceLabel();
    TBoundLabel* FLabel; // owned as a component of the edit
    TLabelPosition FLabelPosition = TLabelPosition::lpAbove;
    int FLabelSpacing = 3;
};

class TEditButton : public TPersistent
{
    RTL_CLASS(TEditButton)
  public:
    static const TPropertyTable& Published();
    TPopupMenu* DropDownMenu() const { return FDropDownMenu; }
    void SetDropDownMenu(TPopupMenu* Value) { FDropDownMenu = Value; }
    int DisabledImageIndex = -1;
    bool Enabled = true;
    int HotImageIndex = -1;
    int ImageIndex = -1;
    std::string ImageName;
    int PressedImageIndex = -1;
    bool Visible = false;
    std::string Hint;

  private:
    friend class TButtonedEdit;
    TComponentLink<TPopupMenu> FDropDownMenu;
};

class TButtonedEdit : public TCustomEdit
{
    RTL_CLASS(TButtonedEdit)
  public:
    explicit TButtonedEdit(TComponent* Owner);
    static const TPropertyTable& Published();
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);
    TEditButton& LeftButton() { return FLeft; }
    TEditButton& RightButton() { return FRight; }
    // The user clicked a visible, enabled button.
    void UserClickButton(bool Right);

    TNotifyEvent OnLeftButtonClick;
    TNotifyEvent OnRightButtonClick;

  private:
    TEditButton FLeft;
    TEditButton FRight;
    TComponentLink<TCustomImageList> FImages;
};

using TColorBoxStyle = std::uint8_t;
inline constexpr const char* ColorBoxStyleNames[] = {"cbStandardColors", "cbExtendedColors", "cbSystemColors",
                                                     "cbIncludeNone",    "cbIncludeDefault", "cbCustomColor",
                                                     "cbPrettyNames",    "cbCustomColors"};
constexpr TColorBoxStyle DefaultColorBoxStyle = 0x7; // standard, extended and system colours

// A combo box of named colours; Selected is the colour chosen.
class TColorBox : public TCustomComboBox
{
    RTL_CLASS(TColorBox)
  public:
    explicit TColorBox(TComponent* Owner);
    static const TPropertyTable& Published();
    TColor Selected() const { return FSelected; }
    void SetSelected(TColor Value);
    void Loaded() override;
    TColorBoxStyle ColorStyle = DefaultColorBoxStyle; // published as Style
    TColor DefaultColorColor = clBlack;
    TColor NoneColorColor = clBlack;

  private:
    TColor FSelected = clBlack;
};

class TColorListBox : public TCustomListBox
{
    RTL_CLASS(TColorListBox)
  public:
    explicit TColorListBox(TComponent* Owner);
    static const TPropertyTable& Published();
    TColor Selected() const { return FSelected; }
    void SetSelected(TColor Value) { FSelected = Value; }
    TColorBoxStyle ColorStyle = DefaultColorBoxStyle;
    TColor DefaultColorColor = clBlack;
    TColor NoneColorColor = clBlack;

  private:
    TColor FSelected = clBlack;
};

// The colours a colour box offers, with their names (clBlack ... clWhite, then the system colours).
void AddColorNames(TStringList& Items, TColorBoxStyle Style);

} // namespace rtl
