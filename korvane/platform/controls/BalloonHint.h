#pragma once
// The balloon hint: a hint window with a title, a description and a picture.
#include <string>

#include <korvane/platform/controls/ImgList.h>

namespace rtl
{

enum class TBalloonHintStyle : std::uint8_t
{
    bhsBalloon,
    bhsStandard
};
inline constexpr const char* BalloonHintStyleNames[] = {"bhsBalloon", "bhsStandard"};

class TBalloonHint : public TComponent
{
    RTL_CLASS(TBalloonHint)
  public:
    using TComponent::TComponent;
    static const TPropertyTable& Published();
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);

    int Delay = 500;
    std::string Description;
    int HideAfter = -1;
    int ImageIndex = -1;
    TBalloonHintStyle Style = TBalloonHintStyle::bhsBalloon;
    std::string Title;

  private:
    TComponentLink<TCustomImageList> FImages;
};

} // namespace rtl
