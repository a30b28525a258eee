#pragma once

#include <optional>

#include "replication/replicated.hpp"
#include "replication/synced_list.hpp"

namespace Roviraz {

class AudioSource;
class HeldItemInteractable;
class Interactor;
class PlayerRagdollManager;
class TovPlayerController;

/// Lets players climb into the bag on its object, and be carried in it. Inside they can nudge it along while it lies
/// free, and leave by jumping.
class DuffleInteractable final : public NetComponent {
public:
    /// After the carrier has put the bag in its hand.
    static constexpr int ExecutionOrder = 600;
    /// The impulse of one physics step of steering; above that speed, in metres a second, steering can only brake.
    static constexpr float moveForceMultiplier = 1.5f;
    static constexpr float maxSpeedBeforeNoForce = 7;
    static constexpr float exitBagRagdollSeconds = 1;
    static constexpr float exitBagRagdollDelaySeconds = 0.1f;

    Ref<SceneObject> bagCenter;
    /// Active only for whoever is inside.
    Ref<SceneObject> bagCamera;
    /// Climbing in takes as long as its clip.
    Ref<AudioSource> climbInBagSfx;

    SyncedList<uint32_t> hiddenPlayerNetIds{this};

    /// The first two are taken from the holder, the others from those inside.
    Command<bool> CmdSetClimbInSfxState{this, "CmdSetClimbInSfxState", &DuffleInteractable::ServerSetClimbInSfxState,
                                        From::Anyone};
    Command<> CmdHideInDuffle{this, "CmdHideInDuffle", &DuffleInteractable::ServerHide, From::Anyone};
    Command<Vec3> CmdApplyForce{this, "CmdApplyForce", &DuffleInteractable::ServerApplyForce, From::Anyone};
    Command<> CmdExitBag{this, "CmdExitBag", &DuffleInteractable::ServerOnExitRequested, From::Anyone};

    bool ContainsAnyPeople() const { return !hiddenPlayerNetIds.IsEmpty(); }
    float GetClimbDurationSeconds() const;
    /// Says whether anybody came out.
    bool ServerKickEveryoneOutOfBag();

private:
    Broadcast<bool> RpcSetClimbInSfxState{this, "RpcSetClimbInSfxState", &DuffleInteractable::SetClimbInSfxState};
    Targeted<> TargetHideInDuffle{this, "TargetHideInDuffle", &DuffleInteractable::EnterBag};
    Targeted<> TargetExitBag{this, "TargetExitBag", &DuffleInteractable::TumbleOut};

    void OnCreate() override;
    void OnStopServer() override { ServerKickEveryoneOutOfBag(); }
    void OnStopClient() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    static bool CanHide(const Interactor& interactor);
    bool CanHolderClimbIn() const;
    bool IsListed(const Connection& sender) const;
    void ServerSetClimbInSfxState(Connection& sender, bool shouldPlay);
    void ServerHide(Connection& sender);
    void ServerApplyForce(Connection& sender, Vec3 force);
    void ServerOnExitRequested(Connection& sender);
    /// False when that player has left the match.
    bool ServerExitBag(uint32_t playerNetId);
    void ServerExitPlayersWhoStoppedHiding();

    static bool IsLocalPlayerHiding();
    void UpdateClimb(bool isClimbing);
    void SetClimbInSfxState(bool shouldPlay);
    void EnterBag();
    void TumbleOut();
    void ExitBag();

    Ref<HeldItemInteractable> heldItem;
    bool localIsLeftClicking = false;
    /// Network time at which the local holder began climbing in, while they are.
    std::optional<double> localHideStartTime;
    /// Set while this peer's player is inside.
    Ref<TovPlayerController> localPlayer;
    Vec2 localMoveInput{0, 0};
    Task localExitRagdollCoroutine;
};

} // namespace Roviraz
