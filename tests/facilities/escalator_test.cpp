/*
 * Checks escalators at two levels: the builder and mover alone in a small physics world, then
 * whole levels with networked players riding them. The builder's steps are compared with positions
 * and sizes worked out from their distance along the line. The rides place a player at one end and
 * wait for their height to reach the other.
 */
#include <gtest/gtest.h>

#include "content/levels/terminal_plan.hpp"
#include "engine/core/template.hpp"
#include "engine/physics/playground.hpp"
#include "engine/physics/rigidbody.hpp"
#include "facilities/escalator_builder.hpp"
#include "facilities/escalator_mover.hpp"
#include "helpers/layers.hpp"
#include "player/tov_player.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

const Template& Tread() {
    // Builders keep a pointer to this, so it is static and outlives them. Its depth of 0.5 is the
    // full size that the flattening test scales from.
    static const Template tread("Test tread", [](SceneObject& root) { root.SetLocalScale({1, 1, 0.5f}); });
    return tread;
}

struct Escalators : Playground {
    /// Starts it with a frame, unless `starts` is false, when the next frame starts it.
    EscalatorBuilder& Build(float length, bool goingUp = true, bool starts = true) {
        SceneObject& root = world.Create("Escalator");
        auto& builder = root.Add<EscalatorBuilder>();
        builder.debugLogs = false;
        builder.startPoint = root.AddChild("Start");
        // The line runs from the origin along z, so a step's distance along it is also its world
        // z.
        builder.endPoint = root.AddChild("End", {0, 0, length});
        builder.parent = root.AddChild("Steps");
        builder.stairTemplate = &Tread();
        builder.goingUp = goingUp;
        if (starts) world.Step(frameSeconds);
        return builder;
    }
};

TEST_F(Escalators, StepsFillTheLineAndWrapRoundEitherWay) {
    EXPECT_EQ(Build(3).StepCount(), 10U);
    // A length that does not divide evenly gets one more step: 3 holds 10, and 3.1 needs 11.
    EXPECT_EQ(Build(3.1f).StepCount(), 11U);

    for (const bool goingUp : {true, false}) {
        EscalatorBuilder& builder = Build(3, goingUp);
        const float last = builder.StepDistances().back();
        Run(1);
        const float moved = 1.5f * (goingUp ? 1.f : -1.f);
        // Adding 3 first keeps the value positive when going down. A step at 1 going down gives 1
        // - 1.5 + 3 = 2.5, where fmod alone would return -0.5.
        EXPECT_NEAR(builder.StepDistances().back(), std::fmod(last + moved + 3, 3.f), 1e-3f);
        EXPECT_NEAR(builder.Step(builder.StepCount() - 1)->Position().z, builder.StepDistances().back(), 1e-3f);
    }
}

TEST_F(Escalators, AStepFlattensOnItsWayToTheExit) {
    EscalatorBuilder& builder = Build(3);
    // One very short frame leaves the steps almost where they were built, so their distances and
    // sizes can be compared at one moment.
    frameSeconds = 0.001f;
    Run(0.001f, [] {});
    for (size_t i = 0; i < builder.StepCount(); ++i) {
        const float toExit = 3 - builder.StepDistances()[i];
        // Depth falls from full size at 0.5 from the exit to a fifth at the exit itself. At 0.25
        // it is 0.2 + 0.4 = 0.6, which makes the scale 0.3.
        const float depth = toExit < 0.5f ? 0.2f + toExit / 0.5f * 0.8f : 1;
        EXPECT_NEAR(builder.Step(i)->LocalScale().z, 0.5f * depth, 1e-3f) << toExit;
    }
}

TEST_F(Escalators, AStepLooksTheSameWhetherItWasWatchedAllAlongOrOnlyNow) {
    // Not started yet: the frame that Build runs for the second escalator starts both together, so
    // they stay in step.
    EscalatorBuilder& watched = Build(3, true, false);
    EscalatorBuilder& unwatched = Build(3);
    // Read now and then, as a camera that turns away and back would.
    for (int frame = 0; frame < 50; ++frame) {
        world.Step(frameSeconds);
        for (size_t i = 0; i < watched.StepCount(); ++i) std::ignore = watched.Step(i)->Position();
        // Eight reads in fifty frames, each of a different step. With ten steps, numbers 3 and 6
        // are not looked at until the end.
        if (frame % 7 == 0) std::ignore = unwatched.Step(frame % unwatched.StepCount())->LocalScale();
    }
    for (size_t i = 0; i < watched.StepCount(); ++i) {
        // Exact equality is meant: how often a step is read must not change its result even by
        // rounding.
        EXPECT_EQ(unwatched.Step(i)->Position(), watched.Step(i)->Position()) << i;
        EXPECT_EQ(unwatched.Step(i)->LocalScale(), watched.Step(i)->LocalScale()) << i;
    }
}

