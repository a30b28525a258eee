/*
 * Moves players through the levels with held and tapped inputs and checks where their bodies end
 * up. Each test builds a Party, puts peers in place, steps simulated time and compares positions
 * with the level plan, a belt or a wall. An input stays down until it is released, so one Hold can
 * drive a player through many later steps.
 */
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
    // The gap is negative where shapes overlap, hence the sign. The deepest single collider
    // counts, not the sum, and with nothing touched the depth stays 0.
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
            // Turns 0, 20 and so on up to 280 start with a fall from 1.5 m above a random prop
            // spot, 15 falls a level.
            if (turn % 20 == 0) controller.Teleport(Random::Pick(plan->propSpots).position + Axis::Up * 1.5f);
            controller.Look({Random::Range(-70, 70), 0});
            if (Random::Chance(0.3f)) host.Tap(Actions::Jump);
            if (Random::Chance(0.2f)) host.Tap(Actions::Tackle);
            if (Random::Chance(0.1f)) body.ServerBeginRagdoll(Random::OnUnitSphere() * 120.f, 5);

            // Twenty frames of 1/30 s make a turn of about 0.67 s. Checking on each frame catches
            // a body that leaves and comes back within one turn.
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

TEST(Roaming, AnOfficerCarriesABodyThroughEveryGate) {
    for (const auto& [scene, plan] : {std::pair{"Level 1", &MainTerminalPlan()}, {"Level 2", &IslandTerminalPlan()}}) {
        for (const TerminalPlan::Lane& lane : plan->lanes) {
            Party party({.scene = scene});
            Peer& officer = party.Host();
            MakeOfficer(party, officer);
            const Vec3 gate = lane.gate.pose.position;
            PlaceAt(party, party.Guest(), gate + Axis::Back * 9.f);
            Approach(party, officer, gate + Vec3(0, 2, -9), 3);
            HoldFor(party, officer, Actions::Tackle, 1.2);
            LookAt(party, officer, gate + Axis::Up * 2.f);
            officer.Hold(Actions::Move, {0, 1});
            EXPECT_TRUE(party.StepUntil([&] { return officer.Player().Position().z > gate.z + 4; }, 4)) << scene;
            officer.Release(Actions::Move);
            party.Step(0.5);
            // The officer has got 4 m past the gate, so a chest within 2.5 m of them is at least
            // 1.5 m past it too: the body cannot have stuck on the near side.
            EXPECT_LT(Distance(ChestOf(officer, party.Guest()), officer.Player().Position()), 2.5f)
                << scene << lane.name;
        }
    }
}

TEST(Roaming, TheStairsLeadToADropThatHurts) {
    for (const bool isOfficer : {false, true}) {
        Party party;
        Peer& climber = party.Guest();
        if (isOfficer) MakeOfficer(party, climber);
        PlaceAt(party, climber, {11, 0, -12.2f});
        climber.Hold(Actions::Move, {0, 1});
        for (const Vec3& corner : {Vec3(25.65f, 5.6f, -12.2f), Vec3(25.65f, 10.6f, 9.9f), Vec3(21, 10.6f, 9.9f)}) {
            // The check also steers: each call turns the climber level towards the corner, so they
            // follow the stairs only while StepUntil keeps asking. The distance includes height,
            // so passing underneath a corner does not count.
            const auto hasArrived = [&] {
                const Vec3 way = corner - climber.Player().Position();
                climber.Local<TovPlayerController>().polarTransform->SetRotation(LookRotation(Flat(way)));
                return Length(way) < 0.6f;
            };
            ASSERT_TRUE(party.StepUntil(hasArrived, 6)) << fmt::format("stuck at {}", climber.Player().Position());
        }
        // Move is still held and nothing turns the climber any more, so they walk straight on past
        // the last corner.
        EXPECT_TRUE(party.StepUntil([&] { return climber.Local<PlayerRagdollManager>().IsRagdollActive(); }, 2));
    }
}

TEST(Roaming, ABeltCarriesWhoeverStandsOnIt) {
    Party party;
    const Bounds& belt = MainTerminalPlan().lanes.front().belt;
    const Vec3 top{belt.Center().x, belt.max.y, belt.max.z - 3};
    PlaceAt(party, party.Guest(), top);
    const float before = party.Guest().Player().Position().z;
    party.Step(0.5);
    // One metre in half a second is a belt speed of 2 m/s.
    EXPECT_NEAR(party.Guest().Player().Position().z - before, 1, 0.05f);
    party.Step(3);
    // At that speed for all 3.5 s the guest would end 4 m past the belt, having started 3 m short
    // of its end; they must come to rest 1 to 2 m past it.
    EXPECT_NEAR(party.Guest().Player().Position().z, belt.max.z + 1.5f, 0.5f) << "and lets go by degrees";
}

TEST(Roaming, ACarriedBodyCannotBePushedThroughAWall) {
    Party party;
    Peer& officer = party.Host();
    MakeOfficer(party, officer);
    EnterLane(party, officer);
    EnterLane(party, party.Guest(), LaneDirection * 3.f);
    const Vec3 wallAt = LaneStart + LaneDirection * 10.f;
    // Each peer has a world of its own, so each one needs the wall.
    for (Peer& peer : party.Everyone())
        peer.GetWorld().Create("Glass", wallAt, LookRotation(LaneDirection)).Add<BoxCollider>(Vec3(8, 8, 0.1f));
    HoldFor(party, officer, Actions::Tackle, 1);
    ASSERT_TRUE(officer.Local<PlayerTackle>().IsHoldingSomeoneSynced());

    officer.Hold(Actions::Move, {0, 1});
    officer.Press(Actions::Sprint);
    party.Step(4);
    // Move is still held here, so the body is let go while the officer presses towards the wall.
    HoldFor(party, officer, Actions::Block, 1);
    EXPECT_LT(Dot(ChestOf(officer, party.Guest()) - wallAt, LaneDirection), 0);
    party.Step(2);
    EXPECT_LT(Dot(party.Guest().Player().Position() - wallAt, LaneDirection), 0) << "and stands up on the same side";
}

} // namespace
} // namespace Roviraz
