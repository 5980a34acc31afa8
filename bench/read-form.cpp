// Reads a form file into components and frees them, nothing else: the whole-process figure that
// bench/side-by-side.sh sets beside the classic reader (bench/classic-reader).
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include <korvane/package/Package.h>
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/Backend.h>

int main(int argc, char** argv)
{
    // --keep reads as the tools do, keeping what the platform does not model (TReadOptions::KeepUnknown).
    const bool Keep = argc == 3 && std::string(argv[1]) == "--keep";
    if (argc != 2 && !Keep)
    {
        std::fprintf(stderr, "usage: read-form [--keep] FORM\n");
        return 2;
    }
    try
    {
        rtl::SetBackend(nullptr);
        korvane::RegisterPackageClasses();
        rtl::TReadOptions Options;
        Options.OnUnknownMethod = [](const std::string&) { return true; };
        Options.KeepUnknown = Keep;
        std::unique_ptr<rtl::TComponent> Root = rtl::LoadFormFile(argv[argc - 1], Options);
        std::printf("%d components\n", Root->ComponentCount() + 1);
    }
    catch (const std::exception& Error)
    {
        std::fprintf(stderr, "read-form: %s\n", Error.what());
        return 1;
    }
    return 0;
}
