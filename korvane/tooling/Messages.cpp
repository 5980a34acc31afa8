/*
 * Turns names, paths, read errors and the kept parts of a form into text for the tool's messages.
 * Two routes start from the same UTF-8 check: Escaped spells out bytes that belong to no sequence,
 * while Utf8Name re-encodes them. Quoted, FileShown and KeptLine build on Escaped, and summaries
 * and placed read errors name their file through FileShown. Suggestions go from DidYouMean to
 * Nearest, which measures candidates by edit distance.
 */
#include <korvane/tooling/Messages.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <korvane/platform/runtime/SysUtils.h>

namespace korvane::tooling
{

namespace
{

// The length of the UTF-8 sequence at S[I], or 0 when the bytes there are not one.
std::size_t SequenceLength(std::string_view S, std::size_t I)
{
    const auto B = [&](std::size_t K) { return static_cast<unsigned char>(S[K]); };
    const unsigned char C = B(I);
    std::size_t N = C < 0x80 ? 1 : (C >> 5) == 6 ? 2 : (C >> 4) == 14 ? 3 : (C >> 3) == 30 ? 4 : 0;
    // A sequence cut off by the end of S counts as none. Lead bytes 0xC0 and 0xC1 could only
    // encode ASCII in two bytes, and those above 0xF4 lie past U+10FFFF.
    if (N == 0 || I + N > S.size() || (N == 2 && C < 0xC2) || (N == 4 && C > 0xF4)) return 0;
    for (std::size_t K = 1; K < N; ++K)
        if ((B(I + K) & 0xC0) != 0x80) return 0;
    // After 0xE0 a low second byte is an overlong form; after 0xED a high one is a UTF-16
    // surrogate.
    if (N == 3 && ((C == 0xE0 && B(I + 1) < 0xA0) || (C == 0xED && B(I + 1) >= 0xA0))) return 0;
    // The same limits for four bytes: F0 80 is overlong, F4 90 is past U+10FFFF.
    if (N == 4 && ((C == 0xF0 && B(I + 1) < 0x90) || (C == 0xF4 && B(I + 1) >= 0x90))) return 0;
    return N;
}

std::size_t Distance(const std::string& A, const std::string& B)
{
    // Optimal string alignment: a swap of two neighbours ("vaildate") is one slip.
    std::vector<std::vector<std::size_t>> D(A.size() + 1, std::vector<std::size_t>(B.size() + 1));
    for (std::size_t I = 0; I <= A.size(); ++I)
        D[I][0] = I;
    for (std::size_t J = 0; J <= B.size(); ++J)
        D[0][J] = J;
    for (std::size_t I = 1; I <= A.size(); ++I)
        for (std::size_t J = 1; J <= B.size(); ++J)
        {
            const std::size_t Cost = A[I - 1] == B[J - 1] ? 0 : 1;
            D[I][J] = std::min({D[I - 1][J] + 1, D[I][J - 1] + 1, D[I - 1][J - 1] + Cost});
            if (I > 1 && J > 1 && A[I - 1] == B[J - 2] && A[I - 2] == B[J - 1])
                D[I][J] = std::min(D[I][J], D[I - 2][J - 2] + 1);
        }
    return D[A.size()][B.size()];
}

} // namespace

std::string Escaped(std::string_view Name)
{
    static const char* Hex = "0123456789ABCDEF";
    std::string Out;
    for (std::size_t I = 0; I < Name.size();)
    {
        const auto C = static_cast<unsigned char>(Name[I]);
        const std::size_t N = SequenceLength(Name, I);
        // A backslash is left out of the plain characters and doubled below, so that a name
        // holding a backslash and an n differs from one holding a line break.
        if (N > 1 || (N == 1 && C >= 0x20 && C != 0x7F && C != '\\'))
        {
            Out.append(Name.substr(I, N));
            I += N;
            continue;
        }
        ++I;
        if (C == '\n')
            Out += "\\n";
        else if (C == '\t')
            Out += "\\t";
        else if (C == '\r')
            Out += "\\r";
        else if (C == '\\')
            Out += "\\\\";
        else
            Out += std::string("\\x") + Hex[C >> 4] + Hex[C & 15];
    }
    // The cut comes last, so its limit applies to the escaped text.
    return rtl::QuotedForMessage(Out);
}

std::string Utf8Name(std::string_view Name)
{
    std::string Out;
    for (std::size_t I = 0; I < Name.size();)
    {
        if (const std::size_t N = SequenceLength(Name, I); N > 0)
        {
            Out.append(Name.substr(I, N));
            I += N;
            continue;
        }
        // ASCII bytes were copied above, so C is at least 0x80 and needs exactly two bytes: 0xE9
        // becomes C3 A9.
        const auto C = static_cast<unsigned char>(Name[I++]);
        Out += static_cast<char>(0xC0 | (C >> 6));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    }
    return Out;
}

std::string Quoted(std::string_view Name)
{
    return "'" + Escaped(Name) + "'";
}

std::string FileShown(const std::string& Path)
{
    return Path == "-" ? "<stdin>" : Escaped(Path);
}

std::string ReadErrorText(const rtl::EReadError& E, const std::string& File)
{
    if (E.Reason.empty()) return E.Message();
    // The file named by the error wins over the caller's File.
    std::string Place = E.FileName.empty() ? FileShown(File) : FileShown(E.FileName);
    // With Offset set, Line holds an offset: 12 gives ": offset 12" instead of ":12".
    if (E.Line > 0) Place += (E.Offset ? ": offset " : ":") + std::to_string(E.Line);
    return Place + ": Error reading " + E.Path + ": " + E.Reason;
}

std::string FailureText(const rtl::Exception& E, const std::string& File)
{
    if (const auto* Read = dynamic_cast<const rtl::EReadError*>(&E)) return ReadErrorText(*Read, File);
    return E.Message();
}

std::string UnreadableText(const std::string& Path)
{
    if (Path == "-") return {};
    const int Fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0) return FileShown(Path) + ": " + std::strerror(errno);
    struct stat St
    {
    };
    // Opening a directory for reading succeeds, so only its mode tells it from a file.
    const bool Directory = ::fstat(Fd, &St) == 0 && S_ISDIR(St.st_mode);
    ::close(Fd);
    return Directory ? FileShown(Path) + ": " + std::strerror(EISDIR) : std::string();
}

