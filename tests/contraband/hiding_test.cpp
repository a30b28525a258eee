/*
 * Plays a hosted game with two remote guests, a smuggler and an officer, and checks how goods are
 * hidden in bags, in bodies and in a duffle, and how they come out again. A test acts through a
 * guest's keys or commands, or changes the host's copy directly, and then reads the outcome, often
 * on another peer. Messages take time to arrive, so the party has to be stepped or settled between
 * the act and the check. The second fixture builds on the first and starts with the smuggler
 * inside a duffle.
 */
#include <gmock/gmock.h>

#include <set>

#include "content/levels/terminal_plan.hpp"
#include "content/templates/dynamite.hpp"
#include "contraband/contraband.hpp"
#include "contraband/contraband_stars_manager.hpp"
#include "contraband/duffle_interactable.hpp"
#include "engine/core/time.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/outline.hpp"
#include "facilities/networked_random_looks.hpp"
#include "gadgets/dynamite_interactable.hpp"
#include "match/game_manager.hpp"
#include "match/player_revealing_actions.hpp"
#include "npc/networked_npc.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/tov_player_controller.hpp"
#include "support/smuggling.hpp"

namespace Roviraz {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

TEST(StoredItems, EachOwnerHasItsOwnWireForm) {
    const StoredItem item{7, 2, 0.5f, -1, true};
    NetWriter writer;
    writer.Write(StoredBagItem{item}, StoredButtItem{item});
    // The bag's form has four bytes to a number, low byte first: 7, 2, 0.5 as 0x3F000000 and -1 as
    // four times 255, then the flag. The body's form packs its integers, and signed ones alternate
    // around zero, so that 2 is written as 4 and -1 as 1. That makes 17 bytes against 8.
    EXPECT_THAT(std::vector(writer.Bytes().begin(), writer.Bytes().end()),
                ElementsAre(7, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0x3F, 255, 255, 255, 255, 1, 7, 4, 0, 0, 0, 0x3F, 1, 1));
    NetReader reader(writer.Bytes());
    // Reads must follow the order of the writes: the second starts where the first stopped, so a
    // wrong length in the first would spoil both.
    EXPECT_EQ(reader.Read<StoredBagItem>().index, -1);
    EXPECT_EQ(reader.Read<StoredButtItem>().contrabandStars, 2);
}

/// Before any match, so that the stash's own goods are not about. The smuggler is a remote client.
struct Hiding : testing::Test {
    Hiding() {
        MakeOfficer(party, officer);
        PlaceAt(party, smuggler, QuietSpot + Axis::Back * 2.f);
    }

    HeldItemInteractable* InHand(Peer& peer) { return peer.Local<PlayerInteractor>().CurrentHeldItem(); }
    bool IsOutlined(Peer& peer, const HeldItemInteractable& item) {
        // Asks the peer's own copy, because the outline differs from one player's screen to the
        // next.
        return peer.Copy(item)->GetContraband()->contrabandRedOutline->IsEnabled();
    }

