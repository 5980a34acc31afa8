// Run: whole-word substitution and the rewrite passes, against a literal replay of the passes.
#include <cctype>
#include <random>

#include "ExpressionSupport.h"
#include <korvane/expression/Rewrite.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace korvane::test
{
namespace
{

// The passes exactly as written: sixteen textual replacements a pass, until one character is
// left or a pass changes nothing (then the text stays as it is).
std::string LiteralPass(const std::string& Text)
{
    static const std::pair<const char*, const char*> Rules[] = {
        {"( 1 )", "1"},   {"( 0 )", "0"},   {"NOT 0", "1"},   {"NOT 1", "0"},
        {"0 AND 0", "0"}, {"1 AND 0", "0"}, {"0 AND 1", "0"}, {"1 AND 1", "1"},
        {"0 OR 0", "0"},  {"1 OR 0", "1"},  {"0 OR 1", "1"},  {"1 OR 1", "1"},
        {"0 XOR 0", "0"}, {"1 XOR 0", "1"}, {"0 XOR 1", "1"}, {"1 XOR 1", "0"}};
    std::string Result = rtl::Trim(Text);
    for (const auto& [Pattern, Replacement] : Rules)
        Result = rtl::StringReplace(Result, Pattern, Replacement, rtl::rfReplaceAll | rtl::rfIgnoreCase);
    return Result;
}

std::string LiteralRewrite(std::string Text)
{
    while (Text.size() > 1)
    {
        std::string Next = LiteralPass(Text);
        if (Next == Text) break;
        Text = std::move(Next);
    }
    return Text;
}

struct TRunCase
{
    const char* Name;
    std::string Text;
    bool NameValue, AgeValue, AgreeValue; // edtName, edtAge, chkAgree
    bool Expected;
};

class TRun : public TTranscriptTest, public ::testing::WithParamInterface<TRunCase>
{
};

TEST_P(TRun, EvaluatesTheCompiledText)
{
    const TRunCase& Case = GetParam();
    auto Compiler = FormCompiler(Case.NameValue, Case.AgeValue, Case.AgreeValue);
    ASSERT_TRUE(Compiler->Compile(Case.Text, true));
    EXPECT_EQ(Compiler->Run(Case.Text), Case.Expected);
    EXPECT_TRUE(Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TRun,
    ::testing::Values(
        TRunCase{"WorkedExample", "edtName and not (edtAge or chkAgree)", true, false, true, false},
        TRunCase{"WorkedExampleTurnedTrue", "edtName and not (edtAge or chkAgree)", true, false, false, true},
        TRunCase{"NameAloneTrue", "edtName", true, false, false, true},
        TRunCase{"NameAloneFalse", "edtName", false, false, false, false},
        TRunCase{"ParenthesisedName", "(edtName)", true, false, false, true},
        TRunCase{"NotOfFalse", "not edtName", false, false, false, true},
        TRunCase{"AndOfTrueAndFalse", "edtName and edtAge", true, false, false, false},
        TRunCase{"AndBeforeOrInAPass", "edtName or edtAge and chkAgree", true, false, false, true},
        TRunCase{"OrBeforeXorInAPass", "edtName xor edtAge or chkAgree", true, true, true, false},
        TRunCase{"AndChainTakesTwoPasses", "edtName and edtAge and chkAgree", false, false, false, false},
        // Not precedence: 0 AND 0 pairs off first, then 0 OR 1 takes the last 0, leaving 0 AND 1.
        TRunCase{"PairingIsNotPrecedence", "edtAge and edtAge and edtAge or chkAgree", true, false, true,
                 false},
        TRunCase{"XorOfOrs", "(edtName or edtAge) xor (edtAge or chkAgree)", true, false, true, false},
        TRunCase{"NamesInAnyCase", "EdtName AND EDTAGE or chkagree", true, true, false, true},
        TRunCase{"DeepNot", "not (not (not (edtAge)))", false, false, false, true},
        TRunCase{"NotBindsOneOperand", "not edtAge and edtName", true, false, false, true},
        // Line breaks and tabs at the ends belong to no word, as the scanner trims them too.
        TRunCase{"LineBreakAfterTheText", "edtName and chkAgree\r\n", true, false, true, true},
        TRunCase{"LineBreakBeforeTheText", "\r\nedtName", true, false, false, true},
        TRunCase{"TabsAtBothEnds", "\tedtName\t", true, false, false, true}),
    [](const auto& Info) { return std::string(Info.param.Name); });

class TEvaluation : public TTranscriptTest
{
};

TEST_F(TEvaluation, EmptyTextIsFalseWithoutAnyMessage)
{
    auto Compiler = FormCompiler();
    ASSERT_TRUE(Compiler->Compile("", false));
    EXPECT_FALSE(Compiler->Run(""));
    EXPECT_TRUE(Shown().empty());
}

TEST_F(TEvaluation, ResolveValuesIsOneLiteralPass)
{
    TCompiler Compiler;
    const std::pair<std::string, std::string> Cases[] = {
        {" 1 AND NOT ( 0 OR 1 ) ", "1 AND NOT ( 1 )"},
        {"1 AND NOT ( 1 )", "0"},
        {"0 AND 0 AND 0", "0 AND 0"},      // a replacement is not read again by its rule
        {"0 AND 0 AND 0 OR 1", "0 AND 1"}, // ... but by the rules after it
        {"( ( 1 ) )", "( 1 )"},
        {"not 0 and 1", "1"}, // case is ignored
        {"1 < 0", "1 < 0"},
        {"\t1\r\n", "1"},
        {"X1 AND 0Y", "X0Y"}, // patterns are text, not words
    };
    for (const auto& [Text, Expected] : Cases)
        EXPECT_EQ(Compiler.ResolveValues(Text), Expected) << Text;
}

// Mended: names are replaced as whole words only. Replacing inside words, as plain text
// replacement does, turns EDIT10 into 10 when EDIT1 comes first, and AND into 1ND for a control A.
TEST_F(TEvaluation, NamesAreReplacedAsWholeWords)
{
    auto Edits = MakeCompiler({{"Edit1", true}, {"Edit10", false}});
    ASSERT_TRUE(Edits->Compile("not Edit10 and Edit1", true));
    EXPECT_TRUE(Edits->Run("not Edit10 and Edit1"));
    EXPECT_FALSE(Edits->Run("Edit10"));

    for (const char* Name : {"A", "D", "N", "O", "R", "T", "X", "NO", "OR1"})
    {
        auto Letters = MakeCompiler({{Name, true}, {"B", true}});
        const std::string Text = std::string("not (") + Name + " and not B) or (" + Name + " xor not B)";
        ASSERT_TRUE(Letters->Compile(Text, true)) << Text;
        EXPECT_TRUE(Letters->Run(Text)) << Text;
    }
    EXPECT_TRUE(Shown().empty());
}

// Mended: a pass that changes nothing ends the evaluation with false instead of repeating forever.
TEST_F(TEvaluation, TextsThatStopShrinkingGiveFalse)
{
    for (const char* Text : {"edtAge < edtName", "edtName = edtName", "edtName ) or ( edtName",
                             "not (edtName) >= edtName and (edtName)"})
    {
        auto Compiler = FormCompiler(true, true, true);
        ASSERT_TRUE(Compiler->Compile(Text, true)) << Text;
        EXPECT_FALSE(Compiler->Run(Text)) << Text;
    }
    EXPECT_TRUE(Shown().empty());
}

TEST_F(TEvaluation, UnbalancedTextIsReportedByRunToo)
{
    auto Compiler = FormCompiler();
    EXPECT_FALSE(Compiler->Run("(edtName"));
    EXPECT_EQ(Shown(), std::vector{ErrorBox("Missing right parentheses \")\" has been detected.")});
    EXPECT_EQ(Compiler->ErrorCount(), 1);
}

// Long and deep texts (their speed is measured in bench/bench_expression.cpp) ---------------

TEST_F(TEvaluation, AFlatChainOfAHundredThousandNamesEvaluates)
{
    const int Count = 100'000;
    TCompiler Compiler;
    std::string Text;
    const char* Operators[] = {" and ", " or ", " xor "};
    for (int I = 0; I < Count; ++I)
    {
        Compiler.AddKeyword({"E" + std::to_string(I), 0, I % 3 != 0});
        if (I > 0) Text += Operators[I % 3];
        Text += "e" + std::to_string(I);
    }
    ASSERT_TRUE(Compiler.Compile(Text, true));
    Compiler.Run(Text);
    // The same answer as the literal passes give, on a tenth of the chain (the literal is slow).
    std::string Small;
    for (int I = 0; I < Count / 10; ++I)
    {
        if (I > 0) Small += rtl::UpperCase(Operators[I % 3]);
        Small += I % 3 != 0 ? "1" : "0";
    }
    EXPECT_EQ(RewritesToTrue(Small), LiteralRewrite(Small) == "1");
}

TEST_F(TEvaluation, NestingTenThousandDeepEvaluates)
{
    const int Depth = 10'000;
    TCompiler Compiler;
    std::string Text;
    for (int I = 0; I < Depth; ++I)
    {
        Compiler.AddKeyword({"E" + std::to_string(I), 0, I % 2 == 0});
        Text += "e" + std::to_string(I) + (I % 2 ? " and not (" : " or (");
    }
    Text += "e0" + std::string(Depth, ')');
    ASSERT_TRUE(Compiler.Compile(Text, true));
    EXPECT_TRUE(Compiler.Run(Text)); // the outermost "e0 or (...)" holds
}

// Differential: the word-based replay against the literal passes ----------------------------

// Small expressions over 0 and 1, mostly well formed, sometimes damaged.
std::string RandomExpression(std::mt19937& Random, int Depth)
{
    auto Pick = [&](int N) { return std::uniform_int_distribution<int>(0, N - 1)(Random); };
    if (Depth == 0 || Pick(3) == 0) return Pick(2) ? "1" : "0";
    switch (Pick(4))
    {
    case 0:
        return "NOT " + RandomExpression(Random, Depth - 1);
    case 1:
        return "( " + RandomExpression(Random, Depth - 1) + " )";
    default:
    {
        static const char* Operators[] = {" AND ", " OR ", " XOR "};
        std::string Text = RandomExpression(Random, Depth - 1);
        for (int I = Pick(3); I >= 0; --I)
            Text += Operators[Pick(3)] + RandomExpression(Random, Depth - 1);
        return Text;
    }
    }
}

std::string Damage(std::mt19937& Random, std::string Text)
{
    static const std::vector<std::string> Inserts{"(",  ")", "NOT", "AND", "OR", "xor", "1",      "0",  "<",
                                                  "10", "X", "\t",  " ",   "",   "not", "CANNOT", "1X", "X1"};
    auto Pick = [&](int N) { return std::uniform_int_distribution<int>(0, N - 1)(Random); };
    for (int Times = Pick(4); Times > 0; --Times)
    {
        std::size_t At = Text.empty() ? 0 : static_cast<std::size_t>(Pick(static_cast<int>(Text.size()) + 1));
        if (Pick(3) == 0 && At < Text.size())
            Text.erase(At, 1);
        else
            Text.insert(At, Pick(2) ? " " + Inserts[Pick(static_cast<int>(Inserts.size()))] + " "
                                    : Inserts[Pick(static_cast<int>(Inserts.size()))]);
    }
    return Text;
}

TEST(TRewrite, ReplaysTheLiteralPassesExactly)
{
    std::mt19937 Random(77);
    int Clean = 0;
    for (int Round = 0; Round < 60'000; ++Round)
    {
        std::string Text = RandomExpression(Random, 1 + Round % 6);
        if (Round % 3 == 0) Text = Damage(Random, Text);
        if (Round % 5 == 0) Text = " " + Text + "\t";
        const std::string Literal = LiteralRewrite(Text);
        const TRewriteOutcome Outcome = Rewrite(Text);
        ASSERT_EQ(RewritesToTrue(Text), Literal == "1") << '"' << Text << '"';
        if (Outcome.Clean)
        {
            ++Clean;
            ASSERT_EQ(Outcome.Text, rtl::UpperCase(Literal)) << '"' << Text << '"';
        }
        else
            ASSERT_GT(Literal.size(), 0u) << '"' << Text << '"';
    }
    EXPECT_GT(Clean, 40'000); // most cases exercise the replay, not only the early false
}

TEST(TRewrite, EdgeTexts)
{
    const std::pair<std::string, bool> Cases[] = {
        {"", false},    {"1", true},    {"0", false},   {" ", false},        {" 1 ", true},  {"\t\t", false},
        {"( 1", false}, {"1 )", false}, {"(1)", false}, {"1  AND 1", false}, {"not 0", true}};
    for (const auto& [Text, Expected] : Cases)
    {
        EXPECT_EQ(RewritesToTrue(Text), Expected) << '"' << Text << '"';
        EXPECT_EQ(RewritesToTrue(Text), LiteralRewrite(Text) == "1") << '"' << Text << '"';
    }
}

// Run as a whole against the plain meaning of the expression ----------------------------------

using TNames = std::vector<std::pair<std::string, bool>>;

// A random expression over Names, written with random letter case and blanks, and its truth value
// worked out alongside from the ordinary meaning of NOT, AND, OR and XOR. Every AND, OR and XOR gets
// its own parentheses: that is where the passes must agree with the ordinary meaning (chains without
// them pair off pass by pass, which the cases above pin).
std::string RandomFormula(std::mt19937& Random, const TNames& Names, int Depth, bool& Value)
{
    auto Pick = [&](int N) { return std::uniform_int_distribution<int>(0, N - 1)(Random); };
    auto AnyCase = [&](std::string Word)
    {
        for (char& C : Word)
            C = static_cast<char>(Pick(2) ? std::toupper(static_cast<unsigned char>(C))
                                          : std::tolower(static_cast<unsigned char>(C)));
        return Word;
    };
    auto Blank = [&] { return std::string(static_cast<std::size_t>(1 + Pick(2)), ' '); };
    auto Tight = [&] { return Pick(2) ? std::string() : Blank(); }; // blanks by parentheses are optional
    switch (Depth == 0 ? 0 : Pick(5))
    {
    case 0:
    {
        const auto& [Name, NameValue] = Names[static_cast<std::size_t>(Pick(static_cast<int>(Names.size())))];
        Value = NameValue;
        return AnyCase(Name);
    }
    case 1:
    {
        std::string Operand = RandomFormula(Random, Names, Depth - 1, Value);
        // NOT takes a name or a parenthesised expression, not another NOT.
        if (rtl::SameText(Operand.substr(0, 3), "not")) Operand = "(" + Operand + ")";
        Value = !Value;
        return AnyCase("not") + Blank() + Operand;
    }
    case 2:
        return "(" + Tight() + RandomFormula(Random, Names, Depth - 1, Value) + Tight() + ")";
    default:
    {
        bool Left = false;
        bool Right = false;
        const std::string LeftText = RandomFormula(Random, Names, Depth - 1, Left);
        const std::string RightText = RandomFormula(Random, Names, Depth - 1, Right);
        static const char* Operators[] = {"and", "or", "xor"};
        const int Operator = Pick(3);
        Value = Operator == 0 ? Left && Right : Operator == 1 ? Left || Right : Left != Right;
        return "(" + Tight() + LeftText + Blank() + AnyCase(Operators[Operator]) + Blank() + RightText +
               Tight() + ")";
    }
    }
}

TEST_F(TEvaluation, RunGivesThePlainMeaningOfRandomParenthesisedExpressions)
{
    std::mt19937 Random(5);
    // Names inside other names and inside operator words are replaced as whole words only.
    const std::vector<std::string> Names{"edtName", "Edit1", "Edit10", "A", "X", "NO", "chkAgree"};
    for (int Round = 0; Round < 5'000; ++Round)
    {
        TNames Values;
        for (const std::string& Name : Names)
            Values.emplace_back(Name, std::uniform_int_distribution<int>(0, 1)(Random) == 1);
        auto Compiler = MakeCompiler(Values);
        bool Expected = false;
        const std::string Text = RandomFormula(Random, Values, 1 + Round % 6, Expected);
        ASSERT_TRUE(Compiler->Compile(Text, true)) << Text;
        ASSERT_EQ(Compiler->Run(Text), Expected) << Text;
    }
    EXPECT_TRUE(Shown().empty());
}

} // namespace
} // namespace korvane::test
