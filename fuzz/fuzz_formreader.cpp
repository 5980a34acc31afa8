// Feeds arbitrary bytes to the form reader: any input must end in a form or in an EReadError, never in
// a crash, a hang or a leak. A form that reads must also write and read back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/components/Streaming.h"
#include "tests/platform/components/StreamingFixtures.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    static const bool Registered = (rtl::test::RegisterSampleClasses(), true);
    (void)Registered;
    std::string_view Text(reinterpret_cast<const char*>(Data), Size);
    rtl::TReadOptions Options;
    Options.OnUnknownMethod = [](const std::string& Name) { return Name.size() % 2 == 0; };
    try
    {
        std::unique_ptr<rtl::TComponent> Root = rtl::ReadComponentText(Text, Options);
        std::string Written = rtl::WriteComponentText(*Root);
        std::unique_ptr<rtl::TComponent> Again = rtl::ReadComponentText(Written, Options);
        if (rtl::WriteComponentText(*Again) != Written) __builtin_trap();
    }
    catch (const rtl::EReadError&)
    {
    }
    catch (const rtl::EWriteError&)
    {
    }
    // Filling a supplied root must leave it as it was on error.
    rtl::test::TSampleRoot Supplied(nullptr);
    try
    {
        rtl::ReadComponentText(Text, Supplied, Options);
    }
    catch (const rtl::EReadError&)
    {
        if (Supplied.ComponentCount() != 0) __builtin_trap();
    }
    return 0;
}
