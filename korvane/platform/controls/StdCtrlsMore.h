#pragma once
// The speed button (a flat button that does not take the focus and may stay down in a group), the
// static text (a label with a window of its own) and the scroll box (a container whose children may
// lie beyond its edges).
#include <korvane/platform/controls/Buttons.h>
#include <korvane/platform/controls/ImgList.h>

namespace rtl
{

class TSpeedButton : public TGraphicControl
{
    RTL_CLASS(TSpeedButton)
  public:
    explicit TSpeedButton(TComponent* Owner);
    static const TPropertyTable& Published();
    // Down stays after a click while GroupIndex is not 0; one button of a group on one parent is down
    // (none, with AllowAllUp).
    bool Down() const { return FDown; }
    void SetDown(bool Value);
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int Value) { FGroupIndex = Value; }
    bool Flat() const { return FFlat; }
    void SetFlat(bool Value);
    TBitmap& Glyph() { return FGlyph; }
    const TBitmap& Glyph() const { return FGlyph; }
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);
    void Click() override;

    bool AllowAllUp = false;
    int ImageIndex = -1;
    std::string ImageName;
    TButtonLayout Layout = TButtonLayout::blGlyphLeft;
    int Margin = -1;
    int NumGlyphs = 1;
    int Spacing = 4;
    bool Transparent = true;

  private:
    TBitmap FGlyph;
    TComponentLink<TCustomImageList> FImages;
    int FGroupIndex = 0;
    bool FDown = false;
    bool FFlat = false;
};

enum class TStaticBorderStyle : std::uint8_t
{
    sbsNone,
    sbsSingle,
    sbsSunken
};
inline constexpr const char* StaticBorderStyleNames[] = {"sbsNone", "sbsSingle", "sbsSunken"};

class TStaticText : public TWinControl
{
    RTL_CLASS(TStaticText)
  public:
    explicit TStaticText(TComponent* Owner);
    static const TPropertyTable& Published();
    TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* Value);

    TAlignment Alignment = TAlignment::taLeftJustify;
    bool AutoSize = true;
    TStaticBorderStyle BorderStyle = TStaticBorderStyle::sbsNone;
    bool ShowAccelChar = true;
    bool Transparent = true;

  private:
    TComponentLink<TWinControl> FFocusControl;
};

class TScrollBox : public TWinControl
{
    RTL_CLASS(TScrollBox)
  public:
    explicit TScrollBox(TComponent* Owner);
    static const TPropertyTable& Published();
    bool AutoScroll = true;
    std::uint8_t BorderStyle = 1; // bsSingle
    TControlScrollBar HorzScrollBar;
    TControlScrollBar VertScrollBar;
};

} // namespace rtl
