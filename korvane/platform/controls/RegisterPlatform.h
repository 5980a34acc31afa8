#pragma once
// Registers the platform's component classes (controls, forms, menus, actions) for the form reader.
// An explicit call: tools and tests call it once before reading forms; calling it again is harmless.
namespace rtl
{
void RegisterPlatformClasses();
}
