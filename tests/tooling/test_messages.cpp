// What the tool echoes back stays one readable line, and a slip of the keyboard finds its word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <korvane/tooling/Messages.h>

using namespace korvane::tooling;

namespace
{

TEST(Messages, EscapedNamesStayOneLineOfValidUtf8)
{
    const std::vector<std::pair<std::string, std::string>> Cases = {
        {"edtName", "edtName"},
        {"edt\nName", "edt\\nName"},
        {"a\tb\rc", "a\\tb\\rc"},
        {std::string("nul\0x", 5), "nul\\x00x"},
        {"back\\slash", "back\\\\slash"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},      // UTF-8 kept
        {"caf\xE9", "caf\\xE9"},             // a Latin-1 byte is no character
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"}, // nor is a surrogate's encoding
        {"\x1B[31m", "\\x1B[31m"},           // nor may a terminal's escape reach the terminal
    };
    for (const auto& [Name, Shown] : Cases)
        EXPECT_EQ(Escaped(Name), Shown);
    EXPECT_EQ(Quoted("a\nb"), "'a\\nb'");
    EXPECT_EQ(FileShown("-"), "<stdin>");
    // A huge name is cut, never echoed whole; a cut never splits a character.
    const std::string Huge = Escaped(std::string(117 * 1024, 'x'));
    EXPECT_EQ(Huge, std::string(80, 'x') + "...");
    std::string Escapes; // the cut counts what is shown
    for (int I = 0; I < 40; ++I)
        Escapes += "\\n";
    EXPECT_EQ(Escaped(std::string(100, '\n')), Escapes + "...");
}

TEST(Messages, TheNearestNameOnlyWhenItIsASlip)
{
    const std::vector<std::string> Commands = {"validate", "rules", "rule", "lint", "run", "convert"};
    const std::vector<std::pair<std::string, std::string>> Cases = {
        {"vaildate", "validate"}, // two neighbours swapped
        {"valdate", "validate"},
        {"rulez", "rules"},
        {"lnt", "lint"},
        {"rnu", "run"},
        {"bogus", ""},
        {"x", ""},
        {"validate", ""}, // the word itself is no suggestion
        {"conv", ""},     // a prefix far from the word is not one
    };
    for (const auto& [Typed, Near] : Cases)
        EXPECT_EQ(Nearest(Typed, Commands), Near) << Typed;
    EXPECT_EQ(DidYouMean("--thresold", {"--threshold", "--then"}), " (did you mean '--threshold'?)");
    EXPECT_EQ(DidYouMean("--bogus", {"--threshold"}, " (run 'korvane help')"), " (run 'korvane help')");
}

TEST(Messages, AReadErrorIsPlacedFileFirst)
{
    rtl::EReadError E("Error reading F.Top (bad.dfm, line 3): 'x' is not a valid integer value");
    E.FileName = "bad.dfm";
    E.Line = 3;
    E.Path = "F.Top";
    E.Reason = "'x' is not a valid integer value";
    EXPECT_EQ(ReadErrorText(E, "bad.dfm"),
              "bad.dfm:3: Error reading F.Top: 'x' is not a valid integer value");
    E.Offset = true;
    E.Line = 120;
    EXPECT_EQ(ReadErrorText(E, "bad.bin"),
              "bad.dfm: offset 120: Error reading F.Top: 'x' is not a valid integer value");
    // Without a place the reader's own words stand.
    EXPECT_EQ(ReadErrorText(rtl::EReadError("Cannot open file"), "f.dfm"), "Cannot open file");
    EXPECT_EQ(UnreadableText("/nonexistent/f.dfm"), "/nonexistent/f.dfm: No such file or directory");
    EXPECT_EQ(UnreadableText("/"), "/: Is a directory");
}

// What a read kept is counted by kind in one line, and listed one thing a line, placed as compilers place
// faults.
TEST(Messages, WhatAReadKeptIsCountedByKind)
{
    auto Report = [](const std::string& What, int Line = 3) {
        return rtl::TKeptReport{"f.dfm", "Form1.Edit1", Line, What};
    };
    struct TCase
    {
        std::vector<std::string> Kept;
        const char* Says;
    };
    const std::vector<TCase> Cases = {
        {{}, ""},
        {{"unknown property"}, "f.dfm: kept 1 unknown property as read (--verbose lists each)"},
        {{"unknown property", "unknown property", "object of unknown class TGrid (read as TPanel)"},
         "f.dfm: kept 2 unknown properties and 1 object of an unknown class as read (--verbose lists each)"},
        {{"reference to Form2.Edit1", "inherited object without its ancestor", "object of unknown class TA",
          "object of unknown class TB", "inline object without its form", "reference to Grid1"},
         "f.dfm: kept 2 objects of unknown classes, 2 unresolved references, 1 inherited object without its "
         "ancestor and 1 inline frame without its form as read (--verbose lists each)"},
    };
    for (const TCase& C : Cases)
    {
        rtl::TKeptList Kept;
        for (const std::string& What : C.Kept)
            Kept.Add(Report(What));
        EXPECT_EQ(KeptSummary(Kept, "f.dfm", "--verbose"), C.Says);
    }
    rtl::TKeptList One;
    One.Add(Report("unknown property"));
    EXPECT_EQ(KeptSummary(One, "-", ""), "<stdin>: kept 1 unknown property as read");

    EXPECT_EQ(KeptLine(Report("unknown property"), "f.dfm"), "f.dfm:3: kept Form1.Edit1: unknown property");
    // A binary form has no lines.
    EXPECT_EQ(KeptLine(Report("unknown property", 0), "f.bin"), "f.bin: kept Form1.Edit1: unknown property");
    // A deep path is shown whole; what a name holds cannot break the line.
    const std::string Deep = "Form1." + std::string(60, 'p') + "." + std::string(60, 'q') + ".Edit\n1";
    EXPECT_EQ(KeptLine(rtl::TKeptReport{"f.dfm", Deep, 9, "unknown property"}, "f.dfm"),
              "f.dfm:9: kept Form1." + std::string(60, 'p') + "." + std::string(60, 'q') +
                  ".Edit\\n1: unknown property");
}

} // namespace
