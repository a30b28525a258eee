/*
 * Compares the roaches it holds with count, at the start and then at intervals, and spawns the
 * missing ones at random points within the box's world bounds.
 */
#include "ui/fx/roach_spawner.hpp"

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"

namespace Roviraz {

void RoachSpawner::OnStart() {
    FillUp();
    Every(respawnCheckInterval, respawnCheckInterval, [this] { FillUp(); });
}

void RoachSpawner::FillUp() {
    constexpr int MostAtOnce = 100;
    const BoxCollider* spawnArea = Object().Get<BoxCollider>();
    if (!spawnArea || !roachPrefab) return;
    // With 250 wanted and none present, three rounds add 100, 100 and 50. A surplus gives a
    // negative number and adds nothing.
    for (int missing = std::min(count - roaches.Count(), MostAtOnce); missing > 0; --missing)
        roaches.Add(&GetWorld().Instantiate(*roachPrefab, Pose{Random::Inside(spawnArea->WorldBounds())}));
}

} // namespace Roviraz
