// The form files lint checks, and how it reads each one.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <set>
#include <sstream>

#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/tooling/FormLookup.h>
#include <korvane/tooling/FormText.h>
#include <korvane/tooling/Lint.h>
#include <korvane/tooling/Messages.h>

namespace korvane::tooling
{

namespace
{

namespace fs = std::filesystem;

// A file name (no folder) whose extension is .dfm in any case, the extension as a path's: a name that
// only starts with its dot (".dfm") has none.
bool IsFormFileName(std::string_view Name)
{
    const std::size_t Dot = Name.rfind('.');
    if (Dot == std::string_view::npos || Dot == 0 || Name.size() - Dot != 4) return false;
    auto Lower = [](char C) { return static_cast<char>(std::tolower(static_cast<unsigned char>(C))); };
    return Lower(Name[Dot + 1]) == 'd' && Lower(Name[Dot + 2]) == 'f' && Lower(Name[Dot + 3]) == 'm';
}

std::string ReadAll(std::istream& In)
{
    return rtl::ReadFormData(In, "<stdin>");
}

// A regular file within the size limit, read in one go; anything else (no such file, a folder, a device,
// a file past the limit, an error) is read by ReadFileBytes, which tells why as every command does.
// Into Data, whose room is kept from one form to the next.
void ReadFormBytes(const std::string& File, std::string& Data)
{
    std::size_t Max = 0;
    try
    {
        Max = rtl::DefaultMaxFormSize();
    }
    catch (const rtl::Exception&)
    {
        Data = ReadFileBytes(File);
        return;
    }
    const int Fd = ::open(File.c_str(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0)
    {
        Data = ReadFileBytes(File);
        return;
    }
    struct stat St
    {
    };
    bool Whole =
        ::fstat(Fd, &St) == 0 && S_ISREG(St.st_mode) && static_cast<std::uintmax_t>(St.st_size) <= Max;
    if (Whole)
    {
        // One byte more than the size: a read that fills it tells of a file that grew.
        Data.resize(static_cast<std::size_t>(St.st_size) + 1);
        std::size_t Have = 0;
        while (Have < Data.size())
        {
            const ssize_t N = ::read(Fd, Data.data() + Have, Data.size() - Have);
            if (N < 0 && errno == EINTR) continue;
            if (N <= 0)
            {
                Whole = N == 0;
                break;
            }
            Have += static_cast<std::size_t>(N);
        }
        Whole = Whole && Have < Data.size();
        Data.resize(Have);
    }
    ::close(Fd);
    if (!Whole) Data = ReadFileBytes(File);
}

bool StartsInherited(const std::string& Text)
{
    std::size_t I = Text.find_first_not_of(" \t\r\n");
    return I != std::string::npos && Text.compare(I, 9, "inherited") == 0;
}

// A form file found, and the canonical path that tells when it is reached twice.
struct TFound
{
    std::string Path;
    std::string Key;
};

std::string CanonicalKey(const std::string& File)
{
    std::error_code Ec;
    fs::path Key = File == "-" ? fs::path("-") : fs::weakly_canonical(File, Ec);
    return Ec ? File : Key.string();
}

// A folder that cannot be listed is reported, never skipped quietly; links to folders are not followed.
// Canon is the folder's canonical path (empty when unknown): a file in it that is no link is Canon/name,
// so that only links cost a search of their own. A file's name and key are cut from the entry's path
// text: taking a path apart costs more than reading a small form's folder entry.
void Search(const fs::path& Dir, const fs::path& Canon, std::vector<TFound>& Found,
            std::vector<TLintResult>& Unreadable)
{
    std::error_code Ec;
    fs::directory_iterator It(Dir, Ec), End;
    const std::string& CanonText = Canon.native();
    const bool CanonSlash = !CanonText.empty() && CanonText.back() == '/';
    for (; !Ec && It != End; It.increment(Ec))
    {
        std::error_code Kind;
        const bool Link = It->is_symlink(Kind);
        if (It->is_directory(Kind) && !Link)
        {
            Search(It->path(), Canon.empty() ? Canon : Canon / It->path().filename(), Found, Unreadable);
            continue;
        }
        const std::string& Path = It->path().native();
        const std::string_view Name = std::string_view(Path).substr(Path.rfind('/') + 1);
        if (It->is_regular_file(Kind) && IsFormFileName(Name))
        {
            std::string Key;
            if (Link || Canon.empty())
                Key = CanonicalKey(Path);
            else
                Key.append(CanonText).append(CanonSlash ? "" : "/").append(Name);
            Found.push_back({Path, std::move(Key)});
        }
    }
    if (Ec)
    {
        const std::string Name = Dir.string();
        Unreadable.push_back({Name, {}, FileShown(Name) + ": " + Ec.message(), {}});
    }
}

} // namespace

// Searched recursively, in path order. A file reached twice is checked once.
std::vector<std::string> CollectFiles(const std::vector<std::string>& Paths,
                                      std::vector<TLintResult>& Unreadable)
{
    std::vector<std::string> Files;
    std::set<std::string> Seen;
    auto Take = [&](const std::string& File, std::string Key)
    {
        if (Seen.insert(std::move(Key)).second) Files.push_back(File);
    };
    for (const std::string& Path : Paths)
    {
        std::error_code Ec;
        if (Path == "-" || fs::is_regular_file(Path, Ec))
        {
            Take(Path, CanonicalKey(Path));
            continue;
        }
        if (!fs::is_directory(Path, Ec))
        {
            std::string Why = UnreadableText(Path);
            Unreadable.push_back(
                {Path, {}, Why.empty() ? FileShown(Path) + ": not a form file or folder" : Why, {}});
            continue;
        }
        std::vector<TFound> Found;
        std::error_code CanonEc;
        fs::path Canon = fs::canonical(Path, CanonEc);
        Search(Path, CanonEc ? fs::path() : Canon, Found, Unreadable);
        std::sort(Found.begin(), Found.end(),
                  [](const TFound& A, const TFound& B) { return A.Path < B.Path; });
        for (TFound& F : Found)
            Take(F.Path, std::move(F.Key));
    }
    return Files;
}

TLintResult TFormLinter::Lint(const std::string& File) const
{
    TLintResult Result{File == "-" ? "<stdin>" : File, {}, {}, {}};
    bool MetUnknown = false;
    try
    {
        TPropertyLines Lines;
        std::unique_ptr<rtl::TComponent> Root = Load(File, Lines, Result.Kept, MetUnknown);
        Result.Findings = LintForm(*Root, Lines);
    }
    catch (const rtl::Exception& E)
    {
        Result.Kept = {};
        Result.Unreadable = FailureText(E, File);
        if (MetUnknown) Result.Unreadable += StrictHint;
    }
    catch (const TUsageError& E)
    {
        Result.Kept = {};
        Result.Unreadable = E.what();
    }
    return Result;
}

rtl::TReadOptions TFormLinter::Options(const std::string& File, TPropertyLines* Lines, rtl::TKeptList* Kept,
                                       bool& MetUnknown) const
{
    rtl::TReadOptions O;
    O.FileName = File == "-" ? "<stdin>" : File;
    O.OnUnknownMethod = [](const std::string&) { return true; };
    O.OnUnknownRootClass = [](const std::string&) -> const rtl::TClassInfo*
    { return &rtl::TForm::StaticClass(); };
    const bool Skip = FSkipUnknown;
    // Kept as read, a control of an unknown class stands in as a panel that keeps its class's name.
    O.KeepUnknown = Skip;
    O.Rewritable = false; // lint never writes a form back
    O.Layout = false;     // nor shows one: no check asks where a control is
    O.OnUnknownProperty = [Skip, &MetUnknown](const std::string&)
    {
        MetUnknown = true;
        return Skip;
    };
    O.OnUnknownClass = [Skip, &MetUnknown](const std::string&) -> const rtl::TClassInfo*
    {
        MetUnknown = true;
        return Skip ? &rtl::TPanel::StaticClass() : nullptr;
    };
    if (Kept) O.OnKept = Kept->Collector();
    if (Lines)
        O.OnProperty = [Lines](rtl::TComponent& C, const std::string& Name, int Line)
        {
            if (TPropertyLines::Named(Name)) Lines->Add(C, Name, Line);
        };
    return O;
}

// An inherited form is read over its ancestors, oldest first; only its own lines, and what its own read
// kept, are told: the ancestors' are theirs, linted on their own.
std::unique_ptr<rtl::TComponent> TFormLinter::Load(const std::string& File, TPropertyLines& Lines,
                                                   rtl::TKeptList& Kept, bool& Met) const
{
    // Kept per thread: a form's text is the one large block read each form, and asking the heap for it
    // anew would first gather up everything the previous form freed.
    thread_local std::string Text;
    if (Text.capacity() > (std::size_t(4) << 20)) std::string().swap(Text); // not kept for a rare large form
    if (File == "-")
        Text = ReadAll(FInput);
    else
        ReadFormBytes(File, Text);
    // Whatever else the platform reads, such as a binary form, it tells by itself.
    // Offsets into a binary form are no lines: its findings carry none.
    if (File != "-" && !IsTextForm(Text)) return rtl::LoadFormFile(File, Options(File, nullptr, &Kept, Met));
    if (FAncestors.empty() || !StartsInherited(Text))
        return rtl::ReadComponentText(Text, Options(File, &Lines, &Kept, Met));
    std::unique_ptr<rtl::TComponent> Root =
        rtl::LoadFormFile(FAncestors[0], Options(FAncestors[0], nullptr, nullptr, Met));
    for (std::size_t I = 1; I < FAncestors.size(); ++I)
        rtl::LoadFormFile(FAncestors[I], *Root, Options(FAncestors[I], nullptr, nullptr, Met));
    rtl::ReadComponentText(Text, *Root, Options(File, &Lines, &Kept, Met));
    return Root;
}

} // namespace korvane::tooling
