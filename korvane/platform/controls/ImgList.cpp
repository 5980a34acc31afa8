/*
 * Turns the byte stream of an image list into separate 32-bit pictures and describes image lists
 * and image collections to the form file reader and writer. DecodeImageListStream checks the list
 * header, has ReadDib decode the one large bitmap that holds all images side by side, reads the
 * mask that may follow it, and cuts the result into cells. Input that does not fit gives an empty
 * result, not an exception. The component classes below keep picture data as raw bytes and decode
 * nothing while loading; their Published tables and DefineProperties name what is stored.
 */
#include <korvane/platform/controls/ImgList.h>

#include <korvane/platform/components/Properties.h>
#include <korvane/platform/components/Streaming.h>

#include <algorithm>
#include <optional>

namespace rtl
{

namespace
{

// Little-endian fields of a byte range; reads past the end give nullopt.
class TBytes
{
  public:
    // Holds a view, not a copy: the bytes must outlive this object.
    explicit TBytes(std::string_view Bytes) : FBytes(Bytes) {}
    std::size_t Size() const { return FBytes.size(); }
    // Width is 1 to 4 bytes. The first test keeps the subtraction in the second from wrapping
    // below zero. Bytes are taken from the highest down, so 49 4C (hex) read with Width 2 gives
    // 0x4C49.
    std::optional<std::uint32_t> U(std::size_t At, int Width) const
    {
        if (At > FBytes.size() || FBytes.size() - At < static_cast<std::size_t>(Width)) return std::nullopt;
        std::uint32_t V = 0;
        for (int I = Width - 1; I >= 0; --I)
            V = (V << 8) | static_cast<unsigned char>(FBytes[At + static_cast<std::size_t>(I)]);
        return V;
    }
    // Has no range check, unlike U; the caller must have made sure that At lies inside the range.
    std::uint8_t Byte(std::size_t At) const { return static_cast<unsigned char>(FBytes[At]); }

