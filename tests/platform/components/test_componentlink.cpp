// Links to components that are not owned: cleared when the target goes, whichever end goes first.
// Run under ASan, a link left registered with a freed target or a target left listing a freed link
// shows as a use-after-free.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <korvane/platform/components/Classes.h>
#include <korvane/platform/components/ComponentLink.h>

namespace rtl
{
namespace
{

class TTarget : public TComponent
{
  public:
    using TComponent::TComponent;
};

class THolder : public TComponent
{
  public:
    using TComponent::TComponent;
    TComponentLink<TTarget> Buddy;
    TComponentLink<TTarget> Pair[2];
};

TEST(TComponentLink, SetReadAndClearedWhenTheTargetIsFreed)
{
    TComponentLink<TTarget> Link;
    EXPECT_EQ(Link.Get(), nullptr);
    EXPECT_FALSE(Link);
    auto* Target = new TTarget(nullptr);
    Link = Target;
    EXPECT_EQ(Link.Get(), Target);
    EXPECT_EQ(static_cast<TTarget*>(Link), Target);
    EXPECT_EQ(Link->Owner(), nullptr);
    delete Target;
    EXPECT_EQ(Link.Get(), nullptr);
    Link = nullptr; // clearing an already cleared link is harmless
    EXPECT_EQ(Link.Get(), nullptr);
}

// The old target no longer lists a link moved away from it: freeing it leaves the new target linked.
TEST(TComponentLink, ReassignedLinkFollowsOnlyTheNewTarget)
{
    TComponent Root(nullptr);
    auto* First = new TTarget(&Root);
    auto* Second = new TTarget(&Root);
    THolder Holder(nullptr);
    Holder.Buddy = First;
    Holder.Buddy = Second;
    delete First;
    EXPECT_EQ(Holder.Buddy.Get(), Second);
    Holder.Buddy.Reset();
    delete Second;
    EXPECT_EQ(Holder.Buddy.Get(), nullptr);
}

TEST(TComponentLink, LinkFreedBeforeItsTarget)
{
    TTarget Target(nullptr);
    {
        auto Link = std::make_unique<TComponentLink<TTarget>>(&Target);
        auto Holder = std::make_unique<THolder>(nullptr);
        Holder->Buddy = &Target;
        Holder->Pair[1] = &Target;
    } // both links leave the target's list here; the target is freed after them
    TComponentLink<TTarget> Later(&Target);
    EXPECT_EQ(Later.Get(), &Target);
}

// Copies link on their own: each is cleared, and each can go, independently of the others.
TEST(TComponentLink, CopiesAreLinksOfTheirOwn)
{
    auto* Target = new TTarget(nullptr);
    std::vector<TComponentLink<TTarget>> Links;
    for (int I = 0; I < 100; ++I)
        Links.emplace_back(Target); // the vector grows: the links are copied and the old ones go
    TComponentLink<TTarget> Copy(Links.front());
    Links.resize(50);
    EXPECT_EQ(Copy.Get(), Target);
    delete Target;
    EXPECT_EQ(Copy.Get(), nullptr);
    for (const auto& Link : Links)
        EXPECT_EQ(Link.Get(), nullptr);
}

// An owner frees its components last created first: a target made after its holder goes first and
// the holder, going next, finds its links cleared; a target made before it is still linked then.
TEST(TComponentLink, TargetFreedWhileTheOwnerIsDestroyed)
{
    class TRecording : public THolder
    {
      public:
        TRecording(TComponent* Owner, std::vector<TTarget*>& Seen) : THolder(Owner), FSeen(Seen) {}
        ~TRecording() override { FSeen.insert(FSeen.end(), {Buddy.Get(), Pair[0].Get(), Pair[1].Get()}); }

      private:
        std::vector<TTarget*>& FSeen;
    };
    for (const bool TargetFirst : {false, true})
    {
        SCOPED_TRACE(TargetFirst ? "target created first" : "holder created first");
        std::vector<TTarget*> Seen;
        TTarget* Target = nullptr;
        {
            TComponent Owner(nullptr);
            if (TargetFirst) Target = new TTarget(&Owner);
            auto* Holder = new TRecording(&Owner, Seen);
            if (!TargetFirst) Target = new TTarget(&Owner);
            Holder->Buddy = Target;
            Holder->Pair[1] = Target;
        }
        TTarget* Expected = TargetFirst ? Target : nullptr;
        EXPECT_EQ(Seen, (std::vector<TTarget*>{Expected, nullptr, Expected}));
    }
}

// One target, many holders; half of them go first, the rest are cleared with the target.
TEST(TComponentLink, ManyLinksToOneTarget)
{
    TComponent Root(nullptr);
    auto* Shared = new TTarget(&Root);
    std::vector<THolder*> Holders;
    for (int I = 0; I < 1000; ++I)
    {
        Holders.push_back(new THolder(&Root));
        Holders.back()->Buddy = Shared;
        Holders.back()->Pair[I % 2] = Shared;
    }
    for (std::size_t I = 0; I < Holders.size(); I += 2)
        delete Holders[I];
    delete Shared;
    for (std::size_t I = 1; I < Holders.size(); I += 2)
    {
        EXPECT_EQ(Holders[I]->Buddy.Get(), nullptr);
        EXPECT_EQ(Holders[I]->Pair[1].Get(), nullptr);
    }
}

} // namespace
} // namespace rtl
