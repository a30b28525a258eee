/*
 * Turns look input into heading and pitch, and decides where the view camera hangs and whether the
 * player's own body is drawn. Yaw goes to polarTransform and pitch to the pivot of the mode in
 * force; the body's pivots catch up in ApplyPitchPivots. The mode is worked out on demand: the L
 * toggle outranks the held behind camera, which outranks the base mode. Whoever changes one of
 * these three must then call RefreshCameraRig, which chooses the pivot, reapplies the pitch,
 * mounts the camera and updates the body's visibility.
 */
#include "engine/camera/virtual_camera.hpp"
#include "engine/input/input.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "helpers/tov_camera.hpp"
#include "net/developer/developer_gate.hpp"
#include "player/body/child_skinned_mesh_renderer_toggle.hpp"
#include "player/cameras/player_fly_camera.hpp"
#include "player/cameras/sphere_cast_camera.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/tov_player_controller.hpp"
#include "ui/settings_ui.hpp"

namespace Roviraz {
namespace {

/// The base modes are the first two of the modes.
std::string_view NameOf(auto mode) {
    // Indexed by enum value, so the order has to match CameraMode.
    constexpr std::array Names{"FirstPerson", "ShoulderThirdPerson", "BehindThirdPerson", "LToggleThirdPerson"};
    return Names[static_cast<size_t>(mode)];
}

} // namespace

// Scales and filters the delta, then applies it only if input is allowed, though listeners hear of
// it either way. With a settings sensitivity of 0.5 and a look sensitivity of 1, (10, -4) becomes
// a yaw of 5 and a pitch of -2, or 2 when inverted.
void TovPlayerController::Look(Vec2 delta) {
    const SettingsUi* settings = SettingsUi::Instance();
    delta *= (settings ? settings->MouseSensitivity() : 1) * config->lookSensitivity;
    const float pitch = config->yInverted ? -delta.y : delta.y;
    const float yaw = blocker.CanStrafeCamera() ? delta.x : 0;
    if (blocker.CanTakeInput()) {
        IncrementLookY(pitch);
        polarTransform->SetLocalRotation(polarTransform->LocalRotation() * Euler(0, yaw, 0));
        config->AccumulateSegwayMouseStrafeDegrees(yaw);
    }
    OnLookChanged(yaw, pitch);
}

void TovPlayerController::Face(float yaw) {
    polarTransform->SetRotation(Euler(0, yaw, 0));
    SetLookY(0);
}

// Takes off at most one full turn before clamping: 370 becomes 10, while 100 is held at the
// default limit of 90.
void TovPlayerController::SetLookY(float pitch) {
    if (pitch < -360) pitch += 360;
    if (pitch > 360) pitch -= 360;
    lookY = Clamp(pitch, config->lookBottomClamp, config->lookTopClamp);
    ApplyPitch();
}

TovPlayerController::CameraMode TovPlayerController::EffectiveCameraMode() const {
    if (lCamToggled) return CameraMode::LToggleThirdPerson;
    // The cast relies on both enums starting with the same two modes in the same order.
    return behindCamHeld ? CameraMode::BehindThirdPerson : static_cast<CameraMode>(baseCameraMode);
}

bool TovPlayerController::IsBoomPulledIn() const {
    const CameraMode mode = EffectiveCameraMode();
    const SceneObject* mount = mode == CameraMode::BehindThirdPerson     ? behindCamTransform.Get()
                               : mode == CameraMode::ShoulderThirdPerson ? shoulderCamTransform.Get()
                                                                         : nullptr;
    // First person, the tripod, and a mount without a boom all give null, which counts as not
    // pulled in.
    const SphereCastCamera* boom = mount ? mount->Get<SphereCastCamera>() : nullptr;
    return boom && boom->IsPulledIn();
}

void TovPlayerController::OnBoomPulledIn() {
    // A disabled controller leaves the renderers alone.
    if (IsEnabled()) UpdateMeshRendererVisibility();
}

bool TovPlayerController::IsBodyVisible() const {
    return (IsThirdPerson() && !IsBoomPulledIn()) || (ragdollManager && ragdollManager->IsRagdollActive()) ||
           !RequireVisibleMeshRenderers.IsEmpty();
}

void TovPlayerController::SetCameraParent() {
    if (!TovCamera::Instance()) return;
    SceneObject& camera = TovCamera::Instance()->Object();
    const CameraMode mode = EffectiveCameraMode();
    if (mode == CameraMode::LToggleThirdPerson) {
        // The tripod stands in the world, so the camera must not hang on a player who moves and
        // turns.
        camera.SetParent(nullptr);
        if (lTripodWorldTransform) return camera.SetPose(lTripodWorldTransform->WorldPose());
        return Log::Warning("[TovPlayerController] L tripod camera active but lTripodWorldTransform is not assigned.");
    }

    // The first-person pivot is the fallback when the mode's own mount is not assigned.
    SceneObject* mount = defaultCamPivot;
    if (mode == CameraMode::BehindThirdPerson && behindCamTransform) mount = behindCamTransform;
    if (mode == CameraMode::ShoulderThirdPerson && shoulderCamTransform) mount = shoulderCamTransform;
    if (!mount) return Log::Warning("[TovPlayerController] No valid camera parent found. mode={}", NameOf(mode));
    camera.SetParent(mount, false);
    // Clears any offset left from the previous parent, so the camera sits exactly on its mount.
    camera.SetLocalPose({});
}

void TovPlayerController::UpdateMeshRendererVisibility(bool forceVisible) {
    const bool isVisible = forceVisible || IsBodyVisible();
    for (ChildSkinnedMeshRendererToggle* toggle : meshRendererToggles)
        if (toggle) isVisible ? toggle->ShowMeshRenderers() : toggle->HideMeshRenderers();
}

void TovPlayerController::OnLCamToggle() {
    lCamToggled = !lCamToggled;
    if (gameUi) gameUi->SetActive(!lCamToggled);
    if (lCamToggled) {
        cachedBaseCameraModeBeforeL = baseCameraMode;
        // Releases the behind camera for the time on the tripod and remembers it, since ApplyPitch
        // reads behindCamHeld directly.
        cachedBehindHeldBeforeL = std::exchange(behindCamHeld, false);
        return RefreshCameraRig("LCamToggle(enter)");
    }
    // Restores the state from before the tripod, so a change of base mode made meanwhile is
    // discarded.
    baseCameraMode = cachedBaseCameraModeBeforeL;
    behindCamHeld = cachedBehindHeldBeforeL;
    RefreshCameraRig("LCamToggle(exit -> restore)");
    if (PlayerFlyCamera* fly = PlayerFlyCamera::Instance()) fly->virtualCamera->SetEnabled(false);
}

void TovPlayerController::OnLook(InputValue value) {
    // With the touchpad in use OnUpdate feeds Look from swipes, and this event would turn the view
    // a second time.
    if (!useTouchPad) Look(value.vector);
}

void TovPlayerController::OnThirdPersonToggle(InputValue value) {
    Log::Info("[TovPlayerController] OnThirdPersonToggle fired. pressed={} CanTakeInput={} base={} behindHeld={}",
              value.isPressed, blocker.CanTakeInput(), NameOf(baseCameraMode), behindCamHeld);
    // Releases are ignored, so one press switches the mode once.
    if (!value.isPressed || !blocker.CanTakeInput()) return;
    const bool wasFirstPerson = baseCameraMode == BaseCameraMode::FirstPerson;
    baseCameraMode = wasFirstPerson ? BaseCameraMode::ShoulderThirdPerson : BaseCameraMode::FirstPerson;
    RefreshCameraRig("ThirdPersonToggle(press)");
}

void TovPlayerController::OnBehindCamToggle(InputValue value) {
    const bool isHeld = value.isPressed && blocker.CanTakeInput();
    // A blocked press counts as a release, and an event that changes nothing does not rebuild the
    // rig.
    if (std::exchange(behindCamHeld, isHeld) == isHeld) return;
    RefreshCameraRig(isHeld ? "BehindHold(SendMessages pressed)" : "BehindHold(SendMessages released)");
}

void TovPlayerController::ReadDeveloperKeys() {
    if (!DeveloperGate::IsDeveloper()) return;
    const Input& input = Input::Current();
    PlayerFlyCamera* fly = PlayerFlyCamera::Instance();
    if (fly && TovCamera::Instance() && input.WasPressed(Key::O)) {
        SceneObject& view = TovCamera::Instance()->Object();
        fly->virtualCamera->SetEnabled(!fly->IsFlying());
        // Flight starts from the current view. When it ends with the tripod on, the line below
        // leaves the view where the flight stopped.
        if (fly->IsFlying()) fly->Object().SetPose(view.WorldPose());
        if (!fly->IsFlying() && lCamToggled) view.SetPose(fly->Object().WorldPose());
    }
    // Written on each frame while a fly camera exists, so it overrides other settings of these two
    // flags. OnUpdate mirrors them into the blocker sets right afterwards.
    if (fly) debugBlockInput = debugBlockMovement = fly->IsFlying();
    if (input.WasPressed(Key::L)) OnLCamToggle();
}

void TovPlayerController::RefreshCameraRig(std::string_view reason) {
    const CameraMode mode = EffectiveCameraMode();
    // The pivot must be chosen before ApplyPitch, which rotates whatever cameraTransform refers
    // to.
    cameraTransform = defaultCamPivot;
    if (mode == CameraMode::BehindThirdPerson && behindCamPivot) cameraTransform = behindCamPivot;
    if (mode == CameraMode::ShoulderThirdPerson && shoulderCamPivot) cameraTransform = shoulderCamPivot;
    ApplyPitch();
    SetCameraParent();
    UpdateMeshRendererVisibility();
    Log::Info("[TovPlayerController] Camera -> {} (base={}, behindHeld={}) reason={}", NameOf(mode),
              NameOf(baseCameraMode), behindCamHeld, reason);
}

void TovPlayerController::ApplyPitch() {
    // On the tripod lookY still follows the input, and the refresh on leaving applies it.
    if (lCamToggled || !cameraTransform) return;
    // The behind camera stands in front and looks back, so its pivot tips the other way.
    cameraTransform->SetLocalRotation(Euler(behindCamHeld ? -lookY : lookY, 0, 0));
    if (behindCamHeld) DebugLog("Pitch inverted for pivot: {}", cameraTransform->name);
}

void TovPlayerController::ApplyPitchPivots() {
    // Blocked pivots are set level on each call, not left at their last angle.
    for (SceneObject* pivot : pivotTransforms)
        if (pivot) pivot->SetLocalRotation(Euler(blocker.CanPivot() ? lookY : 0, 0, 0));
}

void TovPlayerController::DetachCamera() {
    if (!TovCamera::Instance()) return;
    SceneObject& camera = TovCamera::Instance()->Object();
    // A camera on the tripod or under another object is not this controller's to detach.
    if (!camera.IsUnder(Object())) return;
    camera.SetParent(nullptr);
    camera.SetLocalRotation({});
}

void TovPlayerController::SetOwnRenderersHidden(bool hidden) {
    // Hidden parts still cast their shadow. Showing them sets plain On, whatever mode they had
    // before.
    for (MeshRenderer* renderer : shadowsOnlyWhenEnabled)
        if (renderer) renderer->shadowMode = hidden ? ShadowMode::ShadowsOnly : ShadowMode::On;
}

} // namespace Roviraz
