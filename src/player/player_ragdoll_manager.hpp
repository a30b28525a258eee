#pragma once

#include "engine/core/color.hpp"
#include "engine/core/singleton.hpp"
#include "helpers/tov_instant.hpp"
#include "player/ragdoll_handler.hpp"
#include "replication/replicated.hpp"

namespace Roviraz {

class AnimationRig;
class CapsuleCollider;
class OrbitalFollow;
class PlayerModeManager;
class PlayerRevealingActions;
class PlayerTeleporter;
class TovPlayerController;
struct InputValue;

/// Whether a player is standing, knocked down or hiding in a bag. The host decides; every peer shows the body, and the
/// owner gives up its controls and camera. What the owner does while down (struggling, giving up, staying down for an
/// arrest) is in player_ragdoll_manager_owner.cpp.
class PlayerRagdollManager final : public NetComponent,
                                   public RagdollOwner,
                                   public Registry<PlayerRagdollManager>,
                                   public LocalPlayerSingleton<PlayerRagdollManager> {
public:
    /// One of the player's two bodies.
    struct Rig {
        Ref<RagdollHandler> handler;
        Ref<SceneObject> hips;
        Ref<SceneObject> chest;
        /// Carries the view camera while the follow camera has the screen.
        Ref<SceneObject> cameraAnchor;
        /// Shown while the player cannot struggle.
        Ref<SceneObject> dizzyStarsGo;
    };

    /// After the controller, and before held items are put in the hands.
    static constexpr int ExecutionOrder = 120;
    static constexpr float arrestHeldRecoveryExtensionSeconds = 0.2f;
    /// A report of an arrest hold counts for this many seconds.
    static constexpr float isHoldingStickyness = 0.2f;
    static constexpr float giveUpSeconds = 0.5f;
    /// Metres. Stretched in a dive or a flip as in a seat: the waist is a metre above where the player turns and a
    /// tall body about two, and a fifth of that again is left spare.
    static constexpr float StandingHipsReach = 2.5f;

    /// Factors on the time spent down.
    float drunkMultiplier = 0.5f;
    float agentRagdollTimePercentage = 0.25f;
    Color giveUpBarColor = Colors::Red;
    Ref<CapsuleCollider> mainCollider;
    Rig smugglerRig;
    Rig agentRig;
    Ref<OrbitalFollow> ragdolledCamera;

    Synced<bool> isDrunk{this};
    Synced<bool> isRagdollActive{this, false, &PlayerRagdollManager::DeltaIsRagdollActive};
    Synced<bool> isHiding{this, false, &PlayerRagdollManager::DeltaIsHiding};
    /// In network time.
    Synced<double> recoveryTime{this};
    Synced<bool> isStrugglingBlocked{this, false, &PlayerRagdollManager::DeltaIsStrugglingBlocked};

    Event<bool> OnRagdollStateChanged;
    Event<bool> OnIsHidingStateChanged;

    /// (impulse, ragdollSeconds, extraVelocity): the player knocks itself down.
    Command<Vec3, float, Vec3> CmdBeginRagdoll{this, "CmdBeginRagdoll", &PlayerRagdollManager::ServerKnockSelfDown};
    Command<> CmdRecover{this, "CmdRecover", &PlayerRagdollManager::ServerRecover};
    /// (byAtLeastSeconds, isRecoveryExtensionBecauseOfArrestHold)
    Command<float, bool> CmdExtendRecoveryTimerByAtLeast{this, "CmdExtendRecoveryTimerByAtLeast",
                                                         &PlayerRagdollManager::ServerExtendForOwner};
    Command<> CmdRecoverImmediatelyIfShould{this, "CmdRecoverImmediatelyIfShould",
                                            &PlayerRagdollManager::ServerRecoverIfOnlyHeld};
    Command<float> CmdJumpedWhileRagdolled{this, "CmdJumpedWhileRagdolled", &PlayerRagdollManager::ServerStruggle};
    Command<NetRef<PlayerModeManager>, std::string> CmdGiveUp{this, "CmdGiveUp",
                                                              &PlayerRagdollManager::ServerAnnounceGiveUp};
    Command<NetRef<PlayerTeleporter>, std::string> CmdArrest{this, "CmdArrest",
                                                             &PlayerRagdollManager::ServerJailForGivingUp};
    /// (impulse, inheritedVelocity, ragdollAsAgent)
    Broadcast<Vec3, Vec3, bool> RpcBeginRagdoll{this, "RpcBeginRagdoll", &PlayerRagdollManager::BeginRagdoll};
    Broadcast<Vec3> RpcForwardRagdollCollision{this, "RpcForwardRagdollCollision",
                                               &PlayerRagdollManager::PlayCollision};

    bool IsRagdollActive() const { return isRagdollActive; }
    float TimeUntilRecovery() const;
    bool LocalIsGivingUpAndDebounced() const { return localIsGivingUp && localGiveUpTimer > 0; }
    RagdollHandler* GetCurrentRagdollHandler() const { return CurrentRig().handler; }
    SceneObject* GetCurrentHipsTransform() const { return CurrentRig().hips; }
    SceneObject* GetCurrentChestTransform() const { return CurrentRig().chest; }
    SceneObject* GetCurrentRagdollCameraTransform() const { return CurrentRig().cameraAnchor; }
    /// What the body turns under, where the player stands, or stood up from a fall until the root follows: the hips
    /// lie within `StandingHipsReach` of it while the player is up.
    SceneObject* GetStandingTransform() const;
    /// Where the player is: its hips while down, since the object itself stays where it fell.
    SceneObject& GetTargetTransform() const;
    PlayerModeManager* GetPlayerModeManager() const { return playerModeManager; }
    PlayerRevealingActions* GetPlayerRevealingActions() const;

    /// Knocks the player down, or hits the body again, which also stops a smuggler from struggling. Every bone takes
    /// the whole `impulse`.
    void ServerBeginRagdoll(Vec3 impulse, float ragdollSeconds, Vec3 extraVelocity = {}, bool instantStun = false,
                            bool isTase = false);
    void ServerExtendRecoveryTimerByAtLeast(float byAtLeastSeconds, bool becauseOfArrestHold);
    /// Stands the player up at once.
    void ServerRecover() { isRagdollActive = false; }
    void ServerForwardRagdollCollision(Vec3 point) override { RpcForwardRagdollCollision(point); }

private:
    struct PendingMove {
        Vec3 fellAt;
        TovInstant since;
    };

    static constexpr std::string_view GaveUpText = " gave up.";
    static constexpr std::string_view GaveUpAndJailedText = " gave up and is jailed.";

    void OnCreate() override;
    void OnStartClient() override { Register(); }
    void OnStopClient() override { Unregister(); }
    void OnStartLocalPlayer() override { ClaimLocalPlayerInstance(); }
    void OnStopLocalPlayer() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

    bool IsAgent() const;
    const Rig& CurrentRig() const { return IsAgent() ? agentRig : smugglerRig; }
    float StruggleStrength() const { return IsAgent() ? 120 : 60; }

    void ServerKnockDown(Vec3 impulse, float seconds, Vec3 extraVelocity);
    void ServerMeasureVelocity();
    void ServerKnockSelfDown(Vec3 impulse, float ragdollSeconds, Vec3 extraVelocity);
    void ServerExtendForOwner(float byAtLeastSeconds, bool becauseOfArrestHold);
    void ServerRecoverIfOnlyHeld();
    void ServerStruggle(float multiplier);
    void ServerAnnounceGiveUp(NetRef<PlayerModeManager> pmm, const std::string& message);
    void ServerJailForGivingUp(NetRef<PlayerTeleporter> teleporter, const std::string& message);

    void BeginRagdoll(Vec3 impulse, Vec3 inheritedVelocity, bool ragdollAsAgent);
    void PlayCollision(Vec3 point);
    void DeltaIsRagdollActive();
    void DeltaIsHiding();
    void DeltaIsStrugglingBlocked();
    void RefreshMainCollider();
    void StandBodyUp();
    void StandIn(Vec3 hips);
    void EndStandInOnceMoved();

    void LocalBlockControls(bool blocked);
    void LocalGiveUpControls();
    void LocalTakeControlsBack(Vec3 hips);
    void UpdateRagdolledCameraState();
    void OnJump(InputValue value);
    void OnGiveUp(InputValue value);
    void LocalUpdateGiveUp();
    void LocalEndGiveUp();
    Routine CoGiveUp();
    void LocalFinishGiveUp();
    void LocalUpdateArrestHold();

    Ref<PlayerModeManager> playerModeManager;
    Ref<TovPlayerController> controller;
    std::vector<Ref<AnimationRig>> rigs;
    float clientRagdolledButNotActiveTimer = 0;
    std::optional<PendingMove> standIn;

    Vec3 lastPosition;
    Vec3 lastCharacterControllerVelocity;
    bool isRecoveryExtensionBecauseOfArrestHold = false;

    bool localIsHeldForArrest = false;
    float localRecoveryExtensionTimer = 0;
    Task giveUpRoutine;
    bool localIsGiveUpPressed = false;
    bool localIsGivingUp = false;
    float localGiveUpTimer = 0;
};

} // namespace Roviraz
