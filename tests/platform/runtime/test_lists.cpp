#include <gtest/gtest.h>

#include "platform/runtime/Lists.h"

namespace rtl
{
namespace
{

struct TCounted
{
    explicit TCounted(int& Live) : FLive(Live) { ++FLive; }
    ~TCounted() { --FLive; }
    int& FLive;
};

TEST(TList, OwningListDeletesOnDeleteClearAndDestruction)
{
    int Live = 0;
    {
        TList<TCounted> List(TListOwnership::loOwnsItems);
        List.Add(new TCounted(Live));
        auto* Second = new TCounted(Live);
        List.Add(Second);
        List.Add(new TCounted(Live));
        EXPECT_EQ(Live, 3);
        List.Delete(0);
        EXPECT_EQ(Live, 2);
        EXPECT_EQ(List.IndexOf(Second), 0);
        TCounted* Out = List.Extract(Second);
        EXPECT_EQ(Live, 2);
        delete Out;
        EXPECT_EQ(List.Count(), 1);
    }
    EXPECT_EQ(Live, 0);
}

TEST(TList, ReferenceListNeverDeletes)
{
    int Live = 0;
    TCounted A(Live);
    {
        TList<TCounted> List;
        List.Add(&A);
        List.Insert(0, &A);
        EXPECT_EQ(List.Remove(&A), 0);
        List.Clear();
    }
    EXPECT_EQ(Live, 1);
}

TEST(TList, IndexOutOfBoundsRaises)
{
    TList<int> List;
    EXPECT_THROW(List.Items(0), EListError);
    EXPECT_THROW(List.Insert(1, nullptr), EListError);
}

TEST(TStringList, SortedInsertsCaseInsensitivelyAndIgnoresDuplicates)
{
    TStringList List;
    List.SetSorted(true);
    List.Add("beta");
    List.Add("Alpha");
    List.Add("gamma");
    EXPECT_EQ(List.Add("ALPHA"), 0);
    ASSERT_EQ(List.Count(), 3);
    EXPECT_EQ(List[0], "Alpha");
    EXPECT_EQ(List[1], "beta");
    EXPECT_EQ(List.IndexOf("GAMMA"), 2);
}

TEST(TStringList, UnsortedIndexOfIsExactAndAddStringsKeepsObjects)
{
    int Tag = 0;
    TStringList A;
    A.AddObject("One", &Tag);
    A.Add("one");
    EXPECT_EQ(A.IndexOf("one"), 1);
    TStringList B;
    B.Add("x");
    B.Clear();
    B.AddStrings(A);
    ASSERT_EQ(B.Count(), 2);
    EXPECT_EQ(B.Objects(0), &Tag);
}

TEST(TStringList, TextSplitsAtEveryLineBreakKind)
{
    TStringList List;
    List.SetText("a\r\nb\nc\rd");
    ASSERT_EQ(List.Count(), 4);
    EXPECT_EQ(List.Text(), "a\r\nb\r\nc\r\nd\r\n");
}

} // namespace
} // namespace rtl
