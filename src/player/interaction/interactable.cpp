/*
 * Admits requests to start or cancel an interaction only for an interactor that exists and acts
 * for the sender.
 */
#include "player/interaction/interactable.hpp"

#include "engine/render/outline.hpp"
#include "player/interaction/interactor.hpp"

namespace Roviraz {

Outline* Interactable::HoverOutline() const {
    return outline ? outline.Get() : Object().Get<Outline>();
}

void Interactable::AdmitInteract(Connection& sender, NetRef<Interactor> interactor) {
    if (interactor && interactor->ActsFor(sender) && CanInteract(*interactor)) ServerInteract(*interactor);
}

void Interactable::AdmitCancel(Connection& sender, NetRef<Interactor> interactor) {
    // CanInteract is not asked here, so an interaction can still be cancelled once its conditions
    // no longer hold.
    if (interactor && interactor->ActsFor(sender)) ServerCancelInteract(*interactor);
}

} // namespace Roviraz
