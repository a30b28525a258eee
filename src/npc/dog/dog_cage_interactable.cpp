/*
 * Swings the kennel door on the host. Changing isOpen only sets a target in DeltaIsOpen, along
 * with the hint and the obstacle; OnUpdate then moves serverT towards it and turns the door by the
 * eased value. A match start skips the swing and shuts the door at once.
 */
#include "npc/dog/dog_cage_interactable.hpp"

#include "engine/core/time.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "match/game_manager.hpp"
#include "player/interaction/player_interactor.hpp"

namespace Roviraz {

bool DogCageInteractable::CanInteract(Interactor& interactor) {
    const auto* player = dynamic_cast<PlayerInteractor*>(&interactor);
    return (player && player->IsOfficer()) || !requireIsAgent;
}

void DogCageInteractable::ServerSetRotation(float t) {
    if (!RequireServer()) return;
    const float c = Clamp01(t);
    // Eases both ends: a quarter of the time gives 0.1875 - 0.03125 = 0.156 of the swing, about
    // -37 of -235 degrees.
    const float s = 3 * c * c - 2 * c * c * c;
    Object().SetLocalRotation(Euler(-90, 0, closedZ + s * (openZ - closedZ)));
}

void DogCageInteractable::ServerCloseInstantly() {
    if (!RequireServer()) return;
    isOpen = false;
    // Setting both leaves OnUpdate nothing to move; isOpen alone would start a gradual swing.
    serverT = serverTargetT = 0;
    ServerSetRotation(0);
}

void DogCageInteractable::OnStartServer() {
    ServerSetRotation(serverT);
    GameManager::OnGameStart().Subscribe(this, &DogCageInteractable::ServerOnGameStarted);
}

void DogCageInteractable::OnStopServer() {
    GameManager::OnGameStart().Unsubscribe(this);
}

void DogCageInteractable::OnUpdate() {
    if (!IsServer() || Approximately(serverT, serverTargetT)) return;
    serverT = Clamp01(MoveTowards(serverT, serverTargetT, Time::Delta() / openCloseDuration));
    ServerSetRotation(serverT);
}

void DogCageInteractable::DeltaIsOpen(bool, bool now) {
    tutorialHoveredInteractText = now ? openTutorial : closedTutorial;
    serverTargetT = now ? 1.f : 0.f;
    if (shutObstacle) shutObstacle->SetEnabled(!now);
}

} // namespace Roviraz
