#pragma once

#include "engine/core/singleton.hpp"
#include "helpers/tov_instant.hpp"
#include "npc/dog/biter.hpp"
#include "replication/replicated.hpp"

namespace Roviraz {

class AnimationRig;
class Animator;
class AudioSource;
class BitePoliceDogMode;
class NpcRagdollManager;
class Picture;
class PlayerModeManager;
class PlayerRagdollManager;
class RagdollHandler;
struct ControllerHit;
struct InputValue;

/// An officer's dive, which knocks down and picks up whoever it touches, and the grab of a body that is down already.
/// The owner finds the target; the host checks it and does the holding, through the player's bite component.
class PlayerTackle final : public NetComponent, public IBiter, public LocalPlayerSingleton<PlayerTackle> {
public:
    /// Before anybody else draws on the HUD bar that this blanks on every frame.
    static constexpr int ExecutionOrder = -10;

    /// Seconds after a dive, after a hold and after being knocked down.
    float tackleCooldown = 1;
    /// The dive's push: seconds, metres a second at first, and its tilt from 0 (flat) to 1 (straight up).
    float knockbackDuration = 0.2f;
    float knockbackImpulse = 64;
    float knockbackUpwardFactor = 0.2f;
    float tackleDurationSeconds = 0.8f;
    float rollSoundEffectDelaySeconds = 0.5f;
    /// Both get the bool "isDiving".
    Ref<Animator> diveAnim, diveModelAnim;
    /// Holds the arms out while carrying.
    Ref<AnimationRig> tackleRig;
    Ref<AudioSource> DashSource, rollSfx, dropBodySfx, tackleSuccessSfx;
    std::string logMessageAttackVerb = "tackled";
    std::string logMessageAttack2Verb = "grabbed";
    float tackleBarMinAlpha = 0.2f;
    float tackleBarMaxAlpha = 0.9f;
    /// Radians a second.
    float tackleBarFlashSpeed = 10;

    /// (target, velocity, isGrab) and (target, velocity). The host does not trust the velocity, and uses none.
    Command<NetRef<PlayerRagdollManager>, Vec3, bool> CmdTacklePlayer{this, "CmdTacklePlayer",
                                                                      &PlayerTackle::ServerTacklePlayer};
    Command<NetRef<NpcRagdollManager>, Vec3> CmdTackleNpc{this, "CmdTackleNpc", &PlayerTackle::ServerTackleNpc};
    Command<> CmdReleaseBite{this, "CmdReleaseBite", &PlayerTackle::ServerReleaseBite};
    Command<bool> CmdSetIsDiving{this, "CmdSetIsDiving", &PlayerTackle::ServerSetIsDiving};
    Broadcast<bool> RpcSetIsDiving{this, "RpcSetIsDiving", &PlayerTackle::SetIsDiving, To::AllButOwner};

    bool IsAgent() const;
    bool IsHoldingSomeoneSynced() const;
    bool CanTackle() const;
    /// Whether the local player may try to grab that body now.
    bool CanOverrideTackle(const PlayerRagdollManager* targetPrm) const;

    bool LocalTryTacklePlayer(PlayerRagdollManager* targetPrm);
    void LocalDropBody();

    uint32_t NetId() const override { return NetComponent::NetId(); }
    GrabJoint* GetBiteJoint() const override;
    void ServerReleaseBite() override;

private:
    enum class Sound { Dive, Roll, Tackle, Drop };

    Command<Sound> CmdPlaySfx{this, "CmdPlaySfx", &PlayerTackle::ServerPlaySfx};
    Broadcast<Sound> RpcPlaySfx{this, "RpcPlaySfx", &PlayerTackle::PlaySfx, To::AllButOwner};

    void OnCreate() override;
    void OnStartLocalPlayer() override;
    void OnStopLocalPlayer() override;
    void OnUpdate() override;
    /// Another's tackle has work only while its player is down on the host or its arms' weight is on the way.
    bool MayRest() const;

    void OnCrouch(InputValue value);
    Routine CoTackle();
    Vec3 GetVector(float upwardT) const;
    void OnControllerColliderHit(const ControllerHit& hit);
    void LocalSetIsDiving(bool value);
    void SetIsDiving(bool value);
    void SharedSfx(Sound sound);
    void PlaySfx(Sound sound);
    void LocalWatchCooldowns();
    void LocalUpdateTackleBar();
    void BlankTackleBar();
    void ClientCarryBody();

    bool ServerMayAttack() const;
    void ServerTacklePlayer(Connection& sender, NetRef<PlayerRagdollManager> targetPrm, Vec3 velocity, bool isGrab);
    void ServerTackleNpc(Connection& sender, NetRef<NpcRagdollManager> targetNpc, Vec3 velocity);
    void ServerLogAttack(const PlayerRagdollManager& victim, const std::string& verb);
    void ServerSetIsDiving(bool value) { RpcSetIsDiving(value); }
    void ServerPlaySfx(Sound sound) { RpcPlaySfx(sound); }

    Ref<PlayerModeManager> pmm;
    Ref<PlayerRagdollManager> prm;
    Ref<BitePoliceDogMode> biteMode;
    Ref<Picture> tackleBarImage;
    /// The body that this client simulates while it carries it.
    Ref<RagdollHandler> targetRagdollHandler;
    /// When the last dive ended, the last hold ended, and the player last went down.
    TovInstant tackleInstant, grabInstant, ragdolledInstant;
    bool localIsTackling = false;
    bool alreadyTackledThisTackle = false;
    bool wasLocalRagdolled = false;
    bool wasHoldingLastFrame = false;
    bool wasShowingRechargeBar = false;
};

} // namespace Roviraz
