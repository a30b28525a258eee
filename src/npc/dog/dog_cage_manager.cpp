/*
 * Owns the one kennel dog on the host, from its spawn at match start to its removal at the end.
 * Hurt and stranded dogs share PutDogInside, which moves the dog home and makes it sit; only a
 * hurt one also has the door shut on it.
 */
#include "npc/dog/dog_cage_manager.hpp"

#include "engine/core/world.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "match/game_manager.hpp"
#include "npc/dog/dog_cage_interactable.hpp"
#include "npc/dog/police_dog.hpp"
#include "npc/dog/police_dog_ai.hpp"
#include "npc/dog/police_dog_states.hpp"
#include "replication/network_transform.hpp"

namespace Roviraz {

void DogCageManager::ServerAnimalAbuse() {
    if (!RequireServer()) return;
    // The dog goes in first, since shutting the door also switches on the obstacle in its doorway.
    PutDogInside();
    if (dogCageInteractable) dogCageInteractable->ServerCloseInstantly();
}

void DogCageManager::ServerTakeBack() {
    if (RequireServer()) PutDogInside();
}

void DogCageManager::PutDogInside() {
    PoliceDog* dog = serverSpawnedDog;
    if (!dog) return;
    NavMeshAgent* agent = dog->ai ? dog->ai->agent.Get() : nullptr;
    // The agent stays off while the pose is written, so that it does not steer the dog during the
    // move, and is back on before the new state starts.
    if (agent) agent->SetEnabled(false);
    dog->Object().SetPose(dogTransform->WorldPose());
    if (auto* motion = dog->Object().Get<NetworkTransform>()) motion->Teleport();
    if (agent) agent->SetEnabled(true);
    if (dog->ai) dog->ai->ServerTransition<SitzPoliceDogState>();
}

void DogCageManager::OnCreate() {
    // Inactive children count too, so a door that is switched off at this moment is still found.
    if (!dogCageInteractable) dogCageInteractable = Object().GetInChildren<DogCageInteractable>(Inactive::Include);
}

void DogCageManager::OnEnable() {
    GameManager::OnGameStart().Subscribe(this, &DogCageManager::OnGameStart);
    GameManager::OnGameEnd().Subscribe(this, &DogCageManager::OnGameEnd);
}

void DogCageManager::OnDisable() {
    GameManager::OnGameStart().Unsubscribe(this);
    GameManager::OnGameEnd().Unsubscribe(this);
}

void DogCageManager::OnGameStart() {
    if (!IsServer() || !dogPrefab) return;
    // Removes a dog left from an earlier start, so that there are never two.
    OnGameEnd();
    SceneObject& dog = GetWorld().Instantiate(*dogPrefab, dogTransform->WorldPose());
    serverSpawnedDog = dog.Get<PoliceDog>();
    // Before the spawn, so that the dog knows from its first moment that it has a home.
    if (serverSpawnedDog) serverSpawnedDog->ServerDogCage = this;
    Network::Spawn(dog);
}

void DogCageManager::OnGameEnd() {
    if (!IsServer()) return;
    if (serverSpawnedDog) Network::Destroy(serverSpawnedDog->Object());
    serverSpawnedDog = nullptr;
}

} // namespace Roviraz
