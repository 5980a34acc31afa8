/*
 * Translates a QLocale's patterns, symbols and names into the classic format settings.
 * FormatSettingsFromLocale drives the work: it sends each date and time pattern through
 * ClassicPattern, which reads it left to right as quoted text, single non-letter characters and
 * runs of one letter, and then copies the symbols and names. No state is kept between calls; a
 * separator comes back through ClassicPattern's pointer argument.
 */
#include <korvane/qtwidgets/LocaleSettings.h>

namespace korvane::qtwidgets
{

namespace
{

char OneByte(const QString& Text, char Otherwise)
{
    // Counts UTF-8 bytes, not characters: a no-break space takes two bytes and so yields
    // Otherwise, as does an empty text.
    const QByteArray Bytes = Text.toUtf8();
    return Bytes.size() == 1 ? Bytes[0] : Otherwise;
}

bool IsLetter(QChar C)
{
    // Plain Latin letters can be pattern tokens; an accented or ideographic letter is handled like
    // a separator character.
    return (C >= QLatin1Char('a') && C <= QLatin1Char('z')) ||
           (C >= QLatin1Char('A') && C <= QLatin1Char('Z'));
}

} // namespace

std::string ClassicPattern(const QString& Pattern, char Generic, char* Separator)
{
    std::string Result;
    char Found = 0;
    const qsizetype N = Pattern.size();
    for (qsizetype I = 0; I < N;)
    {
        const QChar C = Pattern[I];
        if (C == QLatin1Char('\''))
        {
            // Quoted text, '' standing for a quote.
            std::string Literal;
            qsizetype J = I + 1;
            for (; J < N; ++J)
            {
                if (Pattern[J] != QLatin1Char('\''))
                    Literal += QString(Pattern[J]).toStdString();
                else if (J + 1 < N && Pattern[J + 1] == QLatin1Char('\''))
                    Literal += '\'', ++J;
                else
                    break;
            }
            if (!Literal.empty()) Result += '"' + Literal + '"';
            I = J + 1;
            continue;
        }
        if (!IsLetter(C))
        {
            const char Byte = OneByte(QString(C), ' ');
            // The first non-blank character is taken, and later ones equal to it become Generic
            // too, while different ones stay: "dd. MM. yy" gives "dd/ mm/ yy" with '.'.
            if (Generic && Byte != ' ' && !Found) Found = Byte;
            Result += Generic && Byte == Found ? Generic : Byte;
            ++I;
            continue;
        }
        qsizetype Run = 1;
        while (I + Run < N && Pattern[I + Run] == C)
            ++Run;
        const char L = static_cast<char>(C.toLatin1());
        switch (L)
        {
        case 'd':
            Result += std::string(static_cast<std::size_t>(std::min<qsizetype>(Run, 4)), 'd');
            break;
        case 'M':
            Result += std::string(static_cast<std::size_t>(std::min<qsizetype>(Run, 4)), 'm');
            break;
        case 'y':
            Result += Run <= 2 ? "yy" : "yyyy";
            break;
        case 'h':
        case 'H':
            Result += Run == 1 ? "h" : "hh";
            break;
        case 'm':
            Result += Run == 1 ? "n" : "nn";
            break;
        case 's':
            Result += Run == 1 ? "s" : "ss";
            break;
        case 'z':
            Result += Run == 1 ? "z" : "zzz";
            break;
        case 'a':
        case 'A':
            // "AP" and "ap" are one token; the classic ampm writes the settings' own texts.
            Result += "ampm";
            // A single 'A' takes the 'P' after it along; otherwise the 'P' would come round as an
            // unknown letter and be written quoted.
            if (Run == 1 && I + 1 < N &&
                (Pattern[I + 1] == QLatin1Char('p') || Pattern[I + 1] == QLatin1Char('P')))
                ++Run;
            break;
        case 't':
            break; // no time zones in the classic formats
        default:
            // Quoted, so that a letter with no classic counterpart is not read as a token later.
            Result += '"' + std::string(static_cast<std::size_t>(Run), L) + '"';
        }
        I += Run;
    }
    // A dropped time zone can leave its blank behind: "HH:mm:ss t" gives "hh:nn:ss " before this
    // loop.
    while (!Result.empty() && Result.back() == ' ')
        Result.pop_back();
    // With no separator found the target is left alone, so the caller's default stands.
    if (Separator && Found) *Separator = Found;
    return Result;
}

rtl::TFormatSettings FormatSettingsFromLocale(const QLocale& Locale)
{
    rtl::TFormatSettings FS;
    FS.ShortDateFormat = ClassicPattern(Locale.dateFormat(QLocale::ShortFormat), '/', &FS.DateSeparator);
    FS.LongDateFormat = ClassicPattern(Locale.dateFormat(QLocale::LongFormat));
    FS.ShortTimeFormat = ClassicPattern(Locale.timeFormat(QLocale::ShortFormat), ':', &FS.TimeSeparator);
    // Takes the long format's separator and is then dropped: both time formats are written with
    // ':', and TimeSeparator comes from the short one.
    char LongSeparator = FS.TimeSeparator;
    FS.LongTimeFormat = ClassicPattern(Locale.timeFormat(QLocale::LongFormat), ':', &LongSeparator);
    FS.DecimalSeparator = OneByte(Locale.decimalPoint(), '.');
    FS.ThousandSeparator = OneByte(Locale.groupSeparator(), ' ');
    FS.CurrencyString = Locale.currencySymbol().toStdString();
    FS.TimeAMString = Locale.amText().toStdString();
    FS.TimePMString = Locale.pmText().toStdString();
    for (int M = 1; M <= 12; ++M)
    {
        FS.ShortMonthNames[static_cast<std::size_t>(M - 1)] =
            Locale.monthName(M, QLocale::ShortFormat).toStdString();
        FS.LongMonthNames[static_cast<std::size_t>(M - 1)] =
            Locale.monthName(M, QLocale::LongFormat).toStdString();
    }
    // Qt counts Monday as 1 and Sunday as 7; the classic tables start on Sunday.
    for (int D = 1; D <= 7; ++D)
    {
        // Sunday goes to 7 % 7 = 0, Monday stays at 1 and Saturday at 6.
        const std::size_t At = static_cast<std::size_t>(D % 7);
        FS.ShortDayNames[At] = Locale.dayName(D, QLocale::ShortFormat).toStdString();
        FS.LongDayNames[At] = Locale.dayName(D, QLocale::LongFormat).toStdString();
    }
    return FS;
}

} // namespace korvane::qtwidgets
