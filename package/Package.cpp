#include "package/Package.h"

#include "platform/RegisterPlatform.h"
#include "validation/Korvane.h"

namespace korvane
{

void RegisterPackageClasses()
{
    rtl::RegisterPlatformClasses();
    RegisterValidationClasses();
}

} // namespace korvane
