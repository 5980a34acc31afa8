#include <korvane/tooling/Lint.h>

#include <korvane/tooling/FormLookup.h>
#include <korvane/validation/FormControls.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string_view>
#include <typeinfo>

#include <korvane/expression/Compiler.h>
#include <korvane/platform/components/Properties.h>
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/Backend.h>
#include <korvane/platform/controls/Controls.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/runtime/SysUtils.h>
#include <korvane/validation/DataTypeChecks.h>
#include <korvane/validation/Korvane.h>

namespace korvane::tooling
{

namespace
{

constexpr TFindingLevel Warning = TFindingLevel::flWarning;
constexpr TFindingLevel Error = TFindingLevel::flError;

const char* const MissingControl = "missing-control";
const char* const ClassMismatch = "class-mismatch";
const char* const UncheckedKind = "unchecked-kind";
const char* const HiddenControl = "hidden-control";
const char* const DisabledControl = "disabled-control";
const char* const InactiveTab = "inactive-tab";
const char* const DataTypeRefused = "data-type-refused";
const char* const DataTypeUnfit = "data-type-unfit";
const char* const DuplicateRule = "duplicate-rule";
const char* const ExpressionSyntax = "expression-syntax";
const char* const ExpressionUnknownName = "expression-unknown-name";
const char* const ExpressionNoMessage = "expression-no-message";
const char* const ExpressionDropsMessages = "expression-drops-messages";

TFindingLevel LevelOf(const char* Check)
{
    for (const TCheckInfo& C : LintChecks())
        if (std::string_view(C.Id) == Check) return C.Level;
    return Warning;
}

bool InheritsFromName(const rtl::TClassInfo& Class, std::string_view Name)
{
    for (const rtl::TClassInfo* C = &Class; C; C = C->Parent)
        if (Name == C->Name) return true;
    return false;
}

// Whether a class is a tab sheet, answered once a class: the class chain is fixed, and every control a
// rule names is asked, with each of its parents.
bool IsTabSheetClass(const rtl::TClassInfo& Class)
{
    thread_local std::vector<std::pair<const rtl::TClassInfo*, bool>> Known;
    for (const auto& [Seen, Answer] : Known)
        if (Seen == &Class) return Answer;
    const bool Answer = InheritsFromName(Class, "TTabSheet");
    Known.emplace_back(&Class, Answer);
    return Answer;
}

// A tab sheet that is not its page control's active page: known by class name and the page control's
// published ActivePage, so any page control that the platform models is understood.
const rtl::TComponent* InactivePageControl(const rtl::TControl& Sheet)
{
    if (!IsTabSheetClass(Sheet.ClassType())) return nullptr;
    const rtl::TWinControl* Pages = Sheet.Parent();
    if (!Pages) return nullptr;
    const rtl::TPropInfo* Active = Pages->Properties().Find("ActivePage");
    if (!Active || Active->Kind != rtl::TPropKind::pkComponent || !Active->GetComponent) return nullptr;
    return Active->GetComponent(*Pages) == &Sheet ? nullptr : Pages;
}

template <class T> bool IsA(const rtl::TComponent& C)
{
    return dynamic_cast<const T*>(&C) != nullptr;
}

// A test that depends on a component's dynamic type alone (a class test, what the control picker offers),
// answered once a type: lint asks it of every component of every form, and a deep class tree makes each
// dynamic_cast cost.
template <bool (*Test)(const rtl::TComponent&)> bool ByType(const rtl::TComponent& C)
{
    thread_local std::vector<std::pair<const std::type_info*, bool>> Known;
    const std::type_info& Type = typeid(C);
    // The same type's record is one object nearly always: its address answers before its name is compared.
    for (const auto& [Seen, Answer] : Known)
        if (Seen == &Type) return Answer;
    for (const auto& [Seen, Answer] : Known)
        if (*Seen == Type) return Answer;
    const bool Answer = Test(C);
    Known.emplace_back(&Type, Answer);
    return Answer;
}

template <class T> bool Is(const rtl::TComponent& C)
{
    return ByType<IsA<T>>(C);
}

std::string AtLine(int Line)
{
    return Line > 0 ? " on line " + std::to_string(Line) : "";
}

// Name equals UpperCase(Other), without making the upper-case copy.
bool IsUpperCaseOf(std::string_view Name, std::string_view Other)
{
    if (Name.size() != Other.size()) return false;
    for (std::size_t I = 0; I < Name.size(); ++I)
    {
        const char C = Other[I];
        if (Name[I] != (C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C)) return false;
    }
    return true;
}

// The line of the first rule of each name, in an open table over the rules' own names: a validator holds
// a rule a control, and a map would allocate a node for each. The table's room is kept per thread.
class TFirstLines
{
  public:
    explicit TFirstLines(int Count) : FSlots(Room())
    {
        std::size_t Size = 16;
        while (Size < static_cast<std::size_t>(Count) * 2)
            Size *= 2;
        if (FSlots.capacity() > 4096 && FSlots.capacity() > 4 * Size)
            std::vector<TSlot>().swap(FSlots); // a rare large one
        FSlots.assign(Size, {});
    }
    // The first line of Name, or null when Name is new (and now holds Line).
    const int* Seen(std::string_view Name, int Line)
    {
        const std::size_t Mask = FSlots.size() - 1;
        for (std::size_t I = std::hash<std::string_view>()(Name) & Mask;; I = (I + 1) & Mask)
        {
            TSlot& S = FSlots[I];
            if (!S.Used)
            {
                S = {Name, Line, true};
                return nullptr;
            }
            if (S.Name == Name) return &S.Line;
        }
    }

