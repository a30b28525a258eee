/*
 * Steps small worlds frame by frame and checks where animation and rigs leave the scene objects.
 * The fixture's clips move nothing but the lamp, so one height tells which states play and how
 * they are mixed; the rig tests hang an arm of their own under the same root. SwayingLamp is a
 * richer scene used in pairs: both copies get the same input and differ only in how they are read,
 * and their poses must come out equal.
 */
#include <gtest/gtest.h>

#include "engine/animation/animation_rig.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"

namespace Roviraz {
namespace {

/// A clip that holds the lamp so high above its rest.
std::shared_ptr<AnimationClip> Raised(float height, bool loops) {
    auto clip = std::make_shared<AnimationClip>("Raised", 1, loops);
    clip->Move("Lamp", {{0, {0, height, 0}}}).Mark(0, "Began");
    return clip;
}

// Members are built in the order written, so the world precedes its objects, and both the animator
// and the counter exist when the constructor body subscribes.
class Animation : public testing::Test {
protected:
    Animation() {
        animator.onEvent.Subscribe([this] { ++events; });
    }

    // The transition on "Go" names no state to leave. The one back finds Leap by its tag "Busy"
    // and waits for its end.
    static AnimatorControllerPtr Controller() {
        return std::make_shared<AnimatorController>(
            std::vector<AnimatorState>{{"Hover", {{Raised(0, true), 0}, {Raised(2, true), 4}}, "Lift"},
                                       {.name = "Leap", .motions = {{Raised(10, false)}}, .tag = "Busy"}},
            std::vector<AnimatorTransition>{{.to = "Leap", .trigger = "Go", .fadeSeconds = 0.4f},
                                            {.from = "Busy", .to = "Hover", .atEnd = true}});
    }

    // The count of frames is rounded, so 0.8 gives 8 even if the product falls a hair short. The
    // result includes the lamp's rest height of 1.
    float HeightAfter(float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * 10); ++frame) world.Step(0.1f);
        return lamp.LocalPosition().y;
    }

    World world;
    SceneObject& root = world.Create("Root");
    SceneObject& lamp = root.AddChild("Lamp", {0, 1, 0});
    Animator& animator = root.Add<Animator>(Controller());
    int events = 0;
};

TEST_F(Animation, BlendsByParameterAndRaisesAnEventEachLap) {
    animator.SetFloat("Lift", 1);
    // A Lift of 1 lies a quarter of the way from 0 to 4, so the lamp rises by a quarter of 2.
    EXPECT_FLOAT_EQ(HeightAfter(2.5f), 1.5f);
    // The mark is passed at 0, 1 and 2 seconds. Both blended clips carry it, yet a lap counts
    // once.
    EXPECT_EQ(events, 3);
    animator.SetFloat("Lift", 99);
    // Past the last threshold the last motion holds: 1 + 2, not 1 + 49.5.
    EXPECT_FLOAT_EQ(HeightAfter(0.1f), 3);
}

TEST_F(Animation, ATriggerFadesIntoAStateOnceAndItsEndLeadsBack) {
    animator.SetTrigger("Go");
    // Half of the 0.4 second fade has gone, so the lamp is midway between 1 and 11.
    EXPECT_NEAR(HeightAfter(0.2f), 6, 0.01f);
    EXPECT_TRUE(animator.IsInState("Busy"));
    animator.Play("No such state");
    EXPECT_NEAR(HeightAfter(0.5f), 11, 0.01f);
    // The leap lasts one second, 0.7 of which has passed, so it ends in this stretch. A trigger
    // that was not used up would start it again.
    EXPECT_NEAR(HeightAfter(0.8f), 1, 0.01f);
    EXPECT_EQ(animator.CurrentState(), "Hover");
}

