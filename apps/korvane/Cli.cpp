/*
 * Turns command-line mistakes into short messages and builds the value checks that options use.
 * UnknownCommand walks the raw words down the command tree, while ParseErrorText starts from a
 * CLI11 exception: Deepest finds the subcommand parsing had reached, and Worded rephrases by the
 * exception's class. Worded matches pieces of CLI11's own message text and falls back to that text
 * when a pattern does not fit. The checks from OneOf and Between answer with "must ...", the form
 * Worded looks for.
 */
#include "apps/korvane/Cli.h"

#include <charconv>

#include <korvane/tooling/Messages.h>

namespace korvane::tool
{

using tooling::DidYouMean;
using tooling::Quoted;

namespace
{

// Counted in bytes after escaping; the "..." is added on top, so a shortened message can reach
// 403.
constexpr std::size_t MaxMessage = 400;

std::vector<std::string> CommandNames(const CLI::App& App)
{
    std::vector<std::string> Names;
    // The empty filter matters: it lists every declared subcommand, where a call with no argument
    // gives only those parsed.
    for (const CLI::App* S : App.get_subcommands({}))
        Names.push_back(S->get_name());
    return Names;
}

std::vector<std::string> OptionNames(const CLI::App& App)
{
    std::vector<std::string> Names;
    for (const CLI::Option* O : App.get_options())
    {
        for (const std::string& L : O->get_lnames())
            Names.push_back("--" + L);
        for (const std::string& S : O->get_snames())
            Names.push_back("-" + S);
    }
    return Names;
}

// The command that was being parsed, and its words after "korvane" ("rule add").
const CLI::App* Deepest(const CLI::App& App, std::string& Path)
{
    const CLI::App* At = &App;
    // Without an argument this returns the subcommands met while parsing, so the loop follows the
    // command line down and stops at the last one reached.
    while (!At->get_subcommands().empty())
    {
        At = At->get_subcommands().front();
        Path += (Path.empty() ? "" : " ") + At->get_name();
    }
    return At;
}

std::string HelpHint(const std::string& Path)
{
    return " (run 'korvane help" + (Path.empty() ? std::string() : " " + Path) + "')";
}

// "--jobs: 1 required INT missing" names its option before the colon.
std::string OptionNamed(const std::string& What)
{
    const std::size_t Colon = What.find(':');
    return Colon == std::string::npos ? std::string() : What.substr(0, Colon);
}

std::string Expected(const CLI::App& At, const std::string& Name)
{
    // Gives null for a name the command does not have, which then ends as "a value".
    const CLI::Option* O = At.get_option_no_throw(Name);
    const std::string Type = O ? O->get_type_name() : std::string();
    if (Type == "INT" || Type == "UINT") return "a whole number";
    if (Type == "FLOAT") return "a number";
    return Type.empty() ? std::string("a value") : Type;
}

std::string Worded(const CLI::App& At, const std::string& Path, const CLI::ParseError& E)
{
    const std::string What = E.what();
    if (dynamic_cast<const CLI::ExtrasError*>(&E))
    {
        std::vector<std::string> Left = At.remaining();
        // The leftover words may be held by the parent command instead of the one reached.
        if (Left.empty()) Left = At.get_parent() ? At.get_parent()->remaining() : Left;
        const std::string Arg = Left.empty() ? std::string() : Left.front();
        // A lone "-" is not an option, so it is reported as an unexpected argument.
        if (Arg.size() > 1 && Arg[0] == '-')
        {
            // Cuts off an attached value: "--jbos=4" is looked up as "--jbos".
            const std::string Name = Arg.substr(0, Arg.find('='));
            return "no option " + Quoted(Name) + DidYouMean(Name, OptionNames(At), HelpHint(Path));
        }
        return "unexpected argument " + Quoted(Arg) + HelpHint(Path);
    }
    if (dynamic_cast<const CLI::ValidationError*>(&E))
    {
        // Our validators word the rest: "--jobs: must be between 1 and 1024".
        const std::string Name = OptionNamed(What);
        // The 7 is the length of ": must ". Skipping one character past the name drops the colon
        // but keeps the space, giving "--jobs must be between 1 and 1024".
        if (!Name.empty() && What.compare(Name.size(), 7, ": must ") == 0)
            return Name + What.substr(Name.size() + 1);
        return What;
    }
    if (dynamic_cast<const CLI::ConversionError*>(&E))
    {
        const std::string Lead = "Could not convert: ";
        // The first " = " parts name from value, so a value may itself contain one. "Could not
        // convert: --jobs = abc" gives the name "--jobs" and, three characters on, the value
        // "abc".
        const std::size_t Eq = What.find(" = ");
        if (What.rfind(Lead, 0) == 0 && Eq != std::string::npos)
        {
            const std::string Name = What.substr(Lead.size(), Eq - Lead.size());
            return Name + " expects " + Expected(At, Name) + ", got " + Quoted(What.substr(Eq + 3));
        }
        return What;
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&E))
    {
        const std::string Name = OptionNamed(What);
        if (!Name.empty() && What.find("missing") != std::string::npos)
            return Name + " needs " + Expected(At, Name);
        return What;
    }
    if (dynamic_cast<const CLI::RequiredError*>(&E)) return What + HelpHint(Path);
    return What;
}

} // namespace

