/*
 * Rides the segway under good and bad conditions and checks what throws the rider off, what wrecks
 * the machine and what the host accepts from clients. The rider's own peer moves the player, while
 * the host's copy holds the rider and the broken state, so obstacles are built in the rider's
 * world and results are read from the host. Loops that stop when the rider is lost record the
 * speed reached, which keeps a slow ride from passing for a proper trial. The final tests compare
 * the wreck's pieces between peers.
 */
#include <gtest/gtest.h>

#include "content/templates/dynamite.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "facilities/segway_interactable.hpp"
#include "gadgets/dynamite_interactable.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/tov_player_config.hpp"
#include "player/tov_player_controller.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

// Comes up from 1.4 m behind, so the peer mounts facing the way the segway points.
void Mount(Party& party, Peer& peer, const SegwayInteractable& segway) {
    const Vec3 at = segway.Object().Position();
    PlaceAt(party, peer, Flat(at - segway.Object().Forward() * 1.4f));
    LookAt(party, peer, at);
    HoldFor(party, peer, Actions::Interact);
}

/// Puts the segway where the hall is clear for 30 m ahead, and the peer on it.
void MountWhereTheHallIsClear(Party& party, Peer& peer, SegwayInteractable& segway) {
    segway.Object().SetPose({{-5, 0.25f, 13}, Quat()});
    // The host moved the segway, so the new pose has to reach the other peers before anyone walks
    // up to it.
    party.Settle();
    Mount(party, peer, segway);
}

TEST(Segway, AGuestRidesHonksAndJumpsOffWhileEveryoneSeesTheSegwayUnderThem) {
    Party party({.guests = 2});
    Peer &rider = party.Guest(0), &watcher = party.Guest(1);
    auto& segway = party.Host().Find<SegwayInteractable>();
    Mount(party, rider, segway);
    ASSERT_EQ(segway.rider.Get(), &party.Host().View<PlayerInteractor>(rider));
    EXPECT_TRUE(rider.Local<TovPlayerController>().Config().IsSegwayModeEnabled());

    rider.Hold(Actions::Move, {0, 1});
    party.Step(0.6);
    EXPECT_GT(rider.Local<TovPlayerController>().CurrentHorizontalSpeed(), 3);
    // Pulling back for as long as the push lasted brakes the ride, so the rider is still on when
    // the copies are compared.
    rider.Hold(Actions::Move, {0, -1});
    party.Step(0.6);
    rider.Release(Actions::Move);
    party.Step(0.2);
    ASSERT_TRUE(segway.rider);
    // Both positions come from the watcher's world: this is whether the segway appears beneath the
    // rider to a third party, not whether the host has it right.
    const auto& seen = *watcher.Copy(segway);
    EXPECT_LT(Distance(Flat(seen.Object().Position()), Flat(watcher.View<PlayerInteractor>(rider).Object().Position())),
              0.8f);

    rider.Tap(Actions::Beep);
    // Either of the two horn sounds will do.
    EXPECT_TRUE(party.StepUntil([&] { return seen.beepOneSfx->IsPlaying() || seen.beepTwoSfx->IsPlaying(); }, 1));

    HoldFor(party, rider, Actions::Jump, 0.2);
    EXPECT_FALSE(segway.rider);
    EXPECT_FALSE(rider.Local<TovPlayerController>().Config().IsSegwayModeEnabled());
}

TEST(Segway, AGuestOverALossyLinkAndALateJoinerRideAway) {
    // The second pass replaces the original guest with a peer that joined later, so riding must
    // not depend on having been there from the start.
    for (const bool late : {false, true}) {
        Party party({.delay = 0.06, .jitter = 0.02, .loss = 0.1});
        Peer& rider = late ? party.Join() : party.Guest();
        auto& segway = party.Host().Find<SegwayInteractable>();
        segway.Object().SetPose({{-5, 0.25f, 13}, Quat()});
        party.Settle();
        Mount(party, rider, segway);
        ASSERT_TRUE(segway.rider);
        const Vec3 start = rider.Player().Position();
        rider.Hold(Actions::Move, {0, 1});
        party.Step(1.5);
        EXPECT_GT(Distance(Flat(rider.Player().Position()), Flat(start)), 4) << (late ? "late joiner" : "guest");
        EXPECT_TRUE(segway.rider);
        // Distance covered on the rider's screen is not enough; the host's segway has to have
        // followed the host's view of that rider.
        EXPECT_LT(Distance(Flat(segway.Object().Position()),
                           Flat(party.Host().View<PlayerInteractor>(rider).Object().Position())),
                  1.5f);
    }
}

