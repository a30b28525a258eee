#pragma once

#include <optional>

#include "contraband/stowing.hpp"
#include "player/interaction/held_item_interactable.hpp"
#include "replication/synced_list.hpp"

namespace Roviraz {

class NetworkedAudioSource;
class PlayerRevealingActions;

/// A carried bag. While it lies free it swallows contraband; its holder can pop the newest item out again, or raise
/// it as a shield. With a bag bomb inside it is a trap (bag_interactable_bomb.cpp).
class BagInteractable final : public HeldItemInteractable {
public:
    /// Read by the duffle on the same object.
    bool canHideInsideBag = false;
    /// Where items fly to and come out. A child of the bag that keeps its place on it.
    Ref<SceneObject> centerOfBagTransform;
    float randomSphereRadiusOffsetForItemDump = 0.5f;
    int contrabandCapacityInStars = 10;

    bool isBlockingAllowed = true;
    /// In place of the grip and the arm's offset while it is raised.
    Ref<SceneObject> blockingHoldPointTransform, blockingIkTargetOffsetOverride;
    float blockingMovementSpeedMultiplier = 0.8f;

    bool explodeIfBagBombInsideOnInteract = true;
    bool explodeIfBagBombInsideOnPickup = true;
    bool destroyBagAfterExplode = true;
    bool debugBagExplodeLogs = true;
    /// For this long the bag ticks, and picking it up is safe.
    float pickupGraceSecondsAfterBagBombStored = 2;
    Ref<NetworkedAudioSource> nas;
    bool playBagBombChargeSfx = true;
    std::string bagBombTickClipName = "BAG_BOMB_TICK";
    std::string bagBombReadyClipName = "BAG_BOMB_READY_CLICK";
    float bagBombTickIntervalSeconds = 0.25f;
    float bagBombTickVolume = 1;
    float bagBombReadyVolume = 1;

    Synced<double> bagBombPickupSafeUntilNetworkTime{this, -100};
    /// Counts the bag bombs that have been put in.
    Synced<int> bagBombChargeSequenceId{this};
    Synced<bool> isBlocking{this, false, &BagInteractable::DeltaIsBlocking};
    /// Oldest first.
    SyncedList<StoredBagItem> storedItems{this};

    Command<NetRef<HeldItemInteractable>, NetRef<PlayerInteractor>> CmdStoreItemInsideBag{
        this, "CmdStoreItemInsideBag", &BagInteractable::ServerStore, From::Anyone};
    /// These three are taken from the holder only.
    Command<> CmdDumpOneContraband{this, "CmdDumpOneContraband", &BagInteractable::ServerDumpOne, From::Anyone};
    Command<> CmdDetonateBagBombOnInteract{this, "CmdDetonateBagBombOnInteract", &BagInteractable::ServerDetonateOnUse,
                                           From::Anyone};
    Command<bool> CmdSetBlockState{this, "CmdSetBlockState", &BagInteractable::ServerSetBlockState, From::Anyone};

    /// Where the centre lies in the world, to the bit as the centre would give it, worked out from the bag alone. The
    /// dog's nose asks it of the bags near it in each physics step: a centre that nobody resolves costs a carrier who
    /// moves the bag no marking. It lies within the bag's box.
    Vec3 CentrePosition() const;
    int GetBagHeldContrabandStars() const { return SumOfStars(storedItems); }
    std::vector<uint32_t> GetContainedItemAssetIds() const;
    bool CanStoreItemInsideBag(const HeldItemInteractable* currentHeldItem) const;
    bool BagContainsBagBomb() const;
    /// The bag is empty at once; its items come out one after another, even if it is destroyed meanwhile.
    void ServerDumpItemsOut(bool liteDynamite);

    /// Those of `HeldItemInteractable::Instances` that are bags, in its order.
    static const RefList<BagInteractable>& BagInstances();
    /// Where it stands in `BagInstances`: later bags have larger places. 0 while it is not listed there.
    uint64_t PlaceAmongBags() const { return placeAmongStarted; }

    std::string TutorialLeftClickText() const override;
    std::string TutorialRightClickText() const override { return isBlockingAllowed ? tutorialRightClickText : ""; }
    void ClientOnLeftClick(bool isPressed) override;
    void ClientOnRightClick(bool isPressed) override;

private:
    void OnStartClient() override;
    void OnStopClient() override;
    void OnUpdate() override;
    void OnStopServer() override;
    void OnDeltaHolder(Interactor* before, Interactor* now) override;
    /// Whether it may rest: it lies free, or a traveller carries it on the host.
    bool HasNothingToDo() const;
    Placing WorkOutPlacing() const override;

    void ServerStore(Connection& sender, NetRef<HeldItemInteractable> item, NetRef<PlayerInteractor> player);
    void ServerDumpOne(Connection& sender);
    static Routine ServerCoDumpItems(Ref<SceneObject> centerPoint, float radius, std::vector<StoredBagItem> records,
                                     bool liteDynamite);
    /// Officers may empty only what a wand has scanned.
    bool MayHolderOpen() const;

    void UpdateBlocking();
    void ServerSetBlockState(Connection& sender, bool value);
    void DeltaIsBlocking();

    bool WouldUseSetOffBagBomb() const { return explodeIfBagBombInsideOnInteract && BagContainsBagBomb(); }
    void ServerOnBagBombStored();
    Routine ServerCoBagBombChargeSfx();
    void ServerDetonateOnUse(Connection& sender);
    void ServerDetonateOnPickup(const Interactor& taker);
    void ServerDetonate();
    void LogBomb(std::string_view line) const;

    /// The centre's local position, taken at its first reading.
    mutable std::optional<Vec3> centreOnBag;
    uint64_t placeAmongStarted = 0;
    ItemFlights serverLerpingItems;
    Task chargeRoutine;
    Ref<PlayerRevealingActions> serverRevealingActions;
    bool isBlockingPressed = false;
    /// What was last sent to the server.
    bool localIsBlocking = false;
};

} // namespace Roviraz
