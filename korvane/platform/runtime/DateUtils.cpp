/*
 * Converts between TDateTime, a count of days from 1899-12-30 whose fraction is the time of day,
 * and calendar fields or text. Encoding checks the fields and adds up whole days and a fraction;
 * decoding goes through ToStamp, which rounds to milliseconds before anything is split. Reading
 * runs a TScanner through ScanDate and ScanTime, and the callers then require the end of the text.
 * Writing turns the value into TParts and lets AppendFormat interpret a format string. Both
 * directions take separators, field order and names from FormatSettings(). The current time comes
 * from one replaceable clock, which also supplies the year for dates read with a short year or
 * none.
 */
#include <korvane/platform/runtime/DateUtils.h>

#include <chrono>
#include <cmath>
#include <ctime>

#include <korvane/platform/runtime/FormatSettings.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace rtl
{
namespace
{

constexpr std::int64_t MSecsPerDay = 86400000;
constexpr std::int64_t UnixEpochDays = 25569; // 1970-01-01 counted from 1899-12-30
constexpr std::int64_t FirstDay = -693593;    // 0001-01-01

// Days from 1970-01-01 in the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t Y, int M, int D)
{
    // Years are counted from March, so a leap day is the last day of its year and the month
    // lengths before it never depend on the leap rule. January and February therefore belong to
    // the previous year.
    Y -= M <= 2;
    // Division truncates towards zero, so a negative year is first moved down by 399 to get the
    // floor. YearOfEra then stays within 0 to 399.
    const std::int64_t Era = (Y >= 0 ? Y : Y - 399) / 400;
    const std::int64_t YearOfEra = Y - Era * 400;
    // With March as month 0, (153 * m + 2) / 5 gives the days before month m: 0 for March, 31 for
    // April, 61 for May.
    const std::int64_t DayOfYear = (153 * (M + (M > 2 ? -3 : 9)) + 2) / 5 + D - 1;
    const std::int64_t DayOfEra = YearOfEra * 365 + YearOfEra / 4 - YearOfEra / 100 + DayOfYear;
    // An era of 400 years has 146097 days, and 719468 is the distance from 0000-03-01 to
    // 1970-01-01. For 1970-01-01 the year becomes 1969, the era 4 and DayOfEra 135080; 584388 +
    // 135080 - 719468 is 0.
    return Era * 146097 + DayOfEra - 719468;
}

// Inverse of DaysFromCivil, using the same years that start in March. Day 0 becomes 719468, which
// is era 4 and day 135080 of it, then year 369, day 306 and month 10, and so 1970-01-01.
void CivilFromDays(std::int64_t Z, int& Y, int& M, int& D)
{
    Z += 719468;
    const std::int64_t Era = (Z >= 0 ? Z : Z - 146096) / 146097;
    const std::int64_t DayOfEra = Z - Era * 146097;
    // The three corrections take out the leap days that have passed, so that the division by 365
    // cannot run into the next year on the last day of a leap cycle.
    const std::int64_t YearOfEra = (DayOfEra - DayOfEra / 1460 + DayOfEra / 36524 - DayOfEra / 146096) / 365;
    const std::int64_t DayOfYear = DayOfEra - (365 * YearOfEra + YearOfEra / 4 - YearOfEra / 100);
    const std::int64_t MP = (5 * DayOfYear + 2) / 153;
    D = static_cast<int>(DayOfYear - (153 * MP + 2) / 5 + 1);
    M = static_cast<int>(MP < 10 ? MP + 3 : MP - 9);
    // January and February were counted with the year before, so they get their calendar year back
    // here.
    Y = static_cast<int>(YearOfEra + Era * 400 + (M <= 2));
}

// Month must be 1 to 12, as it indexes the table directly.
int DaysInMonth(int Year, int Month)
{
    static constexpr int Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return Month == 2 && IsLeapYear(Year) ? 29 : Days[Month - 1];
}

// A value split into whole days and milliseconds of the day, rounded to the millisecond as a whole
// so that the time can carry into the date. Days truncate towards zero: -1.25 is day -1, 06:00.
struct TStamp
{
    std::int64_t Days = 0;
    std::int64_t MSecs = 0;
};

TStamp ToStamp(TDateTime Value)
{
    // Far beyond year 9999 either way; keeps the conversion to integer defined for any double.
    constexpr double Limit = 1e8;
    // Written as a negation so that NaN, which fails every comparison, also lands on -Limit. It
    // then decodes like any other date before year 1.
    if (!(Value > -Limit))
        Value = -Limit;
    else if (Value > Limit)
        Value = Limit;
    // At the limit the product is 8.64e15, well within 64 bits. Rounding the total at once lets a
    // value a fraction of a millisecond before midnight become the next day at 00:00, instead of a
    // time of 24:00.
    const std::int64_t Total = std::llround(Value * static_cast<double>(MSecsPerDay));
    TStamp Stamp;
    Stamp.Days = Total / MSecsPerDay;
    // The time is taken from the magnitude. For -1.25 the total is -108000000, which leaves day -1
    // and 21600000 ms, or 06:00.
    Stamp.MSecs = (Total < 0 ? -Total : Total) % MSecsPerDay;
    return Stamp;
}

void DecodeDays(std::int64_t Days, int& Year, int& Month, int& Day)
{
    // Days before 0001-01-01 decode to all zeros rather than to a year of 0 or less. NameAt copes
    // with the month index of -1 that follows from this.
    if (Days < FirstDay)
    {
        Year = Month = Day = 0;
        return;
    }
    CivilFromDays(Days - UnixEpochDays, Year, Month, Day);
}

// A day and a time of day joined the classic way: the time counts away from zero.
TDateTime Combine(TDateTime Day, TDateTime TimeOfDay)
{
    // Day -1 at 06:00 must be -1.25, which ToStamp splits back into the same day and time. Adding
    // instead would give -0.75, which reads as day 0 at 18:00.
    return Day >= 0 ? Day + TimeOfDay : Day - TimeOfDay;
}

// Holds the one clock shared by Now, Date, Time and CurrentYear. It is a local static, so it
// exists from the first call on, even when that comes from another file's static initialisation.
TClock& Clock()
{
    static TClock Instance;
    return Instance;
}

TDateTime SystemNow()
{
    using namespace std::chrono;
    const std::int64_t MSecs = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    std::int64_t Secs = MSecs / 1000;
    std::int64_t Milli = MSecs % 1000;
    // Before 1970 the remainder is negative. -1 ms gives 0 s and -1 ms, which is turned into -1 s
    // and 999 ms, as EncodeTime accepts no negative part.
    if (Milli < 0)
    {
        Milli += 1000;
        --Secs;
    }
    const std::time_t Stamp = static_cast<std::time_t>(Secs);
    std::tm Local{};
    localtime_r(&Stamp, &Local);
    // A leap second is held at :59 rather than failing.
    const int Sec = Local.tm_sec > 59 ? 59 : Local.tm_sec;
    return Combine(EncodeDate(Local.tm_year + 1900, Local.tm_mon + 1, Local.tm_mday),
                   EncodeTime(Local.tm_hour, Local.tm_min, Sec, static_cast<int>(Milli)));
}

// Goes through Date, so a clock installed with SetClock also decides the year that short dates are
// completed with.
int CurrentYear()
{
    int Year = 0, Month = 0, Day = 0;
    DecodeDate(Date(), Year, Month, Day);
    return Year;
}

char LowerAscii(char C)
{
    return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}

// ---- Scanning ----

// Reads dates and times from left to right. Every reader skips the blanks in front of what it reads.
class TScanner
{
  public:
    explicit TScanner(std::string_view S) : FS(S) {}

    void SkipBlanks()
    {
        while (FPos < FS.size() && FS[FPos] == ' ')
            ++FPos;
    }
    bool AtEnd() const { return FPos >= FS.size(); }

    // Unsigned decimal digits; Digits counts them, leading zeros included ("0024" has four).
    bool Number(std::int64_t& Value, int& Digits)
    {
        // The blanks stay consumed even when no digit follows and the result is false; only Text
        // puts the position back.
        SkipBlanks();
        Value = 0;
        Digits = 0;
        while (FPos < FS.size() && IsDigit(FS[FPos]))
        {
            // Saturates below a billion: any number this large is out of every range anyway.
            if (Value < 100000000) Value = Value * 10 + (FS[FPos] - '0');
            ++FPos;
            ++Digits;
        }
        return Digits > 0;
    }
    bool Number(std::int64_t& Value)
    {
        int Digits = 0;
        return Number(Value, Digits);
    }

    // Consumes C if it comes next. For a separator other than a blank, the blanks before it are
    // skipped and stay skipped on a mismatch.
    bool Char(char C)
    {
        // A blank separator is the run of blanks itself.
        if (C == ' ')
        {
            const std::size_t Start = FPos;
            SkipBlanks();
            return FPos > Start;
        }
        SkipBlanks();
        if (FPos < FS.size() && FS[FPos] == C)
        {
            ++FPos;
            return true;
        }
        return false;
    }

    // Case-insensitive (ASCII); an empty text never matches. Nothing is consumed on a mismatch.
    bool Text(std::string_view T)
    {
        if (T.empty()) return false;
        const std::size_t Saved = FPos;
        SkipBlanks();
        // FPos never passes the end of the text, so the subtraction cannot wrap, and the loop
        // below stays inside it.
        if (FS.size() - FPos >= T.size())
        {
            bool Same = true;
            for (std::size_t I = 0; I < T.size() && Same; ++I)
                Same = LowerAscii(FS[FPos + I]) == LowerAscii(T[I]);
            if (Same)
            {
                FPos += T.size();
                return true;
            }
        }
        FPos = Saved;
        return false;
    }

    std::size_t Pos() const { return FPos; }
    void SetPos(std::size_t Pos) { FPos = Pos; }

  private:
    std::string_view FS;
    std::size_t FPos = 0;
};

// Where the first d, m and y stand in the format (npos when absent); the fields of a date are
// read in that order.
struct TDateOrder
{
    std::size_t Day = std::string_view::npos;
    std::size_t Month = std::string_view::npos;
    std::size_t Year = std::string_view::npos;
};

TDateOrder DateOrderOf(std::string_view Format)
{
    TDateOrder Order;
    for (std::size_t I = 0; I < Format.size(); ++I)
    {
        // Only the first occurrence of each letter counts, so "dd/mm/yyyy" gives positions 0, 3
        // and 6.
        const char C = LowerAscii(Format[I]);
        if (C == 'd' && Order.Day == std::string_view::npos)
            Order.Day = I;
        else if (C == 'm' && Order.Month == std::string_view::npos)
            Order.Month = I;
        else if (C == 'y' && Order.Year == std::string_view::npos)
            Order.Year = I;
    }
    return Order;
}

// The rank (0, 1 or 2) of a field among the three.
int Rank(std::size_t Of, std::size_t A, std::size_t B)
{
    // Counts how many of the other two stand before the field. In "m/d/y" the month is at 0, the
    // day at 2 and the year at 4, so their ranks are 0, 1 and 2, the indexes of the numbers as
    // read.
    return (A < Of ? 1 : 0) + (B < Of ? 1 : 0);
}

// Places a year of one or two digits in the hundred years that start Window years before the
// current one. With a window of 50 in 2024 the base is 1974: 74 becomes 1974, while 73 first
// becomes 1973 and then moves to 2073. A window of 0 simply uses the current century.
std::int64_t WindowedYear(std::int64_t Year)
{
    const int Window = FormatSettings().TwoDigitYearCenturyWindow;
    const std::int64_t CenturyBase = CurrentYear() - Window;
    Year += CenturyBase / 100 * 100;
    if (Window > 0 && Year < CenturyBase) Year += 100;
    return Year;
}

bool ScanDate(TScanner& Scanner, TDateTime& Value)
{
    const TFormatSettings& FS = FormatSettings();
    const TDateOrder Order = DateOrderOf(FS.ShortDateFormat);
    constexpr std::size_t None = std::string_view::npos;
    std::int64_t N[3] = {0, 0, 0};
    int Digits[3] = {0, 0, 0};
    if (!Scanner.Number(N[0], Digits[0]) || !Scanner.Char(FS.DateSeparator) ||
        !Scanner.Number(N[1], Digits[1]))
        return false;
    std::int64_t Year = 0, Month = 0, Day = 0;
    // The third number is optional. A separator with no number after it also leads to the short
    // form, so both "5/6" and "5/6/" are a day and a month.
    if (Scanner.Char(FS.DateSeparator) && Scanner.Number(N[2], Digits[2]))
    {
        if (Order.Day == None || Order.Month == None || Order.Year == None) return false;
        const int YearAt = Rank(Order.Year, Order.Day, Order.Month);
        Day = N[Rank(Order.Day, Order.Month, Order.Year)];
        Month = N[Rank(Order.Month, Order.Day, Order.Year)];
        Year = N[YearAt];
        // The digits typed decide, not the value: "24" is windowed, whereas "0024" means the year
        // 24.
        if (Digits[YearAt] <= 2) Year = WindowedYear(Year);
        // The result is ignored on purpose: a separator closing the date, as in "1.2.2024.", is
        // accepted but not required.
        Scanner.Char(FS.DateSeparator);
    }
    else
    {
        // Day and month of this year; the separator after them, if any, has been read above.
        if (Order.Day == None || Order.Month == None) return false;
        const bool MonthFirst = Order.Month < Order.Day;
        Day = MonthFirst ? N[1] : N[0];
        Month = MonthFirst ? N[0] : N[1];
        Year = CurrentYear();
    }
    // Trailing blanks are consumed here so that the callers can simply test AtEnd.
    Scanner.SkipBlanks();
    // Number saturates below a billion, so the casts to int lose nothing, and impossible days and
    // months are left to TryEncodeDate.
    return Year <= 9999 &&
           TryEncodeDate(static_cast<int>(Year), static_cast<int>(Month), static_cast<int>(Day), Value);
}

// Sets BaseHour to 0 or 12, the hours to add to a 12-hour value, and leaves it alone when nothing
// matches. The plain AM and PM are accepted besides the configured texts, so reading works even
// where those are empty.
bool ScanAmPm(TScanner& Scanner, int& BaseHour)
{
    const TFormatSettings& FS = FormatSettings();
    if (Scanner.Text(FS.TimeAMString) || Scanner.Text("AM"))
        BaseHour = 0;
    else if (Scanner.Text(FS.TimePMString) || Scanner.Text("PM"))
        BaseHour = 12;
    else
        return false;
    return true;
}

bool ScanTime(TScanner& Scanner, TDateTime& Value)
{
    const TFormatSettings& FS = FormatSettings();
    // -1 stands for a 24-hour time. The marker may stand before or after the time, and the second
    // place is tried only if the first had none.
    int BaseHour = -1;
    const bool Prefixed = ScanAmPm(Scanner, BaseHour);
    std::int64_t Hour = 0, Min = 0, Sec = 0, MSec = 0;
    if (!Scanner.Number(Hour)) return false;
    // Each further part is read only after its separator, so "10" alone is 10:00, but "10:" fails
    // because a number must follow.
    if (Scanner.Char(FS.TimeSeparator))
    {
        if (!Scanner.Number(Min)) return false;
        if (Scanner.Char(FS.TimeSeparator))
        {
            if (!Scanner.Number(Sec)) return false;
            // The digits are a count of milliseconds, not a decimal fraction: after the separator,
            // "5" means 5 ms and "500" half a second.
            if (Scanner.Char(FS.DecimalSeparator) && !Scanner.Number(MSec)) return false;
        }
    }
    if (!Prefixed) ScanAmPm(Scanner, BaseHour);
    if (BaseHour >= 0)
    {
        if (Hour == 0 || Hour > 12) return false;
        // Hour % 12 turns 12 into 0 before the base is added: 12 AM is 0, 12 PM is 12 and 1 PM is
        // 13.
        Hour = Hour % 12 + BaseHour;
    }
    Scanner.SkipBlanks();
    if (Hour > 23 || Min > 59 || Sec > 59 || MSec > 999) return false;
    return TryEncodeTime(static_cast<int>(Hour), static_cast<int>(Min), static_cast<int>(Sec),
                         static_cast<int>(MSec), Value);
}

[[noreturn]] void RaiseConvert(std::string_view S, const char* What)
{
    throw EConvertError("'" + QuotedForMessage(S) + "' is not a valid " + What);
}

// ---- Formatting ----

void AppendNumber(std::string& Out, std::int64_t Value, int Width)
{
    std::string Digits = std::to_string(Value < 0 ? -Value : Value);
    // The sign goes out before the padding and does not count towards Width, so -5 at width 2 is
    // "-05". A number wider than Width is written in full.
    if (Value < 0) Out += '-';
    if (static_cast<int>(Digits.size()) < Width)
        Out.append(static_cast<std::size_t>(Width) - Digits.size(), '0');
    Out += Digits;
}

bool StartsWithText(std::string_view S, std::size_t At, std::string_view T)
{
    // At must not exceed the size of S, or the unsigned subtraction would wrap.
    if (S.size() - At < T.size()) return false;
    for (std::size_t I = 0; I < T.size(); ++I)
        if (LowerAscii(S[At + I]) != LowerAscii(T[I])) return false;
    return true;
}

// The length of the am/pm code at At (5, 3 or 4), or 0 when there is none.
std::size_t AmPmCodeAt(std::string_view F, std::size_t At)
{
    if (StartsWithText(F, At, "am/pm")) return 5;
    if (StartsWithText(F, At, "a/p")) return 3;
    if (StartsWithText(F, At, "ampm")) return 4;
    return 0;
}

// Finds the matching quote of the same kind, so the other kind may stand inside. For an unclosed
// quote it returns the size of the format, which makes the rest of it literal text.
std::size_t QuoteEnd(std::string_view F, std::size_t Open)
{
    const std::size_t Close = F.find(F[Open], Open + 1);
    return Close == std::string_view::npos ? F.size() : Close;
}

// A format is on a 12-hour clock when an am/pm code stands anywhere in it outside quotes.
bool UsesTwelveHours(std::string_view F)
{
    for (std::size_t I = 0; I < F.size(); ++I)
    {
        if (F[I] == '\'' || F[I] == '"')
            I = QuoteEnd(F, I);
        else if (AmPmCodeAt(F, I) > 0)
            return true;
    }
    return false;
}

struct TParts
{
    int Year = 0, Month = 0, Day = 0, DayOfWeek = 0; // DayOfWeek 0 is Sunday
    int Hour = 0, Min = 0, Sec = 0, MSec = 0;
};

TParts PartsOf(TDateTime Value)
{
    const TStamp Stamp = ToStamp(Value);
    TParts P;
    DecodeDays(Stamp.Days, P.Year, P.Month, P.Day);
    // The remainder can be as low as -6, so 7 is added to keep it from going negative, and 6
    // because day 0 is a Saturday. Day 1 gives 14 % 7 = 0, a Sunday; day -1 gives 12 % 7 = 5, a
    // Friday.
    P.DayOfWeek = static_cast<int>(((Stamp.Days % 7) + 7 + 6) % 7); // 1899-12-30 was a Saturday
    P.Hour = static_cast<int>(Stamp.MSecs / 3600000);
    P.Min = static_cast<int>(Stamp.MSecs / 60000 % 60);
    P.Sec = static_cast<int>(Stamp.MSecs / 1000 % 60);
    P.MSec = static_cast<int>(Stamp.MSecs % 1000);
    return P;
}

// An index outside the array gives an empty name. Empty is static because the result is a
// reference that must outlive the call.
template <std::size_t N> const std::string& NameAt(const std::array<std::string, N>& Names, int Index)
{
    static const std::string Empty;
    return Index >= 0 && static_cast<std::size_t>(Index) < N ? Names[static_cast<std::size_t>(Index)] : Empty;
}

// Formats nest (c, t, tt, ddddd, dddddd) one level deep; a nested format that names itself stops there.
constexpr int MaxFormatLevel = 2;

void AppendFormat(std::string& Out, std::string_view F, const TParts& P, int Level)
{
    // The public functions start at level 1 and a nested format runs at level 2. A code that would
    // nest further writes nothing, which ends the recursion.
    if (Level > MaxFormatLevel) return;
    const TFormatSettings& FS = FormatSettings();
    // Decided before the loop because the marker usually comes after the hour, as in "h:nn am/pm".
    // A nested format decides for itself from its own text.
    const bool TwelveHours = UsesTwelveHours(F);
    bool AfterHour = false; // an m here would be minutes
    std::size_t I = 0;
    while (I < F.size())
    {
        const char C = F[I];
        const char L = LowerAscii(C);
        std::size_t Count = 1;
        // Only these letters form runs, whose length selects the style; upper and lower case mix
        // freely. Every other character is handled singly.
        if (L == 'd' || L == 'm' || L == 'y' || L == 'h' || L == 'n' || L == 's' || L == 'z' || L == 't' ||
            L == 'c')
            while (I + Count < F.size() && LowerAscii(F[I + Count]) == L)
                ++Count;
        switch (L)
        {
        case '\'':
        case '"':
        {
            const std::size_t Close = QuoteEnd(F, I);
            Out.append(F.substr(I + 1, Close - I - 1));
            // After an unclosed quote this is one past the size, which the loop condition still
            // ends on.
            I = Close + 1;
            continue;
        }
        case '/':
            Out += FS.DateSeparator;
            break;
        case ':':
            Out += FS.TimeSeparator;
            break;
        case ' ':
            Out += ' ';
            // A blank ends the reach of the hour, while ':' and other literal characters do not:
            // the m in "h:m" is minutes, in "h m" the month.
            AfterHour = false;
            break;
        case 'a':
        {
            const std::size_t Length = AmPmCodeAt(F, I);
            // The two codes with a slash copy their letters from the format and so keep its case:
            // "AM/PM" writes "PM" where "am/pm" writes "pm". Only "ampm" uses the configured
            // texts.
            if (Length == 5)
                Out.append(F.substr(P.Hour < 12 ? I : I + 3, 2));
            else if (Length == 3)
                Out += F[P.Hour < 12 ? I : I + 2];
            else if (Length == 4)
                Out += P.Hour < 12 ? FS.TimeAMString : FS.TimePMString;
            else
                Out += C;
            // Advances by the length of the code and skips the common step at the end of the loop,
            // as Count is 1 here.
            I += Length > 0 ? Length : 1;
            continue;
        }
        case 'd':
            if (Count <= 2)
                AppendNumber(Out, P.Day, static_cast<int>(Count));
            else if (Count == 3)
                Out += NameAt(FS.ShortDayNames, P.DayOfWeek);
            else if (Count == 4)
                Out += NameAt(FS.LongDayNames, P.DayOfWeek);
            else
                AppendFormat(Out, Count == 5 ? FS.ShortDateFormat : FS.LongDateFormat, P, Level + 1);
            AfterHour = false;
            break;
        case 'm':
            if (AfterHour)
                AppendNumber(Out, P.Min, Count == 1 ? 1 : 2);
            else if (Count <= 2)
                AppendNumber(Out, P.Month, static_cast<int>(Count));
            else
                Out += Count == 3 ? NameAt(FS.ShortMonthNames, P.Month - 1)
                                  : NameAt(FS.LongMonthNames, P.Month - 1);
            AfterHour = false;
            break;
        case 'y':
            // One or two letters give the last two digits, so 2005 is "05"; three or more give at
            // least four digits.
            if (Count <= 2)
                AppendNumber(Out, P.Year % 100, 2);
            else
                AppendNumber(Out, P.Year, 4);
            AfterHour = false;
            break;
        case 'h':
        {
            int Hour = P.Hour;
            // Midnight and noon are both 12, and 13 becomes 1.
            if (TwelveHours) Hour = Hour % 12 == 0 ? 12 : Hour % 12;
            AppendNumber(Out, Hour, Count == 1 ? 1 : 2);
            AfterHour = true;
            break;
        }
        case 'n':
            AppendNumber(Out, P.Min, Count == 1 ? 1 : 2);
            AfterHour = false;
            break;
        case 's':
            AppendNumber(Out, P.Sec, Count == 1 ? 1 : 2);
            AfterHour = false;
            break;
        case 'z':
            AppendNumber(Out, P.MSec, Count == 1 ? 1 : 3);
            AfterHour = false;
            break;
        case 't':
            AppendFormat(Out, Count == 1 ? FS.ShortTimeFormat : FS.LongTimeFormat, P, Level + 1);
            AfterHour = false;
            break;
        case 'c':
            AppendFormat(Out, FS.ShortDateFormat, P, Level + 1);
            // Milliseconds alone do not count as a time.
            if (P.Hour != 0 || P.Min != 0 || P.Sec != 0)
            {
                Out += ' ';
                AppendFormat(Out, FS.LongTimeFormat, P, Level + 1);
            }
            AfterHour = false;
            break;
        default:
            Out += C;
            break;
        }
        I += Count;
    }
}

} // namespace

bool IsLeapYear(int Year)
{
    return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0);
}

