/*
 * Plays a guest who plants, sets off and takes back C4 charges, and compares the detonator's stock
 * with the charges in the host's world. Most actions run through the guest's controls; where exact
 * arguments or timing matter, a test calls the components directly. The fixture's detonator is the
 * host's copy, so time has to step or settle before an outcome is read. Placed and available
 * charges add up to three until one expires or is set off.
 */
#include <gmock/gmock.h>

#include "content/templates/gadgets.hpp"
#include "engine/widgets/text.hpp"
#include "gadgets/c4_charge.hpp"
#include "gadgets/c4_detonator_held_item.hpp"
#include "gadgets/c4_spawner.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "support/play.hpp"
#include "ui/ui_handler.hpp"

namespace Roviraz {
namespace {

/// A guest with the detonator, looking at the floor two metres ahead.
class C4 : public testing::Test {
protected:
    Party party;
    // Refers into party, so it has to be declared after it: members are initialised in the order
    // of their declaration.
    Peer& bomber = party.Guest();
    C4DetonatorHeldItem* detonator = nullptr;
    int placed = 0;

    void SetUp() override {
        PlaceAt(party, bomber, QuietSpot);
        detonator = &dynamic_cast<C4DetonatorHeldItem&>(GiveItem(party, bomber, C4DetonatorTemplate()));
    }
    /// Each onto a patch of floor of its own, from left to right.
    void Place(int times) {
        for (int i = 0; i < times; ++i) {
            // The index runs on across calls, so a second Place carries on beside the last patch:
            // four attempts go to x = -1.2, -0.6, 0 and 0.6.
            LookAt(party, bomber, QuietSpot + Vec3(-1.2f + 0.6f * float(placed++), 0, 1.5f));
            HoldFor(party, bomber, Actions::Attack);
            party.Step(0.25);
        }
    }
    std::vector<C4Charge*> Charges() { return party.Host().FindAll<C4Charge>(); }
    std::string Counter() { return bomber.Find<UiHandler>().c4CountTxt->text; }
};

TEST_F(C4, ThreeChargesStickAndAFourthIsRefusedWhileTheCounterReadsPlacedOverAvailable) {
    Place(1);
    EXPECT_EQ(Counter(), "1/2");
    // One charge is down already, so two of these attempts succeed and the last is refused.
    Place(3);
    EXPECT_EQ(Charges().size(), 3u);
    EXPECT_EQ(detonator->placedC4Count, 3);
    EXPECT_EQ(detonator->availableC4, 0);
    EXPECT_EQ(Counter(), "3/0");
    EXPECT_EQ(detonator->TutorialLeftClickText(), "");
    for (C4Charge* charge : Charges()) EXPECT_LT(std::abs(charge->Object().Position().y), 0.1f);
}

TEST_F(C4, TheDetonatorSetsThemOffOldestFirstAndKnocksPeopleAbout) {
    Place(2);
    party.Host().GetWorld();
    detonator->debugLogs = true;
    // Copied before the detonation, because the order of placing is needed afterwards, when the
    // placed count is back at 0.
    const std::vector<uint32_t> placed = detonator->LinkedC4().Items();
    HoldFor(party, bomber, Actions::Block);
    party.Step(1);
    // Gives the index of the log line that ends in this charge's message. A missing line gives
    // log.size(), so first < second < size proves that both were logged.
    const auto lineOf = [&](uint32_t id) {
        const auto& log = party.Host().log;
        const std::string text = fmt::format("Detonating ONE charge {}", id);
        return std::ranges::find_if(log, [&](const Peer::LogLine& line) { return line.text.ends_with(text); }) -
               log.begin();
    };
    EXPECT_LT(lineOf(placed[0]), lineOf(placed[1]));
    EXPECT_LT(lineOf(placed[1]), static_cast<long>(party.Host().log.size()));
    EXPECT_EQ(detonator->placedC4Count, 0);
    EXPECT_FALSE(party.Host().View<C4Spawner>(bomber).IsDetonating());
    EXPECT_TRUE(bomber.Local<PlayerRagdollManager>().IsRagdollActive());
    party.Step(31);
    EXPECT_TRUE(Charges().empty());
}

TEST_F(C4, AChargeTakenBackReturnsToStockAndAnUnusedOneVanishesWithItsStock) {
    Place(2);
    C4Charge& first = *Charges().front();
    party.Host().GetWorld();
    first.ServerInteract(party.Host().Local<PlayerInteractor>());
    party.Settle();
    EXPECT_EQ(detonator->placedC4Count, 1);
    EXPECT_EQ(detonator->availableC4, 2);
    EXPECT_EQ(Charges().size(), 1u);
    EXPECT_FALSE(party.Host().Local<PlayerInteractor>().IsHoldingItem());

    party.Step(61);
    EXPECT_TRUE(Charges().empty());
    // Expiry lowers the placed count alone: the total falls from 1 + 2 = 3 to 0 + 2 = 2, while the
    // charge taken back stays in stock.
    EXPECT_EQ(detonator->placedC4Count, 0);
    EXPECT_EQ(detonator->availableC4, 2);
}

TEST_F(C4, TwoPlayersTakingBackOneChargeInTheSameFrameReturnOneToStock) {
    Peer& other = party.Join();
    PlaceAt(party, other, QuietSpot + Vec3(1, 0, 0));
    PlaceAt(party, party.Host(), QuietSpot + Vec3(-1, 0, 0));
    Place(1);
    C4Charge& charge = *Charges().front();
    // Both hands are empty, and both reach the host before the charge has gone.
    for (Peer* taker : {&party.Host(), &other}) {
        auto* interactor = &taker->Local<PlayerInteractor>();
        taker->Copy(charge)->CmdInteract(interactor);
    }
    party.Settle();
    EXPECT_TRUE(Charges().empty());
    // Two were in stock and one on the floor, so honouring both requests would give 2 + 2 = 4.
    EXPECT_EQ(detonator->availableC4, 3);
    EXPECT_EQ(detonator->placedC4Count, 0);
    EXPECT_FALSE(party.Host().Local<PlayerInteractor>().IsHoldingItem());
    EXPECT_FALSE(party.Host().View<PlayerInteractor>(other).IsHoldingItem());
}

TEST_F(C4, AChargeStuckToALadderLeavesItStandingWhereItIs) {
    const Vec3 foot = QuietSpot + Vec3(0, 0, 1.4f);
    HeldItemInteractable& ladder = SpawnItem(party, ExtensionLadderTemplate(), foot);
    party.Step(1);
    // Measured after a second of rest, so that the ladder's own settling does not pass for a shift
    // caused by the charge.
    const Vec3 before = ladder.Object().Position();
    LookAt(party, bomber, before + Vec3(0, 0.5f, 0));
    HoldFor(party, bomber, Actions::Attack);
    party.Step(3);
    ASSERT_EQ(Charges().size(), 1u);
    EXPECT_LT(Length(ladder.Object().Position() - before), 0.05f);
    EXPECT_LT(Length(Charges().front()->Object().Position() - before), 1.f) << "it stays on the ladder";
}

TEST_F(C4, TheHostRefusesAChargeOutOfReachOrWithoutASurface) {
    C4Spawner& placer = party.Host().View<C4Spawner>(bomber);
    // Each request differs from a good one in a single respect: the first has a proper normal but
    // lies 30 m away, the second is 1 m away with a zero normal.
    bomber.Copy(placer)->CmdSpawnC4(bomber.Copy(*detonator), QuietSpot + Vec3(0, 0, 30), Axis::Up, nullptr);
    bomber.Copy(placer)->CmdSpawnC4(bomber.Copy(*detonator), QuietSpot + Vec3(0, 0, 1), Vec3{}, nullptr);
    party.Settle();
    EXPECT_TRUE(Charges().empty());
    EXPECT_EQ(detonator->availableC4, 3);
}

} // namespace
} // namespace Roviraz
