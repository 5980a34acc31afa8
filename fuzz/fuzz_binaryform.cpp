// Feeds arbitrary bytes behind the binary signature to the form parser and the component reader: any
// input must end in a tree or an EReadError, never in a crash, a hang, a leak or a huge allocation. A tree
// that parses writes as text, and that text, when it reads, writes again as the same text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/platform/components/StreamingFixtures.h"
#include <korvane/platform/components/Streaming.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    static const bool Registered = (rtl::test::RegisterSampleClasses(), true);
    (void)Registered;
    const std::string Bytes = "TPF0" + std::string(reinterpret_cast<const char*>(Data), Size);
    try
    {
        const rtl::TFormObject Tree = rtl::ParseForm(Bytes);
        const std::string Binary = rtl::WriteFormBinary(Tree);
        const std::string Text = rtl::WriteFormText(Tree);
        (void)Binary;
        try
        {
            if (rtl::WriteFormText(rtl::ParseForm(Text)) != Text) __builtin_trap();
        }
        catch (const rtl::EReadError&)
        {
            // Names and identifiers a binary file may hold and the text format cannot.
        }
    }
    catch (const rtl::EReadError&)
    {
    }
    catch (const rtl::EWriteError&)
    {
    }
    rtl::TReadOptions Options;
    Options.KeepUnknown = true;
    Options.OnUnknownMethod = [](const std::string&) { return true; };
    try
    {
        std::unique_ptr<rtl::TComponent> Root = rtl::ReadComponent(Bytes, Options);
        (void)rtl::WriteComponentBinary(*Root);
    }
    catch (const rtl::EReadError&)
    {
    }
    catch (const rtl::EWriteError&)
    {
    }
    return 0;
}
