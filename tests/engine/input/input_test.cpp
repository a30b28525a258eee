/*
 * Feeds key and mouse events and direct action calls to an Input service, then checks what
 * listeners hear and what action queries return. The world holds the service and one receiver, and
 * each listener sits on the receiver's object with a string of its own, one character per
 * delivery, so that comparing strings checks number, order and kind at once. Tests feed first,
 * step next and read last.
 */
#include "engine/input/input.hpp"

#include "engine/core/world.hpp"
#include "engine/input/input_receiver.hpp"
#include "player/actions.hpp"

#include <gtest/gtest.h>

namespace Roviraz {
namespace {

/// Writes down what it hears: "+" for a press and "-" for a release.
struct Ear final : Component {
    std::string heard;
    void Hear(InputValue value) { heard += value.isPressed ? '+' : '-'; }
};

struct InputTest : testing::Test {
    Ear& ListenTo(const ActionBinding& action) {
        Ear& ear = receiver.Object().Add<Ear>();
        receiver.Listen(action, &ear, &Ear::Hear);
        return ear;
    }
    void Step(int frames = 1) {
        while (frames-- > 0) world.Step(0.02f);
    }

    // Comes first because the two references below are initialised from it, in order of
    // declaration.
    World world;
    Input& input = world.Service<Input>();
    InputReceiver& receiver = world.Create("Player").Add<InputReceiver>();
};

TEST_F(InputTest, SprintIsSentOnEveryHeldFrameAndJumpOnlyOnce) {
    const Ear &sprint = ListenTo(Actions::Sprint), &jump = ListenTo(Actions::Jump);
    for (const bool down : {true, false}) {
        input.FeedKey(Key::LeftShift, down);
        input.FeedKey(Key::Space, down);
        Step(3);
    }
    // Three held frames give three presses, and the three released ones a single release.
    EXPECT_EQ(sprint.heard, "+++-");
    EXPECT_EQ(jump.heard, "+-");
}

TEST_F(InputTest, APressShorterThanAFrameLastsOneFrame) {
    const Ear &jump = ListenTo(Actions::Jump), &interact = ListenTo(Actions::Interact);
    input.FeedKey(Key::Space, true);
    input.FeedKey(Key::Space, false);
    input.Action(Actions::Interact).Press();
    input.Action(Actions::Interact).Release();
    Step();
    EXPECT_EQ(jump.heard + interact.heard, "++");
    Step();
    EXPECT_EQ(jump.heard + interact.heard, "+-+-");
}

TEST_F(InputTest, LosingTheFocusStopsAWalkAndFreesTheCursor) {
    const InputAction& move = input.Action(Actions::Move);
    input.FeedKey(Key::W, true);
    input.FeedKey(Key::A, true);
    Step();
    // W and A together make (-1, 1), which is scaled to length 1, so each part becomes 1 / sqrt(2)
    // = 0.7071.
    EXPECT_NEAR(Length(move.Value().vector - Vec2(-0.7071f, 0.7071f)), 0, 1e-3f);

    input.SetFocus(false);
    Step();
    EXPECT_TRUE(move.WasReleasedThisFrame());
    EXPECT_FALSE(input.IsCursorCaptured());
}

TEST_F(InputTest, WhatIsMeantForTheWidgetsPressesNoActionEvenAfterTheyClose) {
    const Ear &attack = ListenTo(Actions::Attack), &look = ListenTo(Actions::Look), &manual = ListenTo(Actions::Manual);
    input.SetCursorClaimed(true);
    input.SetTyping(true);
    input.FeedKey(Key::MouseLeft, true);
    input.FeedKey(Key::H, true);
    input.FeedMouse({10, 10}, {5, 5});
    Step();
    // The button and the key are still down here, so ending both claims must not turn them into
    // late presses.
    input.SetCursorClaimed(false);
    input.SetTyping(false);
    Step();
    EXPECT_EQ(attack.heard + look.heard + manual.heard, "");
}

TEST_F(InputTest, ADisabledReceiverDeliversNothing) {
    const Ear& jump = ListenTo(Actions::Jump);
    receiver.SetEnabled(false);
    input.Action(Actions::Jump).Tap();
    Step(2);
    EXPECT_EQ(jump.heard, "");
}

} // namespace
} // namespace Roviraz
