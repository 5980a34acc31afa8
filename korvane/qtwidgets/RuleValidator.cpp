/*
 * Judges a text while it is being typed. RuleState asks CheckEditText first, and only a failing
 * text is examined further, to tell one that more typing may repair from one that is lost. Numbers
 * go through ReadNumber and Reachable, which compare the values that further digits could give
 * with the rule's bounds; dates and times go through ClockState, which matches the typed parts by
 * position with the fields of the rule's format. TRuleValidator puts this behind Qt's interface
 * with its own copy of the rule.
 */
#include <korvane/qtwidgets/RuleValidator.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <korvane/platform/runtime/SysUtils.h>
#include <korvane/validation/Checks.h>
#include <korvane/validation/SettingsScope.h>

namespace korvane::qtwidgets
{

namespace
{

using State = QValidator::State;
using Real = long double;
// Stands for an open end: a float without a bound, or a number with no digits typed yet.
constexpr Real Infinity = std::numeric_limits<Real>::infinity();

bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}

// A number's text as far as it is typed: sign, integer digits, and for a float a decimal separator
// and fraction digits. Anything else makes it unreadable.
struct TNumberText
{
    bool Readable = false;
    // The sign is kept apart, so Whole and Fraction hold digits only and the range arithmetic
    // works on magnitudes.
    bool Negative = false;
    std::string Whole, Fraction;
    // Tells "1." from "1": the digits are the same, but after the separator the whole part can no
    // longer grow.
    bool HasSeparator = false;
};

// Readable means that the scan used up the whole text. The empty text, a lone sign and "." for a
// float therefore count as readable, while "12 " stops at the blank and does not.
TNumberText ReadNumber(const std::string& Text, bool Float)
{
    TNumberText N;
    std::size_t I = 0;
    if (I < Text.size() && (Text[I] == '-' || Text[I] == '+')) N.Negative = Text[I++] == '-';
    for (; I < Text.size() && IsDigit(Text[I]); ++I)
        N.Whole += Text[I];
    if (Float && I < Text.size() && Text[I] == rtl::FormatSettings().DecimalSeparator)
    {
        N.HasSeparator = true;
        for (++I; I < Text.size() && IsDigit(Text[I]); ++I)
            N.Fraction += Text[I];
    }
    N.Readable = I == Text.size();
    return N;
}

Real Power10(int K)
{
    // A negative K gives the step of a fraction's last digit: K = -2 is 0.01.
    return std::pow(static_cast<Real>(10), static_cast<Real>(K));
}

// Whether appending digits (and for a float a separator and fraction) can reach a value in [Lo, Hi],
// a non-zero one when zero is refused.
bool Reachable(const TNumberText& N, bool Float, Real Lo, Real Hi, bool AllowZero)
{
    // A minus sign mirrors the interval before it is cut with the bounds: 10..19 becomes -19..-10,
    // and with Lo = -15 leaves -15..-10. When zero is refused, an overlap of just 0 does not
    // count.
    auto Meets = [&](Real A, Real B) // a magnitude interval
    {
        const Real P = std::max(N.Negative ? -B : A, Lo);
        const Real Q = std::min(N.Negative ? -A : B, Hi);
        return P <= Q && (AllowZero || P != 0 || Q != 0);
    };
    // Without digits the magnitude is still open from 0 upwards, but once the separator is typed
    // it stays between 0 and 1.
    if (N.Whole.empty() && N.Fraction.empty()) return Meets(0, N.HasSeparator ? 1 : Infinity);
    if (N.HasSeparator)
    {
        // The added zeros keep both conversions valid when a part is empty: "5." is read as 5 plus
        // "0.0".
        const Real X = std::stold(N.Whole.empty() ? "0" : N.Whole) + std::stold("0." + N.Fraction + "0");
        // More fraction digits move the value by at most one step of the last typed digit: "1.2"
        // spans 1.2 to 1.3.
        return Meets(X, X + Power10(-static_cast<int>(N.Fraction.size())));
    }
    const Real V = std::stold(N.Whole);
    // Each further digit multiplies by ten; beyond the platform's ranges nothing more can pass.
    const int MaxDigits = Float ? 308 : 10;
    // K is the number of digits still to come. "1" under 18..120 fails for K = 0 (1..1) but for K
    // = 1 spans 10..19, which overlaps. A float's interval runs up to V + 1, since a fraction may
    // follow.
    for (int K = 0; K + static_cast<int>(N.Whole.size()) <= MaxDigits; ++K)
    {
        const Real Low = V * Power10(K);
        const Real High = Float ? (V + 1) * Power10(K) : Low + Power10(K) - 1;
        if (Meets(Low, High)) return true;
        // Low only grows with K, so once it is beyond both bounds in magnitude no longer number
        // can fit. With an infinite bound the digit limit ends the loop instead.
        if (Low > std::max(std::fabs(Lo), std::fabs(Hi))) break;
    }
    return false;
}

// An empty bound succeeds and leaves Value untouched, so the caller has to put the default range
// there first; false means that the bound's text is unreadable.
bool ReadBound(const std::string& Bound, bool Float, Real& Value)
{
    if (Bound.empty()) return true;
    if (Float)
    {
        double D;
        if (!rtl::TryStrToFloat(Bound, D)) return false;
        Value = D;
        return true;
    }
    std::int32_t I;
    if (!rtl::TryStrToInt(Bound, I)) return false;
    Value = I;
    return true;
}

// Shared by the integer and float settings, which both offer Lower, Upper, AllowNegative and
// AllowZero. Acceptable is never returned, because the rule's own check has already failed when
// this runs.
template <class TSettings> State NumberState(const std::string& Text, const TSettings& S, bool Float)
{
    const TNumberText N = ReadNumber(Text, Float);
    if (!N.Readable || (N.Negative && !S.AllowNegative)) return State::Invalid;
    Real Lo = Float ? -Infinity : std::numeric_limits<std::int32_t>::min();
    Real Hi = Float ? Infinity : std::numeric_limits<std::int32_t>::max();
    // An unreadable bound fails every text.
    if (!ReadBound(S.Lower, Float, Lo) || !ReadBound(S.Upper, Float, Hi)) return State::Invalid;
    // Refused negatives override a negative lower bound: with Lower "-5" the range still starts at
    // 0.
    if (!S.AllowNegative) Lo = std::max<Real>(Lo, 0);
    return Reachable(N, Float, Lo, Hi, S.AllowZero) ? State::Intermediate : State::Invalid;
}

// One field of a date or time format: its widest number of digits and its largest value (0: a name,
// taken as it comes).
struct TField
{
    std::size_t Width;
    int Max;
};

std::vector<TField> FormatFields(const std::string& Format, bool& HasNames)
{
    std::vector<TField> Fields;
    HasNames = false;
    for (std::size_t I = 0; I < Format.size();)
    {
        const char C = static_cast<char>(std::tolower(static_cast<unsigned char>(Format[I])));
        // Quoted text holds no fields and is skipped; an unclosed quote swallows the rest of the
        // format.
        if (Format[I] == '"' || Format[I] == '\'')
        {
            const std::size_t End = Format.find(Format[I], I + 1);
            I = End == std::string::npos ? Format.size() : End + 1;
            continue;
        }
        if (!std::isalpha(static_cast<unsigned char>(C)))
        {
            ++I;
            continue;
        }
        // Tested before the letter runs, because "ampm" would otherwise add a month field for each
        // of its m's.
        if (Format.compare(I, 4, "ampm") == 0 || Format.compare(I, 5, "am/pm") == 0 ||
            Format.compare(I, 3, "a/p") == 0)
        {
            HasNames = true;
            Fields.push_back({0, 0});
            I += Format.compare(I, 4, "ampm") == 0 ? 4 : Format.compare(I, 5, "am/pm") == 0 ? 5 : 3;
            continue;
        }
        std::size_t Run = 1;
        while (I + Run < Format.size() && std::tolower(static_cast<unsigned char>(Format[I + Run])) == C)
            ++Run;
        switch (C)
        {
        case 'd':
            if (Run >= 3) HasNames = true;
            Fields.push_back(Run >= 3 ? TField{0, 0} : TField{2, 31});
            break;
        case 'm':
            if (Run >= 3) HasNames = true;
            Fields.push_back(Run >= 3 ? TField{0, 0} : TField{2, 12});
            break;
        case 'y':
            // The digit count is the real limit here, as four digits cannot exceed 9999.
            Fields.push_back({Run <= 2 ? 2u : 4u, 9999});
            break;
        case 'h':
            Fields.push_back({2, 23});
            break;
        case 'n':
        case 's':
            Fields.push_back({2, 59});
            break;
        case 'z':
            Fields.push_back({3, 999});
            break;
        default:
            break;
        }
        I += Run;
    }
    return Fields;
}

State ClockState(const std::string& Text, const TValidComp& Rule)
{
    const TDataType Type = Rule.DataTypeRec.DataType;
    // Has to be in place before FS is read, and to live until the end, so that formats and
    // separators are the rule's.
    const TRuleSettingsScope Scope(Rule.DataTypeRec.Date, Rule.DataTypeRec.Time);
    const rtl::TFormatSettings& FS = rtl::FormatSettings();
    const std::string Format = Type == TDataType::dtDate   ? FS.ShortDateFormat
                               : Type == TDataType::dtTime ? FS.ShortTimeFormat
                                                           : FS.ShortDateFormat + " " + FS.ShortTimeFormat;
    bool HasNames = false;
    const std::vector<TField> Fields = FormatFields(Format, HasNames);
    // The text's parts: runs of digits or of letters, split by separators.
    struct TPart
    {
        std::string Text;
        bool Digits;
    };
    std::vector<TPart> Parts;
    bool Open = false; // whether the last part may still grow
    for (char C : Text)
    {
        const bool Digit = IsDigit(C);
        const bool Letter = std::isalpha(static_cast<unsigned char>(C)) != 0;
        if (Digit || Letter)
        {
            if (Letter && !HasNames) return State::Invalid;
            // A change between digits and letters starts a new part even without a separator:
            // "5pm" gives "5" and "pm".
            if (!Open || Parts.back().Digits != Digit) Parts.push_back({std::string(), Digit});
            Parts.back().Text += C;
            Open = true;
        }
        else if (C == FS.DateSeparator || C == FS.TimeSeparator || C == ' ' || C == '/' || C == ':' ||
                 C == '.')
            Open = false;
        else
            return State::Invalid;
    }
    // Also keeps Fields[I] in range in the loop below.
    if (Parts.size() > Fields.size()) return State::Invalid;
    for (std::size_t I = 0; I < Parts.size(); ++I)
    {
        const TField& Field = Fields[I];
        if (!Parts[I].Digits || Field.Width == 0) continue;
        // The width is tested first, so std::stoi sees at most four digits and cannot overflow.
        if (Parts[I].Text.size() > Field.Width || std::stoi(Parts[I].Text) > Field.Max) return State::Invalid;
    }
    // Complete: every field there, the last one as wide as it can be.
    const bool Complete =
        Parts.size() == Fields.size() && !Parts.empty() &&
        (Fields.back().Width == 0 ? !Open : Parts.back().Text.size() >= Fields.back().Width);
    // A complete text has already failed the rule's check, so nothing is left to wait for. Under
    // dd/mm/yyyy a failing "31/12/20" has two of four year digits and stays Intermediate.
    return Complete ? State::Invalid : State::Intermediate;
}

} // namespace