std::string Nearest(const std::string& Typed, const std::vector<std::string>& Names)
{
    std::string Best;
    std::size_t BestDistance = 0;
    for (const std::string& Name : Names)
    {
        const std::size_t D = Distance(Typed, Name);
        // The limit follows the candidate's length, not that of Typed: 3 bytes allow 1 edit, 4 to
        // 8 allow 2, 9 allow 3 and 12 allow 4.
        const std::size_t Limit = std::max<std::size_t>(Name.size() <= 3 ? 1 : 2, Name.size() / 3);
        // A name equal to Typed is passed over, as it is no correction. Among equally near names
        // the first in Names stays.
        if (D > 0 && D <= Limit && (Best.empty() || D < BestDistance))
        {
            Best = Name;
            BestDistance = D;
        }
    }
    return Best;
}

std::string DidYouMean(const std::string& Typed, const std::vector<std::string>& Names,
                       const std::string& Otherwise)
{
    const std::string Near = Nearest(Typed, Names);
    return Near.empty() ? Otherwise : " (did you mean " + Quoted(Near) + "?)";
}

std::string KeptSummary(const rtl::TKeptList& Kept, const std::string& File, const std::string& Detail)
{
    if (Kept.Empty()) return {};
    struct TWords
    {
        rtl::TKeptKind Kind;
        const char* One;
        const char* Many;
    };
    // The row order is the order in the summary. A kind without a row here would not be mentioned.
    static const TWords Words[] = {
        {rtl::TKeptKind::kkProperty, "unknown property", "unknown properties"},
        {rtl::TKeptKind::kkClass, "object of an unknown class", "objects of unknown classes"},
        {rtl::TKeptKind::kkReference, "unresolved reference", "unresolved references"},
        {rtl::TKeptKind::kkInherited, "inherited object without its ancestor",
         "inherited objects without their ancestor"},
        {rtl::TKeptKind::kkInline, "inline frame without its form", "inline frames without their form"},
    };
    std::vector<std::string> Parts;
    for (const TWords& W : Words)
        if (const std::size_t N = Kept.Count(W.Kind); N > 0)
            Parts.push_back(std::to_string(N) + " " + (N == 1 ? W.One : W.Many));
    std::string Text = FileShown(File) + ": kept ";
    // Three parts join as "a, b and c", two as "a and b".
    for (std::size_t I = 0; I < Parts.size(); ++I)
        Text += (I == 0 ? "" : I + 1 == Parts.size() ? " and " : ", ") + Parts[I];
    Text += " as read";
    if (!Detail.empty()) Text += " (" + Detail + " lists each)";
    return Text;
}

std::string KeptLine(const rtl::TKeptReport& Kept, const std::string& File)
{
    std::string Place = FileShown(File);
    if (Kept.Line > 0) Place += ":" + std::to_string(Kept.Line);
    // Name by name: a deep path is shown whole, each name cut only if it is itself too long.
    std::string Path;
    for (std::size_t From = 0;;)
    {
        // Without a further dot the count passed to substr reaches beyond the end, and substr
        // stops at the last character.
        const std::size_t Dot = Kept.Path.find('.', From);
        Path += Escaped(std::string_view(Kept.Path).substr(From, Dot - From));
        if (Dot == std::string::npos) break;
        Path += '.';
        From = Dot + 1;
    }
    return Place + ": kept " + Path + ": " + Escaped(Kept.What);
}

const char* KeptKindWord(rtl::TKeptKind Kind)
{
    // Indexed by the enum's value, so the words must keep the order of TKeptKind; a value past the
    // end reads as "property".
    static const char* const Words[] = {"property", "class", "reference", "inherited", "inline"};
    const auto I = static_cast<std::size_t>(Kind);
    return I < std::size(Words) ? Words[I] : "property";
}

} // namespace korvane::tooling