    // The peers below are references into the party, so it has to be declared before them.
    Party party{{.guests = 2, .delay = 0.03}};
    Peer& host = party.Host();
    Peer& smuggler = party.Guest(0);
    Peer& officer = party.Guest(1);
    const Template& painting = ContrabandTemplate("Stolen Painting");
    const Template& crown = ContrabandTemplate("Crown Jewels");
    const Template& cheese = ContrabandTemplate("Stinky Cheese");
};

TEST_F(Hiding, ABagSwallowsAnItemShowsSmugglersItsWorthAndGivesTheNewestBack) {
    BagInteractable& bag = SpawnBag(party, SuitcaseTemplate(), QuietSpot);
    HideInBag(party, smuggler, cheese, bag);
    // A chosen look makes the painting recognisable when it comes back out.
    GiveItem(party, smuggler, painting).Object().GetInChildren<NetworkedRandomTextureApplier>()->textureIndex = 2;
    UseItem(party, smuggler, bag);
    party.Step(0.8);
    EXPECT_THAT(ItemsOf(officer, painting), IsEmpty());
    EXPECT_EQ(smuggler.Find<ContrabandStarsManager>().Stars(), 4);
    EXPECT_EQ(smuggler.Find<ContrabandStarsManager>().CapacityStars(), 10);
    EXPECT_TRUE(IsOutlined(smuggler, bag));
    EXPECT_FALSE(IsOutlined(officer, bag));

    UseItem(party, smuggler, bag);
    HoldFor(party, smuggler, Actions::Attack);
    party.Step(0.6);
    // The painting went in last and comes out first, which leaves the one star of the cheese.
    EXPECT_EQ(bag.GetBagHeldContrabandStars(), 1);
    ASSERT_THAT(ItemsOf(officer, painting), SizeIs(1));
    const HeldItemInteractable& back = *ItemsOf(officer, painting).front();
    auto& look = *back.Object().GetInChildren<NetworkedRandomTextureApplier>();
    // Compares the texture on the officer's screen, so the look must have survived the time in the
    // bag and reached another peer.
    EXPECT_EQ(look.Object().Get<MeshRenderer>()->materials.front().texture, look.textures[2]);
    EXPECT_NEAR(back.Object().LocalScale().x, 1, 0.01);
    EXPECT_TRUE(back.hasBeenHandledBySmuggler);
}

TEST_F(Hiding, NeitherABagNorABodyTakesWhatDoesNotFitABagOrALitStick) {
    BagInteractable& bag = SpawnBag(party, SuitcaseTemplate(), QuietSpot);
    auto& body = host.View<ButtStorage>(smuggler);
    // Both start with 7 stars, so a sum of 14 after the bad offers means that none of them was
    // taken.
    bag.storedItems.Add({{crown.assetId, 7}});
    body.storedItems.Add({{crown.assetId, 7}});
    const auto offer = [&](const HeldItemInteractable& item) {
        auto& hands = smuggler.Local<PlayerInteractor>();
        // The commands are sent directly, past the handling of keys, so it is the host that has to
        // refuse. The bag is asked before the body, which matters for the last offer.
        smuggler.Copy(bag)->CmdStoreItemInsideBag(smuggler.Copy(item), &hands);
        smuggler.Local<ButtStorage>().CmdStore(smuggler.Copy(item), &hands);
        party.Settle();
    };

    offer(GiveItem(party, smuggler, ContrabandTemplate("Gold Bar")));
    HeldItemInteractable& handbag = GiveItem(party, smuggler, HandbagTemplate());
    // With one star and both permissions it would fit, so only its being a bag can keep it out.
    handbag.itemContrabandStars = 1;
    handbag.canBePutInBags = handbag.canPutInButt = true;
    offer(handbag);
    auto& stick = dynamic_cast<DynamiteInteractable&>(GiveItem(party, smuggler, DynamiteTemplate()));
    stick.dynamiteState = DynamiteState::PrimaryFuse;
    offer(stick);
    // This one is in the officer's hands, while the commands come from the smuggler and name the
    // smuggler's.
    offer(GiveItem(party, officer, cheese));
    EXPECT_EQ(bag.GetBagHeldContrabandStars() + body.GetStoredStars(), 14);

    offer(GiveItem(party, smuggler, painting));
    // The painting's 3 stars fill the bag to exactly 10, which is still allowed. The body stays at
    // 7, because the bag has already taken the item when the second command is handled.
    EXPECT_EQ(bag.GetBagHeldContrabandStars(), 10);
    EXPECT_EQ(body.GetStoredStars(), 7);
}

TEST_F(Hiding, OnlyTheHolderEmptiesABagAndAnOfficerOnlyOnceItIsScanned) {
    auto& bag = dynamic_cast<BagInteractable&>(GiveItem(party, officer, SuitcaseTemplate()));
    bag.storedItems.Add({{cheese.assetId, 1}});
    // The smuggler does not hold the bag, and the officer holds one that has not been scanned, so
    // neither request may take the cheese out.
    for (Peer* peer : {&smuggler, &officer}) peer->Copy(bag)->CmdDumpOneContraband();
    party.Settle();
    EXPECT_EQ(bag.storedItems.Count(), 1);
    EXPECT_EQ(officer.Local<PlayerInteractor>().GetLeftClickTutorialText(), "");

    host.Copy(bag)->GetContraband()->scanned = true;
    party.Settle();
    HoldFor(party, officer, Actions::Attack);
    EXPECT_THAT(ItemsOf(smuggler, cheese), SizeIs(1));
}

TEST_F(Hiding, ARevealWearsOffAndTheNextRaisesItAgainEverywhere) {
    auto& revealed = host.View<PlayerRevealingActions>(smuggler);
    // The second round would fail if the first left a timer or a flag behind.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        host.GetWorld();
        revealed.ServerOnRevealed();
        party.Settle();
        EXPECT_TRUE(smuggler.Local<PlayerRevealingActions>().IsRevealedToCupcake());
        party.Step(revealed.cupcakeRevealDuration + 1);
        for (Peer& peer : party.Everyone()) {
            EXPECT_FALSE(peer.View<PlayerRevealingActions>(smuggler).IsRevealedToCupcake());
            EXPECT_FALSE(peer.View<PlayerRevealingActions>(smuggler).IsRevealedToCctv());
        }
    }
}

