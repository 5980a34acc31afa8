#include "apps/korvane/Common.h"

#include <iostream>

namespace korvane::tool
{

std::unique_ptr<rtl::TComponent> LoadForm(const std::string& Path, TLoadMode Mode,
                                          const std::vector<std::string>& Ancestors)
{
    return tooling::LoadForm(Path, Mode, Ancestors, std::cin,
                             [](const std::string& Kept) { std::cerr << "korvane: " << Kept << "\n"; });
}

std::unique_ptr<rtl::TComponent> LoadForm(const std::string& Path, bool SkipUnknown)
{
    return LoadForm(Path, SkipUnknown ? TLoadMode::lmSkipUnknown : TLoadMode::lmStrict);
}

} // namespace korvane::tool
