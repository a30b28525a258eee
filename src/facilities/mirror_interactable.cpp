/*
 * Lets a player who is not an officer use the mirror: the host makes the NetworkedNpc on that
 * player's object regenerate, then sends the sound to the connection that owns the interactor.
 */
#include "facilities/mirror_interactable.hpp"

#include "npc/networked_npc.hpp"
#include "player/interaction/player_interactor.hpp"
#include "ui/audio_singleton.hpp"

namespace Roviraz {

bool MirrorInteractable::CanInteract(Interactor& interactor) {
    const auto* player = dynamic_cast<PlayerInteractor*>(&interactor);
    return player && !player->IsOfficer();
}

void MirrorInteractable::ServerInteract(Interactor& interactor) {
    auto* disguise = interactor.Object().Get<NetworkedNpc>();
    if (!disguise) return;
    disguise->ServerRegenerate();
    TargetPlaySfx.SendTo(interactor.Owner());
}

void MirrorInteractable::PlaySfx() {
    AudioSingleton::PlayMirrorUseSfx();
}

} // namespace Roviraz
