#pragma once

#include "helpers/tov_range.hpp"
#include "replication/net_component.hpp"

namespace Roviraz {

/// One line of a spawner's list.
struct SpawnableItem {
    const Template* itemPrefab = nullptr;
    TovRangeInt randomCountRange{1, 4};
    /// That the line is used at all.
    float activationChance = 1;
    int countMultiplier = 1;
    /// 0 for no limit.
    int totalMaxSpawnCount = 0;
    /// The first of these that is set replaces the random count.
    bool spawnAgentCountOfItems = false;
    bool spawnSmugglerCountOfItems = false;
    bool spawnPlayerCountOfItems = false;
};

/// Fills its points with items, in waves, whenever a match starts; or, as a lobby spawner, whenever none runs. Host
/// only.
class ResettableItemSpawner final : public NetComponent {
public:
    bool shouldSpawnItemsWhenGameIsNotRunning = false;
    int countMultiplier = 1;
    std::vector<Ref<SceneObject>> spawnLocations;
    std::vector<SpawnableItem> spawnableItems;
    /// Seconds after each point has had one.
    float spawnWaveDelay = 0.5f;
    bool randomizeYRotation = false;
    bool randomizeXRotation = false;
    bool randomizeZRotation = false;
    /// Gives each item its point's scale.
    bool keepLocalScale = false;

    void SpawnEverything();
    void ServerDestroySpawnedItems();

private:
    void OnStartServer() override;
    void OnUpdate() override;

    Routine CoSpawn();
    int CountFor(const SpawnableItem& entry) const;
    /// Every point is used once before any is used again.
    SceneObject* GetRandomSpawnLocation();
    void SpawnAt(const Template& source, const SceneObject& location);

    std::vector<Ref<SceneObject>> spawnedItems;
    std::vector<Ref<SceneObject>> nextSpawnLocations;
    bool isGameRunning = false;
};

} // namespace Roviraz
