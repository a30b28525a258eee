/*
 * Switches a camera on and off and shows the state on a lever, a status light and the monitor. The
 * server changes one synced flag, and the flag's change hook drives the visuals and starts the
 * lever's turn, which the updates then finish. Starting a client or a match skips the turn and
 * puts the lever straight in place.
 */
#include "contraband/cctv/camera_disabler.hpp"

#include "contraband/cctv/cctv_monitor_interactable.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "match/game_manager.hpp"

namespace Roviraz {

void CameraDisabler::OnStartServer() {
    GameManager::OnGameStart().Subscribe(this, &CameraDisabler::GameManager_OnGameStart);
    isCamOn = true;
    DebugLog("The camera starts switched on.");
}

void CameraDisabler::OnStopServer() {
    GameManager::OnGameStart().Unsubscribe(this);
}

void CameraDisabler::OnStartClient() {
    ApplyVisuals(isCamOn);
    BeginRotationLerp(isCamOn, true);
}

void CameraDisabler::ServerInteract(Interactor&) {
    isCamOn = !isCamOn;
    if (debugLogs) Log::Info("[CameraDisabler][SERVER] Toggled isCamOn {0} -> {1}", !isCamOn, isCamOn.Get());
    // Sent from here and not from the hook, so the reset at game start makes no sound.
    RpcSoundEffect();
}

void CameraDisabler::GameManager_OnGameStart() {
    if (debugLogs) Log::Info("[CameraDisabler][SERVER] GameStart reset isCamOn {0} -> {1}", isCamOn.Get(), true);
    isCamOn = true;
    // Comes after the flag is set, so it cuts short a gradual turn that the hook may have begun
    // here.
    BeginRotationLerp(true, true);
}

void CameraDisabler::OnCamChanged(bool before, bool now) {
    if (debugLogs) Log::Info("[CameraDisabler][HOOK] isCamOn {0} -> {1}", before, now);
    ApplyVisuals(now);
    BeginRotationLerp(now, false);
    tutorialHoveredInteractText = now ? "Disable Camera" : "Enable Camera";
}

void CameraDisabler::ApplyVisuals(bool camOn) {
    // Done before the light is checked, so a switch without a light still controls its monitor.
    if (cctv && IsServer()) cctv->isStaticy = !camOn;
    if (!statusLightRenderer) return;
    const Color emission = (camOn ? camOnEmission : camOffEmission).Scaled(std::max(emissionIntensity, 0.f));
    statusLightRenderer->SetEmission(emission);
    DebugLog("Emission set -> camOn={0}, color={1}", camOn, emission.ToHex());
}

void CameraDisabler::BeginRotationLerp(bool camOn, bool snapInstant) {
    const SceneObject* pose = camOn ? camOnTransform : camOffTransform;
    if (!moveObject || !pose) {
        if (debugLogs)
            Log::Warning("[CameraDisabler] {}", moveObject ? "Missing camOnTransform / camOffTransform."
                                                           : "moveObject is null, can't rotate.");
        return;
    }
    DebugLog("BeginRotationLerp -> camOn={0}, snapInstant={1}", camOn, snapInstant);
    targetRotation = pose->Rotation();
    // Taking the target out as it is applied leaves the updates nothing to turn towards.
    if (snapInstant) moveObject->SetRotation(*std::exchange(targetRotation, std::nullopt));
}

void CameraDisabler::OnUpdate() {
    if (!targetRotation || !moveObject) return;
    // Covers a share of what is left, 8 * 0.02 = 0.16 in a 20 ms frame at the default speed. Such
    // steps shrink without quite arriving, so the threshold below ends the turn with a snap.
    moveObject->SetRotation(Slerp(moveObject->Rotation(), *targetRotation, rotationLerpSpeed * Time::Delta()));
    if (Angle(moveObject->Rotation(), *targetRotation) > rotationStopThresholdDegrees) return;
    moveObject->SetRotation(*std::exchange(targetRotation, std::nullopt));
    DebugLog("Rotation lerp finished (snapped to target).");
}

void CameraDisabler::PlaySoundEffect() {
    if (!audioSource) return;
    audioSource->pitch = Random::Range(0.9f, 1.1f);
    audioSource->Play();
}

} // namespace Roviraz