TEST_F(Escalators, OnlyAllowedLayersAreCarriedAndKinematicBodiesByTheirTransform) {
    SceneObject& belt = Block({0, 1, 0}, {2, 2, 20});
    // A trigger lets the blocks sit inside the belt without being pushed out.
    belt.Get<BoxCollider>()->SetTrigger(true);
    auto& mover = belt.Add<EscalatorMover>();
    mover.moveDirection = {0, 0, 1};
    mover.affectedLayers = LayerMask::Of(Layers::FreeItem);

    SceneObject& carried = Block({0, 1, -5}, Vec3(0.3f));
    carried.SetLayer(Layers::FreeItem);
    carried.Add<Rigidbody>().SetKinematic(true);
    SceneObject& ignored = Block({0.5f, 1, -5}, Vec3(0.3f));
    ignored.SetLayer(Layers::Prop);
    ignored.Add<Rigidbody>().SetKinematic(true);
    Run(1);
    EXPECT_EQ(mover.TrackedCount(), 1U);
    // At 2 a second the block should reach about -3.03. One frame of the sixty is taken off
    // because it is not carried in its first.
    EXPECT_NEAR(carried.Position().z, -5 + 2 * (1 - 1 / 60.f), 0.1f);
    EXPECT_EQ(ignored.Position().z, -5);
}

TEST(EscalatorRide, AGuestStandingStillIsCarriedUpOrDownAndTheHostSeesItArrive) {
    for (const char* level : {"Level 1", "Level 2"}) {
        Party party({.scene = level});
        Peer& guest = party.Guest();
        const float deck = PlanOf(guest.GetWorld()).attractions.mezzanine.max.y;
        for (const TerminalPlan::Escalator& escalator : PlanOf(guest.GetWorld()).attractions.escalators) {
            // The foot's forward points up the slope. Going up, the guest starts 0.6 along it from
            // the foot; going down, 0.6 back from the top, already on the steps in both cases.
            const Vec3 ahead = escalator.foot.rotation * Axis::Forward;
            const Vec3 from = escalator.goingUp ? escalator.foot.position + ahead * 0.6f + Axis::Up * 0.4f
                                                : escalator.Top(deck) - ahead * 0.6f;
            PlaceAt(party, guest, from);
            EXPECT_TRUE(party.StepUntil(
                [&] {
                    const float y = guest.Player().Position().y;
                    return escalator.goingUp ? y > deck - 0.05f : y < 0.05f;
                },
                15))
                << level << (escalator.goingUp ? " up" : " down");
            // The host sees the guest a little late, so it gets a second to catch up before the
            // two positions are compared.
            party.Step(1);
            EXPECT_LT(Distance(party.Host().View<TovPlayer>(guest).Object().Position(), guest.Player().Position()),
                      0.3f);
        }
    }
}

TEST(EscalatorRide, SmugglersAndTheLargerOfficersWalkOntoEachEscalatorAndAreCarriedToItsOtherEnd) {
    for (const char* level : {"Level 1", "Level 2"}) {
        Party party({.scene = level});
        Peer& smuggler = party.Guest();
        Peer& officer = party.Guest();
        MakeOfficer(party, officer);
        StartMatch(party);
        const float deck = PlanOf(party.Host().GetWorld()).attractions.mezzanine.max.y;
        for (const TerminalPlan::Escalator& escalator : PlanOf(party.Host().GetWorld()).attractions.escalators) {
            const Vec3 ahead = escalator.foot.rotation * Axis::Forward;
            // The direction of travel, so the same sums place a rider 2 before the entrance and
            // aim them 4 past it whichever way the steps run.
            const Vec3 way = escalator.goingUp ? ahead : -ahead;
            const Vec3 start = escalator.goingUp ? escalator.foot.position : escalator.Top(deck);
            for (Peer* rider : {&smuggler, &officer}) {
                PlaceAt(party, *rider, start - way * 2.f);
                LookAt(party, *rider, start + way * 4.f + Axis::Up * 1.5f);
                rider->Hold(Actions::Move, {0, 1});
                party.Step(1.5);
                // Walking stops after 1.5 s, so the rest of the trip depends on the steps carrying
                // a rider who stands still.
                rider->Release(Actions::Move);
                EXPECT_TRUE(party.StepUntil(
                    [&] {
                        const float y = rider->Player().Position().y;
                        return escalator.goingUp ? y > deck - 0.05f : y < 0.05f;
                    },
                    15))
                    << level << (escalator.goingUp ? " up, " : " down, ")
                    << (rider == &officer ? "officer" : "smuggler");
            }
        }
    }
}

} // namespace
} // namespace Roviraz
