#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/core/color.hpp"
#include "engine/core/routine.hpp"
#include "player/interaction/interactable.hpp"

namespace Roviraz {

class AudioSource;
class MeshRenderer;
class SimpleElevatorPlatform;

/// Calls the lift to one level. The host shuts the doors, waits a moment and sends the platform; the button stays lit,
/// and deaf to further presses, until the platform stops.
class ElevatorCallButtonInteractable final : public Interactable {
public:
    Ref<AudioSource> audioSource;
    Ref<SimpleElevatorPlatform> elevatorPlatform;
    /// Lit while a call runs.
    std::vector<Ref<MeshRenderer>> glowRenderers;
    Color glowColor{0, 1, 0, 1};
    float glowIntensity = 3;
    /// A press that is taken, and one that is not.
    AudioClipPtr successClip, failClip;
    /// The level that this button calls the platform to.
    bool isLowerLevel = true;
    /// Seconds between shutting the doors and setting off.
    float doorCloseDelay = 1.5f;

    Broadcast<bool> RpcSoundEffect{this, "RpcSoundEffect", &ElevatorCallButtonInteractable::PlaySoundEffect};
    Broadcast<bool> RpcSetGlow{this, "RpcSetGlow", &ElevatorCallButtonInteractable::SetGlow};

    bool CanInteract(Interactor& interactor) override;
    void ServerInteract(Interactor& interactor) override;
    /// Host only.
    bool IsBusy() const { return isBusy; }

private:
    Routine Server_HandleElevatorCall();
    void PlaySoundEffect(bool success);
    void SetGlow(bool state);

    bool isBusy = false;
};

} // namespace Roviraz
