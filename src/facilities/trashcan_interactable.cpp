/*
 * Destroys the item a player holds and plays a swallow sound where an audio component is present.
 */
#include "facilities/trashcan_interactable.hpp"

#include "contraband/bag_interactable.hpp"
#include "player/interaction/player_interactor.hpp"
#include "replication/network.hpp"
#include "ui/networked_audio_source.hpp"

namespace Roviraz {

// Refuses interactors that are not players, empty hands and bags.
bool TrashcanInteractable::CanInteract(Interactor& interactor) {
    const HeldItemInteractable* item = interactor.CurrentHeldItem();
    return dynamic_cast<PlayerInteractor*>(&interactor) && item && !dynamic_cast<const BagInteractable*>(item);
}

void TrashcanInteractable::ServerInteract(Interactor& interactor) {
    HeldItemInteractable* item = interactor.CurrentHeldItem();
    if (!item) return;
    // Dropped before it is destroyed, so the interactor lets go of the item while it still exists.
    interactor.ServerDropHeldItem({}, {});
    Network::Destroy(item->Object());
    if (auto* audio = Object().Get<NetworkedAudioSource>()) audio->RpcPlayClip(swallowClipName, 1);
}

} // namespace Roviraz