TEST_F(Animation, KeepsEachOfManyParametersByNameOrByNumberUntilRebound) {
    for (int i = 0; i < 12; ++i) animator.SetInteger("Count " + std::to_string(i), i);
    // Integers and floats share one value under a name, and the text and the AnimatorParameter
    // made from it both reach that value.
    animator.SetFloat(AnimatorParameter("Count 3"), 30);
    animator.SetFloat("Count 10", 100);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(animator.GetInteger(AnimatorParameter("Count " + std::to_string(i))), i == 3    ? 30
                                                                                        : i == 10 ? 100
                                                                                                  : i);
    EXPECT_EQ(animator.GetFloat("Never set anywhere"), 0);
    animator.Rebind();
    EXPECT_EQ(animator.GetFloat("Count 3") + animator.GetFloat("Count 10"), 0);
    animator.SetFloat("Count 10", 7);
    EXPECT_EQ(animator.GetFloat("Count 10"), 7);
}

TEST_F(Animation, ADisabledAnimatorLeavesItsBonesAloneUntilItIsRebound) {
    animator.Play("Leap");
    animator.SetEnabled(false);
    lamp.SetLocalPosition({0, -5, 0});
    EXPECT_EQ(HeightAfter(0.2f), -5);
    animator.Rebind();
    // Advancing by no time at all is enough to pose the bones, even while disabled. The lamp
    // returns to 1, its rest from before it was moved to -5.
    animator.Advance(0);
    EXPECT_EQ(lamp.LocalPosition().y, 1);
}

TEST_F(Animation, ARigPutsTheHandOnItsTargetOrStretchesTowardsIt) {
    // Two bones of length 1 hang straight down, so the hand can reach no further than 2 from the
    // root.
    SceneObject& upper = root.AddChild("Upper");
    SceneObject& lower = upper.AddChild("Lower", {0, -1, 0});
    SceneObject& hand = lower.AddChild("Hand", {0, -1, 0});
    SceneObject& target = root.AddChild("Target", {0.3f, 0, 1}, Euler(0, 40, 0));
    root.SetRotation(Euler(0, 70, 0));
    auto& rig = root.Add<AnimationRig>();
    rig.limbs = {{upper, lower, hand, target, Axis::Down}};
    world.Step(0.1f);
    EXPECT_NEAR(hand.Position().y, -2, 0.001f);

    rig.SetWeight(1);
    world.Step(0.1f);
    EXPECT_LT(Distance(hand.Position(), target.Position()), 0.001f);
    EXPECT_LT(Angle(hand.Rotation(), target.Rotation()), 0.1f);
    // The target is about 1.04 away at shoulder height, so the arm must fold. It bends towards
    // Axis::Down, which puts the elbow about 0.85 below the line from shoulder to hand.
    EXPECT_LT(lower.Position().y, -0.5f);

    target.SetPosition({9, 0, 0});
    world.Step(0.1f);
    EXPECT_LT(Distance(hand.Position(), {2, 0, 0}), 0.01f);
}

// Two rigs pull one arm to opposite sides, and the one that runs last decides where the hand ends.
// Both targets are 1.5 from the shoulder, within reach.
TEST_F(Animation, RigsThatBendRunInTheOrderInWhichTheyWereEnabledHoweverTheirWeightsRise) {
    SceneObject& upper = root.AddChild("Upper");
    SceneObject& lower = upper.AddChild("Lower", {0, -1, 0});
    SceneObject& hand = lower.AddChild("Hand", {0, -1, 0});
    SceneObject& left = root.AddChild("Left", {-1, -1, 0.5f});
    SceneObject& right = root.AddChild("Right", {1, -1, 0.5f});
    auto& toLeft = root.Add<AnimationRig>();
    toLeft.limbs = {{upper, lower, hand, left, Axis::Down}};
    auto& toRight = root.Add<AnimationRig>();
    toRight.limbs = {{upper, lower, hand, right, Axis::Down}};
    const auto reaches = [&](const SceneObject& target) {
        world.Step(0.1f);
        return Distance(hand.Position(), target.Position()) < 0.001f;
    };

    // The weights rise in the opposite order to the enabling, and still the right rig, enabled
    // second, runs last.
    toRight.SetWeight(1);
    toLeft.SetWeight(1);
    EXPECT_TRUE(reaches(right));
    // Enabling it again moves the left rig to the end of the order.
    toLeft.SetEnabled(false);
    toLeft.SetEnabled(true);
    EXPECT_TRUE(reaches(left));
    toLeft.SetWeight(0);
    EXPECT_TRUE(reaches(right));
    toRight.SetEnabled(false);
    toLeft.SetWeight(0.5f);
    toLeft.SetWeight(1);
    EXPECT_TRUE(reaches(left));
    // Nothing here poses the arm, so a rig that rests leaves it where it was.
    toLeft.SetWeight(0);
    const Vec3 reached = hand.Position();
    left.SetPosition({-1, -0.5f, 1});
    world.Step(0.1f);
    EXPECT_EQ(hand.Position(), reached);
}

