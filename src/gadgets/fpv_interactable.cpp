/*
 * Takes a drone from the pilot's hands through its flight to its explosion. ServerLaunch drops the
 * item, records the flyer and hands over ownership; OnFlyerChanged then sets up or takes down the
 * camera, input and hints on the pilot's peer. Input acts directly on the body where
 * CanUseLocalAuthorityFlight holds and goes to the server as commands elsewhere. A hard impact, a
 * lost or ragdolled pilot or a height out of bounds leads to ServerExplode, which takes ownership
 * back, spawns the blast and schedules the removal.
 */
#include "gadgets/fpv_interactable.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "gadgets/dynamite_interactable.hpp"
#include "gadgets/fpv_dynamics.hpp"
#include "gadgets/fpv_volume_manager.hpp"
#include "gadgets/grenadier_rotor.hpp"
#include "helpers/ephemeral_rigidbody.hpp"
#include "match/player_mode_manager.hpp"
#include "player/interaction/held_item_interactable.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/tov_player.hpp"
#include "player/tov_player_controller.hpp"
#include "replication/connection.hpp"
#include "ui/impact_sfx.hpp"
#include "ui/ui_text_manager.hpp"

namespace Roviraz {
namespace {

/// Metres between where the pilot's peer saw the crash and where the host has the drone, besides the way that the
/// drone covers in the time that the host shows it behind: a frame or two of flight and the drone's own size.
constexpr float ImpactSlack = 4;
/// Metres a second by which the fastest that the host has lately seen the drone go falls off.
constexpr float SeenSpeedFade = 20;
/// The spent drone lies about, unseen, before it goes.
constexpr float DestroyAfterSeconds = 5;
/// Metres ahead of the pilot that it takes off from.
constexpr float LaunchReach = 0.9f;
/// Where the world ends for something that flies.
constexpr float LowestFlight = -10, HighestFlight = 200;

} // namespace

TovPlayer* FpvInteractable::Flyer() const {
    return flyer;
}

bool FpvInteractable::CanLaunch(const Connection* sender) const {
    if (!RequireServer()) return false;
    // Nothing here clears wasLaunched again, so a drone flies once.
    if (!sender || wasLaunched || flyer || exploded || !heldItem || !heldItem->Holder()) return false;
    return heldItem->IsHeldBy(*sender) && heldItem->Holder()->CurrentHeldItem() == heldItem.Get();
}

void FpvInteractable::ServerSetHostClientAuthority() {
    if (!RequireServer()) return;
    Connection* host = Network::LocalConnection();
    // Another owner is taken off first; a drone that the host already owns is left as it is.
    if (Owner() && Owner() != host) Network::SetOwner(Object(), nullptr);
    if (!Owner()) Network::SetOwner(Object(), host);
}

void FpvInteractable::ServerSetFlightAuthority(Connection* owner) {
    if (!RequireServer()) return;
    if (Owner() && Owner() != owner) Network::SetOwner(Object(), nullptr);
    if (owner && !Owner()) Network::SetOwner(Object(), owner);
    // Reads the owner, so it has to follow the changes above.
    UpdateHostBody();
}

void FpvInteractable::ServerClearFlightAuthority() {
    if (!RequireServer()) return;
    Network::SetOwner(Object(), nullptr);
    ServerSetHostClientAuthority();
    UpdateHostBody();
}

bool FpvInteractable::HasRemoteFlightAuthority() const {
    if (!RequireServer()) return false;
    const TovPlayer* pilot = flyer;
    // Compares owners only, so it is true for a host who pilots as well; UpdateHostBody and
    // OnImpact add IsOwned() to tell the host from a guest.
    return Owner() && pilot && Owner() == pilot->Owner();
}

bool FpvInteractable::ShouldServerApplyVerticalAcceleration() const {
    return RequireServer() && !HasRemoteFlightAuthority();
}

void FpvInteractable::ServerApplyVerticalAcceleration() {
    if (RequireServer()) ApplyVerticalAcceleration();
}

void FpvInteractable::ServerExplode() {
    ServerExplode(Object().Position());
}

void FpvInteractable::ServerExplode(Vec3 point) {
    // Lets one blast through: an impact and ServerCheckPilot may both ask for it, and the drone
    // stays for some seconds afterwards.
    if (!RequireServer() || exploded) return;
    ServerClearFlightAuthority();
    if (dynamitePrefab) DynamiteInteractable::ServerBlastAt(*dynamitePrefab, {point, Object().Rotation()});
    // Clearing the flyer ends the piloting on the pilot's peer, through OnFlyerChanged.
    flyer = nullptr;
    verticalAccelerationActive = false;
    exploded = true;
    After(DestroyAfterSeconds, [this] { ServerDelayedDestroy(); });
}

void FpvInteractable::ServerDelayedDestroy() {
    if (RequireServer()) Network::Destroy(Object());
}

// True only on the pilot's peer, once it owns the drone and has a body for it. Until ownership and
// body are there, the same input travels as commands.
bool FpvInteractable::CanUseLocalAuthorityFlight() const {
    if (!Network::IsClientActive() || !IsFlying() || !IsLocalFlyer() || !IsOwned()) return false;
    return Body() != nullptr;
}

void FpvInteractable::ApplyLookInput(float yawDelta, float pitchDelta) {
    // SetLook counts yaw from +x towards +z, so a positive yawDelta turns the target the other
    // way, and a positive pitchDelta lowers it.
    SetLook(lookYawDegrees - yawDelta, lookPitchDegrees - pitchDelta);
}

void FpvInteractable::ApplyForce(Vec3 force) {
    Rigidbody* body = Body();
    if (!body) return;
    // An impulse divided by mass is a change of speed. For 5 kg at 20 m/s above the limit, an
    // impulse of 5 against the motion leaves 19 and passes; along it, it would give 21 and is
    // dropped.
    if (Length(body->Velocity()) > maxSpeedBeforeNoForce) {
        // Fast as it is, the pilot may only turn or slow it.
        const Vec3 next = body->Velocity() + force / std::max(body->mass, 0.0001f);
        if (Length(next) > Length(body->Velocity())) return;
    }
    body->AddForce(force, ForceMode::Impulse);
}

// Pushes along the drone's own up, so a tilted drone is also driven sideways. A multiplier of 1
// equals gravity in size, whatever the mass.
void FpvInteractable::ApplyVerticalAcceleration() {
    Rigidbody* body = Body();
    if (body)
        body->AddForce(Object().Up() * Length(Physics::Current().gravity) * verticalAccelerationMultiplier,
                       ForceMode::Acceleration);
}

// Bumps just after the launch do not count; a negative delay is taken as none.
bool FpvInteractable::CanExplodeFromImpactNow() const {
    return Time::Now() >= serverLaunchTime + std::max(impactExplodeDelayAfterLaunchSeconds, 0.f);
}

// The inverse of SetLook, with the nose on local x as in FpvDynamics: a nose along +z reads as yaw
// 90 and pitch 0, which SetLook turns back into +z.
void FpvInteractable::InitializeLookFromCurrentForward() {
    const Vec3 nose = Normalized(Object().Right());
    SetLook(glm::degrees(std::atan2(nose.z, nose.x)), glm::degrees(std::asin(Clamp(nose.y, -1, 1))));
}

void FpvInteractable::SetLook(float yawDegrees, float pitchDegrees) {
    lookYawDegrees = yawDegrees;
    // Only pitch is limited; yaw may run past 360, since it is used only through sine and cosine.
    lookPitchDegrees = Clamp(pitchDegrees, -maxLookPitchDegrees, maxLookPitchDegrees);
    const float yaw = glm::radians(lookYawDegrees), pitch = glm::radians(lookPitchDegrees);
    const Vec3 target{std::cos(yaw) * std::cos(pitch), std::sin(pitch), std::sin(yaw) * std::cos(pitch)};
    if (SqrLength(target) > 1e-6f && fpvDynamics) fpvDynamics->targetVector = Normalized(target);
}

void FpvInteractable::OnCreate() {
    LeftRightInteractable::OnCreate();
    fpvDynamics = Object().Get<FpvDynamics>();
}

void FpvInteractable::OnStartServer() {
    ServerSetHostClientAuthority();
}

void FpvInteractable::OnStartClient() {
    LeftRightInteractable::OnStartClient();
    // Brings a peer on which the drone appears in flight or already exploded to the right look.
    if (grenadierBase) grenadierBase->SetEnabled(flyer.Get() != nullptr);
    if (exploded && model) model->SetActive(false);
    UpdateClientEphemeralRigidbodyState();
}

void FpvInteractable::OnLeftClick() {
    if (!wasLaunched) CmdLaunch();
}

void FpvInteractable::OnPhysicsStep() {
    // The server lifts the drone only when the pilot does not own it; otherwise LocalFly does, so
    // no step gets the lift twice.
    if (IsServer() && IsFlying() && verticalAccelerationActive && !HasRemoteFlightAuthority())
        ApplyVerticalAcceleration();
    if (IsClient() && IsFlying() && IsLocalFlyer() && Camera::Main()) LocalFly();
}

void FpvInteractable::LocalFly() {
    const bool local = CanUseLocalAuthorityFlight();
    // The jump state is passed on only when it changes, whereas the push below is repeated on each
    // physics step while there is move input.
    if (localIsJumpPressed != cachedLocalIsJumpPressed) {
        cachedLocalIsJumpPressed = localIsJumpPressed;
        if (local)
            verticalAccelerationActive = localIsJumpPressed;
        else
            CmdSetVerticalAccelerationState(localIsJumpPressed);
    }
    if (local && verticalAccelerationActive) ApplyVerticalAcceleration();
    if (SqrLength(localMoveInput) <= 0.0001f) return;
    const SceneObject& view = Camera::Main()->Object();
    // Flattened, so looking up or down neither lifts the drone nor weakens the push.
    const Vec3 forward = Normalized(Flat(view.Forward())), right = Normalized(Flat(view.Right()));
    // Normalised, so a diagonal input of (1, 1) pushes no harder than (1, 0).
    const Vec3 push = Normalized(forward * localMoveInput.y + right * localMoveInput.x) * moveForceMultiplier;
    local ? ApplyForce(push) : CmdApplyForce(push);
}

void FpvInteractable::OnUpdate() {
    if (!IsServer() || !IsFlying()) return;
    ServerTrackSpeed();
    ServerCheckPilot();
}

void FpvInteractable::ServerTrackSpeed() {
    // A guest's drone reaches the host in poses that come late or in bursts, so the frame's own speed can read 0.
    const float seconds = Time::Delta();
    const Vec3 position = Object().Position();
    // A frame with no time passed would divide by zero. From 30 m/s, a frame of 0.1 s without
    // movement leaves 28, not 0.
    if (seconds > 0)
        serverSeenSpeed =
            std::max(Distance(position, serverLastPosition) / seconds, serverSeenSpeed - SeenSpeedFade * seconds);
    serverLastPosition = position;
}

void FpvInteractable::ServerCheckPilot() {
    const TovPlayer* pilot = flyer;
    const PlayerRagdollManager* body = pilot ? pilot->Object().Get<PlayerRagdollManager>() : nullptr;
    const float height = Object().Position().y;
    const bool hasLeftTheWorld = height < LowestFlight || height > HighestFlight;
    // A flyer reference that no longer resolves counts as well, so the drone does not fly on
    // without a pilot.
    if (!pilot || (body && body->IsRagdollActive()) || hasLeftTheWorld) ServerExplode();
}

void FpvInteractable::OnLateUpdate() {
    // The pilot is heard from the drone; the role puts the voice back at the mouth once the flight ends.
    const TovPlayer* pilot = flyer;
    const PlayerModeManager* role = pilot ? pilot->ModeManager() : nullptr;
    if (role && role->voiceChatMouthAudioSource && cameraGameObject)
        role->voiceChatMouthAudioSource->SetPosition(cameraGameObject->Position());
}

void FpvInteractable::OnDestroy() {
    // A drone destroyed in mid-flight must still give back the input blocker and subscriptions
    // that it holds on the controller.
    if (IsLocalFlyer()) StopPiloting();
}

void FpvInteractable::OnCollisionEnter(const Collision& collision) {
    if (IsFlying()) OnImpact(Length(collision.relativeVelocity), collision.point);
}

void FpvInteractable::OnImpact(float speed, Vec3 point) {
    const bool isHard = speed > kaboomSpeedThreshold && CanExplodeFromImpactNow();
    if (!isHard) return;
    // A guest who flies the drone reports the crash; the host acts on its own collisions unless a
    // guest owns the drone, as it then only follows that guest's poses.
    if (CanUseLocalAuthorityFlight() && !IsServer())
        CmdReportImpactExplosion(speed, point);
    else if (IsServer() && (!HasRemoteFlightAuthority() || IsOwned()))
        ServerExplode(point);
}

// The gate for the flight commands: while the drone flies, only its pilot's connection gets past.
bool FpvInteractable::IsFlownFrom(const Connection& sender) const {
    const TovPlayer* pilot = flyer;
    return IsFlying() && pilot && sender.Player() == &pilot->Object();
}

bool FpvInteractable::IsLocalFlyer() const {
    const TovPlayer* pilot = flyer;
    return pilot && pilot->IsLocalPlayer();
}

// Null where the ephemeral body is off; forces are then skipped, and CanUseLocalAuthorityFlight is
// false.
Rigidbody* FpvInteractable::Body() const {
    const EphemeralRigidbody* body = heldItem ? heldItem->ephemeralRigidbody.Get() : nullptr;
    return body && body->IsEnabled() ? body->Rigidbody() : nullptr;
}

void FpvInteractable::ServerLaunch(Connection& sender) {
    if (!CanLaunch(&sender)) return;
    if (auto* hands = heldItem->PlayerHolder()) {
        hands->ServerDropHeldItem(Axis::Down);
        // Clear of the pilot's own arms, or it would take off into them.
        const Vec3 ahead = hands->Polar ? Normalized(Flat(hands->Polar->Forward())) : Vec3{};
        // Keeps the drone's height and takes the rest from the pilot: a drone at height 1.5 and a
        // pilot at x 10, z 4 facing +x give (10.9, 1.5, 4).
        Object().SetPosition(Vec3(0, Object().Position().y, 0) + Flat(hands->Object().Position()) +
                             ahead * LaunchReach);
        flyer = hands->Object().Get<TovPlayer>();
    }
    const TovPlayer* pilot = flyer;
    // A holder that is no TovPlayer leaves the drone dropped but not launched.
    if (!pilot) return;
    if (heldItem->impactSfx) heldItem->impactSfx->isDisabled = true;
    // Nobody takes it out of the air.
    heldItem->isInteractionDisabled = true;
    wasLaunched = true;
    verticalAccelerationActive = false;
    serverLaunchTime = Time::Now();
    // Measured from the take-off point, or the move out of the pilot's hands would read as speed.
    serverLastPosition = Object().Position();
    serverSeenSpeed = 0;
    // The target starts where the nose points, so the drone does not swing round at take-off.
    InitializeLookFromCurrentForward();
    // Has to come after the flyer is set, since UpdateHostBody compares the new owner with the
    // pilot's.
    ServerSetFlightAuthority(pilot->Owner());
}

void FpvInteractable::ServerApplyForce(Connection& sender, Vec3 force) {
    // The force comes from the sender, so it is held to the length that LocalFly itself produces.
    if (IsFlownFrom(sender)) ApplyForce(ClampLength(force, moveForceMultiplier));
}

void FpvInteractable::ServerApplyLookInput(Connection& sender, float yawDelta, float pitchDelta) {
    if (IsFlownFrom(sender)) ApplyLookInput(yawDelta, pitchDelta);
}

void FpvInteractable::ServerSetVerticalAcceleration(Connection& sender, bool active) {
    if (IsFlownFrom(sender)) verticalAccelerationActive = active;
}

void FpvInteractable::ServerReportImpact(Connection& sender, float speed, Vec3 point) {
    const bool isHard = speed > kaboomSpeedThreshold && CanExplodeFromImpactNow();
    // Where the pilot crashed, the host shows the drone a moment short of it.
    const float slack = ImpactSlack + serverSeenSpeed * sender.LagSeconds();
    if (IsFlownFrom(sender) && isHard && Distance(point, Object().Position()) <= slack) ServerExplode(point);
}

void FpvInteractable::UpdateClientEphemeralRigidbodyState() {
    // For guests only; the host's body is governed by UpdateHostBody. A guest has the body on only
    // while flying the drone itself.
    if (!IsClient() || IsServer() || !heldItem || !heldItem->ephemeralRigidbody) return;
    heldItem->ephemeralRigidbody->SetEnabled(IsFlying() && IsLocalFlyer());
}

void FpvInteractable::UpdateHostBody() {
    // While a guest flies it, the guest's peer has the body, and the host only follows its pose.
    if (!heldItem) return;
    if (HasRemoteFlightAuthority() && !IsOwned())
        heldItem->AddEphemeralRigidbodyBlocker(this);
    else
        heldItem->RemoveEphemeralRigidbodyBlocker(this);
}

void FpvInteractable::StartPiloting(TovPlayer&) {
    if (auto* effect = FpvVolumeManager::Instance()) effect->SetIsVolumeActive(true);
    if (cameraGameObject) cameraGameObject->SetActive(true);
    localPlayer = TovPlayerController::Instance();
    if (TovPlayerController* controller = localPlayer) {
        // Dropping old subscriptions first keeps a repeated start from handling each input twice.
        controller->OnJumpInputChanged.Unsubscribe(this);
        controller->OnMoveInputChanged.Unsubscribe(this);
        controller->OnLookChanged.Unsubscribe(this);
        controller->OnJumpInputChanged.Subscribe(this, &FpvInteractable::OnLocalJumpInputChanged);
        controller->OnMoveInputChanged.Subscribe(this, &FpvInteractable::OnLocalMoveInputChanged);
        controller->OnLookChanged.Subscribe(this, &FpvInteractable::OnLocalLookChanged);
        controller->blocker.InputBlockers.Add(this);
        controller->RequireVisibleMeshRenderers.Add(this);
        controller->UpdateMeshRendererVisibility();
    }
    if (auto* hints = UiTextManager::Instance()) hints->SetIsShowingJumpOrCrashToGoBoom(true);
    // The flyer and the launch flag may arrive in either order; this and OnWasLaunchedChanged both
    // set the look, so whichever comes second finds both in place.
    if (wasLaunched) InitializeLookFromCurrentForward();
}

void FpvInteractable::StopPiloting() {
    if (auto* effect = FpvVolumeManager::Instance()) effect->SetIsVolumeActive(false);
    if (cameraGameObject) cameraGameObject->SetActive(false);
    // Falls back on the current controller if the one from the start is no longer known.
    TovPlayerController* controller = localPlayer ? localPlayer.Get() : TovPlayerController::Instance();
    if (controller) {
        controller->OnJumpInputChanged.Unsubscribe(this);
        controller->OnMoveInputChanged.Unsubscribe(this);
        controller->OnLookChanged.Unsubscribe(this);
        controller->blocker.InputBlockers.Remove(this);
        controller->RequireVisibleMeshRenderers.Remove(this);
        controller->UpdateMeshRendererVisibility();
    }
    localPlayer = nullptr;
    if (auto* hints = UiTextManager::Instance()) hints->SetIsShowingJumpOrCrashToGoBoom(false);
    // Cleared together, so the next flight starts with no press held over and no change to send.
    localIsJumpPressed = cachedLocalIsJumpPressed = false;
    localMoveInput = {};
}

void FpvInteractable::OnWasLaunchedChanged(bool, bool now) {
    UpdateClientEphemeralRigidbodyState();
    if (now && IsLocalFlyer()) InitializeLookFromCurrentForward();
}

void FpvInteractable::OnFlyerChanged(NetRef<TovPlayer> before, NetRef<TovPlayer> now) {
    if (grenadierBase) grenadierBase->SetEnabled(now.Get() != nullptr);
    if (TovPlayer* pilot = now; pilot && pilot->IsLocalPlayer()) StartPiloting(*pilot);
    if (const TovPlayer* old = before; old && old->IsLocalPlayer()) StopPiloting();
    UpdateClientEphemeralRigidbodyState();
}

void FpvInteractable::OnExplodedChanged(bool, bool now) {
    if (now && model) model->SetActive(false);
}

void FpvInteractable::OnLocalJumpInputChanged(bool pressed) {
    // A release gets through for anyone, while a press counts only for the pilot.
    localIsJumpPressed = pressed && IsLocalFlyer();
}

void FpvInteractable::OnLocalMoveInputChanged(Vec2 input) {
    localMoveInput = IsLocalFlyer() ? input : Vec2{};
}

void FpvInteractable::OnLocalLookChanged(float yawDelta, float pitchDelta) {
    if (!IsLocalFlyer()) return;
    // The peer that has the body turns its own target; otherwise the server's copy is turned by
    // command.
    CanUseLocalAuthorityFlight() ? ApplyLookInput(yawDelta, pitchDelta) : CmdApplyLookInput(yawDelta, pitchDelta);
}

} // namespace Roviraz
