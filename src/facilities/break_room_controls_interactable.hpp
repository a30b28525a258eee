/*
 * Declares an interactable that opens one door on the server and announces it with a sound.
 */
#pragma once

#include "player/interaction/interactable.hpp"

namespace Roviraz {

class AudioSource;
class BreakRoomDoor;

/// The keypad that opens a door for officers.
class BreakRoomControlsInteractable final : public Interactable {
public:
    // Must be set before use: it is followed without a check, unlike audioSource.
    Ref<BreakRoomDoor> door;
    Ref<AudioSource> audioSource;
    bool agentOnly = true;

    Broadcast<> RpcSoundEffect{this, "RpcSoundEffect", &BreakRoomControlsInteractable::PlaySoundEffect};

    bool CanInteract(Interactor& interactor) override;
    void ServerInteract(Interactor& interactor) override;

private:
    void PlaySoundEffect();
};

} // namespace Roviraz