TEST_F(Hiding, ARaisedBagGivesItsHolderAwayAndDropsWhenSwappedToTheHip) {
    auto& bag = dynamic_cast<BagInteractable&>(GiveItem(party, officer, SuitcaseTemplate()));
    EXPECT_FALSE(host.View<PlayerRevealingActions>(officer).isRevealedToCctv);
    officer.Press(Actions::Block);
    party.Settle();
    EXPECT_TRUE(smuggler.Copy(bag)->isBlocking);
    EXPECT_TRUE(host.View<PlayerRevealingActions>(officer).isRevealedToCctv);

    // The bag goes to the hip with Block still down, and the key is let go while it is there. Back
    // in the hand it must be lowered, and only a new press raises it.
    HoldFor(party, officer, Actions::SecondaryInteract);
    officer.Release(Actions::Block);
    HoldFor(party, officer, Actions::SecondaryInteract);
    EXPECT_FALSE(smuggler.Copy(bag)->isBlocking);
    officer.Press(Actions::Block);
    party.Settle();
    EXPECT_TRUE(smuggler.Copy(bag)->isBlocking);
}

TEST_F(Hiding, ABagBombIsSafeWhileItTicksAndThenBlowsTheBagOpenAtAPickUp) {
    // A Ref and not a plain reference, because the bag is destroyed during the test and has to be
    // asked afterwards whether it still exists.
    Ref<BagInteractable> bag = SpawnBag(party, SuitcaseTemplate(), QuietSpot);
    // Turns on the log lines that are waited for and counted below.
    bag->debugBagExplodeLogs = true;
    for (int count = 0; count < 3; ++count) bag->storedItems.Add({{cheese.assetId, 1}});
    HideInBag(party, smuggler, BagBombTemplate(), *bag);
    UseItem(party, smuggler, *bag);
    smuggler.Copy(*bag)->CmdDumpOneContraband();
    party.Settle();
    // Three cheeses and the bomb: the dump just asked for has taken nothing out.
    EXPECT_EQ(bag->storedItems.Count(), 4);
    host.View<PlayerInteractor>(smuggler).ServerDropHeldItem();
    PlaceAt(party, smuggler, QuietSpot + Axis::Right * 4.f);
    ASSERT_TRUE(party.StepUntil([&] { return host.Logged("Bag bomb READY click."); }, 2));
    EXPECT_EQ(
        std::ranges::count_if(host.log, [](auto& line) { return line.text.find("ticking") != std::string::npos; }), 8);

    // The pick-up sets the bomb off: the bag is gone, the officer's hand is empty, and the three
    // cheeses lie about for everyone to see.
    UseItem(party, officer, *bag);
    party.Step(0.3);
    EXPECT_FALSE(bag);
    EXPECT_EQ(officer.Local<PlayerInteractor>().currentHeldItem.Get(), nullptr);
    EXPECT_THAT(ItemsOf(smuggler, cheese), SizeIs(3));
    EXPECT_TRUE(party.StepUntil([&] { return officer.Local<PlayerRagdollManager>().IsRagdollActive(); }, 2.5));
}