  private:
    struct TSlot
    {
        std::string_view Name;
        int Line = 0;
        bool Used = false;
    };
    static std::vector<TSlot>& Room()
    {
        thread_local std::vector<TSlot> Slots;
        return Slots;
    }
    std::vector<TSlot>& FSlots;
};

// Collects the findings of one validator.
class TValidatorLint
{
  public:
    TValidatorLint(TKorvane& Validator, const TPropertyLines& Lines, std::vector<TFinding>& Out)
        : FValidator(Validator), FLines(Lines), FOut(Out),
          FRulesReadHere(Lines.Find(Validator, "Component") != 0), FForm(Validator.Owner())
    {
    }

    void Run()
    {
        const TValidationList& Rules = *FValidator.GetValidationList();
        TFirstLines FirstLine(Rules.Count());
        for (int I = 0; I < Rules.Count(); ++I)
        {
            const TValidComp& Rule = *Rules.Items(I);
            const int Line = RuleLine(I);
            if (const int* First = FirstLine.Seen(Rule.Name, Line))
                Add(Line, Rule.Name, DuplicateRule,
                    "a second rule for this control (the first is" + AtLine(*First) +
                        "): the run checks both");
            RuleChecks(Rule, Line);
        }
        ExpressionChecks();
    }

  private:
    // Rules that an inherited form takes from its ancestor were read from another file: no line here.
    int RuleLine(int Index) const
    {
        const std::vector<int>& Lines = FValidator.RuleLines();
        if (!FRulesReadHere || Index >= static_cast<int>(Lines.size())) return 0;
        return Lines[static_cast<std::size_t>(Index)];
    }

    void Add(int Line, const std::string& Rule, const char* Check, std::string Message)
    {
        FOut.push_back({Line, FValidator.Name(), Rule, Check, LevelOf(Check), std::move(Message)});
    }

    // What the data type dialog says of the settings, asked once a form for each: a form's rules share a
    // few settings among them, and each asking writes the rule out and parses its bounds. Within one form
    // the settings, language and moment that shape the messages are the same.
    const std::vector<std::string>& DataTypeMessagesOf(const TDataTypeRec& Settings)
    {
        for (const auto& [Seen, Messages] : FDataTypeMessages)
            if (Seen == Settings) return Messages;
        return FDataTypeMessages.emplace_back(Settings, DataTypeMessages(Settings)).second;
    }

    // The form's component of exactly this name. The form's index ignores case, and its names are
    // unique in any case; components without a name are not in it, and the first of them answers "".
    const rtl::TComponent* Control(const std::string& Name) const
    {
        if (!FForm) return nullptr;
        if (Name.empty())
        {
            for (int I = 0; I < FForm->ComponentCount(); ++I)
                if (FForm->Components(I)->Name().empty()) return FForm->Components(I);
            return nullptr;
        }
        const rtl::TComponent* C = FForm->FindComponent(Name);
        return C && C->Name() == Name ? C : nullptr;
    }

