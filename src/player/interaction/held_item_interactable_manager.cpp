/*
 * Keeps a record per world of the items that were placed in the scene, and rebuilds them from
 * their templates. Items add themselves through RecordResettable when they start on the server. A
 * game start destroys what is there and then spawns from the records, while a game end only
 * destroys. Spawning does not use the records up, so the next start draws again from the same
 * list, until ClearResettables empties it.
 */
#include "player/interaction/held_item_interactable_manager.hpp"

#include "contraband/butt_storage.hpp"
#include "engine/core/random.hpp"
#include "match/game_manager.hpp"
#include "player/interaction/held_item_interactable.hpp"
#include "replication/net_object.hpp"

namespace Roviraz {
namespace {

// Holds copies rather than a reference to the item, because the item itself is destroyed before it
// is put back.
struct ResettableData {
    uint32_t assetId;
    Pose pose;
    Vec3 localScale;
    bool alwaysEnableRigidbody;
    bool alwaysSpawnAsResettable;
    float overrideResettableSpawnChance;
};

/// By scene id.
using Resettables = std::map<uint32_t, ResettableData>;

bool ComesBack(const ResettableData& record) {
    // Only a negative chance falls back to the usual 0.5. A chance of 0 counts as the item's own,
    // and alwaysSpawnAsResettable skips the draw altogether.
    const float own = record.overrideResettableSpawnChance;
    return record.alwaysSpawnAsResettable ||
           Random::Chance(own >= 0 ? own : HeldItemInteractableManager::ResettableSpawnChance);
}

} // namespace

void HeldItemInteractableManager::RecordResettable(const HeldItemInteractable& item) {
    // Recording the same scene id again replaces the earlier entry, so an item cannot come back
    // twice.
    PerWorld<Resettables>()[item.Identity()->SceneId()] = {item.AssetId(),
                                                           item.Object().WorldPose(),
                                                           item.Object().LocalScale(),
                                                           item.alwaysEnableRigidbody,
                                                           item.alwaysSpawnAsResettable,
                                                           item.overrideResettableSpawnChance};
}

void HeldItemInteractableManager::ClearResettables() {
    PerWorld<Resettables>().clear();
}

void HeldItemInteractableManager::ServerSpawnAllResettables() {
    if (!RequireServer()) return;
    World& world = World::Current();
    for (const auto& [sceneId, record] : PerWorld<Resettables>()) {
        const Template* source = world.catalog.FindTemplate(record.assetId);
        // An item whose template is not in the catalog is passed over, and the rest still come
        // back.
        if (!source || !ComesBack(record)) continue;
        SceneObject& object = world.Instantiate(*source, record.pose);
        object.SetLocalScale(record.localScale);
        auto& item = *object.Get<HeldItemInteractable>();
        // These fields must be set before Network::Spawn, since the item's OnStartServer reads
        // them to decide whether it hangs still or falls.
        item.serverIsInstantiatedResettable = true;
        item.alwaysEnableRigidbody = record.alwaysEnableRigidbody;
        item.alwaysSpawnAsResettable = record.alwaysSpawnAsResettable;
        item.overrideResettableSpawnChance = record.overrideResettableSpawnChance;
        Network::Spawn(object);
    }
}

void HeldItemInteractableManager::ServerDestroyAllHeldItemInteractables() {
    if (!RequireServer()) return;
    // Not the registry: that lacks what was spawned in this very frame.
    for (HeldItemInteractable* item : GetWorld().FindAll<HeldItemInteractable>()) {
        if (!item->IsSpawned()) continue;
        // Released before it is destroyed, so that the carrier's hand or hip slot is emptied by
        // the usual drop.
        item->ServerRelease();
        Network::Destroy(item->Object());
    }
    // What is stowed in a body goes with the rest, or it would count in the next match, even in an officer's body.
    for (ButtStorage* body : GetWorld().FindAll<ButtStorage>()) body->ServerClearAllAssItems();
    Log::Info("[HeldItemInteractableManager] Destroyed all held item interactables.");
}

void HeldItemInteractableManager::OnStartServer() {
    // Ahead of the crowd, or the first travellers would lose the bags that they have just been given.
    GameManager::OnGameStart().SubscribeFirst(this, &HeldItemInteractableManager::ServerOnGameStarted);
    GameManager::OnGameEnd().Subscribe(this, &HeldItemInteractableManager::ServerOnGameEnded);
}

void HeldItemInteractableManager::OnStopServer() {
    // Both subscriptions are undone here, or the events would go on calling a manager that has
    // stopped.
    GameManager::OnGameStart().Unsubscribe(this);
    GameManager::OnGameEnd().Unsubscribe(this);
    ClearResettables();
}

void HeldItemInteractableManager::ServerOnGameStarted() {
    // Clearing has to come first, or it would destroy the items that were just put back.
    ServerDestroyAllHeldItemInteractables();
    ServerSpawnAllResettables();
}

} // namespace Roviraz
