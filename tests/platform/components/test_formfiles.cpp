// Saving a form file: links, permissions, refusals, failures of each system call, a full device, and
// saves killed at random moments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/platform/components/StreamingFixtures.h"
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/runtime/FileReplace.h>

namespace rtl::test
{
namespace
{

namespace fs = std::filesystem;

// A file that is missing or cannot be opened reads as an empty string, just like an empty file, so
// callers that care compare with a known text.
std::string ReadFile(const fs::path& Path)
{
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream S;
    S << In.rdbuf();
    return S.str();
}

// Makes the file or cuts an existing one to nothing first. The stream is a temporary, closed at
// the end of the statement, so the text is in the file on return.
void WriteFile(const fs::path& Path, const std::string& Text)
{
    std::ofstream(Path, std::ios::binary) << Text;
}

// Puts the exception's class before its message, so one string comparison checks both. Exceptions
// not derived from Exception pass through and fail the test.
std::string ErrorOf(const auto& Call)
{
    try
    {
        Call();
    }
    catch (const Exception& E)
    {
        return std::string(dynamic_cast<const EFCreateError*>(&E) ? "EFCreateError: " : "") +
               (dynamic_cast<const EWriteError*>(&E) ? "EWriteError: " : "") + E.Message();
    }
    return "no error";
}

// Gives every test a fresh folder of its own, a form to save and the exact text a save of it must
// produce.
class FormFiles : public testing::Test
{
  protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string, which
        // afterwards holds the real folder name.
        std::string Template = (fs::temp_directory_path() / "korvane_formfiles_XXXXXX").string();
        ASSERT_NE(::mkdtemp(Template.data()), nullptr);
        Dir = Template;
        // Only the name is set: no file exists here until a test writes or saves one.
        Path = (Dir / "form.dfm").string();
        Form.SetName("Form1");
        Form.Caption = "new";
        Text = WriteComponentText(Form);
    }
    void TearDown() override
    {
        // Read-only folders of a test must not stop the clean-up.
        std::error_code Ignored;
        // Links are skipped because fs::permissions follows them and would change the target, such
        // as /dev/full in one of the tests.
        for (const auto& Entry : fs::recursive_directory_iterator(Dir, Ignored))
            if (!Entry.is_symlink())
                fs::permissions(Entry.path(), fs::perms::owner_all, fs::perm_options::add, Ignored);
        fs::remove_all(Dir, Ignored);
    }
    // The names in the folder, sorted.
    std::vector<std::string> Entries(const fs::path& Folder) const
    {
        // Names starting with a dot are listed too, so a temporary file left behind shows up. The
        // order of directory_iterator is unspecified, hence the sort before lists are compared.
        std::vector<std::string> Names;
        for (const auto& Entry : fs::directory_iterator(Folder))
            Names.push_back(Entry.path().filename().string());
        std::sort(Names.begin(), Names.end());
        return Names;
    }
    std::vector<std::string> Entries() const { return Entries(Dir); }

