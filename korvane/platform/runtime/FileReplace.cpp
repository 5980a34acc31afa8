#include <korvane/platform/runtime/FileReplace.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <random>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <korvane/platform/runtime/Exceptions.h>

namespace rtl
{

namespace
{

constexpr std::string_view LeftoverInfix = ".~save-";
constexpr std::size_t LeftoverRandom = 6;
constexpr int MaxLinkHops = 40; // as the system's own limit

TFileCalls SystemCalls()
{
    TFileCalls C;
    C.Open = [](const char* Path, int Flags, mode_t Mode) { return ::open(Path, Flags, Mode); };
    C.Write = [](int Fd, const void* Data, std::size_t Size) { return ::write(Fd, Data, Size); };
    C.Fsync = [](int Fd) { return ::fsync(Fd); };
    C.Fchmod = [](int Fd, mode_t Mode) { return ::fchmod(Fd, Mode); };
    C.LinkAt = [](int OldDir, const char* Old, int NewDir, const char* New, int Flags)
    { return ::linkat(OldDir, Old, NewDir, New, Flags); };
    C.Rename = [](const char* Old, const char* New) { return ::rename(Old, New); };
    C.Unlink = [](const char* Path) { return ::unlink(Path); };
    C.Close = [](int Fd) { return ::close(Fd); };
    return C;
}

template <class E> [[noreturn]] void Raise(const char* What, const std::string& Path, int Error)
{
    throw E(std::string("Cannot ") + What + " file '" + Path + "': " + std::strerror(Error));
}

std::string DirOf(const std::string& Path)
{
    const std::size_t Slash = Path.rfind('/');
    if (Slash == std::string::npos) return ".";
    return Slash == 0 ? "/" : Path.substr(0, Slash);
}

std::string BaseOf(const std::string& Path)
{
    const std::size_t Slash = Path.rfind('/');
    return Slash == std::string::npos ? Path : Path.substr(Slash + 1);
}

// Follows the symbolic links at the end of Path; a dangling link gives the path it points to.
std::string FollowLinks(const std::string& Path)
{
    std::string Current = Path;
    for (int Hops = 0;; ++Hops)
    {
        struct stat Info
        {
        };
        if (::lstat(Current.c_str(), &Info) != 0 || !S_ISLNK(Info.st_mode)) return Current;
        if (Hops == MaxLinkHops) Raise<EFCreateError>("create", Path, ELOOP);
        char Buffer[PATH_MAX];
        const ssize_t Length = ::readlink(Current.c_str(), Buffer, sizeof Buffer);
        if (Length < 0) Raise<EFCreateError>("create", Path, errno);
        const std::string Target(Buffer, static_cast<std::size_t>(Length));
        Current = Target.starts_with('/') ? Target : DirOf(Current) + "/" + Target;
    }
}

// Why the effective user may not write Path (Access is W_OK, or W_OK | X_OK for a directory), or 0.
// A mode without any write bit is read-only to everyone, the superuser included.
int WriteRefusal(const std::string& Path, const struct stat& Info, int Access)
{
    if ((Info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
    if (::faccessat(AT_FDCWD, Path.c_str(), Access, AT_EACCESS) != 0) return errno;
    return 0;
}

std::string LeftoverName(const std::string& Base)
{
    static const char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 Random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> Pick(0, sizeof Letters - 2);
    std::string Name = "." + Base + std::string(LeftoverInfix);
    for (std::size_t I = 0; I < LeftoverRandom; ++I)
        Name += Letters[Pick(Random)];
    return Name;
}

// What a save of the same file left when it was killed between naming its file and the rename.
void RemoveLeftovers(const std::string& Dir, const std::string& Base)
{
    DIR* Listing = ::opendir(Dir.c_str());
    if (!Listing) return;
    while (const dirent* Entry = ::readdir(Listing))
        if (IsSaveLeftover(Entry->d_name, Base)) FileCalls().Unlink((Dir + "/" + Entry->d_name).c_str());
    ::closedir(Listing);
}

void WriteAll(int Fd, std::string_view Bytes, const std::string& Path)
{
    TFileCalls& Calls = FileCalls();
    while (!Bytes.empty())
    {
        const ssize_t N = Calls.Write(Fd, Bytes.data(), Bytes.size());
        if (N < 0 && errno == EINTR) continue;
        if (N <= 0) Raise<EWriteError>("write", Path, N < 0 ? errno : EIO);
        Bytes.remove_prefix(static_cast<std::size_t>(N));
    }
}

// Devices and pipes cannot be replaced; they are written as they are.
void WriteInPlace(const std::string& Path, const std::string& Target, const struct stat& Info,
                  std::string_view Bytes)
{
    TFileCalls& Calls = FileCalls();
    if (const int Refusal = WriteRefusal(Target, Info, W_OK)) Raise<EFCreateError>("create", Path, Refusal);
    const int Fd = Calls.Open(Target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC, 0);
    if (Fd < 0) Raise<EFCreateError>("create", Path, errno);
    try
    {
        WriteAll(Fd, Bytes, Path);
    }
    catch (...)
    {
        Calls.Close(Fd);
        throw;
    }
    if (Calls.Close(Fd) != 0) Raise<EWriteError>("write", Path, errno);
}

// The new file while it is written: unnamed, or under a leftover name that a later save removes.
class TTempFile
{
  public:
    TTempFile(const std::string& Dir, const std::string& Base, const std::string& Path, bool Unnamed)
        : FDir(Dir), FBase(Base), FPath(Path)
    {
        TFileCalls& Calls = FileCalls();
        if (Unnamed)
        {
            FFd = Calls.Open(Dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
            if (FFd >= 0) return;
            // No unnamed files on this system or file system: fall back to a named one.
            if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
                Raise<EFCreateError>("create", Path, errno);
        }
        for (int Attempt = 0; FFd < 0; ++Attempt)
        {
            FName = Dir + "/" + LeftoverName(Base);
            FFd = Calls.Open(FName.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
            if (FFd < 0 && (errno != EEXIST || Attempt == 100)) Raise<EFCreateError>("create", Path, errno);
        }
    }
    ~TTempFile()
    {
        if (FFd >= 0) FileCalls().Close(FFd);
        if (!FName.empty()) FileCalls().Unlink(FName.c_str());
    }
    TTempFile(const TTempFile&) = delete;
    TTempFile& operator=(const TTempFile&) = delete;

    int Fd() const { return FFd; }

    // Gives an unnamed file its leftover name. False when the system cannot link it in.
    bool Name()
    {
        if (!FName.empty()) return true;
        TFileCalls& Calls = FileCalls();
        const std::string ProcPath = "/proc/self/fd/" + std::to_string(FFd);
        for (int Attempt = 0; Attempt < 100; ++Attempt)
        {
            const std::string Name = FDir + "/" + LeftoverName(FBase);
            // Linking by descriptor needs a privilege; through /proc it needs /proc.
            if (Calls.LinkAt(FFd, "", AT_FDCWD, Name.c_str(), AT_EMPTY_PATH) == 0 ||
                (errno != EEXIST &&
                 Calls.LinkAt(AT_FDCWD, ProcPath.c_str(), AT_FDCWD, Name.c_str(), AT_SYMLINK_FOLLOW) == 0))
            {
                FName = Name;
                return true;
            }
            if (errno != EEXIST) return false;
        }
        return false;
    }

    void Close()
    {
        const int Fd = FFd;
        FFd = -1;
        if (FileCalls().Close(Fd) != 0) Raise<EWriteError>("write", FPath, errno);
    }

    void RenameOver(const std::string& Target)
    {
        if (FileCalls().Rename(FName.c_str(), Target.c_str()) != 0)
            Raise<EWriteError>("replace", FPath, errno);
        FName.clear();
    }

  private:
    std::string FDir;
    std::string FBase;
    std::string FPath;
    std::string FName; // empty while unnamed, and once renamed
    int FFd = -1;
};

// One attempt: false when an unnamed file could not be linked in, so that a named one is tried.
bool WriteAndRename(const std::string& Path, const std::string& Target, const struct stat* Old,
                    std::string_view Bytes, bool Unnamed)
{
    TFileCalls& Calls = FileCalls();
    const std::string Dir = DirOf(Target);
    TTempFile Temp(Dir, BaseOf(Target), Path, Unnamed);
    if (Old)
    {
        // Keeping the owner needs a privilege the process may lack; the permission bits come after,
        // since a change of owner clears the set-id bits.
        if (Old->st_uid != ::geteuid() || Old->st_gid != ::getegid())
            (void)::fchown(Temp.Fd(), Old->st_uid, Old->st_gid);
        if (Calls.Fchmod(Temp.Fd(), Old->st_mode & 07777) != 0) Raise<EWriteError>("write", Path, errno);
    }
    WriteAll(Temp.Fd(), Bytes, Path);
    if (Calls.Fsync(Temp.Fd()) != 0) Raise<EWriteError>("write", Path, errno);
    if (!Temp.Name()) return false;
    Temp.Close();
    Temp.RenameOver(Target);
    // Makes the rename itself durable; the new file is in place whatever this says.
    const int DirFd = Calls.Open(Dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (DirFd >= 0)
    {
        Calls.Fsync(DirFd);
        Calls.Close(DirFd);
    }
    return true;
}

} // namespace

TFileCalls& FileCalls()
{
    static TFileCalls Calls = SystemCalls();
    return Calls;
}

bool IsSaveLeftover(std::string_view FileName, std::string_view TargetName)
{
    const std::size_t Prefix = 1 + TargetName.size() + LeftoverInfix.size();
    if (FileName.size() != Prefix + LeftoverRandom || !FileName.starts_with('.')) return false;
    if (FileName.substr(1, TargetName.size()) != TargetName) return false;
    if (FileName.substr(1 + TargetName.size(), LeftoverInfix.size()) != LeftoverInfix) return false;
    for (char C : FileName.substr(Prefix))
        if (!((C >= '0' && C <= '9') || (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z'))) return false;
    return true;
}

void ReplaceFileContents(const std::string& Path, std::string_view Bytes)
{
    const std::string Target = FollowLinks(Path);
    struct stat Old
    {
    };
    const bool Exists = ::stat(Target.c_str(), &Old) == 0;
    if (!Exists && errno != ENOENT) Raise<EFCreateError>("create", Path, errno);
    if (Exists && S_ISDIR(Old.st_mode)) Raise<EFCreateError>("create", Path, EISDIR);
    if (Exists && !S_ISREG(Old.st_mode)) return WriteInPlace(Path, Target, Old, Bytes);
    if (Exists)
        if (const int Refusal = WriteRefusal(Target, Old, W_OK))
            Raise<EFCreateError>("create", Path, Refusal);

    const std::string Dir = DirOf(Target);
    struct stat DirInfo
    {
    };
    if (::stat(Dir.c_str(), &DirInfo) != 0) Raise<EFCreateError>("create", Path, errno);
    if (!S_ISDIR(DirInfo.st_mode)) Raise<EFCreateError>("create", Path, ENOTDIR);
    if (const int Refusal = WriteRefusal(Dir, DirInfo, W_OK | X_OK))
        Raise<EFCreateError>("create", Path, Refusal);

    RemoveLeftovers(Dir, BaseOf(Target));
    if (!WriteAndRename(Path, Target, Exists ? &Old : nullptr, Bytes, true))
        WriteAndRename(Path, Target, Exists ? &Old : nullptr, Bytes, false);
}

} // namespace rtl
