#pragma once

#include "player/interaction/interactable.hpp"

namespace Roviraz {

class TovPlayerController;

/// Something that one player occupies at a time: a seat, or the outfit booth. The occupant's own peer holds its
/// player in place; the host tells everyone where the occupant's body goes and whether it sits. A jump, or using it
/// again, gets the occupant out.
class SeatInteractable : public Interactable {
public:
    /// Where the player is put on leaving; without it, where it sat.
    Ref<SceneObject> exitPoint;
    /// The seated pose; without it, where the player stood.
    Ref<SceneObject> sitPoint;
    /// The hint that the occupant sees in place of the usual one, since using it again lets them out.
    std::string leaveHint = "Stand Up";

    SyncedRef<Interactor> sitter{this, &SeatInteractable::DeltaSitter};

    Command<> CmdStandUp{this, "CmdStandUp", &SeatInteractable::ServerStandUp, From::Anyone};
    /// (targetNetId, isSitting, worldPos, worldRot)
    Broadcast<uint32_t, bool, Vec3, Quat> RpcApplySitState{this, "RpcApplySitState", &SeatInteractable::ApplySitState};

    void ServerInteract(Interactor& interactor) override;

protected:
    /// Whether the local player, if it is `interactor`, is free to sit down.
    static bool IsFreeToSit(const Interactor& interactor);
    /// This peer's own controller, when `interactor` is its player.
    static TovPlayerController* LocalControllerOf(const Interactor* interactor);
    /// The place and the way to face for a seated player, and the exit for one who stands up.
    Pose SeatedPose(const Interactor& occupant) const;
    Vec3 ExitPosition(const Interactor& occupant) const;
    /// Host: tells everyone where the old and the new occupant's bodies go.
    void ServerApplySitStates(Interactor* before, Interactor* now);
    /// Puts a local occupant who has left at the exit, upright.
    void PlaceLeavingLocalPlayer(TovPlayerController& controller) const;
    /// On the occupant's peer: the body holds the seated pose.
    void HoldLocalOccupant(TovPlayerController& controller);
    void ListenForJump(TovPlayerController* before, TovPlayerController* now);
    /// Places the named player and sets its seated pose, on this peer.
    void ApplySitStateLocally(uint32_t targetNetId, bool isSitting, Vec3 worldPos, Quat worldRot);

    void OnCreate() override { takeHint = tutorialHoveredInteractText; }
    void OnEnable() override;
    void OnDisable() override;
    /// One who joins while somebody sits sees them seated, without waiting for the next change.
    void OnStartClient() override;

    virtual void OnSitterChanged(Interactor* before, Interactor* now) = 0;
    /// Heard on every peer while enabled.
    virtual void OnMatchStartOrEnd() = 0;
    /// Whether a seated player's turning is kept from the others, so that its seated pose stays.
    virtual bool StopsYawSync() const { return false; }

private:
    void DeltaSitter(NetRef<Interactor> before, NetRef<Interactor> now);
    void ShowHintFor(const Interactor* occupant);
    void ServerStandUp(Connection& sender);
    void ApplySitState(uint32_t targetNetId, bool isSitting, Vec3 worldPos, Quat worldRot) {
        ApplySitStateLocally(targetNetId, isSitting, worldPos, worldRot);
    }

    std::string takeHint;
};

} // namespace Roviraz
