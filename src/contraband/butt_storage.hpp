#pragma once

#include "contraband/stowing.hpp"
#include "engine/core/singleton.hpp"
#include "helpers/tov_range.hpp"
#include "replication/replicated.hpp"
#include "replication/synced_list.hpp"

namespace Roviraz {

class AudioClip;
class AudioSource;
class Picture;
class PlayerInteractor;
class PlayerRagdollManager;
struct InputValue;

/// Lets a player hide items in their own body by holding the store key, and get them all out the same way. A full one
/// also gives way after a few of a smuggler's jumps, and at a knock-down.
class ButtStorage final : public NetComponent, public LocalPlayerSingleton<ButtStorage> {
public:
    int contrabandCapacityInStars = 10;
    /// Holds one item of any worth instead.
    bool singleItemMode = false;
    TovRangeInt jumpsToDumpBowelsRange;
    /// The key is held for the one, and the other for each star that goes in or out.
    float baseHoldSeconds = 0.5f;
    float secondsPerStar = 0.35f;

    /// Where items fly to and come out.
    Ref<SceneObject> buttCenter;
    float randomDumpRadius = 0.5f;
    Color dumpTint{0.4f, 0.4f, 0.4f};
    const Template* poopPrefab = nullptr;
    float poopChance = 0.25f;

    Color buttBarColor{0.45f, 0.28f, 0.1f};
    float buttBarMaxAlpha = 0.9f;
    Ref<AudioSource> audioSource;
    std::shared_ptr<const AudioClip> chargeLoop, putSound, dropSound;
    /// The charge rises from the one pitch to the other; the two other sounds vary within theirs.
    float chargePitchMin = 0.8f, chargePitchMax = 1.6f;
    float pitchMin = 0.9f, pitchMax = 1.1f;

    /// Oldest first.
    SyncedList<StoredButtItem> storedItems{this};

    Command<NetRef<HeldItemInteractable>, NetRef<PlayerInteractor>> CmdStore{this, "CmdStore",
                                                                             &ButtStorage::ServerStore};
    Command<> CmdDumpAll{this, "CmdDumpAll", &ButtStorage::ServerDumpAll};
    /// (storing)
    Command<bool> CmdPlayButtSound{this, "CmdPlayButtSound", &ButtStorage::ServerPlayButtSound};

    ButtStorage() { debugLogs = true; }

    int GetStoredStars() const { return SumOfStars(storedItems); }
    bool IsButtFull() const;
    bool CanStore(const HeldItemInteractable* item) const;
    /// Forgets the contents: nothing comes out.
    void ServerClearAllAssItems();
    void ServerDumpAll();

private:
    Broadcast<bool> RpcPlayButtSound{this, "RpcPlayButtSound", &ButtStorage::PlayButtSound};
    Broadcast<NetRef<HeldItemInteractable>> RpcApplyDumpTint{this, "RpcApplyDumpTint",
                                                             &ButtStorage::TintObjectMaterials};

    void OnCreate() override;
    void OnStartLocalPlayer() override;
    void OnStopLocalPlayer() override;
    void OnStopServer() override { serverLerpingItems.DestroyAll(); }
    void OnUpdate() override;
    void OnStoredItemsChanged(ListOperation, int, StoredButtItem, StoredButtItem) { SetResting(false); }

    void OnStoreInButt(InputValue value);
    void UpdateCharge();
    void ShowCharge(float progress);
    void HideCharge();
    void UpdateJumpCountdown();
    void OnJumpRRR();

    void ServerStore(NetRef<HeldItemInteractable> item, NetRef<PlayerInteractor> player);
    Routine CoDump(std::vector<StoredButtItem> records);
    void SpawnPrefab(const StoredButtItem& record);
    void ServerPlayButtSound(bool storing) { RpcPlayButtSound(storing); }
    void PlayButtSound(bool storing);
    void TintObjectMaterials(NetRef<HeldItemInteractable> target);

    Ref<PlayerInteractor> playerInteractor;
    Ref<PlayerRagdollManager> playerRagdollManager;
    ItemFlights serverLerpingItems;
    Ref<Picture> buttBarImage;
    bool holding = false;
    float holdTimer = 0;
    bool chargePlaying = false;
    /// Jumps left, or -1 while the storage is not full.
    int jumpsToDumpBowels = -1;
};

} // namespace Roviraz
