/*
 * Tests the owning object list, the reference list and the string list, mostly by what they leave
 * behind. Ownership shows through a counter that each live item keeps up to date, so an item that
 * is lost or deleted twice changes a number the test checks. The replaced global allocation
 * functions serve the whole program, the test framework included, and one flag shared with the
 * tests makes a single allocation fail. The string list tests compare contents, order and returned
 * indexes, and run adding in bulk against adding one by one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include <korvane/platform/runtime/Lists.h>

namespace
{
// Set it right before the call under test: the next plain operator new uses it up, whoever makes
// the call. The nothrow form does not look at it.
bool GFailNextAllocation = false;
} // namespace

// This test program's allocation can be made to fail once, to show that a failed add loses nothing.
// Optimised builds of GCC take the replaced operators' malloc and free for a mismatched pair.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t Size)
{
    if (GFailNextAllocation)
    {
        // Cleared before the throw, so that only one allocation fails and whatever handles the
        // exception can allocate again.
        GFailNextAllocation = false;
        throw std::bad_alloc();
    }
    // malloc(0) may return null, which would be taken here for a lack of memory, so a request for
    // 0 bytes asks for 1.
    if (void* P = std::malloc(Size ? Size : 1)) return P;
    throw std::bad_alloc();
}
void operator delete(void* P) noexcept
{
    std::free(P);
}
void operator delete(void* P, std::size_t) noexcept
{
    std::free(P);
}
// The library's sort buffers come from the nothrow form: it must pair with the delete above.
void* operator new(std::size_t Size, const std::nothrow_t&) noexcept
{
    // Failure is told by the null result, as callers of this form expect, and never by an
    // exception.
    return std::malloc(Size ? Size : 1);
}
void operator delete(void* P, const std::nothrow_t&) noexcept
{
    std::free(P);
}

namespace rtl
{
namespace
{

// Counts itself in an int that the test owns. The int is held by reference, so it must be declared
// before the list or pointer holding the item and outlive it.
struct TCounted
{
    explicit TCounted(int& Live) : FLive(Live) { ++FLive; }
    ~TCounted() { --FLive; }
    int& FLive;
};

// Four items go in, at indexes 0 to 3. Live then follows ownership: 3 after Delete, still 3 after
// Extract because Out now holds the item, 2 after Out.reset, and 1 after Remove.
TEST(TObjectList, DeletesOnDeleteRemoveClearAndDestructionAndHandsItemsOut)
{
    int Live = 0;
    {
        TObjectList<TCounted> List;
        List.Add(std::make_unique<TCounted>(Live));
        TCounted* Second = List.Add(std::make_unique<TCounted>(Live));
        // Two items are held, so index 2 is one past the last and the insert appends.
        List.Insert(2, std::make_unique<TCounted>(Live));
        TCounted* Fourth = List.Add(std::make_unique<TCounted>(Live));
        EXPECT_EQ(Live, 4);
        List.Delete(0);
        EXPECT_EQ(Live, 3);
        EXPECT_EQ(List.IndexOf(Second), 0);
        std::unique_ptr<TCounted> Out = List.Extract(Second);
        EXPECT_EQ(Out.get(), Second);
        EXPECT_EQ(Live, 3);
        EXPECT_EQ(List.Extract(Second), nullptr); // no longer held
        Out.reset();
        // Only the third and fourth items are left, so the index returned for Fourth is 1.
        EXPECT_EQ(List.Remove(Fourth), 1);
        EXPECT_EQ(Live, 1);
        EXPECT_EQ(List.Count(), 1);
        List.Add(std::make_unique<TCounted>(Live));
        List.Clear();
        EXPECT_EQ(Live, 0);
        // Left in the list on purpose: the end of the scope must delete it.
        List.Add(std::make_unique<TCounted>(Live));
    }
    EXPECT_EQ(Live, 0);
}

TEST(TObjectList, AnAddThatCannotGrowTheListDeletesTheItem)
{
    int Live = 0;
    TObjectList<TCounted> List;
    List.Reserve(1);
    List.Add(std::make_unique<TCounted>(Live));
    // Made before the flag is set, since make_unique allocates too and would take the failure
    // meant for the list.
    auto Item = std::make_unique<TCounted>(Live);
    bool Threw = false;
    GFailNextAllocation = true; // the full list's growth fails
    try
    {
        List.Add(std::move(Item));
    }
    catch (const std::bad_alloc&)
    {
        Threw = true;
    }
    // If Add did not allocate, the flag would still be set and a later, unrelated allocation would
    // throw.
    GFailNextAllocation = false;
    EXPECT_TRUE(Threw);
    // The item moved into the failed Add is gone and the first one is still held.
    EXPECT_EQ(Live, 1);
    EXPECT_EQ(List.Count(), 1);
}

TEST(TObjectList, IteratesItsItemsInOrder)
{
    int Live = 0;
    TObjectList<TCounted> List;
    TCounted* A = List.Add(std::make_unique<TCounted>(Live));
    TCounted* B = List.Add(std::make_unique<TCounted>(Live));
    std::vector<TCounted*> Seen(List.begin(), List.end());
    EXPECT_EQ(Seen, (std::vector<TCounted*>{A, B}));
    EXPECT_THROW(List.Items(2), EListError);
    // With two items the highest index for an insert is 2, so 3 is the first one refused.
    EXPECT_THROW(List.Insert(3, nullptr), EListError);
}

// The same address is held twice. Remove reports index 0, and Live is read while A still exists,
// so a delete by the list would show as a count below 1.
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
    // An empty list accepts an insert at 0 only, so 1 is already out of bounds.
    EXPECT_THROW(List.Insert(1, nullptr), EListError);
}

TEST(TStringList, SortedInsertsCaseInsensitivelyAndIgnoresDuplicates)
{
    TStringList List;
    List.SetSorted(true);
    List.Add("beta");
    List.Add("Alpha");
    List.Add("gamma");
    // The duplicate gives the index of the string already there; the count stays 3 and the
    // spelling stays "Alpha".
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
    // An inexact match would stop at "One" and give 0.
    EXPECT_EQ(A.IndexOf("one"), 1);
    TStringList B;
    B.Add("x");
    B.Clear();
    B.AddStrings(A);
    ASSERT_EQ(B.Count(), 2);
    EXPECT_EQ(B.Objects(0), &Tag);
}

// Adding many lines at once gives the list one Add after another gives, with one change told.
TEST(TStringList, AddingLinesAtOnceIsAddingThemOneAfterAnother)
{
    const std::vector<std::string> Existing = {"b", "Kilo", "kilo"};
    // Holds strings equal to existing ones, some differing only in case, and strings that repeat
    // within the batch itself.
    const std::vector<std::string> Lines = {"kilo", "a", "KILO", "c", "A", "b2", "a"};
    for (bool Sorted : {false, true})
        for (TDuplicates Duplicates : {TDuplicates::dupIgnore, TDuplicates::dupAccept, TDuplicates::dupError})
        {
            SCOPED_TRACE(std::string(Sorted ? "sorted" : "unsorted") + " " +
                         std::to_string(static_cast<int>(Duplicates)));
            auto Make = [&]
            {
                TStringList List;
                for (const std::string& S : Existing)
                    List.Add(S); // unsorted first: the equal strings already there keep their order
                List.SetDuplicates(Duplicates);
                // Sorting is switched on last, so "Kilo" and "kilo" are both in the list under
                // every duplicates setting.
                List.SetSorted(Sorted);
                return List;
            };
            TStringList OneByOne = Make();
            bool OneByOneFailed = false;
            try
            {
                for (const std::string& S : Lines)
                    OneByOne.Add(S);
            }
            catch (const EListError&)
            {
                OneByOneFailed = true;
            }
            TStringList AtOnce = Make();
            int Changes = 0;
            // Attached after Make, so the changes made while filling the list are not counted.
            AtOnce.OnChange = [&] { ++Changes; };
            bool AtOnceFailed = false;
            try
            {
                AtOnce.AddStrings(Lines);
            }
            catch (const EListError&)
            {
                AtOnceFailed = true;
            }
            EXPECT_EQ(AtOnceFailed, OneByOneFailed);
            // Compared after a failure as well: what was added before the exception must be the
            // same both ways.
            EXPECT_EQ(AtOnce.CommaText(), OneByOne.CommaText());
            EXPECT_EQ(Changes, 1);
        }
}

TEST(TStringList, TextSplitsAtEveryLineBreakKind)
{
    TStringList List;
    // "\r\n" counts as one break, otherwise an empty fifth line would appear. Text ends every line
    // with "\r\n", the last one too, though "d" had no break.
    List.SetText("a\r\nb\nc\rd");
    ASSERT_EQ(List.Count(), 4);
    EXPECT_EQ(List.Text(), "a\r\nb\r\nc\r\nd\r\n");
}

} // namespace
} // namespace rtl
