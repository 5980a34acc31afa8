#include <korvane/platform/components/Streaming.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <korvane/platform/components/Properties.h>
#include <korvane/platform/components/Streaming_p.h>
#include <korvane/platform/components/TextScanner_p.h>
#include <korvane/platform/runtime/FileReplace.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace rtl
{

using namespace streaming;

namespace
{
// A directory opens as a file on some systems and reads as nothing: refused by name.
std::string ReadWholeFile(const std::string& Path)
{
    auto Refuse = [&](const char* What, int Error)
    { throw EReadError(std::string("Cannot ") + What + " file '" + Path + "': " + std::strerror(Error)); };
    int Fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0) Refuse("open", errno);
    struct stat Info
    {
    };
    if (::fstat(Fd, &Info) != 0 || S_ISDIR(Info.st_mode))
    {
        int Error = S_ISDIR(Info.st_mode) ? EISDIR : errno;
        ::close(Fd);
        Refuse("open", Error);
    }
    std::string Data;
    char Buffer[65536];
    while (true)
    {
        ssize_t N = ::read(Fd, Buffer, sizeof Buffer);
        if (N == 0) break;
        if (N < 0)
        {
            if (errno == EINTR) continue;
            int Error = errno;
            ::close(Fd);
            Refuse("read", Error);
        }
        Data.append(Buffer, static_cast<std::size_t>(N));
    }
    ::close(Fd);
    return Data;
}
TReadOptions WithFileName(const std::string& Path, const TReadOptions& Options)
{
    TReadOptions O = Options;
    if (O.FileName.empty()) O.FileName = Path;
    return O;
}
} // namespace

std::string ReadFormFileData(const std::string& Path)
{
    return ReadWholeFile(Path);
}

std::unique_ptr<TComponent> LoadFormFile(const std::string& Path, const TReadOptions& Options)
{
    return ReadComponentText(ReadWholeFile(Path), WithFileName(Path, Options));
}

void LoadFormFile(const std::string& Path, TComponent& Root, const TReadOptions& Options)
{
    ReadComponentText(ReadWholeFile(Path), Root, WithFileName(Path, Options));
}

void SaveFormFile(const std::string& Path, TComponent& Root)
{
    // The text first: a writer that fails leaves the file system untouched.
    ReplaceFileContents(Path, WriteComponentText(Root));
}

} // namespace rtl
