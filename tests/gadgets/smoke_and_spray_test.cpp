/*
 * Checks when smoke bombs arm, smoke and vanish, and how pepper spray blinds, runs out and
 * survives a change of place. Most tests drive a guest's input and compare the spawned object with
 * that guest's copy, so they cover the trip over the network too. Timings are bracketed by steps
 * just short of and just past the expected moment.
 */
#include <gmock/gmock.h>

#include "content/templates/bags.hpp"
#include "content/templates/gadgets.hpp"
#include "content/templates/weapons.hpp"
#include "contraband/bag_interactable.hpp"
#include "engine/render/particle_system.hpp"
#include "gadgets/pepper_spray_blur.hpp"
#include "gadgets/pepper_spray_interactable.hpp"
#include "gadgets/smoke_bomb_interactable.hpp"
#include "player/interaction/player_interactor.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

TEST(SmokeBomb, ArmsInTheHandSmokesOnlyOnceDroppedThinsOutAndGoes) {
    Party party;
    Peer& smuggler = party.Guest();
    PlaceAt(party, smuggler, QuietSpot);
    auto& bomb = *GiveItem(party, smuggler, SmokeBombTemplate()).Object().Get<SmokeBombInteractable>();
    HoldFor(party, smuggler, Actions::Attack);
    // Whatever the second press does, it must leave the bomb activated.
    HoldFor(party, smuggler, Actions::Attack);
    // Twice as long as the delay that follows a drop, to show that this delay does not run while
    // the bomb is held.
    party.Step(4);
    EXPECT_TRUE(bomb.isActivated);
    EXPECT_FALSE(bomb.isSmoking);
    EXPECT_FALSE(smuggler.Copy(bomb)->pinGo->IsActive());

    party.Host().View<PlayerInteractor>(smuggler).ServerDropHeldItem();
    // Still clear 1.8 s after the drop and smoking at 2.2 s, so the delay is about two seconds.
    party.Step(1.8);
    EXPECT_FALSE(bomb.isSmoking);
    party.Step(0.4);
    EXPECT_TRUE(smuggler.Copy(bomb)->isSmoking);
    EXPECT_TRUE(smuggler.Copy(bomb)->smokeParticles->IsEmitting());
    // About 15 s into the smoke the emission rate must already be falling; 5 s further on, the
    // smoke has ended.
    party.Step(15.2);
    EXPECT_LT(smuggler.Copy(bomb)->rateOverTimeMultiplier, 1);
    party.Step(5);
    EXPECT_FALSE(smuggler.Copy(bomb)->isSmoking);
    // Taken while the bomb still exists: the Ref turns false once the object is destroyed, whereas
    // the bomb reference could no longer be used to look up a copy.
    const Ref<SceneObject> copy = smuggler.Copy(bomb)->Object();
    party.Step(10.2);
    EXPECT_FALSE(copy);
}

TEST(SmokeBomb, AShotOrALitDumpSetsItOffAtOnceAndAnArmedOneCannotBeHidden) {
    Party party;
    auto& lying = *SpawnItem(party, SmokeBombTemplate(), QuietSpot).Object().Get<SmokeBombInteractable>();
    // The guest holds no weapon here, so the request has to be turned down by its receiver.
    party.Guest().Copy(lying)->CmdActivate(true);
    party.Settle();
    EXPECT_FALSE(lying.isActivated) << "only a shooter with a weapon that knocks down may set it off";
    party.Host().GetWorld();
    // Called directly, past the check on the sender, and the smoke must start within the call,
    // since no step follows.
    lying.ServerActivate(true);
    EXPECT_TRUE(lying.isSmoking);

    Peer& smuggler = party.Guest();
    PlaceAt(party, smuggler, QuietSpot + Vec3(6, 0, 0));
    // The bag lies 1.2 m from the smuggler, and a fresh bomb is used because the first one is
    // already smoking.
    auto& bag = dynamic_cast<BagInteractable&>(SpawnItem(party, SuitcaseTemplate(), QuietSpot + Vec3(6, 0, 1.2f)));
    HeldItemInteractable& item = GiveItem(party, smuggler, SmokeBombTemplate());
    HoldFor(party, smuggler, Actions::Attack);
    party.Host().GetWorld();
    EXPECT_FALSE(bag.CanStoreItemInsideBag(&item));
}

TEST(SmokeBomb, SmokesAtOnceWhenAnOfficersWeaponHitsIt) {
    struct Case {
        const char* weapon;
        // A function rather than a template, so that each template is fetched only when its case
        // runs.
        const Template& (*source)();
        float metres;
        double pressSeconds;
    };
    // The hold times follow the weapons: the taser needs a long press to charge, while the baton
    // strikes on a mere tap and from closer by.
    for (const Case& shot : {Case{"taser", TaserTemplate, 2.2f, 1.1}, Case{"shotgun", ShotgunTemplate, 2.2f, 0.5},
                             Case{"stun baton", StunBatonTemplate, 1.4f, 0.05}}) {
        SCOPED_TRACE(shot.weapon);
        // Each case gets a new party, so a bomb set off by one weapon cannot pass the check for
        // the next.
        Party party{{.delay = 0.05}};
        Peer& officer = party.Guest();
        MakeOfficer(party, officer);
        auto& bomb = *SpawnItem(party, SmokeBombTemplate(), QuietSpot).Object().Get<SmokeBombInteractable>();
        // The bomb gets a second to come to rest before its position is read for aiming.
        party.Step(1);
        GiveItem(party, officer, shot.source());
        Approach(party, officer, bomb.Object().Position(), shot.metres);
        HoldFor(party, officer, Actions::Attack, shot.pressSeconds);
        party.Settle();
        EXPECT_TRUE(bomb.isSmoking);
        EXPECT_TRUE(officer.Copy(bomb)->smokeParticles->IsEmitting());
    }
}

