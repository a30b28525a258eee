/*
 * Lets an officer whose dog has a player in its grip hand that player over for arrest; one lookup
 * through the dog mode decides both whether the interaction is offered and whom it jails.
 */
#include "match/jail_interactable_fix.hpp"

#include "match/arrest_interactable.hpp"
#include "npc/dog/bite_police_dog_mode.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_ragdoll_manager.hpp"

namespace Roviraz {
namespace {

PlayerRagdollManager* CarriedBy(Interactor& interactor) {
    const auto* officer = dynamic_cast<PlayerInteractor*>(&interactor);
    const auto* grip = officer && officer->IsOfficer() ? officer->Object().Get<BitePoliceDogMode>() : nullptr;
    return grip ? grip->bittenPlayerSyncVar.Get() : nullptr;
}

} // namespace

bool JailInteractableFix::CanInteract(Interactor& interactor) {
    return CarriedBy(interactor);
}

void JailInteractableFix::ServerInteract(Interactor& interactor) {
    // Precondition: CanInteract holds for this interactor, because the carried player is looked up
    // again here and used without a null check.
    CarriedBy(interactor)->Object().Get<ArrestInteractable>()->ServerArrestAndJail(*interactor.Owner(), false);
}

} // namespace Roviraz
