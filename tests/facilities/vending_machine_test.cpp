#include <gmock/gmock.h>

#include "content/levels/placing.hpp"
#include "content/meshes/palette.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/outline.hpp"
#include "facilities/golden_vending_machine.hpp"
#include "facilities/networked_transform_randomizer.hpp"
#include "facilities/vending_machine_interactable.hpp"
#include "match/outfits/cosmetic_bag.hpp"
#include "match/outfits/shop_vending_machine.hpp"
#include "match/player_name.hpp"
#include "player/interaction/player_interactor.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

using Status = VendingMachineInteractable::VendingMachineStatus;

VendingMachineInteractable& Machine(Peer& peer, std::string_view name) {
    SceneObject* object = peer.GetWorld().FindByName(name, Inactive::Include);
    if (!object) throw std::runtime_error(fmt::format("No {} here.", name));
    return *object->Get<VendingMachineInteractable>();
}

/// Stands in front of the machine, looks at its window and presses the interact key once.
void Use(Party& party, Peer& peer, const VendingMachineInteractable& machine) {
    const SceneObject& front = machine.Object();
    PlaceAt(party, peer, Flat(front.Position() + front.Forward() * 1.5f));
    LookAt(party, peer, front.Position() + Axis::Up * 1.1f);
    HoldFor(party, peer, Actions::Interact);
}

/// Shakes it as fast as a player can click.
void Shake(Party& party, Peer& peer, int clicks) {
    for (int i = 0; i < clicks; ++i) {
        peer.Tap(Actions::Interact);
        party.StepFrames(2);
    }
    party.Settle();
}

int Money(Peer& viewer, Peer& whose) {
    return viewer.View<PlayerName>(whose).Money();
}

void GiveMoney(Party& party, Peer& whose, int amount) {
    party.Host().View<PlayerName>(whose).ServerCreditWithMoney(amount);
    party.Settle();
}

/// The items of that kind within reach of the point.
template <class T>
std::vector<T*> Near(Peer& peer, Vec3 point, float metres = 2.5f) {
    std::vector<T*> found;
    for (T* item : peer.FindAll<T>())
        if (Length(item->Object().Position() - point) < metres && !item->Object().Parent()) found.push_back(item);
    return found;
}

TEST(VendingMachinePlaces, StandInTheHallClearOfTheLanesOnEveryLevel) {
    for (const TerminalPlan* plan : {&MainTerminalPlan(), &IslandTerminalPlan()}) {
        std::vector<Pose> places = plan->attractions.vendingMachines;
        Append(places, plan->attractions.goldenMachinePlaces);
        for (const Pose& place : places) {
            const Bounds footprint = Bounds::Around(place.position + Axis::Up, Vec3(0.6f, 1, 0.6f));
            EXPECT_TRUE(plan->hall.Contains(place.position)) << fmt::format("{}", place.position);
            EXPECT_TRUE(plan->secureZone.Contains(place.position + Axis::Up)) << fmt::format("{}", place.position);
            for (const TerminalPlan::Lane& lane : plan->lanes) {
                EXPECT_FALSE(footprint.Intersects(lane.keepClear)) << fmt::format("{}", place.position);
                EXPECT_FALSE(footprint.Intersects({lane.belt.min - 0.3f, lane.belt.max + 0.3f}))
                    << fmt::format("{}", place.position);
            }
        }
    }
}

class VendingMachines : public testing::Test {
protected:
    Party party;
    Peer& guest = party.Guest();
};

TEST_F(VendingMachines, ABuyerPaysHearsTheWhirrAndTakesTheBagThatDrops) {
    VendingMachineInteractable& souvenirs = Machine(party.Host(), "SOUVENIRS machine");
    souvenirs.stuckItemChance = 0;
    GiveMoney(party, guest, 80);
    Use(party, guest, souvenirs);
    for (Peer& peer : party.Everyone()) EXPECT_EQ(Machine(peer, "SOUVENIRS machine").status, Status::Vending);
    EXPECT_EQ(Money(guest, guest), 30);
    EXPECT_TRUE(Machine(guest, "SOUVENIRS machine").vendSfx->IsPlaying());

    party.Step(4.5);
    const Vec3 slot = Machine(guest, "SOUVENIRS machine").slotTransform->Position();
    const auto bags = Near<CosmeticBag>(guest, slot);
    ASSERT_THAT(bags, testing::SizeIs(1));
    EXPECT_FLOAT_EQ(bags.front()->Object().LocalScale().x, 1);
    EXPECT_EQ(party.Host().Copy(*bags.front())->price, 50);
    EXPECT_FALSE(Machine(guest, "SOUVENIRS machine").vendSfx->IsPlaying());

    Peer& joiner = party.Join();
    VendingMachineInteractable& seen = Machine(joiner, "SOUVENIRS machine");
    EXPECT_EQ(seen.status, Status::Cooldown);
    EXPECT_EQ(MaterialSlot(seen.statusLightMeshRenderer, 0)->color, seen.statusLightGrayMaterial.color);
    // Resting, it refuses everybody: the money stays where it is.
    Use(party, guest, souvenirs);
    EXPECT_EQ(Money(guest, guest), 30);
}

TEST_F(VendingMachines, AVendCutShortByTheMatchStartingGivesTheMoneyBack) {
    VendingMachineInteractable& souvenirs = Machine(party.Host(), "SOUVENIRS machine");
    souvenirs.stuckItemChance = 0;
    GiveMoney(party, guest, 50);
    Use(party, guest, souvenirs);
    EXPECT_EQ(Money(guest, guest), 0);
    StartMatch(party);
    party.Step(3);
    EXPECT_EQ(Money(guest, guest), 50);
    EXPECT_EQ(Machine(guest, "SOUVENIRS machine").status, Status::Ready);
    EXPECT_THAT(Near<CosmeticBag>(guest, souvenirs.slotTransform->Position()), testing::IsEmpty());
}

