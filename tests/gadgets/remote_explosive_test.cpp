/*
 * Plays a voice-charged vest and a dynamite blast through simulated sessions, reading results from
 * the spawned objects and from the peers' own copies of them. The fixture puts the wearer at
 * QuietSpot with the talk key held and a second vest 4 m away, so a test picks a loudness with
 * Shout and then calls Wear. Time is stepped by hand, so the expected charges follow from the
 * seconds stepped since Wear.
 */
#include <gtest/gtest.h>

#include "content/templates/bags.hpp"
#include "content/templates/dynamite.hpp"
#include "content/templates/gadgets.hpp"
#include "contraband/bag_interactable.hpp"
#include "gadgets/boom_vest_interactable.hpp"
#include "gadgets/dynamite_interactable.hpp"
#include "gadgets/remote_explosive_interactable.hpp"
#include "player/interaction/interactable_skin_applier.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "support/play.hpp"
#include "support/voices.hpp"
#include "ui/dropdown_setting.hpp"
#include "ui/settings_ui.hpp"

namespace Roviraz {
namespace {

/// A smuggler in a vest, with a microphone to shout into, and a second vest lying close by.
struct BomberVest : testing::Test {
    // Declared before party because the prepare callback writes into this array: members are built
    // in order and destroyed in reverse, so the microphones exist before the party and outlive it.
    // Slot 1 belongs to the guest.
    std::array<FedMicrophones, 3> microphones;
    Party party{
        {.guests = 1, .prepare = [this](World& world, int index) { microphones[size_t(index)].Install(world); }}};
    Peer& wearer = party.Guest();
    RemoteExplosiveInteractable* vest = nullptr;
    RemoteExplosiveInteractable* neighbour = nullptr;

