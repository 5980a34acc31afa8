#pragma once
// What a lossless read kept, by kind: gathered from TReadOptions::OnKept, for a caller that tells its
// user in a line or lists each thing with its line.
//   TKeptList Kept;
//   Options.KeepUnknown = true;
//   Options.OnKept = Kept.Collector();
//   auto Root = LoadFormFile("main.dfm", Options);
//   Kept.Count(TKeptKind::kkProperty); // the unknown properties kept as read
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include <korvane/platform/components/Streaming.h>

namespace rtl
{

enum class TKeptKind : std::uint8_t
{
    kkProperty,  // a property the object does not have, with its value
    kkClass,     // an object of a class that is not registered (perhaps read as a stand-in)
    kkReference, // a reference that cannot be resolved here: another form, a kept object, another class
    kkInherited, // an inherited object whose ancestor is not at hand
    kkInline,    // an inline frame whose form is not at hand
};
inline constexpr std::size_t KeptKindCount = 5;

// The kind of a thing the reader kept, from what it tells of it.
TKeptKind KeptKind(const TKeptReport& Kept);

class TKeptList
{
  public:
    // For TReadOptions::OnKept: adds each report to this list, which must outlive the read.
    std::function<void(const TKeptReport&)> Collector();
    void Add(const TKeptReport& Kept);
    const std::vector<TKeptReport>& Items() const { return FItems; }
    bool Empty() const { return FItems.empty(); }
    std::size_t Count(TKeptKind Kind) const { return FCounts[static_cast<std::size_t>(Kind)]; }

  private:
    std::vector<TKeptReport> FItems;
    std::array<std::size_t, KeptKindCount> FCounts{};
};

} // namespace rtl
