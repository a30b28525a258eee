/*
 * Players are driven by keys, touches and direct calls, and the tests read speed, height, stamina
 * and camera position after a set time. Much of it runs on the lane, a known start and direction,
 * so that progress can be measured as a dot product with LaneDirection. Distances and speeds
 * follow from numbers that recur here: a walk of 5 m/s, a sprint of 10 m/s and a jump of 1.5 m.
 * Tests without guests use the host alone, and the first one also checks what a second screen
 * shows over a delayed, uneven link.
 */
#include <gtest/gtest.h>

#include "content/levels/terminal_plan.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "helpers/layers.hpp"
#include "platform/settings.hpp"
#include "player/body/child_skinned_mesh_renderer_toggle.hpp"
#include "player/body/tov_player_feet_audio.hpp"
#include "player/player_modifier.hpp"
#include "player/player_stamina.hpp"
#include "player/tov_player.hpp"
#include "player/tov_player_controller.hpp"
#include "support/lane.hpp"

namespace Roviraz {
namespace {

constexpr Vec2 Ahead{0, 1};

// The parameter is the frame rate, which is also the number of frames in one second and so serves
// as a loop count.
class Moving : public testing::TestWithParam<int> {};

TEST_P(Moving, WalksSprintsAndJumpsAlikeAtAnyFrameRateAndGlidesOnOtherScreens) {
    const float frame = 1.f / static_cast<float>(GetParam());
    Party party({.guests = 2, .frameSeconds = frame, .delay = 0.1, .jitter = 0.03});
    Peer& runner = party.Guest();
    Peer& watcher = party.Guest(1);
    EnterLane(party, runner);
    const auto& legs = runner.Local<TovPlayerController>();
    const SceneObject& seen = watcher.View<TovPlayer>(runner).Object();

    runner.Hold(Actions::Move, Ahead);
    party.Step(1.5);
    EXPECT_NEAR(legs.CurrentHorizontalSpeed(), 5, 0.05f);
    // For one second each single frame has to show an even glide. At 30 frames a second a step is
    // about 16.7 cm, at 240 about 2.1 cm; dividing by the frame time makes both 5 m/s. A stall
    // followed by a leap would keep the average right but fail here.
    for (int i = 0; i < GetParam(); ++i) {
        const Vec3 before = seen.Position();
        party.StepFrames();
        ASSERT_NEAR(Distance(seen.Position(), before) / frame, 5, 0.5f) << "frame " << i;
    }

    runner.Press(Actions::Sprint);
    party.Step(2);
    EXPECT_NEAR(legs.CurrentHorizontalSpeed(), 10, 0.05f);
    // Two seconds of sprinting cost 30 of 100, so 15 a second. The tolerance of 0.6 is worth 0.04
    // s.
    EXPECT_NEAR(runner.Local<PlayerStamina>().Stamina(), 70, 0.6f);
    runner.Release(Actions::Sprint);
    runner.Release(Actions::Move);
    party.Step(1);

    int jumpsSeen = 0;
    int jumpsFelt = 0;
    watcher.View<TovPlayer>(runner).onSharedJump.Subscribe([&] { ++jumpsSeen; });
    runner.Local<TovPlayer>().onSharedJump.Subscribe([&] { ++jumpsFelt; });
    float highest = 0;
    float highestSeen = 0;
    bool wasHeard = false;
    runner.Press(Actions::Jump);
    // Two seconds with the key held throughout. Peak and sound are gathered frame by frame, since
    // both are over by the time the loop ends.
    for (int i = 0; i < 2 * GetParam(); ++i) {
        party.StepFrames();
        highest = std::max(highest, legs.Object().Position().y);
        highestSeen = std::max(highestSeen, seen.Position().y);
        wasHeard |= watcher.View<TovPlayerFeetAudio>(runner).jumpPlayer->audioSource->IsPlaying();
    }
    EXPECT_NEAR(highest, 1.5f, 0.03f);
    EXPECT_NEAR(highestSeen, 1.5f, 0.06f);
    EXPECT_TRUE(wasHeard);
    EXPECT_EQ(jumpsSeen, 1) << "holding the key does not jump again";
    EXPECT_EQ(jumpsFelt, 1);
}

INSTANTIATE_TEST_SUITE_P(AtFrameRate, Moving, testing::Values(30, 60, 144, 240));

TEST(Movement, AJumpIsForgivenJustAfterALedgeAndNoLater) {
    for (const auto& [late, jumps] : {std::pair{0.05, true}, {0.2, false}}) {
        Party party({.guests = 0});
        Peer& host = party.Host();
        // A cube of 3 m centred 1.5 m up: its top is at 3 m, where the player is put, and its edge
        // is 1.5 m ahead of them.
        host.GetWorld().Create("Ledge", LaneStart + Vec3(0, 1.5f, 0)).Add<BoxCollider>(Vec3(3));
        EnterLane(party, host, {0, 3, 0});
        const auto& legs = host.Local<TovPlayerController>();
        host.Hold(Actions::Move, Ahead);
        ASSERT_TRUE(party.StepUntil([&] { return !legs.isGrounded; }));
        // The clock starts at the first frame without ground. A jump 0.05 s later still counts,
        // one 0.2 s later does not.
        party.Step(late);
        host.Tap(Actions::Jump);
        party.StepFrames();
        // A falling player has a negative vertical speed, so a positive one right after the tap
        // can only come from the jump.
        EXPECT_EQ(legs.velocityY > 0, jumps) << late;
    }
}

TEST(Movement, MultipliersAreBoundedAndANewBoostReplacesTheOld) {
    Party party({.guests = 0});
    Peer& host = party.Host();
    auto& legs = host.Local<TovPlayerController>();
    // Walking is 5 m/s. A factor of 0.1 is raised to 0.25 and gives 1.25, 10 is cut to 4 and gives
    // 20, and -0.4 passes unchanged and walks the player backwards at 2.
    for (const auto& [multiplier, speed] : {std::pair{0.1f, 1.25f}, {10.f, 20.f}, {-0.4f, -2.f}}) {
        EnterLane(party, host);
        // Each boost is set to last far beyond its turn of the loop, so the next one meets it
        // still running. If they multiplied, the second speed would come out wrong.
        host.Local<PlayerModifier>().MultiplySpeed(multiplier, 30);
        host.Hold(Actions::Move, Ahead);
        party.Step(1.2);
        // Projected on the lane to keep the sign, which a plain speed would lose for the negative
        // factor.
        EXPECT_NEAR(Dot(legs.CurrentVelocity(), LaneDirection), speed, 0.1f);
        host.Release(Actions::Move);
    }
}

TEST(Movement, ControlReturnsOnlyWhenTheLastBlockerHasLeft) {
    Party party({.guests = 0});
    Peer& host = party.Host();
    EnterLane(party, host);
    auto& legs = host.Local<TovPlayerController>();
    auto& menu = host.GetWorld().Create("Menu").Add<Component>();
    auto& drone = host.GetWorld().Create("Drone").Add<Component>();
    // The menu is added twice but removed once below. Control still comes back after the drone
    // goes, so an owner counts once however often it is added.
    for (Component* owner : {&menu, &menu, &drone}) legs.blocker.InputBlockers.Add(owner);
    float yawHeard = 0;
    legs.OnLookChanged.Subscribe([&](float yaw, float) { yawHeard += yaw; });

    host.Hold(Actions::Move, Ahead);
    legs.blocker.InputBlockers.Remove(&menu);
    // A blocked player still reports the look to listeners, but the view does not turn. If it had
    // turned by 30 degrees, the last dot product would be about 0.87 and not 1.
    host.Local<TovPlayerController>().Look({30, 0});
    party.Step(0.5);
    EXPECT_LT(Distance(host.Player().Position(), LaneStart), 0.01f);
    EXPECT_EQ(yawHeard, 30);

    // Nobody removes the drone from the list: destroying its object is enough to end its block.
    drone.Object().Destroy();
    party.Step(0.5);
    EXPECT_NEAR(Dot(Normalized(legs.CurrentVelocity()), LaneDirection), 1, 1e-3f);
}

TEST(Movement, AnExhaustedPlayerNeitherSprintsNorJumpsHighUntilRested) {
    Party party({.guests = 0});
    Peer& host = party.Host();
    EnterLane(party, host);
    const auto& legs = host.Local<TovPlayerController>();
    auto& stamina = host.Local<PlayerStamina>();
    // Leaves 20. At 15 a second that lasts 1.33 s, so after 1.2 s the sprint is still on with
    // about 2 left, and after 1.9 s it has run out.
    stamina.DecreaseStamina(80);
    host.Hold(Actions::Move, Ahead);
    host.Press(Actions::Sprint);
    party.Step(1.2);
    EXPECT_GT(legs.CurrentHorizontalSpeed(), 9.9f) << "a sprint that has begun goes on";
    // Jump height falls in steps: 1.5 m when rested, half of it when low on stamina, and a third
    // at zero.
    EXPECT_EQ(legs.Config().jumpHeight, 0.75f);
    party.Step(0.7);
    EXPECT_EQ(stamina.Stamina(), 0);
    EXPECT_LT(legs.CurrentHorizontalSpeed(), 6);
    EXPECT_EQ(legs.Config().jumpHeight, 0.5f);
    host.Release(Actions::Sprint);
    // Only the sprint key is let go. Stamina refills while the player walks on.
    party.Step(3.1);
    EXPECT_EQ(stamina.Stamina(), 100);
}

TEST(Movement, ASegwayGainsSpeedByWeavingAndCannotStrafe) {
    Party party({.guests = 0});
    Peer& host = party.Host();
    auto& legs = host.Local<TovPlayerController>();
    legs.Config().SetSegwayModeEnabled(true);
    // Purely sideways input, which must give no speed at all.
    host.Hold(Actions::Move, {1, 0});
    party.Step(0.3);
    EXPECT_EQ(legs.CurrentHorizontalSpeed(), 0);
    // The turns cancel out in direction but add up to 180 degrees of weaving, which lifts the
    // target from 30 to 37.5. The gain has worn off 6.1 s later.
    for (const float yaw : {90.f, -90.f}) host.Local<TovPlayerController>().Look({yaw, 0});
    EXPECT_EQ(legs.GetTargetSpeed(), 37.5f);
    party.Step(6.1);
    EXPECT_EQ(legs.GetTargetSpeed(), 30);
}

TEST(Movement, PlayersOnOneSpotDriftApart) {
    Party party;
    // Each peer moves its own player to the same point. No key is pressed afterwards, so any
    // distance comes from the players pushing each other apart.
    for (Peer& peer : party.Everyone()) peer.Local<TovPlayerController>().Teleport(LaneStart);
    party.Step(5);
    const Vec3 hostAt = party.Host().Player().Position();
    EXPECT_GT(Distance(hostAt, party.Guest().Player().Position()), 0.9f);
}

/// On the host, and on a guest whose camera sits on the same kind of boom.
class CameraView : public testing::TestWithParam<bool> {};

TEST_P(CameraView, ChangesModeAndStaysOutOfWalls) {
    Party party({.guests = GetParam() ? 1 : 0});
    Peer& viewer = GetParam() ? party.Guest() : party.Host();
    EnterLane(party, viewer);
    // Metres behind the start of the lane, hence the minus sign: a negative result means that the
    // camera is in front of the player.
    const auto cameraBack = [&] {
        return -Dot(viewer.Find<CameraBrain>().Object().Position() - LaneStart, LaneDirection);
    };
    const auto& body = viewer.Local<ChildSkinnedMeshRendererToggle>();
    EXPECT_TRUE(body.hideMeshButKeepShadows);

    HoldFor(party, viewer, Actions::ThirdPersonToggle, 0.5);
    EXPECT_FALSE(body.hideMeshButKeepShadows);
    EXPECT_NEAR(cameraBack(), 2.9f, 0.05f);
    // The wall is 1 m thick and centred 2 m behind, so its near face is at 1.5 m. The camera stops
    // at 1.2 m, and has to do so within a single frame.
    viewer.GetWorld()
        .Create("Wall", LaneStart - LaneDirection * 2.f, LookRotation(LaneDirection))
        .Add<BoxCollider>(Vec3(8, 8, 1));
    party.StepFrames();
    EXPECT_NEAR(cameraBack(), 1.2f, 0.05f);

    // This view lasts only while its key is held, and puts the camera 3 m in front. The
    // third-person mode beneath it stays on, so the next toggle leads back to the first person.
    viewer.Press(Actions::BehindCamToggle);
    party.Step(0.1);
    EXPECT_NEAR(cameraBack(), -3, 0.05f);
    viewer.Release(Actions::BehindCamToggle);
    HoldFor(party, viewer, Actions::ThirdPersonToggle);
    EXPECT_NEAR(cameraBack(), 0, 0.2f);
    EXPECT_TRUE(body.hideMeshButKeepShadows);
}
INSTANTIATE_TEST_SUITE_P(OnEachPeer, CameraView, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Guest" : "Host"; });

TEST(View, InTheNarrowPassageToTheStashTheThirdPersonCameraHidesTheBodyRatherThanEnterTheHead) {
    Party party({.guests = 0});
    Peer& host = party.Host();
    const Bounds& stash = MainTerminalPlan().stash.room;
    PlaceAt(party, host, {stash.max.x - 1.05f, 0, stash.Center().z});
    HoldFor(party, host, Actions::ThirdPersonToggle, 0.5);
    auto& controller = host.Local<TovPlayerController>();
    const auto& body = host.Local<ChildSkinnedMeshRendererToggle>();
    // Only the view at 90 degrees leaves less than 1.5 m for the camera. There the body is hidden
    // but keeps its shadow, as in first person.
    for (const auto& [yaw, isRoomy] : {std::pair{0.f, true}, {90.f, false}, {180.f, true}, {270.f, true}}) {
        controller.polarTransform->SetRotation(Euler(0, yaw, 0));
        party.Step(0.6);
        const Vec3 eye = controller.shoulderCamPivot->Position();
        const Vec3 camera = host.Find<CameraBrain>().Object().Position();
        // Nothing that blocks the view may lie between the eye and the camera, however short the
        // boom has become.
        EXPECT_FALSE(
            Physics::Current().Raycast(eye, Normalized(camera - eye), Distance(eye, camera), Layers::BlocksView))
            << "through a wall at " << yaw;
        EXPECT_EQ(Distance(eye, camera) > 1.5f, isRoomy) << yaw;
        EXPECT_EQ(body.hideMeshButKeepShadows, !isRoomy) << yaw;
    }
}

TEST(View, OnlyADeveloperCanFlyAndThePlayerWaitsMeanwhile) {
    for (const bool isDeveloper : {false, true}) {
        Party party(
            {.guests = 0, .prepare = [&](World& world, int) { world.Service<Settings>().editor = isDeveloper; }});
        Peer& host = party.Host();
        EnterLane(party, host);
        host.Service<Input>().FeedKey(Key::O, true);
        host.Hold(Actions::Move, Ahead);
        party.Step(1);
        // True in both cases: either the camera flies off alone, or it is carried along by a
        // player walking at 5 m/s. The next check tells the two apart.
        EXPECT_GT(Dot(host.Find<CameraBrain>().Object().Position() - LaneStart, LaneDirection), 3);
        EXPECT_EQ(Distance(host.Player().Position(), LaneStart) < 0.01f, isDeveloper);
    }
}

TEST(TouchControls, OneThumbRunsWhileTheOtherLooksAndJumps) {
    Party party({.guests = 0, .prepare = [](World& world, int) {
                     world.Service<Settings>().phone = world.Service<Input>().isTouchScreen = true;
                 }});
    Peer& host = party.Host();
    EnterLane(party, host);
    const auto& legs = host.Local<TovPlayerController>();
    // A finger stays down until it is fed again with down set to false, so finger 1 keeps running
    // while the others act.
    const auto touch = [&](int finger, Vec2 at, bool down = true) {
        host.Service<Input>().FeedTouch(finger, at, down);
        party.StepFrames();
    };
    const Vec2 stick{170, 170};
    touch(1, stick + Vec2(0, 50));
    party.Step(1);
    EXPECT_NEAR(legs.CurrentHorizontalSpeed(), 5, 0.1f);
    // Pushing the thumb further from the stick's centre, 130 instead of 50, turns the walk into a
    // sprint without a key.
    touch(1, stick + Vec2(0, 130));
    party.Step(1);
    EXPECT_NEAR(legs.CurrentHorizontalSpeed(), 10, 0.1f);

    // Eleven points from (800, 400) to (900, 450). The last one has step equal to 10 and lifts the
    // finger.
    for (float step = 0; step <= 10; ++step) touch(2, Vec2(800, 400) + Vec2(10, 5) * step, step < 10);
    party.Step(0.3);
    EXPECT_NEAR(SignedAngle(LaneDirection, legs.polarTransform->Forward(), Axis::Up), 26, 6);
    // Looking up is negative in lookY.
    EXPECT_LT(legs.lookY, -5) << "swiping up looks up";

    touch(3, {1190, 90});
    party.Step(0.1);
    EXPECT_GT(legs.velocityY, 0);
    touch(1, stick, false);
    party.StepFrames();
    EXPECT_FALSE(legs.isMoving);
}

} // namespace
} // namespace Roviraz
