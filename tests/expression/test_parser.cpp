/*
 * Checks that giving TParser a token or keyword list replaces the one it held, attached objects
 * included, and leaves the other list alone.
 */
#include <gtest/gtest.h>

#include <korvane/expression/Parser.h>

namespace korvane
{
namespace
{

rtl::TStringList Strings(std::initializer_list<const char*> Items)
{
    rtl::TStringList List;
    for (const char* Item : Items)
        List.Add(Item);
    return List;
}

TEST(TParser, SettingAListReplacesTheHeldStrings)
{
    TParser Parser;
    int Marker = 0;
    rtl::TStringList First = Strings({"AND", "OR"});
    Parser.SetTokens(First);
    rtl::TStringList Second = Strings({"XOR"});
    Second.SetObject(0, &Marker);
    Parser.SetTokens(Second);
    ASSERT_EQ(Parser.Tokens().Count(), 1);
    EXPECT_EQ(Parser.Tokens()[0], "XOR");
    EXPECT_EQ(Parser.Tokens().Objects(0), &Marker);
    EXPECT_EQ(Second.Count(), 1); // the given list stays as it was

    // An empty list clears the keywords rather than being ignored. The token set above must
    // survive, as the two lists are independent.
    Parser.SetKeywords(Strings({"EDTNAME"}));
    Parser.SetKeywords(Strings({}));
    EXPECT_EQ(Parser.Keywords().Count(), 0);
    EXPECT_EQ(Parser.Tokens().Count(), 1);
}

} // namespace
} // namespace korvane
