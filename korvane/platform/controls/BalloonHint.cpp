/*
 * Publishes the settings of TBalloonHint by name and stores its image list link.
 */
#include <korvane/platform/controls/BalloonHint.h>

#include <korvane/platform/components/Properties.h>

namespace rtl
{

RTL_IMPLEMENT_COMPONENT_PUBLISHED(TBalloonHint, TComponent)

const TPropertyTable& TBalloonHint::Published()
{
    using C = TBalloonHint;
    // The defaults given here (500 for Delay, -1 for HideAfter and ImageIndex, 0 for bhsBalloon)
    // repeat the member initialisers in the class, so change both together. Plain fields serve as
    // their own getter and setter; Images goes through SetImages because its field is a private
    // link.
    static const TPropertyTable Table = TPropertyTable::Derive(TComponent::Published())
                                            .Integer("Delay", &C::Delay, &C::Delay, 500)
                                            .String("Description", &C::Description, &C::Description)
                                            .Integer("HideAfter", &C::HideAfter, &C::HideAfter, -1)
                                            .Integer("ImageIndex", &C::ImageIndex, &C::ImageIndex, -1)
                                            .Component("Images", &C::Images, &C::SetImages)
                                            .Enum("Style", &C::Style, &C::Style, BalloonHintStyleNames, 0)
                                            .String("Title", &C::Title, &C::Title);
    return Table;
}

void TBalloonHint::SetImages(TCustomImageList* Value)
{
    FImages = Value;
}

} // namespace rtl