    // Whether the class a component was read as is registered, asked once a class within the form.
    bool Registered(const rtl::TClassInfo& Class)
    {
        for (const auto& [Seen, Answer] : FRegistered)
            if (Seen == &Class) return Answer;
        const bool Answer = rtl::GetClass(Class.Name) != nullptr;
        FRegistered.emplace_back(&Class, Answer);
        return Answer;
    }

    void RuleChecks(const TValidComp& Rule, int Line)
    {
        for (const std::string& Message : DataTypeMessagesOf(Rule.DataTypeRec))
            Add(Line, Rule.Name, DataTypeRefused, Message);
        const rtl::TComponent* C = Control(Rule.Name);
        if (!C)
        {
            std::string Message = "no control of this name on the form: the run skips the rule";
            if (const rtl::TComponent* Other =
                    FForm && !Rule.Name.empty() ? FForm->FindComponent(Rule.Name) : nullptr)
                Message += " (" + Other->Name() + " differs in letter case)";
            Add(Line, Rule.Name, MissingControl, Message);
            return;
        }
        // A class the platform does not model was read as another: what the run does with it is unknown.
        const rtl::TStreamedData* Streamed = C->Streamed();
        if (Streamed && !Streamed->ClassName.empty() ? !rtl::GetClass(Streamed->ClassName.str())
                                                     : !Registered(C->ClassType()))
        {
            if (const std::string InFile = rtl::StreamedClassName(*C); InFile != Rule.ClassName)
                Add(Line, Rule.Name, ClassMismatch,
                    "the rule was made for a " + Rule.ClassName + ", the control is a " + InFile +
                        ": the control picker offers it again");
            return;
        }
        if (std::string_view(C->ClassType().Name) != std::string_view(Rule.ClassName))
            Add(Line, Rule.Name, ClassMismatch,
                "the rule was made for a " + Rule.ClassName + ", the control is a " + C->ClassName() +
                    ": the control picker offers it again");
        if (!ByType<PickerOffers>(*C))
        {
            Add(Line, Rule.Name, UncheckedKind,
                "the control is a " + C->ClassName() +
                    ", a kind the run never checks: the rule has no effect");
            return;
        }
        FitChecks(Rule, *C, Line);
        if (FValidator.ValidateVisible()) ReachChecks(Rule, static_cast<const rtl::TControl&>(*C), Line);
    }

    void FitChecks(const TValidComp& Rule, const rtl::TComponent& C, int Line)
    {
        const TDataType Type = Rule.DataTypeRec.DataType;
        const auto* Edit = Is<rtl::TCustomEdit>(C) ? static_cast<const rtl::TCustomEdit*>(&C) : nullptr;
        if (!Edit && Type != TDataType::dtNone)
            Add(Line, Rule.Name, DataTypeUnfit,
                "the control is a " + C.ClassName() + ": the run applies no " + DataTypeText(Type) +
                    " settings to it");
        if (Edit && Type == TDataType::dtText && Edit->MaxLength() > 0 &&
            Rule.DataTypeRec.Text.MinLength > Edit->MaxLength())
            Add(Line, Rule.Name, DataTypeUnfit,
                "the control takes at most " + std::to_string(Edit->MaxLength()) +
                    " characters (MaxLength): a minimum length of " +
                    std::to_string(Rule.DataTypeRec.Text.MinLength) + " can never be met");
    }

