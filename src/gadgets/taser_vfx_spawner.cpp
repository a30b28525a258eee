/*
 * A client reports a hit to the host, which relays it only if the sender holds a weapon that
 * reaches the spot; each receiver then makes its own effect.
 */
#include "gadgets/taser_vfx_spawner.hpp"

#include "gadgets/raycast_weapon.hpp"

namespace Roviraz {

void TaserVfxSpawner::ServerRelay(Connection& sender, Vec3 position) {
    const RaycastWeapon* weapon = RaycastWeapon::HeldBy(sender);
    if (weapon && weapon->Reaches(sender, position)) RpcSpawnTaserVfx(position);
}

void TaserVfxSpawner::SpawnTaserVfx(Vec3 position) {
    if (!taserVfxPrefab) return Log::Warning("Taser VFX Prefab is not assigned.");
    GetWorld().Instantiate(*taserVfxPrefab, Pose{position}).DestroyAfter(lifetime);
}

} // namespace Roviraz
