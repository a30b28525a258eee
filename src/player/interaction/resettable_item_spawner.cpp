/*
 * On the server, turns a list of prefabs into networked objects and replaces them when the match
 * enters the state this spawner serves. OnUpdate notices the change and calls SpawnEverything,
 * which clears the old set and starts CoSpawn. That coroutine asks CountFor how many to make and
 * GetRandomSpawnLocation where, and SpawnAt records each item in spawnedItems, the list from which
 * ServerDestroySpawnedItems later removes them.
 */
#include "player/interaction/resettable_item_spawner.hpp"

#include "match/game_manager.hpp"
#include "match/player_mode_manager.hpp"

namespace Roviraz {
namespace {

constexpr float InitialSpawnDelay = 0.1f;

} // namespace

void ResettableItemSpawner::SpawnEverything() {
    if (!RequireServer()) return;
    // The coroutine has to stop before the items go, or a wave still waiting would wake and add
    // its items to the new set.
    StopAllRoutines();
    ServerDestroySpawnedItems();
    Start(CoSpawn());
}

void ResettableItemSpawner::ServerDestroySpawnedItems() {
    if (!RequireServer()) return;
    for (SceneObject* item : std::exchange(spawnedItems, {}))
        if (item) Network::Destroy(*item);
    nextSpawnLocations.clear();
}

void ResettableItemSpawner::OnStartServer() {
    if (shouldSpawnItemsWhenGameIsNotRunning) SpawnEverything();
}

void ResettableItemSpawner::OnUpdate() {
    if (!IsServer() || GameManager::IsMatchRunning() == isGameRunning) return;
    isGameRunning = !isGameRunning;
    if (isGameRunning != shouldSpawnItemsWhenGameIsNotRunning) SpawnEverything();
}

Routine ResettableItemSpawner::CoSpawn() {
    co_await Seconds(InitialSpawnDelay);
    co_await NextFrame();
    size_t spawnedThisWave = 0;
    for (const SpawnableItem& entry : spawnableItems) {
        if (!entry.itemPrefab || Random::Value() > entry.activationChance) continue;
        for (int left = CountFor(entry); left > 0; --left) {
            const SceneObject* location = GetRandomSpawnLocation();
            // A null point uses up one of the count. With no points at all the loop just runs out,
            // and the modulo below never divides by zero.
            if (!location) continue;
            if (GameManager::IsMatchRunning() == shouldSpawnItemsWhenGameIsNotRunning)
                co_return ServerDestroySpawnedItems();
            SpawnAt(*entry.itemPrefab, *location);
            // The tally runs on across entries: with 4 points and 10 items, it pauses after the
            // 4th and the 8th.
            if (++spawnedThisWave % spawnLocations.size() == 0) co_await Seconds(spawnWaveDelay);
        }
    }
}

int ResettableItemSpawner::CountFor(const SpawnableItem& entry) const {
    int count = entry.randomCountRange.Random();
    if (entry.spawnAgentCountOfItems)
        count = PlayerModeManager::GetAgentCount();
    else if (entry.spawnSmugglerCountOfItems)
        count = PlayerModeManager::GetSmugglerCount();
    else if (entry.spawnPlayerCountOfItems)
        count = PlayerModeManager::GetPlayerCount();
    // The limit comes after both multipliers: 3 items times 2 times 2 make 12, which a limit of 10
    // cuts to 10.
    count *= countMultiplier * entry.countMultiplier;
    return entry.totalMaxSpawnCount > 0 ? std::min(count, entry.totalMaxSpawnCount) : count;
}

SceneObject* ResettableItemSpawner::GetRandomSpawnLocation() {
    if (spawnLocations.empty()) return nullptr;
    if (nextSpawnLocations.empty()) {
        ListExtensions::Shuffle(spawnLocations);
        nextSpawnLocations = spawnLocations;
    }
    SceneObject* location = nextSpawnLocations.back();
    nextSpawnLocations.pop_back();
    return location;
}

void ResettableItemSpawner::SpawnAt(const Template& source, const SceneObject& location) {
    Vec3 angles = EulerAngles(location.Rotation());
    if (randomizeYRotation) angles.y = Random::Range(0, 360);
    if (randomizeXRotation) angles.x = Random::Range(0, 360);
    if (randomizeZRotation) angles.z = Random::Range(0, 360);
    SceneObject& item = GetWorld().Instantiate(source, Pose{location.Position(), Euler(angles)});
    if (keepLocalScale) item.SetLocalScale(location.LocalScale());
    Network::Spawn(item);
    spawnedItems.emplace_back(item);
}

} // namespace Roviraz
