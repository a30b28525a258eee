#pragma once

#include "engine/core/singleton.hpp"
#include "engine/physics/layer_mask.hpp"
#include "helpers/tov_instant.hpp"
#include "helpers/tov_range.hpp"
#include "replication/replicated.hpp"

namespace Roviraz {

class CapsuleCollider;
class PlayerModeManager;
class TovPlayerController;
class TovPlayerFeetAudio;
struct InputValue;

/// The heart of a player object. It hands the controls to the owner, and tells the other peers of its steps, jumps and
/// landings. `Instances()` holds every player that has started on this client.
class TovPlayer final : public NetComponent, public Registry<TovPlayer> {
public:
    /// After the controller has moved.
    static constexpr int ExecutionOrder = 110;

    /// These two fire on every peer, once.
    Event<> onSharedJump;
    Event<> onGroundedAnimation;
    /// Only for the local player.
    Event<bool> OnBeepInputChanged;

    /// Each star in body storage slows the steps by this much, down to the least multiplier.
    float speedPenaltyPerStar = 0.05f;
    float minSpeedMultiplier = 0.4f;
    /// The one layer of other players' capsules.
    LayerMask remotePlayerLayerMask;
    Ref<SceneObject> polarTransform;
    Ref<CapsuleCollider> capsuleCollider;
    Ref<TovPlayerController> controller;
    Ref<TovPlayerFeetAudio> feetAudio;
    /// Seconds for a step at the nominal speed, and between two of the steps that setting off makes at once.
    float walkPeriod = 0.5f;
    float runPeriod = 0.3f;
    float immediateNoiseCooldown = 0.25f;
    bool landCameraShakeEnabled = true;
    TovRangeFloat landCameraShakeImpactSpeedRange{7, 49};
    TovRangeFloat landCameraShakeAmplitudeRange{0.5f, 2.5f};

    /// How far through its present step the player is; 0 while not moving on the ground.
    Synced<float> footstepsProgress{this, 0, {}, WrittenBy::Owner};

    Command<> CmdWalk{this, "CmdWalk", &TovPlayer::ServerWalk};
    Command<> CmdRun{this, "CmdRun", &TovPlayer::ServerRun};
    Command<Quat> CmdJump{this, "CmdJump", &TovPlayer::ServerJump};
    /// (speed, jumpedThisFrame)
    Command<float, bool> CmdLand{this, "CmdLand", &TovPlayer::ServerLand};
    Broadcast<> RpcWalk{this, "RpcWalk", &TovPlayer::SharedStep, To::AllButOwner};
    Broadcast<> RpcRun{this, "RpcRun", &TovPlayer::SharedStep, To::AllButOwner};
    Broadcast<Quat> RpcJump{this, "RpcJump", &TovPlayer::SharedJump, To::AllButOwner};
    Broadcast<float, bool> RpcLand{this, "RpcLand", &TovPlayer::SharedLand, To::AllButOwner};
    /// (vector, force, seconds, squashAndStretch): pushes the player, on its owner's peer.
    Targeted<Vec3, float, float, bool> TargetKnockback{this, "TargetKnockback", &TovPlayer::LocalKnockback};

    PlayerModeManager* ModeManager() const;

private:
    void OnCreate() override;
    void OnStartClient() override;
    void OnStopClient() override;
    void OnStartLocalPlayer() override;
    void OnStopLocalPlayer() override;
    void OnUpdate() override;

    void OnBeep(InputValue value);
    float StepRate() const;
    void Jump();
    void Land(float fallHeight, float impactSpeed, bool jumpedThisFrame);
    void LocalKnockback(Vec3 vector, float force, float seconds, bool squashAndStretch);

    void ServerWalk() { RpcWalk(); }
    void ServerRun() { RpcRun(); }
    void ServerJump(Quat rotation);
    void ServerLand(float speed, bool jumpedThisFrame) { RpcLand(speed, jumpedThisFrame); }
    /// Nothing to do: a step is heard when the body's animation puts a foot down.
    void SharedStep() {}
    void SharedJump(Quat rotation);
    void SharedLand(float impactSpeed, bool jumpedThisFrame);

    float localTimer = 0;
    bool localWasMovingOnGroundLastFrame = false;
    TovInstant localLastImmediateNoiseInstant;
};

} // namespace Roviraz
