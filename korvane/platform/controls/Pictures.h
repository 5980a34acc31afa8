#pragma once
// Pictures as form files hold them, kept as their bytes; a backend that shows pictures decodes them.
#include <functional>
#include <string>
#include <string_view>

#include <korvane/platform/components/Classes.h>

namespace rtl
{

// A picture of any classic graphic class, kept as the defined property Data holds it: the class name
// as a short string (TBitmap, TPngImage, TJPEGImage, TIcon...), then that class's own bytes.
class TPicture : public TPersistent
{
    RTL_CLASS(TPicture)
  public:
    const std::string& Data() const { return FData; }
    void SetData(std::string Value);
    bool Empty() const { return FData.empty(); }
    // The graphic's class name, or empty.
    std::string GraphicClassName() const;
    // The graphic's own bytes (after the class name).
    std::string_view GraphicBytes() const;
    void DefineProperties(TFiler& Filer) override;

    std::function<void()> OnChange;

  private:
    std::string FData;
};

// A picture of the classic icon class, kept as the bytes of its defined property Data.
class TIcon : public TPersistent
{
    RTL_CLASS(TIcon)
  public:
    const std::string& Data() const { return FData; }
    void SetData(std::string Value) { FData = std::move(Value); }
    void DefineProperties(TFiler& Filer) override;

  private:
    std::string FData;
};

} // namespace rtl