/// A lamp on a chain that sways, blended by "Lift" into a bob, and leaps on "Go".
struct SwayingLamp {
    static AnimatorControllerPtr Controller() {
        // Bob touches only the lamp, so the blend must cope with bones that one of its motions
        // leaves out.
        auto sway = std::make_shared<AnimationClip>("Sway", 0.7f, true);
        sway->Move("Lamp", {{0, {0, 0, 0}}, {0.4f, {0.3f, 0.2f, 0}}, {1, {0, 0, 0}}})
            .Turn("Lamp", {{0, {0, 0, -20}}, {0.5f, {10, 0, 20}}, {1, {0, 0, -20}}})
            .Turn("Shade", {{0, {0, 0, 0}}, {0.5f, {0, 90, 0}}, {1, {0, 180, 0}}})
            .Turn("Chain", {{0, {0, 0, 10}}, {0.5f, {0, 0, -10}}, {1, {0, 0, 10}}});
        auto bob = std::make_shared<AnimationClip>("Bob", 0.9f, true);
        bob->Move("Lamp", {{0, {0, 0.5f, 0}}, {0.5f, {0, -0.5f, 0}}, {1, {0, 0.5f, 0}}})
            .Scale("Lamp", {{0, {1, 1, 1}}, {0.5f, {1.2f, 0.8f, 1}}, {1, {1, 1, 1}}});
        auto leap = std::make_shared<AnimationClip>("Leap", 0.5f);
        leap->Move("Lamp", {{0, {}}, {0.5f, {0, 3, 0}}, {1, {}}}).Turn("Lamp", {{0, {}}, {1, {0, 360, 0}}});
        return std::make_shared<AnimatorController>(
            std::vector<AnimatorState>{{"Sway", {{sway, 0}, {bob, 1}}, "Lift"}, {.name = "Leap", .motions = {{leap}}}},
            std::vector<AnimatorTransition>{{.to = "Leap", .trigger = "Go", .fadeSeconds = 0.2f},
                                            {.from = "Leap", .to = "Sway", .atEnd = true}});
    }

    World world;
    SceneObject& root = world.Create("Root", {1, 0, 0}, Euler(0, 30, 0));
    SceneObject& lamp = root.AddChild("Lamp", {0, 1, 0});
    SceneObject& shade = lamp.AddChild("Shade", {0, 0.2f, 0});
    // No clip names the wick. It moves only with its ancestors, so reading its world pose needs
    // the whole chain above it.
    SceneObject& wick = shade.AddChild("Wick", {0, 0.5f, 0});
    SceneObject& chain = root.AddChild("Chain", {0, 2, 0});
    Animator& animator = root.Add<Animator>(Controller());
};

