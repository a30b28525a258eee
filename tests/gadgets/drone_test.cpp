/*
 * Flies the drone from its launch out of the hand to a single blast, brought on by a crash, a
 * fall, a taser or the pilot's departure. The host's copy tells whether it was launched or has
 * exploded, while the pilot's copy moves under the controls, so flight is forced and mostly read
 * there. In the fixture's tests this state crosses a delayed link, which is why outcomes are read
 * after a Settle or some steps. One test tries the attitude calculation by itself, and the last
 * makes the host the pilot.
 */
#include <gtest/gtest.h>

#include "content/templates/bags.hpp"
#include "content/templates/gadgets.hpp"
#include "content/templates/weapons.hpp"
#include "engine/render/outline.hpp"
#include "gadgets/dynamite_interactable.hpp"
#include "gadgets/fpv_dynamics.hpp"
#include "gadgets/fpv_interactable.hpp"
#include "gadgets/fpv_volume_manager.hpp"
#include "helpers/ephemeral_rigidbody.hpp"
#include "match/player_mode_manager.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/tov_player.hpp"
#include "player/tov_player_controller.hpp"
#include "support/play.hpp"
#include "ui/ui_text_manager.hpp"

namespace Roviraz {
namespace {

/// A guest with the drone in hand, over a 100 ms link, and a second guest looking on.
class Drone : public testing::Test {
protected:
    // The delay counts for one direction, so a request and its answer take 2 * 0.05 s, the 100 ms
    // named above.
    Party party{{.guests = 2, .delay = 0.05}};
    Peer& pilot = party.Guest(0);
    Peer& watcher = party.Guest(1);
    // The host's copy. It is a plain pointer that dangles once the drone is destroyed, so a test
    // that may outlast the drone keeps a Ref to its object and asks that first.
    FpvInteractable* drone = nullptr;