TEST(Segway, ARiderWhoGrazesAPillarAtSpeedStaysOnTheFloor) {
    Party party;
    Peer& rider = party.Guest();
    auto& segway = party.Host().Find<SegwayInteractable>();
    MountWhereTheHallIsClear(party, rider, segway);
    ASSERT_TRUE(segway.rider);
    // Off to one side of the way ahead, so that the rider glances off its corner.
    const Vec3 start = rider.Player().Position(), ahead = segway.Object().Forward(), side = segway.Object().Right();
    // The pillar is 0.6 m wide and centred 0.6 m to the side, so its near face lies 0.3 m off the
    // rider's line, close enough for the body to clip it.
    rider.GetWorld()
        .Create("Pillar", Flat(start + ahead * 12.f + side * 0.6f))
        .Add<BoxCollider>(Vec3(0.6f, 3, 0.6f), Vec3(0, 1.5f, 0));

    rider.Hold(Actions::Move, {0, 1});
    float highest = 0, sideways = 0;
    // Samples 120 frames and keeps the extremes, because a hop that has landed again would not
    // show in the final position.
    for (int frame = 0; frame < 120; ++frame) {
        party.StepFrames(1);
        const Vec3 feet = rider.Player().Position();
        highest = std::max({highest, feet.y, segway.Object().Position().y - 0.5f});
        sideways = std::max(sideways, std::abs(Dot(feet - start, side)));
    }
    // A clear run would stay on its line, so this drift is the evidence that contact took place
    // and that the height check means something.
    EXPECT_GT(sideways, 0.3f) << "the pillar was missed";
    EXPECT_LT(highest, 0.3f);
}

TEST(Segway, ARiderOnOpenFloorStaysOnThroughFramesOfUnevenLength) {
    Party party;
    Peer& rider = party.Guest();
    auto& segway = party.Host().Find<SegwayInteractable>();
    MountWhereTheHallIsClear(party, rider, segway);
    ASSERT_TRUE(segway.rider);

    rider.Hold(Actions::Move, {0, 1});
    float fastest = 0;
    for (int frame = 0; frame < 52 && segway.rider; ++frame) {
        // Short and long frames take turns: 26 pairs of 1/60 s and 1/15 s make about 2.2 s of
        // riding. Uneven steps make speed jump between frames, which must not be taken for a
        // crash.
        party.StepFrame(frame % 2 ? 1 / 15.f : 1 / 60.f);
        fastest = std::max(fastest, rider.Local<TovPlayerController>().CurrentHorizontalSpeed());
    }
    // Without getting past the crash threshold by a margin, staying on would prove nothing.
    EXPECT_GT(fastest, SegwayInteractable::LocalSpeedCrashThreshold + 2);
    EXPECT_TRUE(segway.rider) << "thrown off at " << fastest << " m/s with nothing in the way";
}

TEST(Segway, ACrashIntoAWallWrecksTheSegwayOnlyAboveItsBreakingSpeed) {
    for (const bool atTopSpeed : {true, false}) {
        // At twenty frames a second, as a busy machine without a graphics card draws it.
        Party party({.frameSeconds = 1 / 20.f});
        Peer& rider = party.Guest();
        auto& segway = party.Host().Find<SegwayInteractable>();
        segway.Object().SetPose({{-5, 0.25f, 13}, Quat()});
        party.Settle();
        Mount(party, rider, segway);
        ASSERT_TRUE(segway.rider);
        const Vec3 start = rider.Player().Position(), ahead = segway.Object().Forward();
        rider.GetWorld()
            .Create("Wall", Flat(start + ahead * 24.f))
            .Add<BoxCollider>(Vec3(6, 3, 0.4f), Vec3(0, 1.5f, 0));

        rider.Hold(Actions::Move, {0, 1});
        auto& controller = rider.Local<TovPlayerController>();
        float impact = 0;
        // Ends when the rider comes off, or after 300 frames, which is 15 s at this frame length.
        for (int frame = 0; frame < 300 && segway.rider; ++frame) {
            // The developers' speed switch gets the rider up to the top speed, 45 m/s, in the length of the hall.
            const float speed = controller.CurrentHorizontalSpeed();
            // Adds 4 per frame up to 43 m/s and 1.5 beyond that, to keep the speed near its top
            // until the wall. The other pass rides at ordinary speed.
            if (atTopSpeed) controller.EnqueueAdditionalSpeed(speed < 43 ? 4 : 1.5f);
            impact = std::max(impact, speed);
            party.StepFrames(1);
        }
        party.Settle();
        EXPECT_FALSE(segway.rider);
        // The rider is thrown in both passes; only the fast one may break the segway.
        EXPECT_EQ(bool(segway.isBroken), atTopSpeed) << "at " << impact << " m/s";
    }
}

