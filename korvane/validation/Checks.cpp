#include <korvane/validation/Checks.h>

#include <algorithm>
#include <cstdint>
#include <string_view>

#include <korvane/platform/runtime/DateUtils.h>
#include <korvane/platform/runtime/FormatSettings.h>
#include <korvane/platform/runtime/SysUtils.h>
#include <korvane/platform/runtime/Translate.h>
#include <korvane/validation/SettingsScope.h>

namespace korvane
{

namespace
{

constexpr const char* MinLengthMessage =
    rtl::TrNoop("The field %s expects text with a minimum length of %d characters.");
constexpr const char* DateTimeMessage =
    rtl::TrNoop("The value %s for %s is not a valid date and time in the format %s.");
constexpr const char* DateMessage = rtl::TrNoop("The value %s for %s is not a valid date in the format %s.");
constexpr const char* TimeMessage = rtl::TrNoop("The value %s for %s is not a valid time in the format %s.");
constexpr const char* LowerMessage = rtl::TrNoop("The value %s for %s is less than the minimum value of %s.");
constexpr const char* UpperMessage =
    rtl::TrNoop("The value %s for %s is greater than the maximum value of %s.");
constexpr const char* NegativeMessage = rtl::TrNoop("The value for %s is not allowed to be negative.");
constexpr const char* ZeroMessage = rtl::TrNoop("The value for %s is not allowed to be zero.");
constexpr const char* FloatMessage = rtl::TrNoop("The value %s for %s is not a valid floating point value.");
constexpr const char* IntegerMessage = rtl::TrNoop("The value %s for %s is not a valid integer value.");
constexpr const char* ComboMessage = rtl::TrNoop("A value for %s should be chosen from the list.");

// The date half or the time half of the settings, so that one body serves both checks.
struct TClockPart
{
    std::string rtl::TFormatSettings::*Format;
    std::string (TRuleSettingsScope::*Shown)() const;
    rtl::TDateTime (*Read)(std::string_view);
    rtl::TDateTime (*Current)();
    std::string (*CurrentText)(rtl::TDateTime);
    const char* Special; // the bound that stands for the current moment
};

const TClockPart DatePart{&rtl::TFormatSettings::ShortDateFormat,
                          &TRuleSettingsScope::DateFormatShown,
                          rtl::StrToDate,
                          rtl::Date,
                          rtl::DateToStr,
                          BoundToday};
const TClockPart TimePart{&rtl::TFormatSettings::ShortTimeFormat,
                          &TRuleSettingsScope::TimeFormatShown,
                          rtl::StrToTime,
                          rtl::Time,
                          rtl::TimeToStr,
                          BoundNow};

// Tests Value against the bounds read under the settings in force. Equal values pass; an unreadable
// bound raises EConvertError, which the caller reports as an unreadable value.
void TestBounds(const TClockPart& Part, rtl::TDateTime Value, const std::string& Lower,
                const std::string& Upper, const std::string& Shown, const std::string& FieldName,
                std::string& Message)
{
    auto Limit = [&](const std::string& Bound, std::string& BoundText)
    {
        if (Bound != Part.Special)
        {
            BoundText = Bound;
            return Part.Read(Bound);
        }
        rtl::TDateTime Current = Part.Current();
        BoundText = Part.CurrentText(Current);
        return Current;
    };
    std::string BoundText;
    if (!Lower.empty() && Limit(Lower, BoundText) > Value)
        Message = rtl::Format(rtl::Tr(LowerMessage), {Shown, FieldName, BoundText});
    if (!Upper.empty() && Limit(Upper, BoundText) < Value)
        Message = rtl::Format(rtl::Tr(UpperMessage), {Shown, FieldName, BoundText});
}

// The shared body of the date and the time check: Settings is the rule's half.
template <class TSettings>
TEditCheck CheckClock(const TClockPart& Part, const char* Unreadable, const std::string& Text,
                      const std::string& FieldName, const TSettings& Settings)
{
    const TRuleSettingsScope Scope(Settings);
    TEditCheck Result;
    std::string Shown = Text;
    try
    {
        rtl::TDateTime Value = Part.Read(Text);
        Shown = rtl::FormatDateTime(rtl::FormatSettings().*Part.Format, Value);
        Result.Rewrite = true;
        Result.NewText = Shown;
        TestBounds(Part, Value, Settings.Lower, Settings.Upper, Shown, FieldName, Result.Message);
    }
    catch (const rtl::EConvertError&)
    {
        Result.Message = rtl::Format(rtl::Tr(Unreadable), {Shown, FieldName, (Scope.*Part.Shown)()});
    }
    return Result;
}

// The date and the time of day of a value in the representation the readers produce, so that a value
// equal to a bound compares equal (the split is rounded to the millisecond, as the decoders round).
rtl::TDateTime DateOf(rtl::TDateTime Value)
{
    int Year, Month, Day;
    rtl::DecodeDate(Value, Year, Month, Day);
    return rtl::EncodeDate(Year, Month, Day);
}

rtl::TDateTime TimeOf(rtl::TDateTime Value)
{
    int Hour, Min, Sec, MSec;
    rtl::DecodeTime(Value, Hour, Min, Sec, MSec);
    return rtl::EncodeTime(Hour, Min, Sec, MSec);
}

} // namespace

TEditCheck CheckText(const std::string& Text, const TValidComp& Rule)
{
    const TTypeText& S = Rule.DataTypeRec.Text;
    TEditCheck Result;
    // Characters, not bytes: UTF-8 continuation bytes do not count.
    const auto Length = std::count_if(Text.begin(), Text.end(), [](char C) { return (C & 0xC0) != 0x80; });
    if (static_cast<std::int64_t>(Length) < S.MinLength)
        Result.Message =
            rtl::Format(rtl::Tr(MinLengthMessage), {Rule.FieldName, static_cast<int>(S.MinLength)});
    // Written back even when unchanged; only basic Latin letters change case.
    switch (S.CaseConversion)
    {
    case TCaseConversion::ccNone:
        break;
    case TCaseConversion::ccUpper:
        Result.Rewrite = true;
        Result.NewText = rtl::UpperCase(Text);
        break;
    case TCaseConversion::ccLower:
        Result.Rewrite = true;
        Result.NewText = rtl::LowerCase(Text);
        break;
    case TCaseConversion::ccNice:
        // The whole text is one unit: only its very first character ends up upper case.
        Result.Rewrite = true;
        Result.NewText = rtl::UpperCase(std::string_view(Text).substr(0, 1)) +
                         rtl::LowerCase(std::string_view(Text).substr(Text.empty() ? 0 : 1));
        break;
    }
    return Result;
}

// Reads the text with the rule's date and time formats and separators installed, rewrites it in the
// composed format, and tests the date bounds against the value's date and the time bounds against
// its time of day.
TEditCheck CheckDateTime(const std::string& Text, const TValidComp& Rule)
{
    const TTypeDate& D = Rule.DataTypeRec.Date;
    const TTypeTime& T = Rule.DataTypeRec.Time;
    const TRuleSettingsScope Scope(D, T);
    const rtl::TFormatSettings& FS = rtl::FormatSettings();
    TEditCheck Result;
    std::string Shown = Text;
    try
    {
        rtl::TDateTime Value = rtl::StrToDateTime(Text);
        Shown = rtl::FormatDateTime(FS.ShortDateFormat + " " + FS.ShortTimeFormat, Value);
        Result.Rewrite = true;
        Result.NewText = Shown;
        TestBounds(DatePart, DateOf(Value), D.Lower, D.Upper, Shown, Rule.FieldName, Result.Message);
        TestBounds(TimePart, TimeOf(Value), T.Lower, T.Upper, Shown, Rule.FieldName, Result.Message);
    }
    catch (const rtl::EConvertError&)
    {
        Result.Message =
            rtl::Format(rtl::Tr(DateTimeMessage),
                        {Shown, Rule.FieldName, Scope.DateFormatShown() + " " + Scope.TimeFormatShown()});
    }
    return Result;
}

TEditCheck CheckDate(const std::string& Text, const TValidComp& Rule)
{
    return CheckClock(DatePart, DateMessage, Text, Rule.FieldName, Rule.DataTypeRec.Date);
}

TEditCheck CheckTime(const std::string& Text, const TValidComp& Rule)
{
    return CheckClock(TimePart, TimeMessage, Text, Rule.FieldName, Rule.DataTypeRec.Time);
}

TEditCheck CheckFloat(const std::string& Text, const TValidComp& Rule)
{
    const TTypeFloat& S = Rule.DataTypeRec.Float;
    TEditCheck Result;
    try
    {
        double Value = rtl::StrToFloat(Text);
        // -0 is not below zero, so it counts as zero only.
        if (!S.AllowNegative && Value < 0)
            Result.Message = rtl::Format(rtl::Tr(NegativeMessage), {Rule.FieldName});
        if (!S.AllowZero && Value == 0) Result.Message = rtl::Format(rtl::Tr(ZeroMessage), {Rule.FieldName});
        if (!S.Lower.empty() && rtl::StrToFloat(S.Lower) > Value)
            Result.Message = rtl::Format(rtl::Tr(LowerMessage), {Text, Rule.FieldName, S.Lower.str()});
        if (!S.Upper.empty() && rtl::StrToFloat(S.Upper) < Value)
            Result.Message = rtl::Format(rtl::Tr(UpperMessage), {Text, Rule.FieldName, S.Upper.str()});
        // Rewritten also after a failed sign, zero or bound test. A negative Decimals (only from an
        // edited form file) makes an invalid template, which lands in the handler below.
        Result.NewText = rtl::Format("%0." + rtl::IntToStr(S.Decimals) + "f", {Value});
        Result.Rewrite = true;
    }
    catch (const rtl::EConvertError&)
    {
        Result.Rewrite = false;
        Result.NewText.clear();
        Result.Message = rtl::Format(rtl::Tr(FloatMessage), {Text, Rule.FieldName});
    }
    return Result;
}

TEditCheck CheckInteger(const std::string& Text, const TValidComp& Rule)
{
    const TTypeInteger& S = Rule.DataTypeRec.Integer;
    TEditCheck Result;
    try
    {
        std::int32_t Value = rtl::StrToInt(Text);
        if (!S.AllowNegative && Value < 0)
            Result.Message = rtl::Format(rtl::Tr(NegativeMessage), {Rule.FieldName});
        if (!S.AllowZero && Value == 0) Result.Message = rtl::Format(rtl::Tr(ZeroMessage), {Rule.FieldName});
        if (!S.Lower.empty() && Value < rtl::StrToInt(S.Lower))
            Result.Message = rtl::Format(rtl::Tr(LowerMessage), {Text, Rule.FieldName, S.Lower.str()});
        if (!S.Upper.empty() && Value > rtl::StrToInt(S.Upper))
            Result.Message = rtl::Format(rtl::Tr(UpperMessage), {Text, Rule.FieldName, S.Upper.str()});
    }
    catch (const rtl::EConvertError&)
    {
        Result.Message = rtl::Format(rtl::Tr(IntegerMessage), {Text, Rule.FieldName});
    }
    return Result;
}

TEditCheck CheckEditText(const std::string& Text, const TValidComp& Rule)
{
    switch (Rule.DataTypeRec.DataType)
    {
    case TDataType::dtText:
        return CheckText(Text, Rule);
    case TDataType::dtDateTime:
        return CheckDateTime(Text, Rule);
    case TDataType::dtDate:
        return CheckDate(Text, Rule);
    case TDataType::dtTime:
        return CheckTime(Text, Rule);
    case TDataType::dtFloat:
        return CheckFloat(Text, Rule);
    case TDataType::dtInteger:
        return CheckInteger(Text, Rule);
    case TDataType::dtNone:
        break;
    }
    return {};
}

std::string ComboBoxMessage(const TValidComp& Rule)
{
    return rtl::Format(rtl::Tr(ComboMessage), {Rule.Name});
}

bool RuleResult(bool Failed, TSeverity RuleSeverity, TSeverity Threshold)
{
    return !(Failed && RuleSeverity >= Threshold);
}

} // namespace korvane
