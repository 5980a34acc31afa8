#include <korvane/platform/components/Streaming.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <istream>
#include <limits>
#include <optional>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <korvane/platform/components/Properties.h>
#include <korvane/platform/components/Streaming_p.h>
#include <korvane/platform/components/TextScanner_p.h>
#include <korvane/platform/runtime/FileReplace.h>
#include <korvane/platform/runtime/Heap.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace rtl
{

using namespace streaming;

namespace
{
std::string SizeText(std::size_t Size)
{
    static const char* const Units[] = {"bytes", "KiB", "MiB", "GiB", "TiB"};
    std::size_t Unit = 0;
    while (Unit + 1 < std::size(Units) && Size >= 1024 && Size % 1024 == 0)
    {
        Size /= 1024;
        ++Unit;
    }
    return std::to_string(Size) + " " + Units[Unit];
}

[[noreturn]] void RefuseTooLarge(const std::string& Name, std::size_t MaxSize)
{
    throw EReadError(Name + ": the form file is larger than " + SizeText(MaxSize) +
                     " (set KORVANE_MAX_FORM_SIZE to raise the limit)");
}

std::size_t Limit(std::size_t MaxSize)
{
    return MaxSize ? MaxSize : DefaultMaxFormSize();
}

// Grows by doubling but never past the limit, so that the last step does not hold twice the limit.
void Append(std::string& Data, const char* Bytes, std::size_t N, std::size_t MaxSize)
{
    if (Data.size() + N > Data.capacity())
        Data.reserve(std::min(MaxSize, std::max(Data.size() + N, Data.capacity() * 2)));
    Data.append(Bytes, N);
}

// A directory opens as a file on some systems and reads as nothing: refused by name.
std::string ReadWholeFile(const std::string& Path, std::size_t MaxSize)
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
    MaxSize = Limit(MaxSize);
    if (S_ISREG(Info.st_mode) && static_cast<std::uintmax_t>(Info.st_size) > MaxSize)
    {
        ::close(Fd);
        RefuseTooLarge(Path, MaxSize);
    }
    // Up to Size bytes, 0 at the end; a failed read closes the file and is refused.
    auto ReadSome = [&](char* Into, std::size_t Size) -> std::size_t
    {
        while (true)
        {
            const ssize_t N = ::read(Fd, Into, Size);
            if (N >= 0) return static_cast<std::size_t>(N);
            if (errno == EINTR) continue;
            const int Error = errno;
            ::close(Fd);
            Refuse("read", Error);
        }
    };
    std::string Data;
    // The size a regular file claims is only a hint: what is read counts. It is read straight into place,
    // then whatever follows (a file that grew) through the buffer.
    if (S_ISREG(Info.st_mode) && Info.st_size > 0)
    {
        const std::size_t Size = std::min(MaxSize, static_cast<std::size_t>(Info.st_size));
        Data.reserve(Size);
        Prefault(Data.data(), Size); // the read would fault it in a page at a time
        Data.resize(Size);
        std::size_t Got = 0;
        while (Got < Data.size())
        {
            const std::size_t N = ReadSome(Data.data() + Got, Data.size() - Got);
            if (N == 0) break;
            Got += N;
        }
        const bool Short = Got < Data.size();
        Data.resize(Got);
        if (Short)
        {
            ::close(Fd);
            return Data;
        }
    }
    char Buffer[65536];
    while (true)
    {
        const std::size_t N = ReadSome(Buffer, sizeof Buffer);
        if (N == 0) break;
        if (Data.size() + N > MaxSize)
        {
            ::close(Fd);
            RefuseTooLarge(Path, MaxSize);
        }
        Append(Data, Buffer, N, MaxSize);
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

bool ParseFormSize(std::string_view Text, std::size_t& Size)
{
    std::size_t Value = 0;
    const char* End = Text.data() + Text.size();
    auto [Next, Error] = std::from_chars(Text.data(), End, Value);
    if (Error != std::errc() || Next == Text.data()) return false;
    std::string_view Suffix(Next, static_cast<std::size_t>(End - Next));
    unsigned Shift = 0;
    if (!Suffix.empty())
    {
        switch (Suffix[0] | 0x20)
        {
        case 'k':
            Shift = 10;
            break;
        case 'm':
            Shift = 20;
            break;
        case 'g':
            Shift = 30;
            break;
        default:
            return false;
        }
        Suffix.remove_prefix(1);
        if (Suffix != "" && Suffix != "B" && Suffix != "iB") return false;
    }
    if (Value == 0 || Value > (std::numeric_limits<std::size_t>::max() >> Shift)) return false;
    Size = Value << Shift;
    return true;
}

std::size_t DefaultMaxFormSize()
{
    const char* Text = std::getenv("KORVANE_MAX_FORM_SIZE");
    if (!Text || !*Text) return BuiltinMaxFormSize;
    std::size_t Size = 0;
    if (!ParseFormSize(Text, Size))
        throw EReadError(std::string("KORVANE_MAX_FORM_SIZE: '") + Text +
                         "' is not a size (a byte count, or with K, M or G: 512M)");
    return Size;
}

std::string ReadFormFileData(const std::string& Path, std::size_t MaxSize)
{
    return ReadWholeFile(Path, MaxSize);
}

std::string ReadFormData(std::istream& In, const std::string& Name, std::size_t MaxSize)
{
    MaxSize = Limit(MaxSize);
    std::string Data;
    char Buffer[65536];
    while (In)
    {
        In.read(Buffer, sizeof Buffer);
        const auto N = static_cast<std::size_t>(In.gcount());
        if (Data.size() + N > MaxSize) RefuseTooLarge(Name, MaxSize);
        Append(Data, Buffer, N, MaxSize);
    }
    if (In.bad()) throw EReadError("Cannot read " + Name);
    return Data;
}

// The bytes read are handed to the reader: a lossless read keeps them as the root's file.
namespace
{
// A large form is read with the heap grown ahead, as what it makes is some times its size. The file's own
// buffer stays apart, in a map of its own that the reader gives back as it parses. Past some tens of MiB
// the faults saved weigh less than what huge pages hold on to: the growing lists' old blocks, which would
// otherwise be maps of their own and go back to the system when freed.
std::size_t HeapToReserve(const std::string& Data)
{
    constexpr std::size_t From = std::size_t(1) << 20, Below = std::size_t(32) << 20;
    return Data.size() >= From && Data.size() < Below ? Data.size() * 8 : 0;
}
} // namespace

std::unique_ptr<TComponent> LoadFormFile(const std::string& Path, const TReadOptions& Options)
{
    auto Data = std::make_shared<std::string>(ReadWholeFile(Path, Options.MaxFileSize));
    THeapReserve Heap(HeapToReserve(*Data));
    return ReadComponentOwned(std::move(Data), WithFileName(Path, Options));
}

void LoadFormFile(const std::string& Path, TComponent& Root, const TReadOptions& Options)
{
    auto Data = std::make_shared<std::string>(ReadWholeFile(Path, Options.MaxFileSize));
    THeapReserve Heap(HeapToReserve(*Data));
    ReadComponentOwned(std::move(Data), Root, WithFileName(Path, Options));
}

void SaveFormFile(const std::string& Path, TComponent& Root)
{
    // The text first: a writer that fails leaves the file system untouched.
    ReplaceFileContents(Path, WriteComponentText(Root));
}

} // namespace rtl
