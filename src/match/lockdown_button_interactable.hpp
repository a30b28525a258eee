#pragma once

#include "engine/core/singleton.hpp"
#include "player/interaction/interactable.hpp"

namespace Roviraz {

class AudioSource;
class BreakRoomDoor;
class LockdownButtonVisual;

/// The button that brings the shutters down. While they are down both match clocks stand still.
class LockdownButtonInteractable final : public Interactable, private Registry<LockdownButtonInteractable> {
public:
    /// An inverted door: the lockdown lasts for as long as it counts as open.
    Ref<BreakRoomDoor> door;
    bool agentOnly = true;
    /// Seconds between presses.
    float lockdownCooldown = 180;
    /// Shown while it cools down.
    Ref<SceneObject> coverObject;
    Ref<LockdownButtonVisual> buttonVisual;
    Ref<AudioSource> lockdownSirenSfx;
    Ref<AudioSource> doorSlamSfx;

    Synced<double> lastPressNetworkTime{this, LongAgo};
    Broadcast<> RpcPlayDoorSlam{this, "RpcPlayDoorSlam", &LockdownButtonInteractable::PlayDoorSlam};

    static const RefList<LockdownButtonInteractable>& LockdownInstances() { return Instances(); }
    static bool IsAnyLockdownActive();

    bool CanInteract(Interactor& interactor) override;
    void ServerInteract(Interactor& interactor) override;

private:
    friend Registry;
    static constexpr double LongAgo = -10000;

    void OnStartServer() override;
    void OnStopServer() override;
    void OnStartClient() override { Register(); }
    void OnStopClient() override { Unregister(); }
    void OnUpdate() override;

    void ServerOnStartGame();
    void PlayDoorSlam();
    bool IsCoolingDown() const { return Network::Time() < lastPressNetworkTime + lockdownCooldown; }
};

} // namespace Roviraz
