/*
 * Builds one rule step by step in FRule, which the setters change in place before returning the
 * builder for chaining. The data type has to be chosen before its settings, because each of those
 * setters goes through For, which raises ERuleError when the current type has no such setting.
 * Only the two numeric ranges are checked on the way; formats, bounds and separators are stored as
 * given and judged together in Build, which hands out a copy of FRule.
 */
#include <korvane/validation/RuleBuilder.h>

#include <korvane/platform/runtime/SysUtils.h>
#include <korvane/validation/DataTypeChecks.h>

namespace korvane
{

TRuleBuilder::TRuleBuilder(const std::string& Name) : FRule(*NewValidComp(Name, ""))
{
}

TRuleBuilder& TRuleBuilder::ClassName(const std::string& Value)
{
    FRule.ClassName = Value;
    return *this;
}

TRuleBuilder& TRuleBuilder::FieldName(const std::string& Value)
{
    FRule.FieldName = Value;
    return *this;
}

TRuleBuilder& TRuleBuilder::Severity(TSeverity Value)
{
    FRule.Severity = Value;
    return *this;
}

// Replaces the whole settings record only when the type changes. Integer().Lower(18).Integer()
// keeps the bound 18, while Integer().Lower(18).Float() starts again from the float design values
// and loses it.
TRuleBuilder& TRuleBuilder::Choose(TDataType Type)
{
    if (Type != FRule.DataTypeRec.DataType) FRule.DataTypeRec = DesignDataType(Type);
    return *this;
}

TRuleBuilder& TRuleBuilder::Text()
{
    return Choose(TDataType::dtText);
}

TRuleBuilder& TRuleBuilder::DateTime()
{
    return Choose(TDataType::dtDateTime);
}

TRuleBuilder& TRuleBuilder::Date()
{
    return Choose(TDataType::dtDate);
}

TRuleBuilder& TRuleBuilder::Time()
{
    return Choose(TDataType::dtTime);
}

TRuleBuilder& TRuleBuilder::Float()
{
    return Choose(TDataType::dtFloat);
}

TRuleBuilder& TRuleBuilder::Integer()
{
    return Choose(TDataType::dtInteger);
}

// Bypasses Choose, so the settings are cleared even when the rule has no data type already, and no
// design values are loaded.
TRuleBuilder& TRuleBuilder::None()
{
    // As the control picker makes a rule: nothing but the type.
    FRule.DataTypeRec = TDataTypeRec{};
    FRule.DataTypeRec.DataType = TDataType::dtNone;
    return *this;
}

// Returns a reference into FRule, so what a setter assigns through it lands in the rule itself.
// The throw comes before any assignment: Integer().Mask("x") raises the error and leaves the rule
// as it was. Setting is used only for the error text.
TDataTypeRec& TRuleBuilder::For(const char* Setting, std::initializer_list<TDataType> Types)
{
    TDataTypeRec& R = FRule.DataTypeRec;
    for (TDataType T : Types)
        if (T == R.DataType) return R;
    throw ERuleError(std::string(Setting) + " does not apply to a rule of " +
                     DataTypeNames[static_cast<int>(R.DataType)]);
}

TRuleBuilder& TRuleBuilder::MinLength(std::int32_t Value)
{
    TDataTypeRec& R = For("MinLength", {TDataType::dtText});
    // The type is tested first, so a misplaced call is reported as such even when its number is
    // out of range too. 0 and 999999 are accepted; -1 and 1000000 raise, and the earlier length
    // stays.
    if (Value < 0 || Value > 999999)
        throw ERuleError("MinLength takes 0 to 999999, not " + rtl::IntToStr(Value));
    R.Text.MinLength = Value;
    return *this;
}

TRuleBuilder& TRuleBuilder::CaseConversion(TCaseConversion Value)
{
    For("CaseConversion", {TDataType::dtText}).Text.CaseConversion = Value;
    return *this;
}

TRuleBuilder& TRuleBuilder::Mask(const std::string& Value)
{
    For("Mask", {TDataType::dtText}).Text.Mask = Value;
    return *this;
}

// Both date types share the one Date record, so this group of setters needs no branch on the type.
// The text is not examined until Build.
TRuleBuilder& TRuleBuilder::DateFormat(const std::string& Value)
{
    For("DateFormat", {TDataType::dtDateTime, TDataType::dtDate}).Date.Format = Value;
    return *this;
}

TRuleBuilder& TRuleBuilder::DateSeparator(const std::string& Value)
{
    For("DateSeparator", {TDataType::dtDateTime, TDataType::dtDate}).Date.Separator = Value;
    return *this;
}

TRuleBuilder& TRuleBuilder::DateLower(const std::string& Value)
{
    For("DateLower", {TDataType::dtDateTime, TDataType::dtDate}).Date.Lower = Value;
    return *this;
}

TRuleBuilder& TRuleBuilder::DateUpper(const std::string& Value)
{
    For("DateUpper", {TDataType::dtDateTime, TDataType::dtDate}).Date.Upper = Value;
    return *this;
}

TRuleBuilder& TRuleBuilder::TimeFormat(const std::string& Value)
{
    For("TimeFormat", {TDataType::dtDateTime, TDataType::dtTime}).Time.Format = Value;
    return *this;
}

TRuleBuilder& TRuleBuilder::TimeSeparator(const std::string& Value)
{
    For("TimeSeparator", {TDataType::dtDateTime, TDataType::dtTime}).Time.Separator = Value;
    return *this;
}

TRuleBuilder& TRuleBuilder::TimeLower(const std::string& Value)
{
    For("TimeLower", {TDataType::dtDateTime, TDataType::dtTime}).Time.Lower = Value;
    return *this;
}

TRuleBuilder& TRuleBuilder::TimeUpper(const std::string& Value)
{
    For("TimeUpper", {TDataType::dtDateTime, TDataType::dtTime}).Time.Upper = Value;
    return *this;
}

TRuleBuilder& TRuleBuilder::AllowNegative(bool Value)
{
    // Float and integer settings live in separate records. For has already excluded the other
    // types, so whatever is not float here is integer.
    TDataTypeRec& R = For("AllowNegative", {TDataType::dtFloat, TDataType::dtInteger});
    (R.DataType == TDataType::dtFloat ? R.Float.AllowNegative : R.Integer.AllowNegative) = Value;
    return *this;
}

TRuleBuilder& TRuleBuilder::AllowZero(bool Value)
{
    TDataTypeRec& R = For("AllowZero", {TDataType::dtFloat, TDataType::dtInteger});
    (R.DataType == TDataType::dtFloat ? R.Float.AllowZero : R.Integer.AllowZero) = Value;
    return *this;
}

TRuleBuilder& TRuleBuilder::Decimals(std::int32_t Value)
{
    TDataTypeRec& R = For("Decimals", {TDataType::dtFloat});
    if (Value < 0 || Value > 100) throw ERuleError("Decimals takes 0 to 100, not " + rtl::IntToStr(Value));
    R.Float.Decimals = Value;
    return *this;
}

TRuleBuilder& TRuleBuilder::Lower(const std::string& Value)
{
    TDataTypeRec& R = For("Lower", {TDataType::dtFloat, TDataType::dtInteger});
    (R.DataType == TDataType::dtFloat ? R.Float.Lower : R.Integer.Lower) = Value;
    return *this;
}

// Stores the number as text, 18 as "18". An integer has no decimal separator, so the bound suits
// float and integer rules alike.
TRuleBuilder& TRuleBuilder::Lower(std::int32_t Value)
{
    return Lower(rtl::IntToStr(Value));
}

TRuleBuilder& TRuleBuilder::Upper(const std::string& Value)
{
    TDataTypeRec& R = For("Upper", {TDataType::dtFloat, TDataType::dtInteger});
    (R.DataType == TDataType::dtFloat ? R.Float.Upper : R.Integer.Upper) = Value;
    return *this;
}

TRuleBuilder& TRuleBuilder::Upper(std::int32_t Value)
{
    return Upper(rtl::IntToStr(Value));
}

std::unique_ptr<TValidComp> TRuleBuilder::Build() const
{
    // The data type's settings first, as the dialog closes before the editor stores the line; then the
    // names, which the data type test does not see.
    auto Splits = [](const std::string& Text) { return Text.find(';') != std::string::npos; };
    TMessages Messages = DataTypeMessages(FRule.DataTypeRec);
    // The names are looked at only when the settings gave no message, so a rule with bad bounds
    // and a ";" in its name reports the bounds alone.
    if (Messages.empty() && (Splits(FRule.Name) || Splits(FRule.ClassName) || Splits(FRule.FieldName)))
        Messages = {SemicolonMessage};
    if (!Messages.empty())
    {
        // Joins the messages into one exception text with a line break between them and none at
        // the end.
        std::string Text;
        for (const std::string& M : Messages)
            Text += (Text.empty() ? "" : "\n") + M;
        throw ERuleError(Text);
    }
    // The caller owns an independent copy, so later setter calls on the builder do not reach a
    // rule already built.
    return std::make_unique<TValidComp>(FRule);
}

} // namespace korvane
