#pragma once
// Replacing a file's contents so that nobody ever sees half of it: not a reader, not the next run after
// a crash or a kill, not a full disk.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace rtl
{

// Writes Bytes to a file beside the target, syncs it and renames it over the target, so that the target
// is always either the old file whole or the new one whole.
// - A symbolic link is followed (a chain of them too, dangling or not) and the file it points to is
//   replaced; the link stays a link.
// - The new file keeps the old one's permission bits (and its owner where the process may set it);
//   a new file gets 0666 less the umask.
// - The file being written has no name where the system offers unnamed files (O_TMPFILE); it is
//   linked in as ".<name>.~save-XXXXXX" just before the rename. Where there are no unnamed files, it is
//   written under that name. Either way a save removes what a crashed save of the same file left.
// - Refused with EFCreateError "Cannot create file 'Path': <reason>", the old file untouched: a
//   directory ("Is a directory"), a read-only file or directory ("Permission denied"). Read-only means
//   what the system answers for the effective user, and also a mode with no write bit at all, which is
//   refused to the superuser too, as the classic platform's read-only attribute is.
// - A write or sync that fails (a full disk) is EWriteError "Cannot write file 'Path': <reason>", a
//   failed rename EWriteError "Cannot replace file 'Path': <reason>"; the old file is intact and the
//   temporary file gone.
// - A target that exists and is no regular file (a device such as /dev/null, a pipe) is written in
//   place, since it cannot be replaced.
void ReplaceFileContents(const std::string& Path, std::string_view Bytes);

// The system calls ReplaceFileContents makes, one member each, so that tests can make any of them fail
// (set errno and return -1). FileCalls() holds the process's; TFileCallsGuard puts them back.
struct TFileCalls
{
    std::function<int(const char* Path, int Flags, mode_t Mode)> Open;
    std::function<ssize_t(int Fd, const void* Data, std::size_t Size)> Write;
    std::function<int(int Fd)> Fsync;
    std::function<int(int Fd, mode_t Mode)> Fchmod;
    std::function<int(int OldDir, const char* Old, int NewDir, const char* New, int Flags)> LinkAt;
    std::function<int(const char* Old, const char* New)> Rename;
    std::function<int(const char* Path)> Unlink;
    std::function<int(int Fd)> Close;
};
TFileCalls& FileCalls();

class TFileCallsGuard
{
  public:
    TFileCallsGuard() : FSaved(FileCalls()) {}
    ~TFileCallsGuard() { FileCalls() = FSaved; }
    TFileCallsGuard(const TFileCallsGuard&) = delete;
    TFileCallsGuard& operator=(const TFileCallsGuard&) = delete;

  private:
    TFileCalls FSaved;
};

// The name a save of Path gives its temporary file before the rename: ".<name>.~save-" and six more
// characters, in Path's directory. For tests and tools that look for what a crash left.
bool IsSaveLeftover(std::string_view FileName, std::string_view TargetName);

} // namespace rtl