    void SetUp() override {
        PlaceAt(party, pilot, QuietSpot);
        PlaceAt(party, watcher, QuietSpot + Vec3(5, 0, 0));
        drone = GiveItem(party, pilot, DroneTemplate()).Object().Get<FpvInteractable>();
    }
    // The Settle gives the launch time to reach the host and the ownership time to come back;
    // without it, a test could steer a copy that its peer does not yet own.
    void Launch() {
        HoldFor(party, pilot, Actions::Attack);
        party.Settle();
    }
    FpvInteractable& PilotsDrone() { return *pilot.Copy(*drone); }
    // Counts the dynamite objects that blasts leave on the host, which works because none of these
    // tests places dynamite itself.
    int Blasts() { return int(party.Host().FindAll<DynamiteInteractable>().size()); }
};

TEST_F(Drone, TakesThePilotsViewAndFliesUpOnEveryPeerWhileTheBodyStandsStill) {
    Launch();
    ASSERT_TRUE(drone->wasLaunched);
    EXPECT_EQ(drone->Flyer(), &party.Host().View<TovPlayer>(pilot));
    EXPECT_FALSE(pilot.Local<PlayerInteractor>().IsHoldingItem());
    EXPECT_TRUE(PilotsDrone().IsOwned()) << "the pilot's peer flies it";
    EXPECT_TRUE(PilotsDrone().cameraGameObject->IsActive());
    EXPECT_TRUE(pilot.Find<FpvVolumeManager>().IsVolumeActive());
    EXPECT_TRUE(pilot.Find<UiTextManager>().IsShowingJumpOrCrashToGoBoom());
    EXPECT_FALSE(watcher.Copy(*drone)->cameraGameObject->IsActive());
    EXPECT_FALSE(drone->Object().Get<HeldItemInteractable>()->CanInteract(party.Host().View<PlayerInteractor>(watcher)))
        << "nobody takes it out of the air";

    const Vec3 body = pilot.Player().Position();
    const float start = PilotsDrone().Object().Position().y;
    pilot.Press(Actions::Jump);
    party.Step(1.5);
    EXPECT_GT(PilotsDrone().Object().Position().y, start + 0.5f);
    pilot.Release(Actions::Jump);
    const Vec3 hovering = PilotsDrone().Object().Position();
    pilot.Hold(Actions::Move, {0, -1});
    party.Step(0.6);
    // Only the distance along the ground counts, so that a leftover climb or sink cannot pass for
    // steering.
    EXPECT_GT(Length(Flat(PilotsDrone().Object().Position() - hovering)), 0.3f);
    EXPECT_LT(Distance(pilot.Player().Position(), body), 0.1f);
    pilot.Release(Actions::Move);
    party.Step(1.5);
    // The other peers follow over the link, so their copies may trail the pilot's by up to 1.5 m.
    for (Peer& peer : party.Everyone())
        EXPECT_LT(Distance(peer.Copy(*drone)->Object().Position(), PilotsDrone().Object().Position()), 1.5f);
}

TEST_F(Drone, SetsOffTheWayThatItsPilotFaces) {
    // Faces the pilot 120 degrees away from Axis::Forward. A camera that kept to that axis would
    // score cos 120 = -0.5 below, where 0.9 asks for a heading within about 26 degrees.
    LookAt(party, pilot, pilot.Player().Position() + Euler(0, 120, 0) * Axis::Forward * 5.f + Axis::Up * 1.5f);
    // Read before the launch, while the view is still that of the pilot's body.
    const Vec3 facing = Normalized(Flat(pilot.Local<TovPlayerController>().polarTransform->Forward()));
    Launch();
    pilot.Press(Actions::Jump);
    party.Step(1);
    EXPECT_GT(Dot(Normalized(Flat(PilotsDrone().cameraGameObject->Forward())), facing), 0.9f);
}

TEST_F(Drone, BlowsUpOnceWhenItsPilotIsKnockedDownAndGivesTheBodyBack) {
    Launch();
    // Starts the fall on the host directly, so the test needs neither a weapon nor a second
    // player.
    party.Host().View<PlayerRagdollManager>(pilot).ServerBeginRagdoll(Axis::Up, 2, {}, false, true);
    party.Settle();
    EXPECT_TRUE(drone->exploded);
    EXPECT_FALSE(drone->Flyer());
    EXPECT_EQ(Blasts(), 1);
    EXPECT_FALSE(pilot.Find<FpvVolumeManager>().IsVolumeActive());
    EXPECT_FALSE(pilot.Find<UiTextManager>().IsShowingJumpOrCrashToGoBoom());
    EXPECT_FALSE(watcher.Copy(*drone)->model->IsActive());
    const Ref<SceneObject> spent = drone->Object();
    // The two steps straddle the five-second mark: after 4.5 s the object must still exist, and
    // after 4.5 + 0.7 = 5.2 s it must be gone.
    party.Step(4.5);
    EXPECT_TRUE(spent) << "it lies there unseen for five seconds";
    party.Step(0.7);
    EXPECT_FALSE(spent);
    EXPECT_TRUE(party.StepUntil([&] { return pilot.Local<TovPlayerController>().blocker.CanTakeInput(); }, 8))
        << "the body is the pilot's again";
    // Counted again after the removal, which must not set off a second blast.
    EXPECT_EQ(Blasts(), 1);
}

TEST_F(Drone, BlowsUpWhenAnOfficerTasesItsPilotAndNobodyTakesItOutOfTheAir) {
    Launch();
    // The watcher reaches for it as it takes off.
    watcher.Copy(*drone)->Object().Get<HeldItemInteractable>()->CmdInteract(&watcher.Local<PlayerInteractor>());
    party.Settle();
    EXPECT_FALSE(watcher.Local<PlayerInteractor>().IsHoldingItem());
    // The watcher's request must fail in both respects: nothing lands in the watcher's hand, and
    // the pilot goes on flying.
    EXPECT_EQ(drone->Flyer(), &party.Host().View<TovPlayer>(pilot));

    Peer& officer = party.Join();
    MakeOfficer(party, officer);
    GiveItem(party, officer, TaserTemplate());
    Approach(party, officer, ChestOf(officer, pilot), 2.2f);
    HoldFor(party, officer, Actions::Attack, 1.1);
    party.Settle();
    EXPECT_TRUE(pilot.Local<PlayerRagdollManager>().IsRagdollActive());
    EXPECT_TRUE(drone->exploded);
    EXPECT_EQ(Blasts(), 1);
    EXPECT_FALSE(pilot.Find<FpvVolumeManager>().IsVolumeActive());
}

TEST_F(Drone, ThePilotIsHeardFromTheDroneAndFromTheMouthOnceItHasBlown) {
    // Both positions are read on the watcher's peer: that of the source which plays the pilot's
    // voice, and that of the mouth it returns to after the blast.
    const auto voiceOfThePilot = [&] {
        return watcher.View<PlayerModeManager>(pilot).voiceChatMouthAudioSource->Position();
    };
    const auto mouth = [&] {
        return watcher.View<PlayerModeManager>(pilot).smugglerVoiceChatAudioSourceTransform->Position();
    };
    Launch();
    pilot.Press(Actions::Jump);
    party.Step(2.5);
    pilot.Release(Actions::Jump);
    party.Step(0.3);
    // Taken from the watcher's copy, like the voice, so that the lag between peers does not enter
    // the comparison.
    const Vec3 flying = watcher.Copy(*drone)->Object().Position();
    // Keeps the next check meaningful: with more than 2 m between them, a voice within 0.5 m of
    // the drone is at least 1.5 m from the mouth.
    ASSERT_GT(Distance(flying, mouth()), 2.f);
    EXPECT_LT(Distance(voiceOfThePilot(), flying), 0.5f);

    party.Host().View<PlayerRagdollManager>(pilot).ServerBeginRagdoll(Axis::Up, 2, {}, false, true);
    party.Settle();
    ASSERT_TRUE(drone->exploded);
    EXPECT_LT(Distance(voiceOfThePilot(), mouth()), 0.01f);
}

TEST_F(Drone, ThePilotHoversNothingFromTheDronesCamera) {
    Launch();
    pilot.Press(Actions::Jump);
    party.Step(1.2);
    pilot.Release(Actions::Jump);
    party.Step(0.2);
    // A bag on the floor where the drone's camera looks, far from the pilot's hands.
    const SceneObject& eye = *PilotsDrone().cameraGameObject;
    // Distance along the view to a height of 0.2 m: from 2.2 m up with Forward().y at -0.8 it is 2
    // / 0.8 = 2.5. The lower bound of 0.01 avoids a zero or negative divisor when the camera looks
    // level or upwards, and the clamp keeps the bag between 0.8 and 2.5 m along the view.
    const float reach = std::clamp((eye.Position().y - 0.2f) / std::max(-eye.Forward().y, 0.01f), 0.8f, 2.5f);
    const Vec3 ahead = eye.Position() + eye.Forward() * reach;
    HeldItemInteractable& bag = SpawnItem(party, SuitcaseTemplate(), {ahead.x, 0, ahead.z});
    party.Step(0.5);
    // Hovering nothing would prove little if the drone had blown up already and the view were back
    // with the body.
    ASSERT_TRUE(PilotsDrone().wasLaunched && !PilotsDrone().exploded);
    EXPECT_FALSE(pilot.Local<PlayerInteractor>().Hovered());
    EXPECT_FALSE(pilot.Copy(bag)->outline->IsEnabled());
}

TEST_F(Drone, OutlivesAPilotWhoLeavesToBlowUp) {
    Launch();
    const Ref<SceneObject> object = drone->Object();
    party.Leave(pilot);
    party.Step(1);
    // Has to come before the uses of drone, which would point to a destroyed object if the drone
    // had gone with its pilot.
    ASSERT_TRUE(object);
    EXPECT_TRUE(drone->exploded);
    EXPECT_EQ(Blasts(), 1);
}

TEST_F(Drone, AHardCrashAfterItsArmingTimeBlowsItUp) {
    Launch();
    pilot.Press(Actions::Jump);
    party.Step(0.6);
    pilot.Release(Actions::Jump);
    // Set on the pilot's copy, because that peer flies the drone. Both crashes use 9 m/s, so the
    // time since the launch is what tells them apart.
    PilotsDrone().Object().Get<HeldItemInteractable>()->ephemeralRigidbody->Rigidbody()->SetVelocity(Axis::Down * 9.f);
    party.Step(0.5);
    ASSERT_FALSE(drone->exploded) << "it is armed only two seconds after the launch";
    pilot.Press(Actions::Jump);
    party.Step(1.2);
    pilot.Release(Actions::Jump);
    party.Step(1);
    // Some 0.6 + 0.5 + 1.2 + 1 = 3.3 s have passed, so it is armed, and neither the climb nor the
    // second without Jump has set it off.
    ASSERT_FALSE(drone->exploded);
    // Flat out into the floor.
    PilotsDrone().Object().Get<HeldItemInteractable>()->ephemeralRigidbody->Rigidbody()->SetVelocity(Axis::Down * 9.f);
    party.Step(0.5);
    party.Settle();
    EXPECT_TRUE(drone->exploded);
    EXPECT_EQ(Blasts(), 1);
}

TEST_F(Drone, AFastCrashOverAnUnsteadyLinkBlowsItUpWhereThePilotSawIt) {
    // At 25 m/s the host, which shows the guest's drone a moment behind, has it metres short of the floor when the
    // report comes, the more so the less steady the link.
    party.network->delay = 0.01;
    // At 25 m/s, 0.15 s of jitter alone is worth 3.75 m, well over the 1 m that the final check
    // allows.
    party.network->jitter = 0.15;
    Launch();
    pilot.Press(Actions::Jump);
    party.Step(2.6);
    pilot.Release(Actions::Jump);
    ASSERT_FALSE(drone->exploded);
    Rigidbody& body = *PilotsDrone().Object().Get<HeldItemInteractable>()->ephemeralRigidbody->Rigidbody();
    // Makes sure that the fall is long enough for a lagging copy to be far from the floor: 6 m at
    // 25 m/s take about 0.24 s, which also fits into the half second below.
    ASSERT_GT(body.Object().Position().y, 6.f);
    body.SetVelocity(Axis::Down * 25.f);
    party.Step(0.5);
    party.Settle();
    ASSERT_TRUE(drone->exploded);
    const auto blasts = party.Host().FindAll<DynamiteInteractable>();
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_LT(blasts[0]->Object().Position().y, 1.f) << "the blast is on the floor that it hit";
}

TEST_F(Drone, TheHostRefusesACrashReportedFarFromTheDrone) {
    Launch();
    pilot.Press(Actions::Jump);
    party.Step(2.2);
    pilot.Release(Actions::Jump);
    // After more than 2.2 s of flight the drone is armed, so the 25 m between it and the reported
    // point are left as the ground for refusal.
    PilotsDrone().CmdReportImpactExplosion(30, PilotsDrone().Object().Position() + Vec3(25, 0, 0));
    party.Settle();
    EXPECT_FALSE(drone->exploded);
}

TEST(DroneAttitude, TurnsTheShortWay) {
    // The nose is +x: unturned, it already points along +x.
    EXPECT_FALSE(FpvDynamics::RotationError({}, Axis::Right));
    // Turned 190 degrees round from the target, it turns 170 degrees back.
    const auto turned = FpvDynamics::RotationError(Euler(0, 190, 0), Axis::Right);
    ASSERT_TRUE(turned);
    // Checks the length of the result, which is the angle in radians: 360 - 190 = 170 degrees.
    EXPECT_NEAR(Length(*turned), glm::radians(170.f), 1e-3f);
}

} // namespace
} // namespace Roviraz

namespace Roviraz {
namespace {

// With the host as pilot, one copy both flies and decides, so it is read directly, and Copy is
// needed for the guest's alone.
TEST(HostsDrone, FliesFromTheHostAndShowsOnItsGuest) {
    Party party;
    Peer& host = party.Host();
    PlaceAt(party, host, QuietSpot);
    auto& drone = *GiveItem(party, host, DroneTemplate()).Object().Get<FpvInteractable>();
    HoldFor(party, host, Actions::Attack);
    party.Settle();
    ASSERT_TRUE(drone.wasLaunched);
    EXPECT_TRUE(drone.CanUseLocalAuthorityFlight());
    const float start = drone.Object().Position().y;
    host.Press(Actions::Jump);
    party.Step(1.2);
    host.Release(Actions::Jump);
    EXPECT_GT(drone.Object().Position().y, start + 0.5f);
    party.Step(0.3);
    EXPECT_LT(Distance(party.Guest().Copy(drone)->Object().Position(), drone.Object().Position()), 1.5f);
}

} // namespace
} // namespace Roviraz
