#pragma once
// Pictures for the palette's standard classes: 24x24 glyphs drawn in code, one a kind of control (an
// edit is a box with a caret, a button a raised box, a label an "A" ...), as 24-bit BMP file bytes.
#include <string>

#include <korvane/platform/components/Classes.h>

namespace rtl
{

constexpr int PaletteGlyphSize = 24;

// The glyph of a class the platform registers, or empty for one it has no picture for.
std::string StandardPaletteBitmap(const TClassInfo& Class);

} // namespace rtl
