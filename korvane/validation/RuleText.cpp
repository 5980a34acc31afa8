#include <korvane/validation/RuleText.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <ostream>
#include <string_view>

#include <korvane/platform/runtime/Exceptions.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace korvane
{

namespace
{

// The fields of a rule line in line order: the one description of the layout that writing and reading
// both follow. Rule is the rule being written (const) or the rule being filled; F is TLineWriter or
// TLineReader. By the time the settings are chosen the reader has read DataType.
template <class TRule, class TFields> void RuleFields(TRule& Rule, TFields& F)
{
    auto& D = Rule.DataTypeRec;
    F.Text(Rule.Name, "Name");
    F.Text(Rule.ClassName, "ClassName");
    F.Text(Rule.FieldName, "FieldName");
    F.Ordinal(Rule.Severity, "Severity", MaxSeverity);
    F.Ordinal(D.DataType, "DataType", MaxDataType);
    auto DateGroup = [&]
    {
        F.Text(D.Date.Format, "Date.Format");
        F.Text(D.Date.Separator, "Date.Separator");
        F.Text(D.Date.Lower, "Date.Lower");
        F.Text(D.Date.Upper, "Date.Upper");
    };
    auto TimeGroup = [&]
    {
        F.Text(D.Time.Format, "Time.Format");
        F.Text(D.Time.Separator, "Time.Separator");
        F.Text(D.Time.Lower, "Time.Lower");
        F.Text(D.Time.Upper, "Time.Upper");
    };
    switch (D.DataType)
    {
    case TDataType::dtText:
        // Mask first: the line's order is the reverse of the record's.
        F.Text(D.Text.Mask, "Text.Mask");
        F.Number(D.Text.MinLength);
        F.Ordinal(D.Text.CaseConversion, "CaseConversion", MaxCaseConversion);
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
        F.Boolean(D.Float.AllowNegative);
        F.Boolean(D.Float.AllowZero);
        F.Number(D.Float.Decimals);
        F.Text(D.Float.Lower, "Float.Lower");
        F.Text(D.Float.Upper, "Float.Upper");
        break;
    case TDataType::dtInteger:
        F.Boolean(D.Integer.AllowNegative);
        F.Boolean(D.Integer.AllowZero);
        F.Text(D.Integer.Lower, "Integer.Lower");
        F.Text(D.Integer.Upper, "Integer.Upper");
        break;
    case TDataType::dtNone:
        break;
    }
}

// Appends the fields of one line, refusing texts that would split on reading.
class TLineWriter
{
  public:
    // Into: the line, cleared first (a caller writing many lines keeps one buffer for all). The fields
    // are copied into its room directly, which is cut to what was written at the end, or at a refused
    // text to the fields before it.
    TLineWriter(const TValidComp& Rule, std::string& Into) : FRule(Rule), FLine(Into)
    {
        FLine.resize(std::max<std::size_t>(FLine.capacity(), 64)); // most lines fit
    }
    ~TLineWriter() { FLine.resize(FSize); }
    TLineWriter(const TLineWriter&) = delete;
    TLineWriter& operator=(const TLineWriter&) = delete;

    void Text(std::string_view Value, const char* Field)
    {
        if (Value.find(';') != std::string_view::npos) Refuse(Value, Field);
        char* Out = Room(Value.size() + 1);
        std::memcpy(Out, Value.data(), Value.size());
        Out[Value.size()] = ';';
        FSize += Value.size() + 1;
    }
    void Number(std::int32_t Value)
    {
        char* Out = Room(12);
        if (Value >= 0 && Value <= 9) // the ordinals, and most numbers
        {
            Out[0] = static_cast<char>('0' + Value);
            Out[1] = ';';
            FSize += 2;
            return;
        }
        char* End = std::to_chars(Out, Out + 11, Value).ptr;
        *End++ = ';';
        FSize += static_cast<std::size_t>(End - Out);
    }
    void Boolean(bool Value)
    {
        char* Out = Room(2);
        Out[0] = Value ? '1' : '0';
        Out[1] = ';';
        FSize += 2;
    }
    template <class E> void Ordinal(E Value, const char*, int) { Number(static_cast<int>(Value)); }

  private:
    // Where the next Size bytes go, the line's room grown as needed.
    char* Room(std::size_t Size)
    {
        if (FLine.size() - FSize < Size) FLine.resize(std::max(FLine.size() * 2, FSize + Size));
        return FLine.data() + FSize;
    }
    [[noreturn, gnu::noinline, gnu::cold]] void Refuse(std::string_view Value, const char* Field) const
    {
        throw rtl::EWriteError("Rule " + FRule.Name + " cannot be written: its " + Field + " \"" +
                               std::string(Value) +
                               "\" contains \";\", which separates the fields of a rule line");
    }
    const TValidComp& FRule;
    std::string& FLine;
    std::size_t FSize = 0; // the bytes written
};

// Takes fields from the front of the line. A rest without ";" yields an empty field and stays as it is,
// so a line that ends early reads empty texts and fails at its first missing number.
class TLineReader
{
  public:
    TLineReader(std::string_view Line, TRuleReader::TCache* Cache) : FRest(Line), FCache(Cache) {}

    // Fields are views of the line: a text is copied once, into the rule, and numbers not at all.
    void Text(TRuleText& Value, const char*) { Value = Next(); }
    void Text(rtl::TCompactString& Value, const char*)
    {
        const std::string_view Field = Next();
        if (Field.empty()) return; // the new rule's texts are empty
        // Lines in a row mostly name the same class: taken from the line before without a lookup.
        if (FCache)
        {
            if (Field != FCache->Text)
            {
                FCache->ClassName = Field;
                FCache->Text = FCache->ClassName.str(); // the entry's own text, alive while it is held
            }
            Value = FCache->ClassName;
        }
        else
            Value = Field;
    }
    void Number(TRuleNumber& Value) { Value = Integer(Next()); }
    void Boolean(bool& Value) { Value = Integer(Next()) == 1; }
    // An ordinal beyond its enumeration is a malformed line like a non-numeric field, so that no rule
    // holds a value that no check or dialog handles.
    template <class E> void Ordinal(E& Value, const char* Field, int Max)
    {
        const std::string_view Text = Next();
        const std::int32_t N = Integer(Text);
        if (N < 0 || N > Max) OrdinalError(Text, Field, Max);
        Value = static_cast<E>(N);
    }

  private:
    // Fields are a few characters each: a plain loop costs less than a call of memchr.
    std::string_view Next()
    {
        const char* const Begin = FRest.data();
        const std::size_t Size = FRest.size();
        std::size_t Pos = 0;
        while (Pos < Size && Begin[Pos] != ';')
            ++Pos;
        if (Pos == Size) return {};
        FRest = std::string_view(Begin + Pos + 1, Size - Pos - 1);
        return std::string_view(Begin, Pos);
    }
    [[noreturn, gnu::noinline, gnu::cold]] static void OrdinalError(std::string_view Text, const char* Field,
                                                                    int Max)
    {
        throw rtl::EConvertError("'" + std::string(Text) + "' is not a valid " + Field + " value (0 to " +
                                 rtl::IntToStr(Max) + ")");
    }
    // Up to nine plain digits, as nearly every field is, in place; anything else as StrToInt reads it
    // (signs, hexadecimal, blanks, range) and with its error.
    static std::int32_t Integer(std::string_view Text)
    {
        if (Text.empty() || Text.size() > 9) return rtl::StrToInt(Text);
        std::int32_t Value = 0;
        for (const char C : Text)
        {
            const unsigned Digit = static_cast<unsigned char>(C) - unsigned{'0'};
            if (Digit > 9) return rtl::StrToInt(Text);
            Value = Value * 10 + static_cast<std::int32_t>(Digit);
        }
        return Value;
    }
    std::string_view FRest;
    TRuleReader::TCache* FCache;
};

} // namespace

std::string WriteCompData(const TValidComp& Rule)
{
    std::string Line;
    WriteCompData(Rule, Line);
    return Line;
}

void WriteCompData(const TValidComp& Rule, std::string& Line)
{
    TLineWriter W(Rule, Line);
    RuleFields(Rule, W);
}

std::unique_ptr<TValidComp> ReadCompData(std::string_view Line)
{
    auto Rule = std::make_unique<TValidComp>();
    TLineReader R(Line, nullptr);
    RuleFields(*Rule, R);
    return Rule;
}

std::unique_ptr<TValidComp> TRuleReader::Read(std::string_view Line)
{
    auto Rule = std::make_unique<TValidComp>();
    TLineReader R(Line, &FCache);
    RuleFields(*Rule, R);
    return Rule;
}

static_assert(sizeof(TValidComp) == 104, "a rule record holds no padding");

std::ostream& operator<<(std::ostream& Os, const TRuleText& Text)
{
    return Os << Text.view();
}

} // namespace korvane
