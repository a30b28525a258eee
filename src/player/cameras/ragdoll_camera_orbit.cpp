#include "player/cameras/ragdoll_camera_orbit.hpp"

#include "engine/camera/orbital_follow.hpp"
#include "engine/render/camera.hpp"
#include "player/tov_player_controller.hpp"
#include "ui/settings_ui.hpp"

namespace Roviraz {

void RagdollCameraOrbit::OnEnable() {
    if (!orbit) orbit = Object().Get<OrbitalFollow>();
    ragdollStartTime = Time::Now();
    if (!orbit || !orbit->followTarget || !Camera::Main()) return;
    const SceneObject& view = Camera::Main()->Object();
    const Vec3 heading = orbit->followTarget->Position() - (view.Position() - view.Forward());
    orbit->horizontalAngle = std::atan2(heading.x, heading.z) * RadToDeg;
}

// On the game's clock: the player gets up facing the way the camera has come round to, and a view must not turn while
// the game stands still.
void RagdollCameraOrbit::OnUpdate() {
    const auto circling = static_cast<float>(Time::Now() - ragdollStartTime) - orbitDelay;
    if (orbit && circling > 0)
        orbit->Turn({orbitDegreesPerSecond * Time::Delta() * Clamp01(circling / orbitRampTime), 0});
}

void RagdollCameraOrbit::OnLateUpdate() {
    if (!orbit || !orbit->followTarget) return;
    orbit->radius = Fit(orbit->followTarget->Position() + SphereCastOffset, orbit->Heading() * Axis::Back,
                        orbit->radius, sphereCastMaxDistance, 0);
}

void RagdollCameraLookGain::OnEnable() {
    // The controller has applied the sensitivity, and reads the mouse or the touchpad even while it is blocked.
    if (auto* controller = TovPlayerController::Instance())
        controller->OnLookChanged.Subscribe(this, &RagdollCameraLookGain::Turn);
}

void RagdollCameraLookGain::OnDisable() {
    if (auto* controller = TovPlayerController::Instance()) controller->OnLookChanged.Unsubscribe(this);
}

void RagdollCameraLookGain::Turn(float yaw, float pitch) {
    if (auto* orbit = Object().Get<OrbitalFollow>(); orbit && !SettingsUi::ExistsAndIsOpen()) orbit->Turn({yaw, pitch});
}

} // namespace Roviraz
