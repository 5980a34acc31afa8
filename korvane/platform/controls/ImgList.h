#pragma once
// Image lists: the pictures tool bars, list views and menus show by index. The classic image list keeps
// its pictures in the defined property Bitmap (kept as the bytes read); an image collection holds named
// source pictures, and a virtual image list picks pictures from one by name.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <korvane/platform/components/ComponentLink.h>
#include <korvane/platform/controls/Collections.h>
#include <korvane/platform/controls/Graphics.h>

namespace rtl
{

enum class TDrawingStyle : std::uint8_t
{
    dsFocus,
    dsSelected,
    dsNormal,
    dsTransparent
};
inline constexpr const char* DrawingStyleNames[] = {"dsFocus", "dsSelected", "dsNormal", "dsTransparent"};

enum class TImageType : std::uint8_t
{
    itImage,
    itMask
};
inline constexpr const char* ImageTypeNames[] = {"itImage", "itMask"};

inline constexpr const char* ColorDepthNames[] = {"cdDeviceDependent", "cd4Bit",  "cd8Bit",
                                                  "cd16Bit",           "cd24Bit", "cd32Bit"};

// One picture of an image list, row by row from the top, each pixel 0xAARRGGBB.
struct TImageListPicture
{
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
};

// The pictures of a classic image list stream: a header "IL" (version, count, capacity, growth, the
// pictures' size, background colour, flags), then the pictures as one bitmap (with or without its file
// header) in a grid of equal cells, then, for masked lists, a monochrome mask of the same grid whose set
// bits are transparent. 32-bit pictures that carry alpha keep it. Empty when the bytes are no such
// stream or are cut short.
std::vector<TImageListPicture> DecodeImageListStream(std::string_view Bytes);

class TCustomImageList : public TComponent
{
    RTL_CLASS(TCustomImageList)
  public:
    using TComponent::TComponent;
    static const TPropertyTable& Published();
    int Width() const { return FWidth; }
    void SetWidth(int Value) { FWidth = Value; }
    int Height() const { return FHeight; }
    void SetHeight(int Value) { FHeight = Value; }
    int AllocBy() const { return FAllocBy; }
    void SetAllocBy(int Value) { FAllocBy = Value; }
    TColor BkColor() const { return FBkColor; }
    void SetBkColor(TColor Value) { FBkColor = Value; }
    TColor BlendColor() const { return FBlendColor; }
    void SetBlendColor(TColor Value) { FBlendColor = Value; }
    int ColorDepth() const { return FColorDepth; }
    void SetColorDepth(int Value) { FColorDepth = Value; }
    TDrawingStyle DrawingStyle() const { return FDrawingStyle; }
    void SetDrawingStyle(TDrawingStyle Value) { FDrawingStyle = Value; }
    TImageType ImageType() const { return FImageType; }
    void SetImageType(TImageType Value) { FImageType = Value; }
    bool Masked() const { return FMasked; }
    void SetMasked(bool Value) { FMasked = Value; }
    bool ShareImages() const { return FShareImages; }
    void SetShareImages(bool Value) { FShareImages = Value; }
    // The pictures as the form file stores them (the classic image list stream).
    const std::string& Bitmap() const { return FBitmap; }
    void SetBitmap(std::string Value) { FBitmap = std::move(Value); }
    virtual int Count() const { return 0; }
    // The pictures of Bitmap, decoded (see DecodeImageListStream).
    std::vector<TImageListPicture> Pictures() const { return DecodeImageListStream(FBitmap); }
    void DefineProperties(TFiler& Filer) override;

    TNotifyEvent OnChange;

  private:
    int FWidth = 16;
    int FHeight = 16;
    int FAllocBy = 4;
    TColor FBkColor = clNone;
    TColor FBlendColor = clNone;
    int FColorDepth = 0; // cdDeviceDependent
    TDrawingStyle FDrawingStyle = TDrawingStyle::dsNormal;
    TImageType FImageType = TImageType::itImage;
    bool FMasked = true;
    bool FShareImages = false;
    std::string FBitmap;
};

class TImageList : public TCustomImageList
{
    RTL_CLASS(TImageList)
  public:
    using TCustomImageList::TCustomImageList;
};

// A picture of any format, stored as its bytes in the defined property Data.
class TWICImage : public TPersistent
{
    RTL_CLASS(TWICImage)
  public:
    const std::string& Data() const { return FData; }
    void SetData(std::string Value) { FData = std::move(Value); }
    void DefineProperties(TFiler& Filer) override;

  private:
    std::string FData;
};

class TImageCollectionSourceItem : public TCollectionItem
{
    RTL_CLASS(TImageCollectionSourceItem)
  public:
    static const TPropertyTable& Published();
    TWICImage& Image() { return FImage; }

  private:
    TWICImage FImage;
};

class TImageCollectionItem : public TCollectionItem
{
    RTL_CLASS(TImageCollectionItem)
  public:
    TImageCollectionItem() : FSourceImages(nullptr) {}
    static const TPropertyTable& Published();
    std::string Name;
    std::string Description;
    TOwnedCollection<TImageCollectionSourceItem>& SourceImages() { return FSourceImages; }
    void DefineProperties(TFiler& Filer) override { FSourceImages.DefineProperty(Filer, "SourceImages"); }

  private:
    TOwnedCollection<TImageCollectionSourceItem> FSourceImages;
};

class TImageCollection : public TComponent
{
    RTL_CLASS(TImageCollection)
  public:
    explicit TImageCollection(TComponent* Owner) : TComponent(Owner), FImages(this) {}
    static const TPropertyTable& Published();
    TOwnedCollection<TImageCollectionItem>& Images() { return FImages; }
    // The picture bytes of the item of that name (its first source image), or empty.
    std::string ImageData(const std::string& Name);
    void DefineProperties(TFiler& Filer) override;

    TNotifyEvent OnChange;

  private:
    TOwnedCollection<TImageCollectionItem> FImages;
};

class TVirtualImageListItem : public TCollectionItem
{
    RTL_CLASS(TVirtualImageListItem)
  public:
    static const TPropertyTable& Published();
    int CollectionIndex = -1;
    std::string CollectionName;
    bool Disabled = false;
    std::string Name;
    std::string Description;
};

class TVirtualImageList : public TCustomImageList
{
    RTL_CLASS(TVirtualImageList)
  public:
    explicit TVirtualImageList(TComponent* Owner) : TCustomImageList(Owner), FImages(this) {}
    static const TPropertyTable& Published();
    TImageCollection* ImageCollection() const { return FImageCollection; }
    void SetImageCollection(TImageCollection* Value);
    TOwnedCollection<TVirtualImageListItem>& Images() { return FImages; }
    bool AutoFill() const { return FAutoFill; }
    void SetAutoFill(bool Value) { FAutoFill = Value; }
    bool PreserveItems() const { return FPreserveItems; }
    void SetPreserveItems(bool Value) { FPreserveItems = Value; }
    bool DisabledGrayscale() const { return FDisabledGrayscale; }
    void SetDisabledGrayscale(bool Value) { FDisabledGrayscale = Value; }
    int DisabledOpacity() const { return FDisabledOpacity; }
    void SetDisabledOpacity(int Value) { FDisabledOpacity = Value; }
    int Count() const override { return FImages.Count(); }
    void DefineProperties(TFiler& Filer) override;

  private:
    TOwnedCollection<TVirtualImageListItem> FImages;
    TComponentLink<TImageCollection> FImageCollection;
    bool FAutoFill = false;
    bool FPreserveItems = false;
    bool FDisabledGrayscale = false;
    int FDisabledOpacity = 125;
};

} // namespace rtl
