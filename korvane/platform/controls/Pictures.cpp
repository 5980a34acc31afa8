/*
 * Carries picture bytes between form files and memory without decoding them, splitting off just
 * the leading class name on request.
 */
#include <korvane/platform/controls/Pictures.h>

#include <korvane/platform/components/Streaming.h>

namespace rtl
{

RTL_IMPLEMENT_ABSTRACT(TPicture, TPersistent)
RTL_IMPLEMENT_ABSTRACT(TIcon, TPersistent)

void TPicture::SetData(std::string Value)
{
    // Setting equal bytes does not fire OnChange.
    if (FData == Value) return;
    FData = std::move(Value);
    if (OnChange) OnChange();
}

std::string TPicture::GraphicClassName() const
{
    if (FData.empty()) return {};
    // The first byte is the name's length: 7 for "TBitmap", so at least 8 bytes are needed and the
    // graphic starts at offset 8. The unsigned cast keeps lengths above 127 from turning negative.
    const std::size_t Len = static_cast<unsigned char>(FData[0]);
    return Len + 1 <= FData.size() ? FData.substr(1, Len) : std::string();
}

std::string_view TPicture::GraphicBytes() const
{
    if (FData.empty()) return {};
    const std::size_t Len = static_cast<unsigned char>(FData[0]);
    // The view points into FData and goes stale once the data is replaced.
    return Len + 1 <= FData.size() ? std::string_view(FData).substr(Len + 1) : std::string_view();
}

void TPicture::DefineProperties(TFiler& Filer)
{
    TPersistent::DefineProperties(Filer);
    Filer.DefineProperty(
        "Data", [this](TReader& Reader) { SetData(Reader.ReadBinary()); },
        [this](TWriter& Writer) { Writer.WriteBinary(FData); }, !FData.empty());
}

void TIcon::DefineProperties(TFiler& Filer)
{
    TPersistent::DefineProperties(Filer);
    Filer.DefineProperty(
        "Data", [this](TReader& Reader) { FData = Reader.ReadBinary(); },
        [this](TWriter& Writer) { Writer.WriteBinary(FData); }, !FData.empty());
}

} // namespace rtl
