#pragma once
// A validation run as the tool makes it: the controls set as a user would have left them, then the
// validator run, with the boxes it showed and the edit texts its rules rewrote.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <korvane/platform/controls/Backend.h>
#include <korvane/validation/Korvane.h>

namespace korvane::tooling
{

// What a user did to the form's controls, by control name.
struct TUserInput
{
    std::vector<std::string> Set;     // "NAME=TEXT": typed into an edit control or combo box
    std::vector<std::string> Check;   // check boxes and radio buttons ticked
    std::vector<std::string> Uncheck; // and unticked
    std::vector<std::string> Select;  // "NAME=INDEX" of a combo box, list box or radio group (-1: none)
    std::vector<std::string> Hide;
    std::vector<std::string> Disable;
};
void ApplyInput(rtl::TComponent& Root, const TUserInput& Input);

struct TValidationRun
{
    bool Passed = false;
    std::vector<rtl::TMessageRecord> Boxes;
    std::map<std::string, std::string> Rewritten; // edit name: its text after the run
};

// The name and text of every edit control the root owns, in component order.
std::vector<std::pair<std::string, std::string>> EditTexts(rtl::TComponent& Root);
// Runs Validate; the caller records the boxes into the result as they are shown.
void RunValidation(TKorvane& Validator, rtl::TComponent& Root, TSeverity Threshold, TValidationRun& Run);

} // namespace korvane::tooling
