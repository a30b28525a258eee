/*
 * Players are knocked down on the host or by their own commands, and the tests follow the body
 * until it stands up, is recovered or is sent elsewhere. The host's copy serves as the reference
 * for timers and hips, and the copies on other peers are compared with it. Calls that begin with
 * Server are made on the host's copy, those that begin with Cmd on a peer's own view. Several
 * tests rely on a long timer, so that the knock-down does not end before they have measured it.
 */
#include <gtest/gtest.h>

#include "content/templates/match_items.hpp"
#include "engine/physics/joint.hpp"
#include "match/player_mode_manager.hpp"
#include "match/player_name.hpp"
#include "match/player_teleporter.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_modifier.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "support/lane.hpp"

namespace Roviraz {
namespace {

using Body = PlayerRagdollManager;

Vec3 HipsOf(const Body& body) {
    return body.GetCurrentHipsTransform()->Position();
}

/// How far any joint has been pulled from where it was built, in metres.
float WorstStretch(const Body& body, const std::vector<Vec3>& sockets) {
    // Sockets must come from the same body in the same order as its bones. The first bone is read
    // but not measured: i has become 1 by then, and the condition asks for more. The others are
    // measured in local space, so a tumbling body as a whole counts for nothing.
    float worst = 0;
    for (size_t i = 0; const Rigidbody* bone : body.GetCurrentRagdollHandler()->Rigidbodies())
        if (const Vec3 socket = sockets[i++]; i > 1)
            worst = std::max(worst, Distance(bone->Object().LocalPosition(), socket));
    return worst;
}

TEST(Ragdoll, AHighFallDownsASmugglerOnceAndTheyStandUpWhereTheHipsLie) {
    for (const bool isHost : {true, false}) {
        Party party({.delay = 0.05});
        Peer& faller = isHost ? party.Host() : party.Guest();
        Peer& watcher = isHost ? party.Guest() : party.Host();
        EnterLane(party, faller);
        const Ref duck = &GiveItem(party, faller, RubberDuckTemplate());
        const Body& truth = party.Host().View<Body>(faller);
        // The roof is lower than that, so the speed of the fall is given.
        faller.Local<TovPlayerController>().Teleport(LaneStart + Axis::Up * 5.f);
        // The form is v = sqrt(2 g h) with 15 for both, about 21.2 m/s downwards.
        faller.Local<TovPlayerController>().velocityY = -std::sqrt(2.f * 15 * 15);

        ASSERT_TRUE(party.StepUntil([&] { return truth.IsRagdollActive(); }));
        EXPECT_NEAR(party.Host().View<Body>(faller).TimeUntilRecovery(), 2.75f, 0.15f);
        EXPECT_FALSE(duck->Holder());
        party.StepFrames(2);
        // Drives the body along the lane, so that the place where the hips lie differs clearly
        // from the place of the fall. Otherwise standing up at the old spot would pass too.
        party.Host().View<Body>(faller).GetCurrentRagdollHandler()->ServerApplyImpulse({}, LaneDirection * 8.f);
        // Ends shortly before the 2.75 s are over, so the hips are read while the player is still
        // down.
        party.Step(2.4);
        EXPECT_FALSE(truth.isStrugglingBlocked) << "that would mean a second hit";
        const Vec3 hips = HipsOf(truth);
        EXPECT_GT(Distance(hips, LaneStart), 1.5f);
        EXPECT_LT(Distance(HipsOf(party.Guest().View<Body>(faller)), hips), 0.1f);

        // The player gets up during these frames, and the watcher's copy is checked in each one.
        // Height is left out because the hips rise; only a jump sideways would count.
        for (int frame = 0; frame < 60; ++frame) {
            party.StepFrames();
            ASSERT_LT(Length(Flat(HipsOf(watcher.View<Body>(faller)) - hips)), 0.3f) << "it never flashes up elsewhere";
        }
        EXPECT_FALSE(truth.IsRagdollActive());
        // The hips are flattened because they lie above the floor, while the player's position is
        // at its foot.
        EXPECT_LT(Distance(faller.Player().Position(), Flat(hips)), 0.2f);
        EXPECT_TRUE(faller.Local<TovPlayerController>().blocker.CanTakeInput());
    }
}

TEST(Ragdoll, TumblesAndSettlesInOnePieceWhateverHitsIt) {
    Party party({.guests = 0});
    Peer& host = party.Host();
    Body& body = host.Local<Body>();
    std::vector<Vec3> sockets;
    for (const Rigidbody* bone : body.GetCurrentRagdollHandler()->Rigidbodies())
        sockets.push_back(bone->Object().LocalPosition());

    // From no push at all to a slam into the floor and a throw upwards.
    for (const Vec3& impulse : {Vec3(), Vec3(60, 0, 0), Vec3(0, -300, 0), Vec3(200, 60, 0), Vec3(0, 150, 30)}) {
        EnterLane(party, host);
        // The long timer keeps the body limp until ServerRecover below ends it by hand.
        host.Local<Body>().ServerBeginRagdoll(impulse, 30);
        for (int frame = 0; frame < 600; ++frame) {
            // Struggles at frames 11, 23 and so on up to 119, ten in all, then leaves the body
            // alone to settle.
            if (frame < 120 && frame % 12 == 11) host.Local<Body>().CmdJumpedWhileRagdolled(60);
            party.StepFrames();
            ASSERT_GT(HipsOf(body).y, 0) << fmt::format("{}", impulse);
            // Joints may give up to 0.35 m in motion, but only 2 cm once the body has come to
            // rest.
            ASSERT_LT(WorstStretch(body, sockets), 0.35f) << fmt::format("{} frame {}", impulse, frame);
        }
        EXPECT_LT(WorstStretch(body, sockets), 0.02f);
        EXPECT_TRUE(body.GetCurrentHipsTransform()->Get<Rigidbody>()->IsSleeping()) << fmt::format("{}", impulse);
        EXPECT_LT(body.GetCurrentChestTransform()->Position().y, 1.3f);
        host.Local<Body>().ServerRecover();
        party.Settle();
    }
}

TEST(Ragdoll, RoleAndDrinkShortenTheTimeAndNoEarlierKnockDownLengthensIt) {
    Party party;
    Peer& guest = party.Guest();
    // Reads the timer straight after the knock-down, then recovers at once and checks that no peer
    // is left with a limp body. The next call therefore starts from a standing player.
    const auto secondsDown = [&] {
        Body& body = party.Host().View<Body>(guest);
        body.ServerBeginRagdoll({}, 4);
        const float seconds = body.TimeUntilRecovery();
        body.ServerRecover();
        party.Settle();
        for (Peer& peer : party.Everyone()) EXPECT_FALSE(peer.View<Body>(guest).GetCurrentRagdollHandler()->IsActive());
        return seconds;
    };
    EXPECT_NEAR(secondsDown(), 4, 0.01f);
    MakeOfficer(party, guest);
    // An officer lies for a quarter of the time asked for, 1 s of 4, and drink halves that again
    // to 0.5 s. Once the drink has worn off it is 1 s again.
    EXPECT_NEAR(secondsDown(), 1, 0.01f);
    guest.Local<PlayerModifier>().SetDrunkForTime(1);
    // The guest sets the drink on their own peer, while the time is worked out on the host, which
    // has to hear of it first.
    party.Settle();
    EXPECT_NEAR(secondsDown(), 0.5f, 0.01f);
    party.Step(1);
    EXPECT_NEAR(secondsDown(), 1, 0.01f);
}

/// Over a slow link the guest follows the host's teleport a trip after it, and must not end a knock-down that the
/// host began in the meantime: the host ended the earlier one itself as it teleported them.
TEST(Ragdoll, AKnockDownBegunJustAfterTheHostTeleportsAGuestHolds) {
    Party party;
    Peer& guest = party.Guest();
    EnterLane(party, guest);
    Body& body = party.Host().View<Body>(guest);
    body.ServerBeginRagdoll({}, 10);
    party.Settle();
    // Raised only after the first knock-down has reached the guest. The teleport then arrives at
    // about 0.5 s and an answer could be back at about 1 s, while the second knock-down begins at
    // 0.2 s, in between.
    party.network->delay = 0.5;
    party.Host().View<PlayerTeleporter>(guest).ServerTeleportToTag("PrisonPoint", "PRISON");
    EXPECT_FALSE(body.IsRagdollActive());
    party.Step(0.2);
    body.ServerBeginRagdoll({}, 5);
    // Well past the guest's late arrival but inside the 5 s of the second knock-down, so both
    // sides must still be down.
    party.Step(2.5);
    EXPECT_TRUE(body.IsRagdollActive());
    EXPECT_TRUE(guest.Local<Body>().IsRagdollActive());
    EXPECT_LT(DistanceToTag(guest, "PrisonPoint"), 1.5f);
}

TEST(Ragdoll, ASmugglerStrugglesAfterOneHitButNotAfterTwo) {
    Party party;
    Peer& guest = party.Guest();
    EnterLane(party, guest);
    // Waits until the body lies still, presses jump and reports whether the chest moved by more
    // than 1 cm on the host. Without the wait, the tumble itself would pass for a struggle.
    const auto flails = [&] {
        party.Step(5);
        const Vec3 before = party.Host().View<Body>(guest).GetCurrentChestTransform()->Position();
        HoldFor(party, guest, Actions::Jump, 0.1);
        return Distance(party.Host().View<Body>(guest).GetCurrentChestTransform()->Position(), before) > 0.01f;
    };
    party.Host().View<Body>(guest).ServerBeginRagdoll({20, 0, 0}, 30);
    EXPECT_TRUE(flails());
    party.Host().View<Body>(guest).ServerBeginRagdoll({}, 1);
    EXPECT_FALSE(flails());
    EXPECT_TRUE(guest.Local<Body>().smugglerRig.dizzyStarsGo->IsActiveInHierarchy());
    // The two calls of flails take about 10.2 s of the first 30, which leaves nearly 20. Had the
    // later hit of 1 s replaced the timer, it would have run out.
    EXPECT_GT(guest.Local<Body>().TimeUntilRecovery(), 15) << "a short hit does not cut a long one short";
}

TEST(Ragdoll, ALateJoinerSeesTheBodyWhereItLiesAndARoleChangeLeavesNobodyLimp) {
    Party party;
    Peer& guest = party.Guest();
    EnterLane(party, guest);
    // Twelve seconds, so that the body has had six to settle and is still down when the newcomer
    // arrives.
    party.Host().View<Body>(guest).ServerBeginRagdoll({50, 0, 0}, 12);
    party.Step(6);
    Peer& late = party.Join();
    party.Step(0.5);
    const Vec3 hips = HipsOf(party.Host().View<Body>(guest));
    EXPECT_LT(Distance(HipsOf(late.View<Body>(guest)), hips), 0.05f);

    party.Host().View<PlayerModeManager>(guest).ServerSetIsAgent(true);
    // Runs past the end of the 12 s. Both rigs are checked because the change of role swaps the
    // one in use, and the old one must not stay limp.
    party.Step(7);
    for (Peer& peer : party.Everyone()) {
        const Body& body = peer.View<Body>(guest);
        EXPECT_FALSE(body.smugglerRig.handler->IsActive() || body.agentRig.handler->IsActive());
    }
}

TEST(Ragdoll, GivingUpTakesHalfASecondAndLeadsWhereTheRoleSays) {
    Party party;
    Peer& officer = party.Host();
    Peer& smuggler = party.Guest();
    MakeOfficer(party, officer);
    EnterLane(party, smuggler);
    // Just short of the half second, so nothing may happen yet.
    HoldFor(party, smuggler, Actions::GiveUp, 0.4);
    EXPECT_FALSE(IsInLobby(smuggler));
    HoldFor(party, smuggler, Actions::GiveUp, 2);
    EXPECT_TRUE(IsInLobby(smuggler));
    // The key was held for 2 s, four times what is needed, but the event is logged once.
    EXPECT_EQ(std::ranges::count(EventLog(officer), smuggler.Local<PlayerName>().playerName.Get() + " gave up."), 1);

    StartMatch(party);
    EnterLane(party, officer);
    HoldFor(party, officer, Actions::GiveUp, 0.8);
    EXPECT_LT(DistanceToTag(officer, "CopSpawn"), 4);
    // In a match the fallen smuggler lands in prison, while the officer above went back to the
    // officers' spawn.
    party.Host().View<Body>(smuggler).ServerBeginRagdoll({}, 30);
    HoldFor(party, smuggler, Actions::GiveUp, 1);
    EXPECT_LT(DistanceToTag(smuggler, "PrisonPoint"), 2);
    EXPECT_TRUE(EventLog(officer).back().ends_with(" gave up and is jailed."));
}

TEST(Ragdoll, TheHostRefusesStrangersAndCutsWhatTheOwnerAsks) {
    Party party({.guests = 2});
    Peer& victim = party.Guest();
    Peer& cheat = party.Guest(1);
    EnterLane(party, cheat);
    const size_t rows = EventLog(victim).size();
    // Four requests that must change nothing: knocking down another player, jailing another
    // player, giving up for another player, and giving up oneself with a text of one's own. The
    // victim's log must keep its length.
    cheat.View<Body>(victim).CmdBeginRagdoll({}, 3, {});
    cheat.Local<Body>().CmdArrest(&cheat.View<PlayerTeleporter>(victim), " gave up and is jailed.");
    cheat.Local<Body>().CmdGiveUp(&cheat.View<PlayerModeManager>(victim), " gave up.");
    cheat.Local<Body>().CmdGiveUp(&cheat.Local<PlayerModeManager>(), " is the best.");
    party.Step(0.5);
    EXPECT_FALSE(victim.Local<Body>().IsRagdollActive());
    EXPECT_TRUE(IsInLobby(victim));
    EXPECT_EQ(EventLog(victim).size(), rows);

    // A player may knock themselves down, but within limits. After 0.2 s there are 4.8 s left, so
    // a request for 1e9 was cut to 5 s, and the extension that follows adds nothing beyond that.
    cheat.Local<Body>().CmdBeginRagdoll({1e9f, 0, 0}, 1e9f, {1e9f, 0, 0});
    cheat.Local<Body>().CmdExtendRecoveryTimerByAtLeast(1e9f, false);
    party.Step(0.2);
    const Body& body = party.Host().View<Body>(cheat);
    EXPECT_NEAR(body.TimeUntilRecovery(), 4.8f, 0.1f);
    EXPECT_LT(Length(body.GetCurrentHipsTransform()->Get<Rigidbody>()->Velocity()), 50);
}

TEST(Ragdoll, TheCameraCirclesAFallenPlayerOnTheGamesClockAndTheyGetUpFacingWhereItCameTo) {
    // The second round stops the game's clock on every peer. The player still gets up on time, but
    // the camera must not have turned.
    for (const bool isStopped : {false, true}) {
        Party party({.delay = 0.05});
        Peer& faller = party.Guest();
        EnterLane(party, faller);
        const SceneObject& view = *faller.Local<TovPlayerController>().polarTransform;
        const Quat before = view.Rotation();
        party.Host().View<Body>(faller).ServerBeginRagdoll({}, 4, {});
        party.Step(0.5);
        // Getting up runs on the link's clock, which goes on meanwhile.
        for (Peer& peer : party.Everyone()) peer.GetWorld().clocks.scale = isStopped ? 0 : 1;
        party.Step(4);
        ASSERT_FALSE(party.Host().View<Body>(faller).IsRagdollActive());
        if (isStopped)
            EXPECT_LT(Angle(before, view.Rotation()), 1);
        else
            EXPECT_GT(Angle(before, view.Rotation()), 20);
        // The host's copy has to face where the owner's camera ended up, in both rounds.
        EXPECT_LT(Angle(party.Host().View<TovPlayerController>(faller).polarTransform->Rotation(), view.Rotation()), 1);
    }
}

} // namespace
} // namespace Roviraz
