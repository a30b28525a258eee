/*
 * Stores the object's pose in OnStart and, on the server, restores it through Reset each time the
 * game-start event fires, until OnStopServer unsubscribes.
 */
#include "player/interaction/resettable_rigidbody.hpp"

#include "engine/physics/rigidbody.hpp"
#include "match/game_manager.hpp"
#include "replication/network_transform.hpp"

namespace Roviraz {

void ResettableRigidbody::OnStart() {
    cachedPosition = Object().Position();
    cachedRotation = Object().Rotation();
}

void ResettableRigidbody::OnStartServer() {
    GameManager::OnGameStart().Subscribe(this, &ResettableRigidbody::Reset);
}
void ResettableRigidbody::OnStopServer() {
    GameManager::OnGameStart().Unsubscribe(this);
}

void ResettableRigidbody::Reset() {
    Object().SetPose({cachedPosition, cachedRotation});
    if (auto* body = Object().Get<Rigidbody>()) {
        // Without this the prop would leave its restored place at once, with the speed it had when
        // it was moved.
        body->SetVelocity({});
        body->SetAngularVelocity({});
        body->Sleep();
    }
    if (auto* sync = Object().Get<NetworkTransform>()) sync->Teleport();
}

} // namespace Roviraz
