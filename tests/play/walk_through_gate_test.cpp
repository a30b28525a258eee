// A player's capsule, walked by its real keys, through the walk-through gates of both levels.

#include <gtest/gtest.h>

#include "content/levels/terminal_plan.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

/// Walks straight ahead toward +z, and says whether it got past `z` in the time that a brisk walk takes.
bool WalksPast(Party& party, Peer& peer, float z, double seconds) {
    LookAt(party, peer, peer.Player().Position() + Vec3(0, 1.6f, 20));
    peer.Hold(Actions::Move, {0, 1});
    const bool arrived = party.StepUntil([&] { return peer.Player().Position().z > z; }, seconds);
    peer.Release(Actions::Move);
    return arrived;
}

class WalkThroughGate : public testing::TestWithParam<const char*> {};

// From the middle to where the capsule meets a pillar, which it slides along and past.
TEST_P(WalkThroughGate, TakesAPlayerThroughAnywhereBetweenItsPillars) {
    Party party({.scene = GetParam()});
    Peer& smuggler = party.Guest();
    StartMatch(party);
    for (const TerminalPlan::Lane& lane : PlanOf(party.Host().GetWorld()).lanes)
        for (const float offset : {-1.f, -0.9f, -0.7f, -0.5f, -0.3f, 0.f, 0.3f, 0.5f, 0.7f, 0.9f, 1.f}) {
            const Vec3 middle = lane.gate.pose.position;
            PlaceAt(party, smuggler, middle + Vec3(offset, 0, -1.6f));
            party.Step(0.3);
            EXPECT_TRUE(WalksPast(party, smuggler, middle.z + 2.2f, 3))
                << fmt::format("{} at {} m, stopped at {}", lane.name, offset, smuggler.Player().Position());
        }
}

INSTANTIATE_TEST_SUITE_P(Levels, WalkThroughGate, testing::Values("Level 1", "Level 2"));

} // namespace
} // namespace Roviraz
