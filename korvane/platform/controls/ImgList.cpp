#include <korvane/platform/controls/ImgList.h>

#include <korvane/platform/components/Properties.h>
#include <korvane/platform/components/Streaming.h>

namespace rtl
{

RTL_IMPLEMENT_ABSTRACT_PUBLISHED(TCustomImageList, TComponent)
RTL_IMPLEMENT_COMPONENT(TImageList, TCustomImageList)
RTL_IMPLEMENT_ABSTRACT(TWICImage, TPersistent)
RTL_IMPLEMENT_ABSTRACT_PUBLISHED(TImageCollectionSourceItem, TCollectionItem)
RTL_IMPLEMENT_ABSTRACT_PUBLISHED(TImageCollectionItem, TCollectionItem)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TImageCollection, TComponent)
RTL_IMPLEMENT_ABSTRACT_PUBLISHED(TVirtualImageListItem, TCollectionItem)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TVirtualImageList, TCustomImageList)

const TPropertyTable& TCustomImageList::Published()
{
    using C = TCustomImageList;
    static const TPropertyTable Table =
        TPropertyTable::Derive(TComponent::Published())
            .Integer("AllocBy", &C::AllocBy, &C::SetAllocBy, 4)
            .Integer("BlendColor", &C::BlendColor, &C::SetBlendColor, clNone)
            .Idents("BlendColor", ColorToIdent, IdentToColor)
            .Integer("BkColor", &C::BkColor, &C::SetBkColor, clNone)
            .Idents("BkColor", ColorToIdent, IdentToColor)
            .Enum("ColorDepth", &C::ColorDepth, &C::SetColorDepth, ColorDepthNames, 0)
            .Enum("DrawingStyle", &C::DrawingStyle, &C::SetDrawingStyle, DrawingStyleNames,
                  static_cast<int>(TDrawingStyle::dsNormal))
            .Integer("Height", &C::Height, &C::SetHeight, 16)
            .Enum("ImageType", &C::ImageType, &C::SetImageType, ImageTypeNames, 0)
            .Boolean("Masked", &C::Masked, &C::SetMasked, true)
            .Boolean("ShareImages", &C::ShareImages, &C::SetShareImages, false)
            .Integer("Width", &C::Width, &C::SetWidth, 16)
            .Event("OnChange", &C::OnChange);
    return Table;
}

void TCustomImageList::DefineProperties(TFiler& Filer)
{
    TComponent::DefineProperties(Filer);
    Filer.DefineProperty(
        "Bitmap", [this](TReader& Reader) { FBitmap = Reader.ReadBinary(); },
        [this](TWriter& Writer) { Writer.WriteBinary(FBitmap); }, !FBitmap.empty());
}

void TWICImage::DefineProperties(TFiler& Filer)
{
    TPersistent::DefineProperties(Filer);
    Filer.DefineProperty(
        "Data", [this](TReader& Reader) { FData = Reader.ReadBinary(); },
        [this](TWriter& Writer) { Writer.WriteBinary(FData); }, !FData.empty());
}

const TPropertyTable& TImageCollectionSourceItem::Published()
{
    static const TPropertyTable Table =
        TPropertyTable::Derive(TPersistent::Published()).Object("Image", &TImageCollectionSourceItem::Image);
    return Table;
}

const TPropertyTable& TImageCollectionItem::Published()
{
    static const TPropertyTable Table =
        TPropertyTable::Derive(TPersistent::Published())
            .String("Name", &TImageCollectionItem::Name, &TImageCollectionItem::Name)
            .String("Description", &TImageCollectionItem::Description, &TImageCollectionItem::Description);
    return Table;
}

const TPropertyTable& TImageCollection::Published()
{
    static const TPropertyTable Table =
        TPropertyTable::Derive(TComponent::Published()).Event("OnChange", &TImageCollection::OnChange);
    return Table;
}

void TImageCollection::DefineProperties(TFiler& Filer)
{
    TComponent::DefineProperties(Filer);
    FImages.DefineProperty(Filer, "Images");
}

std::string TImageCollection::ImageData(const std::string& Name)
{
    for (int I = 0; I < FImages.Count(); ++I)
        if (FImages[I].Name == Name && FImages[I].SourceImages().Count() > 0)
            return FImages[I].SourceImages()[0].Image().Data();
    return {};
}

const TPropertyTable& TVirtualImageListItem::Published()
{
    using C = TVirtualImageListItem;
    static const TPropertyTable Table =
        TPropertyTable::Derive(TPersistent::Published())
            .Integer("CollectionIndex", &C::CollectionIndex, &C::CollectionIndex)
            .String("CollectionName", &C::CollectionName, &C::CollectionName)
            .Boolean("Disabled", &C::Disabled, &C::Disabled, false)
            .String("Name", &C::Name, &C::Name)
            .String("Description", &C::Description, &C::Description);
    return Table;
}

const TPropertyTable& TVirtualImageList::Published()
{
    using C = TVirtualImageList;
    static const TPropertyTable Table =
        TPropertyTable::Derive(TCustomImageList::Published())
            .Boolean("AutoFill", &C::AutoFill, &C::SetAutoFill, false)
            .Boolean("DisabledGrayscale", &C::DisabledGrayscale, &C::SetDisabledGrayscale, false)
            .Integer("DisabledOpacity", &C::DisabledOpacity, &C::SetDisabledOpacity, 125)
            .Component("ImageCollection", &C::ImageCollection, &C::SetImageCollection)
            .Boolean("PreserveItems", &C::PreserveItems, &C::SetPreserveItems, false);
    return Table;
}

void TVirtualImageList::SetImageCollection(TImageCollection* Value)
{
    FImageCollection = Value;
}

void TVirtualImageList::DefineProperties(TFiler& Filer)
{
    TCustomImageList::DefineProperties(Filer);
    FImages.DefineProperty(Filer, "Images");
}

} // namespace rtl
