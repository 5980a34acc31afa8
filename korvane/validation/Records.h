#pragma once
// The rule records and the error entry. Plain values: lists hold them by reference and own them.
// Ordinals are significant: the rule line stores them as decimal numbers and the dialogs use them
// as item positions, so members must never be reordered.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include <korvane/platform/runtime/CompactString.h>
#include <korvane/platform/runtime/SysUtils.h>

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

// A 32-bit number of one-byte alignment, as the texts beside it (TCompactString): the settings records
// hold no padding. It reads and is set as the std::int32_t it holds.
class [[gnu::packed]] TRuleNumber
{
  public:
    constexpr TRuleNumber(std::int32_t Value = 0) noexcept : FValue(Value) {}
    constexpr operator std::int32_t() const noexcept { return FValue; }
    // Written as its number by JSON writers that look a type's to_json up (the tool's reports).
    template <class TJson> friend void to_json(TJson& Json, const TRuleNumber& Number)
    {
        Json = static_cast<std::int32_t>(Number);
    }

  private:
    std::int32_t FValue;
};

struct TTypeText
{
    TCaseConversion CaseConversion = TCaseConversion::ccNone;
    TRuleNumber MinLength = 0;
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
    TRuleNumber Decimals = 0;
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

// A rule's own text (Name, FieldName): each rule's is different and mostly short, so up to 15 characters
// are kept in place in sixteen bytes, a longer text on the heap. It reads as a std::string_view and
// converts to a std::string (or a Format argument) where one is wanted, so code written for std::string
// fields mostly compiles unchanged.
class TRuleText
{
  public:
    TRuleText() noexcept = default;
    TRuleText(std::string_view Text) { *this = Text; }
    TRuleText(const std::string& Text) : FText(std::string_view(Text)) {}
    TRuleText(const char* Text) : FText(std::string_view(Text)) {}
    TRuleText& operator=(std::string_view Text)
    {
        // An empty view may have no data at all, which is not for copying from.
        if (Text.empty())
            clear();
        else
            FText = Text;
        return *this;
    }
    TRuleText& operator=(const std::string& Text) { return *this = std::string_view(Text); }
    TRuleText& operator=(const char* Text) { return *this = std::string_view(Text); }

    std::string_view view() const noexcept { return FText.view(); }
    std::string str() const { return FText.str(); }
    operator std::string_view() const noexcept { return view(); }
    operator std::string() const { return str(); }
    operator rtl::TVarRec() const { return rtl::TVarRec(view()); }

    bool empty() const noexcept { return FText.empty(); }
    std::size_t size() const noexcept { return view().size(); }
    std::size_t length() const noexcept { return size(); }
    const char* data() const noexcept { return view().data(); }
    char operator[](std::size_t Index) const noexcept { return view()[Index]; }
    char front() const noexcept { return view().front(); }
    char back() const noexcept { return view().back(); }
    std::string_view::const_iterator begin() const noexcept { return view().begin(); }
    std::string_view::const_iterator end() const noexcept { return view().end(); }
    std::size_t find(char C, std::size_t Pos = 0) const noexcept { return view().find(C, Pos); }
    void clear() noexcept { FText = rtl::TShortText(); }

    friend bool operator==(const TRuleText& A, const TRuleText& B) noexcept { return A.view() == B.view(); }
    friend bool operator==(const TRuleText& A, std::string_view B) noexcept { return A.view() == B; }
    friend bool operator==(const TRuleText& A, const std::string& B) noexcept { return A.view() == B; }
    friend bool operator==(const TRuleText& A, const char* B) noexcept { return A.view() == B; }
    friend auto operator<=>(const TRuleText& A, const TRuleText& B) noexcept { return A.view() <=> B.view(); }

    friend std::string operator+(const TRuleText& A, std::string_view B) { return A.str().append(B); }
    friend std::string operator+(std::string_view A, const TRuleText& B)
    {
        return std::string(A).append(B.view());
    }
    friend std::string operator+(const char* A, const TRuleText& B) { return std::string_view(A) + B; }
    friend std::string operator+(const TRuleText& A, const char* B) { return A + std::string_view(B); }
    friend std::string operator+(const std::string& A, const TRuleText& B) { return std::string_view(A) + B; }
    friend std::string operator+(const TRuleText& A, const std::string& B) { return A + std::string_view(B); }

    friend std::ostream& operator<<(std::ostream& Os, const TRuleText& Text);

  private:
    rtl::TShortText FText;
};

struct TValidComp
{
    // Every field is of one-byte alignment: the record is 104 bytes, without padding.
    TRuleText Name;                // the control's name, exact; also the rule's keyword in the expression
    TRuleText FieldName;           // how messages refer to the control; may be empty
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
