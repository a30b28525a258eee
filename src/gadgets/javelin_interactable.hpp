#pragma once

#include "engine/physics/layer_mask.hpp"
#include "replication/replicated.hpp"

namespace Roviraz {

class HeldItemInteractable;

/// A one-shot launcher. Its holder aims with the view and fires: a missile arcs to the aimed point, the shooter is
/// thrown back, and the spent launcher drops, locked, and goes. Every peer flies its own copy of the missile.
class JavelinInteractable final : public NetComponent {
public:
    /// The missile's template, which carries its component switched off.
    const Template* bezierMissilePrefab = nullptr;
    Ref<SceneObject> missileSpawnPoint;
    /// Metres of the aiming ray.
    float maxDistance = 1000;
    LayerMask raycastLayerMask = LayerMask::All();
    float recoilStrength = 64;
    /// Seconds.
    float recoilDuration = 2;
    /// From 0, straight back, to 1, straight up.
    float recoilUpwardBlend = 0.3f;
    Ref<HeldItemInteractable> heldItem;

    Synced<bool> wasShot{this};
    /// (position, rotation, target)
    Command<Vec3, Quat, Vec3> CmdShootMissile{this, "CmdShootMissile", &JavelinInteractable::ServerShootMissile,
                                              From::Anyone};
    Broadcast<Vec3, Quat, Vec3> RpcShootMissile{this, "RpcShootMissile", &JavelinInteractable::HearShot};

    /// Flies a missile from here, and on the host lets go of the launcher and locks it.
    void SharedShootMissile(Vec3 position, Quat rotation, Vec3 targetPosition);

private:
    /// The spent launcher lies about a while.
    static constexpr float SpentSeconds = 10;

    void OnStartClient() override;
    void OnStopClient() override;
    void OnUpdate() override;

    std::optional<Vec3> TryRaycastTarget() const;
    void Fire(Vec3 targetPosition);
    void ApplyLocalRecoil();
    void ServerShootMissile(Connection& sender, Vec3 position, Quat rotation, Vec3 targetPosition);
    void HearShot(Vec3 position, Quat rotation, Vec3 targetPosition);
    void ServerDelayDestroy();

    bool localIsLeftClicking = false;
    bool cachedIsLeftClicking = false;
    bool localHasShot = false;
};

} // namespace Roviraz