bool TryEncodeDate(int Year, int Month, int Day, TDateTime& Value)
{
    // The month is checked before DaysInMonth is called, which relies on it as an index. Value is
    // left untouched on failure.
    if (Year < 1 || Year > 9999 || Month < 1 || Month > 12 || Day < 1 || Day > DaysInMonth(Year, Month))
        return false;
    // A date is always a whole number: 1970-01-01 gives 0 + 25569.
    Value = static_cast<TDateTime>(DaysFromCivil(Year, Month, Day) + UnixEpochDays);
    return true;
}

bool TryEncodeTime(int Hour, int Min, int Sec, int MSec, TDateTime& Value)
{
    if (Hour < 0 || Hour > 23 || Min < 0 || Min > 59 || Sec < 0 || Sec > 59 || MSec < 0 || MSec > 999)
        return false;
    const std::int64_t MSecs = ((Hour * 60LL + Min) * 60 + Sec) * 1000 + MSec;
    // The result is at least 0 and below 1; 06:00 is 21600000 / 86400000 = 0.25.
    Value = static_cast<TDateTime>(MSecs) / static_cast<TDateTime>(MSecsPerDay);
    return true;
}

TDateTime EncodeDate(int Year, int Month, int Day)
{
    TDateTime Value = 0;
    if (!TryEncodeDate(Year, Month, Day, Value)) throw EConvertError("Invalid argument to date encode");
    return Value;
}

