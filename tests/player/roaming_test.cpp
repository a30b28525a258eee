#include <gtest/gtest.h>

#include "content/levels/terminal_plan.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/physics.hpp"
#include "helpers/layers.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/player_tackle.hpp"
#include "support/lane.hpp"

namespace Roviraz {
namespace {

/// How deep the player's capsule is in the scenery, in metres.
float DepthInScenery(Peer& peer) {
    const Geometry::Capsule capsule = peer.Local<CapsuleCollider>().Shape().AsCapsule();
    std::vector<Collider*> touched;
    Physics::Current().OverlapCapsule(capsule.a, capsule.b, capsule.radius, touched, Layers::Walls);
    float depth = 0;
    for (const Collider* collider : touched) depth = std::max(depth, -collider->Shape().GapFrom(capsule).distance);
    return depth;
}

TEST(Roaming, NoRunJumpDiveOrFallGetsAPlayerIntoTheSceneryOrOutOfTheBuilding) {
    for (const auto& [scene, plan] : {std::pair{"Level 1", &MainTerminalPlan()}, {"Level 2", &IslandTerminalPlan()}}) {
        Party party({.guests = 0, .scene = scene, .frameSeconds = 1 / 30.f});
        Peer& host = party.Host();
        MakeOfficer(party, host);
        const Bounds inside{plan->hall.min - 1.f, plan->hall.max + Vec3(1, 20, 1)};
        host.Hold(Actions::Move, {0, 1});
        host.Press(Actions::Sprint);

        for (int turn = 0; turn < 300; ++turn) {
            auto& controller = host.Local<TovPlayerController>();
            auto& body = host.Local<PlayerRagdollManager>();
            if (turn % 20 == 0) controller.Teleport(Random::Pick(plan->propSpots).position + Axis::Up * 1.5f);
            controller.Look({Random::Range(-70, 70), 0});
            if (Random::Chance(0.3f)) host.Tap(Actions::Jump);
            if (Random::Chance(0.2f)) host.Tap(Actions::Tackle);
            if (Random::Chance(0.1f)) body.ServerBeginRagdoll(Random::OnUnitSphere() * 120.f, 5);

            for (int frame = 0; frame < 20; ++frame) {
                party.StepFrames();
                const Vec3 at = body.GetTargetTransform().Position();
                ASSERT_TRUE(inside.Contains(at) && at.y > -0.05f) << fmt::format("{} at {}", scene, at);
            }
            if (body.IsRagdollActive() || controller.CurrentVelocity() == Vec3()) continue;
            EXPECT_LT(DepthInScenery(host), 0.01f) << fmt::format("{} at {}", scene, host.Player().Position());
        }
    }
}

TEST(Roaming, ACarriedBodyCannotBePushedThroughAWall) {
    Party party;
    Peer& officer = party.Host();
    MakeOfficer(party, officer);
    EnterLane(party, officer);
    EnterLane(party, party.Guest(), LaneDirection * 3.f);
    const Vec3 wallAt = LaneStart + LaneDirection * 10.f;
    for (Peer& peer : party.Everyone())
        peer.GetWorld().Create("Glass", wallAt, LookRotation(LaneDirection)).Add<BoxCollider>(Vec3(8, 8, 0.1f));
    HoldFor(party, officer, Actions::Tackle, 1);
    ASSERT_TRUE(officer.Local<PlayerTackle>().IsHoldingSomeoneSynced());

    officer.Hold(Actions::Move, {0, 1});
    officer.Press(Actions::Sprint);
    party.Step(4);
    HoldFor(party, officer, Actions::Block, 1);
    EXPECT_LT(Dot(ChestOf(officer, party.Guest()) - wallAt, LaneDirection), 0);
    party.Step(2);
    EXPECT_LT(Dot(party.Guest().Player().Position() - wallAt, LaneDirection), 0) << "and stands up on the same side";
}

} // namespace
} // namespace Roviraz
