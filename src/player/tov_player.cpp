/*
 * Sets up a player object on each peer, and times the steps of the local one. The owner plays its
 * own jump or landing at once through the Shared method and also sends a command; the host's
 * broadcast then skips the owner, so nobody plays it twice. The controller's events are connected
 * only between OnStartLocalPlayer and OnStopLocalPlayer.
 */
#include "player/tov_player.hpp"

#include "contraband/butt_storage.hpp"
#include "engine/input/input_receiver.hpp"
#include "helpers/layers.hpp"
#include "helpers/tov_camera.hpp"
#include "match/player_mode_manager.hpp"
#include "match/player_revealing_actions.hpp"
#include "player/actions.hpp"
#include "player/body/player_anim.hpp"
#include "player/body/tov_player_feet_audio.hpp"
#include "player/cameras/sphere_cast_camera.hpp"
#include "player/tov_player_controller.hpp"
#include "ui/settings_ui.hpp"

namespace Roviraz {

PlayerModeManager* TovPlayer::ModeManager() const {
    return Object().Get<PlayerModeManager>();
}

void TovPlayer::OnCreate() {
    if (auto* receiver = Object().Get<InputReceiver>()) receiver->Listen(Actions::Beep, this, &TovPlayer::OnBeep);
    // Its update serves this peer's own player alone, so it rests on everybody else's.
    SetResting(true);
}

void TovPlayer::OnStartClient() {
    if (auto* receiver = Object().Get<InputReceiver>()) receiver->SetEnabled(IsLocalPlayer());
    if (!IsLocalPlayer() && capsuleCollider)
        capsuleCollider->Object().SetLayer(Tov::GetLayerIndex(remotePlayerLayerMask));
    // Only the local player's camera ever rides these booms: pulling in anyone else's moves nothing that is seen.
    if (controller)
        for (SceneObject* mount : {controller->shoulderCamTransform.Get(), controller->behindCamTransform.Get()})
            if (auto* boom = mount ? mount->Get<SphereCastCamera>() : nullptr) boom->SetEnabled(IsLocalPlayer());
    Register();
}

void TovPlayer::OnStopClient() {
    if (auto* receiver = Object().Get<InputReceiver>()) receiver->SetEnabled(false);
    Unregister();
}

void TovPlayer::OnStartLocalPlayer() {
    SetResting(false);
    // The motions that serve this peer's own player alone rested while it was not.
    for (PlayerAnim* motion : Object().GetAllInChildren<PlayerAnim>(Inactive::Include)) motion->SetResting(false);
    if (!controller) return;
    controller->SetEnabled(true);
    controller->onJumped.Subscribe(this, &TovPlayer::Jump);
    controller->onLandedExtra.Subscribe(this, &TovPlayer::Land);
}

void TovPlayer::OnStopLocalPlayer() {
    SetResting(true);
    if (!controller) return;
    controller->SetEnabled(false);
    controller->onJumped.Unsubscribe(this);
    controller->onLandedExtra.Unsubscribe(this);
}

void TovPlayer::OnUpdate() {
    if (!IsLocalPlayer() || !controller) return;
    const bool isMovingOnGround = controller->IsEnabled() && controller->isGrounded && controller->isMoving;
    // Means "has just set off" only past the return below, where the player is known to be moving.
    const bool setsOff = !std::exchange(localWasMovingOnGroundLastFrame, isMovingOnGround);
    if (!isMovingOnGround) {
        // Stopping drops a half-made step, so the next walk starts on a full period.
        localTimer = 0;
        footstepsProgress = 0;
        return;
    }

    const bool isRunning = controller->IsActuallySprinting();
    const float period = isRunning ? runPeriod : walkPeriod;
    const Command<>& step = isRunning ? CmdRun : CmdWalk;
    localTimer += Time::Delta() * StepRate();
    if (localTimer > period) {
        // Keeps the remainder, so the rhythm does not drift with the frame rate: 0.52 against a
        // period of 0.5 leaves 0.02.
        localTimer -= period;
        // Sets off with a step at once instead of after a whole period. The cooldown stops quick
        // taps on the controls from making a burst of steps, and the timer runs on untouched.
        step();
    } else if (setsOff && localLastImmediateNoiseInstant.IsOutsideCooldown(immediateNoiseCooldown)) {
        localLastImmediateNoiseInstant = TovInstant::Time();
        step();
    }
    footstepsProgress = Clamp01(localTimer / period);
}

void TovPlayer::OnBeep(InputValue value) {
    // A press while the settings are open is passed on as false, just like a release.
    if (IsLocalPlayer()) OnBeepInputChanged(value.isPressed && SettingsUi::ExistsAndIsClosed());
}

// Needs a controller, which OnUpdate has checked. With the defaults, 4 stars multiply the speed
// ratio by 1 - 0.05 * 4 = 0.8, and 12 or more by the minimum of 0.4. A target speed of 0 gives a
// ratio of 0, which the last clamp raises to the slowest rate.
float TovPlayer::StepRate() const {
    const float targetSpeed = controller->GetTargetSpeed();
    const float ratio = targetSpeed > 0 ? controller->CurrentHorizontalSpeed() / targetSpeed : 0;
    const auto [slowest, fastest] = controller->Config().additionalSpeedMultiplierRange;
    const auto* buttStorage = Object().Get<ButtStorage>();
    const auto stars = static_cast<float>(buttStorage ? buttStorage->GetStoredStars() : 0);
    return Clamp(ratio * Clamp(1 - speedPenaltyPerStar * stars, minSpeedMultiplier, 1), slowest, fastest);
}

void TovPlayer::Jump() {
    const Quat rotation = controller->polarTransform->Rotation();
    CmdJump(rotation);
    SharedJump(rotation);
}

void TovPlayer::Land(float, float impactSpeed, bool jumpedThisFrame) {
    if (landCameraShakeEnabled && TovCamera::Instance()) {
        // With the default ranges, an impact at 28 metres a second is halfway from 7 to 49, and so
        // gives an amplitude of 1.5.
        const float amplitude =
            landCameraShakeAmplitudeRange.Lerp(landCameraShakeImpactSpeedRange.InverseLerp(impactSpeed));
        TovCamera::Instance()->AddEnvelope(
            {.lifetime = 10, .maximumAmplitude = amplitude, .attackTime = 0.1f, .decayRate = 0.1f});
    }
    CmdLand(impactSpeed, jumpedThisFrame);
    SharedLand(impactSpeed, jumpedThisFrame);
}

void TovPlayer::LocalKnockback(Vec3 vector, float force, float seconds, bool) {
    // While the controller is missing or disabled, the push is dropped, not saved for later.
    if (controller && controller->IsEnabled()) controller->AddKnockback({vector, force, seconds});
}

void TovPlayer::ServerJump(Quat rotation) {
    RpcJump(rotation);
    // Done here on the host, not in SharedJump, which runs on the other peers too.
    if (auto* revealingActions = Object().Get<PlayerRevealingActions>()) revealingActions->ServerOnRevealed();
}

void TovPlayer::SharedJump(Quat) {
    onSharedJump();
    if (feetAudio) feetAudio->JumpSfx();
}

void TovPlayer::SharedLand(float impactSpeed, bool jumpedThisFrame) {
    // A player who jumps again in the frame of landing skips the grounded animation, but the
    // landing is still heard.
    if (!jumpedThisFrame) onGroundedAnimation();
    if (feetAudio) feetAudio->LandSfx(impactSpeed);
}

} // namespace Roviraz