CLI::Validator OneOf(std::vector<std::string> Words)
{
    // Listed is for the error and Desc for the help: "text" and "binary" give "text or binary" and
    // "{text,binary}".
    std::string Listed, Desc;
    for (std::size_t I = 0; I < Words.size(); ++I)
    {
        Listed += (I == 0 ? "" : I + 1 == Words.size() ? " or " : ", ") + Words[I];
        Desc += (I == 0 ? "{" : ",") + Words[I];
    }
    Desc += "}";
    // The words are captured by copy because the validator outlives this call. An empty result
    // means the value is accepted.
    return CLI::Validator(
        [Words, Listed](std::string& Value) -> std::string
        {
            for (const std::string& W : Words)
                if (Value == W) return {};
            return "must be " + Listed + ", not " + Quoted(Value);
        },
        Desc);
}

CLI::Validator Between(int Min, int Max)
{
    const std::string Range = "must be between " + std::to_string(Min) + " and " + std::to_string(Max);
    return CLI::Validator(
        [Min, Max, Range](std::string& Value) -> std::string
        {
            // Wider than int, so a number just past the int range still parses and fails the range
            // test; one too big even for this sets Ec.
            long long N = 0;
            const char* End = Value.data() + Value.size();
            auto [P, Ec] = std::from_chars(Value.data(), End, N);
            // P must reach the end, or "12abc" would pass as 12. An empty value fails through Ec.
            if (Ec != std::errc() || P != End || N < Min || N > Max) return Range;
            return {};
        },
        "[" + std::to_string(Min) + "-" + std::to_string(Max) + "]");
}

std::string UnknownCommand(const CLI::App& App, const std::vector<std::string>& Args)
{
    const CLI::App* At = &App;
    std::string Path;
    for (const std::string& Arg : Args)
    {
        // An option ends the walk, since the words after it may be its values.
        if (Arg.empty() || Arg[0] == '-') break;
        const std::vector<std::string> Names = CommandNames(*At);
        // A command with no subcommands takes the remaining words as its own arguments.
        if (Names.empty()) break;
        const CLI::App* Next = nullptr;
        for (const CLI::App* S : At->get_subcommands({}))
            if (S->get_name() == Arg) Next = S;
        if (!Next)
        {
            // A command that takes its own words (a FORM) does not need one of its commands.
            if (!At->get_options([](const CLI::Option* O) { return O->get_positional(); }).empty()) break;
            // Suggestions come from the level reached: for "rule ad" they are the subcommands of
            // "rule", and the message quotes both words.
            return "no command " + Quoted(Path.empty() ? Arg : Path + " " + Arg) +
                   DidYouMean(Arg, Names, HelpHint(Path));
        }
        Path += (Path.empty() ? "" : " ") + Arg;
        At = Next;
    }
    return {};
}

std::string ParseErrorText(const CLI::App& App, const CLI::ParseError& E)
{
    std::string Path;
    const CLI::App* At = Deepest(App, Path);
    const std::string Text = Worded(*At, Path, E);
    return Path.empty() ? Text : Path + ": " + Text;
}

std::string OneLine(std::string_view Message)
{
    std::string Out;
    for (char C : Message)
    {
        // Where char is signed, bytes from 0x80 up would be negative, pass the < 0x20 test and
        // index the digit string out of range.
        const auto U = static_cast<unsigned char>(C);
        if (U == '\n')
            Out += "\\n";
        else if (U == '\t')
            Out += ' ';
        else if (U < 0x20 || U == 0x7F)
            Out += "\\x" + std::string(1, "0123456789ABCDEF"[U >> 4]) + "0123456789ABCDEF"[U & 15];
        else
            Out += C;
    }
    if (Out.size() > MaxMessage)
    {
        std::size_t Cut = MaxMessage;
        // Out[Cut] is the first byte dropped. While it is a UTF-8 continuation byte the cut moves
        // back, so a character on bytes 399 to 401 is left out whole.
        while (Cut > 0 && (static_cast<unsigned char>(Out[Cut]) & 0xC0) == 0x80)
            --Cut;
        Out = Out.substr(0, Cut) + "...";
    }
    return Out;
}

} // namespace korvane::tool
