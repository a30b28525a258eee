/*
 * Runs a vehicle that follows its rider: FollowRider copies the rider's pose, and MeasureMotion
 * derives from that movement the velocities behind the sounds, wheels, skids and crash check. A
 * change of the synced rider reaches RiderChanged, which releases the old rider, takes the new one
 * and resets the measurements. The rider's own peer notices jumps, crashes and people it hits and
 * sends commands; the host checks the sender, starts ragdolls, and clears rider or sets isBroken.
 * Breaking turns the meshes into loose bodies that a blast can push.
 */
#include "facilities/segway_interactable.hpp"

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "helpers/layers.hpp"
#include "helpers/tov_audio.hpp"
#include "helpers/tov_camera.hpp"
#include "match/player_mode_manager.hpp"
#include "match/player_revealing_actions.hpp"
#include "npc/gait_animator.hpp"
#include "npc/npc_ragdoll_manager.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/tov_player.hpp"
#include "player/tov_player_config.hpp"
#include "player/tov_player_controller.hpp"
#include "replication/connection.hpp"
#include "replication/network.hpp"
#include "replication/network_transform.hpp"
#include "ui/impact_sfx.hpp"
#include "ui/instanced_audio.hpp"

namespace Roviraz {
namespace {

/// Metres a wheel rolls in a turn.
constexpr float WheelCircumference = 2.6389377f;
constexpr float WreckSeconds = 30;
constexpr float PieceMass = 20;

// The share of the remaining way to go in this frame, so that a blend runs alike at any frame
// rate. With a lerpTime of 0.2, a frame of 0.02 s gives 1 - exp(-0.1), about 0.095, and two such
// frames cover as much as one of 0.04 s.
float Ease(float lerpTime) {
    return Clamp01(1 - std::exp(-Time::Delta() / lerpTime));
}

/// The axis of a turn, as long as its angle in radians, the shorter way round.
Vec3 RotationVector(Quat turn) {
    // A quaternion and its negative are the same turn; the one with w at or above 0 has an angle
    // of at most 180 degrees. A quarter turn about up has w and sine of 0.707, which gives the up
    // axis times 1.571.
    if (turn.w < 0) turn = -turn;
    const float sine = std::sqrt(std::max(0.f, 1 - turn.w * turn.w));
    // With next to no turn there is no axis, and the division below would blow up.
    if (sine < 1e-6f) return {};
    return Vec3(turn.x, turn.y, turn.z) / sine * (2 * std::acos(Clamp(turn.w, -1, 1)));
}

bool IsOfficer(const SceneObject& player) {
    const auto* mode = player.Get<PlayerModeManager>();
    return mode && mode->isAgent;
}

/// The walk of a body that stands still on the deck.
void SetWalking(PlayerInteractor& rider, bool walking) {
    for (GaitAnimator* gait : rider.Object().GetAllInChildren<GaitAnimator>(Inactive::Include)) {
        gait->SetEnabled(walking);
        // The animator keeps its last Speed once the gait is off, so it is zeroed here to still
        // the legs.
        if (!walking && gait->anim) gait->anim->SetFloat("Speed", 0);
    }
}

} // namespace

void SegwayInteractable::OnCreate() {
    rb = Object().Get<Rigidbody>();
    impactSfx = Object().Get<ImpactSfx>();
}

void SegwayInteractable::OnStartServer() {
    if (rb) rb->SetKinematic(false);
    lastPosition = Object().Position();
    lastRotation = Object().Rotation();
    lastVelocity = lastAngularVelocity = {};
    // Makes the time since the last skid infinite, so that the first one need not wait for the
    // cooldown.
    lastSkidTime = -Infinity;
}

void SegwayInteractable::OnStartClient() {
    Register();
    // Only the host simulates the body; on other peers physics must not move it.
    if (rb && !IsServer()) rb->SetKinematic(true);
}

void SegwayInteractable::OnStopClient() {
    Unregister();
    // Called directly, so that subscriptions, blockers and segway mode are released even when
    // rider itself does not change as the object goes.
    RiderChanged(rider, nullptr);
}

bool SegwayInteractable::CanInteract(Interactor& interactor) {
    auto* player = dynamic_cast<PlayerInteractor*>(&interactor);
    if (isBroken || !player || rider) return false;
    // TakeRider switches segway mode on, so a local player who already rides cannot take a second
    // segway.
    if (player->IsLocalPlayer())
        if (const TovPlayerController* controller = TovPlayerController::Instance();
            controller && controller->Config().IsSegwayModeEnabled())
            return false;
    const PlayerRagdollManager* body = player->PlayerRagdoll();
    return body && !body->IsRagdollActive();
}

void SegwayInteractable::ServerInteract(Interactor& interactor) {
    rider = dynamic_cast<PlayerInteractor*>(&interactor);
}

float SegwayInteractable::GetRagdollSecondsFromSpeed(float speed, bool isAgent) const {
    // Grows from the shortest time at standstill to the longest at TopSpeed and beyond. With a
    // range of 1 to 5 s, half the top speed gives 3 s, or 1.5 s for an officer.
    const float seconds = ragdollSecondsRange.Lerp(Clamp01(speed / TopSpeed));
    return isAgent ? seconds / 2 : seconds;
}

void SegwayInteractable::DeltaRider(NetRef<PlayerInteractor> before, NetRef<PlayerInteractor> now) {
    RiderChanged(before.Get(), now.Get());
}

void SegwayInteractable::RiderChanged(PlayerInteractor* before, PlayerInteractor* now) {
    if (!isBroken && impactSfx) impactSfx->isDisabled = now != nullptr;
    // Ridden, it goes where its rider does on every peer, and the host neither simulates nor sends it.
    if (auto* sync = Object().Get<NetworkTransform>()) sync->SetEnabled(now == nullptr);
    if (rb && !isBroken) rb->SetKinematic(now != nullptr || !IsServer());
    // The old rider must go before the new one is taken: both steps work on riderPlayer,
    // localController and revealingActions, so the other order would wipe what was just set for
    // the new rider.
    if (before) LetGoOfRider(*before);
    if (now) TakeRider(*now);
    // A duration of 0 tells FollowRider to begin a new ease from where the segway stands.
    lerpDuration = 0;
    lerpProgress = 0;
    lerpStartPosition = {};
    lerpStartRotation = {};
    // Measuring starts over from the present pose, so that no velocity of the last ride carries
    // into the next.
    lastPosition = Object().Position();
    lastRotation = Object().Rotation();
    lastVelocity = lastAngularVelocity = {};
    lastSkidTime = -Infinity;
}

void SegwayInteractable::LetGoOfRider(PlayerInteractor& old) {
    SetWalking(old, true);
    if (auto* player = old.Object().Get<TovPlayer>()) {
        player->OnBeepInputChanged.Unsubscribe(this);
        // Takes back the offset that FollowRider gives the rider in each frame of the ride.
        if (player->polarTransform) player->polarTransform->SetLocalPosition({});
    }
    old.OnStopServerEvent.Unsubscribe(this);
    if (PlayerRagdollManager* body = old.PlayerRagdoll()) body->OnRagdollStateChanged.Unsubscribe(this);
    riderPlayer = nullptr;
    revealingActions = nullptr;
    for (AudioSource* source : {whirrSfx.Get(), skidSfx.Get(), backupBeepSfx.Get()})
        if (source) source->spatialBlend = 1;
    // Null when the rider was not this peer's own player. Emptying it also makes a repeated
    // release stop here, so the blockers and colliders are not touched twice.
    TovPlayerController* controller = std::exchange(localController, nullptr);
    if (!controller) return;
    controller->Config().SetSegwayModeEnabled(false);
    controller->blocker.StrafeBlockers.Remove(this);
    SetCollidersEnabled(true);
    controller->onJumped.Unsubscribe(this);
    controller->OnTeleported.Unsubscribe(this);
    controller->OnControllerColliderHitOccurred.Unsubscribe(this);
}

void SegwayInteractable::TakeRider(PlayerInteractor& now) {
    SetWalking(now, false);
    riderPlayer = now.Object().Get<TovPlayer>();
    revealingActions = now.Object().Get<PlayerRevealingActions>();
    if (riderPlayer)
        riderPlayer->OnBeepInputChanged.Subscribe(this, [this](bool pressed) {
            if (pressed) CmdBeep();
        });
    if (IsServer()) {
        now.OnStopServerEvent.Subscribe(this, [this] {
            // Kept before rider is cleared, since RiderChanged needs the one who left.
            PlayerInteractor* old = rider;
            rider = nullptr;
            if (old) RiderChanged(old, nullptr);
        });
        if (PlayerRagdollManager* body = now.PlayerRagdoll())
            body->OnRagdollStateChanged.Subscribe(this, [this](bool down) {
                // A rider knocked down by anything else gets off without an ejection, as its
                // ragdoll is already running.
                if (down) ServerDismount(rider, false, lastVelocity);
            });
    }
    TovPlayerController* controller = now.IsLocalPlayer() ? now.Object().Get<TovPlayerController>() : nullptr;
    // The rider hears its own motor, skids and beeper mostly flat, at a blend of 0.25; other peers
    // hear them placed in the world.
    for (AudioSource* source : {whirrSfx.Get(), skidSfx.Get(), backupBeepSfx.Get()})
        if (source) source->spatialBlend = controller ? 0.25f : 1;
    if (!controller) return;
    localController = controller;
    // Starts from the rider's present movement, so that neither zero nor the last ride's speed
    // enters the crash check.
    smoothedVelocity = controller->CurrentVelocity();
    lastSpeed = smoothedSpeed = Length(smoothedVelocity);
    mountTime = Time::Now();
    controller->Config().SetSegwayModeEnabled(true);
    controller->blocker.StrafeBlockers.Add(this);
    // The rider's own peer rides through the segway's colliders; everyone else bumps into them.
    SetCollidersEnabled(false);
    controller->onJumped.Subscribe(this, [this] {
        const Vec3 velocity = RiderVelocity();
        CmdDismount(rider, false, Normalized(velocity) * smoothedSpeed);
    });
    // Without this the segway would follow the rider to wherever it was put.
    controller->OnTeleported.Subscribe(this, [this] { CmdDismount(rider, false, Vec3()); });
    controller->OnControllerColliderHitOccurred.Subscribe(this, &SegwayInteractable::OnRiderHit);
}

void SegwayInteractable::SetCollidersEnabled(bool enabled) {
    for (Collider* collider : Object().GetAllInChildren<Collider>(Inactive::Include)) collider->SetEnabled(enabled);
}

// On the rider's own peer this comes straight from the controller, with the vertical speed added
// separately; elsewhere it is the velocity measured from the segway's movement.
Vec3 SegwayInteractable::RiderVelocity() const {
    if (!localController) return lastVelocity;
    return localController->CurrentHorizontalVelocity() + Axis::Up * localController->velocityY;
}

void SegwayInteractable::OnUpdate() {
    if (IsServer() && revealingActions) revealingActions->ServerOnRevealed();
    // Must come before MeasureMotion, which compares the pose set here with that of the last
    // frame; the sounds, wheels and crash check below then read the result.
    FollowRider();
    // A paused game has a delta of 0, and the velocities are divided by it.
    if (Time::Delta() <= std::numeric_limits<float>::min()) {
        lastVelocity = lastAngularVelocity = {};
        return;
    }
    MeasureMotion();
    const float speed = Length(lastVelocity);
    PlayBackupBeep(speed);
    if (IsServer()) ServerSkid(speed);
    Whirr(speed);
    WatchForCrash(speed);
    TurnWheels();
}

// True once the segway has caught up with its rider after mounting. Until then it moves by the
// ease and not by riding, so skids, motor, beeper and crashes wait for it.
bool SegwayInteractable::IsEaseFinished() const {
    return std::abs(lerpProgress - 1) < 1e-5f;
}

void SegwayInteractable::FollowRider() {
    if (!riderPlayer || !riderPlayer->polarTransform) return;
    SceneObject& polar = *riderPlayer->polarTransform;
    // Set first, so that the target pose read below already contains the offset.
    if (polarTransformLocalOffset) polar.SetLocalPosition(polarTransformLocalOffset->LocalPosition());
    // Only the heading is taken, so the segway stays level when the rider looks up or down. Facing
    // along +Z gives a yaw of 0, and along +X one of 90 degrees.
    const Vec3 forward = Flat(polar.Forward());
    const Pose target{polar.Position(), Euler(0, std::atan2(forward.x, forward.z) * RadToDeg, 0)};
    // The first frame after a change of rider. The ease lasts as long as the slower of sliding and
    // turning, up to the cap: if 1 m takes 0.2 s and 90 degrees take 0.5 s, it lasts 0.5 s.
    if (std::abs(lerpDuration) < 1e-6f) {
        lerpStartPosition = Object().Position();
        lerpStartRotation = Object().Rotation();
        const float distance = Distance(lerpStartPosition, target.position);
        const float degrees = Angle(lerpStartRotation, target.rotation);
        lerpDuration = std::min(std::max(distance / LinearSpeed, degrees / AngularSpeed), MaxLerpDuration);
    }
    if (lerpDuration > 0.01f) {
        lerpProgress = Clamp01(lerpProgress + Time::Delta() / lerpDuration);
        // The target is where the rider is now, not where it mounted, so the ease ends on a moving
        // rider without a jump.
        const float t = SmoothStep(lerpProgress);
        if (!IsEaseFinished() || ShouldUpdateTransform())
            Object().SetPose(
                {Lerp(lerpStartPosition, target.position, t), Slerp(lerpStartRotation, target.rotation, t)});
    } else {
        // A segway already in place skips the ease. As progress stays at 1, a longer duration
        // worked out in a later frame still puts it straight on the target.
        lerpProgress = 1;
        if (ShouldUpdateTransform()) Object().SetPose(target);
    }
}

void SegwayInteractable::MeasureMotion() {
    const Vec3 position = Object().Position();
    const Quat rotation = Object().Rotation();
    lastVelocity = (position - lastPosition) / Time::Delta();
    // This is the frame's turn about the world's axes, in radians a second, so its y part is the
    // yaw rate that the camera roll uses.
    lastAngularVelocity = RotationVector(rotation * Inverse(lastRotation)) / Time::Delta();
    lastPosition = position;
    lastRotation = rotation;
}

void SegwayInteractable::PlayBackupBeep(float speed) {
    // Sounds only when moving backwards at more than 0.5 and faster than 5 overall, so a slow step
    // back stays silent.
    if (Dot(Object().Forward(), lastVelocity) >= -0.5f || speed <= 5 || !rider || !IsEaseFinished() || !backupBeepSfx)
        return;
    backupBeepSfx->pitch = backupBeepPitchRange.Lerp(backupBeepPitchSpeedRange.InverseLerp(speed));
    // The square root lifts the quiet end: a quarter of the way up the speed range gives half the
    // volume.
    const float loudness = std::sqrt(backupBeepVolumeSpeedRange.InverseLerp(speed));
    backupBeepSfx->volume = Lerp(backupBeepSfx->volume, loudness, Ease(backupBeepVolumeLerpTime));
    if (!backupBeepSfx->IsPlaying()) backupBeepSfx->Play();
}

void SegwayInteractable::ServerSkid(float speed) {
    if (!rider || !IsEaseFinished()) return;
    if (Length(lastAngularVelocity) * RadToDeg <= SkidAngularSpeedThresholdDeg) return;
    if (Time::Now() - lastSkidTime <= SkidCooldownSeconds) return;
    // Set before the speed is looked at, so a turn too slow to be heard starts the cooldown too.
    lastSkidTime = Time::Now();
    if (speed > skidVolumeSpeedRange.min) RpcPlaySkidSfx(std::sqrt(skidVolumeSpeedRange.InverseLerp(speed)));
}

void SegwayInteractable::Whirr(float speed) {
    if (!whirrSfx) return;
    // The motor starts with whichever of the two ranges begins at the lower speed.
    const float least = std::min(whirrPitchSpeedRange.min, whirrVolumeSpeedRange.min);
    if (rider && IsEaseFinished() && speed > least) {
        whirrSfx->pitch = Lerp(whirrSfx->pitch, whirrPitchRange.Lerp(whirrPitchSpeedRange.InverseLerp(speed)),
                               Ease(whirrPitchLerpTime));
        whirrSfx->volume =
            Lerp(whirrSfx->volume, std::sqrt(whirrVolumeSpeedRange.InverseLerp(speed)), Ease(whirrVolumeLerpTime));
        if (!whirrSfx->IsPlaying()) whirrSfx->Play();
        // Kept as the point from which the winding down below begins.
        lastRidingWhirrPitch = whirrSfx->pitch;
        lastRidingWhirrVolume = whirrSfx->volume;
        whirrDownTimer = 0;
        return;
    }
    if (!whirrSfx->IsPlaying()) return;
    // Once the ride ends or slows, the motor fades over whirrDownTime: halfway through, a last
    // volume of 0.8 has come down to 0.4. A time of 0 stops it in this same frame.
    const float wound = whirrDownTime > 0 ? whirrDownTimer / whirrDownTime : 1;
    whirrSfx->pitch = Lerp(lastRidingWhirrPitch, whirrPitchRange.min, Clamp01(wound));
    whirrSfx->volume = Lerp(lastRidingWhirrVolume, 0, Clamp01(wound));
    whirrDownTimer += Time::Delta();
    if (wound >= 1) whirrSfx->Stop();
}

void SegwayInteractable::WatchForCrash(float speed) {
    if (!rider) {
        lastSpeed = smoothedSpeed = 0;
        smoothedVelocity = {};
        return;
    }
    // The value from before this frame, needed below because the stop itself already lowers the
    // new one.
    const float previousLastSpeed = lastSpeed;
    const Vec3 previous = smoothedVelocity;
    smoothedVelocity = Lerp(smoothedVelocity, lastVelocity, Ease(LocalAccelSmoothingSeconds));
    smoothedSpeed = Length(smoothedVelocity);
    float deceleration = 0;
    if (SqrLength(previous) > std::numeric_limits<float>::min()) {
        // Only the loss along the earlier direction counts, and speeding up gives 0. Falling from
        // 10 to 7 in 0.02 s is a deceleration of 150. Shorter frames are counted as 0.02 s, so
        // that small jitter at a high frame rate does not read as a crash.
        const Vec3 acceleration = (smoothedVelocity - previous) / std::max(Time::Delta(), 0.02f);
        const Vec3 direction = Length(previous) > 1e-5f ? Normalized(previous) : Vec3();
        deceleration = std::max(0.f, -Dot(acceleration, direction));
    }
    lastSpeed = smoothedSpeed;
    // The smoothed speed is kept on every peer, as DeltaIsBroken flings the pieces with it, but
    // only the rider's own peer judges a crash.
    if (!localController) return;
    // A stop within one frame can leave both present speeds under the threshold, so the speed
    // before it counts as well.
    const bool fast =
        std::max(speed, smoothedSpeed) > LocalSpeedCrashThreshold || previousLastSpeed > LocalSpeedCrashThreshold;
    // The grace time and the finished ease keep the jolt of mounting from throwing the rider off.
    if (deceleration > LocalAccelThreshold && Time::Now() - mountTime > LocalAccelGraceSeconds && fast &&
        IsEaseFinished()) {
        // At the speed it hit with: the smoothing has already taken in a share of the stop, the larger the slower the
        // frames, and at twenty frames a second a crash at the top speed would read as one well below the breaking one.
        CmdDismount(rider, true, Normalized(lastVelocity) * std::max(smoothedSpeed, previousLastSpeed));
        return;
    }
    if (TovCamera* camera = TovCamera::Instance()) {
        const float yawRate = lastAngularVelocity.y * RadToDeg;
        // Speed and yaw rate each count up to 1: half the top speed in a turn at or beyond the
        // full rate gives half of maximumCameraDutch.
        const float roll = maximumCameraDutch * std::min(speed / TopSpeed, 1.f) *
                           Clamp01(std::abs(yawRate) / angularVelocityDegreesPerSecondForMaxDutch);
        camera->SetDutch(yawRate >= 0 ? -roll : roll);
    }
}

void SegwayInteractable::TurnWheels() {
    if (!rider) return;
    // The distance rolled as a share of the circumference: 1.32 m forward is about 180 degrees,
    // and backing up turns the wheels the other way.
    const float degrees = Dot(Object().Forward(), lastVelocity) * Time::Delta() / WheelCircumference * 360;
    for (SceneObject* wheel : {leftWheelTransform.Get(), rightWheelTransform.Get()})
        if (wheel) wheel->SetLocalRotation(wheel->LocalRotation() * Euler(0, 0, degrees));
}

void SegwayInteractable::OnRiderHit(const ControllerHit& hit) {
    if (!hit.collider) return;
    const Vec3 velocity = RiderVelocity();
    if (Length(velocity) < LocalMowDownPersonSpeedThreshold) return;
    // The collider may belong to a limb, while the ragdoll manager is looked for on the root.
    SceneObject& struck = hit.collider->Object().Root();
    // Somebody already down is passed over, so that pushing on against the body sends no further
    // commands.
    if (auto* traveller = struck.Get<NpcRagdollManager>(); traveller && !traveller->isRagdolled) {
        CmdRamTraveller(traveller, velocity);
        return;
    }
    if (auto* body = struck.Get<PlayerRagdollManager>(); body && !body->IsRagdollActive())
        CmdRamPlayer(body, GetRagdollSecondsFromSpeed(Length(velocity), IsOfficer(struck)), velocity);
}

// The host's copies of the segway and of the one it hit lag the rider's own: at top speed they may be metres behind.
bool SegwayInteractable::IsWithinRamReach(const SceneObject& body) const {
    // RamReach plus what the segway covers at top speed during the lag: 10 metres a second over
    // 0.3 s would add 3 m.
    const float reach = RamReach + TopSpeed * RamLagSeconds;
    return Distance(body.Position(), Object().Position()) <= reach;
}

void SegwayInteractable::ServerRamPlayer(Connection& sender, NetRef<PlayerRagdollManager> victim, float seconds,
                                         Vec3 extraVelocity) {
    if (!rider || !rider->IsOwnedBy(sender) || !victim || victim.Get() == rider->PlayerRagdoll()) return;
    if (victim->IsRagdollActive() || !IsWithinRamReach(victim->Object())) return;
    // Both values come from the rider's peer, so the host caps them at the longest time and the
    // highest speed that riding can give.
    victim->ServerBeginRagdoll({}, Clamp(seconds, 0, ragdollSecondsRange.max), ClampLength(extraVelocity, TopSpeed));
}

void SegwayInteractable::ServerRamTraveller(Connection& sender, NetRef<NpcRagdollManager> traveller,
                                            Vec3 extraVelocity) {
    if (!rider || !rider->IsOwnedBy(sender) || !traveller || traveller->isRagdolled) return;
    if (!IsWithinRamReach(traveller->Object())) return;
    traveller->ServerBeginRagdoll({}, ClampLength(extraVelocity, TopSpeed));
}

void SegwayInteractable::ServerDismountFrom(Connection& sender, NetRef<PlayerInteractor> expectedRider, bool eject,
                                            Vec3 velocity) {
    if (expectedRider && expectedRider->IsOwnedBy(sender))
        ServerDismount(expectedRider, eject, ClampLength(velocity, TopSpeed));
}

void SegwayInteractable::ServerBeep(Connection& sender) {
    // Each peer that knows the rider listens to its beep input, so only the owner's command is
    // taken.
    if (rider && rider->IsOwnedBy(sender)) RpcBeep();
}

void SegwayInteractable::ServerDismount(PlayerInteractor* expectedRider, bool eject, Vec3 velocity) {
    if (!RequireServer()) return;
    // Several commands may be sent for one ride, say for a jump and a crash. A later one finds
    // rider cleared, or somebody else mounted, and must not throw that person off.
    if (!expectedRider || expectedRider != rider.Get()) return;
    PlayerRagdollManager* body = expectedRider->PlayerRagdoll();
    if (eject && body) {
        const float speed = Length(velocity);
        const Vec3 forward = Object().Forward(), up = Object().Up();
        // A third of the way from forward to up. With the halving below, a speed of 10 throws the
        // body at about 3.3 forward and 1.7 up.
        const Vec3 direction = forward + (up - forward) * 0.333f;
        // Should this raise the ragdoll event at once, the handler from TakeRider calls this
        // method again with eject false and clears rider; the outer call then goes on with its own
        // values.
        body->ServerBeginRagdoll({}, GetRagdollSecondsFromSpeed(speed, IsOfficer(expectedRider->Object())),
                                 direction * speed * 0.5f);
        RpcCrash();
        rider = nullptr;
        if (speed > CrashSpeedToBreakSegway) {
            // As rider is null by now, the ServerDismount in DeltaIsBroken returns without doing
            // anything.
            isBroken = true;
        } else if (!isBroken && rb) {
            // Below the breaking speed the segway stays whole and rolls on by itself with the
            // speed of the crash.
            rb->SetKinematic(false);
            rb->SetVelocity(velocity);
        }
    } else {
        // Getting off without an ejection only clears rider; the velocity plays no part.
        rider = nullptr;
    }
    Start(CoHoldHeight());
}

// Holds the height for a moment after a dismount, so that the segway does not hop or drop as
// physics takes over.
Routine SegwayInteractable::CoHoldHeight() {
    if (!rb) co_return;
    rb->constraints = AxisLocks::PositionY;
    co_await Seconds(DismountYConstraintSeconds);
    // Tested again because the body may be gone after the wait: DeltaIsBroken destroys it.
    if (rb) rb->constraints = AxisLocks::None;
}

void SegwayInteractable::DeltaIsBroken(bool, bool now) {
    if (!now) return;
    if (IsServer()) {
        ServerDismount(rider, false, lastVelocity);
        if (impactSfx) impactSfx->isDisabled = true;
        After(WreckSeconds, [this] { DestroySegway(); });
    }
    // The segway stops being one body here; each piece gets its own below.
    if (rb) rb->DestroyComponent();
    // They were off on the rider's own peer during the ride, and the pieces need them.
    SetCollidersEnabled(true);
    const int layer = Tov::GetLayerIndex(brokenLayer);
    const Vec3 flung = Length(lastVelocity) > 1e-5f ? Normalized(lastVelocity) * smoothedSpeed : Vec3();
    for (MeshRenderer* renderer : segwayMrs) {
        if (!renderer) continue;
        SceneObject& piece = renderer->Object();
        // Detached, so that each piece moves by itself and is not destroyed along with the segway.
        piece.SetParent(nullptr, true);
        piece.SetLayerRecursively(layer);
        if (!piece.Get<Collider>()) {
            // A piece without a collider gets a box round its mesh, or a small one when it has no
            // mesh, so that it does not fall through the floor.
            const Bounds bounds =
                renderer->GetMesh() ? renderer->GetMesh()->LocalBounds() : Bounds{Vec3(-0.1f), Vec3(0.1f)};
            piece.Add<BoxCollider>(bounds.Size(), bounds.Center());
        }
        auto& body = piece.Add<Rigidbody>(
            BodySettings{.mass = PieceMass, .interpolate = true, .collisionDetection = CollisionDetection::Continuous});
        body.SetVelocity(flung);
        fragments.emplace_back(body);
        auto& effects = piece.Add<SegwayEffects>();
        effects.segwayEffectsVelocityRange = segwayEffectsVelocityRange;
        effects.collisionSfxTemplate = segwayPieceSfxTemplate;
        // The pieces go with the segway.
        piece.DestroyAfter(WreckSeconds + 1);
    }
    // The blast can be applied only now that fragments is filled, and the exchange empties it so
    // that it pushes once.
    if (const std::optional<Blast> blast = std::exchange(pendingBlast, std::nullopt))
        ApplyExplosionForce(blast->position, blast->radius, blast->force, blast->upwardsModifier);
}

void SegwayInteractable::DestroySegway() {
    if (RequireServer()) Network::Destroy(Object());
}

void SegwayInteractable::ServerOnExplosion(Vec3 position, float radius, float force, float upwardsModifier) {
    for (SegwayInteractable* segway : SegwayInteractables()) {
        // The segway's own explodeRadius decides whether it is caught; the blast's radius only
        // shapes the push on the pieces.
        if (Distance(segway->Object().Position(), position) > segway->explodeRadius) continue;
        // One already broken is not broken again, but its pieces are still pushed.
        if (!segway->isBroken) segway->isBroken = true;
        segway->RpcExplosionForce(position, radius, force, upwardsModifier);
    }
}

// A host frame's calls arrive before its variables, so a client may hear of the blast before its copy has broken:
// the blast then waits for the pieces.
void SegwayInteractable::ApplyExplosionForce(Vec3 position, float radius, float force, float upwardsModifier) {
    if (!isBroken) {
        pendingBlast = Blast{position, radius, force, upwardsModifier};
        return;
    }
    for (Rigidbody* piece : fragments)
        if (piece) piece->AddExplosionForce(force, position, radius, upwardsModifier);
}

void SegwayInteractable::Beep() {
    const bool firstIsOne = Random::Value() < 0.5f;
    AudioSource* first = firstIsOne ? beepOneSfx.Get() : beepTwoSfx.Get();
    AudioSource* second = firstIsOne ? beepTwoSfx.Get() : beepOneSfx.Get();
    // The horn drawn at random goes first; if it is still sounding the other one is used, and with
    // both busy the beep is dropped.
    AudioSource* horn = first && !first->IsPlaying() ? first : second && !second->IsPlaying() ? second : nullptr;
    if (!horn) return;
    horn->pitch = Random::Range(0.9f, 1.1f);
    horn->Play();
}

void SegwayInteractable::Crash() {
    if (!crashSfx) return;
    crashSfx->volume = 1;
    crashSfx->PlayOneShot(crashSfx->clip);
}

void SegwayInteractable::PlaySkidSfx(float volume) {
    if (!skidSfx) return;
    skidSfx->pitch = Random::Range(0.8f, 1.2f);
    TovAudio::PlayOneShot(*skidSfx, volume);
}

void SegwayEffects::OnCollisionEnter(const Collision& collision) {
    if (!collisionSfxTemplate) return;
    // With a range of 1 to 5, an impact at 3 plays at half volume, and one at 1 or less is silent.
    const float volume = Clamp01(segwayEffectsVelocityRange.InverseLerp(Length(collision.relativeVelocity)));
    InstancedAudio::Create(*collisionSfxTemplate, Object().Position(), volume);
}

} // namespace Roviraz
