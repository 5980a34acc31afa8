/*
 * Builds a roff man page as one string from a CLI11 command tree. Collect flattens the tree into a
 * list of full command paths, and the synopsis, the command sections and the examples are each a
 * pass over that list, so they share its order. Exit statuses, notes and examples are parsed back
 * out of the footer texts, so footers must be set before ManPage is called. Text taken from App
 * goes through Roff on its way out, while the roff requests around it are written raw.
 */
#include "apps/korvane/ManPage.h"

#include <cctype>
#include <memory>
#include <sstream>
#include <vector>

#include <korvane/package/Version.h>

namespace korvane::tool
{

namespace
{

// Text as roff shows it: backslashes and hyphens escaped, no line taken for a request.
std::string Roff(const std::string& Text)
{
    std::string Out;
    bool LineStart = true;
    for (char C : Text)
    {
        // The zero-width prefix is added before the character, which is still written below:
        // ".a-b" becomes "\&.a\-b". Roff takes a dot or an apostrophe for a request only at the
        // start of a line, so the rest of the line needs no prefix.
        if (LineStart && (C == '.' || C == '\'')) Out += "\\&";
        if (C == '\\')
            Out += "\\e";
        else if (C == '-')
            Out += "\\-";
        else
            Out += C;
        LineStart = C == '\n';
    }
    return Out;
}

std::vector<std::string> Lines(const std::string& Text)
{
    std::vector<std::string> L;
    std::istringstream In(Text);
    for (std::string Line; std::getline(In, Line);)
        L.push_back(Line);
    return L;
}

// A footer as main.cpp words it: notes, "Exit status: ...", "Examples:" and one command a line.
struct TFooter
{
    // Leading spaces are kept, since Command picks the paragraph style by them.
    std::vector<std::string> Notes;
    std::string ExitStatus;
    std::vector<std::string> Examples;
};

TFooter ParseFooter(const std::string& Footer)
{
    TFooter F;
    bool InExamples = false;
    const std::string Exit = "Exit status: ";
    for (const std::string& Line : Lines(Footer))
    {
        // The order of the tests matters. Under "Examples:" a line with two leading spaces is a
        // command and loses them; the same line before the heading falls through to Notes with its
        // spaces. An unindented line after the heading can still be an exit status or a note.
        if (InExamples && Line.rfind("  ", 0) == 0)
            F.Examples.push_back(Line.substr(2));
        else if (Line.rfind(Exit, 0) == 0)
            F.ExitStatus = Line.substr(Exit.size());
        else if (Line == "Examples:")
            InExamples = true;
        else if (!Line.empty())
            F.Notes.push_back(Line);
    }
    return F;
}

struct TShown
{
    const CLI::App* Sub;
    std::string Path; // "korvane rule add"
};

// Every command with its own commands after it, in the order the help lists them.
void Collect(const CLI::App& At, const std::string& Path, std::vector<TShown>& Out)
{
    // The empty filter makes CLI11 return every subcommand; the overload without an argument would
    // give only those parsed on the command line. Each command is pushed before the recursion, so
    // "korvane rule" precedes "korvane rule add".
    for (const CLI::App* Sub : At.get_subcommands({}))
    {
        const std::string Named = Path + " " + Sub->get_name();
        Out.push_back({Sub, Named});
        Collect(*Sub, Named, Out);
    }
}

std::string Trimmed(std::string S)
{
    while (!S.empty() && (S.back() == '\n' || S.back() == ' '))
        S.pop_back();
    const std::size_t Start = S.find_first_not_of(' ');
    return Start == std::string::npos ? std::string() : S.substr(Start);
}

std::string UsageLine(const CLI::Formatter& Format, const TShown& C)
{
    // The full path is passed as the name, so "Usage: korvane rule add ..." is cut to "korvane
    // rule add ..."; a usage without that lead passes unchanged.
    std::string U = Trimmed(Format.make_usage(C.Sub, C.Path));
    const std::string Lead = "Usage: ";
    if (U.rfind(Lead, 0) == 0) U = U.substr(Lead.size());
    return U;
}

void Options(std::ostream& Out, const CLI::Formatter& Format, const CLI::App& Sub)
{
    for (const CLI::Option* O : Sub.get_options())
    {
        if (O->get_group().empty()) continue; // hidden
        // A positional has no dashed name, so it is shown by its plain name and without the type
        // text.
        const bool Positional = !O->nonpositional();
        const std::string Name = Positional ? O->get_name(true) : Format.make_option_name(O, false);
        const std::string Opts = Positional ? std::string() : Trimmed(Format.make_option_opts(O));
        // The .TP request takes the next line as the tag and the text after it as the indented
        // body, so name and type must share one line.
        Out << ".TP\n\\fB" << Roff(Name) << "\\fR";
        if (!Opts.empty()) Out << " \\fI" << Roff(Opts) << "\\fR";
        Out << "\n" << Roff(O->get_description()) << "\n";
    }
}

void Command(std::ostream& Out, const CLI::Formatter& Format, const TShown& C)
{
    Out << ".SS \"" << Roff(C.Path) << "\"\n";
    Out << ".B " << Roff(UsageLine(Format, C)) << "\n.PP\n";
    std::string Description = C.Sub->get_description();
    // Turns a description such as "remove a control's rules" into the sentence "Remove a control's
    // rules." The cast keeps toupper defined for bytes above 127.
    if (!Description.empty())
        Description[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(Description[0])));
    Out << Roff(Description) << ".\n";
    const TFooter F = ParseFooter(C.Sub->get_footer());
    for (const std::string& Note : F.Notes)
        Out << (Note.rfind("  ", 0) == 0 ? ".IP \"\" 4\n" : ".PP\n") << Roff(Trimmed(Note)) << "\n";
    Options(Out, Format, *C.Sub);
    if (!F.ExitStatus.empty()) Out << ".PP\n\\fIExit status:\\fR " << Roff(F.ExitStatus) << "\n";
    if (!F.Examples.empty())
    {
        // Without .nf roff would join the commands into one paragraph, and without the closing .fi
        // the text after them would stay unfilled.
        Out << ".PP\n\\fIExamples:\\fR\n.RS\n.nf\n";
        for (const std::string& E : F.Examples)
            Out << Roff(E) << "\n";
        Out << ".fi\n.RE\n";
    }
}

} // namespace

