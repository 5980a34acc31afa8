// The tool's job end to end on arbitrary bytes: read them as a form file, validate with every
// TKorvane the form owns under each threshold, then write the form, read that text back and write
// it again. Bad input may only end in an rtl::Exception while reading; once a form has read,
// validating, writing and reading its own writing must all succeed and the two writings agree.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <korvane/package/Package.h>
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/Backend.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/runtime/DateUtils.h>
#include <korvane/validation/Korvane.h>

namespace
{

[[noreturn]] void Fail(const char* Stage, const std::string& What)
{
    std::fprintf(stderr, "fuzz_validate: %s: %s\n", Stage, What.c_str());
    std::abort();
}

rtl::TReadOptions MakeOptions()
{
    rtl::TReadOptions Options;
    Options.OnUnknownMethod = [](const std::string&) { return true; };
    Options.OnUnknownRootClass = [](const std::string&) -> const rtl::TClassInfo*
    { return &rtl::TForm::StaticClass(); };
    return Options;
}

// KORVANE_FUZZ_VERBOSE=1 prints why an input did not read and what each run showed, to judge seeds.
const bool Verbose = std::getenv("KORVANE_FUZZ_VERBOSE") != nullptr;

bool Setup()
{
    korvane::RegisterPackageClasses();
    // 2026-03-15 10:30, so that Today and Now in rules give the same answer on every run.
    rtl::SetClock([] { return rtl::EncodeDate(2026, 3, 15) + rtl::EncodeTime(10, 30, 0, 0); });
    return true;
}

// Runs Stage, turning any escaping exception into a finding.
template <typename F> auto Guarded(const char* Stage, F&& Body)
{
    try
    {
        return Body();
    }
    catch (const std::exception& E)
    {
        Fail(Stage, E.what());
    }
    catch (...)
    {
        Fail(Stage, "an exception that is not a std::exception");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    static const bool Ready = Setup();
    (void)Ready;
    const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
    const rtl::TReadOptions Options = MakeOptions();
    rtl::THeadlessBackend* Backend = rtl::HeadlessBackend();
    if (!Backend) Fail("setup", "the headless backend is not active");

    std::unique_ptr<rtl::TComponent> Root;
    try
    {
        Root = rtl::ReadComponentText(Text, Options);
    }
    catch (const rtl::Exception& E)
    {
        if (Verbose) std::fprintf(stderr, "not read: %s\n", E.Message().c_str());
        return 0;
    }
    catch (const std::exception& E)
    {
        Fail("read", E.what());
    }
    if (!Root) Fail("read", "no root and no exception");

    std::vector<korvane::TKorvane*> Validators;
    for (int I = 0; I < Root->ComponentCount(); ++I)
        if (auto* K = dynamic_cast<korvane::TKorvane*>(Root->Components(I))) Validators.push_back(K);

    for (korvane::TKorvane* K : Validators)
        for (korvane::TSeverity Threshold :
             {korvane::TSeverity::svNone, korvane::TSeverity::svWarning, korvane::TSeverity::svError})
        {
            Backend->ClearTranscript();
            const bool Passed = Guarded("validate", [&] { return K->Validate(Threshold); });
            // Every entry of a run is shown in a message box, so a run with entries shows at least one.
            if (K->ErrorList().Count() > 0 && Backend->Transcript().empty())
                Fail("validate", "error entries without a message box");
            if (Verbose)
            {
                std::fprintf(stderr, "%s threshold %d: %s\n", K->Name().c_str(), static_cast<int>(Threshold),
                             Passed ? "passed" : "failed");
                for (const rtl::TMessageRecord& Message : Backend->Transcript())
                    std::fprintf(stderr, "  %s\n", Message.Text.c_str());
            }
        }
    Backend->ClearTranscript();

    const std::string First = Guarded("write", [&] { return rtl::WriteComponentText(*Root); });
    std::unique_ptr<rtl::TComponent> Again =
        Guarded("read back", [&] { return rtl::ReadComponentText(First, Options); });
    const std::string Second = Guarded("write again", [&] { return rtl::WriteComponentText(*Again); });
    if (Second != First) Fail("round trip", "the second writing differs:\n" + First + "\n----\n" + Second);
    return 0;
}
