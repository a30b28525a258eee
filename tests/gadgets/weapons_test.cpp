/*
 * Fires each weapon through a guest's input and checks what the other peers see: who falls, who is
 * slowed, what sticks and where the shot lands. Arm sets up the officer, the target and the aim,
 * and PeersWhoSeeTheSmugglerDown then tells whether a hit reached everyone. One test sends hit
 * reports directly to show that they are refused, and the aim test runs on a lone host.
 */
#include <gmock/gmock.h>

#include "content/templates/weapon_effects.hpp"
#include "content/templates/weapons.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "gadgets/network_sticky_impact.hpp"
#include "gadgets/raycast_weapon.hpp"
#include "gadgets/tranquilizer.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/tov_player_controller.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// Two guests over a 200 ms link, face to face.
class Weapons : public testing::Test {
protected:
    Party party{{.guests = 2, .delay = 0.1}};
    Peer& officer = party.Guest(0);
    Peer& smuggler = party.Guest(1);

    // The order matters: the smuggler is placed before Approach, which aims at the chest as the
    // officer's world shows it. The distance is a parameter because the baton needs to be closer
    // and the dart is tried from further away.
    void Arm(const Template& weapon, float metres = 2.2f) {
        MakeOfficer(party, officer);
        PlaceAt(party, smuggler, QuietSpot);
        GiveItem(party, officer, weapon);
        Approach(party, officer, ChestOf(officer, smuggler), metres);
    }
    // Asks each peer for its own view of the smuggler, so the result runs from 0 to 3, for the
    // host and two guests. Anything between means that the peers disagree.
    int PeersWhoSeeTheSmugglerDown() {
        return static_cast<int>(std::ranges::count_if(
            party.Everyone(), [&](Peer& peer) { return peer.View<PlayerRagdollManager>(smuggler).IsRagdollActive(); }));
    }
};

TEST_F(Weapons, ATaserDownsItsTargetOnlyWhenFullyCharged) {
    Arm(TaserTemplate());
    HoldFor(party, officer, Actions::Attack, 0.4);
    // Outlasts the 200 ms round trip, so a knock-down that was merely late would still be caught.
    party.Step(0.5);
    EXPECT_EQ(PeersWhoSeeTheSmugglerDown(), 0);

    HoldFor(party, officer, Actions::Attack, 0.7);
    EXPECT_EQ(PeersWhoSeeTheSmugglerDown(), 3);
    EXPECT_THAT(EventLog(smuggler), Contains(HasSubstr(" tased ")));
    EXPECT_FALSE(smuggler.Local<PlayerRagdollManager>().isStrugglingBlocked);
    // The fall must also end on every peer, not just on the smuggler's.
    party.Step(4);
    EXPECT_EQ(PeersWhoSeeTheSmugglerDown(), 0);
}

TEST_F(Weapons, TheBatonStunsAtOnce) {
    Arm(StunBatonTemplate(), 1.6f);
    HoldFor(party, officer, Actions::Attack);
    // Unlike the taser and the shotgun, the baton also keeps its victim from struggling free.
    EXPECT_TRUE(smuggler.Local<PlayerRagdollManager>().isStrugglingBlocked);
}

TEST_F(Weapons, AShotgunsPelletsCountAsOneHitAndPushTheShooterBack) {
    Arm(ShotgunTemplate());
    // Read after Arm, which moves the officer, so the difference comes from the recoil alone.
    const float stood = officer.Player().Position().z;
    HoldFor(party, officer, Actions::Attack, 0.5);
    EXPECT_EQ(PeersWhoSeeTheSmugglerDown(), 3);
    EXPECT_FALSE(smuggler.Local<PlayerRagdollManager>().isStrugglingBlocked);
    EXPECT_LT(officer.Player().Position().z, stood - 0.3f);
}

