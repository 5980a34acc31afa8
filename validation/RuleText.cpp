#include "validation/RuleText.h"

#include <string_view>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/SysUtils.h"

namespace korvane
{

namespace
{

// Appends the fields of one line, refusing texts that would split on reading.
class TLineWriter
{
  public:
    explicit TLineWriter(const TValidComp& Rule) : FRule(Rule) {}

    void Text(const std::string& Value, const char* Field)
    {
        if (Value.find(';') != std::string::npos)
            throw rtl::EWriteError("Rule " + FRule.Name + " cannot be written: its " + Field + " \"" + Value +
                                   "\" contains \";\", which separates the fields of a rule line");
        Append(Value);
    }
    void Number(std::int64_t Value) { Append(rtl::IntToStr(Value)); }
    void Boolean(bool Value) { Append(Value ? "1" : "0"); }
    std::string Line() { return std::move(FLine); }

  private:
    void Append(std::string_view Value)
    {
        FLine += Value;
        FLine += ';';
    }
    const TValidComp& FRule;
    std::string FLine;
};

// Takes fields from the front of the line. A rest without ";" yields an empty field and stays as it is,
// so a line that ends early reads empty texts and fails at its first missing number.
class TLineReader
{
  public:
    explicit TLineReader(std::string_view Line) : FRest(Line) {}

    std::string Text()
    {
        std::size_t Pos = FRest.find(';');
        if (Pos == std::string_view::npos) return {};
        std::string Field(FRest.substr(0, Pos));
        FRest.remove_prefix(Pos + 1);
        return Field;
    }
    std::int32_t Number() { return rtl::StrToInt(Text()); }
    bool Boolean() { return Number() == 1; }

    // An ordinal beyond its enumeration is a malformed line like a non-numeric field, so that no rule
    // holds a value that no check or dialog handles.
    template <class E> E Ordinal(const char* Field, int Max)
    {
        std::string Value = Text();
        std::int32_t N = rtl::StrToInt(Value);
        if (N < 0 || N > Max)
            throw rtl::EConvertError("'" + Value + "' is not a valid " + Field + " value (0 to " +
                                     rtl::IntToStr(Max) + ")");
        return static_cast<E>(N);
    }

  private:
    std::string_view FRest;
};

} // namespace

std::string WriteCompData(const TValidComp& Rule)
{
    TLineWriter W(Rule);
    const TDataTypeRec& D = Rule.DataTypeRec;
    W.Text(Rule.Name, "Name");
    W.Text(Rule.ClassName, "ClassName");
    W.Text(Rule.FieldName, "FieldName");
    W.Number(static_cast<int>(Rule.Severity));
    W.Number(static_cast<int>(D.DataType));
    auto DateGroup = [&]
    {
        W.Text(D.Date.Format, "Date.Format");
        W.Text(D.Date.Separator, "Date.Separator");
        W.Text(D.Date.Lower, "Date.Lower");
        W.Text(D.Date.Upper, "Date.Upper");
    };
    auto TimeGroup = [&]
    {
        W.Text(D.Time.Format, "Time.Format");
        W.Text(D.Time.Separator, "Time.Separator");
        W.Text(D.Time.Lower, "Time.Lower");
        W.Text(D.Time.Upper, "Time.Upper");
    };
    switch (D.DataType)
    {
    case TDataType::dtText:
        // Mask first: the line's order is the reverse of the record's.
        W.Text(D.Text.Mask, "Text.Mask");
        W.Number(D.Text.MinLength);
        W.Number(static_cast<int>(D.Text.CaseConversion));
        break;
    case TDataType::dtDateTime:
        DateGroup();
        TimeGroup();
        break;
    case TDataType::dtDate:
        DateGroup();
        break;
    case TDataType::dtTime:
        TimeGroup();
        break;
    case TDataType::dtFloat:
        W.Boolean(D.Float.AllowNegative);
        W.Boolean(D.Float.AllowZero);
        W.Number(D.Float.Decimals);
        W.Text(D.Float.Lower, "Float.Lower");
        W.Text(D.Float.Upper, "Float.Upper");
        break;
    case TDataType::dtInteger:
        W.Boolean(D.Integer.AllowNegative);
        W.Boolean(D.Integer.AllowZero);
        W.Text(D.Integer.Lower, "Integer.Lower");
        W.Text(D.Integer.Upper, "Integer.Upper");
        break;
    case TDataType::dtNone:
        break;
    }
    return W.Line();
}

std::unique_ptr<TValidComp> ReadCompData(const std::string& Line)
{
    auto Rule = std::make_unique<TValidComp>();
    TDataTypeRec& D = Rule->DataTypeRec;
    TLineReader R(Line);
    Rule->Name = R.Text();
    Rule->ClassName = R.Text();
    Rule->FieldName = R.Text();
    Rule->Severity = R.Ordinal<TSeverity>("Severity", MaxSeverity);
    D.DataType = R.Ordinal<TDataType>("DataType", MaxDataType);
    auto DateGroup = [&]
    {
        D.Date.Format = R.Text();
        D.Date.Separator = R.Text();
        D.Date.Lower = R.Text();
        D.Date.Upper = R.Text();
    };
    auto TimeGroup = [&]
    {
        D.Time.Format = R.Text();
        D.Time.Separator = R.Text();
        D.Time.Lower = R.Text();
        D.Time.Upper = R.Text();
    };
    switch (D.DataType)
    {
    case TDataType::dtText:
        D.Text.Mask = R.Text();
        D.Text.MinLength = R.Number();
        D.Text.CaseConversion = R.Ordinal<TCaseConversion>("CaseConversion", MaxCaseConversion);
        break;
    case TDataType::dtDateTime:
        DateGroup();
        TimeGroup();
        break;
    case TDataType::dtDate:
        DateGroup();
        break;
    case TDataType::dtTime:
        TimeGroup();
        break;
    case TDataType::dtFloat:
        D.Float.AllowNegative = R.Boolean();
        D.Float.AllowZero = R.Boolean();
        D.Float.Decimals = R.Number();
        D.Float.Lower = R.Text();
        D.Float.Upper = R.Text();
        break;
    case TDataType::dtInteger:
        D.Integer.AllowNegative = R.Boolean();
        D.Integer.AllowZero = R.Boolean();
        D.Integer.Lower = R.Text();
        D.Integer.Upper = R.Text();
        break;
    case TDataType::dtNone:
        break;
    }
    return Rule;
}

} // namespace korvane