TEST_F(Hiding, TheBodyTakesAnItemAfterItsHoldAndGivesItBackDarkened) {
    const Template& lobster = ContrabandTemplate("Live Lobster");
    GiveItem(party, smuggler, lobster);
    // The two holds bracket the time it takes: after 1.5 s the lobster is still in the hand, after
    // 1.6 s it is stored.
    HoldFor(party, smuggler, Actions::Boof, 1.5);
    EXPECT_TRUE(InHand(smuggler));
    HoldFor(party, smuggler, Actions::Boof, 1.6);
    party.Step(0.3);
    EXPECT_EQ(officer.View<ButtStorage>(smuggler).GetStoredStars(), 3);
    EXPECT_THAT(ItemsOf(officer, lobster), IsEmpty());

    HoldFor(party, smuggler, Actions::Boof, 1.6);
    party.Step(0.3);
    ASSERT_TRUE(InHand(smuggler));
    const SceneObject& back = ItemsOf(officer, lobster).at(0)->Object();
    EXPECT_FLOAT_EQ(back.GetInChildren<MeshRenderer>()->materials.front().color.g, 0.4f);
    EXPECT_EQ(back.LocalScale(), Vec3(1));
}

TEST_F(Hiding, OnlyAFullBodyGivesWayToAKnockDownOrToJumping) {
    const auto knockDown = [&] {
        // Half a second on the ground, and then time enough for whatever falls out to reach the
        // officer.
        host.View<PlayerRagdollManager>(smuggler).ServerBeginRagdoll({}, 0.5f);
        party.Step(1.5);
    };
    HideInBody(party, smuggler, crown);
    knockDown();
    EXPECT_THAT(ItemsOf(officer, crown), IsEmpty());
    // The same knock-down as before, now with a second crown inside, brings out both.
    HideInBody(party, smuggler, crown);
    knockDown();
    EXPECT_THAT(ItemsOf(officer, crown), SizeIs(2));

    // The number of jumps comes from a range, and with 2 at both ends it is certain. It is set on
    // the smuggler's own copy, while the stored cheese goes to the host's and counts for 10 stars,
    // so that one item fills the body.
    smuggler.Local<ButtStorage>().jumpsToDumpBowelsRange = {2, 2};
    host.View<ButtStorage>(smuggler).storedItems.Add({{cheese.assetId, 10}});
    party.Settle();
    // How many cheeses should be out after each jump: none after the first, one after the second.
    for (const size_t out : {0, 1}) {
        HoldFor(party, smuggler, Actions::Jump);
        party.Step(1.5);
        EXPECT_THAT(ItemsOf(officer, cheese), SizeIs(out));
    }
}

TEST_F(Hiding, RacingCommandsAndALeaverNeverDoubleAnItem) {
    BagInteractable& first = SpawnBag(party, SuitcaseTemplate(), QuietSpot);
    BagInteractable& second = SpawnBag(party, HandbagTemplate(), QuietSpot + Axis::Right * 9.f);
    // Counts the crown whether it is in one of the bags or lying loose or held, so a copy in a
    // second place would make 2.
    const auto crowns = [&] {
        const int hidden = first.storedItems.Count() + second.storedItems.Count();
        return hidden + std::ssize(ItemsOf(host, crown));
    };
    const HeldItemInteractable& item = GiveItem(party, smuggler, crown);
    auto& hands = smuggler.Local<PlayerInteractor>();
    // Nothing is stepped until all these requests are sent, so each starts from a copy that still
    // shows the crown in the smuggler's hand. Whichever the host handles first, the others must
    // find it gone.
    for (const BagInteractable* bag : {&second, &first, &second})
        smuggler.Copy(*bag)->CmdStoreItemInsideBag(smuggler.Copy(item), &hands);
    smuggler.Local<ButtStorage>().CmdStore(smuggler.Copy(item), &hands);
    hands.CmdDropHeldItem({}, {}, {}, {});
    auto& thief = officer.Local<PlayerInteractor>();
    officer.Copy(item)->CmdInteract(&thief);
    party.Settle();
    // Two scans in a row, with no step between them, must not bring the contents out twice.
    for (int scan = 0; scan < 2; ++scan) host.Copy(second)->GetContraband()->ServerNotifyScanned(true);
    party.Step(1.5);
    EXPECT_EQ(crowns(), 1);

    smuggler.Local<ButtStorage>().CmdStore(smuggler.Copy(GiveItem(party, smuggler, cheese)), &hands);
    // Leaving earlier could catch the cheese still in the hand, which would be a different case.
    ASSERT_TRUE(party.StepUntil([&] { return !host.View<ButtStorage>(smuggler).storedItems.IsEmpty(); }));
    party.Leave(smuggler);
    party.Step(1);
    EXPECT_THAT(ItemsOf(host, cheese), IsEmpty());
}

