// Feeds arbitrary bytes to the form reader with every class registered (the platform's, TKorvane with
// its rule lines, and the sample classes with collections and binary data): any input must end in a
// form or in an EReadError, never in a crash, a hang or a leak. A form that reads must also write and
// read back, and its second writing read back must write the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "tests/platform/components/StreamingFixtures.h"
#include <korvane/package/Package.h>
#include <korvane/platform/components/Streaming.h>

namespace
{
[[noreturn]] void Fail(const char* What, const std::string& Written)
{
    std::fprintf(stderr, "fuzz_formreader: %s\n%s\n", What, Written.c_str());
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    static const bool Registered =
        (rtl::test::RegisterSampleClasses(), korvane::RegisterPackageClasses(), true);
    (void)Registered;
    std::string_view Text(reinterpret_cast<const char*>(Data), Size);
    rtl::TReadOptions Options;
    Options.OnUnknownMethod = [](const std::string& Name) { return Name.size() % 2 == 0; };
    std::unique_ptr<rtl::TComponent> Root;
    try
    {
        Root = rtl::ReadComponentText(Text, Options);
    }
    catch (const rtl::EReadError&)
    {
    }
    if (Root)
    {
        // Once a form has read, its writing must read back and write the same again.
        std::string Written;
        try
        {
            Written = rtl::WriteComponentText(*Root);
            // The first reading may place what the file leaves open (the tab position of a child whose
            // class does not publish TabOrder), so the second writing is the one that must hold.
            std::unique_ptr<rtl::TComponent> Again = rtl::ReadComponentText(Written, Options);
            const std::string Second = rtl::WriteComponentText(*Again);
            Written = Second;
            std::unique_ptr<rtl::TComponent> Third = rtl::ReadComponentText(Second, Options);
            if (const std::string Last = rtl::WriteComponentText(*Third); Last != Second)
                Fail("the third writing differs", Second + "\n----\n" + Last);
        }
        catch (const rtl::Exception& E)
        {
            Fail(E.Message().c_str(), Written);
        }
    }
    // Filling a supplied root must leave it as it was on error.
    rtl::test::TSampleRoot Supplied(nullptr);
    try
    {
        rtl::ReadComponentText(Text, Supplied, Options);
    }
    catch (const rtl::EReadError&)
    {
        if (Supplied.ComponentCount() != 0) Fail("a failed read left components in the supplied root", "");
    }
    return 0;
}