TEST(PepperSpray, BlindsWhoIsInItsSprayAndTheSprayerALittleAndItsHazeFades) {
    Party party({.guests = 2});
    Peer& sprayer = party.Guest(0);
    Peer& victim = party.Guest(1);
    PlaceAt(party, victim, QuietSpot);
    auto& can = dynamic_cast<PepperSprayInteractable&>(GiveItem(party, sprayer, PepperSprayTemplate()));
    // ChestOf gives the victim's chest as the sprayer's world has it, which is what the sprayer
    // must aim at.
    Approach(party, sprayer, ChestOf(sprayer, victim), 1.6f);
    sprayer.Press(Actions::Attack);
    // About one second of spray uses one second of the can but gives the victim about two seconds
    // of blur. Two seconds later most of that must have faded.
    party.Step(1.05);
    sprayer.Release(Actions::Attack);
    party.Settle();
    EXPECT_NEAR(victim.Find<PepperSprayBlur>().AccumulatedSeconds(), 2, 0.35);
    EXPECT_LT(sprayer.Find<PepperSprayBlur>().AccumulatedSeconds(), 0.2);
    EXPECT_NEAR(can.SprayTime(), 1, 0.15);
    party.Step(2);
    EXPECT_LT(victim.Find<PepperSprayBlur>().AccumulatedSeconds(), 0.6);
}

TEST(PepperSpray, ACanSwappedToTheHipStopsAndStaysStoppedWhenItComesBackToTheHand) {
    Party party;
    Peer& officer = party.Guest();
    MakeOfficer(party, officer);
    PlaceAt(party, officer, QuietSpot);
    auto& can = dynamic_cast<PepperSprayInteractable&>(GiveItem(party, officer, PepperSprayTemplate()));
    officer.Press(Actions::Attack);
    party.Settle();
    ASSERT_TRUE(can.isSpraying);

    // The button is still down during the swap, so the can has to stop because it left the hand.
    HoldFor(party, officer, Actions::SecondaryInteract);
    party.Settle();
    EXPECT_FALSE(can.isSpraying);
    // The button is let go while the hand is empty, so the can on the hip never hears of it.
    officer.Release(Actions::Attack);
    party.Settle();
    HoldFor(party, officer, Actions::SecondaryInteract);
    // A full second in the hand, so that a can which remembered the old press would have time to
    // start.
    party.Step(1);
    EXPECT_FALSE(can.isSpraying) << "it sprays by itself once back in the hand";
    const float used = can.SprayTime();
    // A new press must work again, which shows that the can was stopped and not broken by the
    // swap.
    officer.Press(Actions::Attack);
    party.Settle();
    EXPECT_TRUE(can.isSpraying);
    officer.Release(Actions::Attack);
    party.Settle();
    EXPECT_GT(can.SprayTime(), used);
}

TEST(PepperSpray, RunsDryAfterTenSecondsAndKeepsItsUsedTimeThroughABag) {
    Party party;
    Peer& smuggler = party.Guest();
    PlaceAt(party, smuggler, QuietSpot);
    auto& can = dynamic_cast<PepperSprayInteractable&>(GiveItem(party, smuggler, PepperSprayTemplate()));
    smuggler.Press(Actions::Attack);
    party.Step(8.5);
    EXPECT_TRUE(can.isSpraying);
    EXPECT_LT(can.currentVolume, 0.6f);
    // The button has now been down for 10.5 s, past the ten that the can holds.
    party.Step(2);
    EXPECT_FALSE(can.isSpraying) << "it stops by itself although the input is still held";
    smuggler.Release(Actions::Attack);
    party.Settle();

    auto& bag = dynamic_cast<BagInteractable&>(SpawnItem(party, SuitcaseTemplate(), QuietSpot + Vec3(0, 0, 1.2f)));
    party.Host().GetWorld();
    // Four seconds differs from both a new can and an empty one, so reading 4 afterwards proves
    // that the value was carried through the bag.
    can.SetSprayTime(4);
    smuggler.Copy(bag)->CmdStoreItemInsideBag(smuggler.Copy(can), &smuggler.Local<PlayerInteractor>());
    party.Step(1);
    ASSERT_EQ(bag.storedItems.Count(), 1);
    party.Host().GetWorld();
    bag.ServerDumpItemsOut(false);
    party.Step(1);
    // Looked up afresh and counted, so the check holds whether or not the bag hands back the same
    // object, and a duplicate would fail it.
    auto cans = party.Host().FindAll<PepperSprayInteractable>();
    ASSERT_EQ(cans.size(), 1u);
    EXPECT_FLOAT_EQ(cans.front()->SprayTime(), 4);
}

} // namespace
} // namespace Roviraz