TEST(Segway, TheHostTakesARamOnlyFromTheRiderAgainstSomebodyStandingNearby) {
    Party party({.guests = 2});
    Peer &rider = party.Guest(0), &victim = party.Guest(1);
    auto& segway = party.Host().Find<SegwayInteractable>();
    Mount(party, rider, segway);
    ASSERT_TRUE(segway.rider);
    auto& hostsVictim = party.Host().View<PlayerRagdollManager>(victim);

    // From somebody else, or at a victim across the hall, it does nothing.
    victim.Copy(segway)->CmdRamPlayer(&victim.Local<PlayerRagdollManager>(), 5, {0, 0, 20});
    PlaceAt(party, victim, segway.Object().Position() + Vec3(0, 0, 20));
    rider.Copy(segway)->CmdRamPlayer(&rider.View<PlayerRagdollManager>(victim), 5, {0, 0, 20});
    party.Settle();
    EXPECT_FALSE(hostsVictim.IsRagdollActive());

    PlaceAt(party, victim, Flat(segway.Object().Position() + segway.Object().Forward() * 1.5f));
    // The same request from the rider with the victim 1.5 m ahead is accepted, but the claimed
    // speed of 60 is held to the top speed: unbounded, 2 + 8 * 60 / 45 would give 12.7 s, while
    // the limit is 10.
    rider.Copy(segway)->CmdRamPlayer(&rider.View<PlayerRagdollManager>(victim), 60, {0, 0, 400});
    party.Settle();
    EXPECT_TRUE(hostsVictim.IsRagdollActive());
    EXPECT_LE(hostsVictim.TimeUntilRecovery(), 10.1f);
    // The time grows with speed from a base of 2 s: at 20 m/s it is 2 + 160 / 45, about 5.6 s.
    // With the flag set, even 90 m/s gives 5 s.
    EXPECT_FLOAT_EQ(segway.GetRagdollSecondsFromSpeed(20, false), 2 + 8 * 20 / 45.f);
    EXPECT_FLOAT_EQ(segway.GetRagdollSecondsFromSpeed(90, true), 5);
}

TEST(Segway, ABlastWrecksItIntoPiecesOnEveryPeerAndItIsGoneHalfAMinuteLater) {
    Party party;
    Peer& guest = party.Guest();
    auto& segway = party.Host().Find<SegwayInteractable>();
    Mount(party, guest, segway);
    ASSERT_TRUE(segway.rider);
    party.Host().GetWorld();
    DynamiteInteractable::ServerBlastAt(DynamiteTemplate(), {segway.Object().Position() + Vec3(3, 0, 0)});
    party.Settle();
    EXPECT_TRUE(segway.isBroken);
    EXPECT_FALSE(segway.rider);
    SegwayInteractable& seen = *guest.Copy(segway);
    EXPECT_TRUE(seen.isBroken);
    ASSERT_FALSE(seen.Fragments().empty());
    // Pieces must be moving on the guest too, not merely present.
    EXPECT_GT(Length(seen.Fragments().front()->Velocity()), 0.5f);
    EXPECT_FALSE(seen.CanInteract(guest.Local<PlayerInteractor>()));

    // Steps just past the half minute after which the wreck is removed from both worlds.
    party.Step(31);
    EXPECT_TRUE(guest.FindAll<SegwayInteractable>().empty());
    EXPECT_TRUE(party.Host().FindAll<SegwayInteractable>().empty());
}

TEST(Segway, ABlastThrowsTheWreckOfAStandingSegwayAlikeOnEveryPeer) {
    Party party;
    Peer& guest = party.Guest();
    auto& segway = party.Host().Find<SegwayInteractable>();
    // Gives the riderless segway a second to come to rest, so both peers start the blast from the
    // same pose.
    party.Step(1);
    const SegwayInteractable& seen = *guest.Copy(segway);
    party.Host().GetWorld();
    DynamiteInteractable::ServerBlastAt(DynamiteTemplate(), {segway.Object().Position() + Vec3(2, 0, 0)});
    party.Step(2);
    // Equal counts are required before the loop, which uses one index for both lists.
    ASSERT_EQ(segway.Fragments().size(), seen.Fragments().size());
    ASSERT_FALSE(seen.Fragments().empty());
    for (size_t i = 0; i < seen.Fragments().size(); ++i) {
        const Vec3 there = segway.Fragments()[i]->Object().Position(), here = seen.Fragments()[i]->Object().Position();
        // Each peer's piece may land a little differently, so the match is within 1.5 m. The next
        // check rules out agreement by pieces that did not move.
        EXPECT_LT(Distance(there, here), 1.5f)
            << "piece " << i << " lies at " << fmt::format("{}", there) << " on the host";
        EXPECT_GT(Distance(here, seen.Object().Position()), 0.5f) << "piece " << i << " was not thrown";
    }
}

} // namespace
} // namespace Roviraz
