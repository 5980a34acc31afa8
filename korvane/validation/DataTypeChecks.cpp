/*
 * Tests the settings of a rule's data type and returns what is wrong as translated messages, with
 * an empty list when nothing was found. DataTypeMessages first tries to write the settings as a
 * rule line, then hands them to the test for the chosen type. Integer and float settings share
 * NumberBoundMessages, date and time settings share MomentMessages; the callers supply the reading
 * functions and the texts. An empty bound means no limit and is not tested. DesignDataType stands
 * apart and builds a set of starting values.
 */
#include <korvane/validation/DataTypeChecks.h>

#include <cstdint>
#include <functional>
#include <string_view>

#include <korvane/platform/runtime/DateUtils.h>
#include <korvane/platform/runtime/SysUtils.h>
#include <korvane/platform/runtime/Translate.h>
#include <korvane/validation/RuleText.h>
#include <korvane/validation/SettingsScope.h>

namespace korvane
{

namespace
{

// The texts that differ between integer and float. They are kept untranslated and go through Tr
// only when a message is added.
struct TBoundTexts
{
    const char* LowerInvalid;
    const char* LowerNegative;
    const char* UpperInvalid;
    const char* UpperNegative;
};

const char* const LowerZero = rtl::TrNoop("The lower boundary is not allowed to zero!");
const char* const UpperZero = rtl::TrNoop("The upper boundary is not allowed to zero!");
// Shared by the number tests and the date and time tests.
const char* const OrderWrong =
    rtl::TrNoop("The lower boundary should be less than or equal to the upper boundary!");

// Each bound that holds text must read as a number that the sign and zero settings allow; the order is
// tested only when nothing was wrong so far.
template <class T>
TMessages NumberBoundMessages(const std::string& LowerText, const std::string& UpperText, bool AllowNegative,
                              bool AllowZero, const std::function<bool(std::string_view, T&)>& Read,
                              const TBoundTexts& Texts)
{
    TMessages Messages;
    auto Test =
        [&](const std::string& Text, T& Value, const char* Invalid, const char* Negative, const char* Zero)
    {
        // An unreadable bound gets this one message and no sign or zero test, since there is no
        // number to judge.
        if (!Read(Text, Value))
        {
            Messages.emplace_back(rtl::Tr(Invalid));
            return;
        }
        if (!AllowNegative && Value < 0) Messages.emplace_back(rtl::Tr(Negative));
        if (!AllowZero && Value == 0) Messages.emplace_back(rtl::Tr(Zero));
    };
    // These zeros never stand in for a missing bound: the order test needs both texts to be
    // present and read.
    T Lower{};
    T Upper{};
    if (!LowerText.empty()) Test(LowerText, Lower, Texts.LowerInvalid, Texts.LowerNegative, LowerZero);
    if (!UpperText.empty()) Test(UpperText, Upper, Texts.UpperInvalid, Texts.UpperNegative, UpperZero);
    // Equal bounds pass. "5" and "3" give the order message; "-2" and "-5" with negatives refused
    // give the two negative messages and no order message.
    if (!LowerText.empty() && !UpperText.empty() && Messages.empty() && Lower > Upper)
        Messages.emplace_back(rtl::Tr(OrderWrong));
    return Messages;
}

// What differs between the date and the time half of the settings.
struct TMomentTest
{
    const char* Special; // "Today" or "Now"
    // Plain function pointers, so a lambda given for one of these fields must not capture
    // anything.
    rtl::TDateTime (*Current)();
    rtl::TDateTime (*Read)(std::string_view);
    std::string (*Write)(rtl::TDateTime);
    const char* FormatInvalid;
    const char* LowerInvalid;
    const char* UpperInvalid;
};

// Tests under the rule's format and separator, installed for the duration of the test.
template <class TSettings> TMessages MomentMessages(const TSettings& S, const TMomentTest& T)
{
    // Must come before the first read or write, which follow the process-wide format settings that
    // this object changes; they are put back when it goes out of scope.
    const TRuleSettingsScope Scope(S);
    TMessages Messages;
    try
    {
        // The current moment is written and read back; the value is dropped, and only a conversion
        // error counts, as the sign of an unusable format.
        T.Read(T.Write(T.Current()));
    }
    catch (const rtl::EConvertError&)
    {
        Messages.emplace_back(rtl::Tr(T.FormatInvalid));
    }
    auto ReadBound = [&](const std::string& Text, rtl::TDateTime& Value, const char* Invalid)
    {
        try
        {
            // The special word must match exactly, otherwise the text is read like any other
            // bound. When reading fails, Value stays 0, but the message added below keeps it out
            // of the order test.
            Value = Text == T.Special ? T.Current() : T.Read(Text);
        }
        catch (const rtl::EConvertError&)
        {
            Messages.emplace_back(rtl::Tr(Invalid));
        }
    };
    rtl::TDateTime Lower = 0;
    rtl::TDateTime Upper = 0;
    if (!S.Lower.empty()) ReadBound(S.Lower, Lower, T.LowerInvalid);
    if (!S.Upper.empty()) ReadBound(S.Upper, Upper, T.UpperInvalid);
    // A format message blocks this test too. The special word makes the result depend on the day:
    // a lower bound of "Today" with a fixed upper date passes up to that date and fails after it.
    if (!S.Lower.empty() && !S.Upper.empty() && Messages.empty() && Lower > Upper)
        Messages.emplace_back(rtl::Tr(OrderWrong));
    return Messages;
}

} // namespace

// Fills the date, time, float and integer settings whatever Type is, so that switching the type
// later finds usable values. The braces assign by position and must follow the field order of the
// records. The empty strings mean no bounds.
TDataTypeRec DesignDataType(TDataType Type)
{
    TDataTypeRec R;
    R.DataType = Type;
    R.Date = {SystemDefault, SystemDefault, "", ""};
    R.Time = {SystemDefault, SystemDefault, "", ""};
    R.Float = {true, true, 2, "", ""};
    R.Integer = {true, true, "", ""};
    return R;
}

TMessages IntegerSettingsMessages(const TTypeInteger& S)
{
    // The number type is named because it cannot be deduced from a lambda passed as std::function.
    // Bounds are read as 32-bit values, the type CheckInteger uses for the text.
    return NumberBoundMessages<std::int32_t>(
        S.Lower, S.Upper, S.AllowNegative, S.AllowZero,
        [](std::string_view Text, std::int32_t& Value) { return rtl::TryStrToInt(Text, Value); },
        {rtl::TrNoop("The lower boundary is not a valid integer!"),
         rtl::TrNoop("The lower boundary is not allowed to be a negative integer!"),
         rtl::TrNoop("The upper boundary is not a valid integer!"),
         rtl::TrNoop("The upper boundary is not allowed to be a negative integer!")});
}

TMessages FloatSettingsMessages(const TTypeFloat& S)
{
    // A bound of "-0" is not below zero but equals it, so it can only draw the zero message, just
    // as CheckFloat treats a value.
    return NumberBoundMessages<double>(
        S.Lower, S.Upper, S.AllowNegative, S.AllowZero,
        [](std::string_view Text, double& Value) { return rtl::TryStrToFloat(Text, Value); },
        {rtl::TrNoop("The lower boundary is not a valid float!"),
         rtl::TrNoop("The lower boundary is not allowed to be a negative float!"),
         rtl::TrNoop("The upper boundary is not a valid float!"),
         rtl::TrNoop("The upper boundary is not allowed to be a negative float!")});
}

TMessages DateSettingsMessages(const TTypeDate& S)
{
    return MomentMessages(S,
                          {BoundToday, &rtl::Date, [](std::string_view Text) { return rtl::StrToDate(Text); },
                           &rtl::DateToStr, rtl::TrNoop("The format is not a valid date format!"),
                           rtl::TrNoop("The lower boundary is not a valid date!"),
                           rtl::TrNoop("The upper boundary is not a valid date!")});
}

TMessages TimeSettingsMessages(const TTypeTime& S)
{
    // TimeToStr writes by the long time format: the installed short format only shapes what is read.
    return MomentMessages(S,
                          {BoundNow, &rtl::Time, [](std::string_view Text) { return rtl::StrToTime(Text); },
                           &rtl::TimeToStr, rtl::TrNoop("The format is not a valid time format!"),
                           rtl::TrNoop("The lower boundary is not a valid time!"),
                           rtl::TrNoop("The upper boundary is not a valid time!")});
}

TMessages DataTypeMessages(const TDataTypeRec& DataType)
{
    // A rule line has no escape for its separator: a setting holding ";" could not be stored.
    TValidComp Probe;
    Probe.DataTypeRec = DataType;
    try
    {
        // The written line is thrown away; what matters is whether writing raises EWriteError. In
        // that case the semicolon message is returned alone, without testing the bounds.
        WriteCompData(Probe);
    }
    catch (const rtl::EWriteError&)
    {
        return {SemicolonMessage};
    }
    switch (DataType.DataType)
    {
    case TDataType::dtDateTime:
    {
        // The time is tested once the date passes.
        TMessages Messages = DateSettingsMessages(DataType.Date);
        return Messages.empty() ? TimeSettingsMessages(DataType.Time) : Messages;
    }
    case TDataType::dtDate:
        return DateSettingsMessages(DataType.Date);
    case TDataType::dtTime:
        return TimeSettingsMessages(DataType.Time);
    case TDataType::dtFloat:
        return FloatSettingsMessages(DataType.Float);
    case TDataType::dtInteger:
        return IntegerSettingsMessages(DataType.Integer);
    // These two types have no bounds to test, so the trial write above is their only test.
    case TDataType::dtText:
    case TDataType::dtNone:
        break;
    }
    return {};
}

} // namespace korvane
