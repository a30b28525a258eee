/*
 * Lets a player open a closed door: the server starts the door's timed opening and then broadcasts
 * the sound to the peers.
 */
#include "facilities/break_room_controls_interactable.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "facilities/break_room_door.hpp"
#include "helpers/tov_audio.hpp"
#include "player/interaction/player_interactor.hpp"

namespace Roviraz {

bool BreakRoomControlsInteractable::CanInteract(Interactor& interactor) {
    const auto* player = dynamic_cast<PlayerInteractor*>(&interactor);
    // An interactor that is not a player is refused even when agentOnly is off.
    return !door->IsOpen() && player && (player->IsOfficer() || !agentOnly);
}

void BreakRoomControlsInteractable::ServerInteract(Interactor&) {
    door->ServerOpenWithTimer();
    RpcSoundEffect();
}

void BreakRoomControlsInteractable::PlaySoundEffect() {
    if (!audioSource) return;
    audioSource->pitch = Random::Range(0.9f, 1.1f);
    TovAudio::PlayOneShot(*audioSource);
}

} // namespace Roviraz
