#pragma once
// The value list editor: a two-column grid of Name=Value lines (Strings), with titled columns.
#include <korvane/platform/controls/Grids.h>
#include <korvane/platform/runtime/Lists.h>

namespace rtl
{

using TKeyOptions = std::uint8_t;
inline constexpr const char* KeyOptionNames[] = {"keyEdit", "keyAdd", "keyDelete", "keyUnique"};
using TDisplayOptions = std::uint8_t;
inline constexpr const char* DisplayOptionNames[] = {"doColumnTitles", "doAutoColResize", "doKeyColFixed"};

class TValueListEditor : public TCustomGrid
{
    RTL_CLASS(TValueListEditor)
  public:
    explicit TValueListEditor(TComponent* Owner);
    static const TPropertyTable& Published();
    TStringList& Strings() { return FStrings; }
    TStringList& TitleCaptions() { return FTitleCaptions; }
    // The value of the first line whose name is Key, or empty.
    std::string Values(const std::string& Key) const;

    TDisplayOptions DisplayOptions = 0x7;
    TKeyOptions KeyOptions = 0;
    TNotifyEvent OnStringsChange;
    TNotifyEvent OnValidate;

  protected:
    void SizeChanged() override {}

  private:
    TStringList FStrings;
    TStringList FTitleCaptions;
};

} // namespace rtl
