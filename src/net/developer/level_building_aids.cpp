/*
 * Carries out the level builders' switches, each of which acts on the running game while its
 * component is enabled.
 */
#include "net/developer/level_building_aids.hpp"

#include "engine/audio/audio_listener.hpp"
#include "engine/render/camera.hpp"
#include "player/tov_player_controller.hpp"

namespace Roviraz {

void DevSpeedHelper::OnStart() {
    controller = TovPlayerController::Instance();
    if (!controller) Log::Error("[DevSpeedHelper] No TovPlayerController.Instance found!");
}

void DevSpeedHelper::OnUpdate() {
    if (!controller || !enableSpeedBoost) return;
    // Queued anew in every update, so switching the boost off ends the requests.
    controller->EnqueueAdditionalSpeed(speedMultiplier);
    DebugLog("Applying speed x{0}", speedMultiplier);
}

void DebugManager::OnUpdate() {
    // Switching this off leaves the last scale in force.
    if (controlTimeScale) Time::SetScale(timeScale);
}

void DisableMainCamera::OnEnable() {
    // Kept, so that OnDisable switches this same camera back on.
    mainCamera = Camera::Main();
    Switch(false);
}

void DisableMainCamera::Switch(bool on) {
    if (!mainCamera) return;
    if (auto* listener = mainCamera->Object().Get<AudioListener>()) listener->SetEnabled(on);
    mainCamera->SetEnabled(on);
}

} // namespace Roviraz