std::string ManPage(const CLI::App& App)
{
    // The App's own formatter is copied so that its labels match the help; the cast gives null for
    // one that is not a CLI::Formatter, and a default then takes over.
    auto Shared = std::dynamic_pointer_cast<CLI::Formatter>(App.get_formatter());
    const CLI::Formatter Format = Shared ? *Shared : CLI::Formatter();
    std::vector<TShown> Commands;
    Collect(App, App.get_name(), Commands);

    std::ostringstream Out;
    Out << ".TH KORVANE 1 \"\" \"Korvane " << Version << "\" \"User Commands\"\n";
    std::string Summary = App.get_description();
    if (Summary.rfind("korvane: ", 0) == 0) Summary = Summary.substr(9);
    Out << ".SH NAME\nkorvane \\- " << Roff(Summary) << "\n";

    Out << ".SH SYNOPSIS\n.nf\n";
    for (const TShown& C : Commands)
        Out << Roff(UsageLine(Format, C)) << "\n";
    Out << "korvane \\-\\-version\n.fi\n";

    const TFooter Tool = ParseFooter(App.get_footer());
    // Written without Roff because it holds a request of its own, .B; a hyphen or backslash added
    // here has to be escaped by hand.
    Out << ".SH DESCRIPTION\n"
           ".B korvane\n"
           "reads a form file with every class of the component package registered, sets its controls as "
           "a user would, runs the form's validator and reports what it found, lists and edits the "
           "validator's rules, checks whole folders of forms, and shows a form in a window or in the "
           "form designer.\n";
    for (const std::string& Note : Tool.Notes)
        Out << ".PP\n" << Roff(Note) << "\n";
    Out << ".SH READING FORMS\n"
        << Roff("A real application's form may hold what this platform does not model: a third-party "
                "control, a property no check needs, a reference into another form, an inherited object "
                "whose ancestor was not given with --ancestor. Every command that reads a form keeps it as "
                "read, with no option: an unknown control stands in as a panel for layout and visibility, "
                "and an edit writes everything kept back in its place. One line on stderr says what was "
                "kept, counted by kind:")
        << "\n.IP \"\" 4\n"
        << Roff("korvane: main.dfm: kept 2 unknown properties and 1 object of an unknown class as read "
                "(--verbose lists each)")
        << "\n.PP\n"
        << Roff("Nothing is said of a form the platform models whole. --verbose lists each thing kept, one "
                "line each: FILE:LINE: kept PATH: WHAT. --json documents carry the list as \"kept\" (line, "
                "path, kind: property, class, reference, inherited or inline, and what). --strict refuses "
                "such a form instead, placed as any read error (FILE:LINE: Error reading PATH: REASON) with "
                "exit status 2; lint --strict counts it as unreadable. --skip-unknown is still taken: it "
                "names the default. Handlers named in a form stay unbound, on a TForm as on an "
                "application's own form class: their code is the application's.")
        << "\n";
    Out << ".SH COMMANDS\n";
    for (const TShown& C : Commands)
        Command(Out, Format, C);
    Out << ".SH EXIT STATUS\n" << Roff(Tool.ExitStatus) << "\n";
    Out << ".SH EXAMPLES\n.nf\n";
    // Takes the first example of each command that has any; the examples in App's own footer are
    // not used.
    for (const TShown& C : Commands)
    {
        const TFooter F = ParseFooter(C.Sub->get_footer());
        if (!F.Examples.empty()) Out << Roff(F.Examples.front()) << "\n";
    }
    Out << ".fi\n";
    return Out.str();
}

} // namespace korvane::tool
