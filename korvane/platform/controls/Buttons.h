#pragma once
// The bitmap button: a button with a kind that gives it a standard modal result, and a glyph.
#include <korvane/platform/controls/StdCtrls.h>

namespace rtl
{

enum class TBitBtnKind : std::uint8_t
{
    bkCustom,
    bkOK,
    bkCancel,
    bkHelp,
    bkYes,
    bkNo,
    bkClose,
    bkAbort,
    bkRetry,
    bkIgnore,
    bkAll
};
inline constexpr const char* BitBtnKindNames[] = {"bkCustom", "bkOK",     "bkCancel", "bkHelp",
                                                  "bkYes",    "bkNo",     "bkClose",  "bkAbort",
                                                  "bkRetry",  "bkIgnore", "bkAll"};

enum class TButtonLayout : std::uint8_t
{
    blGlyphLeft,
    blGlyphRight,
    blGlyphTop,
    blGlyphBottom
};
inline constexpr const char* ButtonLayoutNames[] = {"blGlyphLeft", "blGlyphRight", "blGlyphTop",
                                                    "blGlyphBottom"};

// How a bitmap button draws: it hides the push button's Style of the same name.
enum class TBitBtnStyle : std::uint8_t
{
    bsAutoDetect,
    bsWin31,
    bsNew
};
inline constexpr const char* BitBtnStyleNames[] = {"bsAutoDetect", "bsWin31", "bsNew"};

class TBitBtn : public TButton
{
    RTL_CLASS(TBitBtn)
  public:
    explicit TBitBtn(TComponent* Owner);
    TBitBtnStyle BitBtnStyle = TBitBtnStyle::bsAutoDetect;
    static const TPropertyTable& Published();
    TBitBtnKind Kind() const { return FKind; }
    // Outside loading a kind also sets its modal result (bkOK: mrOk, bkCancel: mrCancel...).
    void SetKind(TBitBtnKind Value);
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout Value);
    int Spacing() const { return FSpacing; }
    void SetSpacing(int Value) { FSpacing = Value; }
    int Margin() const { return FMargin; }
    void SetMargin(int Value) { FMargin = Value; }
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int Value);
    // The picture beside the caption (NumGlyphs pictures side by side: up, disabled, down...).
    TBitmap& Glyph() { return FGlyph; }
    const TBitmap& Glyph() const { return FGlyph; }

  private:
    TBitmap FGlyph;
    TBitBtnKind FKind = TBitBtnKind::bkCustom;
    TButtonLayout FLayout = TButtonLayout::blGlyphLeft;
    int FSpacing = 4;
    int FMargin = -1;
    int FNumGlyphs = 1;
};

} // namespace rtl
