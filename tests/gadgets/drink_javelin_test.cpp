/*
 * Has players drink from a can and fire a javelin, then compares what the host and the guests see.
 * The drink tests read the boost from the walking speed, with 5 as the plain pace, and the
 * drunkenness from the host's view of the drinker. The two firing tests share FireAndWatch, which
 * follows one shot from the click through the flight to the blast and the missile's removal. The
 * last test launches a missile directly, without a launcher or a shooter.
 */
#include <gmock/gmock.h>

#include "content/templates/bags.hpp"
#include "content/templates/gadgets.hpp"
#include "contraband/bag_interactable.hpp"
#include "gadgets/bezier_missile.hpp"
#include "gadgets/dynamite_interactable.hpp"
#include "gadgets/javelin_interactable.hpp"
#include "gadgets/speed_boost_on_left_click.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/tov_player_controller.hpp"
#include "support/play.hpp"
#include "ui/fx/drunk_wobble.hpp"

namespace Roviraz {
namespace {

TEST(EnergyDrink, SpeedsItsDrinkerAndMakesThemDrunkOnceAndTheEmptyCanGoes) {
    Party party;
    Peer& smuggler = party.Guest();
    PlaceAt(party, smuggler, QuietSpot);
    auto& can = GiveItem(party, smuggler, EnergyDrinkTemplate());
    auto& drink = *can.Object().Get<SpeedBoostOnLeftClick>();
    // Taken while the can exists, as a Ref turns false once its object is gone. The plain
    // references can and drink must not be used after that point.
    const Ref<SceneObject> object = can.Object();
    HoldFor(party, smuggler, Actions::Attack);
    // A second use must not stack: the check below expects 5 * 1.25 = 6.25 within 0.3, and a
    // factor applied twice would give about 7.8.
    HoldFor(party, smuggler, Actions::Attack);
    EXPECT_TRUE(drink.hasBeenUsed);
    EXPECT_TRUE(party.Host().View<PlayerRagdollManager>(smuggler).isDrunk);
    party.Host().GetWorld();
    auto& bag = dynamic_cast<BagInteractable&>(SpawnItem(party, SuitcaseTemplate(), QuietSpot + Vec3(3, 0, 0)));
    EXPECT_FALSE(bag.CanStoreItemInsideBag(&can)) << "a used drink is no longer worth hiding";

    smuggler.Hold(Actions::Move, {0, 1});
    party.Step(1);
    EXPECT_NEAR(smuggler.Local<TovPlayerController>().CurrentHorizontalSpeed(), 5 * 1.25f, 0.3f);
    party.Step(1);
    EXPECT_EQ(smuggler.Find<DrunkWobble>().Weight(), 1) << "the drinker's picture sways";
    EXPECT_EQ(party.Host().Find<DrunkWobble>().Weight(), 0) << "and nobody else's";
    EXPECT_FALSE(object);
    EXPECT_FALSE(smuggler.Local<PlayerInteractor>().IsHoldingItem());
    party.Step(10);
    // Move is still held, so the drinker is put back on open floor and walks for another second
    // before the plain pace is measured.
    PlaceAt(party, smuggler, QuietSpot);
    party.Step(1);
    EXPECT_NEAR(smuggler.Local<TovPlayerController>().CurrentHorizontalSpeed(), 5, 0.3f);
    EXPECT_FALSE(party.Host().View<PlayerRagdollManager>(smuggler).isDrunk);
    party.Step(2);
    EXPECT_EQ(smuggler.Find<DrunkWobble>().Weight(), 0) << "sober again";
}

int BlastsOn(Peer& peer) {
    // A blast shows up as a dynamite object, so this counts explosions as long as the test puts no
    // dynamite of its own into the scene.
    return static_cast<int>(peer.FindAll<DynamiteInteractable>().size());
}

/// Whoever fires, every peer flies the missile and sees it land where it was aimed, and the host blasts once.
void FireAndWatch(Party& party, Peer& shooter) {
    PlaceAt(party, shooter, QuietSpot);
    auto& launcher = *GiveItem(party, shooter, JavelinTemplate()).Object().Get<JavelinInteractable>();
    const Vec3 target = QuietSpot + Vec3(-5, 0, -6);
    LookAt(party, shooter, target);
    HoldFor(party, shooter, Actions::Attack);
    for (Peer& peer : party.Everyone()) {
        const auto missiles = peer.FindAll<BezierMissile>();
        // A failed ASSERT returns from this function, which therefore has to be void, and so keeps
        // the next line from calling front() on an empty list.
        ASSERT_EQ(missiles.size(), 1u) << "on " << &peer;
        EXPECT_TRUE(missiles.front()->IsEnabled());
    }
    // Long enough for the missile to land, yet short enough for it to exist still: the checks
    // below take front() of the list on every peer.
    party.Step(1.5);
    for (Peer& peer : party.Everyone()) {
        EXPECT_TRUE(peer.FindAll<BezierMissile>().front()->HasArrived());
        // Flat keeps the height out of it, so the miss is measured along the ground. The target
        // lies about 7.8 m from the shooter, 5 m to one side and 6 m behind.
        EXPECT_LT(Distance(Flat(peer.FindAll<BezierMissile>().front()->Object().Position()), Flat(target)), 0.5f);
    }
    EXPECT_EQ(BlastsOn(party.Host()), 1);
    party.Host().GetWorld();
    EXPECT_TRUE(launcher.wasShot);
    EXPECT_FALSE(launcher.heldItem->Holder());
    EXPECT_TRUE(launcher.heldItem->isInteractionDisabled);
    EXPECT_LT(Distance(shooter.Player().Position(), QuietSpot), 40) << "pushed back, not flung away";
    party.Step(3);
    // Inactive objects are included in the search, so a missile that was merely hidden would fail
    // here.
    for (Peer& peer : party.Everyone())
        EXPECT_TRUE(peer.GetWorld().FindAll<BezierMissile>(Inactive::Include).empty()) << "spent";
}

TEST(EnergyDrink, ACanPutInABagAsItIsDrunkStaysFullAndGivesNoBoost) {
    Party party{{.delay = 0.05}};
    Peer& smuggler = party.Guest();
    PlaceAt(party, smuggler, QuietSpot);
    auto& bag = dynamic_cast<BagInteractable&>(SpawnItem(party, SuitcaseTemplate(), QuietSpot + Vec3(1, 0, 0)));
    auto& can = GiveItem(party, smuggler, EnergyDrinkTemplate());
    // The store reaches the host first, and the drink finds the hand empty there.
    smuggler.Copy(bag)->CmdStoreItemInsideBag(smuggler.Copy(can), &smuggler.Local<PlayerInteractor>());
    HoldFor(party, smuggler, Actions::Attack);
    party.Settle();
    party.Host().GetWorld();
    // Shows that the store went through; without it, the missing boost could simply mean that
    // neither request had any effect.
    ASSERT_EQ(bag.storedItems.Count(), 1);
    EXPECT_FALSE(party.Host().View<PlayerRagdollManager>(smuggler).isDrunk);
    smuggler.Hold(Actions::Move, {0, 1});
    party.Step(1);
    EXPECT_NEAR(smuggler.Local<TovPlayerController>().CurrentHorizontalSpeed(), 5, 0.3f);
}

TEST(Javelin, AGuestsMissileShowsOnEveryPeerAndBlastsOnce) {
    Party party({.guests = 2});
    FireAndWatch(party, party.Guest(0));
}

TEST(Javelin, TheHostsOwnShotReachesItsGuests) {
    Party party;
    FireAndWatch(party, party.Host());
}

TEST(Javelin, AShotAtNothingInReachNeitherFiresNorSpendsTheLauncher) {
    Party party;
    Peer& shooter = party.Guest();
    PlaceAt(party, shooter, QuietSpot);
    auto& launcher = *GiveItem(party, shooter, JavelinTemplate()).Object().Get<JavelinInteractable>();
    launcher.maxDistance = 1;
    // The reach is set on the host's copy and on the shooter's, so that both judge the shot by the
    // same limit of 1.
    shooter.Copy(launcher)->maxDistance = 1;
    // 20 m ahead and 30 m up is about 36 m from the shooter's feet, far beyond that limit.
    LookAt(party, shooter, QuietSpot + Vec3(0, 30, 20));
    HoldFor(party, shooter, Actions::Attack);
    party.Settle();
    EXPECT_FALSE(launcher.wasShot);
    EXPECT_TRUE(shooter.FindAll<BezierMissile>().empty());
}

TEST(BezierMissile, ATargetAtTheMuzzleIsReachedOnTheFirstFrame) {
    Party party({.guests = 0});
    World& world = party.Host().GetWorld();
    auto& missile = *world.Instantiate(JavelinMissileTemplate(), Pose{QuietSpot + Axis::Up}).Get<BezierMissile>();
    // Start and target coincide, so the path has no length and no direction. The finite position
    // checked below rules out a NaN from dividing by that length.
    missile.LaunchAtPosition(QuietSpot + Axis::Up);
    party.StepFrames(2);
    EXPECT_TRUE(missile.HasArrived());
    EXPECT_TRUE(IsFinite(missile.Object().Position()));
}

} // namespace
} // namespace Roviraz
