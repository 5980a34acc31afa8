#include <korvane/validation/Summary.h>

#include <korvane/platform/runtime/SysUtils.h>

namespace korvane
{

namespace
{

void Bounds(std::string& S, const std::string& Lower, const std::string& Upper)
{
    if (!Lower.empty()) S += " with a lower bound of " + Lower;
    if (!Upper.empty()) S += " and an upper bound of " + Upper;
}

void FormatClause(std::string& S, const std::string& Format)
{
    S += " in " + Format + " format";
}

void SeparatorClause(std::string& S, const std::string& Separator)
{
    S += " with " + Separator + " as a separator";
}

void QuantityAndSign(std::string& S, bool AllowNegative, bool AllowZero, const char* Kind)
{
    S += AllowZero ? " any" : " a non-zero";
    S += Kind;
    if (!AllowNegative) S += " that is non-negative";
}

const char* CaseClause(TCaseConversion Case)
{
    switch (Case)
    {
    case TCaseConversion::ccUpper:
        return " that will be converted to uppercase";
    case TCaseConversion::ccLower:
        return " that will be converted to lowercase";
    case TCaseConversion::ccNice:
        return " that will be converted to a nice format";
    case TCaseConversion::ccNone:
        break;
    }
    return "";
}

} // namespace

std::string Summary(const TDataTypeRec& Rec)
{
    std::string S = "This component expects";
    switch (Rec.DataType)
    {
    case TDataType::dtText:
        S += " text";
        if (Rec.Text.MinLength > 0) S += " with a minimum length of " + rtl::IntToStr(Rec.Text.MinLength);
        S += CaseClause(Rec.Text.CaseConversion);
        break;
    case TDataType::dtDateTime:
        // Each half carries only its own bounds; the separators are not mentioned.
        S += " a date";
        FormatClause(S, Rec.Date.Format);
        Bounds(S, Rec.Date.Lower, Rec.Date.Upper);
        S += " and a time";
        FormatClause(S, Rec.Time.Format);
        Bounds(S, Rec.Time.Lower, Rec.Time.Upper);
        break;
    case TDataType::dtDate:
        S += " a date";
        FormatClause(S, Rec.Date.Format);
        SeparatorClause(S, Rec.Date.Separator);
        Bounds(S, Rec.Date.Lower, Rec.Date.Upper);
        break;
    case TDataType::dtTime:
        S += " a time";
        FormatClause(S, Rec.Time.Format);
        SeparatorClause(S, Rec.Time.Separator);
        Bounds(S, Rec.Time.Lower, Rec.Time.Upper);
        break;
    case TDataType::dtFloat:
        QuantityAndSign(S, Rec.Float.AllowNegative, Rec.Float.AllowZero, " float");
        Bounds(S, Rec.Float.Lower, Rec.Float.Upper);
        S += " and will be formatted to " + rtl::IntToStr(Rec.Float.Decimals) + " decimal places";
        break;
    case TDataType::dtInteger:
        QuantityAndSign(S, Rec.Integer.AllowNegative, Rec.Integer.AllowZero, " integer");
        Bounds(S, Rec.Integer.Lower, Rec.Integer.Upper);
        break;
    default:
        return {};
    }
    return S + ".";
}

} // namespace korvane
