/*
 * Implements a list of strings, each paired with an untyped pointer that is stored and compared
 * but never freed here. Everything works on one vector of pairs, kept in case-insensitive order
 * while the sorted flag is set. Adding and looking up in that state go through one binary search,
 * so they rely on the order being intact. Edits to the strings end by notifying the change
 * handler, after the vector is already in its new state.
 */
#include "platform/runtime/Lists.h"

#include "platform/runtime/SysUtils.h"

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
    if (this == &Other) return *this;
    FItems = Other.FItems;
    FSorted = Other.FSorted;
    FDuplicates = Other.FDuplicates;
    // OnChange is not copied: the target keeps its own handler, and that is the one told.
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

// Finds the leftmost match, or the place where S would be inserted. A match still moves Hi left,
// so in {"a", "B", "b", "c"} a search for "b" hits 1, then rejects 0 and ends with Index 1.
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
            Hi = Mid - 1;
            if (C == 0) Found = true;
        }
    }
    Index = Lo;
    return Found;
}

int TStringList::AddObject(std::string S, void* Object)
{
    // An unsorted list appends here and never consults FDuplicates.
    int Index = Count();
    if (FSorted)
    {
        if (Find(S, Index))
        {
            // The stored item keeps its own object; the one passed in is dropped and no change is
            // signalled.
            if (FDuplicates == TDuplicates::dupIgnore) return Index;
            if (FDuplicates == TDuplicates::dupError)
                throw EListError("String list does not allow duplicates");
        }
    }
    FItems.insert(FItems.begin() + Index, TItem{std::move(S), Object});
    Changed();
    return Index;
}

void TStringList::Insert(int Index, std::string S, void* Object)
{
    if (FSorted) throw EListError("Operation not allowed on sorted list");
    // Index equal to Count() is valid and appends.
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

void TStringList::Delete(int Index)
{
    if (Index < 0 || Index >= Count()) IndexError(Index);
    FItems.erase(FItems.begin() + Index);
    Changed();
}

void TStringList::Clear()
{
    if (FItems.empty()) return;
    FItems.clear();
    Changed();
}

int TStringList::IndexOf(std::string_view S) const
{
    if (FSorted)
    {
        int Index = 0;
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
    FSorted = Value;
    // Switching sorting off keeps the current order and signals nothing. Switching it on keeps
    // existing duplicates, whatever FDuplicates says.
    if (FSorted)
    {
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
    FItems.clear();
    std::size_t Start = 0;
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
        // CR LF counts as one break, so "a\r\n\nb" gives "a", "" and "b". A break at the very end
        // adds no empty item, which lets Text() output be read back with the same number of lines.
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
    // Compares strings case-sensitively, along with object pointers and order; the sorting and
    // duplicate settings don't count.
    return FItems == Other.FItems;
}

} // namespace rtl