TEST(AnimatedBones, ReadNowAndThenTheyHoldWhatTheyWouldHadTheyBeenReadInEveryFrame) {
    SwayingLamp everyFrame, nowAndThen;
    const auto expectAlike = [&](int frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(nowAndThen.lamp.LocalPosition(), everyFrame.lamp.LocalPosition());
        EXPECT_EQ(nowAndThen.lamp.LocalRotation(), everyFrame.lamp.LocalRotation());
        EXPECT_EQ(nowAndThen.lamp.LocalScale(), everyFrame.lamp.LocalScale());
        EXPECT_EQ(nowAndThen.shade.LocalRotation(), everyFrame.shade.LocalRotation());
        EXPECT_EQ(nowAndThen.wick.Position(), everyFrame.wick.Position());
        EXPECT_EQ(nowAndThen.wick.Rotation(), everyFrame.wick.Rotation());
    };
    for (int frame = 1; frame <= 60; ++frame) {
        for (SwayingLamp* copy : {&everyFrame, &nowAndThen}) {
            // Lift climbs by 0.05 a frame to 1.2, beyond the last threshold of 1, then drops to 0
            // at frames 25 and 50.
            copy->animator.SetFloat("Lift", float(frame % 25) / 20);
            // The second leap interrupts the first one's fade.
            if (frame == 12 || frame == 14) copy->animator.SetTrigger("Go");
            // The leap begun at frame 14 lasts 30 frames, so it is over by about frame 44, before
            // the pose is frozen here.
            if (frame == 45) copy->animator.SetEnabled(false);
            copy->world.Step(1 / 60.f);
            // Another hand turns the lamp over what the animator did, as a rig would.
            if (frame == 30) copy->lamp.SetLocalRotation(copy->lamp.LocalRotation() * Euler(0, 0, 15));
        }
        // Both read the chain in every frame, as a rig reads an arm.
        EXPECT_EQ(nowAndThen.chain.Position(), everyFrame.chain.Position());
        // The value is thrown away; the reading itself is what sets this copy apart.
        std::ignore = everyFrame.wick.Position();
        if (frame % 9 == 0 || frame == 13 || frame == 30 || frame == 60) expectAlike(frame);
    }
    EXPECT_EQ(nowAndThen.animator.CurrentState(), "Sway");
}

TEST(AnimatedBones, ReadWithoutKeepingThePoseTheyGiveWhatReadingThemWouldAndLeaveTheChainStale) {
    SwayingLamp kept, unkept;
    for (int frame = 1; frame <= 40; ++frame) {
        for (SwayingLamp* copy : {&kept, &unkept}) {
            copy->animator.SetFloat("Lift", float(frame % 25) / 20);
            if (frame == 12) copy->animator.SetTrigger("Go");
            copy->world.Step(1 / 60.f);
            // The holder walks on, read now and then, as a traveller does between its readings.
            copy->root.SetPosition({1 + 0.1f * float(frame), 0, 0});
            if (frame % 3 == 0) std::ignore = copy->root.Position();
            if (frame % 7 == 0) std::ignore = copy->lamp.Position();
        }
        SCOPED_TRACE(frame);
        // One call brings the chain up to date and stores it, the other works out the same pose
        // and stores nothing. IsResolved shows the difference.
        const Transform::Placement& reading = kept.wick.WorldPlacement();
        const Transform::Placement worked = unkept.wick.UnkeptWorldPlacement();
        EXPECT_EQ(worked.position, reading.position);
        EXPECT_EQ(worked.rotation, reading.rotation);
        EXPECT_EQ(worked.scale, reading.scale);
        EXPECT_FALSE(unkept.wick.IsResolved());
        EXPECT_FALSE(unkept.shade.IsResolved());
        // The lamp is resolved only in frames 7, 14 and so on, where the loop read it after the
        // root had moved.
        EXPECT_EQ(unkept.lamp.IsResolved(), frame % 7 == 0);
    }
    // Read at last in the ordinary way, the chain holds the same.
    EXPECT_EQ(unkept.wick.Position(), kept.wick.Position());
    EXPECT_EQ(unkept.wick.Rotation(), kept.wick.Rotation());
}

} // namespace
} // namespace Roviraz
