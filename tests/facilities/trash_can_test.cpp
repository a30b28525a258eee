#include <gtest/gtest.h>

#include "content/templates/bags.hpp"
#include "content/templates/match_items.hpp"
#include "facilities/trashcan_interactable.hpp"
#include "player/interaction/player_interactor.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

TEST(TrashCan, SwallowsAnyItemButABagForGood) {
    Party party;
    Peer& guest = party.Guest();
    const Pose& bin = PlanOf(guest.GetWorld()).attractions.trashCans.front();
    const auto use = [&](const Template& source) {
        Ref<HeldItemInteractable> item = &GiveItem(party, guest, source);
        PlaceAt(party, guest, Flat(bin.position + bin.rotation * Axis::Forward * 1.3f));
        LookAt(party, guest, bin.position + Axis::Up * 0.7f);
        HoldFor(party, guest, Actions::Interact);
        party.Settle();
        return item;
    };
    EXPECT_FALSE(use(RubberDuckTemplate()));
    EXPECT_FALSE(guest.Local<PlayerInteractor>().CurrentHeldItem());

    // Nothing takes a bag, so the key throws it instead.
    EXPECT_TRUE(use(HandbagTemplate()));
}

} // namespace
} // namespace Roviraz
