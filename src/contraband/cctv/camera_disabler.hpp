#pragma once

#include "player/interaction/interactable.hpp"

namespace Roviraz {

class AudioSource;
class CctvMonitorInteractable;
class MeshRenderer;

/// A camera's kill switch, which anybody may throw. Every match starts with it on.
class CameraDisabler final : public Interactable {
public:
    /// The monitor of its camera.
    Ref<CctvMonitorInteractable> cctv;
    Ref<AudioSource> audioSource;

    /// The lever, which turns to the rotation of one of the other two.
    Ref<SceneObject> moveObject, camOnTransform, camOffTransform;
    /// The share of the remaining turn that is made in a second, as a rate.
    float rotationLerpSpeed = 8;
    float rotationStopThresholdDegrees = 0.25f;

    Ref<MeshRenderer> statusLightRenderer;
    Color camOnEmission = Colors::Green;
    Color camOffEmission = Colors::Red;
    float emissionIntensity = 1;

    Synced<bool> isCamOn{this, true, &CameraDisabler::OnCamChanged};

    bool CanInteract(Interactor&) override { return true; }
    void ServerInteract(Interactor& interactor) override;

private:
    Broadcast<> RpcSoundEffect{this, "RpcSoundEffect", &CameraDisabler::PlaySoundEffect};

    void OnStartServer() override;
    void OnStopServer() override;
    void OnStartClient() override;
    void OnUpdate() override;

    void GameManager_OnGameStart();
    void OnCamChanged(bool before, bool now);
    void ApplyVisuals(bool camOn);
    void BeginRotationLerp(bool camOn, bool snapInstant);
    void PlaySoundEffect();

    /// Set while the lever moves.
    std::optional<Quat> targetRotation;
};

} // namespace Roviraz
