/*
 * Turns the values of fonts, brushes, pens and bitmaps into streamable properties and back. Two
 * constant tables pair colour and charset values with identifiers, and one pair of lookup
 * templates searches them in both directions; the Published tables hand those lookups to the
 * streaming code beside the getters and setters. The TFont setters defined here drop a value equal
 * to the current one and otherwise store it and call Changed, so listeners hear only of real
 * changes. A font keeps just its height, from which the point size is computed. Bitmap content is
 * one opaque byte string, streamed as a binary block.
 */
#include <korvane/platform/controls/Graphics.h>

#include <korvane/platform/components/Streaming.h>

#include <array>
#include <cstdint>
#include <limits>
#include <utility>

#include <korvane/platform/components/Properties.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace rtl
{

namespace
{
struct TNamedValue
{
    std::int64_t Value;
    const char* Name;
};

constexpr TNamedValue ColorNames[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
    {clHotLight, "clHotLight"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clMenuHighlight, "clMenuHighlight"},
    {clMenuBar, "clMenuBar"},
};

constexpr TNamedValue CharsetNames[] = {
    {0, "ANSI_CHARSET"},      {1, "DEFAULT_CHARSET"},    {2, "SYMBOL_CHARSET"},
    {77, "MAC_CHARSET"},      {128, "SHIFTJIS_CHARSET"}, {129, "HANGEUL_CHARSET"},
    {130, "JOHAB_CHARSET"},   {134, "GB2312_CHARSET"},   {136, "CHINESEBIG5_CHARSET"},
    {161, "GREEK_CHARSET"},   {162, "TURKISH_CHARSET"},  {163, "VIETNAMESE_CHARSET"},
    {177, "HEBREW_CHARSET"},  {178, "ARABIC_CHARSET"},   {186, "BALTIC_CHARSET"},
    {204, "RUSSIAN_CHARSET"}, {222, "THAI_CHARSET"},     {238, "EASTEUROPE_CHARSET"},
    {255, "OEM_CHARSET"},
};

// Linear search in which the first matching entry wins, so if two names ever shared a value, the
// earlier one would be written. Ident is left untouched when nothing matches, and the caller must
// look at the result first.
template <std::size_t N> bool ToIdent(const TNamedValue (&Table)[N], std::int64_t Value, std::string& Ident)
{
    for (const auto& Entry : Table)
        if (Entry.Value == Value)
        {
            Ident = Entry.Name;
            return true;
        }
    return false;
}

// The reverse search. SameText ignores case, so "CLRED" finds clRed. Value keeps its old content
// when the name is unknown.
template <std::size_t N>
bool FromIdent(const TNamedValue (&Table)[N], std::string_view Ident, std::int64_t& Value)
{
    for (const auto& Entry : Table)
        if (SameText(Entry.Name, Ident))
        {
            Value = Entry.Value;
            return true;
        }
    return false;
}

// These arrays carry no values beside the names, so a name's position is its only link to the
// value it stands for. Keep the order in step with the declared types.
constexpr const char* PitchNames[] = {"fpDefault", "fpVariable", "fpFixed"};
constexpr const char* StyleNames[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
} // namespace

bool ColorToIdent(std::int64_t Color, std::string& Ident)
{
    return ToIdent(ColorNames, Color, Ident);
}

bool IdentToColor(std::string_view Ident, std::int64_t& Color)
{
    return FromIdent(ColorNames, Ident, Color);
}

// A colour without a name comes back as its decimal number, so the result is never empty.
std::string ColorToString(TColor Color)
{
    std::string Ident;
    return ColorToIdent(Color, Ident) ? Ident : IntToStr(Color);
}

bool CharsetToIdent(std::int64_t Charset, std::string& Ident)
{
    return ToIdent(CharsetNames, Charset, Ident);
}

bool IdentToCharset(std::string_view Ident, std::int64_t& Charset)
{
    return FromIdent(CharsetNames, Ident, Charset);
}

// TBitmap takes the variant without a Published table; its content is streamed through
// DefineProperties instead.
RTL_IMPLEMENT_ABSTRACT_PUBLISHED(TFont, TPersistent)
RTL_IMPLEMENT_ABSTRACT_PUBLISHED(TBrush, TPersistent)
RTL_IMPLEMENT_ABSTRACT_PUBLISHED(TPen, TPersistent)
RTL_IMPLEMENT_ABSTRACT(TBitmap, TPersistent)

void TBitmap::SetData(std::string Value)
{
    // Setting identical bytes again returns before OnChange, which may be unset and is therefore
    // tested before the call.
    if (FData == Value) return;
    FData = std::move(Value);
    if (OnChange) OnChange();
}

// Returns the bytes behind a four-byte length prefix, or an empty view when the prefix is
// incomplete or promises more than is there. The bytes 02 00 00 00 41 42 43 give the two bytes 41
// 42; what follows the counted part is ignored. The view points into FData, so it must not be used
// after SetData replaces the content or the bitmap is destroyed.
std::string_view TBitmap::FileBytes() const
{
    if (FData.size() < 4) return {};
    std::uint32_t Size = 0;
    // The lowest byte comes first in the data, so the loop starts at the last one: 10 02 00 00
    // gives 0x0210, or 528. The cast keeps bytes from 0x80 up from being sign-extended where char
    // is signed.
    for (int I = 3; I >= 0; --I)
        Size = (Size << 8) | static_cast<unsigned char>(FData[static_cast<std::size_t>(I)]);
    // The subtraction cannot wrap, because shorter data has already returned above. Adding 4 to
    // Size instead could overflow for a huge prefix.
    if (Size > FData.size() - 4) return {};
    return std::string_view(FData).substr(4, Size);
}

void TBitmap::DefineProperties(TFiler& Filer)
{
    TPersistent::DefineProperties(Filer);
    // Reading goes through SetData and so fires OnChange when the bytes differ. The whole of FData
    // is written, prefix included, and the last argument leaves the block out for an empty bitmap.
    Filer.DefineProperty(
        "Data", [this](TReader& Reader) { SetData(Reader.ReadBinary()); },
        [this](TWriter& Writer) { Writer.WriteBinary(FData); }, !FData.empty());
}

namespace
{
constexpr const char* QualityNames[] = {"fqDefault",         "fqDraft",       "fqProof",
                                        "fqNonAntialiased",  "fqAntialiased", "fqClearType",
                                        "fqClearTypeNatural"};
} // namespace

const TPropertyTable& TFont::Published()
{
    // The classic order; Size is derived from Height and never written.
    static const TPropertyTable Table =
        TPropertyTable::Derive(TPersistent::Published())
            .Integer("Charset", &TFont::Charset, &TFont::SetCharset)
            .Idents("Charset", CharsetToIdent, IdentToCharset)
            .Integer("Color", &TFont::Color, &TFont::SetColor)
            .Idents("Color", ColorToIdent, IdentToColor)
            .Integer("Height", &TFont::Height, &TFont::SetHeight)
            .String("Name", &TFont::Name, &TFont::SetName)
            .Enum("Pitch", &TFont::Pitch, &TFont::SetPitch, PitchNames, 0)
            .Integer("Size", &TFont::Size, &TFont::SetSize)
            .StoredIf("Size", [](const TPersistent&) { return false; })
            .Set("Style", &TFont::Style, &TFont::SetStyle, StyleNames)
            .Integer("Orientation", &TFont::Orientation, &TFont::SetOrientation, 0)
            .Enum("Quality", &TFont::Quality, &TFont::SetQuality, QualityNames, 0);
    return Table;
}

// Copies every field before the single Changed call, so a listener never sees a half-copied font.
// Assigning a font to itself or to an equal one does nothing.
void TFont::Assign(const TFont& Other)
{
    if (SameAs(Other)) return;
    FName = Other.FName;
    FHeight = Other.FHeight;
    FColor = Other.FColor;
    FStyle = Other.FStyle;
    FCharset = Other.FCharset;
    FPitch = Other.FPitch;
    FQuality = Other.FQuality;
    FOrientation = Other.FOrientation;
    Changed();
}

// Must compare every field that Assign copies: a field left out here would make Assign skip fonts
// that differ only in it.
bool TFont::SameAs(const TFont& Other) const
{
    return FName == Other.FName && FHeight == Other.FHeight && FColor == Other.FColor &&
           FStyle == Other.FStyle && FCharset == Other.FCharset && FPitch == Other.FPitch &&
           FQuality == Other.FQuality && FOrientation == Other.FOrientation;
}

void TFont::SetName(const std::string& Value)
{
    if (FName == Value) return;
    FName = Value;
    Changed();
}

void TFont::SetHeight(int Value)
{
    if (FHeight == Value) return;
    FHeight = Value;
    Changed();
}

namespace
{
// The classic MulDiv: A * B / C over 64 bits, rounded half away from zero; -1 when the result does not
// fit in an int.
int MulDiv(std::int64_t A, std::int64_t B, std::int64_t C)
{
    // Widened operands keep the product exact for the font sizes passed in. Adding half the
    // divisor with the product's sign rounds away from zero: 10 * 72 / 96 is 7.5 and gives (720 +
    // 48) / 96 = 8, while -10 gives -8. C must be positive.
    const std::int64_t Product = A * B;
    const std::int64_t Quotient = (Product < 0 ? Product - C / 2 : Product + C / 2) / C;
    if (Quotient < std::numeric_limits<int>::min() || Quotient > std::numeric_limits<int>::max()) return -1;
    return static_cast<int>(Quotient);
}
} // namespace

// The sign is flipped, so a negative height yields a positive size. Widening before the negation
// keeps the smallest int from overflowing.
int TFont::Size() const
{
    // -11 pixels are 8 points.
    return MulDiv(-std::int64_t{FHeight}, 72, 96);
}

// Size 8 gives (768 + 36) / 72 = 11, stored as height -11, which Size reads back as 8. Several
// heights can share a size: -10 also reads as 8, yet setting 8 then moves it to -11. SetHeight
// does the comparison and the notification.
void TFont::SetSize(int Value)
{
    // Negated with the wrap of the classic integer arithmetic (MulDiv may give the int minimum).
    SetHeight(static_cast<int>(0u - static_cast<unsigned>(MulDiv(Value, 96, 72))));
}

void TFont::SetColor(TColor Value)
{
    if (FColor == Value) return;
    FColor = Value;
    Changed();
}

// Replaces the whole set at once, so adding one style means passing the current ones too.
void TFont::SetStyle(TFontStyles Value)
{
    if (FStyle == Value) return;
    FStyle = Value;
    Changed();
}

// Accepts numbers missing from CharsetNames; CharsetToIdent then returns false for them.
void TFont::SetCharset(int Value)
{
    if (FCharset == Value) return;
    FCharset = Value;
    Changed();
}

void TFont::SetPitch(TFontPitch Value)
{
    if (FPitch == Value) return;
    FPitch = Value;
    Changed();
}

// ---- brushes and pens ----

const TPropertyTable& TBrush::Published()
{
    // Built once, on the first call, and shared by all brushes. The colour lookups are the ones
    // TFont uses, so both accept the same names.
    static const TPropertyTable Table =
        TPropertyTable::Derive(TPersistent::Published())
            .Integer("Color", &TBrush::Color, &TBrush::Color, clWhite)
            .Idents("Color", ColorToIdent, IdentToColor)
            .Enum("Style", &TBrush::Style, &TBrush::Style, BrushStyleNames, 0);
    return Table;
}

const TPropertyTable& TPen::Published()
{
    static const TPropertyTable Table = TPropertyTable::Derive(TPersistent::Published())
                                            .Integer("Color", &TPen::Color, &TPen::Color, clBlack)
                                            .Idents("Color", ColorToIdent, IdentToColor)
                                            .Enum("Mode", &TPen::Mode, &TPen::Mode, PenModeNames, 4)
                                            .Enum("Style", &TPen::Style, &TPen::Style, PenStyleNames, 0)
                                            .Integer("Width", &TPen::Width, &TPen::Width, 1);
    return Table;
}

} // namespace rtl
