/*
 * The first use sets isPickedUp, which bars further uses, and stores the time and scale from which
 * OnUpdate later shrinks and destroys the cover on the host.
 */
#include "facilities/vent_interactable.hpp"

#include "engine/core/time.hpp"
#include "engine/physics/rigidbody.hpp"
#include "replication/network.hpp"
#include "ui/networked_audio_source.hpp"

namespace Roviraz {
namespace {

constexpr float SmallestScale = 0.01f;

} // namespace

bool VentInteractable::CanInteract(Interactor&) {
    return !isPickedUp;
}

void VentInteractable::ServerInteract(Interactor&) {
    if (isPickedUp) return;
    isPickedUp = true;
    pickedUpTime = Time::Now();
    initialScale = Object().LocalScale();
    if (auto* body = Object().Get<Rigidbody>()) {
        // A kinematic body ignores forces, so this has to come before the push.
        body->SetKinematic(false);
        body->AddForce(-Object().Right() * launchSpeed, ForceMode::VelocityChange);
    }
    if (auto* audio = Object().Get<NetworkedAudioSource>()) audio->RpcPlayClip(kickClipName, 1);
}

void VentInteractable::OnUpdate() {
    if (!IsServer() || !isPickedUp) return;
    const float lying = float(Time::Now() - pickedUpTime) - despawnTimeSeconds;
    if (lying < 0) return;
    // Returning here also keeps a shrinkDuration of zero out of the division below. With 10 and 3
    // seconds, a cover of scale 1 is at 0.505 after 11.5.
    if (lying >= shrinkDuration) return Network::Destroy(Object());
    const float x = initialScale.x;
    Object().SetLocalScale(x + Clamp01(lying / shrinkDuration) * (SmallestScale - x));
}

} // namespace Roviraz
