#pragma once

#include "engine/physics/contact.hpp"
#include "player/interaction/left_right_interactable.hpp"
#include "replication/replicated.hpp"

namespace Roviraz {

class FpvDynamics;
class Rigidbody;
class GrenadierBase;
class TovPlayer;
class TovPlayerController;

/// A kamikaze drone. Its holder launches it with a left click: it leaves the hand, the pilot's body stands still,
/// and the pilot flies it from its camera until it crashes hard enough, or the pilot is downed or gone, and then it
/// blows up like a stick of dynamite. The pilot's peer flies it when it owns it; the host decides the rest.
class FpvInteractable final : public LeftRightInteractable, public ContactListener {
public:
    /// After the players' own voices have been put at their mouths.
    static constexpr int ExecutionOrder = 600;

    /// Metres a second of impact above which it explodes, once this long after the launch.
    float kaboomSpeedThreshold = 4;
    float impactExplodeDelayAfterLaunchSeconds = 2;
    /// The move impulse of a physics step, and the speed above which it may only turn or slow the drone.
    float moveForceMultiplier = 1.5f;
    float maxSpeedBeforeNoForce = 20;
    /// Lift while jump is held, in multiples of gravity.
    float verticalAccelerationMultiplier = 1.5f;
    float maxLookPitchDegrees = 60;
    const Template* dynamitePrefab = nullptr;
    Ref<SceneObject> model;
    /// Active only on the pilot's peer.
    Ref<SceneObject> cameraGameObject;
    Ref<GrenadierBase> grenadierBase;

    Synced<bool> wasLaunched{this, false, &FpvInteractable::OnWasLaunchedChanged};
    Synced<bool> verticalAccelerationActive{this};
    SyncedRef<TovPlayer> flyer{this, &FpvInteractable::OnFlyerChanged};
    Synced<bool> exploded{this, false, &FpvInteractable::OnExplodedChanged};

    Command<> CmdLaunch{this, "CmdLaunch", &FpvInteractable::ServerLaunch, From::Anyone};
    Command<Vec3> CmdApplyForce{this, "CmdApplyForce", &FpvInteractable::ServerApplyForce, From::Anyone};
    Command<float, float> CmdApplyLookInput{this, "CmdApplyLookInput", &FpvInteractable::ServerApplyLookInput,
                                            From::Anyone};
    Command<bool> CmdSetVerticalAccelerationState{this, "CmdSetVerticalAccelerationState",
                                                  &FpvInteractable::ServerSetVerticalAcceleration, From::Anyone};
    /// (impact speed, point)
    Command<float, Vec3> CmdReportImpactExplosion{this, "CmdReportImpactExplosion",
                                                  &FpvInteractable::ServerReportImpact, From::Anyone};

    /// None before the launch and after the blast.
    TovPlayer* Flyer() const;

    bool CanLaunch(const Connection* sender) const;
    void ServerSetHostClientAuthority();
    void ServerSetFlightAuthority(Connection* owner);
    void ServerClearFlightAuthority();
    bool HasRemoteFlightAuthority() const;
    bool ShouldServerApplyVerticalAcceleration() const;
    void ServerApplyVerticalAcceleration();
    void ServerExplode();
    void ServerExplode(Vec3 point);
    void ServerDelayedDestroy();

    bool CanUseLocalAuthorityFlight() const;
    void ApplyLookInput(float yawDelta, float pitchDelta);
    void ApplyForce(Vec3 force);
    void ApplyVerticalAcceleration();
    bool CanExplodeFromImpactNow() const;
    /// The look that the drone has now, where the flight starts.
    void InitializeLookFromCurrentForward();

protected:
    void OnCreate() override;
    void OnStartServer() override;
    void OnStartClient() override;
    void OnLeftClick() override;

private:
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    void OnCollisionEnter(const Collision& collision) override;

    bool IsFlying() const { return wasLaunched && !exploded; }
    bool IsFlownFrom(const Connection& sender) const;
    bool IsLocalFlyer() const;
    Rigidbody* Body() const;
    void ServerLaunch(Connection& sender);
    void ServerApplyForce(Connection& sender, Vec3 force);
    void ServerApplyLookInput(Connection& sender, float yawDelta, float pitchDelta);
    void ServerSetVerticalAcceleration(Connection& sender, bool active);
    void ServerReportImpact(Connection& sender, float speed, Vec3 point);
    void ServerCheckPilot();
    void ServerTrackSpeed();
    void LocalFly();
    void OnImpact(float speed, Vec3 point);
    void SetLook(float yawDegrees, float pitchDegrees);
    void UpdateClientEphemeralRigidbodyState();
    void UpdateHostBody();
    void StartPiloting(TovPlayer& pilot);
    void StopPiloting();
    void OnWasLaunchedChanged(bool before, bool now);
    void OnFlyerChanged(NetRef<TovPlayer> before, NetRef<TovPlayer> now);
    void OnExplodedChanged(bool before, bool now);
    void OnLocalJumpInputChanged(bool pressed);
    void OnLocalMoveInputChanged(Vec2 input);
    void OnLocalLookChanged(float yawDelta, float pitchDelta);

    Ref<TovPlayerController> localPlayer;
    Vec2 localMoveInput;
    bool localIsJumpPressed = false;
    bool cachedLocalIsJumpPressed = false;
    double serverLaunchTime = -std::numeric_limits<double>::infinity();
    /// The fastest that the host has lately seen the drone go, and where it saw it last.
    float serverSeenSpeed = 0;
    Vec3 serverLastPosition;
    Ref<FpvDynamics> fpvDynamics;
    float lookYawDegrees = 0;
    float lookPitchDegrees = 0;
};

} // namespace Roviraz