  private:
    std::string_view FBytes;
};

// A device-independent bitmap read into 0xAARRGGBB pixels (alpha 255 unless 32-bit with alpha).
struct TDib
{
    int Width = 0;
    // Positive after ReadDib, whichever way the rows were stored; Pixels and Bits run from the top
    // row down.
    int Height = 0;
    int BitCount = 0;
    bool HasAlpha = false;
    std::vector<std::uint32_t> Pixels;
    std::vector<bool> Bits; // 1-bit bitmaps: the raw bits, for masks
    std::size_t End = 0;    // the offset just past the bitmap
};

// Counts the zero bits below the mask: 0x7C00 gives 10. An empty mask gives 0, where the loop
// would otherwise never end.
int MaskShift(std::uint32_t Mask)
{
    int Shift = 0;
    while (Mask && !(Mask & 1u))
        Mask >>= 1, ++Shift;
    return Shift;
}

// Scales a field of any width to 0..255. For mask 0x7C00 the largest value is 31, so 31 becomes
// 255 and 16 becomes 16 * 255 / 31 = 131. The early return also avoids dividing by zero when the
// mask is empty.
std::uint8_t MaskedChannel(std::uint32_t Value, std::uint32_t Mask)
{
    if (!Mask) return 0;
    const std::uint32_t Max = Mask >> MaskShift(Mask);
    return static_cast<std::uint8_t>(((Value & Mask) >> MaskShift(Mask)) * 255u / Max);
}

// At: where the bitmap starts, with its file header ("BM") or just the info header.
std::optional<TDib> ReadDib(const TBytes& B, std::size_t At)
{
    // Info marks the info header and Pos, further down, moves past header, masks and palette in
    // that order, so each step relies on the one before. Offsets in the file header count from At,
    // not from Info.
    std::size_t Info = At;
    std::optional<std::uint32_t> OffBits;
    if (B.U(At, 2) == 0x4D42u)
    {
        OffBits = B.U(At + 10, 4);
        Info = At + 14;
    }
    const auto HeaderSize = B.U(Info, 4);
    if (!HeaderSize) return std::nullopt;
    TDib D;
    std::uint32_t Compression = 0;
    std::uint32_t ColorsUsed = 0;
    int Height = 0;
    std::size_t EntrySize = 4;
    // The old 12-byte header has 16-bit sides, no compression field and palette entries of three
    // bytes instead of four.
    if (*HeaderSize == 12)
    {
        const auto W = B.U(Info + 4, 2), H = B.U(Info + 6, 2), Bpp = B.U(Info + 10, 2);
        if (!W || !H || !Bpp) return std::nullopt;
        D.Width = static_cast<int>(*W);
        Height = static_cast<std::int16_t>(*H);
        D.BitCount = static_cast<int>(*Bpp);
        EntrySize = 3;
    }
    else if (*HeaderSize >= 40 && *HeaderSize <= 124)
    {
        const auto W = B.U(Info + 4, 4), H = B.U(Info + 8, 4), Bpp = B.U(Info + 14, 2), C = B.U(Info + 16, 4),
                   Used = B.U(Info + 32, 4);
        if (!W || !H || !Bpp || !C || !Used) return std::nullopt;
        D.Width = static_cast<std::int32_t>(*W);
        Height = static_cast<std::int32_t>(*H);
        D.BitCount = static_cast<int>(*Bpp);
        Compression = *C;
        ColorsUsed = *Used;
    }
    else
        return std::nullopt;
    // A negative height means the rows are stored from the top down; otherwise the bottom row
    // comes first.
    const bool TopDown = Height < 0;
    D.Height = TopDown ? -Height : Height;
    // Image lists are small: anything past these sides is a damaged stream.
    if (D.Width <= 0 || D.Height <= 0 || D.Width > 16384 || D.Height > 16384) return std::nullopt;
    const int Bpp = D.BitCount;
    if (Bpp != 1 && Bpp != 4 && Bpp != 8 && Bpp != 16 && Bpp != 24 && Bpp != 32) return std::nullopt;
    // Run-length compression does not occur in image lists.
    if (Compression != 0 && Compression != 3) return std::nullopt;
    // Order is red, green, blue, alpha. These are the layouts for uncompressed pixels, five bits a
    // channel at 16 bits and eight at 32; bit fields replace them below.
    std::uint32_t Masks[4] = {0, 0, 0, 0};
    if (Bpp == 16) Masks[0] = 0x7C00, Masks[1] = 0x03E0, Masks[2] = 0x001F;
    if (Bpp == 32) Masks[0] = 0xFF0000, Masks[1] = 0xFF00, Masks[2] = 0xFF, Masks[3] = 0xFF000000;
    std::size_t Pos = Info + *HeaderSize;
    if (Compression == 3)
    {
        // Bit fields: in the larger headers, otherwise right after the header.
        const std::size_t MaskAt = *HeaderSize >= 52 ? Info + 40 : Pos;
        for (int I = 0; I < 3; ++I)
        {
            const auto M = B.U(MaskAt + static_cast<std::size_t>(I) * 4, 4);
            if (!M) return std::nullopt;
            Masks[I] = *M;
        }
        // The alpha mask assumed for 32 bits no longer holds once the bitmap brings its own masks.
        // Only headers of 56 bytes or more have room for a fourth one.
        Masks[3] = 0;
        if (*HeaderSize >= 56) Masks[3] = B.U(Info + 52, 4).value_or(0);
        // With a shorter header the three masks lie between header and pixels, so their 12 bytes
        // must be skipped.
        if (*HeaderSize < 52) Pos += 12;
    }
    std::vector<std::uint32_t> Palette;
    if (Bpp <= 8)
    {
        // Zero colours used means a full palette, for example 16 entries at 4 bits. A larger
        // number than the depth can address is cut to that limit.
        const std::size_t Count = ColorsUsed ? std::min<std::uint32_t>(ColorsUsed, 1u << Bpp) : 1u << Bpp;
        for (std::size_t I = 0; I < Count; ++I, Pos += EntrySize)
        {
            // Entries are stored blue, green, red, so a little-endian read of three bytes gives
            // 0xRRGGBB directly. The fourth byte of longer entries is ignored and alpha set to
            // 255.
            const auto E = B.U(Pos, 3);
            if (!E) return std::nullopt;
            Palette.push_back(0xFF000000u | *E);
        }
    }
    else if (ColorsUsed && ColorsUsed < 4096)
        Pos += ColorsUsed * EntrySize;
    // The file header's offset, when it points past the headers; writers leave no gap otherwise.
    if (OffBits && *OffBits >= Pos - At && *OffBits <= B.Size() - At) Pos = At + *OffBits;
    // Rows are padded to a multiple of four bytes: 33 pixels at 1 bit take (33 + 31) / 32 * 4 = 8
    // bytes.
    const std::size_t Stride =
        (static_cast<std::size_t>(D.Width) * static_cast<std::size_t>(Bpp) + 31) / 32 * 4;
    const std::size_t DataSize = Stride * static_cast<std::size_t>(D.Height);
    // After this check every row is known to lie inside the range, which is what allows the loops
    // below to use Byte and to dereference U without testing.
    if (Pos > B.Size() || B.Size() - Pos < DataSize) return std::nullopt;
    // DecodeImageListStream looks for the mask bitmap here.
    D.End = Pos + DataSize;
    const auto W = static_cast<std::size_t>(D.Width);
    D.Pixels.resize(W * static_cast<std::size_t>(D.Height));
    if (Bpp == 1) D.Bits.resize(D.Pixels.size());
    for (int Y = 0; Y < D.Height; ++Y)
    {
        // Y counts from the top of the picture. In a bottom-up bitmap 16 rows high, row 0 is
        // therefore the stored row 15.
        const std::size_t Row = Pos + Stride * static_cast<std::size_t>(TopDown ? Y : D.Height - 1 - Y);
        for (std::size_t X = 0; X < W; ++X)
        {
            std::uint32_t& Out = D.Pixels[static_cast<std::size_t>(Y) * W + X];
            if (Bpp <= 8)
            {
                const std::size_t Bit = X * static_cast<std::size_t>(Bpp);
                // The leftmost pixel is in the high bits of its byte. At 4 bits, X = 1 gives Bit 4
                // and a shift of 8 - 4 - 4 = 0, the low half of the first byte.
                const unsigned Index = (B.Byte(Row + Bit / 8) >> (8 - Bpp - Bit % 8)) & ((1u << Bpp) - 1);
                // A short palette may not cover every index; those beyond it come out opaque
                // black.
                Out = Index < Palette.size() ? Palette[Index] : 0xFF000000u;
                // Taken from the index, not the colour, so a mask reads the same whatever its
                // palette says.
                if (Bpp == 1) D.Bits[static_cast<std::size_t>(Y) * W + X] = Index != 0;
            }
            else if (Bpp == 24)
                Out = 0xFF000000u | *B.U(Row + X * 3, 3);
            else
            {
                const std::uint32_t V = *B.U(Row + X * static_cast<std::size_t>(Bpp / 8), Bpp / 8);
                const std::uint8_t A = Masks[3] ? MaskedChannel(V, Masks[3]) : 255;
                // One pixel with non-zero alpha is enough to treat the alpha channel as used; if
                // none has it, the loop after this one makes 32-bit pictures opaque.
                if (Masks[3] && A) D.HasAlpha = true;
                Out = static_cast<std::uint32_t>(A) << 24 | MaskedChannel(V, Masks[0]) << 16 |
                      MaskedChannel(V, Masks[1]) << 8 | MaskedChannel(V, Masks[2]);
            }
        }
    }
    // 32-bit pictures without any alpha are opaque (their transparency is the mask's).
    if (Bpp == 32 && !D.HasAlpha)
        for (std::uint32_t& P : D.Pixels)
            P |= 0xFF000000u;
    return D;
}

} // namespace

// Each picture is Cx by Cy pixels in 0xAARRGGBB, rows from the top. An empty vector means that the
// header or the image bitmap could not be used; a bad mask alone does not stop decoding.
std::vector<TImageListPicture> DecodeImageListStream(std::string_view Bytes)
{
    TBytes B(Bytes);
    // Some writers put the stream's length before it.
    std::size_t At = 0;
    // The signature is looked for at 0 first and at 4 only if that fails; every later offset is
    // relative to At.
    if (B.U(0, 2) != 0x4C49u && B.U(4, 2) == 0x4C49u) At = 4;
    if (B.U(At, 2) != 0x4C49u) return {};
    const auto Count = B.U(At + 4, 2), Cx = B.U(At + 10, 2), Cy = B.U(At + 12, 2), Flags = B.U(At + 18, 2);
    if (!Count || !Cx || !Cy || !Flags) return {};
    // The fields are signed 16-bit numbers, so 0xFFFF reads as -1 and is turned away by the test
    // below.
    const int W = static_cast<std::int16_t>(*Cx), H = static_cast<std::int16_t>(*Cy);
    const int N = static_cast<std::int16_t>(*Count);
    if (W <= 0 || H <= 0 || N <= 0) return {};
    // The list header takes 28 bytes and the bitmap follows at once. It must hold at least one
    // whole cell, or the divisions below would give no columns or rows.
    const std::optional<TDib> Image = ReadDib(B, At + 28);
    if (!Image || Image->Width < W || Image->Height < H) return {};
    // The mask follows for masked lists (flag 1); it must cover the same grid to count.
    std::optional<TDib> Mask;
    // Must come after the image, whose End is where the mask starts. If it cannot be read, Mask
    // stays empty and the pictures keep the image's own alpha.
    if (*Flags & 1u) Mask = ReadDib(B, Image->End);
    if (Mask && (Mask->BitCount != 1 || Mask->Width < Image->Width || Mask->Height < Image->Height))
        Mask.reset();
    // Whole cells only; a strip left over at the right or bottom is ignored.
    const int Columns = Image->Width / W;
    const int Cells = Columns * (Image->Height / H);
    std::vector<TImageListPicture> Pictures;
    // The count in the header may exceed what the bitmap has room for, so the smaller number wins.
    for (int I = 0; I < std::min(N, Cells); ++I)
    {
        TImageListPicture P{W, H, {}};
        P.Pixels.reserve(static_cast<std::size_t>(W) * static_cast<std::size_t>(H));
        // Cells run left to right, then down. With 16 by 16 cells in a bitmap 64 wide there are 4
        // columns, and image 5 starts at Left 16, Top 16.
        const int Left = I % Columns * W, Top = I / Columns * H;
        for (int Y = 0; Y < H; ++Y)
            for (int X = 0; X < W; ++X)
            {
                std::uint32_t Pixel =
                    Image->Pixels[static_cast<std::size_t>(Top + Y) * static_cast<std::size_t>(Image->Width) +
                                  static_cast<std::size_t>(Left + X)];
                // A set mask bit means transparent, and the pixel loses its colour as well as its
                // alpha. The mask may be wider than the image, so its rows are stepped by its own
                // width.
                if (Mask &&
                    Mask->Bits[static_cast<std::size_t>(Top + Y) * static_cast<std::size_t>(Mask->Width) +
                               static_cast<std::size_t>(Left + X)])
                    Pixel = 0;
                P.Pixels.push_back(Pixel);
            }
        Pictures.push_back(std::move(P));
    }
    return Pictures;
}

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
    // Built on the first call and shared afterwards. Idents lets the colour just added be written
    // by name, such as clNone.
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
    // The base class goes first so that its own defined properties are kept. The bitmap passes
    // through as raw bytes, and an empty one is not stored.
    TComponent::DefineProperties(Filer);
    Filer.DefineProperty(
        "Bitmap", [this](TReader& Reader) { FBitmap = Reader.ReadBinary(); },
        [this](TWriter& Writer) { Writer.WriteBinary(FBitmap); }, !FBitmap.empty());
}

void TWICImage::DefineProperties(TFiler& Filer)
{
    TPersistent::DefineProperties(Filer);
    // Image data is kept exactly as read, in whatever format it has.
    Filer.DefineProperty(
        "Data", [this](TReader& Reader) { FData = Reader.ReadBinary(); },
        [this](TWriter& Writer) { Writer.WriteBinary(FData); }, !FData.empty());
}

const TPropertyTable& TImageCollectionSourceItem::Published()
{
    // Image is a nested object whose bytes come from its own DefineProperties.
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
    // The items are stored as a defined property, since the Published table lists only OnChange.
    FImages.DefineProperty(Filer, "Images");
}

// Finds the first item with exactly this name that has at least one source image; an item without
// sources is passed over even if the name fits. Only source 0 is used, and the result is empty
// when nothing matches.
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
    // Starts from the table of TCustomImageList, so size, colours and masking are published here
    // too.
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
    // Through the base call a virtual list also offers the Bitmap property, stored only when it
    // has bytes; its own items follow under Images.
    TCustomImageList::DefineProperties(Filer);
    FImages.DefineProperty(Filer, "Images");
}

} // namespace rtl
