#pragma once

#include "engine/physics/layer_mask.hpp"
#include "replication/replicated.hpp"

namespace Roviraz {

class C4DetonatorHeldItem;
struct ActionBinding;
class Camera;
class PlayerInteractor;
struct InputValue;
struct RayHit;

/// A player's hand for C4. While the detonator is in the hand, attack presses a charge onto the surface in the sights
/// and block sets the placed charges off, oldest first. The host decides both; this also keeps the HUD's counter.
class C4Spawner final : public NetComponent {
public:
    /// Metres added to the reach in third person.
    static constexpr float RaycastThirdPersonDistanceOffset = 3;

    const ActionBinding* placeC4Action = nullptr;
    const ActionBinding* detonateC4Action = nullptr;
    std::string detonatorWeaponName = "C4 Detonator";
    Ref<Camera> cam;
    const Template* c4Prefab = nullptr;
    float firstPersonDistance = 3;
    LayerMask placementMask = LayerMask::All();
    /// Metres between a charge and its surface.
    float surfaceOffset = 0.01f;
    int maxC4 = 3;
    /// Seconds between two placements on one client, and between two charges of one detonation.
    float cooldownSeconds = 0.2f;
    float detonationInterval = 0.25f;
    bool debugDraw = true;

    Command<NetRef<C4DetonatorHeldItem>, Vec3, Vec3, NetRef<NetComponent>> CmdSpawnC4{this, "CmdSpawnC4",
                                                                                      &C4Spawner::ServerSpawnC4};
    Command<NetRef<C4DetonatorHeldItem>> CmdDetonate{this, "CmdDetonate", &C4Spawner::ServerDetonate};

    C4Spawner() { debugLogs = true; }

    /// A detonation sequence of this player runs, on the host.
    bool IsDetonating() const { return isDetonating; }
    std::optional<RayHit> TryGetPlacementHit();
    void SetInteractDistance();

private:
    void OnCreate() override;
    void OnStartLocalPlayer() override;
    void OnStopLocalPlayer() override;
    void OnUpdate() override;

    C4DetonatorHeldItem* HeldDetonator() const;
    void OnPlacePerformed(InputValue value);
    void OnPlaceStarted();
    void OnDetonatePressed(InputValue value);
    void ServerSpawnC4(Connection& sender, NetRef<C4DetonatorHeldItem> detonator, Vec3 hitPoint, Vec3 hitNormal,
                       NetRef<NetComponent> netBase);
    void ServerDetonate(Connection& sender, NetRef<C4DetonatorHeldItem> detonator);
    Routine ServerDetonateSequence(Ref<C4DetonatorHeldItem> detonator);
    void RefreshCounter() const;

    Ref<PlayerInteractor> playerInteractor;
    bool isDetonating = false;
    float maxDistance = 3;
    double nextPlaceTime = 0;
    bool wasPressed = false;
};

} // namespace Roviraz
