// Keywords, preparation, scanning and the syntax check, with the message boxes they show.
#include <pthread.h>

#include <exception>
#include <functional>
#include <random>
#include <set>

#include "ExpressionSupport.h"
#include <korvane/platform/runtime/SysUtils.h>

namespace korvane::test
{
namespace
{

// These texts are compared character for character with the boxes shown, so a changed word or
// bracket in the compiler's messages fails the tests. The side named is the one with the smaller
// total: "a)" has no left and one right parenthesis and gives MissingLeft.
const std::string MissingLeft = "Missing left parentheses \"(\" has been detected.";
const std::string MissingRight = "Missing right parentheses \")\" has been detected.";
// Shown when the text ends where an expression has to begin, as after "edtName and". A "not" with
// nothing behind it gives ErrorAt with an empty word instead.
const std::string NotTerminated = "The expression has not been properly terminated!";
const std::string NoErrors = "No errors were detected.";

// An empty Word is allowed and gives "An error has occurred at !", the message expected for a lone
// "not".
std::string ErrorAt(const std::string& Word)
{
    return "An error has occurred at " + Word + "!";
}

std::string NotValid(const std::string& Word)
{
    return Word + " is not a valid component!";
}

class TKeywords : public TTranscriptTest
{
};

TEST_F(TKeywords, FirstValueStaysAndNamesAreStoredUpperCase)
{
    // Four records go in and three are expected to stay: the second equals the first once both are
    // upper case, so it is dropped and its value false doesn't replace true.
    auto Compiler = MakeCompiler({{"edtName", true}, {"EDTNAME", false}, {"Edit1", false}, {"n\xE9", true}});
    const auto& Keywords = Compiler->Keywords();
    ASSERT_EQ(Keywords.Count(), 3);
    EXPECT_EQ(Keywords[0]->Name, "EDTNAME");
    EXPECT_TRUE(Keywords[0]->Value);
    EXPECT_EQ(Keywords[1]->Name, "EDIT1");
    EXPECT_EQ(Keywords[2]->Name, "N\xE9"); // only ASCII letters change case
    EXPECT_TRUE(Shown().empty());
}

// MakeCompiler fills one record again and again. If AddKeyword kept a pointer to it, all entries
// would end up with the last name and value.
TEST_F(TKeywords, TheCallersRecordIsCopiedNotKept)
{
    TCompiler Compiler;
    TKeyword Keyword{"edtName", 7, true};
    Compiler.AddKeyword(Keyword);
    Keyword.Name = "other";
    Keyword.Value = false;
    ASSERT_EQ(Compiler.Keywords().Count(), 1);
    EXPECT_EQ(Compiler.Keywords()[0]->Name, "EDTNAME");
    EXPECT_EQ(Compiler.Keywords()[0]->Spare, 7);
    EXPECT_TRUE(Compiler.Keywords()[0]->Value);
}

// Preparation --------------------------------------------------------------------------------

struct TPrepareCase
{
    // Becomes the last part of the test's name, so it has to be unique within the suite and made
    // of characters GoogleTest accepts in names, without spaces.
    const char* Name;
    std::string Text;
    std::string Prepared;
    // Message texts without their box kind, in the order shown. Empty means that preparation must
    // show nothing at all.
    std::vector<std::string> Errors;
};

class TPrepare : public TTranscriptTest, public ::testing::WithParamInterface<TPrepareCase>
{
};

// Preparation returns the normalised text even when the totals differ, so both results are checked
// for each case. "((a)" has two left and one right parenthesis: the text still comes back spaced
// and upper case, along with one MissingRight box.
TEST_P(TPrepare, NormalisesAndReportsTotals)
{
    const TPrepareCase& Case = GetParam();
    TCompiler Compiler;
    EXPECT_EQ(Compiler.PrepareCode(Case.Text), Case.Prepared);
    std::vector<rtl::TMessageRecord> Expected;
    for (const std::string& Text : Case.Errors)
        Expected.push_back(ErrorBox(Text));
    // Comparing whole vectors also catches an extra box, a wrong order or a wrong kind of box,
    // which a search for single texts would let through.
    EXPECT_EQ(Shown(), Expected);
    EXPECT_EQ(Compiler.ErrorCount(), static_cast<int>(Case.Errors.size()));
}

// Only totals are compared here, not positions: ") a (" has one of each and passes, and ")))"
// gives one message for three surplus parentheses. Whether a parenthesis stands in a sensible
// place is left to the syntax check.
INSTANTIATE_TEST_SUITE_P(
    Cases, TPrepare,
    ::testing::Values(TPrepareCase{"ParenthesesGetSpacesEvenAtTheEnds", "(a)", " ( A ) ", {}},
                      TPrepareCase{"RunsOfSpacesBecomeOne", "a   and     b", "A AND B", {}},
                      TPrepareCase{"LeadingAndTrailingSpacesStayAsOne", "  a  ", " A ", {}},
                      TPrepareCase{"NestedParenthesesEachStandAlone", "((a))", " ( ( A ) ) ", {}},
                      TPrepareCase{"TabsAndLineBreaksStayInTheirWord", "a\tb\r\nc", "A\tB\r\nC", {}},
                      TPrepareCase{"OnlyAsciiLettersChangeCase", "caf\xE9 x_y", "CAF\xE9 X_Y", {}},
                      TPrepareCase{"MoreLeftThanRight", "((a)", " ( ( A ) ", {MissingRight}},
                      TPrepareCase{"MoreRightThanLeft", "a)", "A ) ", {MissingLeft}},
                      TPrepareCase{"OnlyTotalsCount", ") a (", " ) A ( ", {}},
                      TPrepareCase{"ManyMissingGiveOneMessage", ")))", " ) ) ) ", {MissingLeft}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Compile: scanning and the syntax check -------------------------------------------------------

struct TCompileCase
{
    const char* Name;
    std::string Text;
    std::vector<std::string> Errors; // in the order shown
};

// Two suites use this fixture and its one test body. Their prefixes, Scanning and Syntax, keep the
// generated test names apart.
class TCompileMessages : public TTranscriptTest, public ::testing::WithParamInterface<TCompileCase>
{
};

// Controls edtName, edtAge and chkAgree, and one named Or that the operator hides.
TEST_P(TCompileMessages, ShowsEveryFaultInTextOrder)
{
    const TCompileCase& Case = GetParam();
    // "edt_Name" is registered although a case expects it to be refused. This shows that the
    // character rule applies even to a name the compiler has been given.
    auto Compiler = MakeCompiler(
        {{"edtName", true}, {"edtAge", false}, {"chkAgree", true}, {"Or", true}, {"edt_Name", true}});
    const bool Accepted = Compiler->Compile(Case.Text, false);
    std::vector<rtl::TMessageRecord> Expected;
    for (const std::string& Text : Case.Errors)
        Expected.push_back(ErrorBox(Text));
    // With Silent false a clean check still shows one box, the success message. It is an
    // information box and doesn't add to ErrorCount, which stays 0.
    if (Case.Errors.empty()) Expected.push_back(InfoBox(NoErrors));
    EXPECT_EQ(Shown(), Expected);
    EXPECT_EQ(Accepted, Case.Errors.empty());
    EXPECT_EQ(Compiler->ErrorCount(), static_cast<int>(Case.Errors.size()));
}

// Unknown words don't stop the scan, so "a and b or edtName" reports both A and B. Unequal totals
// do stop it: "(a and b" gives only MissingRight, and neither name is reported.
INSTANTIATE_TEST_SUITE_P(
    Scanning, TCompileMessages,
    ::testing::Values(
        TCompileCase{"UnknownWordIsReportedUpperCase", "edtName and edt9", {NotValid("EDT9")}},
        TCompileCase{"UnderscoreFailsTheCharacterRule", "edt_Name", {NotValid("EDT_NAME")}},
        TCompileCase{"DigitFirstFailsTheCharacterRule", "9edt or edtAge", {NotValid("9EDT")}},
        TCompileCase{"NotEqualIsNoOperator", "edtName <> edtAge", {NotValid("<>")}},
        TCompileCase{"ReversedComparisonsAreNoOperators",
                     "edtName => edtAge =< chkAgree",
                     {NotValid("=>"), NotValid("=<")}},
        TCompileCase{"SeveralUnknownWordsInTextOrder", "a and b or edtName", {NotValid("A"), NotValid("B")}},
        TCompileCase{"TabJoinsTwoNamesIntoOneWord", "edtName\tedtAge", {NotValid("EDTNAME\tEDTAGE")}},
        TCompileCase{"PercentInAWordIsLiteral", "edt%s", {NotValid("EDT%S")}},
        TCompileCase{"UnbalancedHidesUnknownWords", "(a and b", {MissingRight}},
        TCompileCase{"OperatorWinsOverAControlNamedOr", "edtName or edtAge", {}},
        TCompileCase{"AControlNamedOrCannotBeAnOperand", "or", {ErrorAt("OR")}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// An error ends only the expression being read; the one around it goes on with the next word. In
// "((edtName edtAge) chkAgree) edtName" the innermost stops at EDTAGE, the middle one takes ")" as
// its end, and the outermost then meets CHKAGREE. The remaining words aren't read, so there are
// two messages.
INSTANTIATE_TEST_SUITE_P(
    Syntax, TCompileMessages,
    ::testing::Values(TCompileCase{"BlanksOnlyAreNotTerminated", " \t\r\n ", {NotTerminated}},
                      TCompileCase{"OperatorAtTheEnd", "edtName and", {NotTerminated}},
                      TCompileCase{"OperatorFirstGivesOneMessage", "and edtName", {ErrorAt("AND")}},
                      TCompileCase{"TwoOperandsInARow", "edtName edtAge", {ErrorAt("EDTAGE")}},
                      TCompileCase{"EmptyParentheses", "( )", {ErrorAt(")")}},
                      TCompileCase{"NotAtTheEndNamesNothing", "not", {ErrorAt("")}},
                      TCompileCase{"NotNot", "not not edtName", {ErrorAt("NOT")}},
                      TCompileCase{"NotBeforeAnOperator", "not and edtName", {ErrorAt("AND")}},
                      TCompileCase{"ErrorEndsOnlyItsOwnCall",
                                   "(edtName not edtAge) chkAgree",
                                   {ErrorAt("NOT"), ErrorAt("EDTAGE")}},
                      TCompileCase{"ErrorsAtEveryDepth",
                                   "((edtName edtAge edtName chkAgree))",
                                   {ErrorAt("EDTAGE"), ErrorAt("EDTNAME"), ErrorAt("CHKAGREE")}},
                      TCompileCase{"CloseAfterAnErrorEndsTheCallAbove",
                                   "((edtName edtAge) chkAgree) edtName",
                                   {ErrorAt("EDTAGE"), ErrorAt("CHKAGREE")}},
                      TCompileCase{"OperandAfterInnerExpression", "(edtName) (edtAge)", {ErrorAt("(")}},
                      TCompileCase{"NotAfterAnOperand", "edtName not edtAge", {ErrorAt("NOT")}},
                      TCompileCase{"NotParenthesisedExpression", "not (edtName or edtAge) xor chkAgree", {}},
                      TCompileCase{"NotOfAName", "edtName and not edtAge", {}},
                      TCompileCase{"ParenthesisedName", "(edtName)", {}},
                      TCompileCase{"NamesInAnyCase", "EdtName OR EDTAGE", {}},
                      TCompileCase{"ComparisonsAreInfix", "edtAge < edtName >= chkAgree = edtAge", {}},
                      TCompileCase{"RestAfterTheOutermostCloseIsNotRead", "edtName ) and ( edtAge", {}},
                      TCompileCase{"ClosingParenthesisEndsEarly", ") edtName (", {ErrorAt(")")}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

class TCompile : public TTranscriptTest
{
};

// Empty text is a case of its own: blanks alone do reach the syntax check and are reported as not
// terminated.
TEST_F(TCompile, EmptyTextIsAcceptedWithoutAnyMessage)
{
    auto Compiler = FormCompiler();
    EXPECT_TRUE(Compiler->Compile("", false));
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(Compiler->Tokens().Count() == 0);
}

TEST_F(TCompile, SilentSuppressesOnlyTheSuccessMessage)
{
    // Each call gets a new compiler, because an error counted by one Compile would make a later
    // one on the same object fail.
    EXPECT_TRUE(FormCompiler()->Compile("edtName and edtAge", true));
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(FormCompiler()->Compile("edtName and", true));
    EXPECT_EQ(Shown(), std::vector{ErrorBox(NotTerminated)});
}

TEST_F(TCompile, TokensAreRecordedInTextOrderWithTheirKinds)
{
    auto Compiler = FormCompiler();
    ASSERT_TRUE(Compiler->Compile("not (edtName or edtAge) <= edtName", true));
    std::vector<std::pair<std::string, TSymbol>> Got;
    for (const TToken* Token : Compiler->Tokens())
        Got.emplace_back(Token->Text, Token->Symbol);
    const std::vector<std::pair<std::string, TSymbol>> Expected{
        {"NOT", TSymbol::NotT},           {"(", TSymbol::LeftParenT},
        {"EDTNAME", TSymbol::ComponentT}, {"OR", TSymbol::OrT},
        {"EDTAGE", TSymbol::ComponentT},  {")", TSymbol::RightParenT},
        {"<=", TSymbol::EqualLessThanT},  {"EDTNAME", TSymbol::ComponentT}};
    EXPECT_EQ(Got, Expected);
}

// ErrorCount isn't reset between calls. The second text has no fault, yet the count is still 1, so
// the result is false and the success box is held back although Silent is false.
TEST_F(TCompile, ASecondCompileCountsOnTopOfTheFirst)
{
    auto Compiler = FormCompiler();
    EXPECT_FALSE(Compiler->Compile("edtName and", true));
    // Empties the transcript, so the check below sees only what the second call shows.
    TakeShown();
    EXPECT_FALSE(Compiler->Compile("edtName", false)); // fine on its own, but an error was shown before
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Compiler->ErrorCount(), 1);
}

// IsToken ------------------------------------------------------------------------------------

TEST_F(TCompile, IsTokenAnswersFromWhatScanningRecorded)
{
    // Names are matched whole and in any case. "Edit" is only the start of a recorded word and
    // "or" isn't in the text, so both give false.
    auto Accepted = MakeCompiler({{"Edit1", true}, {"Edit2", true}});
    EXPECT_FALSE(Accepted->IsToken("Edit1")); // nothing compiled yet
    ASSERT_TRUE(Accepted->Compile("Edit1 and Edit2", true));
    for (const char* Name : {"edit1", "EDIT2", "and", "AnD"})
        EXPECT_TRUE(Accepted->IsToken(Name)) << Name;
    for (const char* Name : {"Edit3", "Edit", "", "or"})
        EXPECT_FALSE(Accepted->IsToken(Name)) << Name;

    // The closing parenthesis comes after the unknown Edit9 and is still recorded, so scanning
    // leaves out the bad word and carries on.
    auto ScanFailed = MakeCompiler({{"Edit1", true}});
    ASSERT_FALSE(ScanFailed->Compile("(Edit1 or Edit9)", true));
    for (const char* Name : {"edit1", "or", "(", ")"})
        EXPECT_TRUE(ScanFailed->IsToken(Name)) << Name;
    EXPECT_FALSE(ScanFailed->IsToken("Edit9"));

    // The syntax check fails only after scanning has recorded the words, and its failure doesn't
    // remove them.
    auto ParseFailed = MakeCompiler({{"Edit1", true}});
    ASSERT_FALSE(ParseFailed->Compile("Edit1 Edit1", true));
    EXPECT_TRUE(ParseFailed->IsToken("EDIT1"));

    // Unequal totals end Compile before scanning, so not even the known words are recorded.
    auto Unbalanced = MakeCompiler({{"Edit1", true}});
    ASSERT_FALSE(Unbalanced->Compile("(Edit1 and Edit1", true));
    for (const char* Name : {"edit1", "and", "("})
        EXPECT_FALSE(Unbalanced->IsToken(Name)) << Name;
}

// The parser's reader and what the parser leaves ----------------------------------------------

TEST_F(TCompile, BasicSymbolTakesOneWordAndItsSpace)
{
    // BasicSymbol shortens the string it is given: the word and the one space behind it go, and
    // the next call starts at the new front. At the end it returns an empty word with EmptyT, and
    // calling it then is allowed.
    auto Compiler = FormCompiler();
    Compiler->Scanner("EDTNAME AND EDTAGE");
    std::string Text = "EDTNAME AND EDTAGE";
    TToken First = Compiler->BasicSymbol(Text);
    EXPECT_EQ(First.Text, "EDTNAME");
    EXPECT_EQ(First.Symbol, TSymbol::ComponentT);
    EXPECT_EQ(Text, "AND EDTAGE");
    EXPECT_EQ(Compiler->BasicSymbol(Text).Symbol, TSymbol::AndT);
    EXPECT_EQ(Compiler->BasicSymbol(Text).Text, "EDTAGE");
    EXPECT_EQ(Text, "");
    TToken End = Compiler->BasicSymbol(Text);
    EXPECT_EQ(End.Text, "");
    EXPECT_EQ(End.Symbol, TSymbol::EmptyT);
}

// The ")" that ends the outermost expression is taken from the text too, so what is left starts at
// AND. The blank at the end is gone as well.
TEST_F(TCompile, ParserLeavesWhatFollowsTheOutermostExpression)
{
    auto Compiler = FormCompiler();
    std::string Text = " EDTNAME ) AND ( EDTAGE ";
    Compiler->Scanner(Text);
    Compiler->Parser(Text);
    EXPECT_EQ(Text, "AND ( EDTAGE");
    EXPECT_TRUE(Shown().empty());
}

// Depth: the check costs no stack -------------------------------------------------------------

// Runs Fn on a thread with a 512 KiB stack and waits for it. Fifty thousand operators leave about ten
// bytes of it each, less than any call frame: a check that took a call per operator overflows, whatever
// the build, without the run time of the million operators (those are in bench_expression).
void OnSmallStack(const std::function<void()>& Fn)
{
    // The thread function can't capture anything, because pthread_create needs a plain function
    // pointer. This record carries the work in and an exception out. It lives on the caller's
    // stack, so the thread has to be joined before this function returns.
    struct TJob
    {
        const std::function<void()>& Fn;
        std::exception_ptr Error;
    } Job{Fn, nullptr};
    pthread_attr_t Attr;
    ASSERT_EQ(pthread_attr_init(&Attr), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&Attr, 512 * 1024), 0);
    pthread_t Thread;
    const int Created = pthread_create(
        &Thread, &Attr,
        [](void* Arg) -> void*
        {
            auto& J = *static_cast<TJob*>(Arg);
            // An exception leaving the thread function would end the whole program, so it is
            // stored here and thrown again in the calling thread after the join.
            try
            {
                J.Fn();
            }
            catch (...)
            {
                J.Error = std::current_exception();
            }
            return nullptr;
        },
        &Job);
    // The attributes matter only while the thread is being created. Destroying them now doesn't
    // affect the running thread, and it also covers the case where creation failed.
    pthread_attr_destroy(&Attr);
    ASSERT_EQ(Created, 0);
    ASSERT_EQ(pthread_join(Thread, nullptr), 0);
    if (Job.Error) std::rethrow_exception(Job.Error);
}

TEST_F(TCompile, ALongChainOfOperatorsIsCheckedOnASmallStack)
{
    std::string Text = "edtName";
    const char* Operators[] = {" and ", " or ", " xor ", " < ", " = "};
    // Operators repeat every 5 steps and "not chkAgree" every 7, so all 35 pairings occur. The
    // text starts "edtName and not chkAgree or edtAge xor edtAge".
    for (int I = 0; I < 50'000; ++I)
        (Text += Operators[I % 5]) += (I % 7 ? "edtAge" : "not chkAgree");
    // Both start as the opposite of what is expected. If the thread can't be set up, OnSmallStack
    // returns early and these values still make the test fail.
    bool Whole = false;
    bool Cut = true;
    OnSmallStack(
        [&]
        {
            Whole = FormCompiler()->Compile(Text, true);
            Cut = FormCompiler()->Compile(Text + " and", true); // the deepest call meets the end
        });
    EXPECT_TRUE(Whole);
    EXPECT_FALSE(Cut);
    EXPECT_EQ(Shown(), std::vector{ErrorBox(NotTerminated)});
}

TEST_F(TCompile, AHundredThousandNestedParenthesesAreChecked)
{
    const int Depth = 100'000;
    std::string Open, Close;
    for (int I = 0; I < Depth; ++I)
    {
        // Even levels open with "not (" and odd ones with "(", so both ways into a nested
        // expression are taken 50,000 times.
        Open += I % 2 ? "(" : "not (";
        Close += ")";
    }
    EXPECT_TRUE(FormCompiler()->Compile(Open + "edtName" + Close, true));
    EXPECT_TRUE(Shown().empty());

    // Each level goes on after the level inside it failed and meets a name of its own.
    std::string Faulty;
    for (int I = 0; I < Depth; ++I)
        Faulty += "(";
    Faulty += "edtName";
    // One name more than there are levels. With a depth of 2 the text is "((edtName edtAge edtAge
    // edtAge))": the expression inside the innermost parentheses fails at the first edtAge, and
    // the two around it fail at one each, giving three messages.
    for (int I = 0; I <= Depth; ++I)
        Faulty += " edtAge";
    // Keeps the totals equal. Without these, Compile would stop at the parenthesis count with a
    // single message.
    for (int I = 0; I < Depth; ++I)
        Faulty += ")";
    EXPECT_FALSE(FormCompiler()->Compile(Faulty, true));
    const auto Messages = Shown();
    ASSERT_EQ(Messages.size(), static_cast<std::size_t>(Depth) + 1);
    for (const auto& Message : Messages)
        EXPECT_EQ(Message, ErrorBox(ErrorAt("EDTAGE")));
}

// The loop against the plain recursive reading, on many small texts -------------------------

// The syntax check as a plain recursion over a prepared text, words taken from its front.
class TRecursiveReference
{
  public:
    TRecursiveReference(std::string Text, std::set<std::string> Names)
        : FText(std::move(Text)), FNames(std::move(Names))
    {
    }

    // Reads one operand, then lets Continue decide on the word behind it. An infix operator starts
    // a new Parse for the rest, so there is no precedence: "A AND B OR C" is A, then AND, then "B
    // OR C" as a whole.
    void Parse()
    {
        // Read takes a blank at the front for an empty word, and so for the end of the text.
        // Trimming first prevents that.
        FText = rtl::Trim(FText);
        auto [S, SKind] = Read();
        if (SKind == "NOT")
        {
            auto [S2, S2Kind] = Read();
            if (S2Kind == "(")
            {
                // The inner call takes its own ")" from the text, or stops at an error. Either way
                // this level goes on with the next word.
                Parse();
                Continue(Read());
            }
            else if (S2Kind == "NAME")
                Continue(Read());
            else
                Messages.push_back(ErrorAt(S2));
        }
        else if (SKind == "(")
        {
            Parse();
            Continue(Read());
        }
        else if (SKind == "NAME")
            Continue(Read());
        else
            Messages.push_back(S.empty() ? NotTerminated : ErrorAt(S));
    }

    std::vector<std::string> Messages;
    const std::string& Rest() const { return FText; }

  private:
    // Returns the word and its kind. Operators are tested before names, so a control named like an
    // operator is never read as an operand.
    std::pair<std::string, std::string> Read()
    {
        std::size_t Stop = FText.find(' ');
        std::string Word = FText.substr(0, Stop);
        // For the last word there is no space and Stop is npos, which makes erase clear the whole
        // text. Adding 1 to npos would wrap to 0 and erase nothing, and the same word would be
        // read for ever.
        FText.erase(0, Stop == std::string::npos ? Stop : Stop + 1);
        static const std::set<std::string> Infix{"AND", "OR", "XOR", "<", "<=", ">", ">=", "="};
        if (Word.empty()) return {Word, "END"};
        if (Infix.count(Word)) return {Word, "INFIX"};
        if (Word == "NOT" || Word == "(" || Word == ")") return {Word, Word};
        return {Word, FNames.count(Word) ? "NAME" : "OTHER"};
    }
    // Handles the word after a complete operand. A ")" or the end closes this expression without a
    // message; a name, NOT or "(" here is an error.
    void Continue(const std::pair<std::string, std::string>& T)
    {
        if (T.second == "INFIX")
            Parse();
        else if (T.second != ")" && T.second != "END")
            Messages.push_back(ErrorAt(T.first));
    }

    std::string FText;
    std::set<std::string> FNames;
};

TEST_F(TCompile, LoopGivesTheMessagesAndRestOfThePlainRecursion)
{
    // The fixed seed makes a failing round repeatable with the same standard library, and the text
    // is printed on failure.
    std::mt19937 Random(20240611);
    const std::vector<std::string> Words{"A", "B", "NOT", "AND", "OR", "XOR", "<", ">=", "=", "(", ")"};
    for (int Round = 0; Round < 40'000; ++Round)
    {
        // A count of 0 gives an empty text. Compile accepts that silently, but the parser is
        // called directly here and has to report it as not terminated.
        const int Count = std::uniform_int_distribution<int>(0, 14)(Random);
        std::string Prepared;
        for (int I = 0; I < Count; ++I)
        {
            // Parentheses are drawn more often, so that nesting and early ends are common.
            const int Pick = std::uniform_int_distribution<int>(0, 14)(Random);
            if (!Prepared.empty()) Prepared += ' ';
            // Of 15 equally likely picks, 0 to 10 choose from Words, 11 and 12 give "(" and 13 and
            // 14 give ")". Each parenthesis so comes up 3 times in 15, the other words once.
            Prepared += Pick < 11 ? Words[Pick] : (Pick < 13 ? "(" : ")");
        }
        auto Compiler = MakeCompiler({{"A", true}, {"B", false}});
        // Calling Scanner and Parser directly goes round the comparison of totals, so unbalanced
        // texts reach the syntax check too.
        Compiler->Scanner(Prepared);
        // All words drawn are known, so scanning must count no error. The ErrorCount compared at
        // the end of the round then comes from the parser alone.
        ASSERT_EQ(Compiler->ErrorCount(), 0);
        std::string Text = Prepared;
        Compiler->Parser(Text);
        std::vector<std::string> Got;
        for (const auto& Message : TakeShown())
            Got.push_back(Message.Text);

        TRecursiveReference Reference(Prepared, {"A", "B"});
        Reference.Parse();
        ASSERT_EQ(Got, Reference.Messages) << Prepared;
        // Equal messages aren't enough: both readings must also stop at the same word, which the
        // unread rest shows.
        ASSERT_EQ(Text, Reference.Rest()) << Prepared;
        ASSERT_EQ(Compiler->ErrorCount(), static_cast<int>(Got.size()));
    }
}

} // namespace
} // namespace korvane::test
