// The third-person camera among the walls of the tightest places that players walk.

#include <gtest/gtest.h>

#include "content/levels/terminal_plan.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "helpers/layers.hpp"
#include "player/tov_player_controller.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

// The parameter is the name of the scene that the party loads.
class ThirdPersonCamera : public testing::TestWithParam<const char*> {};

/// The camera clear of every wall by more than the depth of its nearest view, and nothing solid between it and the
/// player's head.
std::string WhatHidesThePlayer(Peer& peer) {
    // Returns the reason as text, or an empty string when the view is clear, so that a failed
    // comparison prints what is in the way.
    const Vec3 camera = Camera::Main()->Object().Position();
    const Vec3 eyes = peer.Local<TovPlayerController>().shoulderCamPivot->Position();
    Physics& physics = Physics::Current();
    if (physics.CheckSphere(camera, 0.15f, Layers::BlocksView))
        return fmt::format("the camera at {} is in a wall", camera);
    const Vec3 line = camera - eyes;
    // The length test comes first because a line of almost no length has no direction to
    // normalise.
    if (Length(line) > 0.01f && physics.Raycast(eyes, Normalized(line), Length(line), Layers::BlocksView))
        return fmt::format("a wall stands between the eyes at {} and the camera at {}", eyes, camera);
    return "";
}

TEST_P(ThirdPersonCamera, StaysInTheOpenOnTheWayOutOfTheStash) {
    Party party({.guests = 0, .scene = GetParam()});
    Peer& smuggler = party.Host();
    StartMatch(party);
    HoldFor(party, smuggler, Actions::ThirdPersonToggle, 0.2);
    ASSERT_TRUE(smuggler.Local<TovPlayerController>().IsThirdPerson());
    const TerminalPlan::Stash& stash = PlanOf(smuggler.GetWorld()).stash;
    const Vec3 door = stash.doorway.pose.position;
    // Round the screen's ends, along behind it and out through the door.
    std::vector<Vec3> spots;
    // A quarter of the way from the screen's end to the door: with the door 4 m away, 1 m from the
    // end.
    for (const Vec3& end : stash.screen) spots.push_back(Flat(Lerp(end, door, 0.25f)));
    // Halfway between the middle of the screen and the door.
    spots.push_back(Flat(Lerp(stash.screen[0], stash.screen[1], 0.5f) * 0.5f + door * 0.5f));
    // Against the doorway's forward direction lies the outside; the boom test below uses the same
    // direction for its open spot.
    spots.push_back(Flat(door - stash.doorway.pose.rotation * Axis::Forward * 0.8f));
    for (const Vec3& spot : spots)
        for (const float yaw : {0.f, 45.f, 90.f, 135.f, 180.f, 225.f, 270.f, 315.f}) {
            PlaceAt(party, smuggler, spot);
            smuggler.Local<TovPlayerController>().polarTransform->SetRotation(Euler(0, yaw, 0));
            // Gives the camera time to come to rest after the move and the turn, so the check is
            // on where it settles.
            party.Step(0.6);
            smuggler.GetWorld();
            EXPECT_EQ(WhatHidesThePlayer(smuggler), "") << fmt::format("at {}, facing {}", spot, yaw);
        }
}

TEST(ThirdPersonCameraBoom, TakenUpInTheOpenAfterAWallItIsAtFullLengthAtOnce) {
    Party party({.guests = 0});
    Peer& smuggler = party.Host();
    StartMatch(party);
    TovPlayerController& controller = smuggler.Local<TovPlayerController>();
    // Camera::Main takes no peer, so the smuggler's world is asked for just before it.
    const auto boomLength = [&] {
        smuggler.GetWorld();
        return Distance(Camera::Main()->Object().Position(), controller.shoulderCamPivot->Position());
    };
    const TerminalPlan::Stash& stash = PlanOf(smuggler.GetWorld()).stash;
    const Vec3 open = Flat(stash.doorway.pose.position - stash.doorway.pose.rotation * Axis::Forward * 6.f);
    HoldFor(party, smuggler, Actions::ThirdPersonToggle, 0.2);
    PlaceAt(party, smuggler, open);
    party.Step(1);
    // The reference is measured in the level itself, so the test holds no boom length of its own.
    const float fullLength = boomLength();

    const Vec3 tight = Flat(Lerp(stash.screen[0], stash.doorway.pose.position, 0.25f));
    float shortest = Infinity;
    // Tries up to eight directions and stops at the first that pulls the boom in to half its
    // length or less. Starting from infinity makes sure that at least one is tried.
    for (float yaw = 0; yaw < 360 && shortest > fullLength / 2; yaw += 45) {
        PlaceAt(party, smuggler, tight);
        controller.polarTransform->SetRotation(Euler(0, yaw, 0));
        party.Step(0.6);
        shortest = std::min(shortest, boomLength());
    }
    ASSERT_LT(shortest, fullLength / 2) << "pulled in by the stash's walls";

    // Third person is left while the boom is still short, and the walk into the open happens
    // without it. A boom that remembered its old length would show it on return.
    HoldFor(party, smuggler, Actions::ThirdPersonToggle, 0.2);
    ASSERT_FALSE(controller.IsThirdPerson());
    PlaceAt(party, smuggler, open);
    party.Step(0.6);
    // Pressed for a single frame instead of through HoldFor, whose 0.2 s would give a boom that
    // grows back slowly time to hide it.
    smuggler.Press(Actions::ThirdPersonToggle);
    party.StepFrames(1);
    smuggler.Release(Actions::ThirdPersonToggle);
    ASSERT_TRUE(controller.IsThirdPerson());
    EXPECT_NEAR(boomLength(), fullLength, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Levels, ThirdPersonCamera, testing::Values("Level 1", "Level 2"));

} // namespace
} // namespace Roviraz
