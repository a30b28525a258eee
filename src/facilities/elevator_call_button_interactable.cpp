/*
 * Runs one lift call from press to arrival on the host, and broadcasts the sound and the glow to
 * the peers. A press that is taken marks the button busy and starts a routine, which shuts the
 * doors, waits, sends the platform and polls it until it stops. Only the end of that routine frees
 * the button again.
 */
#include "facilities/elevator_call_button_interactable.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "facilities/facility_log.hpp"
#include "facilities/simple_elevator_platform.hpp"
#include "player/interaction/player_interactor.hpp"

namespace Roviraz {

bool ElevatorCallButtonInteractable::CanInteract(Interactor& interactor) {
    // isBusy is not synced, so a client's copy stays false and lets the press through;
    // ServerInteract tests the host's own.
    return dynamic_cast<PlayerInteractor*>(&interactor) && !isBusy;
}

void ElevatorCallButtonInteractable::ServerInteract(Interactor&) {
    if (!elevatorPlatform) return Log::Warning("[ElevatorButton] No elevatorPlatform assigned");
    if (isBusy) return;
    FacilityLog(*this, "[ElevatorButton] Pressed -> {}", isLowerLevel ? "LOWER" : "UPPER");
    if (elevatorPlatform->targetIsLower == isLowerLevel) {
        // It stands here already, or is on its way: only the second is worth a call.
        RpcSoundEffect(elevatorPlatform->IsMoving());
        if (!elevatorPlatform->IsMoving()) {
            FacilityLog(*this, "[ElevatorButton] Already at requested floor");
            return;
        }
    } else {
        RpcSoundEffect(true);
    }
    isBusy = true;
    RpcSetGlow(true);
    Start(Server_HandleElevatorCall());
}

Routine ElevatorCallButtonInteractable::Server_HandleElevatorCall() {
    FacilityLog(*this, "[ElevatorButton] Closing doors...");
    elevatorPlatform->ServerSetDoors(false, false);
    co_await Seconds(doorCloseDelay);
    FacilityLog(*this, "[ElevatorButton] Moving elevator now");
    // Checked again because the platform may have gone during the wait.
    if (elevatorPlatform) elevatorPlatform->ServerCallToLevel(isLowerLevel, this);
    // Waits a frame before the first look, so that a platform which has just been called gets a
    // chance to start moving. A platform that disappears ends the loop too, and the button is
    // still freed.
    do co_await NextFrame();
    while (elevatorPlatform && elevatorPlatform->IsMoving());
    RpcSetGlow(false);
    isBusy = false;
}

void ElevatorCallButtonInteractable::PlaySoundEffect(bool success) {
    if (!audioSource) return;
    audioSource->pitch = Random::Range(0.95f, 1.05f);
    if (const AudioClipPtr& clip = success ? successClip : failClip) audioSource->PlayOneShot(clip);
    FacilityLog(*this, "[ElevatorButton] Sound played -> success={}", success);
}

void ElevatorCallButtonInteractable::SetGlow(bool state) {
    // The intensity scales alpha as well: the default green at 3 becomes {0, 3, 0, 3}.
    const Color lit{glowColor.r * glowIntensity, glowColor.g * glowIntensity, glowColor.b * glowIntensity,
                    glowColor.a * glowIntensity};
    for (MeshRenderer* renderer : glowRenderers) {
        if (!renderer) continue;
        renderer->SetEmission(state ? lit : Color{0, 0, 0, 1});
        FacilityLog(*this, "[ElevatorButton] Glow {} on {}", state, renderer->Object().name);
    }
}

} // namespace Roviraz