TDateTime EncodeTime(int Hour, int Min, int Sec, int MSec)
{
    TDateTime Value = 0;
    if (!TryEncodeTime(Hour, Min, Sec, MSec, Value)) throw EConvertError("Invalid argument to time encode");
    return Value;
}

void DecodeDate(TDateTime Value, int& Year, int& Month, int& Day)
{
    DecodeDays(ToStamp(Value).Days, Year, Month, Day);
}

void DecodeTime(TDateTime Value, int& Hour, int& Min, int& Sec, int& MSec)
{
    const TParts P = PartsOf(Value);
    Hour = P.Hour;
    Min = P.Min;
    Sec = P.Sec;
    MSec = P.MSec;
}

// Passing an empty clock brings the system time back, since Now tests it before each call.
void SetClock(TClock NewClock)
{
    Clock() = std::move(NewClock);
}

TDateTime Now()
{
    return Clock() ? Clock()() : SystemNow();
}

TDateTime Date()
{
    return static_cast<TDateTime>(ToStamp(Now()).Days);
}

// Date and Time each ask the clock anew. Code that needs both for the same moment should call Now
// once and split the result.
TDateTime Time()
{
    return static_cast<TDateTime>(ToStamp(Now()).MSecs) / static_cast<TDateTime>(MSecsPerDay);
}

