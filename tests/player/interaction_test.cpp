/*
 * Items are spawned or handed out by the support helpers, then picked up, stowed, thrown or
 * dropped with real keys or with direct commands. Results are read from the object that the helper
 * returned and, through Copy and View, from each peer's own version of the item and the hands.
 * Where a step crosses the network the party is stepped or settled first, because a peer's copy
 * lags behind by the link's delay. The last test follows the items through the start of a match.
 */
#include <gmock/gmock.h>

#include "content/templates/bags.hpp"
#include "content/templates/match_items.hpp"
#include "content/templates/weapons.hpp"
#include "contraband/bag_interactable.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/outline.hpp"
#include "player/body/view_grip.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/tov_player_controller.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

// Counts in the given peer's own world by asset id, so for a guest the number covers what that
// guest has, not what the host has.
int CountItems(Peer& peer, const Template& kind) {
    return static_cast<int>(
        std::ranges::count(peer.FindAll<HeldItemInteractable>(), kind.assetId, &HeldItemInteractable::AssetId));
}

TEST(Carrying, AHoveredItemIsOutlinedPickedUpAndThrownOnEveryPeer) {
    Party party({.guests = 2, .delay = 0.05});
    Peer& guest = party.Guest();
    HeldItemInteractable& duck = SpawnItem(party, RubberDuckTemplate(), QuietSpot);
    Approach(party, guest, QuietSpot + Axis::Up * 0.15f, 1.4f);
    // The outline is local to whoever looks: the guest's copy lights up while the spawned object
    // itself stays dark.
    EXPECT_TRUE(guest.Copy(duck)->outline->IsEnabled());
    EXPECT_FALSE(duck.outline->IsEnabled());

    HoldFor(party, guest, Actions::Interact);
    party.Step(0.5);
    for (Peer& peer : party.Everyone()) {
        const auto& hands = peer.View<PlayerInteractor>(guest);
        EXPECT_EQ(hands.CurrentHeldItem(), peer.Copy(duck));
        // The item's own hold point is compared with the hand, not the item's origin, which may
        // lie elsewhere in the model.
        EXPECT_LT(Distance(peer.Copy(duck)->holdPointTransform->Position(), hands.smugglerHoldPoint->Position()),
                  0.01f);
    }
    EXPECT_TRUE(duck.hasBeenHandledBySmuggler);

    LookAt(party, guest, QuietSpot + Vec3(10, 3, 0));
    // The same key that picked the item up now throws it. The aim is along +x and upward, which is
    // why the landing is checked on x.
    HoldFor(party, guest, Actions::Interact);
    // Long enough for the throw to end and the copies to catch up, so that 5 cm is a fair bound
    // between peers.
    party.Step(8);
    EXPECT_GT(duck.Object().Position().x, QuietSpot.x + 4);
    for (Peer& peer : party.Everyone()) {
        EXPECT_FALSE(peer.Copy(duck)->Holder());
        EXPECT_LT(Distance(peer.Copy(duck)->Object().Position(), duck.Object().Position()), 0.05f);
    }
}

TEST(Carrying, AnItemHeldInTheOwnViewRidesBeforeTheEyeAndTurnsWithTheView) {
    Party party({.delay = 0.05});
    Peer& guest = party.Guest();
    PlaceAt(party, guest, QuietSpot);
    HeldItemInteractable& duck = GiveItem(party, guest, RubberDuckTemplate());
    auto& hands = guest.View<PlayerInteractor>(guest);
    const SceneObject& grip = *hands.smugglerHoldPoint;
    // The rest is meaningless unless the grip is the one shown in the own view, so the test stops
    // here otherwise.
    ASSERT_TRUE(grip.Get<ViewGrip>()->IsInView());
    const SceneObject& eye = *guest.View<TovPlayerController>(guest).cameraTransform;
    // The two directions are at right angles. A grip that stayed where it was after the first turn
    // would have almost no reach along the eye's new forward axis and fail the dot product.
    for (const Vec3& ahead : {Vec3(10, 1.5f, 0), Vec3(0, 1.5f, 10)}) {
        LookAt(party, guest, QuietSpot + ahead);
        party.Step(0.5);
        const Vec3 reach = grip.Position() - eye.Position();
        EXPECT_LT(Length(reach), 1.2f);
        EXPECT_GT(Dot(reach, eye.Forward()), 0.1f);
        EXPECT_LT(Distance(guest.Copy(duck)->holdPointTransform->Position(), grip.Position()), 0.01f);
    }
}

TEST(Carrying, ABackpackWornOnTheBackIsThrownAheadAndNotIntoTheWearer) {
    Party party({.delay = 0.05});
    Peer& smuggler = party.Guest();
    PlaceAt(party, smuggler, QuietSpot);
    HeldItemInteractable& backpack = GiveItem(party, smuggler, BackpackTemplate());
    // False means that the backpack hangs on the back and not in the hand, so the throw starts
    // behind the wearer. Ending more than 1.5 m ahead shows that it got past them.
    EXPECT_FALSE(backpack.UsesNormalHoldPoint());
    LookAt(party, smuggler, QuietSpot + Vec3(10, 1.5f, 0));
    HoldFor(party, smuggler, Actions::Interact);
    party.Step(3);
    EXPECT_FALSE(backpack.Holder());
    EXPECT_GT(backpack.Object().Position().x, QuietSpot.x + 1.5f);
}