    // What keeps the control from taking the focus, as the run asks it: itself or a parent hidden or
    // disabled, or a tab sheet that is not shown. Each cause is told once, for the nearest control.
    void ReachChecks(const TValidComp& Rule, const rtl::TControl& Control, int Line)
    {
        bool Hidden = false, Disabled = false, OffPage = false;
        const std::string_view Skipped = ": the run skips it unless something ";
        for (const rtl::TControl* P = &Control; P && P->Parent(); P = P->Parent())
        {
            auto Where = [&] {
                return P == &Control ? std::string("the control is")
                                     : "the control sits in " + P->Name() + ", which is";
            };
            if (const rtl::TComponent* Pages = InactivePageControl(*P))
            {
                if (!OffPage)
                    Add(Line, Rule.Name, InactiveTab,
                        "the control sits on " + P->Name() + ", not the active page of " + Pages->Name() +
                            std::string(Skipped) + "shows that page");
                OffPage = true;
            }
            else if (!P->Visible() && !Hidden)
            {
                Add(Line, Rule.Name, HiddenControl,
                    Where() + " hidden (Visible = False" + AtLine(FLines.Find(*P, "Visible")) + ")" +
                        std::string(Skipped) + "shows it");
                Hidden = true;
            }
            if (!P->Enabled() && !Disabled)
            {
                Add(Line, Rule.Name, DisabledControl,
                    Where() + " disabled (Enabled = False" + AtLine(FLines.Find(*P, "Enabled")) + ")" +
                        std::string(Skipped) + "enables it");
                Disabled = true;
            }
        }
    }

    void ExpressionChecks();

    TKorvane& FValidator;
    const TPropertyLines& FLines;
    std::vector<TFinding>& FOut;
    bool FRulesReadHere; // the validator's rule lines are in this file, not an ancestor's
    const rtl::TComponent* FForm;
    std::vector<std::pair<const rtl::TClassInfo*, bool>> FRegistered;
    std::deque<std::pair<TDataTypeRec, std::vector<std::string>>> FDataTypeMessages; // stays in place
};

// The compiler's messages, taken from its error hook rather than from message boxes: the backend is the
// process's, and lint checks forms on several threads at once. Kept as a headless backend's transcript
// keeps them: the latest ones up to its limit.
class TMessageCapture
{
  public:
    void Attach(TCompiler& Compiler)
    {
        Compiler.OnError = [this](const std::string& Message)
        {
            if (FTexts.size() == rtl::THeadlessBackend::DefaultTranscriptLimit) FTexts.erase(FTexts.begin());
            FTexts.push_back(Message);
        };
    }
    std::vector<std::string> Take() { return std::exchange(FTexts, {}); }