bool TryStrToDate(std::string_view S, TDateTime& Value)
{
    TScanner Scanner(S);
    // Value is written before the end is checked, so text after a valid date gives false with
    // Value already changed.
    return ScanDate(Scanner, Value) && Scanner.AtEnd();
}

bool TryStrToTime(std::string_view S, TDateTime& Value)
{
    TScanner Scanner(S);
    return ScanTime(Scanner, Value) && Scanner.AtEnd();
}

bool TryStrToDateTime(std::string_view S, TDateTime& Value)
{
    TScanner Scanner(S);
    TDateTime Day = 0;
    if (ScanDate(Scanner, Day))
    {
        TDateTime TimeOfDay = 0;
        // A date alone is enough and means midnight. Anything after it must be a complete time
        // that reaches the end.
        if (Scanner.AtEnd() || (ScanTime(Scanner, TimeOfDay) && Scanner.AtEnd()))
        {
            Value = Combine(Day, TimeOfDay);
            return true;
        }
    }
    // Starts again from the first character, so that "10:30", which fails as a date, is read as a
    // time with day 0.
    return TryStrToTime(S, Value);
}

TDateTime StrToDate(std::string_view S)
{
    TDateTime Value = 0;
    if (!TryStrToDate(S, Value)) RaiseConvert(S, "date");
    return Value;
}

