/*
 * Holds one climber at a time on the line between two transforms. The server sets or clears the
 * synced climber, and DeltaClimber answers on each peer, where the climber's own device takes over
 * the controller's input. That device integrates speed in the physics step, then moves the player
 * in the late update and asks the server to dismount at an end or a wall. On extension ladders it
 * also sends its progress, from which the other peers place the climber.
 */
#include "facilities/ladder_interactable.hpp"

#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "gadgets/extension_ladder_interactable.hpp"
#include "match/game_manager.hpp"
#include "match/player_mode_manager.hpp"
#include "player/body/jump_animator.hpp"
#include "player/interaction/held_item_interactable.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_ladder_sfx.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/tov_player.hpp"
#include "player/tov_player_controller.hpp"
#include "replication/connection.hpp"

namespace Roviraz {
namespace {

constexpr float StickDeadZone = 0.1f;
constexpr float StandingStill = 0.1f;
/// How far past either end a climber may go before letting go.
constexpr float EndTolerance = 0.001f;
constexpr float MountPitch = 1.2f, DismountPitch = 0.8f;
constexpr int WallTestBuffer = 16;

} // namespace

float LadderInteractable::Distance() const {
    return Roviraz::Distance(startTransform->Position(), endTransform->Position());
}

Vec3 LadderInteractable::UpVector() const {
    const Vec3 span = endTransform->Position() - startTransform->Position();
    const float length = Length(span);
    // Ends that coincide give a zero vector, which avoids a division by zero.
    return length > 1e-5f ? span / length : Vec3();
}

float LadderInteractable::GetProgress(const TovPlayer& player) const {
    const float distance = Distance();
    if (distance <= 1e-5f) return 0;
    // Projects the player onto the ladder's axis, so sideways distance does not count. On a ladder
    // 4 long, a player 1 unit along it gets 0.25, and one below the start gets 0.
    return Clamp01(Dot(player.Object().Position() - startTransform->Position(), UpVector()) / distance);
}

bool LadderInteractable::CanInteract(Interactor& interactor) {
    const auto* player = dynamic_cast<PlayerInteractor*>(&interactor);
    // An occupied ladder refuses everybody, its own climber included.
    if (climber || !player) return false;
    // The controller instance speaks for this device's player, so other players' interactors skip
    // this test.
    if (player->IsLocalPlayer()) {
        const TovPlayerController* controller = TovPlayerController::Instance();
        if (controller && !controller->blocker.CanSimulate()) return false;
    }
    if (isExtensionLadder) {
        const auto* item = Object().GetInParent<HeldItemInteractable>();
        // Whoever carries the ladder cannot climb it.
        if (item && item->Holder() == &interactor) return false;
        const auto* extension = Object().GetInParent<ExtensionLadderInteractable>();
        if (extension && !extension->isExtended) return false;
    }
    if (isCopOnlyLadder) {
        const auto* mode = player->Object().Get<PlayerModeManager>();
        if (mode && !mode->isAgent) return false;
    }
    return true;
}

void LadderInteractable::ServerInteract(Interactor& interactor) {
    climber = interactor.Object().Get<TovPlayer>();
}

void LadderInteractable::OnEnable() {
    wallClippingOverlapCache.reserve(WallTestBuffer);
    GameManager::OnGameStart().Subscribe(this, &LadderInteractable::OnMatchStartOrEnd);
    GameManager::OnGameEnd().Subscribe(this, &LadderInteractable::OnMatchStartOrEnd);
}

void LadderInteractable::OnDisable() {
    GameManager::OnGameStart().Unsubscribe(this);
    GameManager::OnGameEnd().Unsubscribe(this);
}

void LadderInteractable::OnStopClient() {
    // If the ladder goes away with the local player on it, the blocker and subscriptions must
    // still be taken off the controller.
    if (localClimber && localClimber->controller) LetGoLocally(*localClimber, *localClimber->controller);
}

void LadderInteractable::OnMatchStartOrEnd() {
    if (LocalClimberController()) LocalDismount();
    if (IsServer()) climber = nullptr;
}

void LadderInteractable::DeltaClimber(NetRef<TovPlayer> before, NetRef<TovPlayer> now) {
    TovPlayer* old = before.Get();
    // Compares with the local hold rather than with the previous value, and lets go before any new
    // hold is taken, because both use the same fields.
    if (localClimber && localClimber.Get() != now.Get()) {
        if (TovPlayerController* controller = localClimber->controller) LetGoLocally(*localClimber, *controller);
    }
    TovPlayer* next = now.Get();
    if (next && next->IsLocalPlayer() && next->controller) TakeHoldLocally(*next, *next->controller);
    playerLadderSfx = next ? next->Object().GetInChildren<PlayerLadderSfx>(Inactive::Include) : nullptr;
    localDismountRequested = false;
    climbSfxTimer = 0;
    // Starts the shared progress where this climber stands, not where the last one left it.
    if (IsServer() && isExtensionLadder && next) remoteProgress = GetProgress(*next);
    OnClimberChanged(old, next);
}

void LadderInteractable::LetGoLocally(TovPlayer& player, TovPlayerController& controller) {
    // Undoes what TakeHoldLocally set up; a subscription added there needs its removal here.
    controller.blocker.SimulationBlockers.Remove(this);
    controller.OnMoveInputChanged.Unsubscribe(this);
    controller.OnJumpInputChanged.Unsubscribe(this);
    controller.OnSprintInputChanged.Unsubscribe(this);
    controller.OnTeleported.Unsubscribe(this);
    if (auto* body = player.Object().Get<PlayerRagdollManager>()) body->OnRagdollStateChanged.Unsubscribe(this);
    localClimber = nullptr;
    isSprinting = false;
    progress = 0;
    climbVelocity = 0;
    moveInput = {0, 0};
    if (!dontPlaySfx)
        if (auto* sfx = player.Object().GetInChildren<PlayerLadderSfx>(Inactive::Include))
            sfx->PlayWithPitch(DismountPitch);
}

void LadderInteractable::TakeHoldLocally(TovPlayer& player, TovPlayerController& controller) {
    localClimber = &player;
    controller.blocker.SimulationBlockers.Add(this);
    controller.OnMoveInputChanged.Subscribe(this, [this](Vec2 input) { moveInput.y = input.y; });
    controller.OnJumpInputChanged.Subscribe(this, [this](bool pressed) {
        if (pressed) LocalDismount();
    });
    controller.OnSprintInputChanged.Subscribe(this, [this](bool held) { isSprinting = held; });
    controller.OnTeleported.Subscribe(this, [this] { LocalDismount(); });
    if (auto* body = player.Object().Get<PlayerRagdollManager>())
        body->OnRagdollStateChanged.Subscribe(this, [this](bool) { LocalDismount(); });
    // Input already held while mounting is copied here, as the subscriptions only report later
    // changes.
    moveInput = {0, controller.movementVector.y};
    isSprinting = controller.isSprinting;
    progress = GetProgress(player);
    climbVelocity = 0;
    if (!dontPlaySfx)
        if (auto* sfx = player.Object().GetInChildren<PlayerLadderSfx>(Inactive::Include))
            sfx->PlayWithPitch(MountPitch);
    for (JumpAnimator* jump : player.Object().GetAllInChildren<JumpAnimator>(Inactive::Include))
        jump->GroundAnimation();
}

TovPlayerController* LadderInteractable::LocalClimberController() const {
    return localClimber ? localClimber->controller.Get() : nullptr;
}

void LadderInteractable::LocalDismount() {
    // Stops OnLateUpdate from moving the player or asking again while the server's answer is under
    // way. DeltaClimber resets it.
    localDismountRequested = true;
    CmdDismount();
}

bool LadderInteractable::IsClimberOwnedBy(const Connection& sender) const {
    return climber && climber->IsOwnedBy(sender);
}

void LadderInteractable::ServerDismount(Connection& sender) {
    // A late request from a former climber must not throw off the present one.
    if (IsClimberOwnedBy(sender)) climber = nullptr;
}

void LadderInteractable::ServerSetRemoteProgress(Connection& sender, float newRemoteProgress) {
    if (IsClimberOwnedBy(sender) && isExtensionLadder) remoteProgress = Clamp01(newRemoteProgress);
}

void LadderInteractable::ServerPlayLadderSfx(Connection& sender, float pitch) {
    if (!IsClimberOwnedBy(sender) || dontPlaySfx) return;
    // Sorting the two ends lets the range be entered either way round: 1.1 to 0.9 still clamps
    // between 0.9 and 1.1.
    RpcPlayLadderSfx(Clamp(pitch, std::min(climbSfxPitchRange.min, climbSfxPitchRange.max),
                           std::max(climbSfxPitchRange.min, climbSfxPitchRange.max)));
}

void LadderInteractable::PlayLadderSfx(float pitch) {
    if (!dontPlaySfx && playerLadderSfx) playerLadderSfx->PlayWithPitch(pitch);
}

void LadderInteractable::OnPhysicsStep() {
    if (!LocalClimberController()) return;
    const float step = Time::Delta();
    if (std::abs(moveInput.y) > StickDeadZone) {
        const float speed = isSprinting ? sprintClimbSpeed : climbSpeed;
        // Closes a share of the gap each step, clamped so that it cannot overshoot. With a target
        // of 2, an acceleration of 5 and a step of 0.02, the speed goes from 0 to 0.2, then 0.38.
        climbVelocity += (moveInput.y * speed - climbVelocity) * Clamp01(climbAcceleration * step);
    } else {
        climbVelocity += (0 - climbVelocity) * Clamp01(climbDeceleration * step);
    }
}

void LadderInteractable::OnUpdate() {
    // A climber who leaves the game takes no dismount with them.
    const NetRef<TovPlayer>& held = climber;
    // A nonzero id that no longer resolves marks a climber who has gone; an empty ladder has id 0.
    if (IsServer() && held.NetId() != 0 && !held) climber = nullptr;
}

void LadderInteractable::OnLateUpdate() {
    TovPlayer* player = climber;
    if (!player || localDismountRequested) return;
    if (LocalClimberController()) {
        const float distance = Distance();
        // Progress is a fraction of the length, so speed is divided by distance: 2 units a second
        // on a ladder 4 long adds 0.05 in 0.1 seconds.
        if (distance > 1e-5f) progress += climbVelocity * Time::Delta() / distance;
        PlaceClimber(*player, progress);
        // Progress is left unclamped so that passing an end can be noticed. The wall test reads
        // the player's position, so it has to follow PlaceClimber.
        if (IsClippingWall(*player) || progress < -EndTolerance || progress > 1 + EndTolerance) {
            LocalDismount();
            return;
        }
        StepSounds();
        if (isExtensionLadder) CmdSetRemoteProgress(progress);
    } else if (isExtensionLadder) {
        PlaceClimber(*player, remoteProgress);
    }
}

void LadderInteractable::PlaceClimber(TovPlayer& player, float along) const {
    const Vec3 start = startTransform->Position(), end = endTransform->Position();
    // Reads both ends afresh, so the climber follows a ladder that moves.
    player.Object().SetPosition(start + (end - start) * Clamp01(along));
}

bool LadderInteractable::IsClippingWall(const TovPlayer& player) {
    // Only the x scale is read, so the player is taken to be scaled evenly. At scale 1 the
    // capsule's points lie 2 apart, with a radius of 0.5.
    const float scale = player.Object().LocalScale().x;
    const Vec3 feet = player.Object().Position();
    wallClippingOverlapCache.clear();
    Physics::Current().OverlapCapsule(feet, feet + Vec3(0, 2 * scale, 0), 0.5f * scale, wallClippingOverlapCache,
                                      wallClippingDetectionLayers, Triggers::Ignore);
    return !wallClippingOverlapCache.empty();
}

void LadderInteractable::StepSounds() {
    if (dontPlaySfx) return;
    if (std::abs(climbVelocity) <= StandingStill) {
        climbSfxTimer = 0;
        return;
    }
    // Climbing down counts like climbing up. At half the sprint speed the pace is 0.5, which picks
    // the middle of both the period and the pitch range.
    const float pace = sprintClimbSpeed == 0 ? 0 : Clamp01(std::abs(climbVelocity) / sprintClimbSpeed);
    climbSfxTimer += Time::Delta();
    if (climbSfxTimer <= climbSfxPeriodRange.Lerp(pace)) return;
    CmdPlayLadderSfx(climbSfxPitchRange.Lerp(pace));
    climbSfxTimer = 0;
}

} // namespace Roviraz
