/*
 * Walks a smuggler over the raised floors with real movement input and checks that a jump from the
 * lower level is survived on foot while a fall from the higher plank knocks the player down.
 */
#include <gtest/gtest.h>

#include "player/player_ragdoll_manager.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

/// Walks straight to each point in turn, and says whether it got to them all.
bool Walk(Party& party, Peer& peer, std::initializer_list<Vec3> route) {
    // Stops at the first point missed. The distance counts height too, so standing underneath a
    // point does not pass for reaching it.
    return std::ranges::all_of(route, [&](Vec3 point) {
        LookAt(party, peer, point + Axis::Up * 2.f);
        peer.Hold(Actions::Move, {0, 1});
        const bool arrived = party.StepUntil([&] { return Distance(peer.Player().Position(), point) < 0.6f; }, 8);
        peer.Release(Actions::Move);
        party.Step(0.4);
        return arrived;
    });
}

TEST(Mezzanine, ASmugglerGetsRoundTheCheckpointByTheStairsAndAJump) {
    Party party;
    Peer& smuggler = party.Guest();
    StartMatch(party);
    PlaceAt(party, smuggler, {11.8f, 0, -12.2f});
    ASSERT_TRUE(Walk(party, smuggler, {{29.5f, 5.6f, -12.2f}, {30, 5.6f, 9}}));

    LookAt(party, smuggler, {30, 7.6f, 20});
    smuggler.Hold(Actions::Move, {0, 1});
    // Still walking forward, the player leaves the edge at 5.6 and has landed once below 0.2.
    ASSERT_TRUE(party.StepUntil([&] { return smuggler.Player().Position().y < 0.2f; }));
    party.Settle();
    EXPECT_GT(smuggler.Player().Position().z, 12);
    EXPECT_FALSE(smuggler.Local<PlayerRagdollManager>().isRagdollActive);
}

TEST(Mezzanine, WalkingOffTheLookoutsPlankKnocksASmugglerDown) {
    Party party;
    Peer& smuggler = party.Guest();
    StartMatch(party);
    PlaceAt(party, smuggler, {25.65f, 5.6f, -3});
    // Climbs from 5.6 to 10.6, nearly twice the height of the harmless drop above.
    ASSERT_TRUE(Walk(party, smuggler, {{25.65f, 10.6f, 10}}));

    LookAt(party, smuggler, {0, 12, 10});
    smuggler.Hold(Actions::Move, {0, 1});
    EXPECT_TRUE(party.StepUntil([&] { return smuggler.Local<PlayerRagdollManager>().isRagdollActive.Get(); }));
}

} // namespace
} // namespace Roviraz