    fs::path Dir;
    std::string Path;
    TSample Form{nullptr};
    std::string Text;
};

TEST_F(FormFiles, ALinkIsFollowedAndStaysALink)
{
    fs::create_directory(Dir / "real");
    WriteFile(Dir / "real" / "form.dfm", "old");
    fs::create_symlink("real/form.dfm", Dir / "link.dfm");   // relative to the link's folder
    fs::create_symlink(Dir / "link.dfm", Dir / "chain.dfm"); // a link to the link
    // Two links lie between the given name and the file: chain.dfm leads to link.dfm, which leads
    // to real/form.dfm.
    SaveFormFile((Dir / "chain.dfm").string(), Form);
    EXPECT_EQ(ReadFile(Dir / "real" / "form.dfm"), Text);
    EXPECT_TRUE(fs::is_symlink(Dir / "link.dfm"));
    EXPECT_TRUE(fs::is_symlink(Dir / "chain.dfm"));
    // The link's own text is unchanged: still the relative path, not one resolved on the way.
    EXPECT_EQ(fs::read_symlink(Dir / "link.dfm"), "real/form.dfm");
    // The temporary file was made beside the target, and nothing is left of it.
    EXPECT_EQ(Entries(Dir / "real"), std::vector<std::string>{"form.dfm"});
    EXPECT_EQ(Entries(), (std::vector<std::string>{"chain.dfm", "link.dfm", "real"}));

    // A dangling link makes the file it points to.
    fs::create_symlink("made.dfm", Dir / "dangling.dfm");
    SaveFormFile((Dir / "dangling.dfm").string(), Form);
    EXPECT_TRUE(fs::is_symlink(Dir / "dangling.dfm"));
    EXPECT_EQ(ReadFile(Dir / "made.dfm"), Text);

    // A loop of links is refused as the system refuses it.
    fs::create_symlink("b.dfm", Dir / "a.dfm");
    fs::create_symlink("a.dfm", Dir / "b.dfm");
    // The message carries the name the caller gave, not one reached by following the links.
    EXPECT_EQ(ErrorOf([&] { SaveFormFile((Dir / "a.dfm").string(), Form); }),
              "EFCreateError: Cannot create file '" + (Dir / "a.dfm").string() +
                  "': Too many levels of symbolic links");
}

TEST_F(FormFiles, PermissionsAreKeptAndANewFileFollowsTheUmask)
{
    WriteFile(Path, "old");
    // Under a usual umask of 022 a new file would get 0644, so 0640 afterwards shows that the old
    // mode was carried over.
    fs::permissions(Path, fs::perms(0640));
    SaveFormFile(Path, Form);
    EXPECT_EQ(ReadFile(Path), Text);
    EXPECT_EQ(fs::status(Path).permissions(), fs::perms(0640));

    // A new file starts from 0666, and 0666 without the bits of 027 is 0640. The umask belongs to
    // the whole process, so it is put back right after the save.
    const mode_t Saved = ::umask(027);
    SaveFormFile((Dir / "new.dfm").string(), Form);
    ::umask(Saved);
    EXPECT_EQ(fs::status(Dir / "new.dfm").permissions(), fs::perms(0640));
}

// Each refusal leaves the old file as it was and nothing new in the folder. Read-only is a mode without
// any write bit, refused to the superuser as well, so these run whoever runs the tests.
struct TRefusal
{
    const char* Name;
    // A plain function pointer, so the lambdas given for it cannot capture; all they need comes in
    // as arguments.
    void (*Prepare)(const fs::path& Dir, const std::string& Path);
    const char* Reason;
};

// Joins the fixture with a table row, so each row runs in a new folder with its own SetUp and
// TearDown.
class FormFilesRefuse : public FormFiles, public testing::WithParamInterface<TRefusal>
{
};

TEST_P(FormFilesRefuse, WithTheErrorThatCreatingItGives)
{
    const TRefusal& C = GetParam();
    C.Prepare(Dir, Path);
    // Taken after Prepare, so the files it made count as present before the save.
    const std::vector<std::string> Before = Entries();
    // Follows a link, so the old text is also read when Path leads to another file. It stays empty
    // when Path is a folder or does not exist; the listing alone then shows that nothing was made.
    const std::string Old = fs::is_regular_file(Path) ? ReadFile(Path) : "";
    EXPECT_EQ(ErrorOf([&] { SaveFormFile(Path, Form); }),
              "EFCreateError: Cannot create file '" + Path + "': " + C.Reason);
    EXPECT_EQ(Entries(), Before);
    if (fs::is_regular_file(Path))
    {
        EXPECT_EQ(ReadFile(Path), Old);
    }
}

INSTANTIATE_TEST_SUITE_P(FormFiles, FormFilesRefuse,
                         testing::Values(TRefusal{"ReadOnlyFile",
                                                  [](const fs::path&, const std::string& Path)
                                                  {
                                                      WriteFile(Path, "old");
                                                      // Set after writing, since the file could not be
                                                      // opened for writing any more under this mode.
                                                      fs::permissions(Path, fs::perms(0444));
                                                  },
                                                  "Permission denied"},
                                         TRefusal{"ReadOnlyFolder",
                                                  [](const fs::path& Dir, const std::string& Path)
                                                  {
                                                      WriteFile(Path, "old");
                                                      // The file itself stays writable, so the refusal
                                                      // comes from the folder, where no new file may be
                                                      // made.
                                                      fs::permissions(Dir, fs::perms(0555));
                                                  },
                                                  "Permission denied"},
                                         TRefusal{"ReadOnlyFolderNewFile",
                                                  [](const fs::path& Dir, const std::string&)
                                                  { fs::permissions(Dir, fs::perms(0555)); },
                                                  "Permission denied"},
                                         TRefusal{"FolderAsTarget",
                                                  [](const fs::path&, const std::string& Path)
                                                  { fs::create_directories(fs::path(Path) / "inside"); },
                                                  "Is a directory"},
                                         TRefusal{"ReadOnlyFileThroughALink",
                                                  [](const fs::path& Dir, const std::string& Path)
                                                  {
                                                      WriteFile(Dir / "real.dfm", "old");
                                                      // The mode sits on the target while the expected
                                                      // message names the link, which is Path here.
                                                      fs::permissions(Dir / "real.dfm", fs::perms(0444));
                                                      fs::create_symlink("real.dfm", Path);
                                                  },
                                                  "Permission denied"}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(FormFiles, AMissingFolderIsACreateError)
{
    const std::string Nowhere = (Dir / "nowhere" / "form.dfm").string();
    EXPECT_EQ(ErrorOf([&] { SaveFormFile(Nowhere, Form); }),
              "EFCreateError: Cannot create file '" + Nowhere + "': No such file or directory");
}

// A system call that fails: the old file is intact and no temporary file is left.
struct TFault
{
    const char* Name;
    // Receives the table of system calls and replaces the entries that are to misbehave; the
    // others stay as they were.
    void (*Inject)(TFileCalls& Calls);
    const char* Expected; // "" when the save succeeds all the same
};

// Fails the way a system call does, with errno set and -1 returned, in one expression that fits a
// one-line lambda.
int Fails(int Error)
{
    errno = Error;
    return -1;
}

class FormFilesFault : public FormFiles, public testing::WithParamInterface<TFault>
{
};

TEST_P(FormFilesFault, LeavesTheOldFileIntact)
{
    const TFault& C = GetParam();
    WriteFile(Path, "old");
    {
        // The inner block keeps the guard and the replaced calls to the save itself; the file and
        // folder are examined after it closes.
        TFileCallsGuard Guard;
        C.Inject(FileCalls());
        const std::string Error = ErrorOf([&] { SaveFormFile(Path, Form); });
        if (*C.Expected)
            EXPECT_EQ(Error, std::string(C.Expected) + "'" + Path + "': " + std::strerror(ENOSPC));
        else
            EXPECT_EQ(Error, "no error");
    }
    // A failed save must leave the old text, one that got over the fault the new text. In both
    // cases form.dfm must be the only entry in the folder.
    EXPECT_EQ(ReadFile(Path), *C.Expected ? "old" : Text);
    EXPECT_EQ(Entries(), std::vector<std::string>{"form.dfm"});
}

// These match the start of what ErrorOf returns, up to the quoted path. A failed rename is an
// EWriteError too, so only the wording tells it from a failed write.
const char* const WriteFailed = "EWriteError: Cannot write file ";
const char* const ReplaceFailed = "EWriteError: Cannot replace file ";
const char* const CreateFailed = "EFCreateError: Cannot create file ";

// On Linux O_TMPFILE contains the O_DIRECTORY bit, so all its bits must be compared: a mere
// non-zero test would also match the opening of a folder.
bool IsTmpFile(int Flags)
{
    return (Flags & O_TMPFILE) == O_TMPFILE;
}

// Each failure gives ENOSPC, so that the expected message is the same shape throughout.
INSTANTIATE_TEST_SUITE_P(
    FormFiles, FormFilesFault,
    testing::Values(
        TFault{"DiskFullOnWrite",
               [](TFileCalls& C)
               { C.Write = [](int, const void*, std::size_t) -> ssize_t { return Fails(ENOSPC); }; },
               WriteFailed},
        TFault{"DiskFullHalfWay",
               [](TFileCalls& C)
               {
                   // Written lives in the lambda and lasts from call to call, which needs mutable.
                   // The first call passes on at most 16 bytes, the second finds Written at 16 and
                   // fails, so the fault strikes with part of the text already written.
                   C.Write = [Written = std::size_t{0}](int Fd, const void* Data,
                                                        std::size_t Size) mutable -> ssize_t
                   {
                       if (Written >= 16) return Fails(ENOSPC);
                       Written += 16;
                       return ::write(Fd, Data, std::min<std::size_t>(Size, 16));
                   };
               },
               WriteFailed},
        TFault{"FsyncFails", [](TFileCalls& C) { C.Fsync = [](int) { return Fails(ENOSPC); }; }, WriteFailed},
        TFault{"CloseFails",
               [](TFileCalls& C)
               {
                   // Really closes the descriptor before reporting failure, so that the test does
                   // not leak it.
                   C.Close = [](int Fd)
                   {
                       ::close(Fd);
                       return Fails(ENOSPC);
                   };
               },
               WriteFailed},
        TFault{"PermissionsCannotBeSet",
               [](TFileCalls& C) { C.Fchmod = [](int, mode_t) { return Fails(ENOSPC); }; }, WriteFailed},
        TFault{"RenameFails",
               [](TFileCalls& C) { C.Rename = [](const char*, const char*) { return Fails(ENOSPC); }; },
               ReplaceFailed},
        TFault{"TemporaryFileCannotBeMade",
               [](TFileCalls& C) { C.Open = [](const char*, int, mode_t) { return Fails(ENOSPC); }; },
               CreateFailed},
        TFault{"NamedTemporaryFileFailsToWrite",
               [](TFileCalls& C)
               {
                   // Refuses only unnamed files, as a file system without them does, and lets
                   // other opens through. The save then works with a named file, which does not
                   // vanish on closing and must be removed after the failed write.
                   C.Open = [](const char* P, int Flags, mode_t Mode)
                   { return IsTmpFile(Flags) ? Fails(EOPNOTSUPP) : ::open(P, Flags, Mode); };
                   C.Write = [](int, const void*, std::size_t) -> ssize_t { return Fails(ENOSPC); };
               },
               WriteFailed},
        TFault{"NamedTemporaryFileFailsToRename",
               [](TFileCalls& C)
               {
                   // Here the named file is already complete when the rename fails, and it still
                   // has to go while the old file stays.
                   C.Open = [](const char* P, int Flags, mode_t Mode)
                   { return IsTmpFile(Flags) ? Fails(EOPNOTSUPP) : ::open(P, Flags, Mode); };
                   C.Rename = [](const char*, const char*) { return Fails(ENOSPC); };
               },
               ReplaceFailed},
        // These the save gets over.
        TFault{"ShortWritesAndInterruptions",
               [](TFileCalls& C)
               {
                   // Every third call is interrupted and the others take at most 7 bytes. A rest
                   // of 20 bytes goes as 7, 7, an interruption, then 6, so the writer must go on
                   // after both a short count and EINTR.
                   C.Write = [Calls = 0](int Fd, const void* Data, std::size_t Size) mutable -> ssize_t
                   {
                       if (++Calls % 3 == 0) return Fails(EINTR);
                       return ::write(Fd, Data, std::min<std::size_t>(Size, 7));
                   };
               },
               ""},
        TFault{"NoUnnamedFiles",
               [](TFileCalls& C)
               {
                   // The same refusal with nothing else failing: the way through a named file must
                   // end in a complete save and an otherwise empty folder.
                   C.Open = [](const char* P, int Flags, mode_t Mode)
                   { return IsTmpFile(Flags) ? Fails(EOPNOTSUPP) : ::open(P, Flags, Mode); };
               },
               ""},
        TFault{"UnnamedFileCannotBeLinked",
               [](TFileCalls& C)
               { C.LinkAt = [](int, const char*, int, const char*, int) { return Fails(ENOENT); }; },
               ""}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(FormFiles, AFullDeviceIsAWriteError)
{
    // Every write to this Linux device fails with ENOSPC, which gives a real full disk without
    // replaced calls.
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    // A device is written in place, never replaced; through a link too, which stays.
    fs::create_symlink("/dev/full", Dir / "full.dfm");
    EXPECT_EQ(ErrorOf([&] { SaveFormFile((Dir / "full.dfm").string(), Form); }),
              "EWriteError: Cannot write file '" + (Dir / "full.dfm").string() +
                  "': No space left on device");
    EXPECT_TRUE(fs::is_symlink(Dir / "full.dfm"));
    // Had the save renamed a file over the device, which the superuser could do, a regular file
    // would stand here now.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    EXPECT_EQ(Entries(), std::vector<std::string>{"full.dfm"});
    if (fs::exists("/dev/null"))
    {
        // The successful side of writing in place: this device accepts everything.
        EXPECT_NO_THROW(SaveFormFile("/dev/null", Form));
    }
}

TEST_F(FormFiles, ASaveRemovesWhatACrashedSaveOfTheSameFileLeft)
{
    WriteFile(Path, "old");
    // Only the first two fit form.dfm: a dot, the name, ".~save-" and six letters or digits. The
    // others belong to another file, have five or seven characters at the end, or lack the leading
    // dot, and must survive.
    for (const char* Name : {".form.dfm.~save-a1B2c3", ".form.dfm.~save-zzzzzz", ".other.dfm.~save-a1B2c3",
                             ".form.dfm.~save-a1B2c", ".form.dfm.~save-a1B2c3d", "form.dfm.~save-a1B2c3"})
        WriteFile(Dir / Name, "left");
    SaveFormFile(Path, Form);
    EXPECT_EQ(Entries(),
              (std::vector<std::string>{".form.dfm.~save-a1B2c", ".form.dfm.~save-a1B2c3d",
                                        ".other.dfm.~save-a1B2c3", "form.dfm", "form.dfm.~save-a1B2c3"}));
    EXPECT_TRUE(IsSaveLeftover(".form.dfm.~save-a1B2c3", "form.dfm"));
    EXPECT_FALSE(IsSaveLeftover(".form.dfm.~save-a1B2c!", "form.dfm"));
    // The whole file name has to match: after "form.df" comes an "m" where ".~save-" is expected.
    EXPECT_FALSE(IsSaveLeftover(".form.dfm.~save-a1B2c3", "form.df"));
}

// A child process saves two large versions (2.7 MB) in turn, through the file layer SaveFormFile writes
// with, until it is killed. After every kill the file is one
// of the two versions, whole; what else is in the folder is a recognisable leftover, which the next save
// removes.
class FormFilesKill : public FormFiles, public testing::WithParamInterface<bool>
{
};

TEST_P(FormFilesKill, EveryKillLeavesOneWholeVersion)
{
    const bool Unnamed = GetParam();
    TSample A(nullptr), B(nullptr);
    A.SetName("Form1");
    B.SetName("Form1");
    // The two texts differ in their letters and in length, 100 against 90 per line, so a mixture
    // of both or a cut version equals neither.
    for (int I = 0; I < 20000; ++I)
    {
        A.Lines.Add("line " + std::to_string(I) + std::string(100, 'a'));
        B.Lines.Add("line " + std::to_string(I) + std::string(90, 'b'));
    }
    const std::string TextA = WriteComponentText(A);
    const std::string TextB = WriteComponentText(B);
    // Makes sure the file is large enough for a kill to have a fair chance of landing in the
    // middle of a write.
    ASSERT_GT(TextA.size(), 2'000'000u);
    // Puts a whole version in place first, so a child killed before its first save still leaves
    // one to find.
    SaveFormFile(Path, A);

    // A new seed for each run varies the moments of the kills; the trace prints it with any
    // failure.
    const unsigned Seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(Seed));
    std::mt19937 Random(Seed);
    int Leftovers = 0;
    for (int Round = 0; Round < 30; ++Round)
    {
        // The child gets its own copy of the texts and of the call table, so what it replaces
        // there does not reach the parent and needs no restoring. Its loop has no end, so it never
        // returns into the test framework.
        const pid_t Child = ::fork();
        ASSERT_GE(Child, 0);
        if (Child == 0)
        {
            if (!Unnamed)
                FileCalls().Open = [](const char* P, int Flags, mode_t Mode)
                { return IsTmpFile(Flags) ? Fails(EOPNOTSUPP) : ::open(P, Flags, Mode); };
            // The texts are made once: writing them takes several times longer than the file work, which
            // is where the kills must land.
            for (int I = 0;; ++I)
                ReplaceFileContents(Path, I % 2 ? TextA : TextB);
        }
        // Waits between 0 and 60 milliseconds, so a kill can fall before the first save, inside
        // one or between two.
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 60'000)(Random)));
        ::kill(Child, SIGKILL);
        int Status = 0;
        // Waiting also makes sure that the child is gone before the folder is read; otherwise the
        // file could still change during the checks.
        ASSERT_EQ(::waitpid(Child, &Status, 0), Child);
        ASSERT_TRUE(WIFSIGNALED(Status)) << "the saving child ended by itself";

        const std::string Now = ReadFile(Path);
        ASSERT_TRUE(Now == TextA || Now == TextB) << "round " << Round << ": " << Now.size() << " bytes";
        for (const std::string& Name : Entries())
            if (Name != "form.dfm")
            {
                EXPECT_TRUE(IsSaveLeftover(Name, "form.dfm")) << Name;
                // Counts sightings, so a leftover still there after a later round is counted
                // again.
                ++Leftovers;
            }
    }
    // Runs in the parent with its own calls and clears away what the last child left.
    SaveFormFile(Path, A);
    EXPECT_EQ(Entries(), std::vector<std::string>{"form.dfm"});
    EXPECT_EQ(ReadFile(Path), TextA);
    // Only noted in the test report: how many kills leave something depends on timing, and none at
    // all is no failure.
    RecordProperty("leftovers", Leftovers);
}

// With true the child's opens are left as they are; with false it is refused unnamed files and
// must use named ones.
INSTANTIATE_TEST_SUITE_P(FormFiles, FormFilesKill, testing::Values(true, false),
                         [](const auto& Info) { return Info.param ? "Unnamed" : "Named"; });

} // namespace
} // namespace rtl::test
