/*
 * Joins platform and validation class registration in one call, and hands out the palette bytes as
 * a view, not a copy.
 */
#include "package/Package.h"

#include "package/resources/TKORVANEBitmap.h"
#include "platform/controls/RegisterPlatform.h"
#include "validation/Korvane.h"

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
