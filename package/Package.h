#pragma once
// The package entry: the class registration that applications, tools and tests call before reading
// form files.

namespace korvane
{

// Registers every platform control class and TKorvane with the form reader. Safe to call again.
void RegisterPackageClasses();

} // namespace korvane