TEST_F(VendingMachines, AJamChargesNothingBlinksForAJoinerAndShakesLooseForFree) {
    VendingMachineInteractable& souvenirs = Machine(party.Host(), "SOUVENIRS machine");
    souvenirs.stuckItemChance = 1;
    GiveMoney(party, guest, 60);
    Use(party, guest, souvenirs);
    EXPECT_EQ(Money(guest, guest), 60);
    Peer& joiner = party.Join();
    party.Step(1.2);
    VendingMachineInteractable& seen = Machine(joiner, "SOUVENIRS machine");
    EXPECT_EQ(seen.status, Status::Jammed);
    EXPECT_TRUE(party.StepUntil([&] { return seen.jammedAudioSource->IsPlaying(); }, 1));

    // Clicks a second apart never add up: the shaking dies away in between.
    for (int i = 0; i < 5; ++i) HoldFor(party, guest, Actions::Interact, 0.9);
    EXPECT_EQ(souvenirs.status, Status::Jammed);
    Shake(party, guest, 6);
    EXPECT_EQ(souvenirs.status, Status::Cooldown);
    party.Step(3);
    const auto bags = Near<CosmeticBag>(joiner, souvenirs.slotTransform->Position());
    EXPECT_THAT(bags.size(), testing::AllOf(testing::Ge(1u), testing::Le(4u)));
    EXPECT_EQ(Money(guest, guest), 60);
}

TEST_F(VendingMachines, AShakenMachineLeansOnEveryPeerAndStandsUpAgainAfterEachShake) {
    VendingMachineInteractable& souvenirs = Machine(party.Host(), "SOUVENIRS machine");
    souvenirs.stuckItemChance = 1;
    GiveMoney(party, guest, 60);
    Use(party, guest, souvenirs);
    ASSERT_EQ(souvenirs.status, Status::Jammed);
    const VendingMachineInteractable& seen = Machine(guest, "SOUVENIRS machine");
    const auto lean = [](const VendingMachineInteractable& machine) {
        return Angle(machine.parentOffset->LocalRotation(), Quat(1, 0, 0, 0));
    };
    // Upright, it has nothing left to ease; each shake after that must still tip it on both peers.
    for (int shake = 0; shake < 2; ++shake) {
        party.Step(2);
        EXPECT_LT(lean(souvenirs), 0.01f);
        EXPECT_LT(lean(seen), 0.01f);
        guest.Tap(Actions::Interact);
        EXPECT_TRUE(party.StepUntil([&] { return lean(souvenirs) > 0.5f && lean(seen) > 0.5f; }, 0.5)) << shake;
    }
    EXPECT_EQ(souvenirs.status, Status::Jammed);
}

TEST_F(VendingMachines, AShopTurnsAwayAPlayerShortOfMoneyWithoutAPromptWhileTheOutfitShopSaysSo) {
    Peer& host = party.Host();
    VendingMachineInteractable& guestsTill = Machine(guest, "JET LAG CAFE till");
    EXPECT_FALSE(guestsTill.CanInteract(guest.Local<PlayerInteractor>()));
    GiveMoney(party, guest, 30);
    EXPECT_TRUE(guestsTill.CanInteract(guest.Local<PlayerInteractor>()));
    EXPECT_EQ(guestsTill.tutorialHoveredInteractText, "Buy JET LAG CAFE");

    VendingMachineInteractable& shop = Machine(host, "COP SKINS machine");
    shop.stuckItemChance = 0;
    Use(party, guest, shop);
    EXPECT_TRUE(Shows(guest, "Not enough money!"));
    EXPECT_FALSE(Shows(host, "Not enough money!"));
    // The host asks the shop about the guest's command too, but only the guest's own outline turns red.
    EXPECT_EQ(shop.HoverOutline()->color, Palette::Yellow);
    EXPECT_EQ(Machine(guest, "COP SKINS machine").HoverOutline()->color, ShopVendingMachine::UnaffordableTint);
    EXPECT_EQ(shop.status, Status::Ready);

    GiveMoney(party, guest, 70);
    Use(party, guest, shop);
    EXPECT_EQ(Money(guest, guest), 0);
    party.Step(4.5);
    EXPECT_THAT(Near<CosmeticBag>(guest, shop.slotTransform->Position()), testing::SizeIs(1));
}

TEST_F(VendingMachines, TheGoldenMachineVanishesOnlyOnceItsLastItemIsOutAndTurnsUpAgainWhenReady) {
    VendingMachineInteractable& golden = *party.Host().Find<GoldenVendingMachine>().vendingMachineInteractable;
    golden.stuckItemChance = 0;
    golden.itemCountMultiplier = 3;
    golden.cooldownSeconds = 8;
    const Vec3 standing = golden.Object().Position();
    Use(party, guest, golden);
    party.Step(6);
    EXPECT_THAT(Near<HeldItemInteractable>(guest, standing, 3), testing::SizeIs(3));
    EXPECT_LT(golden.Object().Position().y, -1);
    EXPECT_LT(Machine(guest, golden.Object().name).Object().Position().y, -1);

    party.Step(6);
    EXPECT_EQ(golden.status, Status::Ready);
    EXPECT_NEAR(Machine(guest, golden.Object().name).Object().Position().y, 0, 0.01);
}

} // namespace
} // namespace Roviraz
