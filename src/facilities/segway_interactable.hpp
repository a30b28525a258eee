#pragma once

#include "engine/core/singleton.hpp"
#include "engine/physics/contact.hpp"
#include "engine/physics/layer_mask.hpp"
#include "helpers/tov_range.hpp"
#include "player/interaction/interactable.hpp"
#include <optional>

namespace Roviraz {

class AudioSource;
class ImpactSfx;
class MeshRenderer;
class NpcRagdollManager;
class PlayerInteractor;
class PlayerRagdollManager;
class PlayerRevealingActions;
class Rigidbody;
class Template;
class TovPlayer;
class TovPlayerController;
struct ControllerHit;

/// A rideable two-wheeler. The rider's own controller drives it, in its segway mode, and on every peer the segway sets
/// itself under the rider each frame. The rider's peer watches for crashes and for people run down; the host puts the
/// rider off, knocks them down and, fast enough, wrecks the segway, which falls apart on every peer and goes 30 s
/// later.
class SegwayInteractable final : public Interactable, public Registry<SegwayInteractable> {
public:
    /// After the rider's player and controller, so that the segway follows and measures where the rider is this frame:
    /// a frame behind, the motion measured is the last frame's over this frame's time, and a frame that takes longer
    /// than the one before reads as a crash.
    static constexpr int ExecutionOrder = 115;

    // The mount's ease toward the rider: metres and degrees a second, and its longest.
    static constexpr float LinearSpeed = 20;
    static constexpr float AngularSpeed = 720;
    static constexpr float MaxLerpDuration = 1;
    /// A deceleration, in m/s², above which the rider crashes; never this soon after mounting.
    static constexpr float LocalAccelThreshold = 42;
    static constexpr float LocalAccelGraceSeconds = 0.35f;
    static constexpr float LocalAccelSmoothingSeconds = 0.05f;
    /// A crash needs more speed than this, and wrecks the segway above the second.
    static constexpr float LocalSpeedCrashThreshold = 15;
    static constexpr float CrashSpeedToBreakSegway = 35;
    /// Somebody run into at this speed or more goes down.
    static constexpr float LocalMowDownPersonSpeedThreshold = 20;
    static constexpr float SkidCooldownSeconds = 0.4f;
    static constexpr float SkidAngularSpeedThresholdDeg = 360;
    static constexpr float DismountYConstraintSeconds = 0.25f;
    static constexpr float whirrPitchLerpTime = 0.4f, whirrVolumeLerpTime = 0.4f, backupBeepVolumeLerpTime = 0.4f;
    /// The top speed of a segway, to which every speed from a client is held.
    static constexpr float TopSpeed = 45;
    /// How far the host's copy of a rammed body may be from the segway, for the host's lag.
    static constexpr float RamReach = 3;
    static constexpr float RamLagSeconds = 0.15f;

    /// Degrees of camera roll at the most, and the turn rate that gives it.
    float maximumCameraDutch = 10;
    float angularVelocityDegreesPerSecondForMaxDutch = 1280;
    Ref<AudioSource> beepOneSfx, beepTwoSfx;
    /// A blast this close wrecks it.
    float explodeRadius = 5;
    /// The one layer of the pieces.
    LayerMask brokenLayer;
    std::vector<Ref<MeshRenderer>> segwayMrs;
    const Template* segwayPieceSfxTemplate = nullptr;
    TovRangeFloat segwayEffectsVelocityRange{1, 10};
    TovRangeFloat skidVolumeSpeedRange;
    TovRangeFloat whirrPitchRange;
    TovRangeFloat whirrVolumeSpeedRange, whirrPitchSpeedRange;
    float whirrDownTime = 1;
    TovRangeFloat backupBeepPitchRange;
    TovRangeFloat backupBeepPitchSpeedRange, backupBeepVolumeSpeedRange;
    /// Where the rider stands on the deck, as the local position of its yaw transform.
    Ref<SceneObject> polarTransformLocalOffset;
    Ref<AudioSource> backupBeepSfx, crashSfx, whirrSfx, skidSfx;
    /// Seconds down, from slow to fast.
    TovRangeFloat ragdollSecondsRange{2, 10};
    Ref<SceneObject> leftWheelTransform, rightWheelTransform;

    SyncedRef<PlayerInteractor> rider{this, &SegwayInteractable::DeltaRider};
    Synced<bool> isBroken{this, false, &SegwayInteractable::DeltaIsBroken};

