/*
 * The emote, step and fart tests act on one guest's player and look at the copy of it that a
 * second guest holds, so they pass only if the effect reaches other peers. The flip test stays on
 * the actor's own peer. The fixture puts the actor on the lane before a test body runs.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.hpp"
#include "player/body/local_front_flip.hpp"
#include "player/body/tov_player_feet_audio.hpp"
#include "player/fart_player.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "support/lane.hpp"

namespace Roviraz {
namespace {

class Expression : public testing::Test {
protected:
    Expression() { EnterLane(party, actor); }

    const Animator& BodyOn(Peer& peer) {
        return *peer.View<PlayerRagdollManager>(actor).GetCurrentRagdollHandler()->animator;
    }

    // The two references come out of the party, and members are built in declared order, so it has
    // to stay above them.
    Party party{{.guests = 2}};
    Peer& actor = party.Guest();
    Peer& watcher = party.Guest(1);
};

TEST_F(Expression, EverybodySeesTheSameEmoteJumpAndLanding) {
    HoldFor(party, actor, Actions::Emote);
    EXPECT_TRUE(BodyOn(actor).IsInState("Emote"));
    EXPECT_EQ(BodyOn(watcher).CurrentState(), BodyOn(actor).CurrentState());

    // Jumps in a row alternate between two states, and the first one here is Jump2. The 1.2 s let
    // the jump end in Move before the next begins.
    for (const char* jump : {"Jump2", "Jump1"}) {
        HoldFor(party, actor, Actions::Jump);
        EXPECT_EQ(BodyOn(watcher).CurrentState(), jump);
        party.Step(1.2);
        EXPECT_EQ(BodyOn(watcher).CurrentState(), "Move");
    }
}

TEST_F(Expression, StepsAreHeardFromSomebodyWhoWalksAndNotFromSomebodyHiding) {
    const auto& feet = watcher.View<TovPlayerFeetAudio>(actor);
    const auto isHeard = [&](const Tovrin::AudioClipPlayer& clips) {
        return party.StepUntil([&] { return clips.audioSource->IsPlaying(); }, 1);
    };
    // A false result costs the whole second, since the wait ends early only once the clip plays.
    EXPECT_FALSE(isHeard(*feet.walkPlayer));
    actor.Hold(Actions::Move, {0, 1});
    EXPECT_TRUE(isHeard(*feet.walkPlayer));
    actor.Press(Actions::Sprint);
    EXPECT_TRUE(isHeard(*feet.runPlayer));

    // Set on the host's copy, so silence at the watcher shows that hiding is passed on. Move is
    // still held.
    party.Host().View<PlayerRagdollManager>(actor).isHiding = true;
    party.Step(0.5);
    EXPECT_FALSE(isHeard(*feet.runPlayer));
}

TEST_F(Expression, OnlyTheOwnerAndTheHostCanMakeAPlayerFart) {
    const AudioSource& source = *watcher.View<FartPlayer>(actor).audioClipPlayer->audioSource;
    // The refused sender goes first, when no earlier clip can be sounding. An accepted clip still
    // plays after one second and has to end within the next two, or it would count for the next
    // sender.
    for (const auto& [sender, isHeard] : {std::pair{&watcher, false}, {&actor, true}, {&party.Host(), true}}) {
        sender->View<FartPlayer>(actor).CmdPlayFart(true, 1);
        party.Step(1);
        EXPECT_EQ(source.IsPlaying(), isHeard);
        party.Step(2);
    }
}

TEST_F(Expression, AFlipCannotBeRestartedAndEndsUpright) {
    auto& flip = actor.Local<LocalFrontFlip>();
    flip.DoFrontFlip();
    party.Step(0.5);
    EXPECT_LT(flip.Object().Up().y, -0.9f);
    // Called while upside down. A restart would put off the end, but 0.75 s later the rotation has
    // to be exactly the identity.
    actor.Local<LocalFrontFlip>().DoFrontFlip();
    party.Step(0.75);
    EXPECT_EQ(flip.Object().LocalRotation(), Quat());
}

} // namespace
} // namespace Roviraz
