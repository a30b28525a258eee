/*
 * Wears a traffic cone out by jumping with it at the hip, nine times to soil it and once more to
 * burst it. The host's cone does the counting, while the officer's own copies are read for
 * droppings, ragdoll and the cone's removal. The jumps must come in order with pauses between
 * them, since each builds on the count before.
 */
#include <gtest/gtest.h>

#include "content/templates/contraband_items.hpp"
#include "content/templates/facility_items.hpp"
#include "facilities/cone_enshittification.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

int Droppings(Peer& peer) {
    int count = 0;
    // Compares the template each item was made from, and adds 1 for a match and 0 otherwise.
    for (HeldItemInteractable* item : peer.FindAll<HeldItemInteractable>())
        count += item->Object().Source() == &DroppingTemplate();
    return count;
}

TEST(Cone, NineJumpsWithTheConeAtTheHipSoilItAndTheTenthBurstsItAndDownsTheOfficer) {
    Party party;
    Peer& officer = party.Guest();
    MakeOfficer(party, officer);
    PlaceAt(party, officer, QuietSpot);
    HeldItemInteractable& item = GiveItem(party, officer, TrafficConeTemplate());
    HoldFor(party, officer, Actions::SecondaryInteract);
    ASSERT_EQ(party.Host().View<PlayerInteractor>(officer).CurrentHipItem(), &item);
    auto& cone = *item.Object().Get<ConeEnshittification>();

    for (int jump = 1; jump <= 9; ++jump) {
        // A jump carries the officer more than 2 away, so each one starts again from the same
        // clear spot, with half a second to come to rest.
        PlaceAt(party, officer, QuietSpot);
        const Vec3 before = officer.Player().Position();
        party.Step(0.5);
        officer.Press(Actions::Jump);
        party.Step(0.15);
        officer.Release(Actions::Jump);
        party.Step(0.4);
        ASSERT_EQ(cone.enshittifyRequestCount, jump);
        EXPECT_GT(Distance(Flat(officer.Player().Position()), Flat(before)), 2) << jump;
        EXPECT_FALSE(officer.Local<PlayerRagdollManager>().IsRagdollActive());
        party.Step(3);
    }
    EXPECT_TRUE(officer.Copy(cone)->isEnshittified);
    EXPECT_EQ(Droppings(officer), 9);
    EXPECT_TRUE(cone.NextWillDestroy());

    PlaceAt(party, officer, QuietSpot);
    party.Step(0.5);
    HoldFor(party, officer, Actions::Jump, 0.15);
    EXPECT_TRUE(officer.Local<PlayerRagdollManager>().IsRagdollActive());
    // The cone is gone by now, so the reference `cone` must not be used from here on.
    EXPECT_TRUE(officer.FindAll<ConeEnshittification>().empty());
    EXPECT_EQ(Droppings(officer), 9 + ConeEnshittification::BurstDroppings);
}

} // namespace
} // namespace Roviraz