TEST_F(Weapons, ADartSticksOnEveryPeerSlowsItsVictimAndGoesWithThem) {
    Arm(TranquilliserGunTemplate(), 4);
    HoldFor(party, officer, Actions::Attack, 0.5);
    party.Step(1.5);
    // The new peer arrives after the hit, so it must learn of the dart and the stars from the
    // current state and not from the shot.
    party.Join();
    for (Peer& peer : party.Everyone()) {
        // The dart has to hang under that peer's own copy of the victim, or it would not move
        // along with the body.
        EXPECT_TRUE(peer.Find<NetworkStickyImpact>().Object().IsUnder(peer.View<Tranquilizer>(smuggler).Object()));
        EXPECT_TRUE(peer.View<Tranquilizer>(smuggler).starsOn);
    }
    smuggler.Hold(Actions::Move, {0, 1});
    party.Step(0.6);
    // 5 * 0.35 is 1.75, so a victim who still moves at 5 fails by far.
    EXPECT_NEAR(smuggler.Local<TovPlayerController>().CurrentHorizontalSpeed(), 5 * 0.35f, 0.2f);

    party.Leave(smuggler);
    party.Settle();
    // Inactive objects are included, so a dart that is only hidden counts as left behind.
    for (Peer& peer : party.Everyone())
        EXPECT_TRUE(peer.GetWorld().FindAll<NetworkStickyImpact>(Inactive::Include).empty());
}

TEST_F(Weapons, AHitIsRefusedWithoutTheWeaponOrFromAfar) {
    Arm(TranquilliserGunTemplate());
    // Sends a hit for every raycast weapon on the officer, skipping trigger, charge and aim, so
    // that only the receiver's checks stand in the way.
    const auto reportHitWithEverything = [&] {
        const uint32_t victim = smuggler.Local<Tranquilizer>().NetId();
        for (RaycastWeapon* weapon : officer.Player().GetAll<RaycastWeapon>())
            weapon->CmdRagdollTarget(victim, Axis::Forward);
        party.Settle();
    };
    reportHitWithEverything();
    GiveItem(party, officer, TaserTemplate());
    // Now the taser has been handed over, but the target is 30 m off.
    PlaceAt(party, officer, QuietSpot + Axis::Right * 30.f);
    reportHitWithEverything();
    EXPECT_EQ(PeersWhoSeeTheSmugglerDown(), 0);
}

TEST(Aim, TheShotLandsUnderTheReticleInEitherView) {
    for (const bool isThirdPerson : {false, true}) {
        Party party({.guests = 0});
        Peer& officer = party.Host();
        MakeOfficer(party, officer);
        PlaceAt(party, officer, QuietSpot);
        GiveItem(party, officer, TaserTemplate());
        // Levels the view along Forward, where the walls are put up.
        officer.Local<TovPlayerController>().polarTransform->SetRotation(Euler(0, 0, 0));
        if (isThirdPerson) HoldFor(party, officer, Actions::ThirdPersonToggle, 0.5);
        // Two distances, because a shot that starts beside the camera could meet the reticle at
        // one distance and miss it at another.
        for (const float metres : {3.f, 5.f}) {
            SceneObject& wall = officer.GetWorld().Create("Wall", QuietSpot + Axis::Forward * metres);
            wall.Add<BoxCollider>(Vec3(8, 8, 0.2f));
            party.Step(1);
            HoldFor(party, officer, Actions::Attack, 0.7);
            const auto& objects = officer.GetWorld().GetScene().Objects();
            // Sparks are recognised by the template they were made from, and their position marks
            // where the shot landed.
            const auto sparks = std::ranges::find_if(
                objects, [](const auto& object) { return object->Source() == &HitSparksTemplate(); });
            // Must stop the test here, since the iterator is dereferenced below.
            ASSERT_NE(sparks, objects.end()) << metres;
            const Camera& camera = *Camera::Main();
            const Vec3 seen = camera.WorldToScreenPoint((*sparks)->Position());
            // Half the pixel size is the centre of the screen, and the hit must project to within
            // one pixel of it.
            EXPECT_LT(Length(Vec2(seen) - camera.PixelSize() / 2.f), 1)
                << (isThirdPerson ? "third " : "first ") << metres;
            wall.Destroy();
            // Gives the sparks time to vanish: the search takes the first match, so old ones would
            // be measured in place of those on the next wall.
            party.Step(2.5);
        }
    }
}

} // namespace
} // namespace Roviraz
