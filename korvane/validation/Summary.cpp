/*
 * Builds the sentence by appending clauses to one string: Summary writes the opening words, picks
 * a branch by DataType, and the helpers add their pieces in call order. Each clause starts with
 * its own space, so one can be left out without breaking the spacing, and the full stop comes
 * last. Fixed wording is translated piece by piece, while stored settings go in as arguments.
 */
#include <korvane/validation/Summary.h>

#include <korvane/platform/runtime/SysUtils.h>
#include <korvane/platform/runtime/Translate.h>

namespace korvane
{

namespace
{

// Each bound is tested on its own, so either, both or neither may appear. The bound is an argument
// and not part of the template, so a % in it is not read as a code.
void Bounds(std::string& S, const std::string& Lower, const std::string& Upper)
{
    if (!Lower.empty()) S += rtl::Format(rtl::Tr(" with a lower bound of %s"), {Lower});
    if (!Upper.empty()) S += rtl::Format(rtl::Tr(" and an upper bound of %s"), {Upper});
}

void FormatClause(std::string& S, const std::string& Format)
{
    S += rtl::Format(rtl::Tr(" in %s format"), {Format});
}

void SeparatorClause(std::string& S, const std::string& Separator)
{
    S += rtl::Format(rtl::Tr(" with %s as a separator"), {Separator});
}

// Kind arrives as an untranslated literal and is translated here. With both flags false and "
// integer" the result is " a non-zero integer that is non-negative".
void QuantityAndSign(std::string& S, bool AllowNegative, bool AllowZero, const char* Kind)
{
    S += AllowZero ? rtl::Tr(" any") : rtl::Tr(" a non-zero");
    S += rtl::Tr(Kind);
    if (!AllowNegative) S += rtl::Tr(" that is non-negative");
}

const char* CaseClause(TCaseConversion Case)
{
    switch (Case)
    {
    case TCaseConversion::ccUpper:
        return rtl::TrNoop(" that will be converted to uppercase");
    case TCaseConversion::ccLower:
        return rtl::TrNoop(" that will be converted to lowercase");
    case TCaseConversion::ccNice:
        return rtl::TrNoop(" that will be converted to a nice format");
    case TCaseConversion::ccNone:
        break;
    }
    return "";
}

} // namespace

std::string Summary(const TDataTypeRec& Rec)
{
    std::string S = rtl::Tr("This component expects");
    switch (Rec.DataType)
    {
    case TDataType::dtText:
        S += rtl::Tr(" text");
        if (Rec.Text.MinLength > 0)
            S += rtl::Format(rtl::Tr(" with a minimum length of %d"), {static_cast<int>(Rec.Text.MinLength)});
        S += rtl::Tr(CaseClause(Rec.Text.CaseConversion));
        break;
    case TDataType::dtDateTime:
        // Each half carries only its own bounds; the separators are not mentioned.
        S += rtl::Tr(" a date");
        FormatClause(S, Rec.Date.Format);
        Bounds(S, Rec.Date.Lower, Rec.Date.Upper);
        S += rtl::Tr(" and a time");
        FormatClause(S, Rec.Time.Format);
        Bounds(S, Rec.Time.Lower, Rec.Time.Upper);
        break;
    case TDataType::dtDate:
        S += rtl::Tr(" a date");
        FormatClause(S, Rec.Date.Format);
        SeparatorClause(S, Rec.Date.Separator);
        Bounds(S, Rec.Date.Lower, Rec.Date.Upper);
        break;
    case TDataType::dtTime:
        S += rtl::Tr(" a time");
        FormatClause(S, Rec.Time.Format);
        SeparatorClause(S, Rec.Time.Separator);
        Bounds(S, Rec.Time.Lower, Rec.Time.Upper);
        break;
    case TDataType::dtFloat:
        QuantityAndSign(S, Rec.Float.AllowNegative, Rec.Float.AllowZero, rtl::TrNoop(" float"));
        Bounds(S, Rec.Float.Lower, Rec.Float.Upper);
        S += rtl::Format(rtl::Tr(" and will be formatted to %d decimal places"),
                         {static_cast<int>(Rec.Float.Decimals)});
        break;
    case TDataType::dtInteger:
        QuantityAndSign(S, Rec.Integer.AllowNegative, Rec.Integer.AllowZero, rtl::TrNoop(" integer"));
        Bounds(S, Rec.Integer.Lower, Rec.Integer.Upper);
        break;
    // Drops the opening words already in S, so the caller gets an empty string instead of half a
    // sentence.
    default:
        return {};
    }
    return S + ".";
}

} // namespace korvane
