/*
 * Keeps one occupant in the synced sitter and places its body on sitting and leaving.
 * ServerInteract and ServerStandUp change sitter on the host; DeltaSitter then switches the hint
 * and passes the change to OnSitterChanged, which a derived class supplies. That class has
 * ServerApplySitStates to send the poses, and HoldLocalOccupant, PlaceLeavingLocalPlayer and
 * ListenForJump to act on the local player's controller.
 */
#include "facilities/seat_interactable.hpp"

#include "facilities/facility_log.hpp"
#include "match/game_manager.hpp"
#include "player/body/sit_animator.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/tov_player_controller.hpp"
#include "replication/network.hpp"
#include "replication/network_transform.hpp"

namespace Roviraz {

bool SeatInteractable::IsFreeToSit(const Interactor& interactor) {
    // Somebody else's interactor has no controller here, so the answer for it is true.
    const TovPlayerController* controller = LocalControllerOf(&interactor);
    return !controller || controller->blocker.CanSimulate();
}

TovPlayerController* SeatInteractable::LocalControllerOf(const Interactor* interactor) {
    if (!interactor || !interactor->IsLocalPlayer()) return nullptr;
    return interactor->Object().Get<TovPlayerController>();
}

// Using it again is how the occupant leaves, besides jumping.
void SeatInteractable::ServerInteract(Interactor& interactor) {
    // Somebody who uses a seat that another holds matches neither case, and nothing changes.
    if (sitter.Get() == &interactor) {
        sitter = nullptr;
    } else if (!sitter) {
        sitter = &interactor;
    }
}

void SeatInteractable::ServerStandUp(Connection& sender) {
    // The command is accepted from anyone, so the sender must own the occupant, or one player
    // could make another stand up.
    if (sitter && sitter->IsOwnedBy(sender)) sitter = nullptr;
}

void SeatInteractable::OnEnable() {
    GameManager::OnGameStart().Subscribe(this, &SeatInteractable::OnMatchStartOrEnd);
    GameManager::OnGameEnd().Subscribe(this, &SeatInteractable::OnMatchStartOrEnd);
}

void SeatInteractable::OnDisable() {
    GameManager::OnGameStart().Unsubscribe(this);
    GameManager::OnGameEnd().Unsubscribe(this);
}

void SeatInteractable::OnStartClient() {
    ShowHintFor(sitter);
    if (!sitter || IsServer()) return;
    const Pose seated = SeatedPose(*sitter);
    ApplySitStateLocally(sitter->NetId(), true, seated.position, seated.rotation);
}

Pose SeatInteractable::SeatedPose(const Interactor& occupant) const {
    return sitPoint ? sitPoint->WorldPose() : occupant.Object().WorldPose();
}

Vec3 SeatInteractable::ExitPosition(const Interactor& occupant) const {
    return exitPoint ? exitPoint->Position() : occupant.Object().Position();
}

void SeatInteractable::DeltaSitter(NetRef<Interactor> before, NetRef<Interactor> now) {
    ShowHintFor(now.Get());
    OnSitterChanged(before.Get(), now.Get());
}

void SeatInteractable::ShowHintFor(const Interactor* occupant) {
    tutorialHoveredInteractText = occupant && occupant->IsLocalPlayer() ? leaveHint : takeHint;
}

void SeatInteractable::ServerApplySitStates(Interactor* before, Interactor* now) {
    if (!IsServer()) return;
    // Receivers find the body by its net id, so a leaver whose id is 0 is not announced.
    if (before && before->NetId() != 0) RpcApplySitState(before->NetId(), false, ExitPosition(*before), Quat());
    if (now) {
        const Pose seated = SeatedPose(*now);
        RpcApplySitState(now->NetId(), true, seated.position, seated.rotation);
    }
}

// Either controller may be null. The old one is unsubscribed first, so that passing the same one
// twice leaves a single listener.
void SeatInteractable::ListenForJump(TovPlayerController* before, TovPlayerController* now) {
    if (before) before->OnJumpInputChanged.Unsubscribe(this);
    if (!now) return;
    now->OnJumpInputChanged.Subscribe(this, [this](bool pressed) {
        if (!pressed || !sitter) return;
        FacilityLog(*this, "[{}] Local player jumped while sitting, requesting stand up.", ClassName());
        CmdStandUp();
        FacilityLog(*this, "[{}] Stand up requested from Jump.", ClassName());
    });
}

void SeatInteractable::PlaceLeavingLocalPlayer(TovPlayerController& controller) const {
    if (exitPoint) controller.FollowHostTo(exitPoint->Position());
    controller.Object().SetRotation(Quat());
}

void SeatInteractable::HoldLocalOccupant(TovPlayerController& controller) {
    // The helpers here do not take this blocker off again, so whoever calls this must remove it
    // when the occupant leaves.
    controller.blocker.SimulationBlockers.Add(this);
    if (!sitPoint) return;
    controller.Object().SetPose(sitPoint->WorldPose());
    for (SitAnimator* body : controller.Object().GetAllInChildren<SitAnimator>(Inactive::Include)) {
        body->Sit(true);
        if (body->modelTransform) body->modelTransform->SetRotation(sitPoint->Rotation());
    }
}

void SeatInteractable::ApplySitStateLocally(uint32_t targetNetId, bool isSitting, Vec3 worldPos, Quat worldRot) {
    SceneObject* player = Network::Find(targetNetId);
    if (!player) return FacilityLog(*this, "[{}] RpcApplySitState: missing spawned netId={}", ClassName(), targetNetId);
    FacilityLog(*this, "[{}] RpcApplySitState netId={} sitting={} pos={}", ClassName(), targetNetId, isSitting,
                worldPos);
    player->SetPose({worldPos, worldRot});
    for (SitAnimator* body : player->GetAllInChildren<SitAnimator>(Inactive::Include)) {
        body->Sit(isSitting);
        if (!body->modelTransform) continue;
        // Sitting turns the model to the seat in world space; standing clears its local rotation,
        // so that it follows its parent again.
        if (isSitting)
            body->modelTransform->SetRotation(worldRot);
        else
            body->modelTransform->SetLocalRotation(Quat());
    }
    if (!StopsYawSync()) return;
    const auto* hands = player->Get<PlayerInteractor>();
    if (!hands || !hands->Polar)
        return FacilityLog(*this, "[{}] Missing PlayerInteractor/Polar for netId={}", ClassName(), targetNetId);
    // Off while seated, and on again only through a message with isSitting false, so each sitting
    // needs its matching stand.
    if (auto* yaw = hands->Polar->Get<NetworkTransform>()) yaw->SetEnabled(!isSitting);
}

} // namespace Roviraz
