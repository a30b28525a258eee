#pragma once

#include "engine/core/color.hpp"
#include "engine/physics/layer_mask.hpp"
#include "replication/net_component.hpp"

namespace Roviraz {

class AudioClip;
class AudioSource;
class Collider;
class HeldItemInteractable;
class MeshRenderer;

/// The beeper, on a carried item. Once it has been picked up it arms whenever it is kept still, and then flashes and
/// beeps while contraband or a smuggler is near. Each peer works that out for itself.
class ContrabandProximityDetector final : public NetComponent {
public:
    /// When unset, these two are this object and its audio source.
    Ref<SceneObject> origin;
    Ref<AudioSource> audioSource;

    float radius = 6;
    LayerMask detectionMask = LayerMask::All();
    bool includeTriggers = true;
    int updatesPerSecond = 4;
    /// Colliders beyond this many are not looked at.
    size_t maxColliderHits = 64;
    /// Runs only on a peer whose own player this object is.
    bool localPlayerOnly = true;
    float stationarySecondsToArm = 3;
    /// Metres in one frame that count as moving.
    float moveEpsilon = 0.01f;

    std::shared_ptr<const AudioClip> alarmClip, readyClip;
    float volume = 1;
    float readyVolume = 1;
    float beepIntervalSeconds = 1;

    Ref<MeshRenderer> lightRenderer;
    Color movingGrey = Colors::Grey;
    Color readyGreen = Colors::Green;
    Color alertRed = Colors::Red;
    float redFlashHz = 6;
    float emissionIntensity = 5;

    ContrabandProximityDetector() { debugLogs = true; }

    bool IsArmed() const { return isArmed; }
    bool HasFoundSomething() const { return hasFoundSomething; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void UpdateMovementGate();
    void UpdateSearch();
    void RefreshDetectedContraband();
    size_t CountContrabandNearby();
    size_t CountLoadedSmugglersNearby() const;
    void UpdateLight();
    void SetLightColor(Color color);
    void PlayReady();
    void PlayAlarm();
    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args) const;

    Ref<HeldItemInteractable> cachedHeldItem;
    bool hasBeenHeld = false;
    bool isArmed = false;
    bool hasFoundSomething = false;
    Vec3 lastPos;
    float stationaryTimer = 0;
    double nextDetectionUpdate = 0;
    double nextBeepTime = 0;
    std::vector<Collider*> hitColliders;
};

} // namespace Roviraz
