// The component writer: a root and its children as a form tree, with what a lossless read kept in its
// place, and as differences from the ancestor form when the root has one. It sends what it writes to a
// form output: straight into the text or binary layout, or into a tree.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <korvane/platform/components/FormOutput_p.h>
#include <korvane/platform/components/Properties.h>
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/components/Streaming_p.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace rtl
{

using namespace streaming;

namespace
{

bool SameValues(const std::vector<TValueItem>& A, const std::vector<TValueItem>& B)
{
    if (A.size() != B.size()) return false;
    for (std::size_t I = 0; I < A.size(); ++I)
    {
        const TValueItem& X = A[I];
        const TValueItem& Y = B[I];
        if (X.Type != Y.Type || X.PropName != Y.PropName || X.Int != Y.Int || X.Text != Y.Text ||
            std::memcmp(&X.Float, &Y.Float, sizeof X.Float) != 0)
            return false;
    }
    return true;
}

const TFormProperty* FindProperty(const std::vector<TFormProperty>& List, const std::string& Name)
{
    for (const TFormProperty& P : List)
        if (SameText(P.Name, Name)) return &P;
    return nullptr;
}

constexpr std::uint64_t HashStart = 14695981039346656037ull;
// Values are hashed a word at a time: every value a large form loads is hashed once.
inline void HashWord(std::uint64_t& H, std::uint64_t Word)
{
    H = (H ^ Word) * 0x9E3779B97F4A7C15ull;
    H ^= H >> 29;
}

// Text after its length, so that texts one after another hash apart wherever one ends.
void HashWords(std::uint64_t& H, std::string_view Text)
{
    HashWord(H, Text.size());
    std::size_t I = 0;
    for (; I + 8 <= Text.size(); I += 8)
    {
        std::uint64_t Word = 0;
        std::memcpy(&Word, Text.data() + I, 8);
        HashWord(H, Word);
    }
    if (I < Text.size())
    {
        std::uint64_t Word = 0;
        for (std::size_t K = I; K < Text.size(); ++K)
            Word |= std::uint64_t(static_cast<unsigned char>(Text[K])) << (8 * (K - I));
        HashWord(H, Word);
    }
}

void HashItem(std::uint64_t& H, TValueType Type, bool PropName, std::int64_t Int, double Float,
              std::string_view Text)
{
    std::uint64_t Bits = 0;
    std::memcpy(&Bits, &Float, sizeof Bits);
    HashWord(H, static_cast<std::uint64_t>(Type) | std::uint64_t(PropName) << 8);
    HashWord(H, static_cast<std::uint64_t>(Int));
    HashWord(H, Bits);
    HashWords(H, Text);
}

// What a value writes as: two values hash alike when they write alike. Never 0, which stands for none.
std::uint64_t ValueHash(const std::vector<TValueItem>& Values)
{
    std::uint64_t H = HashStart;
    for (const TValueItem& V : Values)
        HashItem(H, V.Type, V.PropName, V.Int, V.Float, V.Text);
    return H ? H : 1;
}

// The hash of each property the writer sends, as ValueHash hashes the values a tree of it would hold,
// without building one (unless Tree asks for it too): the values a component's snapshot cannot hash from
// a getter (lists, references, defined properties).
class THashOutput final : public TFormOutput
{
  public:
    THashOutput(std::vector<std::uint64_t>& Names, std::vector<std::uint64_t>& Hashes, TTreeOutput* Tree)
        : FNames(Names), FHashes(Hashes), FTree(Tree)
    {
    }

    void BeginObject(TFormObjectKind Kind, std::string_view Name, std::string_view ClassName,
                     int Position) override
    {
        if (FTree) FTree->BeginObject(Kind, Name, ClassName, Position);
    }
    void EndObject() override
    {
        if (FTree) FTree->EndObject();
    }
    void BeginProperty(std::string_view Name) override;
    void BeginKeyedProperty(std::string_view Name, std::uint64_t NameKey) override
    {
        FNames.push_back(NameKey);
        FHash = HashStart;
        if (FTree) FTree->BeginProperty(Name);
    }
    void EndProperty() override
    {
        FHashes.push_back(FHash ? FHash : 1);
        if (FTree) FTree->EndProperty();
    }
    void Integer(std::int64_t Value) override
    {
        Item(IntegerType(Value), false, Value);
        if (FTree) FTree->Integer(Value);
    }
    void Float(TValueType Type, double Value) override
    {
        if (Type == TValueType::vaCurrency) return Currency(std::llround(Value * 10000));
        Item(Type, false, 0, Value);
        if (FTree) FTree->Float(Type, Value);
    }
    void Currency(std::int64_t Units) override
    {
        Item(TValueType::vaCurrency, false, Units, CurrencyFloat(Units));
        if (FTree) FTree->Currency(Units);
    }
    void String(std::string_view Value) override
    {
        Item(TValueType::vaString, false, 0, 0, Value);
        if (FTree) FTree->String(Value);
    }
    void Ident(std::string_view Value) override
    {
        Item(TValueType::vaIdent, false, 0, 0, Value);
        if (FTree) FTree->Ident(Value);
    }
    void Constant(TValueType Type) override
    {
        Item(Type);
        if (FTree) FTree->Constant(Type);
    }
    void Binary(std::string_view Bytes) override
    {
        Item(TValueType::vaBinary, false, 0, 0, Bytes);
        if (FTree) FTree->Binary(Bytes);
    }
    void ListBegin() override
    {
        Item(TValueType::vaList);
        if (FTree) FTree->ListBegin();
    }
    void ListEnd() override
    {
        Item(TValueType::vaNull);
        if (FTree) FTree->ListEnd();
    }
    void SetBegin() override
    {
        Item(TValueType::vaSet);
        if (FTree) FTree->SetBegin();
    }
    void SetElement(std::string_view Name) override
    {
        Item(TValueType::vaIdent, false, 0, 0, Name);
        if (FTree) FTree->SetElement(Name);
    }
    void SetEnd() override
    {
        Item(TValueType::vaNull);
        if (FTree) FTree->SetEnd();
    }
    void CollectionBegin() override
    {
        Item(TValueType::vaCollection);
        if (FTree) FTree->CollectionBegin();
    }
    void ItemBegin(const std::int64_t* Order) override
    {
        if (Order) Item(IntegerType(*Order), false, *Order);
        Item(TValueType::vaList);
        if (FTree) FTree->ItemBegin(Order);
    }
    void PropName(std::string_view Name) override
    {
        Item(TValueType::vaString, true, 0, 0, Name);
        if (FTree) FTree->PropName(Name);
    }
    void ItemEnd() override
    {
        Item(TValueType::vaNull);
        if (FTree) FTree->ItemEnd();
    }
    void CollectionEnd() override
    {
        Item(TValueType::vaNull);
        if (FTree) FTree->CollectionEnd();
    }

  private:
    void Item(TValueType Type, bool IsName = false, std::int64_t Int = 0, double Float = 0,
              std::string_view Text = {})
    {
        HashItem(FHash, Type, IsName, Int, Float, Text);
    }

    std::vector<std::uint64_t>& FNames;
    std::vector<std::uint64_t>& FHashes;
    TTreeOutput* FTree;
    std::uint64_t FHash = HashStart;
};

// The name of a written property ignoring ASCII case, as the reader finds it; a word at a time, the
// lower-case letters of each word found at once.
std::uint64_t NameHash(std::string_view Name)
{
    constexpr std::uint64_t Ones = 0x0101010101010101ull;
    constexpr std::uint64_t High = 0x8080808080808080ull;
    std::uint64_t H = HashStart;
    HashWord(H, Name.size());
    for (std::size_t I = 0; I < Name.size(); I += 8)
    {
        std::uint64_t Word = 0;
        if (I + 8 <= Name.size())
            std::memcpy(&Word, Name.data() + I, 8);
        else
            for (std::size_t K = I; K < Name.size(); ++K)
                Word |= std::uint64_t(static_cast<unsigned char>(Name[K])) << (8 * (K - I));
        const std::uint64_t Low7 = Word & ~High;
        const std::uint64_t Lower =
            (Low7 + Ones * (0x80 - 'a')) & ~(Low7 + Ones * (0x80 - 'z' - 1)) & ~Word & High;
        HashWord(H, Word ^ (Lower >> 2));
    }
    return H;
}

// A cheap first look at whether a name may be one of a few: a bit of 64 for it, as its hash chooses.
std::uint64_t NameMark(std::string_view Name)
{
    return streaming::ReadNameMarkOf(NameHash(Name));
}

void THashOutput::BeginProperty(std::string_view Name)
{
    FNames.push_back(NameHash(Name));
    FHash = HashStart;
    if (FTree) FTree->BeginProperty(Name);
}

} // namespace

std::uint64_t streaming::ReadNameHash(std::string_view Name)
{
    return NameHash(Name);
}

std::uint64_t streaming::ReadNameMark(std::string_view Name)
{
    return NameMark(Name);
}

std::uint64_t streaming::ReadValueHash(const std::vector<TValueItem>& Values)
{
    return ValueHash(Values);
}

class TFormWriter
{
  public:
    TFormWriter(TComponent& Root, TFormOutput& Out) : FRoot(Root), FOut(&Out)
    {
        FWriter.FRoot = &Root;
        FWriter.FOut = &Out;
        const TStreamedData* S = Root.Streamed();
        FAncestorRoot = S && S->Rare ? S->Rare->Ancestor.get() : nullptr;
    }

    void Write() { WriteComponent(FRoot, FAncestorRoot, 0); }

    // Once a lossless read is done: how each component read writes, for telling later what the user
    // changed.
    void Snapshot() { Snapshot(FRoot, FAncestorRoot, 0); }

  private:
    // Sends what is written meanwhile to another output: an ancestor's differences are worked out on trees.
    class TRedirect
    {
      public:
        TRedirect(TFormWriter& W, TFormOutput& To) : FW(W), FOld(W.FOut) { FW.FOut = FW.FWriter.FOut = &To; }
        ~TRedirect() { FW.FOut = FW.FWriter.FOut = FOld; }
        TRedirect(const TRedirect&) = delete;
        TRedirect& operator=(const TRedirect&) = delete;

      private:
        TFormWriter& FW;
        TFormOutput* FOld;
    };

    void WriteComponent(TComponent& C, TComponent* Ancestor, int Depth)
    {
        if (Depth > MaxObjectDepth) throw EWriteError("Components nested too deeply");
        const TStreamedData* S = C.Streamed();
        TFormObjectKind Kind = S ? S->Kind : TFormObjectKind::okObject;
        if (Ancestor)
            Kind = TFormObjectKind::okInherited;
        else if (FAncestorRoot && Kind == TFormObjectKind::okInherited && !(S && S->AsRead))
            Kind = TFormObjectKind::okObject; // new in the descendant
        const std::string ClassName = S && !S->ClassName.empty() ? S->ClassName.str() : C.ClassType().Name;
        const int Position = S ? S->Position : -1;
        const std::string_view Header = ReadHere(C) ? SourceLines(S->HeaderBegin, S->HeaderSize) : "";
        if (!Header.empty() && HeaderHash(Kind, C.Name(), ClassName, Position) == S->HeaderLoaded)
            FOut->VerbatimHeader(Kind, C.Name(), ClassName, Position, Header);
        else
            FOut->BeginObject(Kind, C.Name(), ClassName, Position);
        if (ReadHere(C))
            AsReadProperties(C, *S, Ancestor);
        else if (Ancestor)
            Differences(C, *Ancestor);
        else if (&C != &FRoot && S && S->Rare && S->Rare->Ancestor)
            Differences(C, *S->Rare->Ancestor); // a frame read from its file: what the form changes in it
        else
            Properties(C, false);
        std::vector<TComponent*> Kids = Children(C);
        const std::vector<TStreamedData::TKeptObject>* Kept = S && S->Rare ? &S->Rare->Children : nullptr;
        std::vector<bool> Done(Kept ? Kept->size() : 0, false);
        auto KeptAfter = [&](const std::string& Name)
        {
            for (std::size_t I = 0; I < Done.size(); ++I)
                if (!Done[I] && SameText((*Kept)[I].After, Name))
                {
                    if (!(*Kept)[I].FromAncestor) KeptObject((*Kept)[I].Object);
                    Done[I] = true;
                }
        };
        KeptAfter("");
        for (TComponent* Kid : Kids)
        {
            TComponent* KidAncestor = AncestorOf(*Kid);
            if (KidAncestor)
            {
                // An inherited object without differences is left to the ancestor.
                TTreeOutput Child;
                {
                    TRedirect To(*this, Child);
                    WriteComponent(*Kid, KidAncestor, Depth + 1);
                }
                if (!Child.Root.Properties.empty() || !Child.Root.Children.empty()) FOut->Object(Child.Root);
            }
            else
                WriteComponent(*Kid, nullptr, Depth + 1);
            if (!Kid->Name().empty()) KeptAfter(Kid->Name());
        }
        for (std::size_t I = 0; I < Done.size(); ++I)
            if (!Done[I] && !(*Kept)[I].FromAncestor) KeptObject((*Kept)[I].Object);
        FOut->EndObject();
    }

    // An object kept whole as read, with the lines of the file it was read from where it has them (a
    // layout other than the writer's, as another tool's indentation).
    void KeptObject(const TFormObject& O)
    {
        const TStreamedData* RootData = FRoot.Streamed();
        if (!RootData || !RootData->Rare || !RootData->Rare->Source || O.Size == 0)
        {
            FOut->Object(O);
            return;
        }
        FOut->VerbatimHeader(O.Kind, O.Name, O.ClassName, O.Position, SourceLines(O.Begin, O.Size));
        for (const TFormProperty& P : O.Properties)
            if (P.Size > 0)
                FOut->Verbatim(&P, SourceLines(P.Begin, P.Size));
            else
                FOut->Property(P);
        for (const TFormObject& Child : O.Children)
            KeptObject(Child);
        FOut->EndObject();
    }

    // The children in the writer's order; those read in the order read, in the places read ones take.
    std::vector<TComponent*> Children(TComponent& C)
    {
        std::vector<TComponent*> Kids; // a leaf has none: nothing allocated
        C.GetChildren([&](TComponent* Kid) { Kids.push_back(Kid); }, ChildRoot(C));
        if (Kids.size() < 2 || !ReadHere(C)) return Kids;
        auto WasRead = [](const TComponent* K) { return K->Streamed() && K->Streamed()->WasRead; };
        std::vector<TComponent*> Read;
        for (TComponent* K : Kids)
            if (WasRead(K)) Read.push_back(K);
        std::stable_sort(Read.begin(), Read.end(),
                         [](const TComponent* A, const TComponent* B)
                         { return A->Streamed()->ReadOrder < B->Streamed()->ReadOrder; });
        std::size_t Next = 0;
        for (TComponent*& K : Kids)
            if (WasRead(K)) K = Read[Next++];
        return Kids;
    }

    // Whose components a component's children are: an inline frame's own, and in it the frame's; else the
    // root's.
    TComponent* ChildRoot(TComponent& C) const
    {
        auto Inline = [this](TComponent* X)
        { return X && X != &FRoot && X->Streamed() && X->Streamed()->Kind == TFormObjectKind::okInline; };
        if (Inline(&C)) return &C;
        if (Inline(C.Owner())) return C.Owner();
        return &FRoot;
    }

    // A frame's own component: the ancestor form has none of its names.
    bool InFrame(const TComponent& C) const { return C.Owner() && C.Owner() != &FRoot; }

    // What a component is written as differences from: its frame's in a frame read from its file (the
    // frame as the ancestor form has it, else the frame read alone), else the ancestor form's.
    TComponent* AncestorOf(const TComponent& C) const
    {
        if (C.Name().empty()) return nullptr;
        TComponent* Owner = C.Owner();
        if (Owner && Owner != &FRoot && Owner->Streamed() && Owner->Streamed()->Rare &&
            Owner->Streamed()->Rare->Ancestor)
        {
            TComponent* Frame = AncestorOf(*Owner);
            return (Frame ? Frame : Owner->Streamed()->Rare->Ancestor.get())->FindComponent(C.Name());
        }
        return FAncestorRoot && !InFrame(C) ? FAncestorRoot->FindComponent(C.Name()) : nullptr;
    }

    // Read from the root's text form: written back as read. Written through another root (a validator's
    // lines alone), it is written as the model writes it.
    bool ReadHere(const TComponent& C) const
    {
        const TStreamedData* S = C.Streamed();
        const TStreamedData* RootData = FRoot.Streamed();
        return S && S->WasRead && RootData && RootData->Rare && RootData->Rare->Source;
    }

    std::string_view SourceLines(std::uint32_t Begin, std::uint32_t Size) const
    {
        const TStreamedData* RootData = FRoot.Streamed();
        const std::string* Source =
            RootData && RootData->Rare && RootData->Rare->Source ? RootData->Rare->Source.get() : nullptr;
        if (!Source || Size == 0 || std::size_t(Begin) + Size > Source->size()) return {};
        return std::string_view(*Source).substr(Begin, Size);
    }

    static std::uint64_t HeaderHash(TFormObjectKind Kind, std::string_view Name, std::string_view ClassName,
                                    int Position)
    {
        // Only ever compared with a hash made here: a word at a time, as values are.
        std::uint64_t H = HashStart;
        HashWord(H, static_cast<std::uint64_t>(Kind) | std::uint64_t(static_cast<std::uint32_t>(Position))
                                                           << 8);
        HashWords(H, Name);
        HashWords(H, ClassName);
        return H;
    }

    // The kind the writer writes a component with (with Ancestor: the one of the ancestor form).
    TFormObjectKind KindOf(const TComponent& C, const TComponent* Ancestor) const
    {
        const TStreamedData* S = C.Streamed();
        TFormObjectKind Kind = S ? S->Kind : TFormObjectKind::okObject;
        if (Ancestor)
            Kind = TFormObjectKind::okInherited;
        else if (FAncestorRoot && Kind == TFormObjectKind::okInherited && !(S && S->AsRead))
            Kind = TFormObjectKind::okObject;
        return Kind;
    }

    void Snapshot(TComponent& C, TComponent* Ancestor, int Depth)
    {
        if (Depth > MaxObjectDepth) return;
        TStreamedData* S = C.Streamed();
        if (S && S->WasRead)
            S->HeaderLoaded =
                HeaderHash(KindOf(C, Ancestor), C.Name(),
                           !S->ClassName.empty() ? S->ClassName.str() : std::string_view(C.ClassType().Name),
                           S->Position);
        if (S && S->WasRead) try
            {
                Snapshot(C, *S, Ancestor);
            }
            catch (const EWriteError&)
            {
                // What the model cannot write now is written as the model writes it later.
                S->WasRead = false;
                S->Read.clear();
            }
        // Each child on its own: in the order the model keeps them, not sorted as written.
        std::vector<TComponent*> Kids;
        C.GetChildren([&](TComponent* Kid) { Kids.push_back(Kid); }, ChildRoot(C));
        for (TComponent* Kid : Kids)
            Snapshot(*Kid, AncestorOf(*Kid), Depth + 1);
    }

    void Snapshot(TComponent& C, TStreamedData& Data, TComponent* Ancestor)
    {
        TStreamedData* S = &Data;
        std::vector<char>& KeptRead = FKeptRead;
        KeptRead.assign(S->Properties.size(), false);
        for (TStreamedData::TReadProperty& R : S->Read)
            if (R.Kept() >= 0 && static_cast<std::size_t>(R.Kept()) < S->Properties.size())
            {
                TStreamedData::TKeptProperty& K = S->Properties[static_cast<std::size_t>(R.Kept())];
                K.Loaded = ValueHash(K.Property.Values);
                KeptRead[static_cast<std::size_t>(R.Kept())] = true;
            }
        // Kept from an ancestor form: as an unread value of the model, written only once changed.
        for (std::size_t K = 0; K < KeptRead.size(); ++K)
            if (!KeptRead[K])
            {
                S->Read.emplace_back().SetKept(K);
                S->Properties[K].Loaded = ValueHash(S->Properties[K].Property.Values);
            }
        if (!S->AsRead)
        {
            const TCurrent& Now = Current(C, Ancestor, false, S);
            std::vector<char>& Matched = FMatched;
            Matched.assign(Now.Size(), false);
            // Kept as read while the model holds a value of that name (an identifier it does not know):
            // the model's value then, so that the kept one is written until the model's value changes.
            std::vector<TStreamedData::TReadProperty> Held;
            for (const TStreamedData::TReadProperty& R : S->Read)
                if (const int J = R.Kept() >= 0 && R.Size > 0 ? Now.Find(R.Name) : -1; J >= 0)
                {
                    Held.push_back({R.Name, Now.Hashes[static_cast<std::size_t>(J)], 0, 0});
                    Matched[static_cast<std::size_t>(J)] = true;
                }
            for (TStreamedData::TReadProperty& R : S->Read)
            {
                if (R.Kept() >= 0) continue;
                const int J = Now.Find(R.Name);
                R.Loaded = J >= 0 ? Now.Hashes[static_cast<std::size_t>(J)] : 0;
                if (J >= 0) Matched[static_cast<std::size_t>(J)] = true;
            }
            S->Read.insert(S->Read.end(), Held.begin(), Held.end());
            // What the model would write that the file did not hold: not added unless the user sets it.
            std::size_t Added = 0;
            for (std::size_t J = 0; J < Now.Size(); ++J)
                Added += !Matched[J] && Now.Wanted[J];
            S->Read.reserve(S->Read.size() + Added); // held as long as the form: no room to grow
            for (std::size_t J = 0; J < Now.Size(); ++J)
                if (!Matched[J] && Now.Wanted[J])
                {
                    TStreamedData::TReadProperty& R = S->Read.emplace_back();
                    R.Name = Now.Names[J];
                    R.Loaded = Now.Hashes[J];
                }
        }
        S->Read.shrink_to_fit();
    }

    // A class's properties as Current walks them, made once a writer: each with the name it is written
    // with (dotted in a nested object, .Strings after a list) and that name's hash and mark, so that a
    // property neither read nor stored is passed over without a name made.
    struct THashPlan
    {
        struct TEntry
        {
            const TPropInfo* Info = nullptr;
            std::uint64_t Key = 0;
            std::uint64_t Mark = 0;
            // What the walk looks at first, beside the rest: most properties end there.
            TPropKind Kind = TPropKind::pkString;
            bool Keyed = false;  // Key is the table's own (TPropInfo::NameKey)
            bool Stored = false; // a stored function
            bool HasDefault = false;
            bool Checked = false; // Name is one the text layout can write
            std::int64_t Default = 0;
            THashPlan* Object = nullptr; // a nested object: the plan of the object's class last met
            std::string Name;            // a nested object: the prefix of its properties
        };
        const TPropertyTable* Table = nullptr;
        std::string Prefix;
        std::vector<TEntry> Entries;
    };

    THashPlan& PlanOf(const TPropertyTable& Table, std::string_view Prefix)
    {
        if (FLastPlan && FLastPlan->Table == &Table && FLastPlan->Prefix == Prefix) return *FLastPlan;
        for (const std::unique_ptr<THashPlan>& Plan : FPlans)
            if (Plan->Table == &Table && Plan->Prefix == Prefix) return *(FLastPlan = Plan.get());
        auto Plan = std::make_unique<THashPlan>();
        Plan->Table = &Table;
        Plan->Prefix = Prefix;
        Plan->Entries.reserve(static_cast<std::size_t>(Table.Count()));
        for (const TPropInfo& P : Table)
        {
            THashPlan::TEntry& E = Plan->Entries.emplace_back();
            E.Info = &P;
            E.Kind = P.Kind;
            E.Stored = static_cast<bool>(P.StoredFn);
            E.HasDefault = P.Default.has_value();
            E.Default = P.Default.value_or(0);
            E.Name.assign(Prefix).append(P.Name);
            if (P.Kind == TPropKind::pkObject)
            {
                E.Name += '.';
                continue;
            }
            if (P.Kind == TPropKind::pkStrings) E.Name += ".Strings";
            E.Keyed = Prefix.empty() && P.Kind != TPropKind::pkStrings;
            E.Key = E.Keyed ? P.NameKey : NameHash(E.Name);
            E.Mark = E.Keyed ? P.NameBit : NameMark(E.Name);
            E.Checked = WritableName(E.Name);
        }
        FPlans.push_back(std::move(Plan));
        return *(FLastPlan = FPlans.back().get());
    }

    // A value's hash as its getter returns it: two values hash alike when they write alike (an integer
    // or an enumeration by its ordinal, a set by the elements it has names for, a float by its bits, a
    // string by its bytes), without the value sent through an output.
    static void HashText(std::uint64_t& H, TPropKind Kind, std::string_view Text)
    {
        HashWord(H, static_cast<std::uint64_t>(Kind));
        HashWords(H, Text);
    }

    // Of a component read (else Marks is all ones), a property that it did not read: most are told by
    // their mark alone.
    bool Unread(std::uint64_t Marks, const THashPlan::TEntry& E) const
    {
        return !(Marks & E.Mark) || (FOnlyRead && !ReadKey(*FOnlyRead, E.Key));
    }

    // Current's walk over the properties of Object: those WriteProperties writes with All and no slots,
    // in its order, each with its hash and whether the model stores it. Of a component read, one that it
    // neither read nor stores is left out. Values with a getter of their own are hashed from it, the rest
    // (lists, references, defined properties) as sent to the hashing output; with FHashTree each value goes
    // into that tree as well.
    void HashProperties(TPersistent& Object, THashPlan& Plan)
    {
        const std::uint64_t Marks = FOnlyRead ? FOnlyRead->ReadMarks : ~std::uint64_t(0);
        for (THashPlan::TEntry& E : Plan.Entries)
        {
            const TPropInfo& P = *E.Info;
            if (E.Stored && !P.StoredFn(Object)) continue;
            std::int64_t Ordinal = 0;
            std::uint64_t Hash = HashStart;
            bool Wanted = true;
            switch (E.Kind)
            {
            case TPropKind::pkObject:
            {
                TPersistent& Inner = P.GetObject(Object);
                const TPropertyTable& Table = Inner.Properties();
                if (!E.Object || E.Object->Table != &Table) E.Object = &PlanOf(Table, E.Name);
                HashProperties(Inner, *E.Object);
                continue;
            }
            case TPropKind::pkInteger:
            case TPropKind::pkBoolean:
            case TPropKind::pkEnum:
            case TPropKind::pkSet:
            {
                Ordinal = P.GetOrdinal(Object);
                Wanted = !E.HasDefault || Ordinal != E.Default;
                if (!Wanted && Unread(Marks, E)) continue;
                std::int64_t Written = Ordinal;
                if (P.Kind == TPropKind::pkSet && P.EnumNames.size() < 64)
                    Written &= (std::int64_t(1) << P.EnumNames.size()) - 1; // the elements with names
                HashWord(Hash, static_cast<std::uint64_t>(P.Kind));
                HashWord(Hash, static_cast<std::uint64_t>(Written));
                break;
            }
            case TPropKind::pkString:
            {
                std::string Copy;
                const std::string* Value = P.StringRef(Object);
                if (!Value) Value = &(Copy = P.GetString(Object));
                Wanted = !Value->empty();
                if (!Wanted && Unread(Marks, E)) continue;
                HashText(Hash, P.Kind, *Value);
                break;
            }
            case TPropKind::pkFloat:
            {
                const double Value = P.GetFloat(Object);
                if (!std::isfinite(Value))
                    throw EWriteError("Cannot write the float value " + std::to_string(Value));
                Wanted = Value != 0.0 || std::signbit(Value);
                if (!Wanted && Unread(Marks, E)) continue;
                std::uint64_t Bits = 0;
                std::memcpy(&Bits, &Value, sizeof Bits);
                HashWord(Hash, static_cast<std::uint64_t>(P.Kind));
                HashWord(Hash, Bits);
                break;
            }
            case TPropKind::pkEvent:
            {
                const std::string& Method = P.GetMethodName(Object);
                if (Method.empty()) continue;
                Wanted = P.EventAssigned(Object);
                if (!Wanted && Unread(Marks, E)) continue;
                // Written as an identifier, where these three are the constants.
                if (SameText(Method, "True") || SameText(Method, "False") || SameText(Method, "nil"))
                    HashText(Hash, P.Kind, LowerCase(Method));
                else
                    HashText(Hash, P.Kind, Method);
                break;
            }
            case TPropKind::pkComponent:
            case TPropKind::pkStrings:
            {
                // Sent through the hashing output, as they are written.
                if (P.Kind == TPropKind::pkComponent)
                {
                    const TComponent* Target = P.GetComponent(Object);
                    if (!Target || Target->Name().empty()) continue;
                }
                else if (Wanted = P.IsStored(Object); !Wanted && Unread(Marks, E))
                    continue;
                if (E.Keyed)
                    FOut->BeginKeyedProperty(E.Name, E.Key);
                else
                    FOut->BeginProperty(E.Name);
                FWriter.FInProperty = true;
                FWriter.FOpen.clear();
                WriteValue(Object, P, Ordinal);
                FWriter.FInProperty = false;
                FOut->EndProperty();
                FNow.Wanted.push_back(Wanted);
                continue;
            }
            }
            FNow.Names.push_back(E.Key);
            FNow.Hashes.push_back(Hash ? Hash : 1);
            FNow.Wanted.push_back(Wanted);
            if (!FHashTree) continue;
            TRedirect To(*this, *FHashTree);
            FHashTree->BeginProperty(E.Name);
            FWriter.FInProperty = true;
            FWriter.FOpen.clear();
            WriteValue(Object, P, Ordinal);
            FWriter.FInProperty = false;
            FHashTree->EndProperty();
        }
        FWriter.FPrefix = Plan.Prefix;
        FWriter.FDefining = true;
        Object.DefineProperties(FWriter);
        FWriter.FPrefix.clear();
        FWriter.FDefining = false;
    }

    // What the model writes of a component now: every property with a value, whether it would be written
    // (stored, or with an ancestor: differing from it), the hash of each name and value; the properties
    // themselves only when Full (a lossless read mostly writes lines as read, needing hashes alone).
    struct TCurrent
    {
        std::vector<TFormProperty> Properties; // when Full
        std::vector<bool> Wanted;
        std::vector<std::uint64_t> Names;
        std::vector<std::uint64_t> Hashes;
        bool Full = false;
        std::size_t Size() const { return Hashes.size(); }
        int Find(std::uint64_t Name) const
        {
            for (std::size_t J = 0; J < Names.size(); ++J)
                if (Names[J] == Name) return static_cast<int>(J);
            return -1;
        }
    };
    // One at a time: each component's is done with before the next one's is made.
    // Of a component read (Read), the properties that it neither read nor would write are left out: they
    // change nothing in how it writes back.
    TCurrent& Current(TComponent& C, TComponent* Ancestor, bool Full, const TStreamedData* Read)
    {
        TCurrent& Now = FNow;
        Now.Wanted.clear();
        Now.Names.clear();
        Now.Hashes.clear();
        Now.Properties.clear();
        Now.Full = Full || Ancestor;
        {
            std::optional<TTreeOutput> List; // made only when full
            if (Now.Full) List.emplace();
            THashOutput Hashed(Now.Names, Now.Hashes, List ? &*List : nullptr);
            TRedirect To(*this, Hashed);
            FWriter.FStoredOut = &Now.Wanted;
            FOnlyRead = Read && !Ancestor ? Read : nullptr;
            FHashTree = List ? &*List : nullptr;
            try
            {
                HashProperties(C, PlanOf(C.Properties(), {}));
            }
            catch (...)
            {
                FWriter.FStoredOut = nullptr;
                FOnlyRead = nullptr;
                FHashTree = nullptr;
                throw;
            }
            FWriter.FStoredOut = nullptr;
            FOnlyRead = nullptr;
            FHashTree = nullptr;
            if (List) Now.Properties = std::move(List->Properties);
        }
        if (Now.Wanted.size() != Now.Size() || (Now.Full && Now.Properties.size() != Now.Size()))
            throw EWriteError("A component's properties do not write alike twice");
        if (Ancestor)
        {
            const std::vector<TFormProperty> Theirs = Collect(*Ancestor, false);
            for (std::size_t J = 0; J < Now.Properties.size(); ++J)
                if (const TFormProperty* A = FindProperty(Theirs, Now.Properties[J].Name))
                    Now.Wanted[J] = !SameValues(A->Values, Now.Properties[J].Values);
        }
        return Now;
    }

    // A component that was read: what it read in the order read, each as read while its value writes as
    // it did once loaded, else as the model writes it now (or not at all when the model no longer stores
    // it); then, in their places, what the user set that was not read.
    void AsReadProperties(TComponent& C, const TStreamedData& S, TComponent* Ancestor)
    {
        auto Lines = [&](const TStreamedData::TReadProperty& R)
        { return SourceLines(R.LinesBegin(), R.Size); };
        std::vector<bool> KeptDone(S.Properties.size(), false);
        auto WriteKept = [&](std::size_t K, std::string_view Text)
        {
            KeptDone[K] = true;
            const TFormProperty& P = S.Properties[K].Property;
            if (ValueHash(P.Values) != S.Properties[K].Loaded)
                FOut->Property(P);
            else if (!Text.empty())
                FOut->Verbatim(&P, Text); // else from an ancestor form, unchanged
        };
        if (S.AsRead)
        {
            for (const TStreamedData::TReadProperty& R : S.Read)
                if (R.Kept() >= 0 && static_cast<std::size_t>(R.Kept()) < S.Properties.size())
                    WriteKept(static_cast<std::size_t>(R.Kept()), Lines(R));
        }
        else
        {
            TCurrent& Now = Current(C, Ancestor, false, &S);
            const std::size_t N = Now.Size();
            // The model's property J, made when one is written from the model: again, in full.
            auto Model = [&](std::size_t J) -> const TFormProperty&
            {
                if (!Now.Full)
                {
                    Current(C, Ancestor, true, &S);
                    if (Now.Size() != N)
                        throw EWriteError("A component's properties do not write alike twice");
                }
                return Now.Properties[J];
            };
            // Each property now matched with what was read: the record read of it, -1 for none.
            std::vector<int>& ReadAs = FReadAs; // kept from component to component, as the others
            ReadAs.assign(N, -1);
            for (std::size_t I = 0; I < S.Read.size(); ++I)
            {
                const auto& R = S.Read[I];
                if (R.Kept() >= 0 && R.Size == 0) continue;
                const int J = Now.Find(R.Name);
                if (J < 0 || ReadAs[static_cast<std::size_t>(J)] >= 0) continue;
                ReadAs[static_cast<std::size_t>(J)] = static_cast<int>(I);
            }
            // Set since: after the property before it in the model's order that was read, else first.
            std::vector<std::pair<std::size_t, std::size_t>>& After = FAfter; // slot and property, by slot
            After.clear();
            int Anchor = -1;
            for (std::size_t J = 0; J < N; ++J)
            {
                const int I = ReadAs[J];
                if (I >= 0 && S.Read[static_cast<std::size_t>(I)].Size > 0)
                {
                    Anchor = I;
                    continue;
                }
                if (!Now.Wanted[J]) continue;
                if (I >= 0 && S.Read[static_cast<std::size_t>(I)].Loaded == Now.Hashes[J]) continue;
                // Past what was kept after the anchor.
                auto Slot = static_cast<std::size_t>(Anchor + 1);
                while (Slot < S.Read.size() && S.Read[Slot].Kept() >= 0 && Now.Find(S.Read[Slot].Name) < 0)
                    ++Slot;
                After.emplace_back(Slot, J);
            }
            std::stable_sort(After.begin(), After.end(),
                             [](const auto& A, const auto& B) { return A.first < B.first; });
            std::size_t NextNew = 0;
            auto WriteNew = [&](std::size_t Slot)
            {
                for (; NextNew < After.size() && After[NextNew].first == Slot; ++NextNew)
                    FOut->Property(Model(After[NextNew].second));
            };
            WriteNew(0);
            for (std::size_t I = 0; I < S.Read.size(); ++I)
            {
                const auto& R = S.Read[I];
                const int InModel = R.Size > 0 ? Now.Find(R.Name) : -1;
                const std::uint64_t ModelHash =
                    InModel >= 0 ? Now.Hashes[static_cast<std::size_t>(InModel)] : 0;
                const std::int32_t Kept = R.Kept();
                // The model's hashes are not of values as written: the kept value is compared with the
                // model's in full.
                if (Kept >= 0 && InModel >= 0 && !HeldSince(S, R.Name, ModelHash) &&
                    (static_cast<std::size_t>(Kept) >= S.Properties.size() ||
                     ValueHash(S.Properties[static_cast<std::size_t>(Kept)].Property.Values) !=
                         ValueHash(Model(static_cast<std::size_t>(InModel)).Values)))
                {
                    // Kept as read, and the model holds another value now (a reference set, an identifier
                    // changed): the model's value wins.
                    if (static_cast<std::size_t>(Kept) < KeptDone.size())
                        KeptDone[static_cast<std::size_t>(Kept)] = true;
                    FOut->Property(Model(static_cast<std::size_t>(InModel)));
                }
                else if (Kept >= 0 && static_cast<std::size_t>(Kept) < S.Properties.size())
                    WriteKept(static_cast<std::size_t>(Kept), Lines(R));
                else if (Kept < 0 && R.Size > 0)
                {
                    const int J = Now.Find(R.Name);
                    const std::size_t At = static_cast<std::size_t>(J);
                    const std::string_view Text = Lines(R);
                    if ((J >= 0 ? Now.Hashes[At] : 0) == R.Loaded && !Text.empty())
                        FOut->Verbatim(J >= 0 && !FOut->WritesLines() ? &Model(At) : nullptr, Text);
                    else if (J >= 0 && Now.Wanted[At])
                        FOut->Property(Model(At));
                }
                WriteNew(I + 1);
            }
        }
        // Kept since the read, by a tool: after the rest.
        for (std::size_t K = 0; K < KeptDone.size(); ++K)
            if (!KeptDone[K]) FOut->Property(S.Properties[K].Property);
    }

    // The model holds the value it held when a property kept as read of that name was loaded.
    static bool HeldSince(const TStreamedData& S, std::uint64_t Name, std::uint64_t Hash)
    {
        for (const TStreamedData::TReadProperty& R : S.Read)
            if (R.Kept() < 0 && R.Size == 0 && R.Name == Name) return R.Loaded == Hash;
        return false;
    }

    std::vector<TFormProperty> Collect(TComponent& C, bool All)
    {
        TTreeOutput List;
        TRedirect To(*this, List);
        Properties(C, All);
        return std::move(List.Properties);
    }

    // With an ancestor: what differs from it, each property that differs written whatever its default.
    void Differences(TComponent& C, TComponent& Ancestor)
    {
        const std::vector<TFormProperty> All = Collect(C, true);
        const std::vector<TFormProperty> Stored = Collect(C, false);
        const std::vector<TFormProperty> Theirs = Collect(Ancestor, false);
        for (const TFormProperty& P : All)
        {
            const TFormProperty* A = FindProperty(Theirs, P.Name);
            if (A ? !SameValues(A->Values, P.Values) : FindProperty(Stored, P.Name) != nullptr)
                FOut->Property(P);
        }
    }

    using TSlot = std::function<void(const std::string& Name, bool Written)>;

    // The properties of a component in the writer's order, kept ones in their place. All: every published
    // property whatever its default (for comparing with an ancestor).
    void Properties(TComponent& C, bool All)
    {
        const TLookup Lookup(*this, C);
        const TStreamedData* S = C.Streamed();
        if (S && S->AsRead)
        {
            for (const auto& K : S->Properties)
                FOut->Property(K.Property);
            return;
        }
        // Without kept properties there is nothing to place: no call a property.
        if (!S || S->Properties.empty())
        {
            if (All)
                WriteProperties(C, "", All, nullptr);
            else
                WriteStored(C, PlanOf(C.Properties(), {}));
            return;
        }
        std::vector<bool> Done(S->Properties.size(), false);
        // After the property Name (written or not): a kept property in its own place when the model wrote
        // nothing there, then the ones that followed it in the file.
        const TSlot Slot = [&](const std::string& Name, bool Written)
        {
            for (int Own = 1; Own >= 0; --Own)
                for (std::size_t I = 0; I < Done.size(); ++I)
                {
                    const auto& K = S->Properties[I];
                    if (Done[I] || !SameText(K.After, Name) || SameText(K.Property.Name, Name) != (Own == 1))
                        continue;
                    Done[I] = true;
                    if (!(Own && Written)) FOut->Property(K.Property);
                }
        };
        Slot("", false);
        WriteProperties(C, "", All, &Slot);
        for (std::size_t I = 0; I < Done.size(); ++I)
            if (!Done[I]) FOut->Property(S->Properties[I].Property);
    }

    void WriteProperties(TPersistent& Object, const std::string& Prefix, bool All, const TSlot* Slot)
    {
        std::string Buffer; // a name with a prefix or suffix, made only for what is written or placed
        auto NameOf = [&](const TPropInfo& P) -> const std::string&
        {
            if (Prefix.empty() && P.Kind != TPropKind::pkStrings) return P.Name;
            Buffer.assign(Prefix).append(P.Name);
            if (P.Kind == TPropKind::pkStrings) Buffer += ".Strings";
            return Buffer;
        };
        for (const TPropInfo& P : Object.Properties())
        {
            if (P.Kind == TPropKind::pkObject)
            {
                if (P.StoredFn && !P.StoredFn(Object)) continue;
                WriteProperties(P.GetObject(Object), Prefix + P.Name + ".", All, Slot);
                continue;
            }
            // An ordinal is read once, for the check and for writing it.
            std::int64_t Ordinal = 0;
            bool Stored = !P.StoredFn || P.StoredFn(Object);
            if (Stored && P.HasOrdinal())
            {
                Ordinal = P.GetOrdinal(Object);
                Stored = All || P.OrdinalStored(Ordinal);
            }
            else if (Stored && !All)
                Stored = P.IsStored(Object);
            if (Stored && P.Kind == TPropKind::pkComponent)
            {
                TComponent* Target = P.GetComponent(Object);
                Stored = Target && !Target->Name().empty();
            }
            if (Stored && P.Kind == TPropKind::pkEvent) Stored = !P.GetMethodName(Object).empty();
            // The name as the table hashed it, unless a prefix or suffix makes another.
            const bool Keyed = Prefix.empty() && P.Kind != TPropKind::pkStrings;
            if (!Stored && !Slot) continue;
            const std::string& Name = NameOf(P);
            if (Stored)
            {
                if (Keyed)
                    FOut->BeginKeyedProperty(Name, P.NameKey);
                else
                    FOut->BeginProperty(Name);
                FWriter.FInProperty = true;
                FWriter.FOpen.clear();
                WriteValue(Object, P, Ordinal);
                FWriter.FInProperty = false;
                FOut->EndProperty();
            }
            if (Slot) (*Slot)(Name, Stored);
        }
        FWriter.FPrefix = Prefix;
        FWriter.FDefining = true;
        FWriter.FOnSlot = Slot;
        Object.DefineProperties(FWriter);
        FWriter.FPrefix.clear();
        FWriter.FDefining = false;
        FWriter.FOnSlot = nullptr;
    }

    // WriteProperties without slots or All, over the class's plan: a property at its default (most of
    // them) costs its getter and a look at its entry, and a name written is not checked again.
    void WriteStored(TPersistent& Object, THashPlan& Plan)
    {
        for (THashPlan::TEntry& E : Plan.Entries)
        {
            const TPropInfo& P = *E.Info;
            if (E.Stored && !P.StoredFn(Object)) continue;
            std::int64_t Ordinal = 0;
            const std::string* Text = nullptr; // a string the class holds, written as it is
            switch (E.Kind)
            {
            case TPropKind::pkObject:
            {
                TPersistent& Inner = P.GetObject(Object);
                const TPropertyTable& Table = Inner.Properties();
                if (!E.Object || E.Object->Table != &Table) E.Object = &PlanOf(Table, E.Name);
                WriteStored(Inner, *E.Object);
                continue;
            }
            case TPropKind::pkInteger:
            case TPropKind::pkBoolean:
            case TPropKind::pkEnum:
            case TPropKind::pkSet:
                Ordinal = P.GetOrdinal(Object);
                if (E.HasDefault && Ordinal == E.Default) continue;
                break;
            case TPropKind::pkString:
                Text = P.StringRef(Object);
                if (Text ? Text->empty() : P.GetString(Object).empty()) continue;
                break;
            case TPropKind::pkFloat:
            {
                const double Value = P.GetFloat(Object);
                if (Value == 0.0 && !std::signbit(Value)) continue;
                break;
            }
            case TPropKind::pkStrings:
                if (P.GetStrings(Object).Count() == 0) continue;
                break;
            case TPropKind::pkComponent:
            {
                const TComponent* Target = P.GetComponent(Object);
                if (!Target || Target->Name().empty()) continue;
                break;
            }
            case TPropKind::pkEvent:
                if (!P.EventAssigned(Object) || P.GetMethodName(Object).empty()) continue;
                break;
            }
            if (E.Checked)
                FOut->BeginCheckedProperty(E.Name, E.Key);
            else if (E.Keyed)
                FOut->BeginKeyedProperty(E.Name, E.Key);
            else
                FOut->BeginProperty(E.Name);
            FWriter.FInProperty = true;
            FWriter.FOpen.clear();
            if (Text)
                FWriter.WriteString(*Text);
            else
                WriteValue(Object, P, Ordinal);
            FWriter.FInProperty = false;
            FOut->EndProperty();
        }
        FWriter.FPrefix = Plan.Prefix;
        FWriter.FDefining = true;
        FWriter.FOnSlot = nullptr;
        Object.DefineProperties(FWriter);
        FWriter.FPrefix.clear();
        FWriter.FDefining = false;
    }

    static bool ReadKey(const TStreamedData& S, std::uint64_t Hash)
    {
        for (const TStreamedData::TReadProperty& R : S.Read)
            if (R.Name == Hash) return true;
        return false;
    }

    void WriteSet(TEnumNames Names, std::int64_t Mask)
    {
        FWriter.Value();
        FOut->SetBegin();
        for (std::size_t I = 0; I < Names.size() && I < 64; ++I)
            if (Mask & (std::int64_t(1) << I)) FOut->SetElement(Names[I]);
        FOut->SetEnd();
    }

    // Within a frame read from its file (or the frame read alone), its components are named as the frame
    // names them, so that a reference compares equal with the frame's own.
    class TLookup
    {
      public:
        TLookup(TFormWriter& W, const TComponent& C) : FW(W), FOld(W.FLookup)
        {
            const TComponent* Owner = C.Owner();
            const TStreamedData* S = Owner && Owner != &W.FRoot ? Owner->Streamed() : nullptr;
            if (S &&
                ((S->Rare && S->Rare->Ancestor) || (S->Kind == TFormObjectKind::okInline && !Owner->Owner())))
                W.FLookup = Owner;
        }
        ~TLookup() { FW.FLookup = FOld; }
        TLookup(const TLookup&) = delete;
        TLookup& operator=(const TLookup&) = delete;

      private:
        TFormWriter& FW;
        const TComponent* FOld;
    };

    void WriteReference(const TComponent& Target)
    {
        if (FLookup && Target.Owner() == FLookup)
            FWriter.WriteIdent(Target.Name());
        else if (&Target == &FRoot || Target.Owner() == &FRoot || !Target.Owner())
            FWriter.WriteIdent(Target.Name());
        else
            FWriter.WriteIdent(Target.Owner()->Name() + "." + Target.Name());
    }

    void WriteValue(TPersistent& Object, const TPropInfo& P, std::int64_t Ordinal)
    {
        switch (P.Kind)
        {
        case TPropKind::pkObject:
            return;
        case TPropKind::pkComponent:
            WriteReference(*P.GetComponent(Object));
            return;
        case TPropKind::pkString:
            if (const std::string* Value = P.StringRef(Object))
                FWriter.WriteString(*Value);
            else
                FWriter.WriteString(P.GetString(Object));
            return;
        case TPropKind::pkInteger:
            if (P.IntToIdent && P.IntToIdent(Ordinal, FIdent))
                FWriter.WriteIdent(FIdent);
            else
                FWriter.WriteInteger(Ordinal);
            return;
        case TPropKind::pkBoolean:
            FWriter.WriteBoolean(Ordinal != 0);
            return;
        case TPropKind::pkFloat:
            FWriter.WriteFloat(P.GetFloat(Object));
            return;
        case TPropKind::pkEnum:
            if (Ordinal >= 0 && static_cast<std::uint64_t>(Ordinal) < P.EnumNames.size())
                FWriter.WriteIdent(P.EnumNames[static_cast<std::size_t>(Ordinal)]);
            else
                FWriter.WriteIdent(EnumName(P.EnumNames, Ordinal));
            return;
        case TPropKind::pkSet:
            WriteSet(P.EnumNames, Ordinal);
            return;
        case TPropKind::pkStrings:
        {
            TStringList& List = P.GetStrings(Object);
            FWriter.WriteListBegin();
            for (int I = 0; I < List.Count(); ++I)
                FWriter.WriteString(List[I]);
            FWriter.WriteListEnd();
            return;
        }
        case TPropKind::pkEvent:
            FWriter.WriteIdent(P.GetMethodName(Object));
            return;
        }
    }

    TComponent& FRoot;
    TComponent* FAncestorRoot = nullptr; // the root's ancestor form: differences are written
    const TComponent* FLookup = nullptr; // a frame whose components are named as it names them
    TFormOutput* FOut;
    TWriter FWriter;
    std::string FIdent;                       // one buffer for integers' names
    TCurrent FNow;                            // of the component being written or snapshot
    const TStreamedData* FOnlyRead = nullptr; // Current of a component read: what it read
    TTreeOutput* FHashTree = nullptr;         // Current in full: where the values go besides their hashes
    std::vector<std::unique_ptr<THashPlan>> FPlans;
    THashPlan* FLastPlan = nullptr;
    std::vector<char> FKeptRead, FMatched; // flags, a byte each: set and tested once a property
    std::vector<int> FReadAs;
    std::vector<std::pair<std::size_t, std::size_t>> FAfter;
};

std::string StreamedClassName(const TComponent& Component)
{
    const TStreamedData* S = Component.Streamed();
    return S && !S->ClassName.empty() ? S->ClassName.str() : Component.ClassName();
}

TFormObject WriteComponentTree(TComponent& Root)
{
    TTreeOutput Tree;
    TFormWriter(Root, Tree).Write();
    return std::move(Tree.Root);
}

namespace
{
// The file's own last line, from the root's end on: its spelling, spaces, blank lines after it or no
// line end at all. Nothing else may follow the root's end, so the last "end" of the file is the root's.
void KeepFileEnd(std::string_view File, std::string& Out)
{
    const auto Blank = [](char C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n'; };
    std::size_t End = File.size();
    while (End > 0 && Blank(File[End - 1]))
        --End;
    if (End < 3 || !SameText(File.substr(End - 3, 3), "end")) return;
    std::size_t Line = End - 3;
    while (Line > 0 && (File[Line - 1] == ' ' || File[Line - 1] == '\t'))
        --Line;
    if (Line > 0 && File[Line - 1] != '\n') return;
    const std::size_t Last = Out.size() > 1 ? Out.rfind('\n', Out.size() - 2) + 1 : 0;
    const std::string_view Own = std::string_view(Out).substr(Last);
    if (Own != "end\n" && Own != "end\r\n") return;
    Out.replace(Last, std::string::npos, File.substr(Line));
}
} // namespace

std::string WriteComponentText(TComponent& Root)
{
    std::string Out;
    const TStreamedData* S = Root.Streamed();
    TFormWriter(Root, *TextOutput(Out, S && S->CrLf, true)).Write();
    if (S && S->Rare && S->Rare->Source) KeepFileEnd(*S->Rare->Source, Out);
    return Out;
}

void streaming::SnapshotRead(TComponent& Root)
{
    TTreeOutput Unused;
    TFormWriter(Root, Unused).Snapshot();
}

std::string WriteComponentBinary(TComponent& Root)
{
    std::string Out;
    TFormWriter(Root, *BinaryOutput(Out)).Write();
    return Out;
}

std::string WriteComponent(TComponent& Root)
{
    const TStreamedData* S = Root.Streamed();
    return S && S->Format == TFormFormat::ffBinary ? WriteComponentBinary(Root) : WriteComponentText(Root);
}

} // namespace rtl