TEST_F(Hiding, BoardingScoresTheBagAndTheBodyAndEverybodySeesTheSame) {
    StartMatch(party);
    const Template& gold = ContrabandTemplate("Gold Bar");
    const Template& durian = ContrabandTemplate("Durian");
    auto& bag = dynamic_cast<BagInteractable&>(GiveItem(party, smuggler, BackpackTemplate()));
    bag.storedItems.Add({{painting.assetId, 3}});
    bag.storedItems.Add({{gold.assetId, 4}});
    host.View<ButtStorage>(smuggler).storedItems.Add({{durian.assetId, 2}});
    // Kept to show later that the smuggler comes back with another look.
    const uint64_t look = host.View<NetworkedNpc>(smuggler).skinSeed;
    host.Find<GameManager>().ServerBeginBoarding();
    PlaceAt(party, smuggler, MainTerminalPlan().gate.outside);
    smuggler.Hold(Actions::Move, {0, 1});
    LookAt(party, smuggler, MainTerminalPlan().gate.scoringBox.Center());
    // The scoring takes the bag, so an empty hand tells that the smuggler has walked into the box.
    ASSERT_TRUE(party.StepUntil([&] { return !InHand(smuggler); }));
    smuggler.Release(Actions::Move);

    // A stick stays exploded for more than one frame, and the set counts it once.
    std::set<const DynamiteInteractable*> blasts;
    for (int frame = 0; frame < 240; ++frame) {
        party.StepFrames();
        for (DynamiteInteractable* dynamite : officer.FindAll<DynamiteInteractable>())
            if (dynamite->dynamiteState == DynamiteState::Exploded) blasts.insert(dynamite);
    }
    // One blast to a star: 3 for the painting, 4 for the gold bar and 2 for the durian in the
    // body.
    EXPECT_EQ(blasts.size(), 9U);
    const std::vector<std::string> lines = EventLog(host);
    EXPECT_THAT(lines, Contains(AllOf(HasSubstr("backpack"), HasSubstr("painting"), HasSubstr("gold bar"))));
    EXPECT_THAT(lines, Contains(HasSubstr("durian")));
    for (Peer& peer : party.Everyone()) {
        EXPECT_EQ(peer.Find<GameManager>().currentContraband, 9);
        const std::string meter = std::string(9, '*') + std::string(peer.Find<GameManager>().WinContraband() - 9, '-');
        // The second half rules out a longer meter, in which the right one would also be found.
        EXPECT_TRUE(Shows(peer, meter) && !Shows(peer, meter + "-"));
        EXPECT_EQ(EventLog(peer), lines);
        EXPECT_NE(peer.View<NetworkedNpc>(smuggler).skinSeed, look);
    }
    EXPECT_LT(DistanceToTag(smuggler, "BomberSpawn"), SpawnReach);
    EXPECT_EQ(smuggler.Local<ButtStorage>().GetStoredStars(), 0);
}

TEST_F(Hiding, AGuestWhoseFramesAreSlowClimbsIntoADuffleInTheLengthOfItsSound) {
    // Longer than the engine lets one frame count, as a guest drawing at high detail on a slow machine has.
    constexpr float Frame = 0.8f;
    const Ref<HeldItemInteractable> duffle = GiveItem(party, smuggler, DuffleTemplate());
    const float climb = duffle->Object().Get<DuffleInteractable>()->GetClimbDurationSeconds();
    // A climb of 1.6, say, takes two frames of 0.8, and one more makes 3.
    const int frames = CeilToInt(climb / Frame) + 1;
    // A slow frame adds at most LongestFrame to the game's clock. A climb timed by that clock
    // would still be unfinished after these frames, so the test passes only if the climb keeps to
    // real time.
    ASSERT_GT(climb / Time::LongestFrame, frames + 1) << "the climb must be longer than the frames' lengths add up to";

    smuggler.Press(Actions::TertiaryInteract);
    for (int frame = 0; frame < frames - 1; ++frame) party.StepSlowFrame(smuggler, Frame);
    EXPECT_FALSE(smuggler.Local<PlayerRagdollManager>().isHiding) << "before the sound has played out";
    party.StepSlowFrame(smuggler, Frame);
    party.Settle();
    EXPECT_TRUE(smuggler.Local<PlayerRagdollManager>().isHiding);
    smuggler.Release(Actions::TertiaryInteract);
}