    /// (expectedRider, eject, velocity)
    Command<NetRef<PlayerInteractor>, bool, Vec3> CmdDismount{this, "CmdDismount",
                                                              &SegwayInteractable::ServerDismountFrom, From::Anyone};
    Command<> CmdBeep{this, "CmdBeep", &SegwayInteractable::ServerBeep, From::Anyone};
    /// The rider ran somebody down: (victim, ragdollSeconds, extraVelocity) and (traveller, extraVelocity).
    Command<NetRef<PlayerRagdollManager>, float, Vec3> CmdRamPlayer{this, "CmdRamPlayer",
                                                                    &SegwayInteractable::ServerRamPlayer, From::Anyone};
    Command<NetRef<NpcRagdollManager>, Vec3> CmdRamTraveller{this, "CmdRamTraveller",
                                                             &SegwayInteractable::ServerRamTraveller, From::Anyone};
    Broadcast<> RpcBeep{this, "RpcBeep", &SegwayInteractable::Beep};
    Broadcast<> RpcCrash{this, "RpcCrash", &SegwayInteractable::Crash};
    Broadcast<float> RpcPlaySkidSfx{this, "RpcPlaySkidSfx", &SegwayInteractable::PlaySkidSfx};
    /// (position, radius, force, upwardsModifier)
    Broadcast<Vec3, float, float, float> RpcExplosionForce{this, "RpcExplosionForce",
                                                           &SegwayInteractable::ApplyExplosionForce};

    /// Those started on this client.
    static const RefList<SegwayInteractable>& SegwayInteractables() { return Instances(); }

    bool CanInteract(Interactor& interactor) override;
    void ServerInteract(Interactor& interactor) override;
    void ServerDismount(PlayerInteractor* expectedRider, bool eject, Vec3 velocity);
    /// `ragdollSecondsRange` at the speed's share of 45 m/s, halved for an officer.
    float GetRagdollSecondsFromSpeed(float speed, bool isAgent) const;
    bool ShouldUpdateTransform() const { return !isBroken; }
    void DestroySegway();
    /// Wrecks every segway near enough to the blast, and throws its pieces.
    static void ServerOnExplosion(Vec3 position, float radius, float force, float upwardsModifier);

    Vec3 MeasuredVelocity() const { return lastVelocity; }
    const std::vector<Ref<Rigidbody>>& Fragments() const { return fragments; }

private:
    void OnCreate() override;
    void OnStartServer() override;
    void OnStartClient() override;
    void OnStopClient() override;
    void OnUpdate() override;

    void DeltaRider(NetRef<PlayerInteractor> before, NetRef<PlayerInteractor> now);
    void RiderChanged(PlayerInteractor* before, PlayerInteractor* now);
    void LetGoOfRider(PlayerInteractor& old);
    void TakeRider(PlayerInteractor& now);
    void DeltaIsBroken(bool before, bool now);
    void ServerDismountFrom(Connection& sender, NetRef<PlayerInteractor> expectedRider, bool eject, Vec3 velocity);
    void ServerBeep(Connection& sender);
    void ServerRamPlayer(Connection& sender, NetRef<PlayerRagdollManager> victim, float seconds, Vec3 extraVelocity);
    void ServerRamTraveller(Connection& sender, NetRef<NpcRagdollManager> traveller, Vec3 extraVelocity);
    bool IsWithinRamReach(const SceneObject& body) const;
    Routine CoHoldHeight();

    void FollowRider();
    bool IsEaseFinished() const;
    void MeasureMotion();
    void PlayBackupBeep(float speed);
    void ServerSkid(float speed);
    void Whirr(float speed);
    void WatchForCrash(float speed);
    void TurnWheels();
    void OnRiderHit(const ControllerHit& hit);
    Vec3 RiderVelocity() const;
    void SetCollidersEnabled(bool enabled);
    void Beep();
    void Crash();
    void PlaySkidSfx(float volume);
    void ApplyExplosionForce(Vec3 position, float radius, float force, float upwardsModifier);

    Ref<TovPlayer> riderPlayer;
    Ref<PlayerRevealingActions> revealingActions;
    Ref<Rigidbody> rb;
    Ref<ImpactSfx> impactSfx;
    /// The controller of this peer's own player, while it rides.
    Ref<TovPlayerController> localController;
    float lerpDuration = 0;
    Vec3 lerpStartPosition;
    Quat lerpStartRotation;
    float lerpProgress = 0;
    Vec3 lastPosition;
    Quat lastRotation;
    Vec3 lastVelocity;
    Vec3 lastAngularVelocity;
    float lastSpeed = 0, smoothedSpeed = 0;
    Vec3 smoothedVelocity;
    double mountTime = 0;
    float lastRidingWhirrPitch = 0, lastRidingWhirrVolume = 0;
    float whirrDownTimer = 0;
    double lastSkidTime = -Infinity;
    std::vector<Ref<Rigidbody>> fragments;
    struct Blast {
        Vec3 position;
        float radius, force, upwardsModifier;
    };
    std::optional<Blast> pendingBlast;
};

/// The clatter of a wrecked segway's piece when it lands or is knocked.
class SegwayEffects final : public Component, public ContactListener {
public:
    TovRangeFloat segwayEffectsVelocityRange;
    const Template* collisionSfxTemplate = nullptr;

private:
    void OnCollisionEnter(const Collision& collision) override;
};

} // namespace Roviraz
