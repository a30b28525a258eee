/*
 * Answers a request to soil the cone on the host: it counts the request, spawns droppings on the
 * network, and destroys the cone once the count reaches its maximum. The synced flag only drives
 * the texture, through its change handler. Apart from that, the holder event keeps the navigation
 * obstacle on just while nobody holds the cone.
 */
#include "facilities/cone_enshittification.hpp"

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "helpers/ephemeral_rigidbody.hpp"
#include "player/interaction/held_item_interactable.hpp"
#include "player/interaction/interactor.hpp"
#include "replication/network.hpp"

namespace Roviraz {

void ConeEnshittification::OnEnable() {
    heldItemInteractable = Object().Get<HeldItemInteractable>();
    if (!heldItemInteractable) return;
    heldItemInteractable->OnHolderChanged.Subscribe(this, [this](Interactor*, Interactor* now) {
        if (navMeshObstacle) navMeshObstacle->SetEnabled(now == nullptr);
    });
}

void ConeEnshittification::OnDisable() {
    if (heldItemInteractable) heldItemInteractable->OnHolderChanged.Unsubscribe(this);
}

void ConeEnshittification::ServerEnshittify(Connection& sender) {
    const Interactor* holder = heldItemInteractable ? heldItemInteractable->Holder() : nullptr;
    // Anyone may send the command, so it counts only from the connection that the present holder
    // acts for; a cone lying free ignores it.
    if (!holder || !holder->ActsFor(sender)) return;
    isEnshittified = true;
    enshittifyRequestCount += 1;
    // With a maximum of 10, requests one to nine drop one each; the tenth drops 20 and removes the
    // cone.
    if (enshittifyRequestCount < enshittificationMax) return ServerSpawnOneShit();
    for (int i = 0; i < BurstDroppings; ++i) ServerSpawnOneShit();
    Network::Destroy(Object());
}

void ConeEnshittification::ServerSpawnOneShit() {
    // The method is public, so it checks for the host itself.
    if (!RequireServer() || !shitTemplate || !shitSpawnPoint) return;
    SceneObject& dropping = Network::Spawn(*shitTemplate, shitSpawnPoint->WorldPose());
    auto* item = dropping.Get<HeldItemInteractable>();
    Tovrin::EphemeralRigidbody* physics = item ? item->ephemeralRigidbody.Get() : nullptr;
    if (!physics) return;
    physics->SetEnabled(true);
    if (Rigidbody* body = physics->Rigidbody())
        body->AddForce(-dropping.Up() * Random::Range(10.f, 20.f), ForceMode::VelocityChange);
}

void ConeEnshittification::DeltaIsEnshittified(bool, bool now) {
    if (coneRenderer) coneRenderer->SetTexture(now ? shitTexture : originalTexture);
}

} // namespace Roviraz
