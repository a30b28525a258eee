/*
 * Sets off dynamite by chain reaction, by its holder's click and as a bare blast, and checks the
 * effect on players, loose objects, other sticks and the lockdown shutters. Tests keep the host's
 * copies of the sticks and use a guest's copy to send commands or to see what that guest sees.
 * Effects are read after a Settle or some steps.
 */
#include <gmock/gmock.h>

#include "content/levels/terminal_plan.hpp"
#include "content/templates/dynamite.hpp"
#include "content/templates/match_items.hpp"
#include "facilities/break_room_door.hpp"
#include "gadgets/dynamite_interactable.hpp"
#include "match/lockdown_button_interactable.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

// Casting to a reference throws std::bad_cast if the item is no dynamite, so a wrong template ends
// the test here.
DynamiteInteractable& AsStick(HeldItemInteractable& item) {
    return dynamic_cast<DynamiteInteractable&>(item);
}

TEST(Dynamite, DownsASmugglerAtFiveMetresThrowsLooseThingsAndSetsOffANeighbour) {
    Party party;
    auto& stick = AsStick(SpawnItem(party, DynamiteTemplate(), QuietSpot));
    auto& near = AsStick(SpawnItem(party, DynamiteTemplate(), QuietSpot + Vec3(4.5f, 0, 0)));
    auto& far = AsStick(SpawnItem(party, DynamiteTemplate(), QuietSpot + Vec3(12, 0, 0)));
    const SceneObject& duck = SpawnItem(party, RubberDuckTemplate(), QuietSpot + Vec3(0, 0, 2)).Object();
    PlaceAt(party, party.Guest(), QuietSpot + Vec3(0, 0, -5));
    party.Host().GetWorld();
    // Distance from this stick decides the rest: the guest at 5 m falls and the stick at 4.5 m
    // catches, but the one at 12 m stays unlit.
    stick.ServerDoChainReact(0);
    party.Settle();
    EXPECT_NEAR(party.Guest().Local<PlayerRagdollManager>().TimeUntilRecovery(), 5, 0.15);
    EXPECT_EQ(near.dynamiteState, DynamiteState::ChainReacting);
    EXPECT_EQ(far.dynamiteState, DynamiteState::Unlit);
    party.Step(0.2);
    EXPECT_GT(Distance(duck.Position(), QuietSpot), 4);

    party.Guest().Copy(stick)->CmdInteract(&party.Guest().Local<PlayerInteractor>());
    party.Step(10);
    EXPECT_FALSE(stick.Holder());
    EXPECT_FALSE(party.Guest().Copy(stick)->models.front()->IsActive());
    EXPECT_EQ(near.dynamiteState, DynamiteState::Exploded);
    // Tested one metre higher, so that a duck lying on the floor is not judged right at the hall's
    // lower edge.
    EXPECT_TRUE(MainTerminalPlan().hall.Contains(duck.Position() + Axis::Up));
}

TEST(Dynamite, IsLitOnlyByItsHolderBurnsItsFuseAndGoesOffInTheHand) {
    Party party({.guests = 2});
    Peer& holder = party.Guest(0);
    PlaceAt(party, holder, QuietSpot);
    auto& stick = AsStick(GiveItem(party, holder, DynamiteTemplate()));
    // Fixes the random outcomes, so that the click surely lights the stick and the fuse times
    // below hold.
    stick.ignitionProbability = 1;
    stick.fizzleProbability = stick.longDelayProbability = 0;
    party.Guest(1).Copy(stick)->CmdSparkUp();
    party.Guest(1).Copy(stick)->CmdDoChainReact();
    party.Settle();
    EXPECT_EQ(stick.dynamiteState, DynamiteState::Unlit);

    HoldFor(party, holder, Actions::Attack);
    party.Step(7.3);
    EXPECT_EQ(stick.dynamiteState, DynamiteState::SecondaryFuse);
    party.Step(0.5);
    EXPECT_FALSE(holder.Local<PlayerInteractor>().IsHoldingItem());
    EXPECT_TRUE(holder.Local<PlayerRagdollManager>().IsRagdollActive());
}

TEST(Dynamite, ABlastAtEitherLaneEndsALockdown) {
    Party party({.guests = 0});
    BreakRoomDoor& shutters = *party.Host().Find<LockdownButtonInteractable>().door;
    for (const auto& lane : MainTerminalPlan().lanes) {
        // Opened anew for each lane, because the blast before has closed the shutters.
        shutters.ServerOpenWithTimer();
        DynamiteInteractable::ServerBlastAt(DynamiteTemplate(), {lane.queue.front()});
        party.Settle();
        EXPECT_FALSE(shutters.IsOpen());
    }
}

} // namespace
} // namespace Roviraz
