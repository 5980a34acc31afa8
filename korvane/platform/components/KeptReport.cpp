#include <korvane/platform/components/KeptReport.h>

#include <string_view>

namespace rtl
{

// The reader's words for what it kept (FormReader.cpp); a test reads one of each and pins them.
TKeptKind KeptKind(const TKeptReport& Kept)
{
    const std::string_view What = Kept.What;
    if (What.starts_with("object of unknown class")) return TKeptKind::kkClass;
    if (What.starts_with("reference to")) return TKeptKind::kkReference;
    if (What.starts_with("inherited object")) return TKeptKind::kkInherited;
    if (What.starts_with("inline object")) return TKeptKind::kkInline;
    return TKeptKind::kkProperty;
}

std::function<void(const TKeptReport&)> TKeptList::Collector()
{
    return [this](const TKeptReport& Kept) { Add(Kept); };
}

void TKeptList::Add(const TKeptReport& Kept)
{
    FItems.push_back(Kept);
    ++FCounts[static_cast<std::size_t>(KeptKind(Kept))];
}

} // namespace rtl