  private:
    std::vector<std::string> FTexts;
};

void TValidatorLint::ExpressionChecks()
{
    const std::string& Text = FValidator.Expression();
    if (Text.empty()) return;
    const int Line = FLines.Find(FValidator, "Expression");
    const TValidationList& Rules = *FValidator.GetValidationList();
    TMessageCapture Capture;
    TCompiler Compiler;
    Capture.Attach(Compiler);

    // The words the scanner refuses, found apart from the compiler: it does not scan a text whose
    // parentheses do not balance. Preparing needs no names; the compiler, not compiled yet, knows them.
    std::vector<std::string> Unknown;
    std::vector<bool> InText(static_cast<std::size_t>(Rules.Count())); // the rule's name is a word of it
    {
        TCompiler Words;
        Capture.Attach(Words);
        const std::string Prepared = rtl::Trim(Words.PrepareCode(Text));
        std::vector<std::string> Said;
        for (std::size_t Start = 0; Start < Prepared.size();)
        {
            const std::size_t End = std::min(Prepared.find(' ', Start), Prepared.size());
            Said.push_back(Prepared.substr(Start, End - Start));
            Start = End + 1;
        }
        // The compiler asks its names of the prepared text's words alone: a rule's name that is none of
        // them changes nothing, and adding every rule of a large form costs more than compiling.
        for (int I = 0; I < Rules.Count(); ++I)
        {
            const TValidComp& Rule = *Rules.Items(I);
            if (std::any_of(Said.begin(), Said.end(),
                            [&](const std::string& Word) { return IsUpperCaseOf(Word, Rule.Name); }))
            {
                InText[static_cast<std::size_t>(I)] = true;
                Compiler.AddKeyword({Rule.Name, 0, false});
            }
        }
        for (const std::string& Word : Said)
        {
            TSymbol Symbol;
            if (!Word.empty() && !OperatorSymbol(Word, Symbol) && !Compiler.ComponentDenot(Word))
                Unknown.push_back(rtl::Format("%s is not a valid component!", {Word}));
        }
        (void)Capture.Take();
    }

    const bool Compiled = Compiler.Compile(Text, true);
    for (const std::string& Message : Capture.Take())
    {
        auto It = std::find(Unknown.begin(), Unknown.end(), Message);
        const bool Name = It != Unknown.end();
        if (Name) Unknown.erase(It);
        Add(Line, "", Name ? ExpressionUnknownName : ExpressionSyntax, Message);
    }
    for (const std::string& Message : Unknown)
        Add(Line, "", ExpressionUnknownName, Message);

    if (FValidator.ExpressionMessage().empty())
        Add(Line, "", ExpressionNoMessage,
            "no message is given: when the expression fails, the user is told nothing");
    if (!Compiled) return;
    for (int I = 0; I < Rules.Count(); ++I)
    {
        const TValidComp& Rule = *Rules.Items(I);
        // The compiler's tokens are words of the text: a name that is none is no token.
        if (!InText[static_cast<std::size_t>(I)]) continue;
        const rtl::TComponent* C = Control(Rule.Name);
        if (!C || !Is<rtl::TCustomEdit>(*C) || !Compiler.IsToken(Rule.Name)) continue;
        Add(RuleLine(I), Rule.Name, ExpressionDropsMessages,
            "named in the expression: the rule's own messages are dropped when the expression holds");
    }
}

} // namespace

std::vector<std::string> CompilerMessages(const std::string& Expression,
                                          const std::vector<std::string>& Names)
{
    TMessageCapture Capture;
    TCompiler Compiler;
    Capture.Attach(Compiler);
    for (const std::string& Name : Names)
        Compiler.AddKeyword({Name, 0, false});
    Compiler.Compile(Expression, true);
    return Capture.Take();
}

const std::vector<TCheckInfo>& LintChecks()
{
    static const std::vector<TCheckInfo> Checks = {
        {MissingControl, Error, "A rule whose control is not on the form: the run skips it."},
        {ClassMismatch, Warning, "A rule whose stored class differs from its control's class."},
        {UncheckedKind, Error, "A rule for a kind of component the run never checks."},
        {HiddenControl, Warning,
         "A rule whose control is hidden at design time while ValidateVisible is True."},
        {DisabledControl, Warning,
         "A rule whose control is disabled at design time while ValidateVisible is True."},
        {InactiveTab, Warning, "A rule whose control sits on a tab sheet that is not the active page."},
        {DataTypeRefused, Error, "Data type settings that the data type dialog refuses."},
        {DataTypeUnfit, Error, "Data type settings that the control cannot hold or the run never applies."},
        {DuplicateRule, Warning, "A second rule for one control."},
        {ExpressionSyntax, Error, "A syntax error in the expression."},
        {ExpressionUnknownName, Error, "A name in the expression that is no rule's."},
        {ExpressionNoMessage, Warning, "An expression without a message."},
        {ExpressionDropsMessages, Warning,
         "An edit control's rule named in the expression: its messages are dropped when the expression "
         "holds."},
    };
    return Checks;
}

bool TPropertyLines::Named(const std::string& Name)
{
    const std::string_view N = Name;
    return N == "Visible" || N == "Enabled" || N == "Component" || N == "Expression";
}

void TPropertyLines::Add(const rtl::TComponent& Component, const std::string& Name, int Line)
{
    FLines[{&Component, Name}] = Line;
}

int TPropertyLines::Find(const rtl::TComponent& Component, const std::string& Name) const
{
    auto It = FLines.find({&Component, Name});
    return It == FLines.end() ? 0 : It->second;
}

std::vector<TFinding> LintForm(rtl::TComponent& Root, const TPropertyLines& Lines)
{
    std::vector<TFinding> Findings;
    for (int I = 0; I < Root.ComponentCount(); ++I)
        if (rtl::TComponent* C = Root.Components(I); Is<TKorvane>(*C))
            TValidatorLint(static_cast<TKorvane&>(*C), Lines, Findings).Run();
    std::stable_sort(Findings.begin(), Findings.end(),
                     [](const TFinding& A, const TFinding& B) { return A.Line < B.Line; });
    return Findings;
}

} // namespace korvane::tooling
