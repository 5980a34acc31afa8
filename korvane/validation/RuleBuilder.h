#pragma once
// Rules made in code, setting by setting, and refused as the editors refuse them:
//   Validator.AddRule(TRuleBuilder("edtAge").FieldName("Age").Integer().AllowNegative(false)
//                         .Lower(18).Upper(120).Build());
// A new builder holds what the control picker makes (the name as field name, svError, no data type).
// Choosing a data type starts it from the data type dialog's design values; a setting of another data
// type than the chosen one raises ERuleError at once, so that a misplaced call is not lost silently.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include <korvane/platform/runtime/Exceptions.h>
#include <korvane/validation/Records.h>

namespace korvane
{

// A rule the editors would not accept; the message is theirs, one line each.
class ERuleError : public rtl::Exception
{
    using rtl::Exception::Exception;
};

class TRuleBuilder
{
  public:
    explicit TRuleBuilder(const std::string& Name);

    TRuleBuilder& ClassName(const std::string& Value);
    TRuleBuilder& FieldName(const std::string& Value);
    TRuleBuilder& Severity(TSeverity Value);

    // The data type; choosing the one the rule has already keeps its settings.
    TRuleBuilder& Text();
    TRuleBuilder& DateTime();
    TRuleBuilder& Date();
    TRuleBuilder& Time();
    TRuleBuilder& Float();
    TRuleBuilder& Integer();
    // No data conversion: the settings are dropped.
    TRuleBuilder& None();

    // Text. MinLength takes 0 to 999999, as the dialog's spin edit.
    TRuleBuilder& MinLength(std::int32_t Value);
    TRuleBuilder& CaseConversion(TCaseConversion Value);
    TRuleBuilder& Mask(const std::string& Value);
    // Date and time, and date.
    TRuleBuilder& DateFormat(const std::string& Value);
    TRuleBuilder& DateSeparator(const std::string& Value);
    TRuleBuilder& DateLower(const std::string& Value);
    TRuleBuilder& DateUpper(const std::string& Value);
    // Date and time, and time.
    TRuleBuilder& TimeFormat(const std::string& Value);
    TRuleBuilder& TimeSeparator(const std::string& Value);
    TRuleBuilder& TimeLower(const std::string& Value);
    TRuleBuilder& TimeUpper(const std::string& Value);
    // Float and integer; Decimals (0 to 100) float only. A bound is text as the dialog's edit holds it:
    // a float bound is read with the decimal separator in force when the rule is checked.
    TRuleBuilder& AllowNegative(bool Value);
    TRuleBuilder& AllowZero(bool Value);
    TRuleBuilder& Decimals(std::int32_t Value);
    TRuleBuilder& Lower(const std::string& Value);
    TRuleBuilder& Lower(std::int32_t Value);
    TRuleBuilder& Upper(const std::string& Value);
    TRuleBuilder& Upper(std::int32_t Value);

    // The rule so far, unchecked.
    const TValidComp& Rule() const { return FRule; }
    // A new rule, or ERuleError: SemicolonMessage when a text holds ";" (a rule line could not store
    // it), else the data type dialog's messages for the settings, in its order. The builder stays as
    // it was and may build again.
    std::unique_ptr<TValidComp> Build() const;

  private:
    TRuleBuilder& Choose(TDataType Type);
    // The chosen data type's settings for the setter Setting, ERuleError when it has none.
    TDataTypeRec& For(const char* Setting, std::initializer_list<TDataType> Types);
    TValidComp FRule;
};

} // namespace korvane