State RuleState(const std::string& Text, const TValidComp& Rule)
{
    // An empty message is how the check reports success; the rewrite it may propose is left to
    // fixup.
    if (CheckEditText(Text, Rule).Message.empty()) return State::Acceptable;
    const TDataTypeRec& R = Rule.DataTypeRec;
    switch (R.DataType)
    {
    case TDataType::dtText:
        return State::Intermediate; // only too short a text fails
    case TDataType::dtInteger:
        return NumberState(Text, R.Integer, false);
    case TDataType::dtFloat:
        return NumberState(Text, R.Float, true);
    case TDataType::dtDate:
    case TDataType::dtTime:
    case TDataType::dtDateTime:
        return ClockState(Text, Rule);
    case TDataType::dtNone:
        break;
    }
    // Reached for dtNone, whatever the check said.
    return State::Acceptable;
}

TRuleValidator::TRuleValidator(const TValidComp& Rule, QObject* Parent) : QValidator(Parent), FRule(Rule)
{
}

QValidator::State TRuleValidator::validate(QString& Input, int& /*Pos*/) const
{
    // Input and the cursor position stay as they are, so typing is not disturbed by a rewrite.
    return RuleState(Input.toStdString(), FRule);
}

void TRuleValidator::fixup(QString& Input) const
{
    // The check's message plays no part here: Input changes only if a rewrite is proposed, and a
    // text that fails without one is kept.
    const TEditCheck Check = CheckEditText(Input.toStdString(), FRule);
    if (Check.Rewrite) Input = QString::fromStdString(Check.NewText);
}

} // namespace korvane::qtwidgets
