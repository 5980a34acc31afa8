#pragma once
// The speed button: a flat button that does not take the focus and may stay down in a group.
#include <korvane/platform/controls/Buttons.h>
#include <korvane/platform/controls/ImgList.h>

namespace rtl
{

class TSpeedButton : public TGraphicControl
{
    RTL_CLASS(TSpeedButton)
  public:
    explicit TSpeedButton(TComponent* Owner);
    ~TSpeedButton() override;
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
    // Kept as read: the states' pictures, out of line once one is set.
    const TButtonStateImages& StateImages() const;
    TButtonStateImages& StateImages();
    template <int TButtonStateImages::*M> int StateImage() const { return StateImages().*M; }
    template <int TButtonStateImages::*M> void SetStateImage(int Value) { StateImages().*M = Value; }
    template <std::string TButtonStateImages::*M> const std::string& StateImageName() const
    {
        return StateImages().*M;
    }
    template <std::string TButtonStateImages::*M> void SetStateImageName(const std::string& Value)
    {
        StateImages().*M = Value;
    }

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
    std::unique_ptr<TButtonStateImages> FStateImages;
    int FGroupIndex = 0;
    bool FDown = false;
    bool FFlat = false;
};

} // namespace rtl