    void SetUp() override {
        // The test voice is one constant level, which a noise suppressor may take for background
        // noise and remove.
        wearer.Find<SettingsUi>().voiceChatNoiseSuppressionSetting->SetValue("Off");
        PlaceAt(party, wearer, QuietSpot);
        neighbour = &dynamic_cast<RemoteExplosiveInteractable&>(
            SpawnItem(party, BomberVestTemplate(), QuietSpot + Vec3(4, 0.5f, 0)));
        // The key stays down for the whole test unless a test releases it, and without it no shout
        // would reach the vest.
        wearer.Press(Actions::PushToTalk);
        party.Step(0.3);
    }
    /// Full scale is 0 dB.
    void Shout(float amplitude) {
        microphones[1].voice = [amplitude](double) { return amplitude; };
    }
    /// Puts it on: it charges only a second later.
    void Wear() { vest = &dynamic_cast<RemoteExplosiveInteractable&>(GiveItem(party, wearer, BomberVestTemplate())); }
    // Read from the wearer's own copy, since the charge is local to the player. The vest pointer
    // is null until Wear has run.
    float Charge() { return wearer.Copy(*vest)->Object().Get<BoomVestInteractable>()->LocalPlayerCharge(); }
};

TEST_F(BomberVest, ShoutingFillsItAndSetsItOffWithTheVestBesideIt) {
    Shout(1);
    Wear();
    party.Step(0.8);
    EXPECT_FLOAT_EQ(Charge(), 0) << "not in the first second after putting it on";
    // Three seconds have now passed since Wear; the first charges nothing, and the other two give
    // 0.5, so the vest fills at about 0.25 a second.
    party.Step(2.2);
    EXPECT_NEAR(Charge(), 0.5f, 0.08f);
    EXPECT_FALSE(vest->serverHasExploded);
    // At that rate it is full four seconds after charging starts, about 5 s after Wear; the steps
    // now add up to 5.3 s.
    party.Step(2.3);
    EXPECT_TRUE(vest->serverHasExploded);
    EXPECT_FALSE(wearer.Local<PlayerInteractor>().IsHoldingItem()) << "the blast takes it off";
    EXPECT_TRUE(wearer.Local<PlayerRagdollManager>().IsRagdollActive());
    // The neighbour gets its own short wait, as it goes off in answer to the first blast.
    party.Step(0.3);
    EXPECT_TRUE(neighbour->serverHasExploded);
    party.Host().GetWorld();
    EXPECT_FALSE(vest->CanInteract(party.Host().Local<PlayerInteractor>())) << "what is left is only smoke";
}

TEST_F(BomberVest, AVoiceAtMinusTenDecibelsDoesNotChargeItAndSilenceDrainsIt) {
    // 20 * log10(0.3162278) is -10 dB, which must count as too quiet even after the first second
    // is over.
    Shout(0.3162278f);
    Wear();
    party.Step(3);
    EXPECT_FLOAT_EQ(Charge(), 0);
    Shout(1);
    party.Step(1);
    EXPECT_GT(Charge(), 0.2f);
    // Let go of the key: the gate reads silence, once the shout's held peak has fallen away.
    wearer.Release(Actions::PushToTalk);
    party.Step(3.2);
    // The full drop of 0.25 shows only if at least that much charge is left, because a quiet vest
    // reads 0 and no lower.
    const float charged = Charge();
    party.Step(1);
    EXPECT_NEAR(Charge(), charged - 0.25f, 0.03f);
    EXPECT_FALSE(vest->serverHasExploded);
}

TEST_F(BomberVest, IsSeenOnTheWearersBodyByEveryoneUntilItLeavesTheHand) {
    // Sums the active vest models on the wearer's body over all peers. Slots may be null or
    // switched off, and neither counts; one visible vest per peer gives 2 here, for the host and
    // one guest.
    const auto wornOnEveryPeer = [&] {
        int seen = 0;
        for (Peer& peer : party.Everyone())
            for (const Ref<SceneObject>& worn : peer.View<InteractableSkinApplier>(wearer).vests)
                seen += worn && worn->IsActiveInHierarchy() ? 1 : 0;
        return seen;
    };
    ASSERT_EQ(wornOnEveryPeer(), 0);
    Wear();
    party.Settle();
    EXPECT_EQ(wornOnEveryPeer(), int(party.Everyone().size())) << "on the body that the wearer has now";
    // Holding Interact with the vest in hand lets go of it, which the empty hand below confirms.
    HoldFor(party, wearer, Actions::Interact);
    party.Settle();
    EXPECT_FALSE(wearer.Local<PlayerInteractor>().IsHoldingItem());
    EXPECT_EQ(wornOnEveryPeer(), 0);
}

TEST_F(BomberVest, StaysInTheHandOfAWearerWhoIsKnockedDown) {
    Wear();
    // Knocked down for 3 s without a blast, so the wearer is still down after Settle. Only the
    // explosion may empty the hand, not the fall itself.
    party.Host().View<PlayerRagdollManager>(wearer).ServerBeginRagdoll(Axis::Up, 3);
    party.Settle();
    EXPECT_TRUE(wearer.Local<PlayerRagdollManager>().IsRagdollActive());
    EXPECT_EQ(wearer.Local<PlayerInteractor>().CurrentHeldItem(), wearer.Copy(*vest));
}

TEST_F(BomberVest, AVestPutInABagAsItIsSetOffStaysWholeInTheBagAndBlowsNothingUp) {
    auto& bag = dynamic_cast<BagInteractable&>(SpawnItem(party, SuitcaseTemplate(), QuietSpot + Vec3(1, 0, 0)));
    Wear();
    party.Settle();
    // The store reaches the host first, and the detonation finds the hand empty there.
    auto& worn = *wearer.Copy(*vest);
    wearer.Copy(bag)->CmdStoreItemInsideBag(&worn, &wearer.Local<PlayerInteractor>());
    worn.CmdDetonate();
    party.Settle();
    party.Host().GetWorld();
    EXPECT_EQ(bag.storedItems.Count(), 1);
    EXPECT_FALSE(neighbour->serverHasExploded) << "nothing went off to set the vest beside it going";
    EXPECT_FALSE(wearer.Local<PlayerRagdollManager>().IsRagdollActive());
}

TEST(RemoteExplosive, IsSetOffByADynamiteBlastAndRestartsALitStick) {
    Party party({.guests = 0});
    auto& vest = dynamic_cast<RemoteExplosiveInteractable&>(SpawnItem(party, BomberVestTemplate(), QuietSpot));
    auto& stick = dynamic_cast<DynamiteInteractable&>(SpawnItem(party, DynamiteTemplate(), QuietSpot + Vec3(4, 0, 0)));
    auto& far = dynamic_cast<DynamiteInteractable&>(SpawnItem(party, DynamiteTemplate(), QuietSpot + Vec3(12, 0, 0)));
    party.Host().GetWorld();
    // The blast is 3 m from the vest, 7 m from the near stick and 15 m from the far one. The vest
    // itself lies 4 m from the near stick and 12 m from the far one, which must stay unlit.
    DynamiteInteractable::ServerBlastAt(DynamiteTemplate(), {QuietSpot + Vec3(-3, 0.3f, 0)});
    party.Step(0.5);
    EXPECT_TRUE(vest.serverHasExploded);
    EXPECT_EQ(stick.dynamiteState, DynamiteState::ChainReacting);
    EXPECT_EQ(far.dynamiteState, DynamiteState::Unlit);
    // Long enough for the remains of the exploded vest to be removed from the host's world as
    // well.
    party.Step(31);
    EXPECT_TRUE(party.Host().FindAll<RemoteExplosiveInteractable>().empty());
}

} // namespace
} // namespace Roviraz
