#pragma once
// What korvane lint finds in one form: every validator's rules checked against the form as the run, the
// editor, the control picker, the data type dialog and the compiler would see them, without running
// anything a user types.
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <korvane/platform/components/Classes.h>
#include <korvane/platform/components/KeptReport.h>
#include <korvane/platform/components/Streaming.h>

namespace korvane::tooling
{

enum class TFindingLevel
{
    flWarning,
    flError
};

struct TFinding
{
    int Line = 0;          // in the form file; 0 when the reader knew none
    std::string Component; // the validator
    std::string Rule;      // the rule's name; empty for the expression
    std::string Check;     // a stable id, e.g. "missing-control"
    TFindingLevel Level = TFindingLevel::flWarning;
    std::string Message;
    bool operator==(const TFinding&) const = default;
};

// Every check, its level and what it is about, in the order lint describes them.
struct TCheckInfo
{
    const char* Id;
    TFindingLevel Level;
    const char* Description;
};
const std::vector<TCheckInfo>& LintChecks();

// The line each property of each component was read from, as the reader told it.
class TPropertyLines
{
  public:
    // The properties whose lines the findings name; the reader need tell no others.
    static bool Named(const std::string& Name);
    void Add(const rtl::TComponent& Component, const std::string& Name, int Line);
    int Find(const rtl::TComponent& Component, const std::string& Name) const; // 0 when unknown

  private:
    std::map<std::pair<const rtl::TComponent*, std::string>, int> FLines;
};

// The compiler's messages for an expression over the given rule names, in the order it shows them; none
// when it compiles.
std::vector<std::string> CompilerMessages(const std::string& Expression,
                                          const std::vector<std::string>& Names);

// The findings of every validator the root owns, in line order (stable).
std::vector<TFinding> LintForm(rtl::TComponent& Root, const TPropertyLines& Lines);

// One form file's findings, or why it could not be read.
struct TLintResult
{
    std::string File;
    std::vector<TFinding> Findings;
    std::string Unreadable; // why the file could not be read; empty when it was
    rtl::TKeptList
        Kept; // what its read kept as read (its own file's, not its ancestors'); none when unreadable
};

// The form files under the paths, in the order they are checked: files named are read whatever their
// name, directories give their *.dfm files. Paths that cannot be searched go into Unreadable.
std::vector<std::string> CollectFiles(const std::vector<std::string>& Paths,
                                      std::vector<TLintResult>& Unreadable);

// Reads and checks one form file at a time, as lint reads them: the lines of each property kept, an
// inherited form read over its ancestors (oldest first), "-" read from Input.
class TFormLinter
{
  public:
    TFormLinter(std::vector<std::string> Ancestors, bool SkipUnknown, std::istream& Input)
        : FAncestors(std::move(Ancestors)), FSkipUnknown(SkipUnknown), FInput(Input)
    {
    }
    TLintResult Lint(const std::string& File) const;

  private:
    rtl::TReadOptions Options(const std::string& File, TPropertyLines* Lines, rtl::TKeptList* Kept,
                              bool& MetUnknown) const;
    std::unique_ptr<rtl::TComponent> Load(const std::string& File, TPropertyLines& Lines,
                                          rtl::TKeptList& Kept, bool& Met) const;

    std::vector<std::string> FAncestors;
    bool FSkipUnknown;
    std::istream& FInput;
};

} // namespace korvane::tooling
