#pragma once
// The package entry: the class registration that applications, tools and tests call before reading
// form files.
#include <span>

namespace korvane
{

// Registers every platform control class and TKorvane with the form reader. Safe to call again.
void RegisterPackageClasses();

// The palette bitmap resource TKORVANE: the bytes of a 24 x 24, 16-colour BMP file.
std::span<const unsigned char> PaletteBitmap();

} // namespace korvane
