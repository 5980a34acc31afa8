#pragma once
// Colours and fonts as controls carry them. A colour is a 32-bit value: 0x00BBGGRR for a plain colour,
// or a system colour (high bit set, index in the low byte) that the window system resolves when drawing.
// Known colours read and write by name in form files: clBtnFace <-> -2147483633, clWhite <-> 16777215.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <korvane/platform/components/Classes.h>

namespace rtl
{

using TColor = std::int32_t;

constexpr TColor SystemColor(int Index)
{
    return static_cast<TColor>(0x80000000u | static_cast<std::uint32_t>(Index));
}

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

constexpr TColor clScrollBar = SystemColor(0);
constexpr TColor clBackground = SystemColor(1);
constexpr TColor clActiveCaption = SystemColor(2);
constexpr TColor clInactiveCaption = SystemColor(3);
constexpr TColor clMenu = SystemColor(4);
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowFrame = SystemColor(6);
constexpr TColor clMenuText = SystemColor(7);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clCaptionText = SystemColor(9);
constexpr TColor clActiveBorder = SystemColor(10);
constexpr TColor clInactiveBorder = SystemColor(11);
constexpr TColor clAppWorkSpace = SystemColor(12);
constexpr TColor clHighlight = SystemColor(13);
constexpr TColor clHighlightText = SystemColor(14);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16);
constexpr TColor clGrayText = SystemColor(17);
constexpr TColor clBtnText = SystemColor(18);
constexpr TColor clInactiveCaptionText = SystemColor(19);
constexpr TColor clBtnHighlight = SystemColor(20);
constexpr TColor cl3DDkShadow = SystemColor(21);
constexpr TColor cl3DLight = SystemColor(22);
constexpr TColor clInfoText = SystemColor(23);
constexpr TColor clInfoBk = SystemColor(24);
constexpr TColor clHotLight = SystemColor(26);
constexpr TColor clGradientActiveCaption = SystemColor(27);
constexpr TColor clGradientInactiveCaption = SystemColor(28);
constexpr TColor clMenuHighlight = SystemColor(29);
constexpr TColor clMenuBar = SystemColor(30);

// Name <-> colour for the colours that have names; false for the others.
bool ColorToIdent(std::int64_t Color, std::string& Ident);
bool IdentToColor(std::string_view Ident, std::int64_t& Color);
// The name, or the decimal value: ColorToString(clBtnFace) is "clBtnFace", ColorToString(0x123456) "1193046".
std::string ColorToString(TColor Color);

// Font charsets, also written by name (DEFAULT_CHARSET).
bool CharsetToIdent(std::int64_t Charset, std::string& Ident);
bool IdentToCharset(std::string_view Ident, std::int64_t& Charset);
constexpr int ANSI_CHARSET = 0;
constexpr int DEFAULT_CHARSET = 1;

enum class TFontPitch : std::uint8_t
{
    fpDefault,
    fpVariable,
    fpFixed
};

// Font styles as a bit set: bit i = element i of the names table.
using TFontStyles = std::uint8_t;
constexpr TFontStyles fsBold = 1 << 0;
constexpr TFontStyles fsItalic = 1 << 1;
constexpr TFontStyles fsUnderline = 1 << 2;
constexpr TFontStyles fsStrikeOut = 1 << 3;

// A control's font. Height is in pixels; negative heights are character heights (the classic -11 is
// 8 points at 96 dots an inch), positive ones cell heights. OnChange tells the control it belongs to.
class TFont : public TPersistent
{
    RTL_CLASS(TFont)
  public:
    static const TPropertyTable& Published();
    TFont() = default;
    TFont(const TFont& Other) : TPersistent() { Assign(Other); }
    TFont& operator=(const TFont& Other)
    {
        Assign(Other);
        return *this;
    }
    void Assign(const TFont& Other); // copies the attributes, not OnChange
    bool SameAs(const TFont& Other) const;

    const std::string& Name() const { return FName; }
    void SetName(const std::string& Value);
    int Height() const { return FHeight; }
    void SetHeight(int Value);
    int Size() const; // points at 96 dots an inch
    void SetSize(int Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles Value);
    int Charset() const { return FCharset; }
    void SetCharset(int Value);
    TFontPitch Pitch() const { return FPitch; }
    void SetPitch(TFontPitch Value);
    // Kept as read: how glyphs are smoothed and the angle of the text in tenths of a degree.
    int Quality() const { return FQuality; }
    void SetQuality(int Value)
    {
        if (FQuality == Value) return;
        FQuality = Value;
        Changed();
    }
    int Orientation() const { return FOrientation; }
    void SetOrientation(int Value)
    {
        if (FOrientation == Value) return;
        FOrientation = Value;
        Changed();
    }
    // Height of a line of text, as a group box reserves it for its caption: 13 for height -11.
    int TextHeight() const { return FHeight < 0 ? -FHeight + 2 : FHeight; }

    std::function<void()> OnChange;

  private:
    void Changed()
    {
        if (OnChange) OnChange();
    }
    std::string FName = "MS Sans Serif";
    int FHeight = -11;
    TColor FColor = clWindowText;
    int FCharset = DEFAULT_CHARSET;
    int FQuality = 0;
    int FOrientation = 0;
    TFontStyles FStyle = 0;
    TFontPitch FPitch = TFontPitch::fpDefault;
};

enum class TBrushStyle : std::uint8_t
{
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};
inline constexpr const char* BrushStyleNames[] = {"bsSolid",    "bsClear",     "bsHorizontal",
                                                  "bsVertical", "bsFDiagonal", "bsBDiagonal",
                                                  "bsCross",    "bsDiagCross"};
enum class TPenStyle : std::uint8_t
{
    psSolid,
    psDash,
    psDot,
    psDashDot,
    psDashDotDot,
    psClear,
    psInsideFrame,
    psUserStyle,
    psAlternate
};
inline constexpr const char* PenStyleNames[] = {"psSolid",       "psDash",       "psDot",
                                                "psDashDot",     "psDashDotDot", "psClear",
                                                "psInsideFrame", "psUserStyle",  "psAlternate"};
inline constexpr const char* PenModeNames[] = {
    "pmBlack",       "pmWhite",      "pmNop",         "pmNot",        "pmCopy",  "pmNotCopy",
    "pmMergePenNot", "pmMaskPenNot", "pmMergeNotPen", "pmMaskNotPen", "pmMerge", "pmNotMerge",
    "pmMask",        "pmNotMask",    "pmXor",         "pmNotXor"};

class TBrush : public TPersistent
{
    RTL_CLASS(TBrush)
  public:
    static const TPropertyTable& Published();
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;
};

class TPen : public TPersistent
{
    RTL_CLASS(TPen)
  public:
    static const TPropertyTable& Published();
    TColor Color = clBlack;
    int Mode = 4; // pmCopy
    TPenStyle Style = TPenStyle::psSolid;
    int Width = 1;
};

// A picture as the form file stores it: the defined property Data, whose bytes are the size of the
// bitmap file (four bytes, little-endian) followed by the file itself. Kept as bytes; a backend that shows
// pictures decodes them.
class TBitmap : public TPersistent
{
    RTL_CLASS(TBitmap)
  public:
    const std::string& Data() const { return FData; }
    void SetData(std::string Value);
    bool Empty() const { return FData.empty(); }
    // The bitmap file inside Data, or empty when Data does not hold one.
    std::string_view FileBytes() const;
    void DefineProperties(TFiler& Filer) override;

    std::function<void()> OnChange;

  private:
    std::string FData;
};

} // namespace rtl
