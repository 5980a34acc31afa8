/*
 * Adds, changes and removes validation rules in a validator's list, following the options given on
 * the command line. AddRule and SetRule both find the control on the form, then hand a rule that
 * is not yet in the list to Apply. Apply settles the data type first, checks that each given
 * setting belongs to it, lets ApplySettings copy the values and finally has the whole data type
 * record checked. Refusals are thrown as exceptions, so the list is touched only after these steps
 * have passed.
 */
#include <korvane/tooling/Messages.h>
#include <korvane/tooling/RuleEdit.h>

#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/runtime/SysUtils.h>
#include <korvane/tooling/FormLookup.h>
#include <korvane/tooling/Lint.h>
#include <korvane/validation/DataTypeChecks.h>
#include <korvane/validation/FormControls.h>

namespace korvane::tooling
{

namespace
{

// The data type settings, each with the data types it belongs to.
struct TSettingOption
{
    const char* Name;
    std::initializer_list<TDataType> Types;
};

// The names must be spelled as in TRuleOptions::Given. An option missing from this table would
// escape the check against the data type in Apply.
const TSettingOption Settings[] = {
    {"--min-length", {TDataType::dtText}},
    {"--case", {TDataType::dtText}},
    {"--mask", {TDataType::dtText}},
    {"--date-format", {TDataType::dtDateTime, TDataType::dtDate}},
    {"--date-separator", {TDataType::dtDateTime, TDataType::dtDate}},
    {"--date-lower", {TDataType::dtDateTime, TDataType::dtDate}},
    {"--date-upper", {TDataType::dtDateTime, TDataType::dtDate}},
    {"--time-format", {TDataType::dtDateTime, TDataType::dtTime}},
    {"--time-separator", {TDataType::dtDateTime, TDataType::dtTime}},
    {"--time-lower", {TDataType::dtDateTime, TDataType::dtTime}},
    {"--time-upper", {TDataType::dtDateTime, TDataType::dtTime}},
    {"--allow-negative", {TDataType::dtFloat, TDataType::dtInteger}},
    {"--allow-zero", {TDataType::dtFloat, TDataType::dtInteger}},
    {"--decimals", {TDataType::dtFloat}},
    {"--lower", {TDataType::dtFloat, TDataType::dtInteger}},
    {"--upper", {TDataType::dtFloat, TDataType::dtInteger}},
};

// A name's place is its TDataType value, so the order must follow the enum.
const char* const TypeNames[] = {"text", "datetime", "date", "time", "float", "integer"};

TDataType TypeOf(const std::string& Text)
{
    for (std::size_t I = 0; I < std::size(TypeNames); ++I)
        if (Text == TypeNames[I]) return static_cast<TDataType>(I);
    throw TUsageError("--type expects text, datetime, date, time, float or integer, got '" + Text + "'");
}

// As in TypeOf, the place in Names is the enum value. The match is exact: "Upper" is refused.
TCaseConversion CaseOf(const std::string& Text)
{
    const char* Names[] = {"none", "upper", "lower", "nice"};
    for (std::size_t I = 0; I < std::size(Names); ++I)
        if (Text == Names[I]) return static_cast<TCaseConversion>(I);
    throw TUsageError("--case expects none, upper, lower or nice, got '" + Text + "'");
}

// A rule line has no escape for its field separator.
std::string Checked(const char* Option, const std::string& Value)
{
    if (Value.find(';') != std::string::npos)
        throw TUsageError(std::string(Option) + ": " + SemicolonMessage);
    return Value;
}

// Expects a record whose data type is already final and whose given options fit it, as Apply makes
// sure. Fields without an option keep their values.
void ApplySettings(const TRuleOptions& O, TDataTypeRec& R)
{
    // The test is on the option, not on the value, so an option given with empty text clears the
    // field.
    auto Text = [&](const char* Option, rtl::TCompactString& Field, const std::string& Value)
    {
        if (O.Has(Option)) Field = Checked(Option, Value);
    };
    if (O.Has("--min-length"))
    {
        if (O.MinLength < 0 || O.MinLength > 999999) throw TUsageError("--min-length expects 0 to 999999");
        R.Text.MinLength = O.MinLength;
    }
    if (O.Has("--case")) R.Text.CaseConversion = CaseOf(O.Case);
    Text("--mask", R.Text.Mask, O.Mask);
    Text("--date-format", R.Date.Format, O.DateFormat);
    Text("--date-separator", R.Date.Separator, O.DateSeparator);
    Text("--date-lower", R.Date.Lower, O.DateLower);
    Text("--date-upper", R.Date.Upper, O.DateUpper);
    Text("--time-format", R.Time.Format, O.TimeFormat);
    Text("--time-separator", R.Time.Separator, O.TimeSeparator);
    Text("--time-lower", R.Time.Lower, O.TimeLower);
    Text("--time-upper", R.Time.Upper, O.TimeUpper);
    if (O.Has("--decimals"))
    {
        if (O.Decimals < 0 || O.Decimals > 100) throw TUsageError("--decimals expects 0 to 100");
        R.Float.Decimals = O.Decimals;
    }
    // Float and integer rules share these options but keep them in separate parts of the record.
    // Any type other than float selects the integer part, which is harmless for text or dates
    // because Apply has refused number options for them.
    const bool Float = R.DataType == TDataType::dtFloat;
    if (O.Has("--allow-negative"))
        (Float ? R.Float.AllowNegative : R.Integer.AllowNegative) = O.AllowNegative;
    if (O.Has("--allow-zero")) (Float ? R.Float.AllowZero : R.Integer.AllowZero) = O.AllowZero;
    Text("--lower", Float ? R.Float.Lower : R.Integer.Lower, O.Lower);
    Text("--upper", Float ? R.Float.Upper : R.Integer.Upper, O.Upper);
}

// Changes Rule step by step and may throw midway, leaving it half changed; callers therefore pass
// a rule that is not in the list.
void Apply(const rtl::TComponent& Control, TValidComp& Rule, const TRuleOptions& O)
{
    if (O.Has("--field-name")) Rule.FieldName = Checked("--field-name", O.FieldName);
    if (O.Has("--severity")) Rule.Severity = SeverityOf(O.Severity, "--severity");
    const bool Edit = dynamic_cast<const rtl::TCustomEdit*>(&Control) != nullptr;
    if (O.Has("--type"))
    {
        // The editor opens the data type dialog for edit controls only.
        if (!Edit)
            throw TUsageError("--type: " + Rule.Name + " is a " + Control.ClassName() +
                              ": only edit controls have a data type");
        const TDataType Type = TypeOf(O.Type);
        // A new type starts from its design defaults, dropping the old type's settings. Naming the
        // type the rule already has keeps them, so "--type float --decimals 2" on a float rule
        // changes the decimals alone.
        if (Type != Rule.DataTypeRec.DataType) Rule.DataTypeRec = DesignDataType(Type);
    }
    // Checked after --type has taken effect: "--type date --date-lower ..." works on a text rule,
    // while "--type text --decimals 2" is refused.
    for (const TSettingOption& S : Settings)
    {
        if (!O.Has(S.Name)) continue;
        bool Fits = false;
        for (TDataType T : S.Types)
            Fits = Fits || T == Rule.DataTypeRec.DataType;
        if (Fits) continue;
        // No row lists dtNone, so a rule without a type ends here for any setting, and the message
        // asks for the type instead of naming a mismatch.
        if (Rule.DataTypeRec.DataType == TDataType::dtNone)
            throw TUsageError(std::string(S.Name) + ": the rule of " + Rule.Name +
                              " has no data type (give --type)");
        throw TUsageError(std::string(S.Name) + " does not apply to a " +
                          DataTypeText(Rule.DataTypeRec.DataType) + " rule");
    }
    ApplySettings(O, Rule.DataTypeRec);
    // What the data type dialog would refuse to close on.
    if (Rule.DataTypeRec.DataType != TDataType::dtNone)
        if (std::vector<std::string> Messages = DataTypeMessages(Rule.DataTypeRec); !Messages.empty())
            Refuse(Messages);
}

const rtl::TComponent& ControlOf(rtl::TComponent& Root, const std::string& Name)
{
    rtl::TComponent* C = Root.FindComponent(Name);
    // The name must match to the letter, even if the lookup itself is more lenient, because rules
    // are later found by exact comparison.
    if (!C || C->Name() != Name) throw TUsageError("the form holds no control named " + Quoted(Name));
    return *C;
}

} // namespace

void AddRule(rtl::TComponent& Root, TKorvane& K, const std::string& Control, const TRuleOptions& O)
{
    const rtl::TComponent& C = ControlOf(Root, Control);
    if (!PickerOffers(C))
        throw TUsageError(
            Control + " is a " + rtl::StreamedClassName(C) +
            ": the control picker offers only edit controls, combo boxes, check boxes and radio "
            "buttons");
    // Compared without regard to case, so a rule named "edtage" also blocks a new one for
    // "edtAge".
    for (const TValidComp* Rule : *K.GetValidationList())
        if (rtl::SameText(Rule->Name, Control))
            throw TUsageError(Control + " has a rule already (korvane rule set changes it)");
    std::unique_ptr<TValidComp> Rule = NewValidComp(C.Name(), C.ClassName());
    Apply(C, *Rule, O);
    // The list takes ownership only here; if Apply throws, the new rule is freed and the list is
    // as before.
    K.GetValidationList()->Add(std::move(Rule));
}

void SetRule(rtl::TComponent& Root, TKorvane& K, const std::string& Control, const TRuleOptions& O)
{
    TValidComp* Found = nullptr;
    int Count = 0;
    // Counts all matches but keeps the first, so that none and several can be told apart below.
    for (TValidComp* Rule : *K.GetValidationList())
        if (Rule->Name == Control && Count++ == 0) Found = Rule;
    if (!Found) throw TUsageError(K.Name() + " has no rule for " + Control);
    // With several rules it would be unclear which one the options mean, so none is changed.
    if (Count > 1)
        throw TUsageError(Control + " has " + std::to_string(Count) + " rules: remove them and add one");
    // Edited as a copy and assigned back once Apply returns, so a refused option leaves the rule
    // in the list untouched.
    TValidComp Changed = *Found;
    Apply(ControlOf(Root, Control), Changed, O);
    *Found = Changed;
}

// Does not look for the control on the form, so a rule whose control is gone can still be removed.
void RemoveRule(TKorvane& K, const std::string& Control)
{
    TValidationList& List = *K.GetValidationList();
    int Removed = 0;
    // Runs from the end because a deletion shifts the rules after it: with matches at 1 and 2,
    // going upwards would skip the second.
    for (int I = List.Count() - 1; I >= 0; --I)
        if (List.Items(I)->Name == Control)
        {
            List.Delete(I);
            ++Removed;
        }
    if (Removed == 0) throw TUsageError(K.Name() + " has no rule for " + Control);
}

} // namespace korvane::tooling
