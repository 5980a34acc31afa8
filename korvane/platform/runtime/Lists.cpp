/*
 * Implements a list of strings with attached pointers, kept either in the order given or sorted by
 * CompareText. In a sorted list one binary search, Find, serves lookup, the duplicate check and
 * the insertion place, so it depends on the items being in that order. Methods that report a
 * change do so after their edit, so an OnChange handler sees the new contents. Adding a vector of
 * lines reports once, while adding another list goes through AddObject item by item.
 */
#include <korvane/platform/runtime/Lists.h>

#include <utility>

#include <korvane/platform/runtime/SysUtils.h>

namespace rtl
{

namespace
{
[[noreturn]] void IndexError(int Index)
{
    throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
}
} // namespace

TStringList& TStringList::operator=(const TStringList& Other)
{
    // Assigning a list to itself reports no change. Otherwise the handler called is this list's
    // own, as OnChange is not copied.
    if (this == &Other) return *this;
    FItems = Other.FItems;
    FSorted = Other.FSorted;
    FDuplicates = Other.FDuplicates;
    Changed();
    return *this;
}

const std::string& TStringList::Strings(int Index) const
{
    if (Index < 0 || Index >= Count()) IndexError(Index);
    return FItems[static_cast<std::size_t>(Index)].S;
}

void TStringList::SetString(int Index, std::string Value)
{
    if (Index < 0 || Index >= Count()) IndexError(Index);
    FItems[static_cast<std::size_t>(Index)].S = std::move(Value);
    Changed();
}

void* TStringList::Objects(int Index) const
{
    if (Index < 0 || Index >= Count()) IndexError(Index);
    return FItems[static_cast<std::size_t>(Index)].Object;
}

void TStringList::SetObject(int Index, void* Object)
{
    if (Index < 0 || Index >= Count()) IndexError(Index);
    FItems[static_cast<std::size_t>(Index)].Object = Object;
}

// Needs a sorted list. Index is set either way: to the first equal item, or to the place where S
// belongs.
bool TStringList::Find(std::string_view S, int& Index) const
{
    int Lo = 0;
    int Hi = Count() - 1;
    bool Found = false;
    while (Lo <= Hi)
    {
        int Mid = (Lo + Hi) / 2;
        int C = CompareText(FItems[static_cast<std::size_t>(Mid)].S, S);
        if (C < 0)
            Lo = Mid + 1;
        else
        {
            // Goes on to the left after a match to reach the first of equal items. In a, b, b, c a
            // search for b hits index 1, tries 0 and ends with Lo at 1.
            Hi = Mid - 1;
            if (C == 0) Found = true;
        }
    }
    Index = Lo;
    return Found;
}

int TStringList::AddObject(std::string S, void* Object)
{
    int Index = Count();
    if (FSorted)
    {
        if (Find(S, Index))
        {
            // The existing item keeps its own object: the one passed in is dropped, and no change
            // is reported.
            if (FDuplicates == TDuplicates::dupIgnore) return Index;
            if (FDuplicates == TDuplicates::dupError)
                throw EListError("String list does not allow duplicates");
        }
    }
    // Find gave the first equal item, so under dupAccept a new string goes before its equals. In
    // an unsorted list Index is still Count and the item goes last.
    FItems.insert(FItems.begin() + Index, TItem{std::move(S), Object});
    Changed();
    return Index;
}

void TStringList::Insert(int Index, std::string S, void* Object)
{
    if (FSorted) throw EListError("Operation not allowed on sorted list");
    // Index may equal Count, which appends.
    if (Index < 0 || Index > Count()) IndexError(Index);
    FItems.insert(FItems.begin() + Index, TItem{std::move(S), Object});
    Changed();
}

void TStringList::AddStrings(const TStringList& Other)
{
    std::vector<TItem> Copy = Other.FItems; // Other may be this list
    for (auto& Item : Copy)
        AddObject(std::move(Item.S), Item.Object);
}

void TStringList::AddStrings(std::vector<std::string> Lines)
{
    if (Lines.empty()) return;
    if (FSorted && FDuplicates == TDuplicates::dupError)
    {
        // The first duplicate raises, and what came before it stays: one Add after another.
        std::function<void()> Told = std::exchange(OnChange, nullptr);
        try
        {
            for (std::string& Line : Lines)
                AddObject(std::move(Line), nullptr);
        }
        catch (...)
        {
            // The handler goes back before Changed, which would otherwise find none, and the
            // exception then carries on to the caller.
            OnChange = std::move(Told);
            Changed();
            throw;
        }
        OnChange = std::move(Told);
        Changed();
        return;
    }
    if (!FSorted)
    {
        FItems.reserve(FItems.size() + Lines.size());
        for (std::string& Line : Lines)
            FItems.push_back(TItem{std::move(Line), nullptr});
        Changed();
        return;
    }
    // In order, and among equal lines as Add places them: a later one before an earlier one and before
    // the equal strings already there (dupAccept), or only the first where none is there (dupIgnore).
    std::vector<std::size_t> Order(Lines.size());
    for (std::size_t I = 0; I < Order.size(); ++I)
        Order[I] = I;
    std::sort(Order.begin(), Order.end(),
              [&](std::size_t A, std::size_t B)
              {
                  const int C = CompareText(Lines[A], Lines[B]);
                  // Equal lines come out latest first, the order that repeated Add calls would
                  // leave. With dupAccept, adding B and then b gives b, B.
                  return C < 0 || (C == 0 && A > B);
              });
    std::vector<TItem> New;
    New.reserve(Lines.size());
    for (std::size_t I = 0; I < Order.size(); ++I)
    {
        if (FDuplicates == TDuplicates::dupIgnore)
        {
            // The first of equal lines is the last of its run in this order.
            if (I + 1 < Order.size() && CompareText(Lines[Order[I]], Lines[Order[I + 1]]) == 0) continue;
            int At = 0;
            // FItems is untouched until the merge result is moved in, so Find searches the old
            // contents throughout the loop.
            if (Find(Lines[Order[I]], At)) continue;
        }
        // Moving the line out is possible because the duplicate test looks only at this line and
        // the next, never back at an earlier one.
        New.push_back(TItem{std::move(Lines[Order[I]]), nullptr});
    }
    std::vector<TItem> Merged;
    Merged.reserve(FItems.size() + New.size());
    // std::merge takes equal elements from its first range first, so New has to be that range for
    // new lines to land before equal old ones. The move iterators leave FItems with moved-from
    // strings until Merged replaces it.
    std::merge(std::make_move_iterator(New.begin()), std::make_move_iterator(New.end()),
               std::make_move_iterator(FItems.begin()), std::make_move_iterator(FItems.end()),
               std::back_inserter(Merged),
               [](const TItem& A, const TItem& B) { return CompareText(A.S, B.S) < 0; });
    FItems = std::move(Merged);
    Changed();
}

void TStringList::Delete(int Index)
{
    if (Index < 0 || Index >= Count()) IndexError(Index);
    FItems.erase(FItems.begin() + Index);
    Changed();
}

void TStringList::Clear()
{
    // Clearing an empty list reports no change.
    if (FItems.empty()) return;
    FItems.clear();
    Changed();
}

int TStringList::IndexOf(std::string_view S) const
{
    if (FSorted)
    {
        int Index = 0;
        // With duplicates present this is the first of the equal items.
        return Find(S, Index) ? Index : -1;
    }
    for (std::size_t I = 0; I < FItems.size(); ++I)
        if (FItems[I].S == S) return static_cast<int>(I);
    return -1;
}

int TStringList::IndexOfObject(const void* Object) const
{
    for (std::size_t I = 0; I < FItems.size(); ++I)
        if (FItems[I].Object == Object) return static_cast<int>(I);
    return -1;
}

void TStringList::SetSorted(bool Value)
{
    if (FSorted == Value) return;
    // Switching sorting off keeps the present order and reports nothing. Switching it on sorts but
    // removes no duplicates, whatever FDuplicates says.
    FSorted = Value;
    if (FSorted)
    {
        // The stable sort keeps strings that differ only in case in their former order.
        std::stable_sort(FItems.begin(), FItems.end(),
                         [](const TItem& A, const TItem& B) { return CompareText(A.S, B.S) < 0; });
        Changed();
    }
}

std::string TStringList::Text() const
{
    std::string Result;
    for (const auto& Item : FItems)
    {
        Result += Item.S;
        Result += "\r\n";
    }
    return Result;
}

void TStringList::SetText(std::string_view Value)
{
    // Value must not point into this list's own strings, as they are destroyed before it is read.
    FItems.clear();
    std::size_t Start = 0;
    // A final line break adds no empty line, so what Text returns splits back into the same lines:
    // a CR LF b CR LF gives a and b. Two line breaks in a row do give an empty line.
    while (Start < Value.size())
    {
        std::size_t End = Value.find_first_of("\r\n", Start);
        if (End == std::string_view::npos)
        {
            FItems.push_back(TItem{std::string(Value.substr(Start)), nullptr});
            break;
        }
        FItems.push_back(TItem{std::string(Value.substr(Start, End - Start)), nullptr});
        Start = End + 1;
        // Steps over the LF of a CR LF pair, which would otherwise count as a second break.
        if (Value[End] == '\r' && Start < Value.size() && Value[Start] == '\n') ++Start;
    }
    if (FSorted)
        std::stable_sort(FItems.begin(), FItems.end(),
                         [](const TItem& A, const TItem& B) { return CompareText(A.S, B.S) < 0; });
    Changed();
}

std::string TStringList::CommaText() const
{
    std::string Result;
    for (std::size_t I = 0; I < FItems.size(); ++I)
    {
        if (I) Result += ',';
        Result += FItems[I].S;
    }
    return Result;
}

bool TStringList::operator==(const TStringList& Other) const
{
    // Compares strings exactly, case included, and object pointers by address, in order. The
    // sorting and duplicate settings and OnChange take no part.
    return FItems == Other.FItems;
}

} // namespace rtl
