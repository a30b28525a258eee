/*
 * Extends, climbs and retracts the portable ladder, and checks that every peer agrees on its
 * state. The holder works it by clicks while it is in the hand, so Toggle needs the holder to have
 * it. SetDownAndClimb takes it out of the hand, and a test that wants to toggle again must first
 * give it back.
 */
#include <gmock/gmock.h>

#include "content/templates/gadgets.hpp"
#include "facilities/ladder_interactable.hpp"
#include "gadgets/extension_ladder_interactable.hpp"
#include "helpers/ephemeral_rigidbody.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/tov_player.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

/// A guest holds the ladder; a second guest stands by to climb it.
class ExtensionLadder : public testing::Test {
protected:
    Party party{{.guests = 2}};
    Peer& holder = party.Guest(0);
    Peer& climber = party.Guest(1);
    HeldItemInteractable* item = nullptr;
    ExtensionLadderInteractable* extension = nullptr;

    void SetUp() override {
        PlaceAt(party, holder, QuietSpot);
        item = &GiveItem(party, holder, ExtensionLadderTemplate());
        extension = item->Object().Get<ExtensionLadderInteractable>();
    }
    void Toggle() { HoldFor(party, holder, Actions::Attack); }
    void SetDownAndClimb() {
        // Dropped through the host, then left a second to come to rest, because the climber is
        // placed relative to where it ends up.
        party.Host().View<PlayerInteractor>(holder).ServerDropHeldItem();
        party.Step(1);
        PlaceAt(party, climber, item->Object().Position() + Vec3(0, 0, -0.6f));
        // Taken from the climber's own copy, since the command has to be sent by the peer that
        // wants to climb.
        LadderInteractable& ladder = *climber.Copy(*extension)->Ladder();
        ladder.CmdInteract(&climber.Local<PlayerInteractor>());
        party.Settle();
    }
};

TEST_F(ExtensionLadder, ExtendsWithItsClicksOnEveryPeerAndTheHintFollows) {
    EXPECT_EQ(item->TutorialLeftClickText(), "Extend");
    EXPECT_FALSE(extension->Ladder()->CanInteract(party.Host().View<PlayerInteractor>(climber)));
    Toggle();
    party.Step(0.3);
    for (Peer& peer : party.Everyone()) {
        EXPECT_FLOAT_EQ(peer.Copy(*extension)->ExtensionProgress(), 1);
        EXPECT_NEAR(peer.Copy(*extension)->scaleGo->LocalScale().y, 0.8f, 1e-4f);
        EXPECT_EQ(peer.Copy(*item)->TutorialLeftClickText(), "Retract");
    }
    // Joins after the extension is over, so this peer has to learn the state on arrival instead of
    // from the click.
    Peer& late = party.Join();
    party.Settle();
    EXPECT_FLOAT_EQ(late.Copy(*extension)->ExtensionProgress(), 1) << "a joiner sees it extended at once";
    EXPECT_EQ(late.Copy(*item)->TutorialLeftClickText(), "Retract");
}

TEST_F(ExtensionLadder, IsClimbedWhileItStandsStillAndRetractingThrowsTheClimberOff) {
    Toggle();
    party.Step(0.3);
    SetDownAndClimb();
    party.Host().GetWorld();
    ASSERT_TRUE(extension->Ladder()->climber);
    EXPECT_FALSE(item->ephemeralRigidbody->IsEnabled()) << "it keeps still under its climber";
    EXPECT_FALSE(item->CanInteract(party.Host().View<PlayerInteractor>(climber)));
    climber.Hold(Actions::Move, {0, 1});
    party.Step(1);
    // Climbing a metre in one second shows that the player is really moving on the ladder and not
    // just registered as its climber.
    EXPECT_GT(climber.Player().Position().y, 1);

    // Back into the holder's hand with the climber still on it, so that the next click retracts it
    // under them.
    party.Host().View<PlayerInteractor>(holder).ServerPickupItem(item);
    party.Settle();
    Toggle();
    party.Host().GetWorld();
    EXPECT_FALSE(extension->Ladder()->climber);
}

} // namespace
} // namespace Roviraz
