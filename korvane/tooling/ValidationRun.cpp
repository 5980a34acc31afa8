/*
 * Brings a form's controls into the state a user's input describes, runs the validator over them
 * and records which edit texts changed. ApplyInput has to come before RunValidation, so that the
 * typed texts belong to the first snapshot and are not taken for rewrites. RunValidation compares
 * two EditTexts snapshots, one from each side of Validate, and puts the differences into the
 * caller's TValidationRun. Input that does not fit its control raises TUsageError, and whatever
 * was applied before that stays applied.
 */
#include <korvane/tooling/ValidationRun.h>

#include <algorithm>

#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/runtime/SysUtils.h>
#include <korvane/tooling/FormLookup.h>

namespace korvane::tooling
{

// Sets the controls as a user would have left them before the application validates.
void ApplyInput(rtl::TComponent& Root, const TUserInput& A)
{
    for (const auto& Arg : A.Set)
    {
        // Assignments are applied in the order given, so a second one for the same control goes
        // over the first.
        auto [Name, Text] = SplitAssignment(Arg, "set");
        rtl::TControl& Control = FindControl(Root, Name);
        if (auto* Edit = dynamic_cast<rtl::TCustomEdit*>(&Control)) Edit->SetText(Text);
        // Typing into an editable combo box picks the item of that text, as it does for a user.
        else if (auto* Combo = dynamic_cast<rtl::TCustomComboBox*>(&Control))
        {
            if (Combo->IsListStyle())
                Combo->SetText(Text);
            else
                Combo->UserSetText(Text);
        }
        else
            throw TUsageError("--set: " + Name + " is not an edit control or a combo box");
    }
    // Option serves only the error message; Value is what tells ticking from unticking.
    auto SetChecked = [&](const std::vector<std::string>& Names, bool Value, const char* Option)
    {
        for (const auto& Name : Names)
        {
            rtl::TControl& Control = FindControl(Root, Name);
            if (auto* Box = dynamic_cast<rtl::TCheckBox*>(&Control))
                Box->SetChecked(Value);
            else if (auto* Radio = dynamic_cast<rtl::TRadioButton*>(&Control))
                Radio->SetChecked(Value);
            else
                throw TUsageError(std::string("--") + Option + ": " + Name +
                                  " is not a check box or radio button");
        }
    };
    SetChecked(A.Check, true, "check");
    // Unticking runs after ticking, so a check box named in both lists ends up unticked.
    SetChecked(A.Uncheck, false, "uncheck");
    for (const auto& Arg : A.Select)
    {
        const auto Assignment = SplitAssignment(Arg, "select");
        const std::string& Name = Assignment.first;
        const std::string& IndexText = Assignment.second;
        int Index = 0;
        // -1 is let through as "no item"; text that is not a number and anything below -1 are
        // refused before the control is looked up.
        if (!rtl::TryStrToInt(IndexText, Index) || Index < -1)
            throw TUsageError("--select " + Name + " expects an item index, got '" + IndexText + "'");
        rtl::TControl& Control = FindControl(Root, Name);
        // With three items, 0 to 2 pass and 3 is refused. -1 passes for every count, so an empty
        // list accepts nothing else.
        auto CheckRange = [&](int Count)
        {
            if (Index >= Count)
                throw TUsageError("--select: " + Name + " has " + std::to_string(Count) + " items");
        };
        if (auto* Combo = dynamic_cast<rtl::TCustomComboBox*>(&Control))
        {
            CheckRange(Combo->Items().Count());
            Combo->SetItemIndex(Index);
        }
        else if (auto* List = dynamic_cast<rtl::TListBox*>(&Control))
        {
            CheckRange(List->Items().Count());
            List->SetItemIndex(Index);
        }
        else if (auto* Group = dynamic_cast<rtl::TRadioGroup*>(&Control))
        {
            CheckRange(Group->Items().Count());
            Group->SetItemIndex(Index);
        }
        else
            throw TUsageError("--select: " + Name + " is not a combo box, list box or radio group");
    }
    // Hiding and disabling come last, when texts, ticks and selections are already in place.
    for (const auto& Name : A.Hide)
        FindControl(Root, Name).SetVisible(false);
    for (const auto& Name : A.Disable)
        FindControl(Root, Name).SetEnabled(false);
}

// The edit controls' texts in component order, to tell what a run rewrote (a check may normalise a text).
std::vector<std::pair<std::string, std::string>> EditTexts(rtl::TComponent& Root)
{
    std::vector<std::pair<std::string, std::string>> Texts;
    // The component count is an upper bound, as components that are not edit controls are passed
    // over.
    Texts.reserve(static_cast<std::size_t>(Root.ComponentCount()));
    for (int I = 0; I < Root.ComponentCount(); ++I)
        if (auto* Edit = OfClass<rtl::TCustomEdit>(Root.Components(I)))
            Texts.emplace_back(Edit->Name(), Edit->Text());
    return Texts;
}

// Rewritten is added to and not cleared, so a Run used before would keep its old entries.
void RunValidation(TKorvane& Validator, rtl::TComponent& Root, TSeverity Threshold, TValidationRun& Run)
{
    // This copy must be taken before Validate, because checks write their normalised texts back
    // into the controls.
    const auto Before = EditTexts(Root);
    Run.Passed = Validator.Validate(Threshold);
    const auto After = EditTexts(Root);
    // Given both end iterators, std::equal is false when the lengths differ, so the index loop
    // below can use one index for both lists.
    const bool SameControls = std::equal(Before.begin(), Before.end(), After.begin(), After.end(),
                                         [](const auto& A, const auto& B) { return A.first == B.first; });
    if (SameControls)
    {
        // Compared by position: an edit that went from "3.14159" to "3.14" is entered under its
        // name with "3.14", and one rewritten with the same text is not entered.
        for (std::size_t I = 0; I < After.size(); ++I)
            if (Before[I].second != After[I].second) Run.Rewritten[After[I].first] = After[I].second;
        return;
    }
    // A handler added or took controls: matched by name.
    const std::map<std::string, std::string> Old(Before.begin(), Before.end());
    // A control that is new since the first snapshot has no earlier text to compare and is left
    // out; one that has gone is not in After at all.
    for (const auto& [Name, Text] : After)
        if (auto It = Old.find(Name); It != Old.end() && It->second != Text) Run.Rewritten[Name] = Text;
}

} // namespace korvane::tooling