struct Duffle : Hiding {
    Duffle() {
        duffle = GiveItem(party, smuggler, DuffleTemplate());
        HoldFor(party, smuggler, Actions::TertiaryInteract, 1);
        EXPECT_FALSE(IsInside());
        // A hold of 1 s was too short; this one lasts long enough, and the extra second lets the
        // climb finish on every peer.
        HoldFor(party, smuggler, Actions::TertiaryInteract, 1.7);
        party.Step(1);
        EXPECT_TRUE(IsInside());
    }

    bool IsInside() { return smuggler.Local<PlayerRagdollManager>().isHiding; }
    void ExpectToWalkAgain() {
        party.Step(3);
        EXPECT_FALSE(IsInside());
        const Vec3 before = smuggler.Player().Position();
        smuggler.Hold(Actions::Move, {0, -1});
        party.Step(1);
        // The start is the smuggler's own position and the end is the host's view of it, so the
        // walk has to have reached the host as well.
        EXPECT_GT(Distance(host.View<PlayerInteractor>(smuggler).Object().Position(), before), 1);
    }

    Ref<HeldItemInteractable> duffle;
};

TEST_F(Duffle, ItsPassengerIsCarriedAlongAndJumpsOutWhereItIs) {
    // It counts as contraband while someone is inside, and no longer once the passenger has jumped
    // out.
    EXPECT_TRUE(duffle->IsActuallyContraband());
    UseItem(party, officer, *duffle);
    const Vec3 elsewhere = QuietSpot + Axis::Right * 6.f;
    PlaceAt(party, officer, elsewhere);
    party.Step(0.5);
    for (Peer& peer : party.Everyone())
        EXPECT_LT(Distance(peer.View<PlayerInteractor>(smuggler).Object().Position(), elsewhere), 2.5f);

    HoldFor(party, smuggler, Actions::Jump);
    EXPECT_TRUE(party.StepUntil([&] { return officer.View<PlayerRagdollManager>(smuggler).IsRagdollActive(); }, 1));
    EXPECT_LT(Distance(smuggler.Player().Position(), elsewhere), 2.5f);
    EXPECT_FALSE(duffle->IsActuallyContraband());
    ExpectToWalkAgain();
}

TEST_F(Duffle, OnlyItsPassengerSteersItAndNotPastItsTopSpeed) {
    const Vec3 start = duffle->Object().Position();
    // Fifty strong pushes by someone who is not inside must not add up to any real movement.
    for (int push = 0; push < 50; ++push)
        officer.Copy(*duffle)->Object().Get<DuffleInteractable>()->CmdApplyForce({99, 0, 0});
    party.Step(0.5);
    EXPECT_LT(Distance(duffle->Object().Position(), start), 0.05f);
    smuggler.Hold(Actions::Move, {1, 0});
    party.Step(2);
    // Between 1.5 and 14 in two seconds: it moves, but at less than 7 a second on average.
    EXPECT_THAT(Distance(duffle->Object().Position(), start), testing::AllOf(testing::Gt(1.5f), testing::Lt(14)));
}

TEST_F(Duffle, AScanGetsThePassengerOut) {
    host.Copy(*duffle)->GetContraband()->ServerNotifyScanned(false);
    EXPECT_GT(duffle->GetContraband()->lastRedScannedNetworkTime, 0);
    ExpectToWalkAgain();
}

TEST_F(Duffle, NobodyIsStuckWhenTheCarrierLeavesOrItIsDestroyed) {
    UseItem(party, officer, *duffle);
    // The duffle outlives its carrier, with the passenger still in it; only its destruction lets
    // the smuggler out.
    party.Leave(officer);
    party.Step(1);
    EXPECT_TRUE(IsInside());
    Network::Destroy(host.Copy(*duffle)->Object());
    ExpectToWalkAgain();
}

} // namespace
} // namespace Roviraz
