#pragma once
// What an edit would change, shown as diff shows it.
#include <string>
#include <string_view>

namespace korvane::tooling
{

// A unified diff of two texts, three lines of context, empty when they are equal.
std::string UnifiedDiff(std::string_view Old, std::string_view New, const std::string& OldName,
                        const std::string& NewName);

} // namespace korvane::tooling
