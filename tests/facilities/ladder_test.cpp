/*
 * Plays ladder climbs through simulated peers, with the host's ladder as the authority and guests
 * checked through their own copies. A test finds a ladder in the host's world, walks a peer to its
 * foot and holds Interact, then reads who the climber is. From there it covers the ride to the
 * top, climbing speed, who is refused, and the events that clear the climber.
 */
#include <gtest/gtest.h>

#include "facilities/ladder_interactable.hpp"
#include "match/game_manager.hpp"
#include "player/player_ladder_sfx.hpp"
#include "player/tov_player.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

// Searches the given peer's world and throws when nothing matches, so callers get a usable
// reference or a failed test.
LadderInteractable& LadderOf(Peer& peer, bool officersOnly) {
    for (LadderInteractable* ladder : peer.FindAll<LadderInteractable>())
        if (ladder->isCopOnlyLadder == officersOnly) return *ladder;
    throw std::runtime_error("no such ladder");
}

/// Walks up to the ladder's foot and takes hold of it.
void Mount(Party& party, Peer& peer, LadderInteractable& ladder) {
    const Vec3 foot = ladder.startTransform->Position();
    PlaceAt(party, peer, foot + ladder.Object().Forward() * 1.2f);
    LookAt(party, peer, foot + Axis::Up * 1.4f);
    HoldFor(party, peer, Actions::Interact);
}

// Both sides of the comparison come from the viewer's world: its copy of the ladder and its copy
// of the climber. A pointer from another peer would not match.
bool IsClimbing(Peer& viewer, Peer& whom, LadderInteractable& hostLadder) {
    const TovPlayer* climber = viewer.Copy(hostLadder)->climber;
    return climber && climber == &viewer.View<TovPlayer>(whom);
}

TEST(Ladder, AGuestClimbsToTheDeckAndEveryoneSeesAndHearsIt) {
    Party party({.guests = 2});
    Peer &climber = party.Guest(0), &watcher = party.Guest(1);
    LadderInteractable& ladder = LadderOf(party.Host(), false);
    Mount(party, climber, ladder);
    ASSERT_TRUE(IsClimbing(party.Host(), climber, ladder));
    EXPECT_TRUE(IsClimbing(watcher, climber, ladder));

    const auto& rungs = watcher.View<PlayerLadderSfx>(climber).climbAudio;
    const auto isHeard = [&] { return std::ranges::any_of(rungs, [](auto& rung) { return rung->IsPlaying(); }); };
    // Hanging still must be silent; otherwise the sound awaited below would prove nothing about
    // climbing.
    EXPECT_FALSE(isHeard());
    climber.Hold(Actions::Move, {0, 1});
    EXPECT_TRUE(party.StepUntil(isHeard, 1.5));
    // Reaching the top clears the climber without a key press. Move is released straight after, so
    // the guest does not walk away from the landing before the distances are measured.
    ASSERT_TRUE(party.StepUntil([&] { return !ladder.climber; }, 8));
    climber.Release(Actions::Move);
    party.Step(1);
    const Vec3 top = ladder.endTransform->Position();
    EXPECT_LT(Distance(climber.Player().Position(), top), 0.4f);
    EXPECT_LT(Distance(watcher.View<TovPlayer>(climber).Object().Position(), top), 0.6f);
}

TEST(Ladder, SprintingClimbsAtFourMetresASecondAndLettingGoSlowsDown) {
    Party party({.guests = 0});
    Peer& host = party.Host();
    LadderInteractable& ladder = LadderOf(host, false);
    Mount(party, host, ladder);
    host.Hold(Actions::Sprint, {1, 0});
    host.Hold(Actions::Move, {0, 1});
    party.Step(0.8);
    EXPECT_NEAR(ladder.ClimbVelocity(), 4, 0.1f);
    // A faint push instead of a full one: after 0.2 s the speed must be under 2.4 m/s yet above
    // zero, so it eases down rather than stopping dead.
    host.Hold(Actions::Move, {0, 0.05f});
    party.Step(0.2);
    EXPECT_LT(ladder.ClimbVelocity(), 4 * 0.6f);
    EXPECT_GT(ladder.ClimbVelocity(), 0);
}

TEST(Ladder, OnlyOneClimbsAndTheOfficersLadderRefusesSmugglers) {
    Party party({.guests = 2});
    Peer &first = party.Guest(0), &second = party.Guest(1);
    MakeOfficer(party, second);
    LadderInteractable& open = LadderOf(party.Host(), false);
    LadderInteractable& officers = LadderOf(party.Host(), true);
    Mount(party, first, open);
    Mount(party, second, open);
    EXPECT_TRUE(IsClimbing(party.Host(), first, open));

    // The smuggler has to let go of the open ladder first, or the refusal at the officers' ladder
    // could be put down to still climbing.
    first.Tap(Actions::Jump);
    party.Settle();
    Mount(party, first, officers);
    EXPECT_FALSE(officers.climber);
    Mount(party, second, officers);
    EXPECT_TRUE(IsClimbing(party.Host(), second, officers));
}

TEST(Ladder, StartingTheMatchOrLeavingThrowsTheClimberOff) {
    Party party;
    Peer& guest = party.Guest();
    LadderInteractable& ladder = LadderOf(party.Host(), false);
    Mount(party, guest, ladder);
    ASSERT_TRUE(ladder.climber);
    StartMatch(party);
    EXPECT_FALSE(ladder.climber);
    EXPECT_FALSE(guest.Copy(ladder)->climber);

    Mount(party, guest, ladder);
    ASSERT_TRUE(ladder.climber);
    party.Leave(guest);
    party.Step(2);
    EXPECT_FALSE(ladder.climber);
    // Checks the stored id as well as the object, so the reference is shown to be cleared and not
    // just pointing at a player who has gone.
    EXPECT_EQ(static_cast<const NetRef<TovPlayer>&>(ladder.climber).NetId(), 0U);
}

} // namespace
} // namespace Roviraz
