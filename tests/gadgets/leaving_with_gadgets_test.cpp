/*
 * Makes a guest leave while holding a gadget and checks that it stays in the host's world once,
 * with its state, and is not handed to the next player. The parameterised test runs this for each
 * gadget in the list. The separate test at the end covers gadgets already in use: a partly emptied
 * spray can and a detonator with charges placed.
 */
#include <gtest/gtest.h>

#include "content/templates/gadgets.hpp"
#include "gadgets/c4_charge.hpp"
#include "gadgets/c4_detonator_held_item.hpp"
#include "gadgets/pepper_spray_interactable.hpp"
#include "player/interaction/player_interactor.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

struct Gadget {
    const char* name;
    // A function instead of a template reference, so the template is fetched when a test runs and
    // not while the parameters are being registered.
    const Template& (*source)();
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Gadget; it makes failures show the name.
void PrintTo(const Gadget& gadget, std::ostream* out) {
    *out << gadget.name;
}

/// A guest leaves with a gadget in hand: the host keeps the one that was dropped, and the next player to come gets no
/// other.
class LeavingWithAGadget : public testing::TestWithParam<Gadget> {
protected:
    Party party;
    Peer& leaver = party.Guest();

    void SetUp() override { PlaceAt(party, leaver, QuietSpot); }
    std::vector<HeldItemInteractable*> Copies() {
        std::vector<HeldItemInteractable*> copies = party.Host().FindAll<HeldItemInteractable>();
        // Templates are told apart by address, so this relies on the source function returning the
        // same object at every call.
        std::erase_if(copies, [&](const HeldItemInteractable* item) { return item->Object().Source() != &Source(); });
        return copies;
    }
    const Template& Source() { return GetParam().source(); }
};

TEST_P(LeavingWithAGadget, LeavesOneOnTheFloorAndNoneInTheNextPlayersHands) {
    HeldItemInteractable& item = GiveItem(party, leaver, Source());
    const Ref<SceneObject> object = item.Object();
    party.Leave(leaver);
    party.Step(1);
    // Guards the use of item below, a plain reference that would dangle if the gadget had been
    // destroyed with its holder.
    ASSERT_TRUE(object);
    EXPECT_EQ(item.Holder(), nullptr);
    EXPECT_EQ(Copies().size(), 1u);

    Peer& newcomer = party.Join();
    party.Settle();
    EXPECT_EQ(Copies().size(), 1u);
    EXPECT_FALSE(party.Host().View<PlayerInteractor>(newcomer).IsHoldingItem());
    // Compares held items of all kinds, so a gadget that the newcomer lacks or has twice shows up
    // here.
    EXPECT_EQ(newcomer.FindAll<HeldItemInteractable>().size(), party.Host().FindAll<HeldItemInteractable>().size());
}

INSTANTIATE_TEST_SUITE_P(Gadgets, LeavingWithAGadget,
                         testing::Values(Gadget{"Drone", DroneTemplate}, Gadget{"Vest", BomberVestTemplate},
                                         Gadget{"Detonator", C4DetonatorTemplate}, Gadget{"Smoke", SmokeBombTemplate},
                                         Gadget{"Spray", PepperSprayTemplate}, Gadget{"Drink", EnergyDrinkTemplate},
                                         Gadget{"Javelin", JavelinTemplate}, Gadget{"Ladder", ExtensionLadderTemplate}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LeavingWithAUsedGadget, KeepsACansUsedSprayTimeAndTheDetonatorsPlacedCharges) {
    Party party;
    Peer& leaver = party.Guest();
    PlaceAt(party, leaver, QuietSpot);
    auto& can = dynamic_cast<PepperSprayInteractable&>(GiveItem(party, leaver, PepperSprayTemplate()));
    HoldFor(party, leaver, Actions::Attack, 3);
    leaver.Release(Actions::Attack);
    party.Settle();
    const float used = can.SprayTime();
    // Rules out a comparison of zero with zero at the end, which would pass even if the spray time
    // were lost.
    ASSERT_GT(used, 2);
    // Empties the hand for the detonator, so the can is already on the floor when its user leaves.
    party.Host().View<PlayerInteractor>(leaver).ServerDropHeldItem();
    party.Settle();

    auto& detonator = dynamic_cast<C4DetonatorHeldItem&>(GiveItem(party, leaver, C4DetonatorTemplate()));
    for (const float x : {-0.6f, 0.6f}) {
        LookAt(party, leaver, QuietSpot + Vec3(x, 0, 1.5f));
        HoldFor(party, leaver, Actions::Attack);
        party.Step(0.25);
    }
    ASSERT_EQ(detonator.placedC4Count, 2);
    party.Leave(leaver);
    party.Step(1);

    EXPECT_FLOAT_EQ(can.SprayTime(), used);
    EXPECT_EQ(party.Host().FindAll<C4Charge>().size(), 2u);
    EXPECT_EQ(detonator.placedC4Count, 2);
    // Two of the three charges are placed, which leaves 3 - 2 = 1; a detonator that was reset
    // would show 3.
    EXPECT_EQ(detonator.availableC4, 1);
    EXPECT_EQ(party.Host().FindAll<C4DetonatorHeldItem>().size(), 1u);
}

} // namespace
} // namespace Roviraz
