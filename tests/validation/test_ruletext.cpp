/*
 * Checks that a rule and its semicolon-separated text line convert into each other, and that bad
 * input raises an error. MakeRule and Examples build rules whose lines are spelled out, and
 * WriteCompData and ReadCompData are run against those literals in both directions. Further tables
 * feed the reader lines that are short, long or malformed, and compare a TRuleReader with
 * ReadCompData on the same lines. Reading reports trouble as EConvertError, while writing raises
 * EWriteError when a text it would write holds the separator.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <korvane/platform/runtime/Exceptions.h>
#include <korvane/validation/RuleText.h>

namespace korvane
{
namespace
{

// Fills the five leading fields and leaves the setting records and Valid as constructed. A test
// then sets the record its data type writes, and the untouched ones match those of a rule just
// read.
TValidComp MakeRule(const char* Name, const char* ClassName, const char* FieldName, TSeverity Severity,
                    TDataType DataType)
{
    TValidComp R;
    R.Name = Name;
    R.ClassName = ClassName;
    R.FieldName = FieldName;
    R.Severity = Severity;
    R.DataTypeRec.DataType = DataType;
    return R;
}

struct TExample
{
    const char* Case;
    TValidComp Rule;
    const char* Line;
};

// Each line here must work in both directions, so a rule may not carry settings that its data type
// does not write; they would be lost on reading and the comparison would fail.
std::vector<TExample> Examples()
{
    std::vector<TExample> E;
    {
        TValidComp R = MakeRule("edtName", "TEdit", "Customer name", TSeverity::svError, TDataType::dtText);
        R.DataTypeRec.Text.MinLength = 3;
        R.DataTypeRec.Text.CaseConversion = TCaseConversion::ccNice;
        E.push_back({"Text", R, "edtName;TEdit;Customer name;2;0;;3;3;"});
    }
    {
        TValidComp R = MakeRule("edtStart", "TEdit", "Start", TSeverity::svWarning, TDataType::dtDateTime);
        // The records list format, separator, lower and upper bound. Type 1 writes the four date
        // fields and then the four time fields, so the empty upper bound leaves ";;" between Today
        // and HH:mm.
        R.DataTypeRec.Date = {"dd/mm/yyyy", "/", "Today", ""};
        R.DataTypeRec.Time = {"HH:mm", ":", "", ""};
        E.push_back({"DateAndTime", R, "edtStart;TEdit;Start;1;1;dd/mm/yyyy;/;Today;;HH:mm;:;;;"});
    }
    {
        TValidComp R =
            MakeRule("edtBirth", "TMaskEdit", "Date of birth", TSeverity::svError, TDataType::dtDate);
        R.DataTypeRec.Date = {"System Default", "System Default", "", "Today"};
        E.push_back(
            {"Date", R, "edtBirth;TMaskEdit;Date of birth;2;2;System Default;System Default;;Today;"});
    }
    {
        TValidComp R = MakeRule("edtAlarm", "TEdit", "Alarm", TSeverity::svNone, TDataType::dtTime);
        R.DataTypeRec.Time = {"hh:mm pm", ":", "Now", ""};
        E.push_back({"Time", R, "edtAlarm;TEdit;Alarm;0;3;hh:mm pm;:;Now;;"});
    }
    {
        TValidComp R = MakeRule("edtPrice", "TEdit", "Price", TSeverity::svError, TDataType::dtFloat);
        // Negative values off, zero allowed, two decimals, then the bounds, written as
        // "0;1;2;0.5;250;". The bounds are kept as text, so 0.5 is written as given.
        R.DataTypeRec.Float = {false, true, 2, "0.5", "250"};
        E.push_back({"Float", R, "edtPrice;TEdit;Price;2;4;0;1;2;0.5;250;"});
    }
    {
        TValidComp R = MakeRule("edtAge", "TEdit", "Age", TSeverity::svWarning, TDataType::dtInteger);
        R.DataTypeRec.Integer = {false, false, "18", "120"};
        E.push_back({"Integer", R, "edtAge;TEdit;Age;1;5;0;0;18;120;"});
    }
    E.push_back({"NewComboBoxRule", *NewValidComp("cmbCountry", "TComboBox"),
                 "cmbCountry;TComboBox;cmbCountry;2;6;"});
    {
        TValidComp R = MakeRule("edtCode", "TEdit", "", TSeverity::svNone, TDataType::dtText);
        // The record's order is not the line's: case conversion, length, mask here become mask,
        // length, case conversion there, "00-99;-4;1;". A length below zero is written and read
        // back unchanged.
        R.DataTypeRec.Text = {TCaseConversion::ccUpper, -4, "00-99"};
        E.push_back({"NegativeMinLengthAndEmptyFieldName", R, "edtCode;TEdit;;0;0;00-99;-4;1;"});
    }
    return E;
}

TEST(RuleText, WorkedExamplesWriteTheirLineAndReadBackEqual)
{
    for (const TExample& E : Examples())
    {
        SCOPED_TRACE(E.Case);
        EXPECT_EQ(WriteCompData(E.Rule), E.Line);
        // Reads the literal and not the line just written, so a fault in the writer cannot hide
        // one in the reader.
        std::unique_ptr<TValidComp> Read = ReadCompData(E.Line);
        EXPECT_EQ(*Read, E.Rule); // Valid false, other settings records empty
    }
}

TEST(RuleText, ValidAndSettingsOfOtherDataTypesAreNotWritten)
{
    TValidComp R = MakeRule("edtBirth", "TEdit", "Birth", TSeverity::svError, TDataType::dtDate);
    R.DataTypeRec.Date = {"dd-mm-yyyy", "-", "", ""};
    R.DataTypeRec.Time = {"hh:nn", ":", "Now", "23:00"};
    R.DataTypeRec.Float.Lower = "1;5"; // not written, so not refused
    R.DataTypeRec.Text.MinLength = 9;
    R.Valid = true;
    EXPECT_EQ(WriteCompData(R), "edtBirth;TEdit;Birth;2;2;dd-mm-yyyy;-;;;");

    // Reading gives back the date settings alone. Valid, the time settings and the length of 9
    // return to their initial values, which is what Expected holds.
    std::unique_ptr<TValidComp> Read = ReadCompData(WriteCompData(R));
    TValidComp Expected = MakeRule("edtBirth", "TEdit", "Birth", TSeverity::svError, TDataType::dtDate);
    Expected.DataTypeRec.Date = R.DataTypeRec.Date;
    EXPECT_EQ(*Read, Expected);
}

// Lines that read, though not as written by the writer.
struct TOddLine
{
    const char* Case;
    const char* Line;
    const char* Rewritten; // the line the rule read writes back
};

TEST(RuleText, OddLinesReadAsTheFieldTakingRuleSays)
{
    // A field counts when its separator follows, so a last text without one is lost: "18;120"
    // keeps the 18 and drops the 120. For a boolean 1 reads as true, while 2 and -1 read as false
    // and are written back as 0.
    const TOddLine Cases[] = {
        {"MissingFinalSeparatorEmptiesLastText", "edtAge;TEdit;Age;1;5;0;0;18;120",
         "edtAge;TEdit;Age;1;5;0;0;18;;"},
        {"ExtraFieldsIgnored", "cmbCountry;TComboBox;cmbCountry;2;6;extra;",
         "cmbCountry;TComboBox;cmbCountry;2;6;"},
        {"BooleanTwoAndMinusOneReadFalse", "edtPrice;TEdit;Price;2;4;-1;2;2;;;",
         "edtPrice;TEdit;Price;2;4;0;0;2;;;"},
        {"EarlyEndReadsEmptyTexts", "edtStart;TEdit;Start;1;1;dd/mm/yyyy",
         "edtStart;TEdit;Start;1;1;;;;;;;;;"},
        {"HighOrdinalsInRange", "edtA;TEdit;A;2;0;;0;3;", "edtA;TEdit;A;2;0;;0;3;"},
    };
    for (const TOddLine& C : Cases)
    {
        SCOPED_TRACE(C.Case);
        std::unique_ptr<TValidComp> Rule = ReadCompData(C.Line);
        EXPECT_EQ(WriteCompData(*Rule), C.Rewritten);
        EXPECT_FALSE(Rule->Valid);
    }
}

// Number fields as StrToInt reads them, whether scanned in place (up to nine plain digits) or not.
TEST(RuleText, NumberFieldsReadAsStrToIntReadsThem)
{
    // The ten-digit 2147483647 is the largest value that fits and 2147483648 is refused. A leading
    // blank is accepted and a trailing one is not, and "$1F" is read as hexadecimal, 31.
    const struct
    {
        const char* Field;
        std::int32_t MinLength; // when it reads
        bool Reads;
    } Cases[] = {
        {"7", 7, true},
        {"0012", 12, true},
        {"999999999", 999999999, true},
        {"2147483647", 2147483647, true},
        {"0000000000005", 5, true},
        {"-2147483648", INT32_MIN, true},
        {"+5", 5, true},
        {"$1F", 31, true},
        {" 7", 7, true},
        {"2147483648", 0, false},
        {"7 ", 0, false},
        {"1x", 0, false},
        {"12345678a", 0, false},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.Field);
        // Puts the field in the place of the minimum length, which takes negative values too, so
        // the full 32-bit range can be tried. "7" gives "edtA;TEdit;A;2;0;;7;0;".
        const std::string Line = std::string("edtA;TEdit;A;2;0;;") + C.Field + ";0;";
        TRuleReader Reader;
        if (C.Reads)
        {
            EXPECT_EQ(ReadCompData(Line)->DataTypeRec.Text.MinLength, C.MinLength);
            EXPECT_EQ(Reader.Read(Line)->DataTypeRec.Text.MinLength, C.MinLength);
        }
        else
        {
            EXPECT_THROW(ReadCompData(Line), rtl::EConvertError);
            EXPECT_THROW(Reader.Read(Line), rtl::EConvertError);
        }
    }
}

// A reader of many lines takes each line's class name from the line itself, however the class names
// before it went.
TEST(RuleText, ARuleReaderReadsEveryLineAsReadCompDataDoes)
{
    const char* Lines[] = {
        "edtA;TEdit;A;2;6;",
        "edtB;TEdit;B;2;6;",
        "cmbC;TComboBox;C;2;6;",
        "edtD;;D;2;6;",
        "edtE;TEdit;E;2;6;",
        "edtF;TEDIT;F;2;6;",
        "edtG;TEdit;G;2;6;",
        "edtLongerThanFifteen;TMaskEdit;A field name longer than fifteen;1;5;1;0;;9;",
    };
    // One reader takes all the lines in turn, so anything it keeps from one line could show in the
    // next. The lines repeat, change, empty and restore the class name, and TEDIT has to keep its
    // own spelling after TEdit.
    TRuleReader Reader;
    for (const char* Line : Lines)
    {
        SCOPED_TRACE(Line);
        std::unique_ptr<TValidComp> Read = Reader.Read(Line);
        EXPECT_EQ(*Read, *ReadCompData(Line));
        EXPECT_EQ(WriteCompData(*Read), Line);
    }
}

struct TBadLine
{
    const char* Case;
    const char* Line;
    const char* Message; // nullptr: the platform's StrToInt message, not checked here
};

TEST(RuleText, MalformedLinesRaiseConversionErrors)
{
    // A number field may not be empty, unlike a text. The empty line therefore has no severity to
    // read, and "2;6" without its last separator fails at the data type. Ordinals outside their
    // range raise a message of their own naming the value and the range.
    const TBadLine Cases[] = {
        {"EmptyLine", "", nullptr},
        {"NonNumericSeverity", "edtA;TEdit;A;x;6;", nullptr},
        {"EmptySeverity", "edtA;TEdit;A;;6;", nullptr},
        {"NonNumericDataType", "edtA;TEdit;A;2;text;", nullptr},
        {"MissingFinalSeparatorOnDataType", "cmbCountry;TComboBox;cmbCountry;2;6", nullptr},
        {"EmptyMinLength", "edtA;TEdit;A;2;0;;;0;", nullptr},
        {"NonNumericCaseConversion", "edtA;TEdit;A;2;0;;3;nice;", nullptr},
        {"EmptyBoolean", "edtA;TEdit;A;2;5;;0;;;", nullptr},
        {"NonNumericDecimals", "edtA;TEdit;A;2;4;0;0;two;;;", nullptr},
        {"EndsBeforeSecondBoolean", "edtAge;TEdit;Age;1;5;0;", nullptr},
        {"EndsBeforeMinLength", "edtA;TEdit;A;2;0;mask", nullptr},
        {"SeverityAboveError", "edtA;TEdit;A;3;6;", "'3' is not a valid Severity value (0 to 2)"},
        {"NegativeSeverity", "edtA;TEdit;A;-1;6;", "'-1' is not a valid Severity value (0 to 2)"},
        {"DataTypeAboveNone", "edtA;TEdit;A;2;7;", "'7' is not a valid DataType value (0 to 6)"},
        {"CaseConversionAboveNice", "edtA;TEdit;A;2;0;;1;4;",
         "'4' is not a valid CaseConversion value (0 to 3)"},
    };
    for (const TBadLine& C : Cases)
    {
        SCOPED_TRACE(C.Case);
        try
        {
            ReadCompData(C.Line);
            ADD_FAILURE() << "no error raised";
        }
        catch (const rtl::EConvertError& E)
        {
            if (C.Message)
            {
                EXPECT_EQ(E.Message(), C.Message);
            }
        }
    }
}

// The message of the EWriteError that writing raises, or "" when the line is written.
std::string WriteErrorOf(const TValidComp& Rule)
{
    try
    {
        WriteCompData(Rule);
    }
    catch (const rtl::EWriteError& E)
    {
        return E.Message();
    }
    return "";
}

TEST(RuleText, SeparatorInAWrittenTextIsRefusedNamingRuleAndField)
{
    struct TCase
    {
        const char* Field;
        void (*Set)(TValidComp&);
    };
    // Cases outside the text settings change the data type first, because a separator in settings
    // that are not written raises nothing. Mask needs no change, as the rule starts as a text
    // rule.
    const TCase Cases[] = {
        {"FieldName", [](TValidComp& R) { R.FieldName = "Name; first"; }},
        {"Text.Mask", [](TValidComp& R) { R.DataTypeRec.Text.Mask = ";"; }},
        {"Date.Format",
         [](TValidComp& R)
         {
             R.DataTypeRec.DataType = TDataType::dtDateTime;
             R.DataTypeRec.Date.Format = "dd;mm";
         }},
        {"Time.Upper",
         [](TValidComp& R)
         {
             R.DataTypeRec.DataType = TDataType::dtDateTime;
             R.DataTypeRec.Time.Upper = "12;00";
         }},
        {"Float.Lower",
         [](TValidComp& R)
         {
             R.DataTypeRec.DataType = TDataType::dtFloat;
             R.DataTypeRec.Float.Lower = "0;5";
         }},
        {"Integer.Upper",
         [](TValidComp& R)
         {
             R.DataTypeRec.DataType = TDataType::dtInteger;
             R.DataTypeRec.Integer.Upper = "1;";
         }},
    };
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(C.Field);
        TValidComp R = MakeRule("edtName", "TEdit", "Name", TSeverity::svError, TDataType::dtText);
        C.Set(R);
        std::string M = WriteErrorOf(R);
        EXPECT_NE(M.find("Rule edtName "), std::string::npos) << M;
        EXPECT_NE(M.find(std::string("its ") + C.Field + " "), std::string::npos) << M;
    }
}

TEST(RuleText, SeparatorMessageReadsInFull)
{
    // With no data type there are no settings to write, so the separator in the field name is the
    // one thing that can be refused.
    TValidComp R = MakeRule("edtName", "TEdit", "a;b", TSeverity::svError, TDataType::dtNone);
    EXPECT_EQ(WriteErrorOf(R), "Rule edtName cannot be written: its FieldName \"a;b\" contains \";\", "
                               "which separates the fields of a rule line");
}

} // namespace
} // namespace korvane
