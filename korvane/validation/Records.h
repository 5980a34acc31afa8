#pragma once
// The rule records and the error entry. Plain values: lists hold them by reference and own them.
// Ordinals are significant: the rule line stores them as decimal numbers and the dialogs use them
// as item positions, so members must never be reordered.
#include <cstdint>
#include <memory>
#include <string>

#include <korvane/platform/runtime/CompactString.h>

namespace korvane
{

enum class TSeverity : std::uint8_t
{
    svNone,
    svWarning,
    svError
};

enum class TDataType : std::uint8_t
{
    dtText,
    dtDateTime,
    dtDate,
    dtTime,
    dtFloat,
    dtInteger,
    dtNone
};

enum class TCaseConversion : std::uint8_t
{
    ccNone,
    ccUpper,
    ccLower,
    ccNice
};

// Identifier names by ordinal, written once for the form reader and writer, messages and tools.
inline constexpr const char* SeverityNames[] = {"svNone", "svWarning", "svError"};
inline constexpr const char* DataTypeNames[] = {"dtText",  "dtDateTime", "dtDate", "dtTime",
                                                "dtFloat", "dtInteger",  "dtNone"};
inline constexpr const char* CaseConversionNames[] = {"ccNone", "ccUpper", "ccLower", "ccNice"};

// The highest ordinal of each enumeration; the rule reader refuses anything above.
inline constexpr int MaxSeverity = static_cast<int>(TSeverity::svError);
inline constexpr int MaxDataType = static_cast<int>(TDataType::dtNone);
inline constexpr int MaxCaseConversion = static_cast<int>(TCaseConversion::ccNice);

// The special setting texts, compared exactly (case-sensitive).
inline constexpr const char* SystemDefault = "System Default";
inline constexpr const char* BoundToday = "Today";
inline constexpr const char* BoundNow = "Now";

struct TTypeText
{
    TCaseConversion CaseConversion = TCaseConversion::ccNone;
    std::int32_t MinLength = 0;
    rtl::TCompactString Mask; // stored and edited, never checked
    bool operator==(const TTypeText&) const = default;
};

struct TTypeDate
{
    rtl::TCompactString Format; // "System Default" or a pattern such as "dd/mm/yyyy"
    // "System Default" or one character; any other length counts as the default
    rtl::TCompactString Separator;
    rtl::TCompactString Lower; // empty, "Today" or a date in the rule's format
    rtl::TCompactString Upper;
    bool operator==(const TTypeDate&) const = default;
};

struct TTypeTime
{
    rtl::TCompactString Format;    // "System Default" or a pattern such as "HH:mm:ss"
    rtl::TCompactString Separator; // "System Default" or one character
    rtl::TCompactString Lower;     // empty, "Now" or a time
    rtl::TCompactString Upper;
    bool operator==(const TTypeTime&) const = default;
};

struct TTypeFloat
{
    bool AllowNegative = false;
    bool AllowZero = false;
    std::int32_t Decimals = 0;
    rtl::TCompactString Lower;
    rtl::TCompactString Upper;
    bool operator==(const TTypeFloat&) const = default;
};

struct TTypeInteger
{
    bool AllowNegative = false;
    bool AllowZero = false;
    rtl::TCompactString Lower;
    rtl::TCompactString Upper;
    bool operator==(const TTypeInteger&) const = default;
};

// Only the settings records that belong to DataType mean anything; the others are ignored everywhere.
struct TDataTypeRec
{
    TDataType DataType = TDataType::dtText;
    TTypeText Text;
    TTypeDate Date;
    TTypeTime Time;
    TTypeFloat Float;
    TTypeInteger Integer;
    bool operator==(const TDataTypeRec&) const = default;
};

struct TValidComp
{
    // The four-byte fields after the texts and before the settings, which align on four: no padding.
    std::string Name;              // the control's name, exact; also the rule's keyword in the expression
    std::string FieldName;         // how messages refer to the control; may be empty
    rtl::TCompactString ClassName; // the control's class when the rule was made; shown and stored only
    TSeverity Severity = TSeverity::svNone;
    bool Valid = false; // run-time result only; never stored
    TDataTypeRec DataTypeRec;
    bool operator==(const TValidComp&) const = default;
};

struct TErrorComp
{
    std::string Name; // the rule's Name, empty for the expression's entry
    std::string Message;
    TSeverity Severity = TSeverity::svNone;
    bool operator==(const TErrorComp&) const = default;
};

// A new rule for a control as the control picker makes it: the control's name twice, svError, dtNone.
// NewValidComp("edtAge", "TEdit") gives the line "edtAge;TEdit;edtAge;2;6;".
inline std::unique_ptr<TValidComp> NewValidComp(const std::string& Name, const std::string& ClassName)
{
    auto Rule = std::make_unique<TValidComp>();
    Rule->Name = Name;
    Rule->ClassName = ClassName;
    Rule->FieldName = Name;
    Rule->Severity = TSeverity::svError;
    Rule->DataTypeRec.DataType = TDataType::dtNone;
    return Rule;
}

} // namespace korvane
