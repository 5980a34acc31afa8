// The run-time routines on arbitrary bytes under arbitrary format settings. Input layout:
//   byte 0..3  DateSeparator, TimeSeparator, DecimalSeparator, ThousandSeparator
//   byte 4     TwoDigitYearCenturyWindow (0..99)
//   then lines: ShortDateFormat, ShortTimeFormat, LongTimeFormat, pattern, and the text to scan.
// The pattern is the FormatDateTime format and the Format template. Conversions may refuse with
// an rtl::Exception; anything else escaping, a crash or a hang is a finding.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <limits>
#include <string>
#include <string_view>

#include <korvane/platform/runtime/DateUtils.h>
#include <korvane/platform/runtime/FormatSettings.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace
{

[[noreturn]] void Fail(const char* Stage, const std::string& What)
{
    std::fprintf(stderr, "fuzz_rtl: %s: %s\n", Stage, What.c_str());
    std::abort();
}

// Runs Body; an rtl::Exception is an accepted refusal, anything else a finding.
template <typename F> void Try(const char* Stage, F&& Body)
{
    try
    {
        Body();
    }
    catch (const rtl::Exception&)
    {
    }
    catch (const std::exception& E)
    {
        Fail(Stage, E.what());
    }
    catch (...)
    {
        Fail(Stage, "an exception that is not a std::exception");
    }
}

std::string_view NextLine(std::string_view& Rest)
{
    const std::size_t Break = Rest.find('\n');
    std::string_view Line = Rest.substr(0, Break);
    Rest = Break == std::string_view::npos ? std::string_view() : Rest.substr(Break + 1);
    return Line;
}

void CheckFixed(double Value, int Digits, const std::string& Out)
{
    if (!std::isfinite(Value)) return;
    // The fraction is the last Digits characters, after the separator (which may itself be a digit).
    const char Sep = rtl::FormatSettings().DecimalSeparator;
    const std::size_t Need = static_cast<std::size_t>(Digits) + (Digits > 0 ? 2 : 1);
    if (Out.size() < Need || (Digits > 0 && Out[Out.size() - Digits - 1] != Sep))
        Fail("FormatFixed", Out + " for " + std::to_string(Digits) + " digits");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size < 5) return 0;
    rtl::SetClock([] { return rtl::EncodeDate(2026, 3, 15) + rtl::EncodeTime(10, 30, 0, 0); });
    rtl::TFormatSettingsGuard Guard;
    rtl::TFormatSettings& S = rtl::FormatSettings();
    S.DateSeparator = static_cast<char>(Data[0]);
    S.TimeSeparator = static_cast<char>(Data[1]);
    S.DecimalSeparator = static_cast<char>(Data[2]);
    S.ThousandSeparator = static_cast<char>(Data[3]);
    S.TwoDigitYearCenturyWindow = Data[4] % 100;

    std::string_view Rest(reinterpret_cast<const char*>(Data) + 5, Size - 5);
    S.ShortDateFormat = NextLine(Rest);
    S.ShortTimeFormat = NextLine(Rest);
    S.LongTimeFormat = NextLine(Rest);
    const std::string_view Pattern = NextLine(Rest);
    const std::string_view Text = Rest;

    double Scanned = 0;
    Try("StrToDate", [&] { Scanned = rtl::StrToDate(Text); });
    Try("StrToTime", [&] { Scanned += rtl::StrToTime(Text); });
    Try("StrToDateTime", [&] { Scanned = rtl::StrToDateTime(Text); });
    std::int64_t Integer = 0;
    Try("StrToInt", [&] { Integer = rtl::StrToInt(Text); });
    Try("StrToInt64", [&] { Integer = rtl::StrToInt64(Text); });
    double Float = 0;
    Try("StrToFloat", [&] { Float = rtl::StrToFloat(Text); });

    // A double from the input's own bytes reaches values no parse gives (NaN, infinities, huge).
    double Raw = 0;
    std::memcpy(&Raw, Data + Size - std::min<std::size_t>(Size, sizeof Raw),
                std::min<std::size_t>(Size, sizeof Raw));

    const double Moments[] = {0,
                              45657.6041666667,
                              -1.25,
                              -693593.5,
                              2958465.999999,
                              1e10,
                              -1e10,
                              Scanned,
                              Raw,
                              std::numeric_limits<double>::quiet_NaN(),
                              -0.0001,
                              std::numeric_limits<double>::infinity()};
    for (double Moment : Moments)
    {
        Try("FormatDateTime", [&] { (void)rtl::FormatDateTime(Pattern, Moment); });
        Try("DateTimeToStr", [&] { (void)rtl::DateTimeToStr(Moment); });
        Try("TimeToStr", [&] { (void)rtl::TimeToStr(Moment); });
    }

    for (int Digits = 0; Digits <= 100; ++Digits)
        for (double Value : {Float, Raw, Scanned})
            Try("FormatFixed", [&] { CheckFixed(Value, Digits, rtl::FormatFixed(Value, Digits)); });
    Try("FloatToStr",
        [&]
        {
            (void)rtl::FloatToStr(Float);
            (void)rtl::FloatToStr(Raw);
        });

    Try("Format", [&] { (void)rtl::Format(Pattern, {Text, Integer, Float}); });
    Try("Format", [&] { (void)rtl::Format(Pattern, {Raw, std::string(Text)}); });
    Try("Format", [&] { (void)rtl::Format(Text, {Pattern, Raw, Integer}); });
    // Every kind of argument, 32-bit integers first so that * finds one.
    Try("Format",
        [&]
        {
            (void)rtl::Format(Pattern, {static_cast<int>(Integer % 64), static_cast<int>(Integer), Float,
                                        std::string(Text), static_cast<const void*>(Data), Integer, Raw});
        });
    return 0;
}
