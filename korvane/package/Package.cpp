/*
 * Registers the platform classes and then the validation classes, and hands out the palette bitmap
 * as a view without ownership.
 */
#include <korvane/package/Package.h>

#include <korvane/package/resources/TKORVANEBitmap.h>
#include <korvane/platform/controls/RegisterPlatform.h>
#include <korvane/validation/Korvane.h>

namespace korvane
{

void RegisterPackageClasses()
{
    rtl::RegisterPlatformClasses();
    RegisterValidationClasses();
}

std::span<const unsigned char> PaletteBitmap()
{
    return TKORVANEBitmap;
}

} // namespace korvane
