#include <gtest/gtest.h>

#include <korvane/validation/Summary.h>

namespace korvane
{
namespace
{

TDataTypeRec Text(std::int32_t MinLength, TCaseConversion Case)
{
    TDataTypeRec R;
    R.DataType = TDataType::dtText;
    // The mask gets a telling text so that it would show up in the sentence if Summary ever used
    // it.
    R.Text = {Case, MinLength, "mask never shown"};
    return R;
}

TDataTypeRec DateTime(TTypeDate D, TTypeTime T)
{
    TDataTypeRec R;
    R.DataType = TDataType::dtDateTime;
    R.Date = std::move(D);
    R.Time = std::move(T);
    return R;
}

TDataTypeRec Date(TTypeDate D)
{
    TDataTypeRec R;
    R.DataType = TDataType::dtDate;
    R.Date = std::move(D);
    // A date rule must ignore the time record; filling it makes any use of it visible in the
    // sentence. Time and Float do the same with the date and integer records.
    R.Time = {"ignored", "?", "Now", "Now"};
    return R;
}

TDataTypeRec Time(TTypeTime T)
{
    TDataTypeRec R;
    R.DataType = TDataType::dtTime;
    R.Time = std::move(T);
    R.Date = {"ignored", "?", "Today", "Today"};
    return R;
}

TDataTypeRec Float(TTypeFloat F)
{
    TDataTypeRec R;
    R.DataType = TDataType::dtFloat;
    R.Float = std::move(F);
    R.Integer = {false, false, "1", "2"};
    return R;
}

TDataTypeRec Integer(TTypeInteger I)
{
    TDataTypeRec R;
    R.DataType = TDataType::dtInteger;
    R.Integer = std::move(I);
    return R;
}

struct TCase
{
    const char* Case;
    TDataTypeRec Rec;
    const char* Sentence;
};

TEST(Summary, SentencePerDataType)
{
    TDataTypeRec None;
    None.DataType = TDataType::dtNone;
    // A length is set although the type is none, to show that the type alone decides: the expected
    // sentence is empty.
    None.Text.MinLength = 3;
    // Lengths of 0 and -1 are left unmentioned. A lone upper bound is still joined with "and". The
    // separator is named for a date or a time rule, but not when both are combined. For numbers, a
    // false first switch adds "non-negative" and a false second one turns "any" into "non-zero",
    // so {false, true} with 1 and 10 reads "any integer that is non-negative", followed by both
    // bounds.
    const TCase Cases[] = {
        {"TextMinLengthNice", Text(3, TCaseConversion::ccNice),
         "This component expects text with a minimum length of 3 that will be converted to a nice format."},
        {"TextPlain", Text(0, TCaseConversion::ccNone), "This component expects text."},
        {"TextNegativeMinLengthUpper", Text(-1, TCaseConversion::ccUpper),
         "This component expects text that will be converted to uppercase."},
        {"TextLower", Text(1, TCaseConversion::ccLower),
         "This component expects text with a minimum length of 1 that will be converted to lowercase."},
        {"DateTimeBoundsInTheirOwnHalf", DateTime({"dd/mm/yyyy", "/", "Today", ""}, {"HH:mm", ":", "", ""}),
         "This component expects a date in dd/mm/yyyy format with a lower bound of Today and a time in HH:mm "
         "format."},
        {"DateTimeTimeBoundsOnly", DateTime({"System Default", "-", "", ""}, {"hh:nn", ".", "08:00", "Now"}),
         "This component expects a date in System Default format and a time in hh:nn format with a lower "
         "bound of 08:00 and an upper bound of Now."},
        {"Date", Date({"System Default", "-", "01-01-2000", "Today"}),
         "This component expects a date in System Default format with - as a separator with a lower bound of "
         "01-01-2000 and an upper bound of Today."},
        {"DateEmptyFormatAndSeparator", Date({"", "", "", ""}),
         "This component expects a date in  format with  as a separator."},
        {"Time", Time({"HH:mm:ss", ":", "", "Now"}),
         "This component expects a time in HH:mm:ss format with : as a separator and an upper bound of Now."},
        {"FloatAnything", Float({true, true, 2, "", ""}),
         "This component expects any float and will be formatted to 2 decimal places."},
        {"FloatRestricted", Float({false, false, 1, "0.5", "99.5"}),
         "This component expects a non-zero float that is non-negative with a lower bound of 0.5 and an "
         "upper "
         "bound of 99.5 and will be formatted to 1 decimal places."},
        {"FloatNoDecimals", Float({true, false, 0, "", ""}),
         "This component expects a non-zero float and will be formatted to 0 decimal places."},
        {"IntegerBounds", Integer({false, true, "1", "10"}),
         "This component expects any integer that is non-negative with a lower bound of 1 and an upper bound "
         "of 10."},
        {"IntegerUpperOnly", Integer({true, true, "", "10"}),
         "This component expects any integer and an upper bound of 10."},
        {"None", None, ""},
    };
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(C.Case);
        EXPECT_EQ(Summary(C.Rec), C.Sentence);
    }
}

} // namespace
} // namespace korvane
