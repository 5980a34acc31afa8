#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <korvane/platform/runtime/CompactString.h>

using rtl::TCompactString;

namespace
{
std::size_t TakesString(const std::string& S)
{
    return S.size();
}
std::size_t TakesView(std::string_view S)
{
    return S.size();
}
} // namespace

TEST(CompactString, IsFourBytesAndEmptyHoldsNothing)
{
    static_assert(sizeof(TCompactString) == 4);
    const std::size_t Before = TCompactString::InternedCount();
    TCompactString A, B = "", C = std::string();
    EXPECT_TRUE(A.empty());
    EXPECT_TRUE(B.empty());
    EXPECT_EQ(A, C);
    EXPECT_EQ(A, "");
    EXPECT_EQ(A.size(), 0u);
    EXPECT_STREQ(A.c_str(), "");
    EXPECT_EQ(TCompactString::InternedCount(), Before);
}

TEST(CompactString, ReadsAndComparesLikeAString)
{
    TCompactString S = "dd/mm/yyyy";
    const std::string Std = "dd/mm/yyyy";
    EXPECT_EQ(S, Std);
    EXPECT_EQ(Std, S);
    EXPECT_EQ(S, std::string_view("dd/mm/yyyy"));
    EXPECT_EQ(S, "dd/mm/yyyy");
    EXPECT_NE(S, "dd/mm/yy");
    EXPECT_NE(S, TCompactString("DD/MM/YYYY")); // case-sensitive
    EXPECT_EQ(TakesString(S), 10u);
    EXPECT_EQ(TakesView(S), 10u);
    EXPECT_EQ(S[2], '/');
    EXPECT_EQ(std::string(S.begin(), S.end()), Std);
    EXPECT_EQ("<" + S + ">", "<dd/mm/yyyy>");
    std::ostringstream Out;
    Out << S;
    EXPECT_EQ(Out.str(), Std);
    EXPECT_LT(TCompactString("a"), TCompactString("b"));

    S = std::string("x");
    EXPECT_EQ(S, "x");
    S = std::string_view();
    EXPECT_TRUE(S.empty());
    S = "y";
    S.clear();
    EXPECT_TRUE(S.empty());
}

TEST(CompactString, EqualTextsShareOneEntryUntilTheLastGoes)
{
    const std::size_t Before = TCompactString::InternedCount();
    {
        std::vector<TCompactString> Many(1000, TCompactString("interning shares this"));
        TCompactString Other = std::string("interning ") + "shares this";
        EXPECT_EQ(Other.c_str(), Many.front().c_str());
        EXPECT_EQ(TCompactString::InternedCount(), Before + 1);

        TCompactString Moved = std::move(Other);
        EXPECT_TRUE(Other.empty()); // NOLINT: a moved-from string is empty
        const TCompactString& Same = Moved;
        Moved = Same; // a copy onto itself keeps its entry
        EXPECT_EQ(Moved, Many.back());
    }
    EXPECT_EQ(TCompactString::InternedCount(), Before);
    // Made again after it was dropped.
    TCompactString Again = "interning shares this";
    EXPECT_EQ(TCompactString::InternedCount(), Before + 1);
}

// More distinct texts than one chunk of entries holds, some dropped and their numbers handed out again
// to other texts: each string still reads its own text.
TEST(CompactString, ManyDistinctTextsReadBackWhileNumbersAreHandedOutAgain)
{
    const std::size_t Before = TCompactString::InternedCount();
    std::vector<TCompactString> Texts;
    for (int I = 0; I < 10000; ++I)
        Texts.emplace_back("text " + std::to_string(I));
    for (int I = 0; I < 10000; I += 2)
        Texts[static_cast<std::size_t>(I)] = "again " + std::to_string(I);
    EXPECT_EQ(TCompactString::InternedCount(), Before + 10000);
    for (int I = 0; I < 10000; ++I)
        EXPECT_EQ(Texts[static_cast<std::size_t>(I)], (I % 2 ? "text " : "again ") + std::to_string(I));
    EXPECT_NE(Texts[0], TCompactString("text 0"));
    Texts.clear();
    EXPECT_EQ(TCompactString::InternedCount(), Before);
}

// Threads make, copy and drop the same few texts at once; an entry freed while another thread
// hands it out again shows under the sanitizers, and a wrong text or count shows here.
TEST(CompactString, ThreadsShareAndDropTheSameTexts)
{
    const std::size_t Before = TCompactString::InternedCount();
    const char* Texts[] = {"System Default", "Today", "Now", "dd/mm/yyyy"};
    std::vector<std::thread> Threads;
    std::vector<int> Wrong(8, 0);
    for (int T = 0; T < 8; ++T)
        Threads.emplace_back(
            [&, T]
            {
                for (int I = 0; I < 20000; ++I)
                {
                    const char* Text = Texts[(I + T) % 4];
                    TCompactString A = Text;
                    TCompactString B = A;
                    TCompactString C;
                    C = B;
                    if (C != Text || C != TCompactString(Text)) ++Wrong[T];
                }
            });
    for (auto& Thread : Threads)
        Thread.join();
    for (int T = 0; T < 8; ++T)
        EXPECT_EQ(Wrong[T], 0) << "thread " << T;
    EXPECT_EQ(TCompactString::InternedCount(), Before);
}

// Texts at and around the length kept in place, copied, moved and assigned across the two ways of
// keeping them: every copy reads its own text, and the sanitizers see no heap text lost or freed twice.
TEST(ShortText, TextsOfEveryLengthSurviveCopiesMovesAndAssignments)
{
    using rtl::TShortText;
    static_assert(sizeof(TShortText) == 16);
    const std::string Texts[] = {
        "", "a", std::string(14, 'b'), std::string(15, 'c'), std::string(16, 'd'), std::string(100, 'e')};
    for (const std::string& From : Texts)
        for (const std::string& To : Texts)
        {
            SCOPED_TRACE(std::to_string(From.size()) + " -> " + std::to_string(To.size()));
            TShortText A(From);
            EXPECT_EQ(A, From);
            EXPECT_EQ(A.empty(), From.empty());
            TShortText B(A);
            A = To;
            EXPECT_EQ(A.str(), To);
            EXPECT_EQ(B.str(), From);
            TShortText C(std::move(B));
            EXPECT_EQ(C, From);
            EXPECT_TRUE(B.empty()); // NOLINT: a moved-from text is empty
            C = std::move(A);
            EXPECT_EQ(C, To);
            const TShortText& Same = C;
            C = Same;
            EXPECT_EQ(C, To);
            B = C;
            EXPECT_EQ(B.view(), To);
        }
}
