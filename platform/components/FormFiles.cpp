/*
 * Loads component trees from text form files and saves them back. Loading reads the file into one
 * string and hands it to ReadComponentText, with the path as the file name for error messages
 * unless the caller gave one. Saving writes the text to a temporary file beside the target and
 * renames it over the target at the end, so a failure before the rename leaves the old file as it
 * was.
 */
#include "platform/components/Streaming.h"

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

#include "platform/components/Properties.h"
#include "platform/components/StreamingDetail.h"
#include "platform/components/TextScanner.h"
#include "platform/runtime/SysUtils.h"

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
        // Info starts zeroed, so after a failed fstat the directory test is false and errno is
        // used; it is saved before close can change it.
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

std::unique_ptr<TComponent> LoadFormFile(const std::string& Path, const TReadOptions& Options)
{
    // The file's text is a temporary that lives until the end of this full expression, long enough
    // for the whole read.
    return ReadComponentText(ReadWholeFile(Path), WithFileName(Path, Options));
}

void LoadFormFile(const std::string& Path, TComponent& Root, const TReadOptions& Options)
{
    ReadComponentText(ReadWholeFile(Path), Root, WithFileName(Path, Options));
}

void SaveFormFile(const std::string& Path, TComponent& Root)
{
    // The text is made before a file is touched, so an exception here leaves no temporary file
    // behind.
    const std::string Text = WriteComponentText(Root);
    std::string Temp = Path + ".XXXXXX";
    int Fd = ::mkstemp(Temp.data());
    if (Fd < 0) throw EFCreateError("Cannot create file " + Path + ": " + std::strerror(errno));
    auto Fail = [&](const char* What)
    {
        std::string Reason = std::strerror(errno);
        ::close(Fd);
        ::unlink(Temp.c_str());
        throw EWriteError(std::string("Cannot ") + What + " " + Path + ": " + Reason);
    };
    // The new file keeps the old one's permissions, or gets the usual ones.
    struct stat Old
    {
    };
    mode_t Mode;
    if (::stat(Path.c_str(), &Old) == 0)
        Mode = Old.st_mode & 07777;
    else
    {
        // The mask can only be read by setting it, so it is put back at once; a mask of 022 gives
        // 0666 & ~022 = 0644.
        mode_t Mask = ::umask(0);
        ::umask(Mask);
        Mode = 0666 & ~Mask;
    }
    if (::fchmod(Fd, Mode) != 0) Fail("write");
    const char* P = Text.data();
    std::size_t Left = Text.size();
    while (Left > 0)
    {
        ssize_t N = ::write(Fd, P, Left);
        if (N < 0)
        {
            if (errno == EINTR) continue;
            Fail("write");
        }
        P += N;
        Left -= static_cast<std::size_t>(N);
    }
    // The data must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    if (::fsync(Fd) != 0) Fail("write");
    if (::close(Fd) != 0)
    {
        std::string Reason = std::strerror(errno);
        ::unlink(Temp.c_str());
        throw EWriteError("Cannot write " + Path + ": " + Reason);
    }
    if (::rename(Temp.c_str(), Path.c_str()) != 0)
    {
        std::string Reason = std::strerror(errno);
        ::unlink(Temp.c_str());
        throw EWriteError("Cannot replace " + Path + ": " + Reason);
    }
    // Make the rename itself durable.
    std::string Dir = Path.find('/') == std::string::npos ? "." : Path.substr(0, Path.rfind('/'));
    // For "/a.dfm" the part before the slash is empty, which means the root directory.
    if (Dir.empty()) Dir = "/";
    int DirFd = ::open(Dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (DirFd >= 0)
    {
        ::fsync(DirFd);
        ::close(DirFd);
    }
}

} // namespace rtl