TEST(Carrying, ABackpackMovesToTheHandOfAWearerWhoBecomesAnOfficerAndToItsBlockingGripWhenRaised) {
    Party party({.guests = 2, .delay = 0.05});
    Peer& wearer = party.Guest();
    PlaceAt(party, wearer, QuietSpot);
    // A cast to a reference throws if the item is no bag, so nothing below runs on a wrong type.
    auto& backpack = dynamic_cast<BagInteractable&>(GiveItem(party, wearer, BackpackTemplate()));
    // Takes pointers to members, so one check serves for any pair of body point and bag grip. On
    // every peer the bag has to have chosen that grip, and the grip has to lie within 1 cm of the
    // body point.
    const auto expectOn = [&](Ref<SceneObject> PlayerInteractor::*point, Ref<SceneObject> BagInteractable::*grip) {
        party.Step(0.5);
        for (Peer& peer : party.Everyone()) {
            const BagInteractable& copy = *peer.Copy(backpack);
            EXPECT_EQ(copy.GetHoldPointTransform(), (copy.*grip).Get());
            const Vec3 hand = (peer.View<PlayerInteractor>(wearer).*point)->Position();
            EXPECT_LT(Distance(copy.GetHoldPointTransform()->Position(), hand), 0.01f);
        }
    };
    expectOn(&PlayerInteractor::smugglerBackpackPoint, &BagInteractable::holdPointTransform);
    MakeOfficer(party, wearer);
    expectOn(&PlayerInteractor::agentHoldPoint, &BagInteractable::agentHoldPointTransform);
    // Pressed and not tapped: the bag stays raised only while the key is down, and the release
    // below brings the officer's usual grip back.
    wearer.Press(Actions::Block);
    party.Settle();
    ASSERT_TRUE(backpack.isBlocking);
    expectOn(&PlayerInteractor::agentHoldPoint, &BagInteractable::blockingHoldPointTransform);
    wearer.Release(Actions::Block);
    party.Settle();
    expectOn(&PlayerInteractor::agentHoldPoint, &BagInteractable::agentHoldPointTransform);
}

TEST(Carrying, AnOfficerWhoDisconnectsDropsBothHandAndHip) {
    Party party;
    Peer& officer = party.Guest();
    MakeOfficer(party, officer);
    HeldItemInteractable& taser = GiveItem(party, officer, TaserTemplate());
    // Moves the taser from the hand to the hip. It has to come before the duck is given, since the
    // hand must be free for that.
    HoldFor(party, officer, Actions::SecondaryInteract);
    HeldItemInteractable& duck = GiveItem(party, officer, RubberDuckTemplate());
    EXPECT_EQ(officer.Local<PlayerInteractor>().CurrentHipItem(), officer.Copy(taser));
    EXPECT_EQ(officer.Local<PlayerInteractor>().CurrentHeldItem(), officer.Copy(duck));

    party.Leave(officer);
    party.Step(2);
    // Both items outlive the player who carried them. A height under 0.5 m after two seconds shows
    // that they fell and do not hang where the hand and hip were.
    for (const HeldItemInteractable* item : {&taser, &duck}) {
        EXPECT_FALSE(item->Holder());
        EXPECT_LT(item->Object().Position().y, 0.5f);
    }
}

TEST(Carrying, NobodyActsWithAnotherPlayersHandsOrThrowsFromAfar) {
    Party party({.guests = 2});
    HeldItemInteractable& duck = SpawnItem(party, RubberDuckTemplate(), QuietSpot);
    // This is the first guest's view of the second guest's hands. The command is sent by the first
    // guest but names those hands, and the duck must stay unheld.
    auto& victimsHands = party.Guest(0).View<PlayerInteractor>(party.Guest(1));
    party.Guest(0).Copy(duck)->CmdInteract(&victimsHands);
    party.Settle();
    EXPECT_FALSE(duck.Holder());

    PlaceAt(party, party.Guest(0), QuietSpot + Axis::Back);
    HeldItemInteractable& ball = GiveItem(party, party.Guest(0), FootballTemplate());
    // The values are absurd on purpose: 900 and 1e30 in the vectors, and an all-zero quaternion,
    // which cannot be normalised. The drop itself still goes through, but the ball has to stay
    // within 4 m of the spot.
    party.Guest(0).Local<PlayerInteractor>().CmdDropHeldItem({0, 0, 900}, {1e30f, 0, 0}, {0, 1, 55}, Quat(0, 0, 0, 0));
    party.Settle();
    EXPECT_FALSE(ball.Holder());
    EXPECT_LT(Distance(ball.Object().Position(), QuietSpot), 4);
}

TEST(ItemReset, AMatchStartEmptiesHandsAndTakesTurnsWithTheLobbysToys) {
    Party party;
    party.Step(1);
    // The football is a lobby toy: one exists before the match and none after its start, while the
    // tasers appear only in the counts taken after it.
    EXPECT_EQ(CountItems(party.Guest(), FootballTemplate()), 1);
    MakeOfficer(party, party.Guest());
    GiveItem(party, party.Guest(), TeddyBearTemplate());

    StartMatch(party);
    party.Step(2);
    EXPECT_FALSE(party.Guest().Local<PlayerInteractor>().IsHoldingItem());
    EXPECT_EQ(CountItems(party.Guest(), FootballTemplate()), 0);
    EXPECT_EQ(CountItems(party.Guest(), TaserTemplate()), 2);
    // One from a spawner, and the one that the level came with.
    EXPECT_EQ(CountItems(party.Guest(), InterrogatorTemplate()), 2);
}

} // namespace
} // namespace Roviraz
