/*
 * Decides who may use the chair, and reacts on each peer when the synced sitter changes. Sit
 * states are applied for both the old and the new sitter, while controls and placement are touched
 * only on the peer that controls the player concerned.
 */
#include "facilities/chair_interactable.hpp"

#include "facilities/facility_log.hpp"
#include "match/player_mode_manager.hpp"
#include "player/body/sit_animator.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/tov_player_controller.hpp"

namespace Roviraz {

bool ChairInteractable::CanInteract(Interactor& interactor) {
    // A taken seat answers only to its own sitter.
    if (sitter) return sitter.Get() == &interactor;
    if (!IsFreeToSit(interactor) || !dynamic_cast<PlayerInteractor*>(&interactor)) return false;
    const auto* mode = interactor.Object().Get<PlayerModeManager>();
    return mode && !mode->isAgent;
}

void ChairInteractable::OnMatchStartOrEnd() {
    if (!sitter) return;
    if (IsServer()) {
        // The server frees the seat itself; a client may only ask, and only for its own player.
        sitter = nullptr;
    } else if (LocalControllerOf(sitter)) {
        CmdStandUp();
    }
}

void ChairInteractable::OnSitterChanged(Interactor* before, Interactor* now) {
    SetResting(false);
    TovPlayerController* leaving = LocalControllerOf(before);
    TovPlayerController* sitting = LocalControllerOf(now);
    if (leaving) FacilityLog(*this, "[ChairInteractable] Removing jump listener for local player.");
    if (sitting) FacilityLog(*this, "[ChairInteractable] Local player sat down (hook).");
    ListenForJump(leaving, sitting);
    ServerApplySitStates(before, now);
    if (!leaving) return;
    FacilityLog(*this, "[ChairInteractable] Local player stood up (hook).");
    leaving->blocker.SimulationBlockers.Remove(this);
    for (SitAnimator* body : leaving->Object().GetAllInChildren<SitAnimator>(Inactive::Include)) {
        body->Sit(false);
        if (body->modelTransform) body->modelTransform->SetLocalRotation(Quat());
    }
    // Placed last, once movement is unblocked and the body is upright again.
    PlaceLeavingLocalPlayer(*leaving);
}

// Tests the net id rather than the object, so a sitter who does not resolve on this peer still
// keeps the seat from resting.
void ChairInteractable::OnUpdate() {
    // An empty seat rests until somebody sits.
    if (sitter.Synced::Get().NetId() == 0) return SetResting(true);
    if (TovPlayerController* controller = LocalControllerOf(sitter)) HoldLocalOccupant(*controller);
}

} // namespace Roviraz
