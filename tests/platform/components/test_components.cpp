/*
 * Checks that a tree of owned components keeps its order, positions, names and removal notices
 * right while members come and go, and that a property table reads, writes and binds members by
 * name. TSample is the shared subject: its table adds one property per builder call to the
 * inherited ones, and its Notification clears a plain pointer. The root of a tree lives on the
 * stack and frees whatever it still owns when the test ends, so tests delete by hand just what has
 * to go earlier.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include <korvane/platform/components/Classes.h>
#include <korvane/platform/components/Properties.h>

namespace rtl
{
namespace
{

enum class TColour : std::uint8_t
{
    clRed,
    clGreen,
    clBlue
};
// Indexed by the ordinal of TColour, so both lists must keep the same order: clBlue is 2 and its
// name stands at position 2.
constexpr const char* ColourNames[] = {"clRed", "clGreen", "clBlue"};

class TSample : public TComponent
{
    RTL_CLASS(TSample)
  public:
    using TComponent::TComponent;
    static const TPropertyTable& Published();

    std::string Caption;
    int Count = 0;
    bool Enabled = true;
    TColour Colour = TColour::clRed;
    TStringList Lines;
    // A bare pointer that owns nothing; Notification sets it back to nullptr when the component it
    // points to goes.
    TSample* Buddy = nullptr;
    TNotifyEvent OnClick;
    // Count goes through a getter and setter while Caption, Enabled and Colour use member
    // pointers, so the table is tried with both ways of access.
    int GetCount() const { return Count; }
    void SetCount(int Value) { Count = Value; }
    TStringList& GetLines() { return Lines; }
    void Notification(TComponent* Component, TOperation Operation) override
    {
        if (Operation == TOperation::opRemove && Component == Buddy) Buddy = nullptr;
    }
};

RTL_IMPLEMENT_COMPONENT_PUBLISHED(TSample, TComponent)

const TPropertyTable& TSample::Published()
{
    // Built once, on the first call, from a copy of the inherited table extended by TSample's own
    // entries. The last arguments of Count and Enabled are their defaults: a value equal to the
    // default does not count as stored.
    static const TPropertyTable Table = TPropertyTable::Derive(TComponent::Published())
                                            .String("Caption", &TSample::Caption, &TSample::Caption)
                                            .Integer("Count", &TSample::GetCount, &TSample::SetCount, 0)
                                            .Boolean("Enabled", &TSample::Enabled, &TSample::Enabled, true)
                                            .Enum("Colour", &TSample::Colour, &TSample::Colour, ColourNames)
                                            .Strings("Lines", &TSample::GetLines)
                                            .Component("Buddy", &TSample::Buddy, &TSample::Buddy)
                                            .Event("OnClick", &TSample::OnClick);
    return Table;
}

TEST(TComponent, OwnerDestroysOwnedAndDestroyedChildLeavesOwner)
{
    TComponent Root(nullptr);
    auto* A = new TSample(&Root);
    A->SetName("A");
    auto* B = new TSample(&Root);
    B->SetName("B");
    ASSERT_EQ(Root.ComponentCount(), 2);
    EXPECT_EQ(Root.Components(1), B);
    EXPECT_EQ(Root.FindComponent("a"), A);
    delete A;
    EXPECT_EQ(Root.ComponentCount(), 1);
    EXPECT_EQ(Root.Components(0), B);
}

// Taking components out anywhere, in any order, keeps the others in order and their positions right.
TEST(TComponent, ComponentsTakenOutAnywhereLeaveTheRestInOrder)
{
    TComponent Root(nullptr);
    std::vector<TSample*> C;
    for (int I = 0; I < 6; ++I)
    {
        C.push_back(new TSample(&Root));
        C.back()->SetName("C" + std::to_string(I));
    }
    // Besides listing the names in order, this checks in passing that the position a component
    // reports is the one it is found at.
    auto Names = [&]
    {
        std::string Result;
        for (int I = 0; I < Root.ComponentCount(); ++I)
        {
            EXPECT_EQ(Root.Components(I)->ComponentIndex(), I);
            Result += Root.Components(I)->Name() + " ";
        }
        return Result;
    };
    delete C[1];
    // Removing only detaches: C[3] stays alive without an owner, and would leak if it were not
    // inserted again below.
    Root.RemoveComponent(C[3]);
    EXPECT_EQ(C[3]->Owner(), nullptr);
    EXPECT_EQ(C[3]->ComponentIndex(), -1);
    EXPECT_EQ(Root.FindComponent("C3"), nullptr);
    EXPECT_EQ(Root.ComponentCount(), 4);
    // With C1 and C3 gone the order is C0 C2 C4 C5, so C4 has moved from position 4 to 2.
    EXPECT_EQ(C[4]->ComponentIndex(), 2);
    EXPECT_EQ(Names(), "C0 C2 C4 C5 ");
    Root.InsertComponent(C[3]); // back at the end
    delete C[5];
    delete C[0];
    EXPECT_EQ(Names(), "C2 C4 C3 ");
    EXPECT_EQ(Root.FindComponent("c3"), C[3]);
    delete C[3];
    // C2 and C4 remain at positions 0 and 1, so 2 is the first position past the end.
    EXPECT_THROW(Root.Components(2), EListError);
    EXPECT_EQ(Names(), "C2 C4 ");
}

TEST(TComponent, NamesMustBeIdentifiersAndUniqueIgnoringCase)
{
    TComponent Root(nullptr);
    auto* A = new TSample(&Root);
    A->SetName("Edit1");
    auto* B = new TSample(&Root);
    EXPECT_THROW(B->SetName("EDIT1"), EComponentError);
    EXPECT_THROW(B->SetName("1abc"), EComponentError);
    EXPECT_THROW(B->SetName("a b"), EComponentError);
    B->SetName("_Edit2");
    EXPECT_EQ(B->Name(), "_Edit2");
}

// Names given, changed (also in case only), cleared, taken and freed in random order: every name
// known to a plain model is found, in any case, and no other. Hundreds of names make the lookup table
// grow and its entries collide and move up when one goes.
TEST(TComponent, NameLookupFollowsEveryChange)
{
    TComponent Root(nullptr);
    std::map<std::string, TComponent*> Model; // upper-cased name -> component
    std::vector<TComponent*> Live;
    // Converts ASCII letters only, whatever the locale: 'a' is 97 and becomes 65, 'A'.
    auto Upper = [](std::string S)
    {
        for (char& C : S)
            C = static_cast<char>(C >= 'a' && C <= 'z' ? C - 32 : C);
        return S;
    };
    // The fixed seed repeats the same sequence of steps on every run, so a failure can be
    // reproduced by its step number.
    std::mt19937 Random(20261224);
    // Gives 0 to N - 1. N must not be 0, which is why an empty Live leads to a creation before
    // anything is picked from it.
    auto Pick = [&](int N) { return static_cast<int>(Random() % static_cast<unsigned>(N)); };
    auto SomeName = [&]
    {
        std::string Name = "cmp" + std::to_string(Pick(600));
        for (char& C : Name)
            if (Pick(2)) C = Upper(std::string(1, C))[0];
        return Name;
    };
    // Foretells the outcome from the model: a name held by another component must be refused,
    // while a component may take its own name again in another case. After a refusal neither side
    // has changed.
    auto Rename = [&](TComponent* C, const std::string& Name)
    {
        auto Holder = Model.find(Upper(Name));
        if (!Name.empty() && Holder != Model.end() && Holder->second != C)
        {
            EXPECT_THROW(C->SetName(Name), EComponentError);
            return;
        }
        // The old key has to be read before SetName, since Name() gives the new name afterwards.
        if (!C->Name().empty()) Model.erase(Upper(C->Name()));
        C->SetName(Name);
        if (!Name.empty()) Model[Upper(Name)] = C;
        EXPECT_EQ(C->Name(), Name);
    };
    for (int Step = 0; Step < 6000; ++Step)
    {
        // Of ten equally likely actions four create, two rename, one changes case, one clears the
        // name and two delete. Creations outnumber deletions, so the tree grows over the run.
        const int Action = Pick(10);
        if (Action < 4 || Live.empty())
        {
            Live.push_back(new TSample(&Root));
            Rename(Live.back(), SomeName());
        }
        else
        {
            const int At = Pick(static_cast<int>(Live.size()));
            TComponent* C = Live[static_cast<std::size_t>(At)];
            if (Action < 6)
                Rename(C, SomeName());
            else if (Action == 6)
                Rename(C, C->Name().empty() ? std::string() : Upper(C->Name())); // case only
            else if (Action == 7)
                Rename(C, std::string());
            else
            {
                // The name is read from C, so the model must drop its entry before C is freed.
                if (!C->Name().empty()) Model.erase(Upper(C->Name()));
                delete C;
                Live.erase(Live.begin() + At);
            }
        }
        if (Step % 97 != 0) continue;
        for (const auto& [Name, C] : Model)
            ASSERT_EQ(Root.FindComponent(Name), C) << Name << " at step " << Step;
        // Tries every seventh of the 600 possible numbers, 0 to 595, and expects nothing for a
        // name the model lacks, such as one cleared or deleted earlier.
        for (int I = 0; I < 600; I += 7)
        {
            const std::string Name = "CMP" + std::to_string(I);
            if (!Model.count(Name))
            {
                ASSERT_EQ(Root.FindComponent(Name), nullptr) << Name;
            }
        }
    }
    // Live also holds components without a name, which the name checks above cannot see.
    EXPECT_EQ(Root.ComponentCount(), static_cast<int>(Live.size()));
}

// An owner destroying all its components still tells itself of each one going, last created first.
TEST(TComponent, DestroyingAllTellsTheOwnerOfEach)
{
    class TListening : public TComponent
    {
      public:
        using TComponent::TComponent;
        // Must be called here and not left to the base destructor: by then Removed is gone and
        // virtual calls no longer reach this class's Notification.
        ~TListening() override { DestroyComponents(); }
        std::vector<TComponent*> Removed;
        void Notification(TComponent* Component, TOperation Operation) override
        {
            if (Operation == TOperation::opRemove) Removed.push_back(Component);
        }
    };
    TListening Owner(nullptr);
    auto* A = new TSample(&Owner);
    A->SetName("A");
    auto* B = new TSample(&Owner);
    B->SetName("B");
    Owner.DestroyComponents();
    EXPECT_EQ(Owner.Removed, (std::vector<TComponent*>{B, A}));
    EXPECT_EQ(Owner.ComponentCount(), 0);
    EXPECT_EQ(Owner.FindComponent("A"), nullptr);
    auto* Again = new TSample(&Owner); // the owner takes new ones afterwards
    Again->SetName("A");
    EXPECT_EQ(Owner.FindComponent("a"), Again);
}

TEST(TComponent, FreeNotificationClearsLinks)
{
    TComponent Root(nullptr);
    auto* A = new TSample(&Root);
    auto* B = new TSample(&Root);
    A->Buddy = B;
    // The component about to be freed is the one asked, and the one holding the pointer is passed:
    // B will tell A.
    B->FreeNotification(A);
    delete B;
    EXPECT_EQ(A->Buddy, nullptr);
}

// Many components linked to one: each link goes with either end, in any order.
TEST(TComponent, ManyLinksToOneComponentClearWithEitherEnd)
{
    TComponent Root(nullptr);
    auto* Shared = new TSample(&Root);
    std::vector<TSample*> Linked;
    for (int I = 0; I < 1000; ++I)
    {
        Linked.push_back(new TSample(&Root));
        Linked.back()->Buddy = Shared;
        Shared->FreeNotification(Linked.back());
        Shared->FreeNotification(Linked.back()); // once only
    }
    // The ones gone first leave Shared's links (else deleting Shared would reach freed memory).
    for (std::size_t I = 0; I < Linked.size(); I += 2)
        delete Linked[I];
    delete Shared;
    for (std::size_t I = 1; I < Linked.size(); I += 2)
        EXPECT_EQ(Linked[I]->Buddy, nullptr);
}

TEST(TPropertyTable, InheritedFirstAndClassicStoredness)
{
    TSample S(nullptr);
    const TPropertyTable& Table = S.Properties();
    ASSERT_GE(Table.Count(), 7);
    const TPropInfo* Count = Table.Find("count");
    ASSERT_NE(Count, nullptr);
    // Count is still 0, its default; setting it to 5 below makes it stored.
    EXPECT_FALSE(Count->IsStored(S));
    Count->SetOrdinal(S, 5);
    EXPECT_EQ(S.Count, 5);
    EXPECT_TRUE(Count->IsStored(S));
    EXPECT_FALSE(Table.Find("Caption")->IsStored(S));
    EXPECT_TRUE(Table.Find("Colour")->IsStored(S)); // no default: always stored
    EXPECT_FALSE(Table.Find("OnClick")->IsStored(S));
    EXPECT_EQ(EnumOrdinal(ColourNames, "clblue"), 2);
    EXPECT_EQ(S.InheritsFrom(TComponent::StaticClass()), true);
    EXPECT_EQ(S.ClassName(), "TSample");
}

TEST(TPropertyTable, EventsBindToRootMethodsByName)
{
    struct TRoot : TComponent
    {
        using TComponent::TComponent;
        int Clicks = 0;
        void ButtonClick(TObject*) { ++Clicks; }
    } Root(nullptr);
    // Ties the name to the method on this one object, which is what lets FindMethod look it up as
    // text.
    Root.RegisterMethod("ButtonClick", &TRoot::ButtonClick);
    // Declared after Root and so destroyed before it: the event in S never outlives the object it
    // is bound to.
    TSample S(nullptr);
    const TPropInfo* OnClick = S.Properties().Find("OnClick");
    ASSERT_TRUE(OnClick->BindMethod(S, "ButtonClick", Root.FindMethod("ButtonClick")));
    S.OnClick(&S);
    EXPECT_EQ(Root.Clicks, 1);
    EXPECT_EQ(S.OnClick.MethodName(), "ButtonClick");
    EXPECT_TRUE(OnClick->IsStored(S));
    EXPECT_EQ(Root.FindMethod("Nope"), nullptr);
}

TEST(ClassRegistry, CreatesRegisteredClassesByName)
{
    RegisterClass(TSample::StaticClass());
    TComponent Root(nullptr);
    TComponent* C = CreateComponent("tsample", &Root);
    EXPECT_EQ(C->ClassName(), "TSample");
    EXPECT_EQ(C->Owner(), &Root);
    EXPECT_THROW(CreateComponent("TMissing", &Root), EClassNotFound);
}

TEST(TComponent, MessagesQuoteAtMostTheFirstCharactersOfAName)
{
    // Returns a fixed text when nothing is thrown, so a missing exception fails the comparison.
    const auto MessageOf = [](const auto& Call) -> std::string
    {
        try
        {
            Call();
        }
        catch (const Exception& E)
        {
            return E.Message();
        }
        return "no error";
    };
    const std::string Huge(1'000'000, 'x');
    const std::string Quoted = std::string(80, 'x') + "...";
    TComponent Root(nullptr);
    auto* A = new TSample(&Root);
    // The trailing space makes the name invalid, yet lies far behind the 80 characters quoted and
    // so does not show.
    EXPECT_EQ(MessageOf([&] { A->SetName(Huge + " "); }), "\"" + Quoted + "\" is not a valid component name");
    // Length alone is no reason to refuse: a million letters make a valid name, which B then
    // collides with.
    A->SetName(Huge);
    auto* B = new TSample(&Root);
    EXPECT_EQ(MessageOf([&] { B->SetName(Huge); }), "A component named " + Quoted + " already exists");
    EXPECT_EQ(MessageOf([&] { CreateComponent(Huge, &Root); }), "Class " + Quoted + " not found");
}

} // namespace
} // namespace rtl