TDateTime StrToTime(std::string_view S)
{
    TDateTime Value = 0;
    if (!TryStrToTime(S, Value)) RaiseConvert(S, "time");
    return Value;
}

TDateTime StrToDateTime(std::string_view S)
{
    TDateTime Value = 0;
    if (!TryStrToDateTime(S, Value)) RaiseConvert(S, "date and time");
    return Value;
}

std::string FormatDateTime(std::string_view Format, TDateTime Value)
{
    std::string Out;
    AppendFormat(Out, Format.empty() ? std::string_view("c") : Format, PartsOf(Value), 1);
    return Out;
}

std::string DateToStr(TDateTime Value)
{
    std::string Out;
    // The configured format is used as it stands at level 1, so it may itself contain one nested
    // code. If it is empty the result is empty too; only FormatDateTime replaces an empty format
    // with "c".
    AppendFormat(Out, FormatSettings().ShortDateFormat, PartsOf(Value), 1);
    return Out;
}

std::string TimeToStr(TDateTime Value)
{
    std::string Out;
    AppendFormat(Out, FormatSettings().LongTimeFormat, PartsOf(Value), 1);
    return Out;
}

std::string DateTimeToStr(TDateTime Value)
{
    // With "c" a value at midnight is written as the date alone.
    return FormatDateTime("c", Value);
}

} // namespace rtl
